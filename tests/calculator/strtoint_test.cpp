// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>

#include "calculator/StrToInt.h"

namespace {

using Zelvanor2Impl1::StrToInt;

struct TConversionCase {
    const char* Text;
    // Nothing where StrToInt must refuse the text.
    std::optional<std::int32_t> Expected;
};

class StrToIntTable : public testing::TestWithParam<TConversionCase> {};

TEST_P(StrToIntTable, ReadsOrRejects) { EXPECT_EQ(StrToInt(GetParam().Text), GetParam().Expected); }

// Leading spaces, a sign and any number of leading decimal zeros are accepted. Hexadecimal takes
// $, x, X or 0x in either letter case and is read as a 32-bit pattern: $FFFFFFFF is -1. A minus
// negates with wraparound, so -$FFFFFFFF is 1 and -$80000000 stays INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToIntTable,
    testing::Values(TConversionCase{"0", 0}, TConversionCase{"40", 40}, TConversionCase{"-7", -7},
                    TConversionCase{"+7", 7}, TConversionCase{"   12", 12}, TConversionCase{" -3", -3},
                    TConversionCase{"007", 7}, TConversionCase{"-0", 0}, TConversionCase{"2147483647", 2147483647},
                    TConversionCase{"-2147483648", INT32_MIN}, TConversionCase{"00000000002147483647", 2147483647},
                    TConversionCase{"$1F", 31}, TConversionCase{"x1f", 31}, TConversionCase{"X1F", 31},
                    TConversionCase{"0x10", 16}, TConversionCase{"0XaB", 171}, TConversionCase{"$FFFFFFFF", -1},
                    TConversionCase{"$80000000", INT32_MIN}, TConversionCase{"$7FFFFFFF", INT32_MAX},
                    TConversionCase{"-$10", -16}, TConversionCase{"-$FFFFFFFF", 1},
                    TConversionCase{"-$80000000", INT32_MIN}, TConversionCase{" +0x00000001", 1}));

// Eight digits are read at once where there are eight: every digit value in every place of such
// a block, blocks followed by more digits, and characters just outside '0' .. '9' inside one.
INSTANTIATE_TEST_SUITE_P(
    EightAtOnce, StrToIntTable,
    testing::Values(TConversionCase{"12345678", 12345678}, TConversionCase{"98765432", 98765432},
                    TConversionCase{"09090909", 9090909}, TConversionCase{"99999999", 99999999},
                    TConversionCase{"00000000", 0}, TConversionCase{"-10000000", -10000000},
                    TConversionCase{"123456789", 123456789}, TConversionCase{"1234567890", 1234567890},
                    TConversionCase{"1234567/", std::nullopt}, TConversionCase{"1234:678", std::nullopt},
                    TConversionCase{"/2345678", std::nullopt}, TConversionCase{"1234567\xb9", std::nullopt},
                    TConversionCase{"12345678:", std::nullopt}, TConversionCase{"1234 5678", std::nullopt},
                    TConversionCase{"1234\x80"
                                    "678",
                                    std::nullopt},
                    TConversionCase{"2147483650", std::nullopt}));

// A trailing space, a tab, a sign with no digits, or text after the number is refused. Unlike
// decimal, hexadecimal refuses a ninth digit even when the leading digits are zeros, as in
// $00000000F. So do a prefix after a digit and an exponent.
INSTANTIATE_TEST_SUITE_P(
    Rejected, StrToIntTable,
    testing::Values(TConversionCase{"", std::nullopt}, TConversionCase{"   ", std::nullopt},
                    TConversionCase{"+", std::nullopt}, TConversionCase{"-", std::nullopt},
                    TConversionCase{"a", std::nullopt}, TConversionCase{"12a", std::nullopt},
                    TConversionCase{"12 ", std::nullopt}, TConversionCase{"1.5", std::nullopt},
                    TConversionCase{"1,5", std::nullopt}, TConversionCase{"- 5", std::nullopt},
                    TConversionCase{"+-5", std::nullopt}, TConversionCase{"\t5", std::nullopt},
                    TConversionCase{"2147483648", std::nullopt}, TConversionCase{"-2147483649", std::nullopt},
                    TConversionCase{"99999999999999999999", std::nullopt}, TConversionCase{"$", std::nullopt},
                    TConversionCase{"0x", std::nullopt}, TConversionCase{"$123456789", std::nullopt},
                    TConversionCase{"$00000000F", std::nullopt}, TConversionCase{"$G", std::nullopt},
                    TConversionCase{"0x1g", std::nullopt}, TConversionCase{"$ 1", std::nullopt},
                    TConversionCase{"0$1", std::nullopt}, TConversionCase{"1e3", std::nullopt},
                    TConversionCase{"\xc2\xb2", std::nullopt}));

// The view has length 3 with a NUL as its third character. The NUL counts as text, so the whole is
// refused instead of being read as 12.
TEST(StrToInt, StopsAtNoEmbeddedNul) { EXPECT_EQ(StrToInt(std::string_view("12\0", 3)), std::nullopt); }

}  // namespace
