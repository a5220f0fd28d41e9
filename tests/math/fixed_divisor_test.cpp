// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <ostream>
#include <random>
#include <vector>

#include "math/FixedDivisor.h"

namespace {

using Math_u::TFixedDivisor;

// One parameter per case: the divisor handed to TFixedDivisor, and the value its ReducesByProducts
// must report for that divisor.
struct TDivisorCase {
    std::int64_t Divisor;
    // Whether the divisor is inside the bounds for reducing by products.
    bool ByProducts;
};

// gtest calls this to print a parameter in failure messages, so a failing case shows the divisor
// and which reduction path it expects.
void PrintTo(const TDivisorCase& Case, std::ostream* Out) {
    *Out << Case.Divisor << (Case.ByProducts ? " by products" : " by a gcd search");
}

class FixedDivisorReduction : public testing::TestWithParam<TDivisorCase> {};

// Values with every common divisor the divisor can have with them, in both signs, and the ends of
// the range.
std::vector<std::int64_t> ValuesFor(std::int64_t Divisor) {
    // Seeded by the divisor, so each case draws the same values on every run.
    std::mt19937_64 Random(static_cast<std::uint64_t>(Divisor));
    std::vector<std::int64_t> Parts;
    constexpr std::int64_t SmallParts = 5000;
    // Each small divisor is paired with its cofactor, so all divisors of any divisor up to 5000
    // squared are found. For example, 5040 gives 1 and 5040, 2 and 2520, and so on.
    for (std::int64_t Part = 1; Part <= SmallParts && Part <= Divisor; ++Part) {
        if (Divisor % Part == 0) {
            Parts.push_back(Part);
            Parts.push_back(Divisor / Part);
        }
    }
    // Fixed parts that need not divide the divisor, so the gcd is often only a piece of the part,
    // as with 1 << 20 against 5040.
    for (const std::int64_t Part : {2, 3, 4, 5, 7, 9, 37, 49, 1 << 20}) {
        Parts.push_back(Part);
    }
    // Zero, both units and the range ends come first. INT64_MIN has no positive counterpart, so
    // its magnitude takes the unsigned path below.
    std::vector<std::int64_t> Values{0, 1, -1, INT64_MAX, INT64_MIN, INT64_MIN + 1};
    for (const std::int64_t Part : Parts) {
        // Most bounds the cofactor so Part times Cofactor cannot overflow. For Part = 1 << 20,
        // Most is about 2^43.
        const std::int64_t Most = INT64_MAX / Part;
        std::uniform_int_distribution<std::int64_t> Cofactor(-Most, Most);
        for (int Round = 0; Round < 20; ++Round) {
            Values.push_back(Part * Cofactor(Random));
        }
        Values.push_back(Part * Most);
        Values.push_back(-Part);
    }
    return Values;
}

TEST_P(FixedDivisorReduction, GivesBothQuotientsOfTheGcd) {
    const TDivisorCase Case = GetParam();
    const TFixedDivisor Divisor(Case.Divisor);
    EXPECT_EQ(Divisor.ReducesByProducts(), Case.ByProducts);
    const auto D = static_cast<std::uint64_t>(Case.Divisor);
    for (const std::int64_t V : ValuesFor(Case.Divisor)) {
        // Negating in unsigned arithmetic turns INT64_MIN into 2^63 without signed overflow.
        const std::uint64_t Magnitude = V < 0 ? 0 - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
        // The gcd never exceeds D, which is at most INT64_MAX, so the cast back to signed keeps
        // its value. For V = 0 the gcd is D itself, giving 0 over 1.
        const auto G = static_cast<std::int64_t>(std::gcd(Magnitude, D));
        const auto [Num, Den] = Divisor.DivideByGcd(V);
        // Worked case: V = -10080 over 5040 has G = 5040, so Num = -2 and Den = 1. The sign stays
        // with the value, and the denominator stays positive.
        ASSERT_EQ(Num, V / G) << V << " / " << Case.Divisor;
        ASSERT_EQ(Den, Case.Divisor / G) << V << " / " << Case.Divisor;
    }
}

// Divisors on both sides of the products bound: 6561 = 3^8 is inside it and 19683 = 3^9 is
// outside, and a factor of 37 forces the gcd search.
INSTANTIATE_TEST_SUITE_P(Divisors, FixedDivisorReduction,
                         testing::Values(TDivisorCase{1, true}, TDivisorCase{5040, true}, TDivisorCase{420, true},
                                         TDivisorCase{std::int64_t{1} << 62, true},
                                         TDivisorCase{std::int64_t{29} * 31 * 64, true},
                                         // Eight tests are the most: 3^8 takes them all, 3^9 one too many.
                                         TDivisorCase{6561, true}, TDivisorCase{std::int64_t{6561} * 1024, true},
                                         TDivisorCase{19683, false},
                                         // An odd factor above the ones tried: 37, and INT64_MAX = 7^2 * 73 * 127 * ...
                                         TDivisorCase{37, false}, TDivisorCase{std::int64_t{37} * 5040, false},
                                         TDivisorCase{INT64_MAX, false}));

}  // namespace
