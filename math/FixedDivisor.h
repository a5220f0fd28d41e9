// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "math/WideInt.h"

namespace Math_u {

// A positive divisor known in advance, by which whole numbers are reduced as fractions: V / D
// becomes (V / g) / (D / g) with g = gcd(|V|, D). Each calculation reduces seven or eight sums
// over the same few divisors, where a gcd search and two divisions each would cost more than the
// rest of the solve.
//
// A number is a multiple of an odd d exactly when its product with d's inverse modulo 2^64 is at
// most (2^64 - 1) / d. So when D's odd prime factors are small, g's odd part is found by testing
// each of D's odd prime powers that way, and both quotients come from a shift and a product with
// the inverse of that odd part. Any other divisor is reduced by a gcd search and divisions.
class TFixedDivisor {
public:
    // The odd factors tried when the divisor is prepared, and the most prime powers tested. The
    // divisors of the power systems, products of the primes up to 7, are well inside both.
    static constexpr std::uint64_t LargestOddFactor = 31;
    static constexpr int MaxTests = 8;

    // The divisor 1.
    TFixedDivisor() = default;
    // Pre: 0 < D <= INT64_MAX.
    explicit TFixedDivisor(std::int64_t D);

    struct TQuotients {
        std::int64_t Num;
        std::int64_t Den;
    };

    // V / g and D / g for g = gcd(|V|, D), which is D for V = 0.
    [[nodiscard]] TQuotients DivideByGcd(std::int64_t V) const {
        const std::uint64_t U = Wide::Magnitude(V);
        if (!Products) {
            const auto G = static_cast<std::int64_t>(Wide::Gcd64(U, Divisor));
            return {V / G, static_cast<std::int64_t>(Divisor) / G};
        }
        // The top bit stops zero's count of trailing zeros at 63, which no divisor's power of two
        // exceeds.
        const int Twos = std::min(std::countr_zero(U | Wide::Int64MaxMagnitude), TwoExponent);
        std::uint64_t OddInverse = 1;
        for (int t = 0; t < Tests; ++t) {
            if (U * Test[t].PowerInverse <= Test[t].MaxQuotient) {
                OddInverse *= Test[t].PrimeInverse;
            }
        }
        // V >> Twos is exact, and so is the product with the inverse modulo 2^64: the quotient
        // it stands for fits.
        return {static_cast<std::int64_t>(static_cast<std::uint64_t>(V >> Twos) * OddInverse),
                static_cast<std::int64_t>((Divisor >> Twos) * OddInverse)};
    }

    // Whether DivideByGcd gets by with multiplications for this divisor.
    [[nodiscard]] bool ReducesByProducts() const { return Products; }

private:
    // Whether a number is a multiple of one power p^k of an odd prime of the divisor; each such
    // multiple has one more factor p in common with the divisor than the power below.
    struct TPowerTest {
        std::uint64_t PowerInverse = 1;
        std::uint64_t MaxQuotient = 0;
        std::uint64_t PrimeInverse = 1;
    };

    std::uint64_t Divisor = 1;
    int TwoExponent = 0;
    int Tests = 0;
    bool Products = true;
    std::array<TPowerTest, MaxTests> Test{};
};

}  // namespace Math_u
