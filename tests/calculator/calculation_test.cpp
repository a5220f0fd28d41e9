// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "calculator/Calculation.h"
#include "tests/calculator/RecordingHost.h"

namespace {

using TestSupport::TRecordingWindow;

// Name gives the instantiated test its name, Fields are the texts typed into the fields, and Next
// is the expected value after them.
struct TNextCase {
    const char* Name;
    std::vector<std::string> Fields;
    std::int64_t Next;
};

class NextValueTable : public testing::TestWithParam<TNextCase> {};

// The next value agrees with the exact polynomial: it is compared with the coefficients the
// command found, evaluated exactly at X = n+1 as a sum of fractions.
TEST_P(NextValueTable, IsTheExactValueAtTheNextX) {
    TRecordingWindow Window(GetParam().Fields);
    // bRechneClick runs the calculation on the fields, and Result() then gives access to its
    // outcome.
    Window.Command.bRechneClick();
    const auto& Calculation = Window.Command.Result();
    ASSERT_TRUE(Calculation);
    EXPECT_EQ(Zelvanor2Impl1::NextValue(*Calculation), GetParam().Next);
    const int N = Calculation->N;
    Math_u::TFraction Sum{0, 1};
    // Coefficients[0] multiplies the highest power, (N+1)^(N-1). Subtracting every term from zero
    // leaves the negated value at N+1, which is why the comparison below uses -Next.
    for (int k = 0; k < N; ++k) {
        const Math_u::TFraction Power{Math_u::IntPower(N + 1, N - 1 - k), 1};
        Math_u::TFraction Term;
        Math_u::FracMul(Calculation->Coefficients[k], Power, Term);
        Math_u::FracSub(Sum, Term, Sum);
    }
    EXPECT_EQ(Math_u::FracToStr(Sum), Math_u::FracToStr({-GetParam().Next, 1}));
}

// A "$" or "x" prefix reads the digits as hexadecimal, so the Hex case is 1 through 7 and
// continues with 8.
INSTANTIATE_TEST_SUITE_P(Examples, NextValueTable,
                         testing::Values(TNextCase{"Seven", {"1", "2", "4", "8", "10", "20", "40"}, 1},
                                         TNextCase{"Eight", {"1", "2", "4", "8", "10", "20", "40", "80"}, 291},
                                         TNextCase{"Squares", {"1", "4", "9", "16", "25", "36", "49", "64"}, 81},
                                         TNextCase{"Hex", {"$1", "2", "3", "4", "5", "6", "x7"}, 8},
                                         // More than 32 bits: the alternating extremes.
                                         TNextCase{"FullRange",
                                                   {"-2147483648", "2147483647", "-2147483648", "2147483647",
                                                    "-2147483648", "2147483647", "-2147483648", "2147483647"},
                                                   547608330112}),
                         [](const testing::TestParamInfo<TNextCase>& Info) { return std::string(Info.param.Name); });

TEST(CommandResult, HoldsTheValuesAndCoefficientsOfAResult) {
    // A leading space is accepted and "-$1" reads as -1, as the Values checks below show.
    TRecordingWindow Window({" 3", "-$1", "3", "3", "3", "3", "3"});
    Window.Command.bRechneClick();
    const auto& Calculation = Window.Command.Result();
    ASSERT_TRUE(Calculation);
    EXPECT_EQ(Calculation->N, 7);
    EXPECT_EQ(Calculation->Values[0], 3);
    EXPECT_EQ(Calculation->Values[1], -1);
    EXPECT_EQ(Calculation->Coefficients, Window.Command.State().Werte);
    // At X = 2 the polynomial gives back the second field's value, -1, so X counts from 1.
    EXPECT_DOUBLE_EQ(Zelvanor2Impl1::Evaluate(*Calculation, 2.0), -1.0);
}

TEST(CommandResult, IsNothingAfterAMessage) {
    TRecordingWindow Window({"1", "2", "4", "8", "10", "20", "40"});
    Window.Command.bRechneClick();
    // With only six fields, the second click produces a message, and the test requires that the
    // first calculation's result is not kept.
    Window.SetTexts({"1", "2", "4", "8", "10", "20"});
    Window.Command.bRechneClick();
    EXPECT_FALSE(Window.Command.Result());
}

}  // namespace
