// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis over whole families of sequences rather than single cases: for every member it
// returns, and every continuation it shows is the one its own rule, or the polynomial, gives.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "tests/RecordingHost.h"
#include "tests/RuleCheck.h"

namespace {

using Zelvanor2Impl1::TRational;
using TValues = std::vector<std::int32_t>;

// What is wrong with the analysis of the values, or an empty text.
std::string AnalysisFault(const TValues& Values) {
    std::vector<std::string> Texts;
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    try {
        const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(TestSupport::Calculated(Texts));
        if (TRational(Analysis.Next) != TestSupport::PolynomialNext(Values)) {
            return "the polynomial's next value is wrong";
        }
        return Analysis.Rule ? TestSupport::RuleFault(Values, *Analysis.Rule) : std::string();
    } catch (const std::exception& Error) {
        return std::string("throws ") + Error.what();
    }
}

std::string Text(const TValues& Values) {
    std::string Result;
    for (const std::int32_t V : Values) {
        Result += std::to_string(V) + ' ';
    }
    return Result;
}

// Checks every member of a family and reports the first few faults with their values.
class TFamilyCheck {
public:
    void operator()(const TValues& Values) {
        ++Members;
        if (const std::string Fault = AnalysisFault(Values); !Fault.empty() && ++Faults <= 5) {
            ADD_FAILURE() << Text(Values) << ": " << Fault;
        }
    }
    ~TFamilyCheck() {
        EXPECT_EQ(Faults, 0) << "of " << Members;
        EXPECT_GT(Members, 0);
    }

private:
    int Members = 0;
    int Faults = 0;
};

// The values of F(1) .. F(N) as whole 32-bit numbers, the rationals scaled by the least common
// multiple of their denominators; nothing if they leave the range.
std::optional<TValues> Whole(const std::vector<TRational>& F) {
    Zelvanor2Impl1::TInteger Scale = 1;
    for (const TRational& V : F) {
        Scale = boost::multiprecision::lcm(Scale, boost::multiprecision::denominator(V));
    }
    TValues Values;
    for (const TRational& V : F) {
        const TRational Scaled = V * TRational(Scale);
        if (Scaled > std::numeric_limits<std::int32_t>::max() || Scaled < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        Values.push_back(static_cast<std::int32_t>(boost::multiprecision::numerator(Scaled)));
    }
    return Values;
}

// F(X) = (aX+b)/(cX+d) * F(X-1) for every sign pattern of small a, b, c, d, the factor's
// denominator negative, positive or changing sign among the values or after them (d reaches far
// enough for cX + d to be negative at F(N+1) .. F(N+3) without a pole at a whole X).
TEST(RuleProperty, FactorsOfEverySignPattern) {
    TFamilyCheck Check;
    for (const int N : {7, 8}) {
        for (int A = -3; A <= 3; ++A) {
            for (int B = -3; B <= 3; ++B) {
                for (int C = -3; C <= 3; ++C) {
                    for (int D = -27; D <= 27; ++D) {
                        std::vector<TRational> F{1};
                        for (int X = 2; X <= N && !F.empty(); ++X) {
                            if (C * X + D == 0) {
                                F.clear();
                            } else {
                                F.push_back(TRational(A * X + B) / (C * X + D) * F.back());
                            }
                        }
                        if (const auto Values = F.empty() ? std::nullopt : Whole(F)) {
                            Check(*Values);
                        }
                    }
                }
            }
        }
    }
}

// (-1)^X * (a + bX) and a * (-r)^(X-1) + c: the alternating arithmetic and geometric sequences.
TEST(RuleProperty, AlternatingSequences) {
    TFamilyCheck Check;
    for (const int N : {7, 8}) {
        for (int A = -40; A <= 40; ++A) {
            for (int B = -9; B <= 9; ++B) {
                TValues Values;
                for (int X = 1; X <= N; ++X) {
                    Values.push_back((X % 2 == 0 ? 1 : -1) * (A + B * X));
                }
                Check(Values);
            }
        }
        for (int A = -6; A <= 6; ++A) {
            for (int R = 1; R <= 9; ++R) {
                for (int C = -3; C <= 3; ++C) {
                    TValues Values;
                    std::int32_t Power = 1;
                    for (int X = 1; X <= N; ++X, Power *= -R) {
                        Values.push_back(A * Power + C);
                    }
                    Check(Values);
                }
            }
        }
    }
}

// Seven and eight values of a small range at random, where rules of every family turn up by chance.
TEST(RuleProperty, RandomSmallValues) {
    TFamilyCheck Check;
    std::mt19937 Random(20261217);
    std::uniform_int_distribution<std::int32_t> Value(-4, 4);
    for (int i = 0; i < 20000; ++i) {
        TValues Values(i % 2 == 0 ? 7 : 8);
        for (std::int32_t& V : Values) {
            V = Value(Random);
        }
        Check(Values);
    }
}

}  // namespace
