// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-word integers against the compiler's own 128-bit integers, operation by operation, on
// edge operands (word and half-word boundaries, the ends of the range, divisors that make the
// quotient estimate too large) and on random ones of every length.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "math/WideInt.h"

namespace {

using Math_u::Wide::TPortableInt128;
using Math_u::Wide::TPortableUInt128;
__extension__ using TNative = unsigned __int128;
__extension__ using TNativeSigned = __int128;

// Rebuilds the native value from the two 64-bit words, the high word shifted into the upper half:
// High 1 and Low 5 give 2^64 + 5.
constexpr TNative ToNative(TPortableUInt128 V) { return (static_cast<TNative>(V.High()) << 64) | V.Low(); }

// The inverse split: the cast to std::uint64_t keeps only the low 64 bits, so
// ToNative(ToPortable(V)) gives back V for every 128-bit V.
constexpr TPortableUInt128 ToPortable(TNative V) {
    return TPortableUInt128::FromWords(static_cast<std::uint64_t>(V >> 64), static_cast<std::uint64_t>(V));
}

// Always 32 digits, zero-padded, so both words show in failure messages. Digits are filled from
// the right, one low nibble at a time: 255 gives 0x followed by 30 zeros and ff.
std::string Hex(TNative V) {
    constexpr int Digits = 32;
    std::string Text(Digits, '0');
    for (int i = Digits - 1; i >= 0; --i) {
        Text[static_cast<std::size_t>(i)] = "0123456789abcdef"[static_cast<unsigned>(V & 15U)];
        V >>= 4;
    }
    return "0x" + Text;
}

// Values at and one either side of 2^32, 2^63, 2^64, 2^96 and 2^127, and at the top of the range,
// where carries, borrows and the sign bit cross word and half-word boundaries; 28 values in all.
std::vector<TNative> EdgeOperands() {
    const TNative One = 1;
    const TNative Max = ~TNative{0};
    std::vector<TNative> Values{0, 1, 2, 3, 7, (One << 32) - 1, One << 32, (One << 32) + 1, (One << 63) - 1, One << 63,
                                (One << 63) + 1, (One << 64) - 1, One << 64, (One << 64) + 1, (One << 96) - 1,
                                One << 96, (One << 127) - 1, One << 127, Max - 1, Max,
                                // Divisors whose leading word is barely normalised or has a low
                                // second half: the quotient estimate needs its corrections.
                                0x8000'0000'0000'0001U, 0xFFFF'FFFF'0000'0001U, 0x8000'0000'FFFF'FFFFU,
                                (static_cast<TNative>(0x8000'0000'0000'0000U) << 64) | 1U,
                                (static_cast<TNative>(0xFFFF'FFFF'FFFF'FFFFU) << 64) | 0xFFFF'FFFF'0000'0000U,
                                (static_cast<TNative>(1) << 64) | 0xFFFF'FFFF'FFFF'FFFFU,
                                static_cast<TNative>(std::numeric_limits<std::int64_t>::max()) * 3,
                                static_cast<TNative>(0x7FFF'FFFF'FFFF'FFFFU) << 64};
    return Values;
}

// Random operands whose length is uniform over 0 to 128 bits, so that every branch of the word
// arithmetic is taken often.
std::vector<TNative> RandomOperands(std::size_t Count, std::uint64_t Seed) {
    // A fixed seed gives the same operands on every run, so a failing pair shows up again on the
    // next run.
    std::mt19937_64 Random(Seed);
    std::uniform_int_distribution<int> Length(0, 128);
    std::vector<TNative> Values;
    for (std::size_t i = 0; i < Count; ++i) {
        // Two 64-bit draws fill all 128 bits before the length is cut.
        const TNative Bits = (static_cast<TNative>(Random()) << 64) | Random();
        const int Bitlength = Length(Random);
        // Shifting right by 128 - Bitlength keeps the top Bitlength random bits, so Bitlength 1
        // shifts by 127 and gives 0 or 1. Length 0 is handled apart because a shift by the full
        // 128-bit width is undefined.
        Values.push_back(Bitlength == 0 ? 0 : Bits >> (128 - Bitlength));
    }
    return Values;
}

// Left[i] and Right[i] form the i-th pair, so both vectors are always pushed and extended
// together.
struct TOperandPairs {
    std::vector<TNative> Left;
    std::vector<TNative> Right;
};

// Built once, on the first call, and shared by every parameterised case: the 28 x 28 square of
// edge operands, a zero pair, then 20000 random pairs, 20785 pairs in all.
const TOperandPairs& Pairs() {
    static const TOperandPairs Result = [] {
        TOperandPairs P;
        const std::vector<TNative> Edges = EdgeOperands();
        for (const TNative A : Edges) {
            for (const TNative B : Edges) {
                P.Left.push_back(A);
                P.Right.push_back(B);
            }
        }
        P.Left.push_back(0);
        P.Right.push_back(0);
        // Different seeds keep the left and right random operands independent of each other.
        const std::vector<TNative> A = RandomOperands(20000, 1);
        const std::vector<TNative> B = RandomOperands(20000, 2);
        P.Left.insert(P.Left.end(), A.begin(), A.end());
        P.Right.insert(P.Right.end(), B.begin(), B.end());
        return P;
    }();
    return Result;
}

// Pairs a portable operation with the native one it must match. NeedsDivisor marks division and
// remainder, whose pairs with a zero right operand are skipped because native division by zero is
// undefined.
struct TBinaryCase {
    const char* Name;
    TPortableUInt128 (*Portable)(TPortableUInt128, TPortableUInt128);
    TNative (*Native)(TNative, TNative);
    bool NeedsDivisor;
};

class PortableUnsigned : public testing::TestWithParam<TBinaryCase> {};

TEST_P(PortableUnsigned, MatchesNative) {
    const TBinaryCase& C = GetParam();
    const TOperandPairs& P = Pairs();
    for (std::size_t i = 0; i < P.Left.size(); ++i) {
        const TNative A = P.Left[i];
        const TNative B = P.Right[i];
        // The edge square and the zero pair supply zero divisors, and those pairs are never
        // evaluated.
        if (C.NeedsDivisor && B == 0) {
            continue;
        }
        // Both operands go through the portable type and the result comes back, so the comparison
        // is between two native values.
        const TNative Got = ToNative(C.Portable(ToPortable(A), ToPortable(B)));
        const TNative Expected = C.Native(A, B);
        // ASSERT stops the case at the first mismatch, so a broken operation reports one pair
        // rather than thousands.
        ASSERT_EQ(Got, Expected) << Hex(A) << " " << C.Name << " " << Hex(B) << ": " << Hex(Got) << " instead of "
                                 << Hex(Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PortableUnsigned,
    testing::Values(
        TBinaryCase{"Add", [](TPortableUInt128 A, TPortableUInt128 B) { return A + B; },
                    [](TNative A, TNative B) { return A + B; }, false},
        TBinaryCase{"Subtract", [](TPortableUInt128 A, TPortableUInt128 B) { return A - B; },
                    [](TNative A, TNative B) { return A - B; }, false},
        TBinaryCase{"Multiply", [](TPortableUInt128 A, TPortableUInt128 B) { return A * B; },
                    [](TNative A, TNative B) { return A * B; }, false},
        TBinaryCase{"Divide", [](TPortableUInt128 A, TPortableUInt128 B) { return A / B; },
                    [](TNative A, TNative B) { return A / B; }, true},
        TBinaryCase{"Remainder", [](TPortableUInt128 A, TPortableUInt128 B) { return A % B; },
                    [](TNative A, TNative B) { return A % B; }, true},
        TBinaryCase{"Or", [](TPortableUInt128 A, TPortableUInt128 B) { return A | B; },
                    [](TNative A, TNative B) { return A | B; }, false},
        TBinaryCase{"And", [](TPortableUInt128 A, TPortableUInt128 B) { return A & B; },
                    [](TNative A, TNative B) { return A & B; }, false},
        // The shift count is taken from the right operand, 0 to 127.
        TBinaryCase{"ShiftLeft",
                    [](TPortableUInt128 A, TPortableUInt128 B) { return A << static_cast<int>(B.Low() % 128); },
                    [](TNative A, TNative B) { return A << static_cast<int>(B % 128); }, false},
        TBinaryCase{"ShiftRight",
                    [](TPortableUInt128 A, TPortableUInt128 B) { return A >> static_cast<int>(B.Low() % 128); },
                    [](TNative A, TNative B) { return A >> static_cast<int>(B % 128); }, false},
        // Comparisons as 0 or 1, in all four directions and for equality.
        TBinaryCase{"Compare",
                    [](TPortableUInt128 A, TPortableUInt128 B) {
                        // Six comparisons packed as bits, so one equality check catches any wrong
                        // one: A < B gives 1 | 4 | 32 = 37, equal operands give 4 | 8 | 16 = 28.
                        return TPortableUInt128((A < B ? 1 : 0) | (A > B ? 2 : 0) | (A <= B ? 4 : 0) |
                                                (A >= B ? 8 : 0) | (A == B ? 16 : 0) | (A != B ? 32 : 0));
                    },
                    [](TNative A, TNative B) {
                        return TNative((A < B ? 1 : 0) | (A > B ? 2 : 0) | (A <= B ? 4 : 0) | (A >= B ? 8 : 0) |
                                       (A == B ? 16 : 0) | (A != B ? 32 : 0));
                    },
                    false},
        TBinaryCase{"Gcd",
                    [](TPortableUInt128 A, TPortableUInt128 B) {
                        // BinaryGcd gets only nonzero operands. With a zero operand the greatest
                        // common divisor is the other operand, which A | B yields because the zero
                        // contributes no bits.
                        return A == 0 || B == 0 ? A | B : Math_u::Wide::BinaryGcd(A, B);
                    },
                    // Euclid's remainders, independent of the shift-and-subtract steps.
                    [](TNative A, TNative B) {
                        while (B != 0) {
                            // One Euclid step: B becomes A % B and A takes the old B. For 12 and
                            // 18: (18, 12), (12, 6), (6, 0), result 6. A zero A also ends at the
                            // old B.
                            A = std::exchange(B, A % B);
                        }
                        return A;
                    },
                    false}),
    [](const testing::TestParamInfo<TBinaryCase>& Info) { return std::string(Info.param.Name); });

// The signed form's operations and order, with the operands' bits read as two's complement.
TEST(PortableSigned, MatchesNative) {
    const TOperandPairs& P = Pairs();
    for (std::size_t i = 0; i < P.Left.size(); ++i) {
        // Converting out-of-range unsigned values to signed is modular since C++20 (the file uses
        // std::ssize), so A and B hold the same bits read as two's complement.
        const auto A = static_cast<TNativeSigned>(P.Left[i]);
        const auto B = static_cast<TNativeSigned>(P.Right[i]);
        // The signed portable operands are built from the same unsigned words, so they carry
        // exactly those bits.
        const TPortableInt128 PA(ToPortable(P.Left[i]));
        const TPortableInt128 PB(ToPortable(P.Right[i]));
        // Reads a signed portable result back as its raw unsigned bits, so sums and products
        // compare against the wrapping unsigned native arithmetic.
        const auto Bits = [](TPortableInt128 V) { return ToNative(static_cast<TPortableUInt128>(V)); };
        // The native signed type may overflow here, which is undefined; two's complement wraps
        // around as the unsigned type does.
        ASSERT_EQ(Bits(PA + PB), P.Left[i] + P.Right[i]) << Hex(P.Left[i]) << " + " << Hex(P.Right[i]);
        ASSERT_EQ(Bits(PA - PB), P.Left[i] - P.Right[i]) << Hex(P.Left[i]) << " - " << Hex(P.Right[i]);
        ASSERT_EQ(Bits(PA * PB), P.Left[i] * P.Right[i]) << Hex(P.Left[i]) << " * " << Hex(P.Right[i]);
        // Orderings, unlike the arithmetic, are checked against the signed native values, where
        // comparison is well defined.
        ASSERT_EQ(PA < PB, A < B) << Hex(P.Left[i]) << " < " << Hex(P.Right[i]);
        ASSERT_EQ(PA > PB, A > B) << Hex(P.Left[i]) << " > " << Hex(P.Right[i]);
        // Being below zero means the top bit is set, e.g. One << 127 and Max.
        ASSERT_EQ(PA < 0, A < 0) << Hex(P.Left[i]) << " < 0";
        ASSERT_EQ(PA == PB, A == B) << Hex(P.Left[i]) << " == " << Hex(P.Right[i]);
    }
}

// Widening from std::int64_t must sign-extend, e.g. -1 gives all 128 bits set, and narrowing back
// must keep only the low word.
TEST(PortableConversion, SignExtendsAndTruncatesAsNative) {
    const std::vector<std::int64_t> Values{
        0, 1, -1, 42, -42, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t V : Values) {
        EXPECT_EQ(ToNative(TPortableUInt128(V)), static_cast<TNative>(V)) << V;
        EXPECT_EQ(ToNative(static_cast<TPortableUInt128>(TPortableInt128(V))),
                  static_cast<TNative>(static_cast<TNativeSigned>(V)))
            << V;
        EXPECT_EQ(static_cast<std::int64_t>(TPortableInt128(V)), V);
        // For -1 the low word alone is 2^64 - 1, which is what the native cast to std::uint64_t
        // gives.
        EXPECT_EQ(static_cast<std::uint64_t>(TPortableUInt128(V)), static_cast<std::uint64_t>(V));
    }
}

// Products of two 64-bit integers, the operation every fraction operation starts with, and the
// checked 64-bit product of the whole-number power.
TEST(PortableProduct, MatchesNativeAndItsRange) {
    // The square of 3037000499 fits in std::int64_t and that of 3037000500 does not; the minimum
    // times -1 overflows, while the minimum plus one times -1 fits.
    std::vector<std::int64_t> Values{0,
                                     1,
                                     -1,
                                     2,
                                     -2,
                                     3037000499,
                                     3037000500,
                                     -3037000500,
                                     std::int64_t{1} << 32,
                                     -(std::int64_t{1} << 32),
                                     std::int64_t{1} << 62,
                                     std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::min() + 1,
                                     std::numeric_limits<std::int64_t>::max()};
    std::mt19937_64 Random(3);
    for (int i = 0; i < 1000; ++i) {
        // The right shift by 1 to 63 keeps the value non-negative before the sign is applied and
        // spreads magnitudes over all lengths; the sign alternates with i.
        Values.push_back(static_cast<std::int64_t>(Random() >> (1 + Random() % 63)) * (i % 2 == 0 ? 1 : -1));
    }
    for (const std::int64_t A : Values) {
        for (const std::int64_t B : Values) {
            // The 128-bit native product cannot overflow, because the magnitude of any product of
            // two std::int64_t values is at most 2^126.
            const TNativeSigned Expected = static_cast<TNativeSigned>(A) * B;
            ASSERT_EQ(ToNative(static_cast<TPortableUInt128>(Math_u::Wide::PortableProduct(A, B))),
                      static_cast<TNative>(Expected))
                << A << " * " << B;
            std::int64_t Checked = 0;
            // CheckedProduct must report exactly this range test. Its output is compared only when
            // the product fits.
            const bool Fits = Expected >= std::numeric_limits<std::int64_t>::min() &&
                              Expected <= std::numeric_limits<std::int64_t>::max();
            ASSERT_EQ(Math_u::Wide::CheckedProduct(A, B, Checked), Fits) << A << " * " << B;
            if (Fits) {
                ASSERT_EQ(Checked, static_cast<std::int64_t>(Expected)) << A << " * " << B;
            }
        }
    }
}

}  // namespace
