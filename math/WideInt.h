// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// 128-bit integers and divisor helpers shared by the arithmetic's implementation files. The
// compiler's own 128-bit integers are used where it has them; elsewhere, or with
// ZELVANOR_PORTABLE_WIDE defined, a two-word form with the same results stands in.

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Math_u::Wide {

inline constexpr std::uint64_t Int64MaxMagnitude = std::uint64_t{1} << 63;

// |V| without overflow: the magnitude of INT64_MIN is 2^63.
constexpr std::uint64_t Magnitude(std::int64_t V) {
    const auto Bits = static_cast<std::uint64_t>(V);
    return V < 0 ? 0 - Bits : Bits;
}

// Unsigned 128-bit integer of two 64-bit words, wrapping modulo 2^128 like the native type. It
// has the operators the arithmetic uses and no more.
class TPortableUInt128 {
public:
    constexpr TPortableUInt128() = default;

    // Any integer converts as it would to unsigned __int128: a negative one sign-extends.
    // Implicit, as for a built-in type.
    template <std::integral T>
    constexpr TPortableUInt128(T V)
        : Hi(std::cmp_less(V, 0) ? ~std::uint64_t{0} : 0), Lo(static_cast<std::uint64_t>(V)) {}

    static constexpr TPortableUInt128 FromWords(std::uint64_t High, std::uint64_t Low) {
        TPortableUInt128 R;
        R.Hi = High;
        R.Lo = Low;
        return R;
    }

    constexpr std::uint64_t High() const { return Hi; }
    constexpr std::uint64_t Low() const { return Lo; }

    template <std::integral T>
    explicit constexpr operator T() const {
        return static_cast<T>(Lo);
    }

    friend constexpr bool operator==(TPortableUInt128 A, TPortableUInt128 B) { return A.Hi == B.Hi && A.Lo == B.Lo; }
    friend constexpr bool operator!=(TPortableUInt128 A, TPortableUInt128 B) { return !(A == B); }
    friend constexpr bool operator<(TPortableUInt128 A, TPortableUInt128 B) {
        return A.Hi != B.Hi ? A.Hi < B.Hi : A.Lo < B.Lo;
    }
    friend constexpr bool operator>(TPortableUInt128 A, TPortableUInt128 B) { return B < A; }
    friend constexpr bool operator<=(TPortableUInt128 A, TPortableUInt128 B) { return !(B < A); }
    friend constexpr bool operator>=(TPortableUInt128 A, TPortableUInt128 B) { return !(A < B); }

    friend constexpr TPortableUInt128 operator+(TPortableUInt128 A, TPortableUInt128 B) {
        const std::uint64_t Low = A.Lo + B.Lo;
        return FromWords(A.Hi + B.Hi + (Low < A.Lo ? 1 : 0), Low);
    }
    friend constexpr TPortableUInt128 operator-(TPortableUInt128 A, TPortableUInt128 B) {
        return FromWords(A.Hi - B.Hi - (A.Lo < B.Lo ? 1 : 0), A.Lo - B.Lo);
    }
    friend constexpr TPortableUInt128 operator*(TPortableUInt128 A, TPortableUInt128 B) {
        const TPortableUInt128 Low = MultiplyWords(A.Lo, B.Lo);
        return FromWords(Low.Hi + A.Lo * B.Hi + A.Hi * B.Lo, Low.Lo);
    }
    friend constexpr TPortableUInt128 operator/(TPortableUInt128 A, TPortableUInt128 B) { return DivMod(A, B).first; }
    friend constexpr TPortableUInt128 operator%(TPortableUInt128 A, TPortableUInt128 B) { return DivMod(A, B).second; }
    friend constexpr TPortableUInt128 operator|(TPortableUInt128 A, TPortableUInt128 B) {
        return FromWords(A.Hi | B.Hi, A.Lo | B.Lo);
    }
    friend constexpr TPortableUInt128 operator&(TPortableUInt128 A, TPortableUInt128 B) {
        return FromWords(A.Hi & B.Hi, A.Lo & B.Lo);
    }
    // Shift counts from 0 to 127, as for the native type.
    friend constexpr TPortableUInt128 operator<<(TPortableUInt128 A, int Shift) {
        if (Shift == 0) {
            return A;
        }
        if (Shift >= 64) {
            return FromWords(A.Lo << (Shift - 64), 0);
        }
        return FromWords((A.Hi << Shift) | (A.Lo >> (64 - Shift)), A.Lo << Shift);
    }
    friend constexpr TPortableUInt128 operator>>(TPortableUInt128 A, int Shift) {
        if (Shift == 0) {
            return A;
        }
        if (Shift >= 64) {
            return FromWords(0, A.Hi >> (Shift - 64));
        }
        return FromWords(A.Hi >> Shift, (A.Lo >> Shift) | (A.Hi << (64 - Shift)));
    }

    constexpr TPortableUInt128& operator+=(TPortableUInt128 B) { return *this = *this + B; }
    constexpr TPortableUInt128& operator-=(TPortableUInt128 B) { return *this = *this - B; }
    constexpr TPortableUInt128& operator/=(TPortableUInt128 B) { return *this = *this / B; }
    constexpr TPortableUInt128& operator<<=(int Shift) { return *this = *this << Shift; }
    constexpr TPortableUInt128& operator>>=(int Shift) { return *this = *this >> Shift; }

    // The full product of two words, from four products of half words.
    static constexpr TPortableUInt128 MultiplyWords(std::uint64_t A, std::uint64_t B) {
        constexpr std::uint64_t HalfMask = 0xFFFF'FFFF;
        const std::uint64_t A0 = A & HalfMask;
        const std::uint64_t A1 = A >> 32;
        const std::uint64_t B0 = B & HalfMask;
        const std::uint64_t B1 = B >> 32;
        const std::uint64_t P00 = A0 * B0;
        const std::uint64_t P01 = A0 * B1;
        const std::uint64_t P10 = A1 * B0;
        // At most three numbers below 2^32 each, so no carry is lost.
        const std::uint64_t Middle = (P00 >> 32) + (P01 & HalfMask) + (P10 & HalfMask);
        return FromWords(A1 * B1 + (P01 >> 32) + (P10 >> 32) + (Middle >> 32), (Middle << 32) | (P00 & HalfMask));
    }

    // Quotient and remainder. Pre: B != 0.
    static constexpr std::pair<TPortableUInt128, TPortableUInt128> DivMod(TPortableUInt128 A, TPortableUInt128 B) {
        if (B.Hi == 0) {
            if (A.Hi == 0) {
                return {A.Lo / B.Lo, A.Lo % B.Lo};
            }
            // The high word's remainder is below B, so the second step's quotient fits in a word.
            std::uint64_t Remainder = 0;
            const std::uint64_t Low = DivideWords(A.Hi % B.Lo, A.Lo, B.Lo, Remainder);
            return {FromWords(A.Hi / B.Lo, Low), Remainder};
        }
        if (A < B) {
            return {0, A};
        }
        // B has a high word, so the quotient fits in one word. An estimate from B's leading 64
        // bits and half of A is at most one too large after the correction below, and a last
        // comparison settles it.
        const int Shift = std::countl_zero(B.Hi);
        const std::uint64_t Leading = (B << Shift).Hi;
        const TPortableUInt128 Half = A >> 1;
        std::uint64_t Unused = 0;
        std::uint64_t Quotient = DivideWords(Half.Hi, Half.Lo, Leading, Unused);
        Quotient = static_cast<std::uint64_t>((TPortableUInt128(Quotient) << Shift) >> 63);
        if (Quotient != 0) {
            --Quotient;
        }
        TPortableUInt128 Remainder = A - TPortableUInt128(Quotient) * B;
        if (Remainder >= B) {
            ++Quotient;
            Remainder -= B;
        }
        return {Quotient, Remainder};
    }

private:
    // (High:Low) / Divisor by two steps of half words after normalising the divisor (Knuth's
    // algorithm D). Pre: High < Divisor, so the quotient fits in a word.
    static constexpr std::uint64_t DivideWords(std::uint64_t High, std::uint64_t Low, std::uint64_t Divisor,
                                               std::uint64_t& Remainder) {
        constexpr std::uint64_t Base = std::uint64_t{1} << 32;
        constexpr std::uint64_t HalfMask = Base - 1;
        const int Shift = std::countl_zero(Divisor);
        Divisor <<= Shift;
        const std::uint64_t D1 = Divisor >> 32;
        const std::uint64_t D0 = Divisor & HalfMask;
        const std::uint64_t N32 = Shift == 0 ? High : (High << Shift) | (Low >> (64 - Shift));
        const std::uint64_t N10 = Low << Shift;
        const std::uint64_t N1 = N10 >> 32;
        const std::uint64_t N0 = N10 & HalfMask;

        std::uint64_t Q1 = N32 / D1;
        std::uint64_t Rest = N32 - Q1 * D1;
        while (Q1 >= Base || Q1 * D0 > ((Rest << 32) | N1)) {
            --Q1;
            Rest += D1;
            if (Rest >= Base) {
                break;
            }
        }
        const std::uint64_t N21 = (N32 << 32) + N1 - Q1 * Divisor;

        std::uint64_t Q0 = N21 / D1;
        Rest = N21 - Q0 * D1;
        while (Q0 >= Base || Q0 * D0 > ((Rest << 32) | N0)) {
            --Q0;
            Rest += D1;
            if (Rest >= Base) {
                break;
            }
        }
        Remainder = ((N21 << 32) + N0 - Q0 * Divisor) >> Shift;
        return (Q1 << 32) | Q0;
    }

    std::uint64_t Hi = 0;
    std::uint64_t Lo = 0;
};

// Signed 128-bit integer in two's complement over the unsigned form.
class TPortableInt128 {
public:
    constexpr TPortableInt128() = default;

    template <std::integral T>
    constexpr TPortableInt128(T V) : TPortableInt128(TPortableUInt128(V)) {}

    explicit constexpr TPortableInt128(TPortableUInt128 Bits)
        : Hi(static_cast<std::int64_t>(Bits.High())), Lo(Bits.Low()) {}

    explicit constexpr operator TPortableUInt128() const {
        return TPortableUInt128::FromWords(static_cast<std::uint64_t>(Hi), Lo);
    }

    template <std::integral T>
    explicit constexpr operator T() const {
        return static_cast<T>(Lo);
    }

    friend constexpr bool operator==(TPortableInt128 A, TPortableInt128 B) { return A.Hi == B.Hi && A.Lo == B.Lo; }
    friend constexpr bool operator!=(TPortableInt128 A, TPortableInt128 B) { return !(A == B); }
    // The high word is signed, the low one not.
    friend constexpr bool operator<(TPortableInt128 A, TPortableInt128 B) {
        return A.Hi != B.Hi ? A.Hi < B.Hi : A.Lo < B.Lo;
    }
    friend constexpr bool operator>(TPortableInt128 A, TPortableInt128 B) { return B < A; }

    friend constexpr TPortableInt128 operator+(TPortableInt128 A, TPortableInt128 B) {
        return TPortableInt128(Bits(A) + Bits(B));
    }
    friend constexpr TPortableInt128 operator-(TPortableInt128 A, TPortableInt128 B) {
        return TPortableInt128(Bits(A) - Bits(B));
    }
    friend constexpr TPortableInt128 operator*(TPortableInt128 A, TPortableInt128 B) {
        return TPortableInt128(Bits(A) * Bits(B));
    }

private:
    static constexpr TPortableUInt128 Bits(TPortableInt128 V) { return static_cast<TPortableUInt128>(V); }

    std::int64_t Hi = 0;
    std::uint64_t Lo = 0;
};

// The exact product of two 64-bit integers, from one full product of their magnitudes.
constexpr TPortableInt128 PortableProduct(std::int64_t A, std::int64_t B) {
    const TPortableUInt128 Bits = TPortableUInt128::MultiplyWords(Magnitude(A), Magnitude(B));
    return TPortableInt128((A < 0) != (B < 0) ? 0 - Bits : Bits);
}

#if defined(__SIZEOF_INT128__) && !defined(ZELVANOR_PORTABLE_WIDE)
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// The exact product of two 64-bit integers.
constexpr Int128 Product(std::int64_t A, std::int64_t B) { return static_cast<Int128>(A) * B; }
#else
using Int128 = TPortableInt128;
using UInt128 = TPortableUInt128;

constexpr Int128 Product(std::int64_t A, std::int64_t B) { return PortableProduct(A, B); }
#endif

constexpr UInt128 Magnitude(Int128 V) {
    const auto Bits = static_cast<UInt128>(V);
    return V < 0 ? 0 - Bits : Bits;
}

// Result = A * B when the product fits in 64 bits; false when it does not.
constexpr bool CheckedProduct(std::int64_t A, std::int64_t B, std::int64_t& Result) {
    const std::uint64_t MagA = Magnitude(A);
    const std::uint64_t MagB = Magnitude(B);
    const bool Negative = (A < 0) != (B < 0);
    const std::uint64_t Limit = Negative ? Int64MaxMagnitude : Int64MaxMagnitude - 1;
    if (MagA != 0 && MagB > Limit / MagA) {
        return false;
    }
    const std::uint64_t Mag = MagA * MagB;
    Result = static_cast<std::int64_t>(Negative ? 0 - Mag : Mag);
    return true;
}

constexpr int CountTrailingZeros(std::uint64_t V) { return std::countr_zero(V); }

template <typename TWide>
constexpr int CountTrailingZerosWide(TWide V) {
    const auto Low = static_cast<std::uint64_t>(V);
    return Low != 0 ? std::countr_zero(Low) : 64 + std::countr_zero(static_cast<std::uint64_t>(V >> 64));
}

constexpr int CountTrailingZeros(TPortableUInt128 V) { return CountTrailingZerosWide(V); }

#ifdef __SIZEOF_INT128__
__extension__ constexpr int CountTrailingZeros(unsigned __int128 V) { return CountTrailingZerosWide(V); }
#endif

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
