// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "math/Math_u.h"

namespace {

using namespace Math_u;

constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();

using TBinaryOp = void (*)(const TFraction&, const TFraction&, TFraction&);

// Expected is compared field by field, so {2, -1} and {-2, 1} count as different results even
// though both print as -2.
struct TBinaryCase {
    const char* Name;
    TBinaryOp Op;
    TFraction A;
    TFraction B;
    TFraction Expected;  // field by field: the signs stay where the arithmetic put them
    const char* Text;
};

class FractionBinaryOp : public testing::TestWithParam<TBinaryCase> {};

// R starts at {99, 99}, so an operation that never writes its output fails the field comparison.
TEST_P(FractionBinaryOp, GivesReducedFieldsWithSignsInPlace) {
    const TBinaryCase& C = GetParam();
    TFraction R{99, 99};
    C.Op(C.A, C.B, R);
    EXPECT_EQ(R, C.Expected);
    EXPECT_EQ(FracToStr(R), C.Text);
}

// The output is passed as the same object as the first operand, then as the second. Each operation
// must therefore read both operands fully before writing the result.
TEST_P(FractionBinaryOp, OutputMayAliasAnOperand) {
    const TBinaryCase& C = GetParam();
    TFraction A = C.A;
    C.Op(A, C.B, A);
    EXPECT_EQ(A, C.Expected);
    TFraction B = C.B;
    C.Op(C.A, B, B);
    EXPECT_EQ(B, C.Expected);
}

constexpr std::int64_t Two62 = std::int64_t{1} << 62;

// Worked case: 3/4 - 5/6 = (18 - 20)/24 = -2/24, which reduces to -1/12. A zero result reduces its
// denominator to plus or minus 1 with the sign kept: 0 times 3 over -7 gives {0, -1}, while 1/-2 -
// 1/-2 gives 0 over 4, so {0, 1}.
INSTANTIATE_TEST_SUITE_P(
    Examples, FractionBinaryOp,
    testing::Values(TBinaryCase{"SubCommonDivisor", FracSub, {3, 4}, {5, 6}, {-1, 12}, "-1/12"},
                    TBinaryCase{"MulSignsInBothFields", FracMul, {-3, 4}, {5, -6}, {-5, -8}, "+5/8"},
                    TBinaryCase{"DivNegativeDivisor", FracDiv, {7, 1}, {-7, 2}, {2, -1}, "-2"},
                    TBinaryCase{"SubToZeroKeepsDenSign", FracSub, {1, -2}, {1, -2}, {0, 1}, "0"},
                    TBinaryCase{"MulZeroNegativeDen", FracMul, {0, 1}, {3, -7}, {0, -1}, "0"},
                    // The raw products exceed 64 bits, the reduced result does not.
                    TBinaryCase{"MulWideProducts", FracMul, {Two62, 3}, {3, Two62}, {1, 1}, "+1"},
                    TBinaryCase{"SubWideProducts", FracSub, {Max64, 2}, {Max64 - 2, 2}, {1, 1}, "+1"},
                    TBinaryCase{"DivWideProducts", FracDiv, {Two62, 5}, {Two62, 7}, {7, 5}, "+7/5"},
                    TBinaryCase{
                        "MinimumStaysNegative", FracMul, {Min64, 1}, {1, 1}, {Min64, 1}, "-9223372036854775808"},
                    // 2^32+1 divides both fields: a divisor larger than 32 bits is still found.
                    TBinaryCase{"LargeCommonDivisor",
                                FracMul,
                                {(std::int64_t{1} << 33) + 2, 1},
                                {1, 3 * (std::int64_t{1} << 32) + 3},
                                {2, 3},
                                "+2/3"}),
    [](const testing::TestParamInfo<TBinaryCase>& Info) { return std::string(Info.param.Name); });

// ZeroDenominator selects TZeroDenominator as the expected exception; when it is false,
// TFractionOverflow is expected instead.
struct TFailingCase {
    const char* Name;
    TBinaryOp Op;
    TFraction A;
    TFraction B;
    bool ZeroDenominator;  // otherwise overflow
};

class FractionBinaryOpFails : public testing::TestWithParam<TFailingCase> {};

// R must still hold {5, 7} after the throw, so a failing operation may not write a partial result.
TEST_P(FractionBinaryOpFails, ThrowsTypedErrorAndLeavesOutput) {
    const TFailingCase& C = GetParam();
    TFraction R{5, 7};
    if (C.ZeroDenominator) {
        EXPECT_THROW(C.Op(C.A, C.B, R), TZeroDenominator);
    } else {
        EXPECT_THROW(C.Op(C.A, C.B, R), TFractionOverflow);
    }
    EXPECT_EQ(R, (TFraction{5, 7}));
}

// DenominatorTooWide divides 1/INT64_MAX by 3, and the denominator 3 * INT64_MAX has no 64-bit
// form. An operand with a zero denominator throws even in a subtraction, and a zero with a
// negative denominator is still division by zero.
INSTANTIATE_TEST_SUITE_P(Errors, FractionBinaryOpFails,
                         testing::Values(TFailingCase{"MulPastMax", FracMul, {Max64, 1}, {2, 1}, false},
                                         // -2^63 fits as a value, +2^63 does not.
                                         TFailingCase{"MinimumNegated", FracMul, {Min64, 1}, {-1, 1}, false},
                                         TFailingCase{"SubPastMin", FracSub, {Min64, 1}, {1, 1}, false},
                                         TFailingCase{"DenominatorTooWide", FracDiv, {1, Max64}, {3, 1}, false},
                                         TFailingCase{"DivByZero", FracDiv, {1, 1}, {0, 1}, true},
                                         TFailingCase{"DivByNegativeZero", FracDiv, {1, 1}, {0, -1}, true},
                                         TFailingCase{"OperandWithZeroDen", FracSub, {1, 0}, {1, 1}, true}),
                         [](const testing::TestParamInfo<TFailingCase>& Info) { return std::string(Info.param.Name); });

// The gcd is divided out of both fields without moving signs: {6, -4} becomes {3, -2}, which
// prints as -3/2. Zero over -5 keeps only the sign of its denominator. INT64_MIN over itself comes
// out as {-1, -1}.
TEST(FractionReduce, DividesThroughAndKeepsSigns) {
    TFraction R;
    Reduce({6, -4}, R);
    EXPECT_EQ(R, (TFraction{3, -2}));
    EXPECT_EQ(FracToStr(R), "-3/2");
    Reduce({0, -5}, R);
    EXPECT_EQ(R, (TFraction{0, -1}));
    EXPECT_EQ(FracToStr(R), "0");
    Reduce({Min64, Min64}, R);
    EXPECT_EQ(R, (TFraction{-1, -1}));
}

// Both a nonzero and a zero numerator over zero throw, and the output is left unchanged.
TEST(FractionReduce, ZeroDenominatorThrows) {
    TFraction R{1, 2};
    EXPECT_THROW(Reduce({3, 0}, R), TZeroDenominator);
    EXPECT_THROW(Reduce({0, 0}, R), TZeroDenominator);
    EXPECT_EQ(R, (TFraction{1, 2}));
}

struct TGcdCase {
    std::int64_t A;
    std::int64_t B;
    std::int64_t Expected;
};

class GcdTable : public testing::TestWithParam<TGcdCase> {};

// The rows cover both argument orders, a zero argument (Gcd(0, 5) = 5) and a gcd wider than 32
// bits: 2^33 + 2 = 2(2^32 + 1) and 3 * 2^32 + 3 = 3(2^32 + 1) share 2^32 + 1.
TEST_P(GcdTable, IsGreatestCommonDivisor) { EXPECT_EQ(Gcd(GetParam().A, GetParam().B), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(
    Examples, GcdTable,
    testing::Values(TGcdCase{12, 18, 6}, TGcdCase{18, 6, 6}, TGcdCase{7, 13, 1}, TGcdCase{0, 5, 5}, TGcdCase{5, 5, 5},
                    TGcdCase{48, 1, 1},
                    TGcdCase{(std::int64_t{1} << 33) + 2, 3 * (std::int64_t{1} << 32) + 3, (std::int64_t{1} << 32) + 1},
                    TGcdCase{Max64, Max64, Max64},
                    TGcdCase{std::int64_t{1} << 62, std::int64_t{3} << 40, std::int64_t{1} << 40}));

struct TPowerCase {
    std::int64_t Base;
    std::int64_t Exp;
    std::int64_t Expected;
};

class IntPowerTable : public testing::TestWithParam<TPowerCase> {};

// The exponent is the 32-bit count the routine reads; a wider value passed in keeps its low 32 bits.
TEST_P(IntPowerTable, MultipliesExpTimes) {
    // Converting to std::int32_t keeps the low 32 bits, so 2^32 - 1 arrives as -1. The negative
    // exponents in the table all give 1, and 0^0 is 1.
    EXPECT_EQ(IntPower(GetParam().Base, static_cast<std::int32_t>(GetParam().Exp)), GetParam().Expected);
}

// Results close to the limits still fit: 3^39 just below INT64_MAX, and (-2)^63 exactly INT64_MIN.
INSTANTIATE_TEST_SUITE_P(Examples, IntPowerTable,
                         testing::Values(TPowerCase{8, 7, 2097152}, TPowerCase{5, 0, 1}, TPowerCase{5, -1, 1},
                                         TPowerCase{0, 5, 0}, TPowerCase{0, 0, 1}, TPowerCase{-3, 3, -27},
                                         TPowerCase{3, 39, 4052555153018976267}, TPowerCase{-2, 63, Min64},
                                         TPowerCase{-1, 2147483647, -1}, TPowerCase{1, 2147483647, 1},
                                         // Only the low 32 bits of the exponent count: 2^32 + 3 is 3, 2^32 - 1 is -1.
                                         TPowerCase{2, (std::int64_t{1} << 32) + 3, 8},
                                         TPowerCase{2, (std::int64_t{1} << 32) - 1, 1}));

// Each case's true result exceeds 64 bits: 2^63 and 3^40 pass INT64_MAX, and INT64_MIN squared is
// 2^126.
TEST(IntPower, OverflowThrows) {
    EXPECT_THROW(IntPower(2, 63), TFractionOverflow);
    EXPECT_THROW(IntPower(3, 40), TFractionOverflow);
    EXPECT_THROW(IntPower(Min64, 2), TFractionOverflow);
    EXPECT_THROW(IntPower(10, 2147483647), TFractionOverflow);
}

struct TTextCase {
    TFraction F;
    const char* Text;
};

class FracToStrTable : public testing::TestWithParam<TTextCase> {};

// The text is built from the stored fields with no reduction, so {2, 4} prints +2/4. The sign
// combines both fields and comes first, zero prints as 0 with no sign, and a denominator of 1 or
// -1 is left out.
TEST_P(FracToStrTable, PrintsStoredFieldsWithSignInFront) { EXPECT_EQ(FracToStr(GetParam().F), GetParam().Text); }

// INT64_MIN's magnitude 2^63 is printed in full in either field, including where its sign cancels
// against -1.
INSTANTIATE_TEST_SUITE_P(Examples, FracToStrTable,
                         testing::Values(TTextCase{{3, 4}, "+3/4"}, TTextCase{{-3, 4}, "-3/4"},
                                         TTextCase{{3, -4}, "-3/4"}, TTextCase{{-3, -4}, "+3/4"},
                                         TTextCase{{5, 1}, "+5"}, TTextCase{{-7, 1}, "-7"}, TTextCase{{7, -1}, "-7"},
                                         TTextCase{{0, -1}, "0"}, TTextCase{{0, 9}, "0"}, TTextCase{{2, 4}, "+2/4"},
                                         TTextCase{{Min64, 1}, "-9223372036854775808"},
                                         TTextCase{{Min64, -1}, "+9223372036854775808"},
                                         TTextCase{{1, Min64}, "-1/9223372036854775808"},
                                         TTextCase{{Max64, Min64}, "-9223372036854775807/9223372036854775808"}));

// The digits at every length, where a length changes: each power of ten, one below and one above,
// in both fields, against the standard library's own conversion.
TEST(FracToStr, WritesEveryLengthAsTheStandardLibraryDoes) {
    // Power climbs through every power of ten up to 10^18. Power * 9 / 7 also fits at that step,
    // because 9 * 10^18 is below INT64_MAX.
    for (std::int64_t Power = 1;; Power *= 10) {
        for (const std::int64_t V : {Power - 1, Power, Power + 1, Power * 9 / 7}) {
            // Only the first pass skips a value, since Power - 1 is 0 there.
            if (V <= 0) {
                continue;
            }
            EXPECT_EQ(FracToStr({V, 1}), "+" + std::to_string(V));
            EXPECT_EQ(FracToStr({-V, 3}), "-" + std::to_string(V) + "/3");
            EXPECT_EQ(FracToStr({1, V + 1}), "+1/" + std::to_string(V + 1));
        }
        // Stops after 10^18, since the next multiplication by ten would overflow.
        if (Power > Max64 / 10) {
            break;
        }
    }
    // INT64_MAX, with 19 digits, lies past the last power tried, so it is checked on its own.
    EXPECT_EQ(FracToStr({Max64, 1}), "+" + std::to_string(Max64));
}

}  // namespace
