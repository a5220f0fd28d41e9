// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/Fraction.h"

#include <array>
#include <bit>
#include <cstring>

#include "math/WideInt.h"

namespace Math_u {

using Wide::Int128;
using Wide::Product;
using Wide::UInt128;

namespace {

// A signed 64-bit field with the given sign and magnitude, or TFractionOverflow.
std::int64_t ToField(bool Negative, UInt128 Magnitude) {
    if (Magnitude > (Negative ? Wide::Int64MaxMagnitude : Wide::Int64MaxMagnitude - 1)) {
        throw TFractionOverflow();
    }
    const auto Bits = static_cast<std::uint64_t>(Magnitude);
    return static_cast<std::int64_t>(Negative ? 0 - Bits : Bits);
}

// The exact quotient Num/Den, divided through by the fields' greatest common divisor with each
// sign left in its own field, then narrowed to 64 bits.
TFraction ReduceExact(Int128 Num, Int128 Den) {
    if (Den == 0) {
        throw TZeroDenominator();
    }
    UInt128 NumMag = Wide::Magnitude(Num);
    UInt128 DenMag = Wide::Magnitude(Den);
    if (DenMag != 1) {
        if (Wide::FitsIn64(NumMag) && Wide::FitsIn64(DenMag)) {
            const std::uint64_t G = Wide::Gcd64(static_cast<std::uint64_t>(NumMag), static_cast<std::uint64_t>(DenMag));
            if (G != 1) {
                NumMag = static_cast<std::uint64_t>(NumMag) / G;
                DenMag = static_cast<std::uint64_t>(DenMag) / G;
            }
        } else {
            const UInt128 G = Wide::Gcd128(NumMag, DenMag);
            if (G != 1) {
                NumMag /= G;
                DenMag /= G;
            }
        }
    }
    return TFraction{ToField(Num < 0, NumMag), ToField(Den < 0, DenMag)};
}

// 10^0 .. 10^19, every power of ten that fits in 64 bits.
constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> Powers{};
    std::uint64_t Power = 1;
    for (std::uint64_t& Entry : Powers) {
        Entry = Power;
        Power *= 10;
    }
    return Powers;
}();

constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> Pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        Pairs[2 * i] = static_cast<char>('0' + i / 10);
        Pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return Pairs;
}();

// Writes 0 <= V < 10000 as exactly four digits at Out, with 32-bit arithmetic:
// V * 5243 >> 19 is V / 100 for every such V.
void WriteFourDigits(std::uint32_t V, char* Out) {
    const std::uint32_t High = (V * 5243U) >> 19U;
    std::memcpy(Out, &DigitPairs[2 * std::size_t{High}], 2);
    std::memcpy(Out + 2, &DigitPairs[2 * std::size_t{V - High * 100}], 2);
}

// The decimal digits of V at Out; returns the end. Every result line writes about fifteen of
// these, so the digits go four at a time from the end, with the length known beforehand: log10
// from the bit width (1233 / 4096 is just above log10(2)), corrected by one comparison.
char* WriteDecimal(std::uint64_t V, char* Out) {
    const auto Guess = static_cast<std::size_t>((std::bit_width(V | 1U) * 1233U) >> 12U);
    char* const End = Out + Guess + (V >= PowersOfTen[Guess] ? 1 : 0);
    char* At = End;
    while (V >= 10000) {
        const std::uint64_t Rest = V / 10000;
        At -= 4;
        WriteFourDigits(static_cast<std::uint32_t>(V - Rest * 10000), At);
        V = Rest;
    }
    auto Small = static_cast<std::uint32_t>(V);
    if (Small >= 100) {
        const std::uint32_t High = (Small * 5243U) >> 19U;
        At -= 2;
        std::memcpy(At, &DigitPairs[2 * std::size_t{Small - High * 100}], 2);
        Small = High;
    }
    if (Small >= 10) {
        std::memcpy(At - 2, &DigitPairs[2 * std::size_t{Small}], 2);
    } else {
        At[-1] = static_cast<char>('0' + Small);
    }
    return End;
}

}  // namespace

std::int64_t Gcd(std::int64_t A, std::int64_t B) {
    return static_cast<std::int64_t>(Wide::Gcd64(Wide::Magnitude(A), Wide::Magnitude(B)));
}

void Reduce(const TFraction& Src, TFraction& Dst) { Dst = ReduceExact(Src.Num, Src.Den); }

void FracSub(const TFraction& A, const TFraction& B, TFraction& R) {
    // Neither product exceeds 2^126 in magnitude, so their difference fits in 128 bits.
    R = ReduceExact(Product(A.Num, B.Den) - Product(B.Num, A.Den), Product(A.Den, B.Den));
}

void FracMul(const TFraction& A, const TFraction& B, TFraction& R) {
    R = ReduceExact(Product(A.Num, B.Num), Product(A.Den, B.Den));
}

void FracDiv(const TFraction& A, const TFraction& B, TFraction& R) {
    R = ReduceExact(Product(A.Num, B.Den), Product(A.Den, B.Num));
}

std::int64_t IntPower(std::int64_t Base, std::int32_t Exp) {
    // Square and multiply: the largest square formed is Base^(2^k) with 2^k <= Exp, never larger
    // than the result itself, so an overflow here means the result does not fit either.
    if (Exp <= 0) {
        return 1;
    }
    auto Count = static_cast<std::uint32_t>(Exp);
    std::int64_t Result = 1;
    std::int64_t Square = Base;
    for (;;) {
        if ((Count & 1U) != 0 && !Wide::CheckedProduct(Result, Square, Result)) {
            throw TFractionOverflow();
        }
        Count >>= 1U;
        if (Count == 0) {
            return Result;
        }
        if (!Wide::CheckedProduct(Square, Square, Square)) {
            throw TFractionOverflow();
        }
    }
}

char* FracToChars(const TFraction& F, char* Out) {
    if (F.Num == 0) {
        *Out++ = '0';
        return Out;
    }
    *Out++ = (F.Num < 0) != (F.Den < 0) ? '-' : '+';
    Out = WriteDecimal(Wide::Magnitude(F.Num), Out);
    const std::uint64_t DenMag = Wide::Magnitude(F.Den);
    if (DenMag != 1) {
        *Out++ = '/';
        Out = WriteDecimal(DenMag, Out);
    }
    return Out;
}

std::string FracToStr(const TFraction& F) {
    std::array<char, MaxFractionText> Buffer{};
    return std::string(Buffer.data(), FracToChars(F, Buffer.data()));
}

}  // namespace Math_u
