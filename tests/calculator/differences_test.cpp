// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/Differences.h"

namespace {

using Zelvanor2Impl1::ContinuedCount;
using Zelvanor2Impl1::Differences;
using Zelvanor2Impl1::TCalculation;
using Zelvanor2Impl1::TDifferenceScheme;

// The full-range cases alternate this with Max32, so the first difference is 2147483647 -
// (-2147483648) = 4294967295. Row k then has magnitude 2^(k-1) * 4294967295, so row 7 of eight
// values is 274877906880, well past 32 bits.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// Builds a calculation as the fields would fill it: N is set to the count and the values go to the
// front of the Values array. std::copy does not check the destination's length, so Values must fit
// that array. The cases here pass one to eight values.
TCalculation CalculationOf(const std::vector<std::int32_t>& Values) {
    TCalculation Calculation;
    Calculation.N = static_cast<int>(Values.size());
    std::copy(Values.begin(), Values.end(), Calculation.Values.begin());
    return Calculation;
}

// C(A, K) for 0 <= A, exact: each step leaves C(A, i+1), so the division has no remainder.
std::int64_t Binomial(std::int64_t A, int K) {
    std::int64_t Result = 1;
    for (int i = 0; i < K; ++i) {
        // Multiplying before dividing keeps every step whole. For A = 5, K = 2 this gives 1*5/1 =
        // 5, then 5*4/2 = 10 = C(5,2). With K = 0 the loop is skipped and the result is 1, the
        // factor of the constant term.
        Result = Result * (A - i) / (i + 1);
    }
    return Result;
}

// One expected difference table for a list of values. Name labels the case, Given holds each row's
// differences with one entry fewer per row, Continued holds the entries that extend each row, and
// Newton holds the formatted formula.
struct TSchemeCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    // Row by row; the last row is the constant one.
    std::vector<std::vector<std::int64_t>> Given;
    // One array per row, with ContinuedCount entries each. The constant row repeats its value, and
    // every other entry is the one to its left plus the entry below that: in Quadratic, 52 + 15 =
    // 67 and 67 + 17 = 84.
    std::vector<std::array<std::int64_t, ContinuedCount>> Continued;
    // Terms with a zero coefficient are left out. ZeroInTheMiddle's row 1 starts with 0, so its
    // formula goes from +2 straight to -3*C(X-1,2). Linear has no constant term, and an all-zero
    // table prints F(X) = 0 with no sign.
    const char* Newton;
};

// Failure messages name the case rather than dump its bytes.
void PrintTo(const TSchemeCase& C, std::ostream* Out) { *Out << C.Name; }

// Each TEST_P below runs once for every TSchemeCase in the Examples instantiation.
class DifferenceScheme : public testing::TestWithParam<TSchemeCase> {};

// Compares the whole scheme with the case: the row count, which row is constant, each row's given
// and continued entries, and the Newton text.
TEST_P(DifferenceScheme, HasTheRowsAndTheNewtonFormOfTheTable) {
    const TSchemeCase& C = GetParam();
    const TDifferenceScheme Scheme = Differences(CalculationOf(C.Values));
    // ASSERT rather than EXPECT, because with too few rows the loop below would index past
    // Scheme.Rows; the test stops here instead.
    ASSERT_EQ(Scheme.Rows.size(), C.Given.size());
    // The constant row is the last one. Quadratic has three rows, so it is 2; Zeros and Constant
    // have only row 0, so it is 0.
    EXPECT_EQ(Scheme.ConstantRow(), static_cast<int>(C.Given.size()) - 1);
    for (std::size_t k = 0; k < C.Given.size(); ++k) {
        // Names the row in any failure raised inside the loop.
        SCOPED_TRACE(testing::Message() << "row " << k);
        EXPECT_EQ(Scheme.Rows[k].Given, C.Given[k]);
        EXPECT_EQ(Scheme.Rows[k].Continued, C.Continued[k]);
    }
    EXPECT_EQ(Zelvanor2Impl1::FormatNewtonForm(Scheme), C.Newton);
}

// The Newton form with the scheme's own coefficients gives the table's row 0, the given values
// and the continuation, at X = 1 .. n+3.
TEST_P(DifferenceScheme, NewtonFormEvaluatesToRowZero) {
    const TSchemeCase& C = GetParam();
    // Goes through the span overload, while the other tests use CalculationOf, so both entry
    // points are checked against the same tables.
    const TDifferenceScheme Scheme = Differences(std::span<const std::int32_t>(C.Values));
    // Row 0 in full: the entered values followed by its continuation. For Quadratic that is ten
    // values, 4 to 52 and then 67, 84, 103.
    std::vector<std::int64_t> Expected = C.Given.front();
    Expected.insert(Expected.end(), C.Continued.front().begin(), C.Continued.front().end());
    for (std::size_t i = 0; i < Expected.size(); ++i) {
        // X starts at 1, so the first entered value is F(1), where X - 1 = 0 leaves only the
        // constant term.
        const auto X = static_cast<std::int64_t>(i) + 1;
        std::int64_t F = 0;
        for (std::size_t k = 0; k < Scheme.Rows.size(); ++k) {
            // Forward-difference Newton form: the first entry of row k times C(X-1, k). For
            // Quadratic at X = 8 this is 4 + 3*7 + 2*21 = 67, the first continued value.
            F += Scheme.Rows[k].Given.front() * Binomial(X - 1, static_cast<int>(k));
        }
        EXPECT_EQ(F, Expected[i]) << "X = " << X;
    }
}

// Row 0's first continued entry must equal NextValue for the same calculation, so the table and
// the single next value agree; for Seven both are 1.
TEST_P(DifferenceScheme, ContinuesRowZeroWithTheNextValue) {
    const TCalculation Calculation = CalculationOf(GetParam().Values);
    EXPECT_EQ(Differences(Calculation).Rows.front().Continued.front(), Zelvanor2Impl1::NextValue(Calculation));
}

// Computed independently: the continuation by Lagrange interpolation over exact fractions, every
// entry of row k as the k-th difference by the binomial formula.
INSTANTIATE_TEST_SUITE_P(
    Examples, DifferenceScheme,
    testing::Values(
        TSchemeCase{"Seven",
                    {1, 2, 4, 8, 10, 20, 40},
                    {{1, 2, 4, 8, 10, 20, 40},
                     {1, 2, 4, 2, 10, 20},
                     {1, 2, -2, 8, 10},
                     {1, -4, 10, 2},
                     {-5, 14, -8},
                     {19, -22},
                     {-41}},
                    {{1, -341, -1550},
                     {-39, -342, -1209},
                     {-59, -303, -867},
                     {-69, -244, -564},
                     {-71, -175, -320},
                     {-63, -104, -145},
                     {-41, -41, -41}},
                    "F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) -5*C(X-1,4) +19*C(X-1,5) -41*C(X-1,6)"},
        TSchemeCase{"Eight",
                    {1, 2, 4, 8, 10, 20, 40, 80},
                    {{1, 2, 4, 8, 10, 20, 40, 80},
                     {1, 2, 4, 2, 10, 20, 40},
                     {1, 2, -2, 8, 10, 20},
                     {1, -4, 10, 2, 10},
                     {-5, 14, -8, 8},
                     {19, -22, 16},
                     {-41, 38},
                     {79}},
                    {{291, 1294, 4784},
                     {211, 1003, 3490},
                     {171, 792, 2487},
                     {151, 621, 1695},
                     {141, 470, 1074},
                     {133, 329, 604},
                     {117, 196, 275},
                     {79, 79, 79}},
                    "F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) -5*C(X-1,4) +19*C(X-1,5) -41*C(X-1,6) +79*C(X-1,7)"},
        TSchemeCase{"Quadratic",
                    {4, 7, 12, 19, 28, 39, 52},
                    {{4, 7, 12, 19, 28, 39, 52}, {3, 5, 7, 9, 11, 13}, {2, 2, 2, 2, 2}},
                    {{67, 84, 103}, {15, 17, 19}, {2, 2, 2}},
                    "F(X) = +4 +3*C(X-1,1) +2*C(X-1,2)"},
        TSchemeCase{"Zeros", {0, 0, 0, 0, 0, 0, 0}, {{0, 0, 0, 0, 0, 0, 0}}, {{0, 0, 0}}, "F(X) = 0"},
        TSchemeCase{"Constant", {5, 5, 5, 5, 5, 5, 5}, {{5, 5, 5, 5, 5, 5, 5}}, {{5, 5, 5}}, "F(X) = +5"},
        TSchemeCase{"Linear",
                    {0, 1, 2, 3, 4, 5, 6},
                    {{0, 1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}},
                    {{7, 8, 9}, {1, 1, 1}},
                    "F(X) = +1*C(X-1,1)"},
        TSchemeCase{"ZeroInTheMiddle",
                    {2, 2, -1, -7, -16, -28, -43},
                    {{2, 2, -1, -7, -16, -28, -43}, {0, -3, -6, -9, -12, -15}, {-3, -3, -3, -3, -3}},
                    {{-61, -82, -106}, {-18, -21, -24}, {-3, -3, -3}},
                    "F(X) = +2 -3*C(X-1,2)"},
        TSchemeCase{"Cubes",
                    {1, 8, 27, 64, 125, 216, 343, 512},
                    {{1, 8, 27, 64, 125, 216, 343, 512},
                     {7, 19, 37, 61, 91, 127, 169},
                     {12, 18, 24, 30, 36, 42},
                     {6, 6, 6, 6, 6}},
                    {{729, 1000, 1331}, {217, 271, 331}, {48, 54, 60}, {6, 6, 6}},
                    "F(X) = +1 +7*C(X-1,1) +12*C(X-1,2) +6*C(X-1,3)"},
        TSchemeCase{
            "DegreeSeven",
            {3, -1, 4, 1, -5, 9, 2, -6},
            {{3, -1, 4, 1, -5, 9, 2, -6},
             {-4, 5, -3, -6, 14, -7, -8},
             {9, -8, -3, 20, -21, -1},
             {-17, 5, 23, -41, 20},
             {22, 18, -64, 61},
             {-4, -82, 125},
             {-78, 207},
             {285}},
            {{683, 4839, 19760},
             {689, 4156, 14921},
             {697, 3467, 10765},
             {698, 2770, 7298},
             {678, 2072, 4528},
             {617, 1394, 2456},
             {492, 777, 1062},
             {285, 285, 285}},
            "F(X) = +3 -4*C(X-1,1) +9*C(X-1,2) -17*C(X-1,3) +22*C(X-1,4) -4*C(X-1,5) -78*C(X-1,6) +285*C(X-1,7)"},
        TSchemeCase{"OneValue", {7}, {{7}}, {{7, 7, 7}}, "F(X) = +7"},
        TSchemeCase{"FullRangeSeven",
                    {Min32, Max32, Min32, Max32, Min32, Max32, Min32},
                    {{-2147483648, 2147483647, -2147483648, 2147483647, -2147483648, 2147483647, -2147483648},
                     {4294967295, -4294967295, 4294967295, -4294967295, 4294967295, -4294967295},
                     {-8589934590, 8589934590, -8589934590, 8589934590, -8589934590},
                     {17179869180, -17179869180, 17179869180, -17179869180},
                     {-34359738360, 34359738360, -34359738360},
                     {68719476720, -68719476720},
                     {-137438953440}},
                    {{-272730423233, -1651414924928, -6045166467713},
                     {-270582939585, -1378684501695, -4393751542785},
                     {-266287972290, -1108101562110, -3015067041090},
                     {-257698037700, -841813589820, -1906965478980},
                     {-240518168520, -584115552120, -1065151889160},
                     {-206158430160, -343597383600, -481036337040},
                     {-137438953440, -137438953440, -137438953440}},
                    "F(X) = -2147483648 +4294967295*C(X-1,1) -8589934590*C(X-1,2) +17179869180*C(X-1,3) "
                    "-34359738360*C(X-1,4) +68719476720*C(X-1,5) -137438953440*C(X-1,6)"},
        TSchemeCase{
            "FullRangeEight",
            {Min32, Max32, Min32, Max32, Min32, Max32, Min32, Max32},
            {{-2147483648, 2147483647, -2147483648, 2147483647, -2147483648, 2147483647, -2147483648, 2147483647},
             {4294967295, -4294967295, 4294967295, -4294967295, 4294967295, -4294967295, 4294967295},
             {-8589934590, 8589934590, -8589934590, 8589934590, -8589934590, 8589934590},
             {17179869180, -17179869180, 17179869180, -17179869180, 17179869180},
             {-34359738360, 34359738360, -34359738360, 34359738360},
             {68719476720, -68719476720, 68719476720},
             {-137438953440, 137438953440},
             {274877906880}},
            {{547608330112, 3850438179967, 15940771115392},
             {545460846465, 3302829849855, 12090332935425},
             {541165879170, 2757369003390, 8787503085570},
             {532575944580, 2216203124220, 6030134082180},
             {515396075400, 1683627179640, 3813930957960},
             {481036337040, 1168231104240, 2130303778320},
             {412316860320, 687194767200, 962072674080},
             {274877906880, 274877906880, 274877906880}},
            "F(X) = -2147483648 +4294967295*C(X-1,1) -8589934590*C(X-1,2) +17179869180*C(X-1,3) -34359738360*C(X-1,4) "
            "+68719476720*C(X-1,5) -137438953440*C(X-1,6) +274877906880*C(X-1,7)"},
        TSchemeCase{
            "FullRangeEightHighFirst",
            {Max32, Min32, Max32, Min32, Max32, Min32, Max32, Min32},
            {{2147483647, -2147483648, 2147483647, -2147483648, 2147483647, -2147483648, 2147483647, -2147483648},
             {-4294967295, 4294967295, -4294967295, 4294967295, -4294967295, 4294967295, -4294967295},
             {8589934590, -8589934590, 8589934590, -8589934590, 8589934590, -8589934590},
             {-17179869180, 17179869180, -17179869180, 17179869180, -17179869180},
             {34359738360, -34359738360, 34359738360, -34359738360},
             {-68719476720, 68719476720, -68719476720},
             {137438953440, -137438953440},
             {-274877906880}},
            {{-547608330113, -3850438179968, -15940771115393},
             {-545460846465, -3302829849855, -12090332935425},
             {-541165879170, -2757369003390, -8787503085570},
             {-532575944580, -2216203124220, -6030134082180},
             {-515396075400, -1683627179640, -3813930957960},
             {-481036337040, -1168231104240, -2130303778320},
             {-412316860320, -687194767200, -962072674080},
             {-274877906880, -274877906880, -274877906880}},
            "F(X) = +2147483647 -4294967295*C(X-1,1) +8589934590*C(X-1,2) -17179869180*C(X-1,3) +34359738360*C(X-1,4) "
            "-68719476720*C(X-1,5) +137438953440*C(X-1,6) -274877906880*C(X-1,7)"},
        TSchemeCase{
            "FullRangeConstant",
            {Min32, Min32, Min32, Min32, Min32, Min32, Min32, Min32},
            {{-2147483648, -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, -2147483648, -2147483648}},
            {{-2147483648, -2147483648, -2147483648}},
            "F(X) = -2147483648"}),
    [](const testing::TestParamInfo<TSchemeCase>& Info) { return std::string(Info.param.Name); });

// One expected printout: the entered values and the complete text FormatDifferences makes of their
// table.
struct TTextCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    const char* Text;
};

// Names the case in failure output instead of its contents.
void PrintTo(const TTextCase& C, std::ostream* Out) { *Out << C.Name; }

class DifferenceText : public testing::TestWithParam<TTextCase> {};

// Each row prints as its label, then its given entries, then its continued ones, all
// tab-separated. Seven's row 0 has 7 + 3 = 10 numbers and its constant row Δ6 has 1 + 3 = 4. A
// Differenzen: heading comes first, and a Newton-Form: heading and the formula come last, each
// line ending in a newline.
TEST_P(DifferenceText, IsTheTabSeparatedTable) {
    const TTextCase& C = GetParam();
    EXPECT_EQ(Zelvanor2Impl1::FormatDifferences(Differences(CalculationOf(C.Values))), C.Text);
}

// Reuses values from the scheme cases, so only the layout is under test here. The FullRangeEight
// strings break between a minus sign and its digits only as adjacent literals, which the compiler
// joins, so the expected text has no break there.
INSTANTIATE_TEST_SUITE_P(
    Examples, DifferenceText,
    testing::Values(
        TTextCase{"Seven",
                  {1, 2, 4, 8, 10, 20, 40},
                  "Differenzen:\n"
                  "F(X)\t1\t2\t4\t8\t10\t20\t40\t1\t-341\t-1550\n"
                  "Δ1\t1\t2\t4\t2\t10\t20\t-39\t-342\t-1209\n"
                  "Δ2\t1\t2\t-2\t8\t10\t-59\t-303\t-867\n"
                  "Δ3\t1\t-4\t10\t2\t-69\t-244\t-564\n"
                  "Δ4\t-5\t14\t-8\t-71\t-175\t-320\n"
                  "Δ5\t19\t-22\t-63\t-104\t-145\n"
                  "Δ6\t-41\t-41\t-41\t-41\n"
                  "Newton-Form:\n"
                  "F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) -5*C(X-1,4) +19*C(X-1,5) -41*C(X-1,6)\n"},
        TTextCase{"Quadratic",
                  {4, 7, 12, 19, 28, 39, 52},
                  "Differenzen:\n"
                  "F(X)\t4\t7\t12\t19\t28\t39\t52\t67\t84\t103\n"
                  "Δ1\t3\t5\t7\t9\t11\t13\t15\t17\t19\n"
                  "Δ2\t2\t2\t2\t2\t2\t2\t2\t2\n"
                  "Newton-Form:\n"
                  "F(X) = +4 +3*C(X-1,1) +2*C(X-1,2)\n"},
        TTextCase{"Zeros",
                  {0, 0, 0, 0, 0, 0, 0},
                  "Differenzen:\n"
                  "F(X)\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                  "Newton-Form:\n"
                  "F(X) = 0\n"},
        TTextCase{
            "FullRangeEight",
            {Min32, Max32, Min32, Max32, Min32, Max32, Min32, Max32},
            "Differenzen:\n"
            "F(X)\t-2147483648\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t-"
            "2147483648\t2147483647\t547608330112\t3850438179967\t15940771115392\n"
            "Δ1\t4294967295\t-4294967295\t4294967295\t-4294967295\t4294967295\t-"
            "4294967295\t4294967295\t545460846465\t3302829849855\t12090332935425\n"
            "Δ2\t-8589934590\t8589934590\t-8589934590\t8589934590\t-"
            "8589934590\t8589934590\t541165879170\t2757369003390\t8787503085570\n"
            "Δ3\t17179869180\t-17179869180\t17179869180\t-"
            "17179869180\t17179869180\t532575944580\t2216203124220\t6030134082180\n"
            "Δ4\t-34359738360\t34359738360\t-34359738360\t34359738360\t515396075400\t1683627179640\t3813930957960\n"
            "Δ5\t68719476720\t-68719476720\t68719476720\t481036337040\t1168231104240\t2130303778320\n"
            "Δ6\t-137438953440\t137438953440\t412316860320\t687194767200\t962072674080\n"
            "Δ7\t274877906880\t274877906880\t274877906880\t274877906880\n"
            "Newton-Form:\n"
            "F(X) = -2147483648 +4294967295*C(X-1,1) -8589934590*C(X-1,2) +17179869180*C(X-1,3) -34359738360*C(X-1,4) "
            "+68719476720*C(X-1,5) -137438953440*C(X-1,6) +274877906880*C(X-1,7)\n"}),
    [](const testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

// The labels are UTF-8 whatever the compiler takes the source to be.
TEST(DifferenceRowLabel, IsFOfXThenDeltaInUtf8) {
    // Row 0 is labelled with the function; every other row gets the delta sign and its row number.
    EXPECT_EQ(Zelvanor2Impl1::DifferenceRowLabel(0), "F(X)");
    // The hex escapes end in their own literal. In a single string the following 1 would be read
    // as one more hex digit of the escape.
    EXPECT_EQ(Zelvanor2Impl1::DifferenceRowLabel(1),
              "\xCE\x94"
              "1");
    // Row 7 is the constant row of an eight-value table, the highest row these cases reach.
    EXPECT_EQ(Zelvanor2Impl1::DifferenceRowLabel(7),
              "\xCE\x94"
              "7");
}

// Beyond eight values the bound on the entries no longer holds, and a count outside the fields
// would read past them.
TEST(Differences, RefusesCountsOutsideOneToEight) {
    // An empty span has no values, below the lower bound of one.
    EXPECT_THROW(Differences(std::span<const std::int32_t>()), std::invalid_argument);
    // Nine values, one above the upper bound of eight.
    const std::vector<std::int32_t> Nine(9, 1);
    EXPECT_THROW(Differences(std::span<const std::int32_t>(Nine)), std::invalid_argument);
    // The calculation overload is checked on its count N on both sides of the range, with the
    // values left as constructed.
    TCalculation Calculation;
    Calculation.N = 0;
    EXPECT_THROW(Differences(Calculation), std::invalid_argument);
    Calculation.N = 9;
    EXPECT_THROW(Differences(Calculation), std::invalid_argument);
}

}  // namespace
