// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculator/Rule.h"
#include "calculator/RuleText.h"
#include "tests/calculator/RecordingHost.h"

namespace {

using namespace Zelvanor2Impl1;
using TestSupport::Calculated;

// One row of the main table: the input values and the exact lines the text output must give for
// them.
struct TRuleCase {
    // Used unchanged as the test name by the instantiation's lambda, so gtest needs it unique
    // within the suite and made only of letters, digits and underscores.
    const char* Name;
    // Known values F(1), F(2), … as decimal strings for Calculated. Most rows give seven and some
    // give eight; TribonacciSeven against TribonacciEight shows that a three-term recursion is
    // only found with eight values.
    std::vector<std::string> Fields;
    // Expected output in order. First comes the rule with its initial values, and the next three
    // values follow. For interleaved and two-step rules a short wording line comes before the next
    // values, and where a closed form exists it comes after them.
    std::vector<std::string> Lines;
};

// Stateless fixture; the single TEST_P reads its row through GetParam.
class RuleTable : public testing::TestWithParam<TRuleCase> {};

// The expected lines come from a separate computation with Python's exact fractions, which solves
// each family's equations by its own elimination.
TEST_P(RuleTable, ShowsTheRuleOfTheIndependentComputation) {
    // Calculated builds the calculation from the strings, FindRule searches it, and RuleLines
    // formats the optional result. Comparing whole vectors makes a missing or extra closed-form
    // line fail as well. For Catalan at X = 8, (4*8-6)/8*132 = 26/8*132 = 429, the first value of
    // its second line.
    EXPECT_EQ(RuleLines(FindRule(Calculated(GetParam().Fields))), GetParam().Lines);
}

// The only line expected whenever the search finds nothing; every row without a fitting rule
// shares it, so the text is written once.
const char* const NoRule = "Keine einfachere Regel gefunden.";

// Rows expecting NoRule include sequences that fit a family except for one value, such as
// DoublingBrokenLast, so a rule must match every field. DoublingFromTheSecond fails because 2*F(1)
// = 4, not the given 2. AlternatingArithmetic continues with -2*3 - (-5) = -1, then -2*(-1) - 3 =
// -1, then 2 + 1 = 3. In FullRangeExtremes, -(-2147483648) - 1 passes through 2147483648, one past
// the 32-bit maximum, before giving 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTable,
    testing::Values(
        TRuleCase{"Fibonacci",
                  {"1", "1", "2", "3", "5", "8", "13"},
                  {"Einfachere Regel: F(X) = F(X-1) + F(X-2), F(1) = 1, F(2) = 1",
                   "Nach dieser Regel geht es weiter mit 21, 34, 55"}},
        TRuleCase{"Factorial",
                  {"1", "2", "6", "24", "120", "720", "5040"},
                  {"Einfachere Regel: F(X) = X*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 40320, 362880, 3628800"}},
        TRuleCase{"Catalan",
                  {"1", "1", "2", "5", "14", "42", "132"},
                  {"Einfachere Regel: F(X) = (4*X-6)/X*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 429, 1430, 4862"}},
        TRuleCase{
            "Halving",
            {"64", "32", "16", "8", "4", "2", "1"},
            {"Einfachere Regel: F(X) = 1/2*F(X-1), F(1) = 64", "Nach dieser Regel geht es weiter mit 1/2, 1/4, 1/8"}},
        TRuleCase{"ZerosAfterAFactor",
                  {"1", "3", "6", "6", "0", "0", "0"},
                  {"Einfachere Regel: F(X) = (-X+5)*F(X-1), F(1) = 1", "Nach dieser Regel geht es weiter mit 0, 0, 0"}},
        TRuleCase{"Example", {"1", "2", "4", "8", "10", "20", "40"}, {NoRule}},
        TRuleCase{"Squares", {"1", "4", "9", "16", "25", "36", "49"}, {NoRule}},
        TRuleCase{"ZerosAfterBinomials", {"1", "3", "3", "1", "0", "0", "0"}, {NoRule}},
        TRuleCase{"DoublingFromTheSecond", {"2", "2", "4", "8", "16", "32", "64"}, {NoRule}},
        TRuleCase{"DoublingBrokenLast", {"1", "2", "4", "8", "16", "32", "63"}, {NoRule}},
        TRuleCase{"Doubling",
                  {"1", "2", "4", "8", "16", "32", "64"},
                  {"Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1", "Nach dieser Regel geht es weiter mit 128, 256, 512",
                   "Geschlossene Form: F(X) = 2^(X-1)"}},
        TRuleCase{"MersenneNumbers",
                  {"1", "3", "7", "15", "31", "63", "127"},
                  {"Einfachere Regel: F(X) = 2*F(X-1) + 1, F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 255, 511, 1023", "Geschlossene Form: F(X) = 2^X - 1"}},
        TRuleCase{"NegativeBase",
                  {"1", "-2", "4", "-8", "16", "-32", "64"},
                  {"Einfachere Regel: F(X) = -2*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit -128, 256, -512", "Geschlossene Form: F(X) = (-2)^(X-1)"}},
        TRuleCase{"Alternating",
                  {"3", "-1", "3", "-1", "3", "-1", "3"},
                  {"Einfachere Regel: F(X) = -F(X-1) + 2, F(1) = 3", "Nach dieser Regel geht es weiter mit -1, 3, -1",
                   "Geschlossene Form: F(X) = 2*(-1)^(X-1) + 1"}},
        TRuleCase{"ThreeTimesPowers",
                  {"3", "6", "12", "24", "48", "96", "192"},
                  {"Einfachere Regel: F(X) = 2*F(X-1), F(1) = 3", "Nach dieser Regel geht es weiter mit 384, 768, 1536",
                   "Geschlossene Form: F(X) = 3*2^(X-1)"}},
        TRuleCase{"PowersFromFour",
                  {"4", "8", "16", "32", "64", "128", "256"},
                  {"Einfachere Regel: F(X) = 2*F(X-1), F(1) = 4",
                   "Nach dieser Regel geht es weiter mit 512, 1024, 2048", "Geschlossene Form: F(X) = 2^(X+1)"}},
        TRuleCase{"ThreePowersPlusOne",
                  {"2", "4", "10", "28", "82", "244", "730"},
                  {"Einfachere Regel: F(X) = 3*F(X-1) - 2, F(1) = 2",
                   "Nach dieser Regel geht es weiter mit 2188, 6562, 19684", "Geschlossene Form: F(X) = 3^(X-1) + 1"}},
        TRuleCase{"HalvingPlusOne",
                  {"130", "66", "34", "18", "10", "6", "4"},
                  {"Einfachere Regel: F(X) = 1/2*F(X-1) + 1, F(1) = 130",
                   "Nach dieser Regel geht es weiter mit 3, 5/2, 9/4"}},
        TRuleCase{"OddDoubleFactorial",
                  {"1", "3", "15", "105", "945", "10395", "135135"},
                  {"Einfachere Regel: F(X) = (2*X-1)*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 2027025, 34459425, 654729075"}},
        TRuleCase{"HalfIntegerFactor",
                  {"64", "96", "192", "480", "1440", "5040", "20160"},
                  {"Einfachere Regel: F(X) = (X+1)/2*F(X-1), F(1) = 64",
                   "Nach dieser Regel geht es weiter mit 90720, 453600, 2494800"}},
        TRuleCase{"EveryOtherDoubled",
                  {"1", "3", "2", "6", "4", "12", "8"},
                  {"Einfachere Regel: F(X) = 2*F(X-2), F(1) = 1, F(2) = 3",
                   "Nach dieser Regel geht es weiter mit 24, 16, 48"}},
        TRuleCase{"XTimesPowers",
                  {"2", "8", "24", "64", "160", "384", "896"},
                  {"Einfachere Regel: F(X) = 4*F(X-1) - 4*F(X-2), F(1) = 2, F(2) = 8",
                   "Nach dieser Regel geht es weiter mit 2048, 4608, 10240"}},
        TRuleCase{"OneOverX",
                  {"5040", "2520", "840", "210", "42", "7", "1"},
                  {"Einfachere Regel: F(X) = 1/X*F(X-1), F(1) = 5040",
                   "Nach dieser Regel geht es weiter mit 1/8, 1/72, 1/720"}},
        TRuleCase{"Binomials",
                  {"1", "5", "15", "35", "70", "126", "210"},
                  {"Einfachere Regel: F(X) = (X+3)/(X-1)*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 330, 495, 715"}},
        TRuleCase{"BinomialsEight",
                  {"1", "6", "21", "56", "126", "252", "462", "792"},
                  {"Einfachere Regel: F(X) = (X+4)/(X-1)*F(X-1), F(1) = 1",
                   "Nach dieser Regel geht es weiter mit 1287, 2002, 3003"}},
        TRuleCase{"FibonacciPlusOne",
                  {"1", "1", "3", "5", "9", "15", "25"},
                  {"Einfachere Regel: F(X) = F(X-1) + F(X-2) + 1, F(1) = 1, F(2) = 1",
                   "Nach dieser Regel geht es weiter mit 41, 67, 109"}},
        TRuleCase{"IssueConstantLast",
                  {"1", "3", "6", "11", "20", "37", "70"},
                  {"Einfachere Regel: F(X) = 3*F(X-1) - 2*F(X-2) - 1, F(1) = 1, F(2) = 3",
                   "Nach dieser Regel geht es weiter mit 135, 264, 521"}},
        TRuleCase{"TribonacciEight",
                  {"1", "1", "1", "3", "5", "9", "17", "31"},
                  {"Einfachere Regel: F(X) = F(X-1) + F(X-2) + F(X-3), F(1) = 1, F(2) = 1, F(3) = 1",
                   "Nach dieser Regel geht es weiter mit 57, 105, 193"}},
        // Alternating arithmetic sequences: the factor's denominator is negative, which ended the
        // program once.
        TRuleCase{"AlternatingArithmetic",
                  {"15", "-13", "11", "-9", "7", "-5", "3"},
                  {"Einfachere Regel: F(X) = -2*F(X-1) - F(X-2), F(1) = 15, F(2) = -13",
                   "Nach dieser Regel geht es weiter mit -1, -1, 3"}},
        TRuleCase{"AlternatingArithmeticByFive",
                  {"37", "-32", "27", "-22", "17", "-12", "7"},
                  {"Einfachere Regel: F(X) = -2*F(X-1) - F(X-2), F(1) = 37, F(2) = -32",
                   "Nach dieser Regel geht es weiter mit -2, -3, 8"}},
        TRuleCase{"AlternatingArithmeticByThree",
                  {"22", "-19", "16", "-13", "10", "-7", "4"},
                  {"Einfachere Regel: F(X) = -2*F(X-1) - F(X-2), F(1) = 22, F(2) = -19",
                   "Nach dieser Regel geht es weiter mit -1, -2, 5"}},
        TRuleCase{"FactorWithNegativeDenominator",
                  {"675675", "-90090", "20790", "-7560", "4200", "-3600", "5040"},
                  {"Einfachere Regel: F(X) = X/(2*X-19)*F(X-1), F(1) = 675675",
                   "Nach dieser Regel geht es weiter mit -13440, 120960, 1209600"}},
        TRuleCase{"TribonacciSeven", {"1", "1", "1", "3", "5", "9", "17"}, {NoRule}},
        TRuleCase{"ConstantFromTheSecond", {"7", "3", "3", "3", "3", "3", "3"}, {NoRule}},
        TRuleCase{"PoleAtTwo", {"0", "1", "6", "24", "80", "240", "672"}, {NoRule}},
        TRuleCase{"A2WithoutSecondTerm", {"5", "1", "3", "7", "15", "31", "63"}, {NoRule}},
        TRuleCase{"L3WithoutThirdTerm", {"5", "1", "1", "2", "3", "5", "8", "13"}, {NoRule}},
        TRuleCase{"FibonacciBrokenLast", {"1", "1", "2", "3", "5", "8", "14"}, {NoRule}},
        TRuleCase{"CatalanBrokenLast", {"1", "1", "2", "5", "14", "42", "133"}, {NoRule}},
        TRuleCase{"Tetrahedral", {"1", "4", "10", "20", "35", "56", "84"}, {NoRule}},
        TRuleCase{"Triangular", {"1", "3", "6", "10", "15", "21", "28"}, {NoRule}},
        TRuleCase{"Linear", {"1", "2", "3", "4", "5", "6", "7"}, {NoRule}},
        TRuleCase{"Constant", {"5", "5", "5", "5", "5", "5", "5"}, {NoRule}},
        TRuleCase{"Zero", {"0", "0", "0", "0", "0", "0", "0"}, {NoRule}},
        TRuleCase{"FullRangeNegation",
                  {"2147483647", "-2147483647", "2147483647", "-2147483647", "2147483647", "-2147483647", "2147483647"},
                  {"Einfachere Regel: F(X) = -F(X-1), F(1) = 2147483647",
                   "Nach dieser Regel geht es weiter mit -2147483647, 2147483647, -2147483647",
                   "Geschlossene Form: F(X) = 2147483647*(-1)^(X-1)"}},
        TRuleCase{
            "FullRangeExtremes",
            {"-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648"},
            {"Einfachere Regel: F(X) = -F(X-1) - 1, F(1) = -2147483648",
             "Nach dieser Regel geht es weiter mit 2147483647, -2147483648, 2147483647"}},
        TRuleCase{"FullRangePeriodThree",
                  {"2147483647", "-2147483648", "5", "2147483647", "-2147483648", "5", "2147483647", "-2147483648"},
                  {"Einfachere Regel: F(X) = -F(X-1) - F(X-2) + 4, F(1) = 2147483647, F(2) = -2147483648",
                   "Nach dieser Regel geht es weiter mit 5, 2147483647, -2147483648"}},
        TRuleCase{"FullRangePeriodFour",
                  {"2147483647", "-2147483648", "2147483647", "-2147483646", "2147483647", "-2147483648", "2147483647",
                   "-2147483646"},
                  {"Einfachere Regel: F(X) = -F(X-1) - F(X-2) - F(X-3), F(1) = 2147483647, F(2) = -2147483648, F(3) = "
                   "2147483647",
                   "Nach dieser Regel geht es weiter mit 2147483647, -2147483648, 2147483647"}},
        TRuleCase{"FullRangeRandom",
                  {"-1607087463", "1195711347", "-24853651", "1468421543", "-611826003", "2017334093", "-1383040085",
                   "915487311"},
                  {NoRule}},
        // A power plus a polynomial: the base's sign, a fraction before the power, eight values,
        // a base of ten; one value off anywhere after the fifth, or a base outside 2 .. 10, and
        // there is none. With a linear polynomial A2 comes first, as it did before.
        TRuleCase{"PowerPlusSquare",
                  {"3", "8", "17", "32", "57", "100", "177"},
                  {"Einfachere Regel: F(X) = 2^X + X^2", "Nach dieser Regel geht es weiter mit 320, 593, 1124"}},
        TRuleCase{"PowerPlusSquareEight",
                  {"3", "8", "17", "32", "57", "100", "177", "320"},
                  {"Einfachere Regel: F(X) = 2^X + X^2", "Nach dieser Regel geht es weiter mit 593, 1124, 2169"}},
        TRuleCase{"NegativeBasePlusSquare",
                  {"0", "-6", "40", "-54", "288", "-662", "2280"},
                  {"Einfachere Regel: F(X) = -(-3)^X + 2*X^2 - 5",
                   "Nach dieser Regel geht es weiter mit -6438, 19840, -58854"}},
        TRuleCase{
            "HalfAPowerOfThree",
            {"3", "9", "23", "57", "147", "401", "1143"},
            {"Einfachere Regel: F(X) = 1/2*3^X + X^2 + 1/2", "Nach dieser Regel geht es weiter mit 3345, 9923, 29625"}},
        TRuleCase{"PowerOfTenLessSquare",
                  {"0", "6", "91", "984", "9975", "99964", "999951"},
                  {"Einfachere Regel: F(X) = 10^(X-1) - X^2",
                   "Nach dieser Regel geht es weiter mit 9999936, 99999919, 999999900"}},
        TRuleCase{"PowerOfTenLessX",
                  {"0", "8", "97", "996", "9995", "99994", "999993"},
                  {"Einfachere Regel: F(X) = 11*F(X-1) - 10*F(X-2) + 9, F(1) = 0, F(2) = 8",
                   "Nach dieser Regel geht es weiter mit 9999992, 99999991, 999999990"}},
        TRuleCase{"PowerPlusSquareLastOff", {"3", "8", "17", "32", "57", "100", "178"}, {NoRule}},
        TRuleCase{"PowerPlusSquareSixthOff", {"3", "8", "17", "32", "57", "101", "177"}, {NoRule}},
        TRuleCase{"PowerOfElevenPlusSquare", {"12", "125", "1340", "14657", "161076", "1771597", "19487220"}, {NoRule}},
        TRuleCase{"SignPlusSquare", {"0", "5", "8", "17", "24", "37", "48"}, {NoRule}},
        // Two steps in turn, the step to an even X first; the sign of a step; eight values; one
        // value off at either parity.
        TRuleCase{"TwoSteps",
                  {"1", "3", "6", "8", "16", "18", "36"},
                  {"Einfachere Regel: F(X) = F(X-1) + 2 f\xC3\xBCr gerade X, 2*F(X-1) f\xC3\xBCr ungerade X, F(1) = 1",
                   "Kurz: abwechselnd +2 und \xC2\xB7"
                   "2",
                   "Nach dieser Regel geht es weiter mit 38, 76, 78"}},
        TRuleCase{"TwoStepsEight",
                  {"1", "3", "6", "8", "16", "18", "36", "38"},
                  {"Einfachere Regel: F(X) = F(X-1) + 2 f\xC3\xBCr gerade X, 2*F(X-1) f\xC3\xBCr ungerade X, F(1) = 1",
                   "Kurz: abwechselnd +2 und \xC2\xB7"
                   "2",
                   "Nach dieser Regel geht es weiter mit 76, 78, 156"}},
        TRuleCase{"TwoStepsWithSignChanges",
                  {"2", "-1", "-3", "4", "12", "-11", "-33"},
                  {"Einfachere Regel: F(X) = -F(X-1) + 1 f\xC3\xBCr gerade X, 3*F(X-1) f\xC3\xBCr ungerade X, F(1) = 2",
                   "Kurz: abwechselnd \xC2\xB7(\xE2\x88\x92"
                   "1) + 1 und \xC2\xB7"
                   "3",
                   "Nach dieser Regel geht es weiter mit 34, 102, -101"}},
        TRuleCase{"TwoStepsLastOff", {"1", "3", "6", "8", "16", "18", "37"}, {NoRule}},
        TRuleCase{"TwoStepsSixthOff", {"1", "3", "6", "8", "16", "19", "38"}, {NoRule}},
        // Two sequences interleaved, arithmetic or geometric, with falling terms and a fraction as
        // ratio; equal differences are simpler than A2's F(X) = F(X-2) + 1; equal ratios stay L2's.
        TRuleCase{
            "InterleavedArithmetic",
            {"1", "10", "2", "20", "3", "30", "4"},
            {"Einfachere Regel: F(X) = F(X-2) + 1 f\xC3\xBCr ungerade X, F(X-2) + 10 f\xC3\xBCr gerade X, F(1) = 1, "
             "F(2) = 10",
             "Kurz: im Wechsel 1, 2, 3, \xE2\x80\xA6 und 10, 20, 30, \xE2\x80\xA6",
             "Nach dieser Regel geht es weiter mit 40, 5, 50"}},
        TRuleCase{"InterleavedArithmeticWithSignChanges",
                  {"5", "-2", "2", "2", "-1", "6", "-4"},
                  {"Einfachere Regel: F(X) = F(X-2) - 3 f\xC3\xBCr ungerade X, F(X-2) + 4 f\xC3\xBCr gerade X, F(1) = "
                   "5, F(2) = "
                   "-2",
                   "Kurz: im Wechsel 5, 2, \xE2\x88\x92"
                   "1, \xE2\x80\xA6 und \xE2\x88\x92"
                   "2, 2, 6, \xE2\x80\xA6",
                   "Nach dieser Regel geht es weiter mit 10, -7, 14"}},
        TRuleCase{"InterleavedEqualDifferences",
                  {"1", "3", "2", "4", "3", "5", "4"},
                  {"Einfachere Regel: F(X) = F(X-2) + 1 f\xC3\xBCr ungerade X, F(X-2) + 1 f\xC3\xBCr gerade X, F(1) = "
                   "1, F(2) = 3",
                   "Kurz: im Wechsel 1, 2, 3, \xE2\x80\xA6 und 3, 4, 5, \xE2\x80\xA6",
                   "Nach dieser Regel geht es weiter mit 6, 5, 7"}},
        TRuleCase{"InterleavedGeometric",
                  {"1", "5", "2", "15", "4", "45", "8"},
                  {"Einfachere Regel: F(X) = 2*F(X-2) f\xC3\xBCr ungerade X, 3*F(X-2) f\xC3\xBCr gerade X, F(1) = 1, "
                   "F(2) = 5",
                   "Kurz: im Wechsel 1, 2, 4, \xE2\x80\xA6 und 5, 15, 45, \xE2\x80\xA6",
                   "Nach dieser Regel geht es weiter mit 135, 16, 405"}},
        TRuleCase{"InterleavedGeometricWithSignChangesAndHalving",
                  {"3", "64", "-6", "32", "12", "16", "-24"},
                  {"Einfachere Regel: F(X) = -2*F(X-2) f\xC3\xBCr ungerade X, 1/2*F(X-2) f\xC3\xBCr gerade X, F(1) = "
                   "3, F(2) = "
                   "64",
                   "Kurz: im Wechsel 3, \xE2\x88\x92"
                   "6, 12, \xE2\x80\xA6 und 64, 32, 16, \xE2\x80\xA6",
                   "Nach dieser Regel geht es weiter mit 8, 48, 4"}},
        TRuleCase{"InterleavedArithmeticLastOff", {"1", "10", "2", "20", "3", "30", "5"}, {NoRule}},
        TRuleCase{"InterleavedGeometricLastOff", {"1", "5", "2", "15", "4", "45", "9"}, {NoRule}},
        TRuleCase{"InterleavedOfTwoKinds", {"1", "2", "2", "4", "3", "8", "4"}, {NoRule}}),
    [](const testing::TestParamInfo<TRuleCase>& Info) { return std::string(Info.param.Name); });

// The record the search leaves, one case for each family: coefficients or the factor, the initial
// values and the next three, as the independent computation gives them.
struct TRecordCase {
    // Also the test name, passed through unchanged by the name lambda.
    const char* Name;
    // Input values; their count is also the N the found rule must report.
    std::vector<std::string> Fields;
    // The family FindRule must report, compared by value.
    TRuleFamily Family;
    // Coefficients as RationalText strings, in the order the formulas read them. A1's {2, 1} is
    // F(X) = 2*F(X-1) + 1 and A2's {3, -2, -1} is 3*F(X-1) - 2*F(X-2) - 1. T's {-1, 1, 3, 0} is
    // the factor and constant for even X followed by those for odd X. Empty for H1, H2 and P.
    std::vector<std::string> Coefficients;
    // A, B, C, D of the factor of H1 and H2; empty for the others.
    std::vector<std::string> Factor;
    // Initial values as 32-bit integers, as many as the rule's order: one for G, A1, H1, H2 and T,
    // two for L2, A2, IA and IG, three for L3, none for P.
    std::vector<std::int32_t> Initial;
    // The three values after the fields, as exact fractions in text; G's halving reaches 1/2, 1/4,
    // 1/8.
    std::vector<std::string> Next;
};

// Writes each exact value through RationalText, so whole vectors compare as strings and failure
// messages stay readable.
std::vector<std::string> Texts(const std::vector<TRational>& Values) {
    std::vector<std::string> Result;
    // One push per value, so reserving the full size avoids growth inside the loop.
    Result.reserve(Values.size());
    for (const TRational& Value : Values) {
        Result.push_back(RationalText(Value));
    }
    return Result;
}

// Stateless fixture for the record table.
class RuleRecordTable : public testing::TestWithParam<TRecordCase> {};

// Checks the parameters the search stores rather than the text. For T, {2, -1, -3, 4} traces as: X
// = 2 even, -2 + 1 = -1; X = 3 odd, 3*(-1) = -3; X = 4, 3 + 1 = 4. After -33 the next values are
// 34, 102, -101.
TEST_P(RuleRecordTable, HoldsTheFamilysParameters) {
    const TRecordCase& Case = GetParam();
    const std::optional<TRule> Rule = FindRule(Calculated(Case.Fields));
    // ASSERT stops the test here when no rule is found, before Rule is dereferenced below.
    ASSERT_TRUE(Rule);
    EXPECT_EQ(Rule->Family, Case.Family);
    EXPECT_EQ(Texts(Rule->Coefficients), Case.Coefficients);
    // Factor is compared only for rows that give one; for the other families its contents are left
    // unchecked.
    if (!Case.Factor.empty()) {
        const TRuleFactor& F = Rule->Factor;
        // A, B, C, D are integers written with their own str(), and the factor reads
        // (A*X+B)/(C*X+D). So H2's {4, -6, 1, 0} is (4*X-6)/X and H1's {1, 1, 0, 2} is (X+1)/2; C
        // is 0 in every H1 row of these tables.
        EXPECT_EQ((std::vector<std::string>{F.A.str(), F.B.str(), F.C.str(), F.D.str()}), Case.Factor);
    }
    EXPECT_EQ(Rule->Initial, Case.Initial);
    // Next is copied into a vector through its iterator range so that Texts can take it.
    EXPECT_EQ(Texts({Rule->Next.begin(), Rule->Next.end()}), Case.Next);
    // N must equal the number of fields, seven or eight here.
    EXPECT_EQ(Rule->N, static_cast<int>(Case.Fields.size()));
}

// For P, 2^8 + 8^2 = 256 + 64 = 320, the first of its next values. P keeps no coefficients or
// initial values; its parameters are checked in the power table below. For L2, 4*896 - 4*384 =
// 3584 - 1536 = 2048.
INSTANTIATE_TEST_SUITE_P(
    Families, RuleRecordTable,
    testing::Values(
        TRecordCase{
            "G", {"64", "32", "16", "8", "4", "2", "1"}, TRuleFamily::G, {"1/2"}, {}, {64}, {"1/2", "1/4", "1/8"}},
        TRecordCase{"A1",
                    {"1", "3", "7", "15", "31", "63", "127"},
                    TRuleFamily::A1,
                    {"2", "1"},
                    {},
                    {1},
                    {"255", "511", "1023"}},
        TRecordCase{"H1",
                    {"64", "96", "192", "480", "1440", "5040", "20160"},
                    TRuleFamily::H1,
                    {},
                    {"1", "1", "0", "2"},
                    {64},
                    {"90720", "453600", "2494800"}},
        TRecordCase{"L2",
                    {"2", "8", "24", "64", "160", "384", "896"},
                    TRuleFamily::L2,
                    {"4", "-4"},
                    {},
                    {2, 8},
                    {"2048", "4608", "10240"}},
        TRecordCase{"H2",
                    {"1", "1", "2", "5", "14", "42", "132"},
                    TRuleFamily::H2,
                    {},
                    {"4", "-6", "1", "0"},
                    {1},
                    {"429", "1430", "4862"}},
        TRecordCase{"A2",
                    {"1", "3", "6", "11", "20", "37", "70"},
                    TRuleFamily::A2,
                    {"3", "-2", "-1"},
                    {},
                    {1, 3},
                    {"135", "264", "521"}},
        TRecordCase{"L3",
                    {"1", "1", "1", "3", "5", "9", "17", "31"},
                    TRuleFamily::L3,
                    {"1", "1", "1"},
                    {},
                    {1, 1, 1},
                    {"57", "105", "193"}},
        TRecordCase{
            "IA", {"1", "10", "2", "20", "3", "30", "4"}, TRuleFamily::IA, {"1", "10"}, {}, {1, 10}, {"40", "5", "50"}},
        TRecordCase{"IG",
                    {"3", "64", "-6", "32", "12", "16", "-24"},
                    TRuleFamily::IG,
                    {"-2", "1/2"},
                    {},
                    {3, 64},
                    {"8", "48", "4"}},
        TRecordCase{
            "P", {"3", "8", "17", "32", "57", "100", "177"}, TRuleFamily::P, {}, {}, {}, {"320", "593", "1124"}},
        TRecordCase{"T",
                    {"2", "-1", "-3", "4", "12", "-11", "-33"},
                    TRuleFamily::T,
                    {"-1", "1", "3", "0"},
                    {},
                    {2},
                    {"34", "102", "-101"}}),
    [](const testing::TestParamInfo<TRecordCase>& Info) { return std::string(Info.param.Name); });

// P's closed form as the search leaves it: the base, the factor before the power with no power of
// the base left in it, the shift of the exponent and the polynomial.
struct TPowerCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Input values handed to Calculated.
    std::vector<std::string> Fields;
    // Base, Factor, Shift, Square, Linear, Constant.
    std::vector<std::string> Power;
};

// Stateless fixture for the closed forms of P.
class PowerPlusPolynomialTable : public testing::TestWithParam<TPowerCase> {};

// The expression is Factor*Base^(X+Shift-1) + Square*X^2 + Linear*X + Constant. Shift 1 gives 2^X
// in TwoToTheX, and Shift 0 gives 10^(X-1) in TenToTheXLessOne. HalfBeforeThePower at X = 1 gives
// 1/2*3 + 1 + 1/2 = 3, its first field.
TEST_P(PowerPlusPolynomialTable, HoldsTheClosedForm) {
    const std::optional<TRule> Rule = FindRule(Calculated(GetParam().Fields));
    ASSERT_TRUE(Rule);
    // ASSERT rather than EXPECT, since reading Power only has meaning for a P rule.
    ASSERT_EQ(Rule->Family, TRuleFamily::P);
    const TPowerPlusPolynomial& P = Rule->Power;
    // Base is an integer written with str() and Shift a plain integer; the other four are exact
    // fractions.
    EXPECT_EQ((std::vector<std::string>{P.Base.str(), RationalText(P.Factor), std::to_string(P.Shift),
                                        RationalText(P.Square), RationalText(P.Linear), RationalText(P.Constant)}),
              GetParam().Power);
    // P is computed directly from X, so it keeps no initial values.
    EXPECT_TRUE(Rule->Initial.empty());
    // Closed stays unset for P, matching the P rows of the main table, which have no separate
    // closed-form line.
    EXPECT_FALSE(Rule->Closed);
}

// NegativeBase at X = 1 gives -(-3)^1 + 2*1 - 5 = 3 + 2 - 5 = 0, its first field. Its factor -1
// prints as a bare minus in the formula.
INSTANTIATE_TEST_SUITE_P(
    Forms, PowerPlusPolynomialTable,
    testing::Values(
        TPowerCase{"TwoToTheX", {"3", "8", "17", "32", "57", "100", "177"}, {"2", "1", "1", "1", "0", "0"}},
        TPowerCase{"NegativeBase", {"0", "-6", "40", "-54", "288", "-662", "2280"}, {"-3", "-1", "1", "2", "0", "-5"}},
        TPowerCase{
            "HalfBeforeThePower", {"3", "9", "23", "57", "147", "401", "1143"}, {"3", "1/2", "1", "1", "0", "1/2"}},
        TPowerCase{
            "TenToTheXLessOne", {"0", "6", "91", "984", "9975", "99964", "999951"}, {"10", "1", "0", "-1", "0", "0"}}),
    [](const testing::TestParamInfo<TPowerCase>& Info) { return std::string(Info.param.Name); });

// The formula's text from records made by hand, apart from the search: signs, ones left out, zero
// terms left out, the constant last, and the factor's forms.
struct TFormulaCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Record built by one of the helpers below, not by the search.
    TRule Rule;
    // Exact text RuleFormula must return.
    const char* Formula;
};

// Builds a recursion record from coefficients and initial values, then fills Opening with
// RuleValues, since records from the search hold their opening values too. Family, Coefficients
// and Initial are set first because RuleValues computes from them; the vectors are moved in.
TRule Linear(TRuleFamily Family, std::vector<TRational> Coefficients, std::vector<std::int32_t> Initial) {
    TRule Rule;
    Rule.Family = Family;
    Rule.Coefficients = std::move(Coefficients);
    Rule.Initial = std::move(Initial);
    Rule.Opening = RuleValues(Rule, RuleOpeningCount);
    return Rule;
}

// Builds a P record that holds only the closed-form parameters and no initial values, as a found P
// rule has none.
TRule WithPower(TPowerPlusPolynomial Power) {
    TRule Rule;
    Rule.Family = TRuleFamily::P;
    Rule.Power = std::move(Power);
    return Rule;
}

// Builds an H1 or H2 record from a factor (A, B, C, D) and fixes F(1) = 1, so every factor formula
// in these tables ends with F(1) = 1.
TRule WithFactor(TRuleFamily Family, TRuleFactor Factor) {
    TRule Rule;
    Rule.Family = Family;
    Rule.Factor = std::move(Factor);
    Rule.Initial = {1};
    return Rule;
}

// Stateless fixture for the hand-made formula records.
class RuleFormulaTable : public testing::TestWithParam<TFormulaCase> {};

// RuleFormula gives the formula alone, without the leading phrase and next values that RuleLines
// adds; FibonacciFormula against the Fibonacci row shows the difference.
TEST_P(RuleFormulaTable, WritesTheRecord) { EXPECT_EQ(RuleFormula(GetParam().Rule), GetParam().Formula); }

// The rows pin the printing rules. A coefficient 1 or -1 prints as F or -F, and a zero term
// disappears, so FirstTermZero starts at 2*F(X-2) with no sign. Later negatives print as a minus
// with the magnitude. A zero B or D is left out of the factor, and a denominator that is neither a
// bare number nor X goes in parentheses, as in (X+3)/(2*X).
INSTANTIATE_TEST_SUITE_P(
    Records, RuleFormulaTable,
    testing::Values(
        TFormulaCase{"MinusOneAndConstant", Linear(TRuleFamily::A1, {-1, 2}, {3}), "F(X) = -F(X-1) + 2, F(1) = 3"},
        TFormulaCase{"FractionAndNegativeConstant", Linear(TRuleFamily::A1, {TRational(1, 2), -1}, {4}),
                     "F(X) = 1/2*F(X-1) - 1, F(1) = 4"},
        TFormulaCase{"ZeroTermLeftOut", Linear(TRuleFamily::L3, {1, 0, -3}, {1, 2, 3}),
                     "F(X) = F(X-1) - 3*F(X-3), F(1) = 1, F(2) = 2, F(3) = 3"},
        TFormulaCase{"FirstTermZero", Linear(TRuleFamily::L2, {0, 2}, {1, 3}), "F(X) = 2*F(X-2), F(1) = 1, F(2) = 3"},
        TFormulaCase{"A2", Linear(TRuleFamily::A2, {-2, TRational(-1, 3), 5}, {0, 1}),
                     "F(X) = -2*F(X-1) - 1/3*F(X-2) + 5, F(1) = 0, F(2) = 1"},
        TFormulaCase{"FactorX", WithFactor(TRuleFamily::H1, {1, 0, 0, 1}), "F(X) = X*F(X-1), F(1) = 1"},
        TFormulaCase{"FactorTwoTerms", WithFactor(TRuleFamily::H1, {-1, 5, 0, 1}), "F(X) = (-X+5)*F(X-1), F(1) = 1"},
        TFormulaCase{"FactorOverAWholeNumber", WithFactor(TRuleFamily::H1, {1, 1, 0, 2}),
                     "F(X) = (X+1)/2*F(X-1), F(1) = 1"},
        TFormulaCase{"FactorOverX", WithFactor(TRuleFamily::H2, {4, -6, 1, 0}), "F(X) = (4*X-6)/X*F(X-1), F(1) = 1"},
        TFormulaCase{"FactorOverAProduct", WithFactor(TRuleFamily::H2, {1, 3, 2, 0}),
                     "F(X) = (X+3)/(2*X)*F(X-1), F(1) = 1"},
        TFormulaCase{"FactorOverTwoTerms", WithFactor(TRuleFamily::H2, {1, 3, 1, -1}),
                     "F(X) = (X+3)/(X-1)*F(X-1), F(1) = 1"},
        TFormulaCase{"ConstantOverTwoTerms", WithFactor(TRuleFamily::H2, {0, 3, 2, 1}),
                     "F(X) = 3/(2*X+1)*F(X-1), F(1) = 1"},
        TFormulaCase{"InterleavedOneStepZero", Linear(TRuleFamily::IA, {0, -3}, {4, 1}),
                     "F(X) = F(X-2) f\xC3\xBCr ungerade X, F(X-2) - 3 f\xC3\xBCr gerade X, F(1) = 4, F(2) = 1"},
        TFormulaCase{"InterleavedRatios", Linear(TRuleFamily::IG, {-1, TRational(2, 3)}, {1, 9}),
                     "F(X) = -F(X-2) f\xC3\xBCr ungerade X, 2/3*F(X-2) f\xC3\xBCr gerade X, F(1) = 1, F(2) = 9"},
        TFormulaCase{"StepsWithoutConstantAndWithAFraction",
                     Linear(TRuleFamily::T, {-2, 0, TRational(1, 2), TRational(-3, 2)}, {7}),
                     "F(X) = -2*F(X-1) f\xC3\xBCr gerade X, 1/2*F(X-1) - 3/2 f\xC3\xBCr ungerade X, F(1) = 7"},
        TFormulaCase{"PowerAlone", WithPower({3, 1, 1, 0, 1, 0}), "F(X) = 3^X + X"},
        TFormulaCase{"NegativeFactorShiftedDown", WithPower({-2, TRational(-1, 3), 0, TRational(1, 2), -1, 0}),
                     "F(X) = -1/3*(-2)^(X-1) + 1/2*X^2 - X"},
        TFormulaCase{"PowerShiftedUp", WithPower({5, 7, 3, -1, 0, 4}), "F(X) = 7*5^(X+2) - X^2 + 4"},
        TFormulaCase{"PowerShiftedBelowX", WithPower({2, 1, -2, 1, 0, -1}), "F(X) = 2^(X-3) + X^2 - 1"}),
    [](const testing::TestParamInfo<TFormulaCase>& Info) { return std::string(Info.param.Name); });

// The school notation of the same records: raised dots, real minus signs, X².
struct TSchoolCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Record built by the same helpers as the formula table.
    TRule Rule;
    // Exact text RuleSchoolFormula must return.
    const char* School;
};

// Stateless fixture for the school notation.
class RuleSchoolTable : public testing::TestWithParam<TSchoolCase> {};

// Uses the same kind of records as the formula table, and only the symbols differ.
// FactorOverAProduct's leading -2 takes the real minus sign, and the negative base stays in
// parentheses.
TEST_P(RuleSchoolTable, WritesTheRecordAsASchoolBook) {
    EXPECT_EQ(RuleSchoolFormula(GetParam().Rule), GetParam().School);
}

// SumWithConstant also shows a negative initial value, F(1) = -1, written with the real minus
// sign.
INSTANTIATE_TEST_SUITE_P(
    Records, RuleSchoolTable,
    testing::Values(
        TSchoolCase{"SumWithConstant", Linear(TRuleFamily::A2, {3, -2, -1}, {-1, 3}),
                    "F(X) = 3\u00b7F(X\u22121) \u2212 2\u00b7F(X\u22122) \u2212 1, F(1) = \u22121, F(2) = 3"},
        TSchoolCase{"Factor", WithFactor(TRuleFamily::H2, {4, -6, 1, 0}),
                    "F(X) = (4\u00b7X\u22126)/X\u00b7F(X\u22121), F(1) = 1"},
        TSchoolCase{"FactorOverAProduct", WithFactor(TRuleFamily::H2, {-2, -4, 3, 0}),
                    "F(X) = (\u22122\u00b7X\u22124)/(3\u00b7X)\u00b7F(X\u22121), F(1) = 1"},
        TSchoolCase{"Power", WithPower({-2, TRational(-1, 3), 0, TRational(1, 2), -1, 0}),
                    "F(X) = \u22121/3\u00b7(\u22122)^(X\u22121) + 1/2\u00b7X\u00b2 \u2212 X"},
        TSchoolCase{"TwoSteps", Linear(TRuleFamily::T, {1, 2, 2, 0}, {1}),
                    "F(X) = F(X\u22121) + 2 f\xC3\xBCr gerade X, 2\u00b7F(X\u22121) f\xC3\xBCr ungerade X, F(1) = 1"}),
    [](const testing::TestParamInfo<TSchoolCase>& Info) { return std::string(Info.param.Name); });

// T's steps in words, each kind of step: a sum, a difference, a product, a negative or fractional
// factor, a product and a sum, no change; IA and IG by their first terms, fractions and signs
// included; none for the other families.
struct TWordsCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Record built by the helpers above.
    TRule Rule;
    // Expected wording, or std::nullopt for families RuleInWords does not describe.
    std::optional<std::string> Words;
};

// Stateless fixture for the wordings.
class RuleWordsTable : public testing::TestWithParam<TWordsCase> {};

// RuleInWords returns an optional string, so a nullopt row checks that no wording is given. For T
// the four coefficients are the factor and constant for even X, then for odd X. In {1, 2, 2, 0} a
// factor 1 drops out to give +2, and a constant 0 drops out to give the raised dot and 2. In
// UnchangedAndTimesMinus, factor 1 with constant 0 still prints as +0.
TEST_P(RuleWordsTable, SaysTheRuleInWords) { EXPECT_EQ(RuleInWords(GetParam().Rule), GetParam().Words); }

// IA and IG are described by the first three terms of each subsequence. IA {-3, 4} starting from 5
// and -2 gives 5, 2, -1 and -2, 2, 6. IG {1/2, -3} starting from 8 and 1 gives 8, 4, 2 and 1, -3,
// 9.
INSTANTIATE_TEST_SUITE_P(
    Records, RuleWordsTable,
    testing::Values(TWordsCase{"PlusAndTimes", Linear(TRuleFamily::T, {1, 2, 2, 0}, {1}), "abwechselnd +2 und \u00b72"},
                    TWordsCase{"MinusAndNegativeFactor", Linear(TRuleFamily::T, {1, -3, -2, 0}, {1}),
                               "abwechselnd \u22123 und \u00b7(\u22122)"},
                    TWordsCase{"FractionAndTimesPlus", Linear(TRuleFamily::T, {TRational(-1, 2), 0, 3, 1}, {4}),
                               "abwechselnd \u00b7(\u22121/2) und \u00b73 + 1"},
                    TWordsCase{"UnchangedAndTimesMinus", Linear(TRuleFamily::T, {1, 0, 2, -5}, {4}),
                               "abwechselnd +0 und \u00b72 \u2212 5"},
                    TWordsCase{"Arithmetic", Linear(TRuleFamily::IA, {-3, 4}, {5, -2}),
                               "im Wechsel 5, 2, \u22121, \u2026 und \u22122, 2, 6, \u2026"},
                    TWordsCase{"Geometric", Linear(TRuleFamily::IG, {TRational(1, 2), -3}, {8, 1}),
                               "im Wechsel 8, 4, 2, \u2026 und 1, \u22123, 9, \u2026"},
                    TWordsCase{"GeometricToFractions", Linear(TRuleFamily::IG, {TRational(1, 3), 2}, {1, 1}),
                               "im Wechsel 1, 1/3, 1/9, \u2026 und 1, 2, 4, \u2026"},
                    TWordsCase{"NoneForASum", Linear(TRuleFamily::L2, {1, 1}, {1, 1}), std::nullopt},
                    TWordsCase{"NoneForAPower", WithPower({2, 1, 1, 1, 0, 0}), std::nullopt}),
    [](const testing::TestParamInfo<TWordsCase>& Info) { return std::string(Info.param.Name); });

// Values beyond the fields that a rule must give as well: none, all of them right, one of them
// wrong (the first, the last of many); twelve Fibonacci numbers after seven.
struct TCheckCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Input values handed to Calculated.
    std::vector<std::string> Fields;
    // Values expected after the fields, in order from F(N+1). They are turned into TInteger, so
    // only whole numbers can be checked.
    std::vector<std::string> Checks;
    // The rule's formula, or empty for none.
    std::string Formula;
};

// Stateless fixture for the check values.
class RuleCheckValueTable : public testing::TestWithParam<TCheckCase> {};

TEST_P(RuleCheckValueTable, KeepsOnlyARuleThatGivesThemAll) {
    std::vector<TInteger> Checks;
    for (const std::string& Check : GetParam().Checks) {
        // Each string builds a TInteger in place.
        Checks.emplace_back(Check);
    }
    // The checks go to FindRule as a second argument, and the search must fail when its rule's
    // next values differ from any of them.
    const std::optional<TRule> Rule = FindRule(Calculated(GetParam().Fields), Checks);
    // An empty string stands for no rule, so rows with an empty Formula expect the search to fail.
    EXPECT_EQ(Rule ? RuleFormula(*Rule) : std::string(), GetParam().Formula);
}

// Shared by the check and values tables below.
const std::vector<std::string> FibonacciFields{"1", "1", "2", "3", "5", "8", "13"};
// The two-step sequence adds 2 at even X and doubles at odd X; its next values are 38, 76, 78.
const std::vector<std::string> TwoStepFields{"1", "3", "6", "8", "16", "18", "36"};
// Printed without the leading phrase, as RuleFormula writes it.
const char* const FibonacciFormula = "F(X) = F(X-1) + F(X-2), F(1) = 1, F(2) = 1";
// Same formula as the TwoSteps row of the main table, without its leading phrase.
const char* const TwoStepFormula = "F(X) = F(X-1) + 2 f\xC3\xBCr gerade X, 2*F(X-1) f\xC3\xBCr ungerade X, F(1) = 1";

// ThePolynomialsNext gives 127, the value the degree-six polynomial through 1 .. 64 takes at X = 8
// (the sum of C(7, k) for k up to 6, which is 128 - 1). Doubling predicts 128, so no rule remains.
// HalvingToFractions fails because halving 1 gives 1/2, not 0. TwoStepsFirstWrong fails at its
// first check, 39 against 38.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleCheckValueTable,
    testing::Values(TCheckCase{"None", {"1", "2", "4", "8", "16", "32", "64"}, {}, "F(X) = 2*F(X-1), F(1) = 1"},
                    TCheckCase{"AllRight",
                               {"1", "2", "4", "8", "16", "32", "64"},
                               {"128", "256", "512", "1024"},
                               "F(X) = 2*F(X-1), F(1) = 1"},
                    TCheckCase{"SecondWrong", {"1", "2", "4", "8", "16", "32", "64"}, {"128", "255"}, ""},
                    TCheckCase{"ThePolynomialsNext", {"1", "2", "4", "8", "16", "32", "64"}, {"127"}, ""},
                    TCheckCase{"TwelveFibonacci",
                               FibonacciFields,
                               {"21", "34", "55", "89", "144", "233", "377", "610", "987", "1597", "2584", "4181"},
                               FibonacciFormula},
                    TCheckCase{"TwelveFibonacciLastWrong",
                               FibonacciFields,
                               {"21", "34", "55", "89", "144", "233", "377", "610", "987", "1597", "2584", "4180"},
                               ""},
                    TCheckCase{"TwoStepsRight", TwoStepFields, {"38", "76", "78"}, TwoStepFormula},
                    TCheckCase{"TwoStepsFirstWrong", TwoStepFields, {"39", "78", "80"}, ""},
                    TCheckCase{"PowerPlusSquareRight",
                               {"3", "8", "17", "32", "57", "100", "177"},
                               {"320", "593"},
                               "F(X) = 2^X + X^2"},
                    TCheckCase{"HalvingToFractions", {"64", "32", "16", "8", "4", "2", "1"}, {"0"}, ""}),
    [](const testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });

// F(1) .. F(Count) of a found rule, for any count: fewer than the initial values, exactly the
// fields, beyond them, and a closed form's from X = 1.
struct TValuesCase {
    // Test name, passed through unchanged.
    const char* Name;
    // Input values handed to Calculated.
    std::vector<std::string> Fields;
    // How many values RuleValues is asked for, from 0 up to past the fields.
    int Count;
    // Expected F(1) .. F(Count) as text.
    std::vector<std::string> Values;
};

// Stateless fixture shared by both values tests.
class RuleValuesTable : public testing::TestWithParam<TValuesCase> {};

// RuleValues produces F(1) .. F(Count) from the record: the initial values first, then the
// recursion, or for P the closed form from X = 1. Count 2 on an L3 rule yields only two of its
// three initial values, and Count 0 yields none.
TEST_P(RuleValuesTable, GivesTheRulesValues) {
    const std::optional<TRule> Rule = FindRule(Calculated(GetParam().Fields));
    ASSERT_TRUE(Rule);
    EXPECT_EQ(Texts(RuleValues(*Rule, GetParam().Count)), GetParam().Values);
}

// The record holds its first values, worked out where the rule is found: those of the fields.
TEST_P(RuleValuesTable, HoldsItsOpening) {
    const std::optional<TRule> Rule = FindRule(Calculated(GetParam().Fields));
    ASSERT_TRUE(Rule);
    const std::vector<std::string>& Fields = GetParam().Fields;
    EXPECT_EQ(Texts(Rule->Opening), std::vector<std::string>(Fields.begin(), Fields.begin() + RuleOpeningCount));
}

// Fractions shows the halving rule going past 1, with 1/2 and 1/4 at X = 8 and 9. Interleaved
// continues each subsequence: 30 + 10 = 40 at X = 8 and 4 + 1 = 5 at X = 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuleValuesTable,
    testing::Values(
        TValuesCase{"None", FibonacciFields, 0, {}},
        TValuesCase{"FewerThanTheInitialValues", {"1", "1", "1", "3", "5", "9", "17", "31"}, 2, {"1", "1"}},
        TValuesCase{"TheFields", FibonacciFields, 7, FibonacciFields},
        TValuesCase{"Beyond", FibonacciFields, 12, {"1", "1", "2", "3", "5", "8", "13", "21", "34", "55", "89", "144"}},
        TValuesCase{"Fractions",
                    {"64", "32", "16", "8", "4", "2", "1"},
                    9,
                    {"64", "32", "16", "8", "4", "2", "1", "1/2", "1/4"}},
        TValuesCase{"ClosedForm",
                    {"3", "8", "17", "32", "57", "100", "177"},
                    9,
                    {"3", "8", "17", "32", "57", "100", "177", "320", "593"}},
        TValuesCase{"Interleaved",
                    {"1", "10", "2", "20", "3", "30", "4"},
                    10,
                    {"1", "10", "2", "20", "3", "30", "4", "40", "5", "50"}},
        TValuesCase{"TwoSteps", TwoStepFields, 10, {"1", "3", "6", "8", "16", "18", "36", "38", "76", "78"}}),
    [](const testing::TestParamInfo<TValuesCase>& Info) { return std::string(Info.param.Name); });

// RationalText reduces the fraction and puts the sign on the numerator, so -2/4 becomes -1/2. 2^70
// = 1180591620717411303424 over 3 shows that TInteger reaches past 64 bits.
TEST(RuleText, WritesExactValuesAndTheOneLineForm) {
    EXPECT_EQ(RationalText(TRational(-3)), "-3");
    EXPECT_EQ(RationalText(TRational(-2, 4)), "-1/2");
    EXPECT_EQ(RationalText(TRational(TInteger(1) << 70, 3)), "1180591620717411303424/3");
    const auto Rule = FindRule(Calculated({"1", "2", "4", "8", "16", "32", "64"}));
    ASSERT_TRUE(Rule);
    // RuleSummary joins the formula and the next three values on one line.
    EXPECT_EQ(RuleSummary(*Rule), "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \xE2\x80\x93 weiter mit 128, 256, 512");
    // Next holds exact values that compare directly with a plain integer.
    EXPECT_EQ(Rule->Next[0], 128);
}

// The one-line form of a rule in words gives the words in place of the formula, and the closed
// form is the rule's own for P, G's and A1's where they have one, and none otherwise.
TEST(RuleText, OneLineFormAndClosedFormOfTheNewFamilies) {
    const auto Steps = FindRule(Calculated(TwoStepFields));
    ASSERT_TRUE(Steps);
    EXPECT_EQ(RuleSummary(*Steps), "Einfachere Regel: abwechselnd +2 und \u00b72 \u2013 weiter mit 38, 76, 78");
    EXPECT_EQ(RuleClosedForm(*Steps), std::nullopt);
    const auto Interleaved = FindRule(Calculated({"1", "10", "2", "20", "3", "30", "4"}));
    ASSERT_TRUE(Interleaved);
    // Interleaved summaries name each subsequence's step (+1 and +10) rather than its first terms,
    // unlike RuleInWords.
    EXPECT_EQ(RuleSummary(*Interleaved), "Einfachere Regel: zwei Folgen, +1 und +10 \u2013 weiter mit 40, 5, 50");
    const auto Geometric = FindRule(Calculated({"3", "64", "-6", "32", "12", "16", "-24"}));
    ASSERT_TRUE(Geometric);
    EXPECT_EQ(RuleSummary(*Geometric),
              "Einfachere Regel: zwei Folgen, \u00b7(\u22122) und \u00b71/2 \u2013 weiter mit 8, 48, 4");
    const auto Power = FindRule(Calculated({"3", "8", "17", "32", "57", "100", "177"}));
    ASSERT_TRUE(Power);
    EXPECT_EQ(RuleSummary(*Power), "Einfachere Regel: F(X) = 2^X + X^2 \u2013 weiter mit 320, 593, 1124");
    // For P the closed form is the formula itself.
    EXPECT_EQ(RuleClosedForm(*Power), "F(X) = 2^X + X^2");
    const auto Doubling = FindRule(Calculated({"1", "2", "4", "8", "16", "32", "64"}));
    ASSERT_TRUE(Doubling);
    // Matches the third line of the Doubling row in the main table.
    EXPECT_EQ(RuleClosedForm(*Doubling), "F(X) = 2^(X-1)");
    // Dereferenced without a check; the Fibonacci row of the main table shows that this rule is
    // found.
    EXPECT_EQ(RuleClosedForm(*FindRule(Calculated(FibonacciFields))), std::nullopt);
}

// Only N is lowered and the seven values stay, so the exception comes from the count FindRule
// reads from N, not from the number of values held.
TEST(FindRule, NeedsSevenOrEightValues) {
    TCalculation Calculation = Calculated({"1", "2", "4", "8", "16", "32", "64"});
    Calculation.N = 6;
    // std::invalid_argument is the expected failure for N = 6.
    EXPECT_THROW(FindRule(Calculation), std::invalid_argument);
}

}  // namespace
