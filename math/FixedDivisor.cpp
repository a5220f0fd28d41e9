// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/FixedDivisor.h"

#include <limits>

namespace Math_u {

namespace {

// The inverse of an odd number modulo 2^64 by Newton's steps, each of which doubles the bits that
// are right: D is its own inverse modulo 8, and 3 bits become 96 in five steps.
constexpr std::uint64_t InverseModulo64(std::uint64_t D) {
    std::uint64_t Inverse = D;
    for (int Step = 0; Step < 5; ++Step) {
        Inverse *= 2 - D * Inverse;
    }
    return Inverse;
}

}  // namespace

TFixedDivisor::TFixedDivisor(std::int64_t D) : Divisor(static_cast<std::uint64_t>(D)) {
    TwoExponent = std::countr_zero(Divisor);
    std::uint64_t Rest = Divisor >> TwoExponent;
    // A composite factor never divides the rest, as its primes have gone before it.
    for (std::uint64_t Factor = 3; Factor <= LargestOddFactor && Rest > 1; Factor += 2) {
        for (std::uint64_t Power = Factor; Rest % Factor == 0; Power *= Factor) {
            if (Tests == MaxTests) {
                Products = false;
                return;
            }
            Test[static_cast<std::size_t>(Tests++)] = {
                InverseModulo64(Power), std::numeric_limits<std::uint64_t>::max() / Power, InverseModulo64(Factor)};
            Rest /= Factor;
        }
    }
    Products = Rest == 1;
}

}  // namespace Math_u
