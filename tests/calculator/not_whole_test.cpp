// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a field's text is not a whole number, for the note beside the message.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "calculator/NotWhole.h"
#include "calculator/StrToInt.h"

namespace {

using Zelvanor2Impl1::NotWholeNote;
using Zelvanor2Impl1::StrToInt;
using Zelvanor2Impl1::TNotWhole;
using Zelvanor2Impl1::WhyNotWhole;

struct TReasonCase {
    const char* Text;
    TNotWhole Expected;
};

class NotWholeTable : public testing::TestWithParam<TReasonCase> {};

TEST_P(NotWholeTable, GivesTheReason) { EXPECT_EQ(WhyNotWhole(GetParam().Text), GetParam().Expected); }

// One past the int32 maximum or below its minimum is out of range, also with leading blanks and a
// plus sign. Blanks after a readable number are trailing blanks, a hexadecimal "$FF" included. A
// comma or point with digits after it is decimal, even without a whole part as in ",5" or with a
// whole value as in "+12.0".
INSTANTIATE_TEST_SUITE_P(
    Reasons, NotWholeTable,
    testing::Values(TReasonCase{"3000000000", TNotWhole::OutOfRange}, TReasonCase{"2147483648", TNotWhole::OutOfRange},
                    TReasonCase{"-2147483649", TNotWhole::OutOfRange},
                    TReasonCase{" +99999999999", TNotWhole::OutOfRange}, TReasonCase{"7 ", TNotWhole::TrailingBlank},
                    TReasonCase{"-7\t", TNotWhole::TrailingBlank}, TReasonCase{" $FF  ", TNotWhole::TrailingBlank},
                    TReasonCase{"1,5", TNotWhole::Decimal}, TReasonCase{"-0.25", TNotWhole::Decimal},
                    TReasonCase{",5", TNotWhole::Decimal}, TReasonCase{"+12.0", TNotWhole::Decimal}));

// Texts with no reason to tell: read, empty, or wrong otherwise.
INSTANTIATE_TEST_SUITE_P(
    NoReason, NotWholeTable,
    testing::Values(TReasonCase{"7", TNotWhole::Other}, TReasonCase{"-2147483648", TNotWhole::Other},
                    TReasonCase{"", TNotWhole::Other}, TReasonCase{"   ", TNotWhole::Other},
                    TReasonCase{"-", TNotWhole::Other}, TReasonCase{"1,", TNotWhole::Other},
                    TReasonCase{"1,5,5", TNotWhole::Other}, TReasonCase{"1.000.000", TNotWhole::Other},
                    TReasonCase{"4x", TNotWhole::Other}, TReasonCase{"$123456789", TNotWhole::Other},
                    TReasonCase{"3000000000 ", TNotWhole::Other}, TReasonCase{"7 7", TNotWhole::Other},
                    TReasonCase{"--7", TNotWhole::Other}));

// NotWholeNote names the field by the number given and describes the reason; a text with no
// reason, such as "abc", gives an empty note.
TEST(NotWholeNote, SaysWhyInGerman) {
    EXPECT_EQ(NotWholeNote(3, "3000000000"),
              "Die Zahl in Feld Nr. 3 liegt au\u00dferhalb von \u22122\u202f147\u202f483\u202f648 \u2026 "
              "2\u202f147\u202f483\u202f647.");
    EXPECT_EQ(NotWholeNote(7, "7 "), "In Feld Nr. 7 steht am Ende ein Leerzeichen.");
    EXPECT_EQ(NotWholeNote(1, "1,5"), "In Feld Nr. 1 steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen.");
    EXPECT_EQ(NotWholeNote(2, "abc"), "");
}

// Over families of texts: every whole number outside the range, every number read with blanks
// after it, every decimal number; and on random texts, each reason holds of the text it is given
// for.
class NotWholeProperty : public testing::Test {
protected:
    // Each test gets a fresh fixture, so every test starts from the same seed.
    std::mt19937_64 Random{20260101};

    // One draw gives "-" one time in three; otherwise a second draw gives "+" or nothing, each
    // also one time in three.
    std::string Sign() { return std::string(Random() % 3 == 0 ? "-" : Random() % 2 == 0 ? "+" : ""); }
    // Least blanks plus zero to two more, then a tab one time in four, so the result always holds
    // at least Least characters.
    std::string Blanks(std::size_t Least) {
        return std::string(Least + Random() % 3, ' ') + (Random() % 4 == 0 ? "\t" : "");
    }
};

// Draws magnitudes from 2^31 up to the int64 maximum, all above the int32 maximum, sometimes
// negative and after up to two blanks.
TEST_F(NotWholeProperty, OutsideTheRange) {
    std::uniform_int_distribution<std::int64_t> Beyond(std::int64_t{1} << 31, INT64_MAX);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t Magnitude = Beyond(Random);
        // -2^31 itself is in the range.
        const bool Negative = Random() % 2 == 0 && Magnitude > (std::int64_t{1} << 31);
        const std::string Text = std::string(Random() % 3, ' ') + (Negative ? "-" : "") + std::to_string(Magnitude);
        ASSERT_EQ(WhyNotWhole(Text), TNotWhole::OutOfRange) << Text;
    }
}

TEST_F(NotWholeProperty, BlanksAfterANumber) {
    for (int i = 0; i < 2000; ++i) {
        // The 64-bit draw is cut to its low 32 bits, so any int32 value can occur, the minimum
        // included.
        const auto Value = static_cast<std::int32_t>(Random());
        const std::string Number = std::string(Random() % 2, ' ') + std::to_string(Value);
        // The number alone, with an optional leading blank, must read and so give no reason. The
        // same text with blanks after it must give TrailingBlank.
        ASSERT_EQ(WhyNotWhole(Number), TNotWhole::Other) << Number;
        const std::string Text = Number + Blanks(1);
        ASSERT_EQ(WhyNotWhole(Text), TNotWhole::TrailingBlank) << Text;
    }
}

TEST_F(NotWholeProperty, DecimalNumbers) {
    for (int i = 0; i < 2000; ++i) {
        // The whole part is left out one time in five, giving texts such as ",42". The sign may be
        // -, + or none, and comma and point occur equally often.
        const std::string Whole = Random() % 5 == 0 ? "" : std::to_string(Random() % 100000);
        const std::string Text = Sign() + Whole + (Random() % 2 == 0 ? "," : ".") + std::to_string(Random() % 1000);
        ASSERT_EQ(WhyNotWhole(Text), TNotWhole::Decimal) << Text;
    }
}

// Random texts of up to 13 characters from the alphabet must keep four rules. A text StrToInt
// reads has no reason. A trailing-blank text reads once its trailing blanks and tabs are cut. An
// out-of-range or decimal text holds no $, x or tab and does not end in a blank. The note is empty
// exactly when the reason is Other.
TEST_F(NotWholeProperty, EachReasonHoldsOfItsText) {
    static const std::string Alphabet = "0123456789 +-,.$x\t";
    for (int i = 0; i < 20000; ++i) {
        std::string Text;
        for (std::size_t Length = Random() % 14; Length > 0; --Length) {
            Text += Alphabet[Random() % Alphabet.size()];
        }
        const TNotWhole Reason = WhyNotWhole(Text);
        if (StrToInt(Text)) {
            ASSERT_EQ(Reason, TNotWhole::Other) << Text;
        }
        if (Reason == TNotWhole::TrailingBlank) {
            // End + 1 is the length of the text without trailing blanks and tabs; for an all-blank
            // text End is npos and End + 1 wraps to 0.
            const std::size_t End = Text.find_last_not_of(" \t");
            ASSERT_TRUE(StrToInt(Text.substr(0, End + 1))) << Text;
        }
        if (Reason == TNotWhole::OutOfRange || Reason == TNotWhole::Decimal) {
            ASSERT_EQ(Text.find_first_of("$x\t"), std::string::npos) << Text;
            ASSERT_NE(Text.back(), ' ') << Text;
        }
        ASSERT_EQ(NotWholeNote(1, Text).empty(), Reason == TNotWhole::Other) << Text;
    }
}

}  // namespace
