// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/calculator/RecordingHost.h"

namespace {

using TestSupport::TRecordingWindow;
using Strings = std::vector<std::string>;

struct TResultCase {
    const char* Name;
    Strings Fields;
    const char* Polynomial;
};

class InterpolationResult : public testing::TestWithParam<TResultCase> {};

// Checks the window log in order: the cursor goes busy, returns to normal, and only then are the
// heading line and the polynomial line appended.
TEST_P(InterpolationResult, AppendsTwoLinesAroundABusySolve) {
    TRecordingWindow Window(GetParam().Fields);
    Window.Command.bRechneClick();
    EXPECT_EQ(Window.Log, (Strings{"cursor busy", "cursor normal",
                                   "line Ergebnis:", std::string("line F(X) = ") + GetParam().Polynomial}));
    // The expected count follows the eighth field: a case of seven fields leaves it empty, giving
    // 7, while "Eight" fills it, giving 8.
    const int N = Window.Fields[7].Value.empty() ? 7 : 8;
    ASSERT_TRUE(Window.Command.Result());
    // The result and the command's state must agree on that same count.
    EXPECT_EQ(Window.Command.Result()->N, N);
    EXPECT_EQ(Window.Command.State().Anzahl, N);
    // A successful calculation leaves no message report behind.
    EXPECT_FALSE(Window.Command.Report());
}

// The expected polynomials show the format: terms run from the highest power down, each with its
// sign and a reduced fraction, zero terms are dropped, and all-zero input prints "0".
// "SpacesHexAndSigns" shows that leading blanks, a plus sign and the hex forms with "$", "0x", "x"
// and "0X" give the same values as the "Seven" case.
INSTANTIATE_TEST_SUITE_P(
    Examples, InterpolationResult,
    testing::Values(TResultCase{"Seven",
                                {"1", "2", "4", "8", "10", "20", "40"},
                                "-41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65"},
                    TResultCase{"Eight",
                                {"1", "2", "4", "8", "10", "20", "40", "80"},
                                "+79/5040*X^7 -119/240*X^6 +4609/720*X^5 -2077/48*X^4 +58919/360*X^3 -5126/15*X^2 "
                                "+37844/105*X -144"},
                    TResultCase{"Identity", {"1", "2", "3", "4", "5", "6", "7"}, "+1*X"},
                    TResultCase{"Zeros", {"0", "0", "0", "0", "0", "0", "0"}, "0"},
                    TResultCase{"Ones", {"1", "1", "1", "1", "1", "1", "1"}, "+1"},
                    TResultCase{"NegativeIdentity", {"-1", "-2", "-3", "-4", "-5", "-6", "-7"}, "-1*X"},
                    TResultCase{"Squares", {"1", "4", "9", "16", "25", "36", "49", "64"}, "+1*X^2"},
                    // A term after a zero coefficient is joined without a blank.
                    TResultCase{"SquarePlusThree", {"4", "7", "12", "19", "28", "39", "52"}, "+1*X^2+3"},
                    TResultCase{"CubeAndConstant", {"2", "9", "28", "65", "126", "217", "344"}, "+1*X^3+1"},
                    TResultCase{"SpacesHexAndSigns",
                                {" 1", "+2", "$4", "0x8", "x0A", "0X14", "  40"},
                                "-41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65"},
                    // Exact products: the 64-bit products of the fields overflow on this input.
                    TResultCase{"FullRange",
                                {"1861186184", "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648",
                                 "2147483647", "-2147483648"},
                                "-274591609417/5040*X^7 +247103818729/144*X^6 -15922018884241/720*X^5 "
                                "+21613710958555/144*X^4 -51685933843193/90*X^3 +44059217925685/36*X^2 "
                                "-46293750690777/35*X +545317950408"}),
    [](const testing::TestParamInfo<TResultCase>& Info) { return std::string(Info.param.Name); });

// Message is the exact text shown for a bad input, and Focus is the 1-based number of the field
// the focus moves to.
struct TMessageCase {
    const char* Name;
    Strings Fields;
    const char* Message;
    int Focus;
};

class InterpolationMessage : public testing::TestWithParam<TMessageCase> {};

// A failed calculation reports only the first bad field and stops: no result is kept, and the
// count drops to 0.
TEST_P(InterpolationMessage, ReportsFirstBadFieldAndStops) {
    // After a calculation of eight values, so that the count the message leaves is its own.
    TRecordingWindow Window({"1", "4", "9", "16", "25", "36", "49", "64"});
    Window.Command.bRechneClick();
    // The first, valid calculation sets the count to 8, so the later check of 0 shows that the
    // failure reset it.
    ASSERT_EQ(Window.Command.State().Anzahl, 8);
    // Clearing the log keeps only the second click's entries for the comparison.
    Window.Log.clear();
    Window.SetTexts(GetParam().Fields);
    Window.Command.bRechneClick();
    EXPECT_EQ(Window.Log,
              (Strings{std::string("message ") + GetParam().Message, "focus " + std::to_string(GetParam().Focus)}));
    EXPECT_EQ(Window.Command.State().Anzahl, 0);
    // The report names the field the focus went to, and its text is the message shown.
    ASSERT_TRUE(Window.Command.Report());
    EXPECT_EQ(Window.Command.Report()->Field, GetParam().Focus);
    EXPECT_EQ(Zelvanor2Impl1::MessageText(*Window.Command.Report(), Zelvanor2Impl1::TFieldMention::WindowWording),
              GetParam().Message);
    EXPECT_FALSE(Window.Command.Result());
}

// The expected messages fix the order of checks. An empty field is reported before a non-number in
// an earlier field ("EmptyBeforeLetter" names field 5, not field 2). A filled eighth field still
// requires the seventh. Six texts leave field 7 empty. 2147483648 is one above the largest 32-bit
// int and is rejected.
INSTANTIATE_TEST_SUITE_P(
    Examples, InterpolationMessage,
    testing::Values(
        TMessageCase{"StartUpTexts", {"1", "2", "4", "8", "10", "20"}, "Feld Nr. 7 ist leer!", 7},
        TMessageCase{"EighthDecidesCount", {"1", "2", "", "8", "10", "20", "", "80"}, "Feld Nr. 3 ist leer!", 3},
        TMessageCase{"EmptyBeforeLetter", {"1", "a", "4", "8", "", "20", "40"}, "Feld Nr. 5 ist leer!", 5},
        TMessageCase{"SeventhWhenEighthFilled", {"1", "2", "4", "8", "10", "20", "", "9"}, "Feld Nr. 7 ist leer!", 7},
        TMessageCase{"AllEmpty", {}, "Feld Nr. 1 ist leer!", 1},
        TMessageCase{"Letter", {"1", "zwei", "4", "8", "10", "20", "40"}, "Ganze Zahl eingeben!", 2},
        TMessageCase{"OnlyBlanks", {"1", "2", "4", "8", "10", "20", "   "}, "Ganze Zahl eingeben!", 7},
        TMessageCase{"LetterAfterDigits", {"1", "2", "4", "8x", "10", "20", "40"}, "Ganze Zahl eingeben!", 4},
        TMessageCase{"TwoToThe31", {"1", "2", "4", "8", "10", "20", "2147483648"}, "Ganze Zahl eingeben!", 7},
        TMessageCase{"FirstOfTwoBadFields", {"1", "2", "4", "8", "1.5", "20", "40", "?"}, "Ganze Zahl eingeben!", 5},
        TMessageCase{"EighthFieldBad", {"1", "2", "4", "8", "10", "20", "40", "-"}, "Ganze Zahl eingeben!", 8}),
    [](const testing::TestParamInfo<TMessageCase>& Info) { return std::string(Info.param.Name); });

// The second click appends its lines after the first's, while the state keeps only the second
// calculation, except in rows and entries that the seven-value system does not touch.
TEST(Interpolation, ResultsAccumulateAndStateFollowsTheLastCalculation) {
    TRecordingWindow Window({"1", "4", "9", "16", "25", "36", "49", "64"});
    Window.Command.bRechneClick();
    Window.SetTexts({"1", "2", "3", "4", "5", "6", "7"});
    Window.Command.bRechneClick();
    EXPECT_EQ(Window.Log, (Strings{"cursor busy", "cursor normal", "line Ergebnis:", "line F(X) = +1*X^2",
                                   "cursor busy", "cursor normal", "line Ergebnis:", "line F(X) = +1*X"}));
    ASSERT_TRUE(Window.Command.Result());
    EXPECT_EQ(Window.Command.Result()->N, 7);
    // With N = 7, the coefficients run from X^6 at index 0 down to the constant at index 6, so
    // index 5 holds the coefficient of X.
    EXPECT_EQ(Math_u::FracToStr(Window.Command.Result()->Coefficients[5]), "+1");  // coefficient of X
    const auto State = Window.Command.State();
    EXPECT_EQ(State.Anzahl, 7);
    EXPECT_EQ(State.Werte, Window.Command.Result()->Coefficients);
    // Row 2 belongs to X = 3, and column 0 holds the highest power, 3^6 = 729.
    EXPECT_EQ(State.Matrix[2][0], (Math_u::TFraction{729, 1}));  // 3^6
    // Row 8 is outside the second system and keeps the first one's 8^7.
    EXPECT_EQ(State.Matrix[7][0], (Math_u::TFraction{2097152, 1}));
    // The eighth entry keeps the first calculation's constant term, 0.
    EXPECT_EQ(Math_u::FracToStr(State.Werte[7]), "0");
}

// Werte first takes the converted field values and, after a successful solve, holds the
// coefficients (as checked at 641). When the third field "x" stops the calculation, the first two
// converted values remain in Werte.
TEST(Interpolation, ValuesConvertedBeforeABadFieldStayInWerte) {
    TRecordingWindow Window({"5", "-6", "x", "8", "10", "20", "40"});
    Window.Command.bRechneClick();
    ASSERT_TRUE(Window.Command.Report());
    EXPECT_EQ(Window.Command.State().Werte[0], (Math_u::TFraction{5, 1}));
    EXPECT_EQ(Window.Command.State().Werte[1], (Math_u::TFraction{-6, 1}));
}

}  // namespace
