// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "tests/RecordingHost.h"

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

}  // namespace
