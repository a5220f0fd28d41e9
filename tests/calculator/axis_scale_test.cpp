// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculator/AxisScale.h"

namespace {

using Zelvanor2Impl1::AxisLabel;
using Zelvanor2Impl1::NiceScale;
using Zelvanor2Impl1::TAxisScale;

// One row of the label table: AxisLabel receives the value as Multiple times ten to the Power, and
// Label is the exact text expected back.
struct TLabelCase {
    std::int64_t Multiple;
    int Power;
    const char* Label;
};

class AxisLabelTable : public testing::TestWithParam<TLabelCase> {};

// Labels use a comma as the decimal separator and U+2212 as the minus sign, drop trailing zeros
// (50 at power -1 gives "5"), and write zero as "0" whatever the power.
TEST_P(AxisLabelTable, WritesTheValueAsAPersonDoes) {
    EXPECT_EQ(AxisLabel(GetParam().Multiple, GetParam().Power), GetParam().Label);
}

// Values below one million are written out in full, so 2 at power 5 becomes "200000", and 999999
// is still plain.
INSTANTIATE_TEST_SUITE_P(Plain, AxisLabelTable,
                         testing::Values(TLabelCase{0, 11, "0"}, TLabelCase{0, -2, "0"}, TLabelCase{7, 0, "7"},
                                         TLabelCase{-40, 0, "\u221240"}, TLabelCase{2, 5, "200000"},
                                         TLabelCase{999999, 0, "999999"}, TLabelCase{45, -1, "4,5"},
                                         TLabelCase{5, -1, "0,5"}, TLabelCase{-5, -2, "\u22120,05"},
                                         TLabelCase{50, -1, "5"}, TLabelCase{120, -2, "1,2"}));

// From one million on, a label is a mantissa with one digit before the comma, a middle dot and ten
// with a superscript exponent. For example, 10 at power 5 is normalised to "1·10⁶", and -25 at
// power 17 becomes "−2,5·10¹⁸".
INSTANTIATE_TEST_SUITE_P(
    PowersOfTen, AxisLabelTable,
    testing::Values(TLabelCase{6, 11, "6\u00b710\u00b9\u00b9"}, TLabelCase{-2, 11, "\u22122\u00b710\u00b9\u00b9"},
                    TLabelCase{1, 6, "1\u00b710\u2076"}, TLabelCase{10, 5, "1\u00b710\u2076"},
                    TLabelCase{15, 5, "1,5\u00b710\u2076"}, TLabelCase{-25, 17, "\u22122,5\u00b710\u00b9\u2078"},
                    TLabelCase{1000000, 0, "1\u00b710\u2076"}, TLabelCase{2, 30, "2\u00b710\u00b3\u2070"},
                    TLabelCase{1234, 4, "1,234\u00b710\u2077"}));

// Low and High are the data range asked for, Step is the expected distance between neighbouring
// ticks, and Labels are the expected tick texts in order.
struct TScaleCase {
    double Low;
    double High;
    double Step;
    std::vector<std::string> Labels;
};

class NiceScaleTable : public testing::TestWithParam<TScaleCase> {};

// Beyond matching the labels, the scale must have four to nine ticks, cover the data range, end
// exactly on its first and last ticks, and space all ticks by Step within a relative 1e-9.
TEST_P(NiceScaleTable, TicksAtNiceSteps) {
    const TScaleCase& Case = GetParam();
    const TAxisScale Scale = NiceScale(Case.Low, Case.High);
    std::vector<std::string> Labels;
    for (const auto& Tick : Scale.Ticks) {
        Labels.push_back(Tick.Label);
    }
    EXPECT_EQ(Labels, Case.Labels);
    // This is an ASSERT rather than an EXPECT, because the front() and back() calls below need a
    // non-empty tick list.
    ASSERT_GE(Scale.Ticks.size(), 4U);
    EXPECT_LE(Scale.Ticks.size(), 9U);
    EXPECT_LE(Scale.Low, Case.Low);
    EXPECT_GE(Scale.High, Case.High);
    EXPECT_EQ(Scale.Low, Scale.Ticks.front().Value);
    EXPECT_EQ(Scale.High, Scale.Ticks.back().Value);
    for (std::size_t i = 1; i < Scale.Ticks.size(); ++i) {
        EXPECT_NEAR(Scale.Ticks[i].Value - Scale.Ticks[i - 1].Value, Case.Step, Case.Step * 1e-9);
    }
}

// In the first case, -1.6..41.6 gets step 10, with ends rounded outward to -10 and 50, which gives
// seven ticks. In the fifth case, 999000..1003000 crosses one million, so its labels switch from
// plain digits to powers of ten partway along.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NiceScaleTable,
    testing::Values(TScaleCase{-1.6, 41.6, 10, {"\u221210", "0", "10", "20", "30", "40", "50"}},
                    TScaleCase{4, 6, 0.5, {"4", "4,5", "5", "5,5", "6"}},
                    TScaleCase{0, 1, 0.2, {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
                    TScaleCase{-2.1e11,
                               5.5e11,
                               2e11,
                               {"\u22124\u00b710\u00b9\u00b9", "\u22122\u00b710\u00b9\u00b9", "0",
                                "2\u00b710\u00b9\u00b9", "4\u00b710\u00b9\u00b9", "6\u00b710\u00b9\u00b9"}},
                    TScaleCase{999000,
                               1003000,
                               1000,
                               {"999000", "1\u00b710\u2076", "1,001\u00b710\u2076", "1,002\u00b710\u2076",
                                "1,003\u00b710\u2076"}},
                    TScaleCase{-7, -3, 1, {"\u22127", "\u22126", "\u22125", "\u22124", "\u22123"}}));

// 9.2e18 lies close to the largest std::int64_t, and an empty range there must still become one
// whose first tick is below its last.
TEST(NiceScale, WidensARangeTooNarrowForItsValues) {
    const double Big = 9.2e18;
    const TAxisScale Scale = NiceScale(Big, Big);
    ASSERT_GE(Scale.Ticks.size(), 4U);
    EXPECT_LE(Scale.Low, Big);
    EXPECT_GE(Scale.High, Big);
    EXPECT_LT(Scale.Ticks.front().Value, Scale.Ticks.back().Value);
}

// A NaN low end and an infinite high end must still give at least four ticks between finite ends.
TEST(NiceScale, ValuesThatAreNoNumbersGiveAUsableScale) {
    const TAxisScale Scale =
        NiceScale(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
    ASSERT_GE(Scale.Ticks.size(), 4U);
    EXPECT_TRUE(std::isfinite(Scale.Low) && std::isfinite(Scale.High));
}

// Equal values get one unit on each side and a tick at every whole number, however large they are.
class UnitScaleTable : public testing::TestWithParam<std::int64_t> {};

// The labels here must be plain whole numbers without any comma. The expected text is
// std::to_string's output with its ASCII minus replaced by U+2212.
TEST_P(UnitScaleTable, WholeNumbersAroundTheValue) {
    const std::int64_t Value = GetParam();
    const TAxisScale Scale = Zelvanor2Impl1::UnitScale(Value);
    EXPECT_EQ(Scale.Low, static_cast<double>(Value - 1));
    EXPECT_EQ(Scale.High, static_cast<double>(Value + 1));
    ASSERT_EQ(Scale.Ticks.size(), 3U);
    for (std::size_t i = 0; i < Scale.Ticks.size(); ++i) {
        const std::int64_t Tick = Value - 1 + static_cast<std::int64_t>(i);
        EXPECT_EQ(Scale.Ticks[i].Value, static_cast<double>(Tick));
        const std::string Digits = std::to_string(Tick);
        EXPECT_EQ(Scale.Ticks[i].Label, Tick < 0 ? "\u2212" + Digits.substr(1) : Digits);
        EXPECT_EQ(Scale.Ticks[i].Label.find(','), std::string::npos) << Scale.Ticks[i].Label;
    }
}

// The 32-bit extremes make Value - 1 and Value + 1 leave the 32-bit range, so the test needs
// std::int64_t arithmetic.
INSTANTIATE_TEST_SUITE_P(Values, UnitScaleTable, testing::Values(0, 5, -7, 2147483647, -2147483648));

struct TWindowCase {
    double Low;
    double High;
};

class WindowScaleTable : public testing::TestWithParam<TWindowCase> {};

// The axis ends where it is asked to, and its ticks are NiceScale's within it, at least two.
TEST_P(WindowScaleTable, EndsExactlyWithTicksInside) {
    const TWindowCase& Case = GetParam();
    // WindowScale keeps both ends exactly as given. Its ticks are matched to NiceScale's by label,
    // not by value.
    const TAxisScale Scale = Zelvanor2Impl1::WindowScale(Case.Low, Case.High);
    EXPECT_EQ(Scale.Low, Case.Low);
    EXPECT_EQ(Scale.High, Case.High);
    ASSERT_GE(Scale.Ticks.size(), 2U);
    const TAxisScale Nice = NiceScale(Case.Low, Case.High);
    for (const auto& Tick : Scale.Ticks) {
        // A slack of 1e-9 of the span lets a tick that lies on an end pass despite rounding.
        EXPECT_GE(Tick.Value, Case.Low - (Case.High - Case.Low) * 1e-9);
        EXPECT_LE(Tick.Value, Case.High + (Case.High - Case.Low) * 1e-9);
        EXPECT_TRUE(std::any_of(Nice.Ticks.begin(), Nice.Ticks.end(),
                                [&Tick](const auto& Other) { return Other.Label == Tick.Label; }));
    }
}

// None of these ends lies on a nice step, so WindowScale cannot simply reuse NiceScale's ends.
INSTANTIATE_TEST_SUITE_P(Ranges, WindowScaleTable,
                         testing::Values(TWindowCase{-1.1e10, 4.6e9}, TWindowCase{-4.6e9, 1.3e10},
                                         TWindowCase{1.5, 8.4}, TWindowCase{-41, -0.5}));

}  // namespace
