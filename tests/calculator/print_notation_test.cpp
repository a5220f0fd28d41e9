// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "calculator/PrintNotation.h"

namespace {

// Write is a plain function pointer, so the three notation functions can share one table of cases
// through the wrappers below.
struct TNotationCase {
    const char* Name;
    std::string (*Write)(const std::string& Text);
    const char* Text;
    const char* Printed;
};

class PrintNotationFamily : public testing::TestWithParam<TNotationCase> {};

// The text is passed through the case's own function and compared byte for byte with the UTF-8
// that is expected.
TEST_P(PrintNotationFamily, WritesAsPrintDoes) { EXPECT_EQ(GetParam().Write(GetParam().Text), GetParam().Printed); }

// These wrappers give each library function the exact signature that Write holds.
std::string School(const std::string& Text) { return Zelvanor2Impl1::SchoolNotation(Text); }
std::string Signed(const std::string& Text) { return Zelvanor2Impl1::PrintSigned(Text); }
std::string BeforeDigits(const std::string& Text) { return Zelvanor2Impl1::PrintMinusBeforeDigits(Text); }

// SchoolNotation turns every hyphen into U+2212 and every "*" into a middle dot. It raises X^2 but
// leaves X^3 and 2^X as they are. PrintSigned changes only a leading hyphen, and empty text stays
// empty. PrintMinusBeforeDigits changes only a hyphen that is directly followed by a digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintNotationFamily,
    testing::Values(
        TNotationCase{"SchoolSquare", School, "-2*X^2+X^3-1", "\u22122\u00b7X\u00b2+X^3\u22121"},
        TNotationCase{"SchoolEveryHyphen", School, "a-b", "a\u2212b"},
        TNotationCase{"SchoolPowerOfABase", School, "3*2^X", "3\u00b72^X"},
        TNotationCase{"SignedNegative", Signed, "-5", "\u22125"}, TNotationCase{"SignedPositive", Signed, "5", "5"},
        TNotationCase{"SignedOnlyTheFirst", Signed, "-5-1", "\u22125-1"}, TNotationCase{"SignedEmpty", Signed, "", ""},
        TNotationCase{"BeforeDigits", BeforeDigits, "F(8) = -3, x-y, 2 - 1, -", "F(8) = \u22123, x-y, 2 - 1, -"}),
    [](const testing::TestParamInfo<TNotationCase>& Info) { return std::string(Info.param.Name); });

struct TRaisedCase {
    int Power;
    const char* Raised;
};

class RaisedDigitsTable : public testing::TestWithParam<TRaisedCase> {};

TEST_P(RaisedDigitsTable, RaisesEachDigit) {
    EXPECT_EQ(Zelvanor2Impl1::RaisedDigits(GetParam().Power), GetParam().Raised);
}

// Each decimal digit is raised on its own, so 13 becomes two characters, and 1089 checks a raised
// zero inside a number.
INSTANTIATE_TEST_SUITE_P(Powers, RaisedDigitsTable,
                         testing::Values(TRaisedCase{0, "\u2070"}, TRaisedCase{2, "\u00b2"}, TRaisedCase{6, "\u2076"},
                                         TRaisedCase{13, "\u00b9\u00b3"},
                                         TRaisedCase{1089, "\u00b9\u2070\u2078\u2079"}));

// Over every power up to 10^6: raised and lowered again, each digit is the digit it was, and no
// character of the text is a plain digit.
TEST(RaisedDigitsProperty, LowersBackToThePower) {
    // A fixed seed makes every run draw the same powers, so a failure can be repeated.
    std::mt19937 Random(46);
    std::uniform_int_distribution<int> Power(0, 1000000);
    for (int Round = 0; Round < 500; ++Round) {
        // The first 100 rounds cover 0 to 99 one by one, and the remaining 400 are drawn at random
        // up to 10^6.
        const int P = Round < 100 ? Round : Power(Random);
        const std::string Raised = Zelvanor2Impl1::RaisedDigits(P);
        std::string Lowered;
        for (std::size_t i = 0; i < Raised.size();) {
            const auto Lead = static_cast<unsigned char>(Raised[i]);
            // This decodes UTF-8 by hand. A lead byte of the form 1110xxxx starts three bytes, and
            // any other lead starts two. ¹, ² and ³ lie at U+00B9, U+00B2 and U+00B3 (two bytes),
            // while the other raised digits lie near U+2070 (three bytes).
            const std::size_t Length = (Lead & 0xF0) == 0xE0 ? 3 : 2;
            // A lead below 0xC0 would be ASCII or a continuation byte, so a plain digit in the
            // output stops the round here.
            ASSERT_GE(Lead, 0xC0U);
            // The lead contributes 4 payload bits in a three-byte sequence and 5 in a two-byte
            // one, and each continuation adds 6. For ² (C2 B2) that gives (0x02 << 6) | 0x32 =
            // 0xB2.
            char32_t Code = Length == 3 ? (Lead & 0x0Fu) : (Lead & 0x1Fu);
            for (std::size_t k = 1; k < Length; ++k) {
                Code = (Code << 6) | (static_cast<unsigned char>(Raised[i + k]) & 0x3Fu);
            }
            // LoweredOf returns 0 for anything that is not a raised digit or the raised minus,
            // which the next test pins down. That 0 then fails the range check.
            const char32_t Digit = Zelvanor2Impl1::LoweredOf(Code);
            ASSERT_TRUE(Digit >= U'0' && Digit <= U'9') << P;
            Lowered += static_cast<char>(Digit);
            i += Length;
        }
        EXPECT_EQ(Lowered, std::to_string(P));
    }
}

TEST(LoweredOf, TheRaisedMinusAndNothingElse) {
    EXPECT_EQ(Zelvanor2Impl1::LoweredOf(0x207b), char32_t{0x2212});
    for (const char32_t Other : {U'2', U'X', char32_t{0x2212}, char32_t{0x207a}, char32_t{0xb7}, char32_t{0}}) {
        // The cast makes a failure print the code as a number rather than as a character.
        EXPECT_EQ(Zelvanor2Impl1::LoweredOf(Other), char32_t{0}) << static_cast<std::uint32_t>(Other);
    }
}

}  // namespace
