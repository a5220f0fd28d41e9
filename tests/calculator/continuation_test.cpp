// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every way of going on, the polynomial's, the rule's and the named sequences', goes on after the
// last value given, field or check value, and its texts say where once check values hide that
// place from the fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/ContinuationText.h"
#include "tests/calculator/RecordingHost.h"

namespace {

using namespace Zelvanor2Impl1;
using TValues = std::vector<std::int32_t>;

// The first N values as the fields' texts, the rest as check values.
TAnalysis AnalysedLine(const TValues& Line, std::size_t N) {
    std::vector<std::string> Fields;
    for (std::size_t I = 0; I < N; ++I) {
        Fields.push_back(std::to_string(Line[I]));
    }
    const TValues Checks(Line.begin() + static_cast<std::ptrdiff_t>(N), Line.end());
    return Analyse(TestSupport::Calculated(Fields), AllSections, Checks);
}

struct TExampleCase {
    const char* Name;
    TValues Line;
    // The rule's continuation line, the shortest wording below the fields, the next value line.
    const char* RuleLine;
    const char* Shortest;
    const char* NextLine;
};

class ContinuationExamples : public testing::TestWithParam<TExampleCase> {};

TEST_P(ContinuationExamples, GoOnAfterTheLastValueGiven) {
    const TExampleCase& Case = GetParam();
    const TAnalysis Analysis = AnalysedLine(Case.Line, 8);
    const std::string Text = AnalysisText(Analysis, {.Rule = true});
    EXPECT_NE(Text.find(std::string(Case.RuleLine) + "\n"), std::string::npos) << Text;
    EXPECT_EQ(ShorterSummaryLines(Analysis).back(), Case.Shortest);
    EXPECT_EQ(NextValueLine(Analysis), Case.NextLine);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContinuationExamples,
    testing::Values(TExampleCase{"FibonacciFromTwo",
                                 {1, 2, 3, 5, 8, 13, 21, 34, 55, 89},
                                 "Nach dieser Regel geht es weiter mit F(11) = 144, 233, 377",
                                 "Fibonacci-Folge \u2013 weiter mit F(11) = 144, 233, 377",
                                 "N\u00e4chster Wert: F(11) = 144 (nach der Regel), F(11) = 395 (nach der Formel)"},
                    // Twenty pasted Fibonacci numbers: the rule and the sequence go on alike, which is said once.
                    TExampleCase{
                        "TwentyFibonacci",
                        {1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181, 6765},
                        "Nach dieser Regel geht es weiter mit F(21) = 10946, 17711, 28657",
                        "Fibonacci-Folge \u2013 weiter mit F(21) = 10946, 17711, 28657",
                        "N\u00e4chster Wert: F(21) = 10946 (nach der Regel), F(21) = -464131 (nach der Formel)"},
                    // A rule without a named sequence, one check value.
                    TExampleCase{"OneCheck",
                                 {1, 3, 6, 8, 16, 18, 36, 38, 76},
                                 "Nach dieser Regel geht es weiter mit F(10) = 78, 156, 158",
                                 "Nach der Regel weiter mit F(10) = 78, 156, 158",
                                 "N\u00e4chster Wert: F(10) = 78 (nach der Regel), F(10) = -3695 (nach der Formel)"},
                    // Without check values the texts stay as they were: the place is the one after the fields.
                    TExampleCase{"NoChecks",
                                 {1, 2, 4, 8, 16, 32, 64, 128},
                                 "Nach dieser Regel geht es weiter mit 256, 512, 1024",
                                 "Zweierpotenzen \u2013 weiter mit 256, 512, 1024",
                                 "N\u00e4chster Wert: F(9) = 256 (nach der Regel), F(9) = 255 (nach der Formel)"}),
    [](const testing::TestParamInfo<TExampleCase>& Info) { return std::string(Info.param.Name); });

// A line of a rule family: F(1) .. F(Count) from its first values and its step.
struct TFamilyLine {
    const char* Name;
    TValues Start;
    std::function<std::int64_t(const std::vector<std::int64_t>& F, int X)> Step;
};

std::vector<std::int64_t> LineOf(const TFamilyLine& Family, int Count) {
    std::vector<std::int64_t> F(Family.Start.begin(), Family.Start.end());
    for (int X = static_cast<int>(F.size()) + 1; X <= Count; ++X) {
        F.push_back(Family.Step(F, X));
    }
    F.resize(static_cast<std::size_t>(Count));
    return F;
}

std::vector<TFamilyLine> FamilyLines(std::int64_t S) {
    using TF = std::vector<std::int64_t>;
    const auto At = [](const TF& F, int X) { return F[static_cast<std::size_t>(X - 1)]; };
    return {
        {"G", {static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return -2 * At(F, X - 1); }},
        {"A1", {static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return 3 * At(F, X - 1) + 1; }},
        {"H1", {static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return X * At(F, X - 1); }},
        {"L2", {1, static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return At(F, X - 1) + 2 * At(F, X - 2); }},
        {"H2", {static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return (4 * X - 6) * At(F, X - 1) / X; }},
        {"IA",
         {static_cast<std::int32_t>(S), 10},
         [=](const TF& F, int X) { return At(F, X - 2) + (X % 2 == 1 ? 1 : 10); }},
        {"IG",
         {static_cast<std::int32_t>(S), 1},
         [=](const TF& F, int X) { return (X % 2 == 1 ? 2 : 3) * At(F, X - 2); }},
        {"A2", {1, static_cast<std::int32_t>(S)}, [=](const TF& F, int X) { return At(F, X - 1) + At(F, X - 2) + 1; }},
        {"P", {}, [=](const TF& /*F*/, int X) { return S * (std::int64_t{1} << X) + std::int64_t{X} * X; }},
        {"T",
         {static_cast<std::int32_t>(S)},
         [=](const TF& F, int X) { return X % 2 == 0 ? At(F, X - 1) + 2 : 2 * At(F, X - 1); }},
        {"L3",
         {1, 1, static_cast<std::int32_t>(S)},
         [=](const TF& F, int X) { return At(F, X - 1) + At(F, X - 2) + At(F, X - 3); }},
    };
}

// Whether Text names a continuation that starts at a place a value was given at: "mit F(k) = " for
// k up to Given, or one without a place although check values were given.
bool NamesAGivenPlace(const std::string& Text, int Given, bool AfterChecks) {
    for (std::size_t At = Text.find("eiter mit "); At != std::string::npos; At = Text.find("eiter mit ", At + 1)) {
        const std::string_view Rest = std::string_view(Text).substr(At + 10);
        if (!Rest.starts_with("F(")) {
            if (AfterChecks) {
                return true;
            }
            continue;
        }
        if (std::stoi(std::string(Rest.substr(2))) <= Given) {
            return true;
        }
    }
    return false;
}

// Over every rule family, with starts and check counts of its own: the rule found goes on at
// X = N+K+1 with the line's own values there, the polynomial too, and no text of a continuation
// names a place that a value was given at.
TEST(ContinuationProperty, EveryFamilyGoesOnAfterItsCheckValues) {
    int Lines = 0;
    int Rules = 0;
    for (const std::int64_t Start : {1, 2, 3, 5}) {
        for (const TFamilyLine& Family : FamilyLines(Start)) {
            for (const int K : {0, 1, 5}) {
                const int Given = 8 + K;
                const std::vector<std::int64_t> Line = LineOf(Family, Given + ContinuedCount);
                // The values given must be fields' values; the factorials leave them soonest.
                if (std::any_of(Line.begin(), Line.begin() + Given, [](std::int64_t Value) {
                        return Value < std::numeric_limits<std::int32_t>::min() ||
                               Value > std::numeric_limits<std::int32_t>::max();
                    })) {
                    continue;
                }
                ++Lines;
                const TValues Values(Line.begin(), Line.begin() + Given);
                const TAnalysis Analysis = AnalysedLine(Values, 8);
                const std::string Where = std::string(Family.Name) + " from " + std::to_string(Start) + " with " +
                                          std::to_string(K) + " check values";
                EXPECT_EQ(Analysis.FormulaContinued.First, Given + 1) << Where;
                EXPECT_EQ(Analysis.FormulaContinued.AfterChecks, K > 0) << Where;
                ASSERT_TRUE(Analysis.RuleContinued) << Where;
                ++Rules;
                EXPECT_EQ(Analysis.RuleContinued->First, Given + 1) << Where;
                for (int I = 0; I < ContinuedCount; ++I) {
                    EXPECT_EQ(Analysis.RuleContinued->Values[static_cast<std::size_t>(I)],
                              TRational(Line[static_cast<std::size_t>(Given + I)]))
                        << Where << " at F(" << Given + 1 + I << ")";
                }
                for (const TContinuation& Known : Analysis.KnownContinued) {
                    EXPECT_EQ(Known.First, Given + 1) << Where;
                }
                std::string Texts = AnalysisText(Analysis, AllSections) + SummaryLine(Analysis) + "\n";
                for (const std::string& Shorter : ShorterSummaryLines(Analysis)) {
                    Texts += Shorter + "\n";
                }
                EXPECT_FALSE(NamesAGivenPlace(Texts, Given, K > 0)) << Where << ":\n" << Texts;
                EXPECT_TRUE(
                    NextValueLine(Analysis).starts_with("N\u00e4chster Wert: F(" + std::to_string(Given + 1) + ")"))
                    << Where;
            }
        }
    }
    EXPECT_EQ(Rules, Lines);
    EXPECT_GE(Lines, 4 * 11 * 3 - 6);
}

struct TNamedCase {
    const char* Name;
    TValues Row;
};

class NamedContinuation : public testing::TestWithParam<TNamedCase> {};

// A named sequence matched on fields and check values goes on after the last of them, for every
// count of check values the row allows.
TEST_P(NamedContinuation, GoesOnAfterTheLastCheckValue) {
    const TValues& Row = GetParam().Row;
    for (std::size_t Given = 8; Given + ContinuedCount <= Row.size(); ++Given) {
        const TAnalysis Analysis =
            AnalysedLine(TValues(Row.begin(), Row.begin() + static_cast<std::ptrdiff_t>(Given)), 8);
        ASSERT_FALSE(Analysis.Known.empty()) << Given;
        ASSERT_EQ(Analysis.KnownContinued.size(), Analysis.Known.size());
        const TContinuation& Next = Analysis.KnownContinued.front();
        EXPECT_EQ(Next.First, static_cast<int>(Given) + 1);
        for (std::size_t I = 0; I < Next.Values.size(); ++I) {
            EXPECT_EQ(Next.Values[I], TRational(Row[Given + I])) << Given;
        }
        const std::string Weiter = "Weiter mit " + ContinuationText(Next) + "\n";
        EXPECT_NE(AnalysisText(Analysis, {.Known = true}).find(Weiter), std::string::npos) << Given;
        EXPECT_EQ(ContinuationText(Next).starts_with("F(" + std::to_string(Given + 1) + ") = "), Given > 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NamedContinuation,
    testing::Values(TNamedCase{"Primes", {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53}},
                    TNamedCase{"Squares", {1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169}},
                    TNamedCase{"Catalan", {1, 1, 2, 5, 14, 42, 132, 429, 1430, 4862, 16796, 58786, 208012}},
                    TNamedCase{"Triangular", {0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 91}}),
    [](const testing::TestParamInfo<TNamedCase>& Info) { return std::string(Info.param.Name); });

struct TCheckWordingCase {
    const char* Name;
    TValues Line;
    const char* Expected;
};

class CheckWording : public testing::TestWithParam<TCheckWordingCase> {};

// The verb agrees with its subject: one way of going on "trifft", several "treffen", a named
// sequence alone after "die Folge", whatever the number of its name, unless it is a Folge itself.
TEST_P(CheckWording, AgreesWithItsSubject) {
    EXPECT_EQ(CheckLine(AnalysedLine(GetParam().Line, 8)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckWording,
    testing::Values(
        TCheckWordingCase{"PluralName",
                          {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37},
                          "Pr\u00fcfwerte F(9) bis F(12): die Folge \u201ePrimzahlen\u201c trifft alle 4, die Formel "
                          "weicht ab F(9) ab (gegeben 23, nach der Formel -92)"},
        TCheckWordingCase{
            "NameAloneTwoChecks",
            {2, 3, 5, 7, 11, 13, 17, 19, 23, 29},
            "Pr\u00fcfwerte F(9) bis F(10): die Folge \u201ePrimzahlen\u201c trifft beide Pr\u00fcfwerte, "
            "die Formel weicht ab F(9) ab (gegeben 23, nach der Formel -92)"},
        TCheckWordingCase{"NameThatIsAFolge",
                          {0, 1, 3, 6, 2, 7, 13, 20, 12, 21, 11},
                          "Pr\u00fcfwerte F(9) bis F(11): die Recam\u00e1n-Folge trifft alle 3, die Formel weicht ab "
                          "F(9) ab (gegeben 12, nach der Formel 308)"},
        TCheckWordingCase{"RuleAndName",
                          {1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89},
                          "Pr\u00fcfwerte F(9) bis F(11): Regel und Fibonacci-Folge treffen alle 3, die Formel weicht "
                          "ab F(9) ab (gegeben 34, nach der Formel 21)"},
        TCheckWordingCase{
            "FormulaAlone", {5, 11, 21, 35, 53, 75, 101, 131, 165}, "Pr\u00fcfwert F(9): Formel trifft ihn"},
        TCheckWordingCase{
            "RuleAlone",
            {1, 3, 6, 8, 16, 18, 36, 38, 76},
            "Pr\u00fcfwert F(9): Regel trifft ihn, die Formel weicht ab (gegeben 76, nach der Formel -513)"},
        TCheckWordingCase{"TwoAndOne",
                          {1, 4, 13, 40, 121, 364, 1093, 3280, 9841},
                          "Pr\u00fcfwert F(9): Regel und Teilsummen der Dreierpotenzen treffen ihn, die Formel weicht "
                          "ab (gegeben 9841, nach der Formel 9457)"}),
    [](const testing::TestParamInfo<TCheckWordingCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
