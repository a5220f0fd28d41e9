// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 128-bit integers and divisor helpers shared by the arithmetic's implementation files.

#include <cstdint>
#include <utility>

namespace Math_u::Wide {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

inline constexpr std::uint64_t Int64MaxMagnitude = std::uint64_t{1} << 63;

// |V| without overflow: the magnitude of INT64_MIN is 2^63.
constexpr std::uint64_t Magnitude(std::int64_t V) {
    const auto Bits = static_cast<std::uint64_t>(V);
    return V < 0 ? 0 - Bits : Bits;
}

constexpr UInt128 Magnitude(Int128 V) {
    const auto Bits = static_cast<UInt128>(V);
    return V < 0 ? 0 - Bits : Bits;
}

constexpr int CountTrailingZeros(std::uint64_t V) { return __builtin_ctzll(V); }

constexpr int CountTrailingZeros(UInt128 V) {
    const auto Low = static_cast<std::uint64_t>(V);
    return Low != 0 ? __builtin_ctzll(Low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(V >> 64));
}

constexpr bool FitsIn64(UInt128 V) { return (V >> 64) == 0; }

// Stein's shift-and-subtract steps. Pre: A > 0, B > 0.
template <typename TUnsigned>
constexpr TUnsigned BinaryGcd(TUnsigned A, TUnsigned B) {
    const int Shift = CountTrailingZeros(A | B);
    A >>= CountTrailingZeros(A);
    do {
        B >>= CountTrailingZeros(B);
        if (A > B) {
            std::swap(A, B);
        }
        B -= A;
    } while (B != 0);
    return A << Shift;
}

// Greatest common divisor; gcd(0, B) = B. One remainder first brings a large operand down to the
// size of the small one, which is the common case (a big numerator over a small denominator) and
// saves most of the shift-and-subtract steps.
constexpr std::uint64_t Gcd64(std::uint64_t A, std::uint64_t B) {
    if (A < B) {
        std::swap(A, B);
    }
    if (B == 0) {
        return A;
    }
    A %= B;
    return A == 0 ? B : BinaryGcd(A, B);
}

constexpr UInt128 Gcd128(UInt128 A, UInt128 B) {
    if (A < B) {
        std::swap(A, B);
    }
    if (B == 0) {
        return A;
    }
    if (FitsIn64(B)) {
        return Gcd64(static_cast<std::uint64_t>(A % B), static_cast<std::uint64_t>(B));
    }
    return BinaryGcd(A, B);
}

}  // namespace Math_u::Wide
