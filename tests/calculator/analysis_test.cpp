// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/RuleText.h"
#include "calculator/known/KnownText.h"
#include "tests/calculator/RecordingHost.h"
#include "tests/calculator/ThrowingSteps.h"

namespace {

using namespace Zelvanor2Impl1;
using TestSupport::Calculated;

struct TAnalysisCase {
    const char* Name;
    std::vector<std::string> Fields;
    std::int64_t Next;
    // The rule's F(N+1) where it differs from the polynomial's, as RationalText writes it; empty
    // for none.
    const char* RuleNext;
    bool HasRule;
};

class AnalysisTable : public testing::TestWithParam<TAnalysisCase> {};

// The polynomial's next values come from Python's alternating binomial sum, the rule's from its
// formula.
TEST_P(AnalysisTable, HoldsTheNextValuesOfPolynomialAndRule) {
    const TAnalysisCase& Case = GetParam();
    const TAnalysis Analysis = Analyse(Calculated(Case.Fields));
    EXPECT_EQ(Analysis.Next, Case.Next);
    EXPECT_EQ(Analysis.Rule.has_value(), Case.HasRule);
    EXPECT_EQ(Analysis.RuleNext ? Analysis.RuleNext->str() : std::string(), Case.RuleNext);
    EXPECT_EQ(Analysis.Scheme.Rows.front().Continued.front(), Case.Next);
}

INSTANTIATE_TEST_SUITE_P(
    Results, AnalysisTable,
    testing::Values(TAnalysisCase{"PowersOfTwo", {"1", "2", "4", "8", "16", "32", "64"}, 127, "128", true},
                    TAnalysisCase{"Fibonacci", {"1", "2", "3", "5", "8", "13", "21", "34"}, 63, "55", true},
                    // A rule that agrees with the polynomial is not marked apart.
                    TAnalysisCase{"RuleAgrees", {"3", "5", "7", "9", "11", "13", "15"}, 17, "", false},
                    TAnalysisCase{"NoRule", {"1", "2", "4", "8", "10", "20", "40"}, 1, "", false}),
    [](const testing::TestParamInfo<TAnalysisCase>& Info) { return std::string(Info.param.Name); });

// The first named sequence's next term is marked apart only where neither the polynomial nor the
// rule goes on with it.
TEST(Analysis, MarksTheNamedSequencesNextTermWhereItIsNew) {
    const TAnalysis Primes = Analyse(Calculated({"2", "3", "5", "7", "11", "13", "17"}));
    ASSERT_FALSE(Primes.Known.empty());
    EXPECT_EQ(Primes.Known.front().Oeis, "A000040");
    EXPECT_EQ(Primes.Next, 72);
    EXPECT_EQ(Primes.KnownNext, TInteger(19));

    const TAnalysis Powers = Analyse(Calculated({"1", "2", "4", "8", "16", "32", "64"}));
    ASSERT_FALSE(Powers.Known.empty());
    EXPECT_EQ(Powers.Known.front().Next[0], 128);
    EXPECT_FALSE(Powers.KnownNext);
}

// Each part asked for is the full analysis' own, and the parts not asked for stay empty; the known
// sequences bring the rule with them, as it decides whether their next term is new.
TEST(Analysis, WorksOutThePartsAskedFor) {
    const TCalculation Powers = Calculated({"1", "2", "4", "8", "16", "32", "64"});
    const TAnalysis All = Analyse(Powers);
    for (const TSections Parts : {TSections{}, TSections{.Differences = true}, TSections{.Rule = true},
                                  TSections{.Known = true}, TSections{.Differences = true, .Known = true}}) {
        const TAnalysis Some = Analyse(Powers, Parts);
        const std::string Asked =
            std::string(Parts.Differences ? "d" : "") + (Parts.Rule ? "r" : "") + (Parts.Known ? "k" : "");
        EXPECT_EQ(Some.Next, 127) << Asked;
        EXPECT_EQ(AnalysisText(Some, Parts), AnalysisText(All, Parts)) << Asked;
        EXPECT_EQ(Some.Scheme.Rows.empty(), !Parts.Differences) << Asked;
        EXPECT_EQ(Some.Rule.has_value(), Parts.Rule || Parts.Known) << Asked;
        EXPECT_EQ(Some.Known.empty(), !Parts.Known) << Asked;
        EXPECT_FALSE(Some.KnownNext) << Asked;
    }
    const TAnalysis Primes = Analyse(Calculated({"2", "3", "5", "7", "11", "13", "17"}), {.Known = true});
    EXPECT_EQ(Primes.KnownNext, TInteger(19));
}

TEST(Analysis, RefusesWhatIsNoResult) {
    TCalculation Empty;
    EXPECT_THROW(static_cast<void>(Analyse(Empty)), std::invalid_argument);
}

// The sections come in one order whatever is asked, and each is the text of its own renderer.
TEST(AnalysisText, SectionsInTheirOrder) {
    const TAnalysis Analysis = Analyse(Calculated({"1", "2", "4", "8", "16", "32", "64"}));
    const std::string Scheme = FormatDifferences(Analysis.Scheme);
    const std::string Rule =
        "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1\n"
        "Nach dieser Regel geht es weiter mit 128, 256, 512\n"
        "Geschlossene Form: F(X) = 2^(X-1)\n";
    EXPECT_EQ(AnalysisText(Analysis, {}), "");
    EXPECT_EQ(AnalysisText(Analysis, {.Differences = true}), Scheme);
    EXPECT_EQ(AnalysisText(Analysis, {.Rule = true}), Rule);
    EXPECT_EQ(AnalysisText(Analysis, {.Differences = true, .Rule = true}), Scheme + Rule);
    const std::string Known = AnalysisText(Analysis, {.Known = true});
    EXPECT_EQ(Known.rfind("Bekannte Folge: ", 0), 0U) << Known;
    EXPECT_EQ(AnalysisText(Analysis, {.Differences = true, .Rule = true, .Known = true}), Scheme + Rule + Known);
}

// What the guard reported, in order.
struct TFaultLog {
    std::vector<std::pair<TPart, std::string>> Faults;
    [[nodiscard]] TPartFault Handler() {
        return [this](TPart Part, const std::string& What) { Faults.emplace_back(Part, What); };
    }
};

// Without a fault the guarded analysis is Analyse's, and nothing is reported.
TEST(AnalyseGuarded, IsAnalyseWhenNoPartThrows) {
    for (const std::vector<std::string>& Fields :
         {std::vector<std::string>{"1", "2", "4", "8", "16", "32", "64"},
          std::vector<std::string>{"2", "3", "5", "7", "11", "13", "17"},
          std::vector<std::string>{"1", "2", "4", "8", "10", "20", "40", "80"},
          std::vector<std::string>{"-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648",
                                   "2147483647", "-2147483648", "2147483647"}}) {
        const TCalculation Calculation = Calculated(Fields);
        TFaultLog Log;
        const TAnalysis Guarded = AnalyseGuarded(Calculation, {}, Log.Handler());
        const TAnalysis Plain = Analyse(Calculation);
        EXPECT_TRUE(Log.Faults.empty()) << Fields.front();
        EXPECT_FALSE(Guarded.Failed.Any()) << Fields.front();
        EXPECT_EQ(AnalysisText(Guarded, AllSections), AnalysisText(Plain, AllSections)) << Fields.front();
        EXPECT_EQ(SummaryLine(Guarded), SummaryLine(Plain)) << Fields.front();
        EXPECT_EQ(NextValueLine(Guarded), NextValueLine(Plain)) << Fields.front();
    }
}

struct TFailingPart {
    const char* Name;
    TPart Part;
    // The line below the fields and the graph's next value for 1, 2, 4, 8, 16, 32, 64.
    std::string Summary;
    std::string Next;
};

class AnalyseGuardedTable : public testing::TestWithParam<TFailingPart> {};

// A part that throws is reported once, holds nothing and is marked, its section of the text says
// that it could not be worked out, and every other part is worked out as Analyse does.
TEST_P(AnalyseGuardedTable, KeepsTheOtherPartsOfAPartThatThrows) {
    const TFailingPart& Case = GetParam();
    const TCalculation Powers = Calculated({"1", "2", "4", "8", "16", "32", "64"});
    TFaultLog Log;
    const TAnalysis Guarded = AnalyseGuarded(Powers, TestSupport::ThrowingSteps(Case.Part), Log.Handler());
    const TAnalysis Plain = Analyse(Powers);
    ASSERT_EQ(Log.Faults.size(), 1U);
    EXPECT_EQ(Log.Faults.front().first, Case.Part);
    EXPECT_EQ(Log.Faults.front().second, "bad rational: zero denominator");
    EXPECT_EQ(Guarded.Next, 127);
    const std::pair<TPart, TSections> Sections[] = {
        {TPart::Differences, {.Differences = true}}, {TPart::Rule, {.Rule = true}}, {TPart::Known, {.Known = true}}};
    for (const auto& [Part, Section] : Sections) {
        EXPECT_EQ(AnalysisText(Guarded, Section),
                  Part == Case.Part ? std::string(UnavailableLine(Part)) + "\n" : AnalysisText(Plain, Section))
            << UnavailableLine(Part);
    }
    EXPECT_EQ(Guarded.Failed.Differences, Case.Part == TPart::Differences);
    EXPECT_EQ(Guarded.Failed.Rule, Case.Part == TPart::Rule);
    EXPECT_EQ(Guarded.Failed.Known, Case.Part == TPart::Known);
    EXPECT_EQ(Guarded.Scheme.Rows.empty(), Case.Part == TPart::Differences);
    EXPECT_EQ(Guarded.Rule.has_value(), Case.Part != TPart::Rule);
    EXPECT_EQ(Guarded.Known.empty(), Case.Part == TPart::Known);
    EXPECT_EQ(SummaryLine(Guarded), Case.Summary);
    EXPECT_EQ(NextValueLine(Guarded), Case.Next);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, AnalyseGuardedTable,
    testing::Values(
        TFailingPart{"Differences", TPart::Differences,
                     "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \u2013 weiter mit 128, 256, 512; Bekannte Folge: "
                     "Zweierpotenzen",
                     "N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 (nach der Formel)"},
        // Without the rule, the sequence's next term is the one way on that differs from the
        // polynomial's.
        TFailingPart{
            "Rule", TPart::Rule,
            "Bekannte Folge: Zweierpotenzen \u2013 weiter mit 128, 256, 512; Regel: nicht berechenbar",
            "N\u00e4chster Wert: F(8) = 128 (Zweierpotenzen), F(8) = 127 (nach der Formel) (Regel: nicht berechenbar)"},
        TFailingPart{"Known", TPart::Known,
                     "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \u2013 weiter mit 128, 256, 512; Bekannte Folgen: "
                     "nicht berechenbar",
                     "N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 (nach der Formel) (Bekannte Folgen: "
                     "nicht berechenbar)"}),
    [](const testing::TestParamInfo<TFailingPart>& Info) { return std::string(Info.param.Name); });

// Without a rule or a named sequence the line below the fields still gives the polynomial's next
// value, and says what could not be worked out after it.
TEST(AnalyseGuarded, SaysWhatFailedBesideTheNextValue) {
    TAnalysisSteps Steps = TestSupport::ThrowingSteps(TPart::Rule);
    Steps.Known = TestSupport::ThrowingSteps(TPart::Known).Known;
    TFaultLog Log;
    const TAnalysis Guarded = AnalyseGuarded(Calculated({"1", "2", "4", "8", "10", "20", "40"}), Steps, Log.Handler());
    EXPECT_EQ(Log.Faults.size(), 2U);
    EXPECT_EQ(SummaryLine(Guarded),
              "N\u00e4chster Wert: F(8) = 1; Regel: nicht berechenbar; Bekannte Folgen: nicht berechenbar");
    EXPECT_EQ(AnalysisText(Guarded, {.Rule = true, .Known = true}),
              std::string(RuleUnavailableLine) + "\n" + std::string(KnownUnavailableLine) + "\n");
}

// What is not a standard exception is caught too; the next value, the result's own, is not
// guarded, so a calculation that is no result still throws.
TEST(AnalyseGuarded, CatchesAnyExceptionOfAPartButNotOfTheResult) {
    TAnalysisSteps Steps;
    Steps.Scheme = [](const TCalculation&) -> TDifferenceScheme { throw 42; };
    TFaultLog Log;
    const TAnalysis Guarded = AnalyseGuarded(Calculated({"1", "2", "4", "8", "10", "20", "40"}), Steps, Log.Handler());
    ASSERT_EQ(Log.Faults.size(), 1U);
    EXPECT_EQ(Log.Faults.front(), std::make_pair(TPart::Differences, std::string("unbekannte Ausnahme")));
    EXPECT_EQ(AnalysisText(Guarded, {.Differences = true}), "Differenzen: nicht berechenbar\n");
    EXPECT_THROW(static_cast<void>(AnalyseGuarded(TCalculation{}, {}, Log.Handler())), std::invalid_argument);
}

struct TCheckCase {
    const char* Name;
    std::vector<std::string> Fields;
    std::vector<std::int32_t> Checks;
    // The formula's hits and first miss (0 for none), the rule's (-1 for no rule).
    int FormulaHits;
    int FormulaMiss;
    int RuleHits;
    const char* Line;
};

class CheckValues : public testing::TestWithParam<TCheckCase> {};

// The formula is counted against every check value; a rule is kept only where it gives them all;
// the line says who gives them and where the formula goes its own way.
TEST_P(CheckValues, AreCountedAndSaid) {
    const TCheckCase& Case = GetParam();
    const TAnalysis Analysis = Analyse(Calculated(Case.Fields), AllSections, Case.Checks);
    const TChecks& Checks = Analysis.Checks;
    EXPECT_EQ(Checks.Values, Case.Checks);
    EXPECT_EQ(Checks.Formula.size(), Case.Checks.size());
    EXPECT_EQ(Checks.FormulaCount.Hits, Case.FormulaHits);
    EXPECT_EQ(Checks.FormulaCount.FirstMiss.value_or(0), Case.FormulaMiss);
    EXPECT_EQ(Checks.RuleCount ? Checks.RuleCount->Hits : -1, Case.RuleHits);
    // Without check values a rule stands on the fields alone.
    EXPECT_EQ(Analysis.Rule.has_value(), Case.RuleHits >= 0 || Case.Checks.empty());
    EXPECT_EQ(CheckLine(Analysis), Case.Line);
    const std::string Text = AnalysisText(Analysis, {.Rule = true});
    EXPECT_TRUE(std::string_view(Text).ends_with(std::string(Case.Line) + (Case.Checks.empty() ? "" : "\n"))) << Text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckValues,
    testing::Values(
        TCheckCase{"None", {"1", "2", "4", "8", "16", "32", "64", "128"}, {}, 0, 0, -1, ""},
        TCheckCase{"RuleGivesThem",
                   {"1", "2", "4", "8", "16", "32", "64", "128"},
                   {256, 512, 1024},
                   0,
                   9,
                   3,
                   "Pr\u00fcfwerte F(9) bis F(11): Regel und Zweierpotenzen treffen alle 3, die Formel weicht ab F(9) "
                   "ab (gegeben 256, nach der Formel 255)"},
        // One wrong check value, the last: the rule goes; the formula misses already at the first.
        TCheckCase{"OneWrong",
                   {"1", "2", "4", "8", "16", "32", "64", "128"},
                   {256, 511},
                   0,
                   9,
                   -1,
                   "Pr\u00fcfwerte F(9) bis F(10): die Formel weicht ab F(9) ab (gegeben 256, nach der Formel 255)"},
        TCheckCase{"FormulaGivesThem",
                   {"1", "4", "9", "16", "25", "36", "49", "64"},
                   {81, 100},
                   2,
                   0,
                   -1,
                   "Pr\u00fcfwerte F(9) bis F(10): Formel und Quadratzahlen treffen beide Pr\u00fcfwerte"},
        TCheckCase{"FormulaMissesLater",
                   {"1", "4", "9", "16", "25", "36", "49", "64"},
                   {81, 99, 121},
                   2,
                   10,
                   -1,
                   "Pr\u00fcfwerte F(9) bis F(11): die Formel weicht ab F(10) ab (gegeben 99, nach der Formel 100)"},
        TCheckCase{"One",
                   {"1", "2", "4", "8", "16", "32", "64", "128"},
                   {256},
                   0,
                   9,
                   1,
                   "Pr\u00fcfwert F(9): Regel und Zweierpotenzen treffen ihn, die Formel weicht ab (gegeben 256, nach "
                   "der Formel 255)"}),
    [](const testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });

// Over a family of values, the polynomial's values beyond the fields are its next value and the
// scheme's continuation, and the rule's are its continuation.
TEST(CheckValuesProperty, PolynomialAndRuleValuesGoOnAsTheirContinuations) {
    std::mt19937 Random(20261218);
    std::uniform_int_distribution<std::int32_t> Small(-1000, 1000);
    for (int Round = 0; Round < 300; ++Round) {
        const int N = Round % 2 == 0 ? 7 : 8;
        std::vector<std::string> Fields;
        Fields.reserve(static_cast<std::size_t>(N));
        // Every third round a geometric start, so that there is a rule to follow.
        const std::int32_t Base = Small(Random) % 4;
        for (int i = 0; i < N; ++i) {
            Fields.push_back(std::to_string(Round % 3 == 0 ? (Base + 5) * (1 << i) : Small(Random)));
        }
        const TCalculation Calculation = Calculated(Fields);
        const std::vector<TInteger> Values = PolynomialValues(Calculation, 3);
        const TDifferenceScheme Scheme = Differences(Calculation);
        ASSERT_EQ(Values.front(), TInteger(NextValue(Calculation)));
        for (std::size_t i = 0; i < Values.size(); ++i) {
            EXPECT_EQ(Values[i], TInteger(Scheme.Rows.front().Continued.at(i))) << Round;
        }
        if (const std::optional<TRule> Rule = FindRule(Calculation)) {
            const std::vector<TRational> Values = RuleValues(*Rule, N + 3);
            const std::vector<TRational> Continued(Values.begin() + N, Values.end());
            ASSERT_EQ(Continued.size(), 3U);
            for (std::size_t i = 0; i < Continued.size(); ++i) {
                EXPECT_EQ(Continued[i], Rule->Next.at(i)) << Round;
            }
            // Check values that the rule gives keep it; one changed drops it.
            std::vector<std::int32_t> Checks;
            for (const TRational& Value : Continued) {
                if (denominator(Value) == 1 && abs(numerator(Value)) < 1000000000) {
                    Checks.push_back(numerator(Value).convert_to<std::int32_t>());
                }
            }
            if (Checks.size() == 3) {
                EXPECT_TRUE(Analyse(Calculation, {.Rule = true}, Checks).Rule) << Round;
                Checks.back() += 1;
                EXPECT_FALSE(Analyse(Calculation, {.Rule = true}, Checks).Rule) << Round;
            }
        }
    }
}

// The polynomial's values far out, where the scheme's sums leave 64 bits, are those of its
// coefficients, evaluated exactly: full-range lines continued for the most check values.
TEST(CheckValuesProperty, PolynomialValuesBeyondSixtyFourBitsAreTheCoefficients) {
    std::mt19937 Random(20261219);
    std::uniform_int_distribution<std::int32_t> Full(INT32_MIN, INT32_MAX);
    for (int Round = 0; Round < 20; ++Round) {
        const int N = Round % 2 == 0 ? 7 : 8;
        std::vector<std::string> Fields;
        Fields.reserve(static_cast<std::size_t>(N));
        for (int i = 0; i < N; ++i) {
            Fields.push_back(std::to_string(Full(Random)));
        }
        const TCalculation Calculation = Calculated(Fields);
        const std::vector<TInteger> Values = PolynomialValues(Calculation, MaxCheckValues);
        ASSERT_EQ(Values.size(), MaxCheckValues);
        EXPECT_GT(abs(Values.back()), TInteger(1) << 62) << Round;
        for (const std::size_t At : {std::size_t{0}, std::size_t{1}, MaxCheckValues / 2, MaxCheckValues - 1}) {
            const int X = N + 1 + static_cast<int>(At);
            TRational Exact = 0;
            for (int k = 0; k < N; ++k) {
                const Math_u::TFraction& C = Calculation.Coefficients[static_cast<std::size_t>(k)];
                Exact = Exact * X + Quotient(TInteger(C.Num), TInteger(C.Den));
            }
            EXPECT_EQ(TRational(Values[At]), Exact) << Round << " at X = " << X;
        }
    }
}

}  // namespace
