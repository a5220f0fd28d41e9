// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculator/Rule.h"
#include "calculator/RuleText.h"
#include "tests/RecordingHost.h"

namespace {

using namespace Zelvanor2Impl1;
using TestSupport::Calculated;

// The texts of the typed fields, and the complete list of lines RuleLines must return for them.
struct TRuleCase {
    const char* Name;
    std::vector<std::string> Fields;
    std::vector<std::string> Lines;
};

class RuleTable : public testing::TestWithParam<TRuleCase> {};

// The expected lines come from a separate computation with Python's exact fractions, which solves
// each family's equations by its own elimination.
TEST_P(RuleTable, ShowsTheRuleOfTheIndependentComputation) {
    // Calculated turns the field texts into the calculation that FindRule reads. RuleLines takes
    // the optional result, so a case with no rule expects exactly one line.
    EXPECT_EQ(RuleLines(FindRule(Calculated(GetParam().Fields))), GetParam().Lines);
}

// The whole expected output for values where no rule is found, shared by every case that has no
// rule.
const char* const NoRule = "Keine einfachere Regel gefunden.";

// A rule must fit every given value from the first one on. Each BrokenLast case changes only the
// last value and gets NoRule, as do DoublingFromTheSecond and ConstantFromTheSecond. Seven
// Tribonacci values give NoRule, while eight give the three-term rule. Next values may be
// fractions, as with Halving. The FullRange cases use the 32-bit extremes: -(-2147483648) - 1 =
// 2147483647 continues FullRangeExtremes. For AlternatingArithmetic, F(3) = -2*(-13) - 15 = 11 and
// F(8) = -2*3 - (-5) = -1.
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
                  {NoRule}}),
    [](const testing::TestParamInfo<TRuleCase>& Info) { return std::string(Info.param.Name); });

// The record the search leaves, one case for each family: coefficients or the factor, the initial
// values and the next three, as the independent computation gives them.
struct TRecordCase {
    const char* Name;
    // The values as typed into the fields; their count becomes N.
    std::vector<std::string> Fields;
    // The family that FindRule must report for these values.
    TRuleFamily Family;
    // The coefficients as RationalText, lag one first and a constant last where there is one. For
    // example, A1 {"2","1"} reads 2*F(X-1) + 1. The list is empty for H1 and H2, whose rule is
    // held in Factor.
    std::vector<std::string> Coefficients;
    // A, B, C, D of the factor of H1 and H2; empty for the others.
    std::vector<std::string> Factor;
    // The first values the rule starts from, one per step of its order: one value for G, A1, H1
    // and H2, two for L2 and A2, three for L3.
    std::vector<std::int32_t> Initial;
    // The three continued values, as RationalText.
    std::vector<std::string> Next;
};

// Renders each rational through RationalText so that records compare as plain strings. For
// example, the halving rule's coefficient becomes "1/2".
std::vector<std::string> Texts(const std::vector<TRational>& Values) {
    std::vector<std::string> Result;
    Result.reserve(Values.size());
    for (const TRational& Value : Values) {
        Result.push_back(RationalText(Value));
    }
    return Result;
}

class RuleRecordTable : public testing::TestWithParam<TRecordCase> {};

// Checks every part of the record FindRule leaves: family, coefficients, the factor where the case
// gives one, initial values, next values and N.
TEST_P(RuleRecordTable, HoldsTheFamilysParameters) {
    const TRecordCase& Case = GetParam();
    const std::optional<TRule> Rule = FindRule(Calculated(Case.Fields));
    // ASSERT rather than EXPECT, since every later line dereferences the rule.
    ASSERT_TRUE(Rule);
    EXPECT_EQ(Rule->Family, Case.Family);
    EXPECT_EQ(Texts(Rule->Coefficients), Case.Coefficients);
    // The factor is compared only for cases that list one; for the linear families its content is
    // not specified here.
    if (!Case.Factor.empty()) {
        const TRuleFactor& F = Rule->Factor;
        // H1 {1,1,0,2} is (X+1)/(0*X+2). With F(1) = 64 this gives F(2) = 64*3/2 = 96.
        EXPECT_EQ((std::vector<std::string>{F.A.str(), F.B.str(), F.C.str(), F.D.str()}), Case.Factor);
    }
    EXPECT_EQ(Rule->Initial, Case.Initial);
    // Next is copied into a vector of rationals through its iterators, so its three values compare
    // as text in order.
    EXPECT_EQ(Texts({Rule->Next.begin(), Rule->Next.end()}), Case.Next);
    // N is the number of values the rule was found from: seven here, or eight for the L3 case.
    EXPECT_EQ(Rule->N, static_cast<int>(Case.Fields.size()));
}

// One case per family that has a coefficient or factor record. For H2, {4,-6,1,0} is (4X-6)/X:
// F(2) = 2/2*1 = 1 and F(3) = 6/3*1 = 2, which continues the Catalan numbers.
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
                    {"57", "105", "193"}}),
    [](const testing::TestParamInfo<TRecordCase>& Info) { return std::string(Info.param.Name); });

// The formula's text from records made by hand, apart from the search: signs, ones left out, zero
// terms left out, the constant last, and the factor's forms.
struct TFormulaCase {
    // Names the case.
    const char* Name;
    // A rule built by hand, so the formula text is tested without FindRule.
    TRule Rule;
    // The exact text RuleFormula must return.
    const char* Formula;
};

// Sets only family, coefficients and initial values; every other field of TRule keeps its default
// value.
TRule Linear(TRuleFamily Family, std::vector<TRational> Coefficients, std::vector<std::int32_t> Initial) {
    TRule Rule;
    Rule.Family = Family;
    Rule.Coefficients = std::move(Coefficients);
    Rule.Initial = std::move(Initial);
    return Rule;
}

// Initial is fixed at {1}, so each factor case expects the text to end in ", F(1) = 1".
TRule WithFactor(TRuleFamily Family, TRuleFactor Factor) {
    TRule Rule;
    Rule.Family = Family;
    Rule.Factor = std::move(Factor);
    Rule.Initial = {1};
    return Rule;
}

class RuleFormulaTable : public testing::TestWithParam<TFormulaCase> {};

TEST_P(RuleFormulaTable, WritesTheRecord) { EXPECT_EQ(RuleFormula(GetParam().Rule), GetParam().Formula); }

// A coefficient of one is left out ("-F(X-1)", "X*F(X-1)"). A zero coefficient drops its term
// while the later terms keep their lag: L3 {1,0,-3} yields F(X-3). The constant comes last. The
// factor gets parentheses only around a numerator of two terms and a denominator of two terms.
// With a = 0 in {0,3,2,1}, the numerator shrinks to the constant 3.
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
        TFormulaCase{"FactorOverTwoTerms", WithFactor(TRuleFamily::H2, {1, 3, 1, -1}),
                     "F(X) = (X+3)/(X-1)*F(X-1), F(1) = 1"},
        TFormulaCase{"ConstantOverTwoTerms", WithFactor(TRuleFamily::H2, {0, 3, 2, 1}),
                     "F(X) = 3/(2*X+1)*F(X-1), F(1) = 1"}),
    [](const testing::TestParamInfo<TFormulaCase>& Info) { return std::string(Info.param.Name); });

// RationalText reduces -2/4 to "-1/2". It prints 2^70/3 with all its digits, so values are not
// limited to 64 bits.
TEST(RuleText, WritesExactValuesAndTheOneLineForm) {
    EXPECT_EQ(RationalText(TRational(-3)), "-3");
    EXPECT_EQ(RationalText(TRational(-2, 4)), "-1/2");
    EXPECT_EQ(RationalText(TRational(TInteger(1) << 70, 3)), "1180591620717411303424/3");
    const auto Rule = FindRule(Calculated({"1", "2", "4", "8", "16", "32", "64"}));
    ASSERT_TRUE(Rule);
    // RuleSummary puts the rule and its next values on one line, with "weiter mit" after a dash in
    // place of the separate continuation line.
    EXPECT_EQ(RuleSummary(*Rule), "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \xE2\x80\x93 weiter mit 128, 256, 512");
    // Next holds exact values that compare directly with a whole number.
    EXPECT_EQ(Rule->Next[0], 128);
}

// FindRule checks the calculation's N rather than the number of fields: with seven fields typed
// and N set to 6, it throws invalid_argument.
TEST(FindRule, NeedsSevenOrEightValues) {
    TCalculation Calculation = Calculated({"1", "2", "4", "8", "16", "32", "64"});
    Calculation.N = 6;
    EXPECT_THROW(FindRule(Calculation), std::invalid_argument);
}

}  // namespace
