// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>

#include "tests/calculator/RecordingHost.h"
#include "tests/math/PowerSystem.h"

namespace {

using TestSupport::TRecordingWindow;

// Coefficients of the interpolating polynomial by Lagrange's formula over GMP rationals,
// highest power first: independent of the elimination in every step.
std::vector<mpq_class> LagrangeCoefficients(const std::vector<std::int64_t>& Values) {
    const std::size_t N = Values.size();
    // Sum of the scaled basis polynomials, indexed by power with the constant first.
    std::vector<mpq_class> ByPower(N, 0);
    for (std::size_t i = 0; i < N; ++i) {
        // Builds the product of (X - Root) over every node except the i-th.
        std::vector<mpq_class> Basis{1};  // by power, lowest first
        mpq_class Denominator = 1;
        for (std::size_t j = 0; j < N; ++j) {
            if (j == i) {
                continue;
            }
            // The nodes sit at X = 1 to N, matching the X at which the values are taken.
            const long Root = static_cast<long>(j) + 1;
            // Multiplies Basis by (X - Root). The insert shifts every power up by one, then each
            // coefficient loses Root times the one above it. With Root 2, {1} becomes {0, 1} and
            // then {-2, 1}, which is X - 2.
            Basis.insert(Basis.begin(), 0);
            for (std::size_t k = 0; k + 1 < Basis.size(); ++k) {
                Basis[k] -= Root * Basis[k + 1];
            }
            // Makes the basis 1 at its own node: each factor contributes (i+1) - (j+1) = i - j.
            Denominator *= static_cast<long>(i) - static_cast<long>(j);
        }
        const mpq_class Scale = mpq_class(mpz_class(static_cast<long>(Values[i]))) / Denominator;
        for (std::size_t k = 0; k < N; ++k) {
            ByPower[k] += Scale * Basis[k];
        }
    }
    // Reversed so the highest power comes first, as the result line prints it.
    return {ByPower.rbegin(), ByPower.rend()};
}

// Writes the sign, then the absolute numerator, then the denominator only when it is not 1: -3/2
// gives "-3/2" and 4 gives "+4".
std::string SignedText(const mpq_class& Q) {
    if (Q == 0) {
        return "0";
    }
    std::string Text = Q > 0 ? "+" : "-";
    Text += mpz_class(abs(Q.get_num())).get_str();
    if (Q.get_den() != 1) {
        Text += "/" + Q.get_den().get_str();
    }
    return Text;
}

// The expected result line. Zero coefficients are skipped, power 1 prints as *X and power 0 bare,
// and when every coefficient is zero the line is F(X) = 0.
std::string ExpectedLine(const std::vector<mpq_class>& C) {
    const std::size_t N = C.size();
    std::string S;
    for (std::size_t k = 0; k < N; ++k) {
        if (C[k] == 0) {
            continue;
        }
        const std::size_t Power = N - 1 - k;
        S += SignedText(C[k]);
        S += Power >= 2 ? "*X^" + std::to_string(Power) : Power == 1 ? "*X" : "";
        if (k + 1 < N && C[k + 1] != 0) {
            S += ' ';
        }
    }
    return "F(X) = " + (S.empty() ? "0" : S);
}

std::string ValuesText(const std::vector<std::int64_t>& Values) {
    std::string Text;
    for (const auto V : Values) {
        Text += std::to_string(V) + " ";
    }
    return Text;
}

class DifferentialAgainstLagrange : public testing::TestWithParam<int> {};

TEST_P(DifferentialAgainstLagrange, FullRangeInputsGiveTheExactReducedPolynomial) {
    const int N = GetParam();
    // The seed depends only on N, so a failing round can be reproduced.
    std::mt19937_64 Random(20261216U + static_cast<unsigned>(N));
    TRecordingWindow Window;
    for (int Round = 0; Round < 4000; ++Round) {
        const std::vector<std::int64_t> Values = TestSupport::RandomValues(Random, N);
        std::vector<std::string> Texts;
        Texts.reserve(Values.size());
        for (const auto V : Values) {
            Texts.push_back(std::to_string(V));
        }
        Window.SetTexts(Texts);
        Window.Log.clear();
        Window.Command.bRechneClick();
        const std::vector<mpq_class> Expected = LagrangeCoefficients(Values);
        // The fourth log entry is the result line.
        ASSERT_EQ(Window.Log.size(), 4U) << ValuesText(Values);
        ASSERT_EQ(Window.Log[3], "line " + ExpectedLine(Expected)) << ValuesText(Values);
        ASSERT_TRUE(Window.Command.Result()) << ValuesText(Values);
        for (int k = 0; k < N; ++k) {
            const Math_u::TFraction C = Window.Command.Result()->Coefficients[k];
            // Converted through text, so the fraction's integers reach GMP whatever their width. A
            // gcd of 1 means the coefficient is in lowest terms.
            const mpz_class Num(std::to_string(C.Num));
            const mpz_class Den(std::to_string(C.Den));
            ASSERT_EQ(gcd(Num, Den), 1) << "unreduced coefficient " << k << " for " << ValuesText(Values);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DifferentialAgainstLagrange, testing::Values(7, 8));

}  // namespace
