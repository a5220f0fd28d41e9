// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shorter wordings of the line below the fields, for a window too narrow for the whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "tests/calculator/RecordingHost.h"

namespace {

using namespace Zelvanor2Impl1;
using TestSupport::Calculated;

struct TWordingCase {
    std::vector<std::string> Fields;
    std::vector<std::string> Shorter;
};

class ShorterSummaryTable : public testing::TestWithParam<TWordingCase> {};

TEST_P(ShorterSummaryTable, KeepTheNextValues) {
    const TAnalysis Analysis = Analyse(Calculated(GetParam().Fields));
    const std::vector<std::string> Shorter = ShorterSummaryLines(Analysis);
    EXPECT_EQ(Shorter, GetParam().Shorter);
    // Each is shorter than the one before it, the whole line first.
    std::string Longer = SummaryLine(Analysis);
    for (const std::string& Wording : Shorter) {
        EXPECT_LT(Wording.size(), Longer.size()) << Wording;
        Longer = Wording;
    }
}

INSTANTIATE_TEST_SUITE_P(Wordings, ShorterSummaryTable,
                         testing::Values(
                             // A rule that goes on as the named sequence does: the name with the rule, then the name.
                             TWordingCase{{"1", "2", "4", "8", "16", "32", "64"},
                                          {"Zweierpotenzen: F(X) = 2*F(X-1) \u2013 weiter mit 128, 256, 512",
                                           "Zweierpotenzen \u2013 weiter mit 128, 256, 512"}},
                             TWordingCase{{"1", "1", "2", "3", "5", "8", "13"},
                                          {"Fibonacci-Folge: F(X) = F(X-1) + F(X-2) \u2013 weiter mit 21, 34, 55",
                                           "Fibonacci-Folge \u2013 weiter mit 21, 34, 55"}},
                             // A named sequence alone: its name and its next terms.
                             TWordingCase{{"2", "3", "5", "7", "11", "13", "17"},
                                          {"Primzahlen \u2013 weiter mit 19, 23, 29"}},
                             // A rule alone.
                             TWordingCase{{"7", "12", "22", "42", "82", "162", "322"},
                                          {"Regel F(X) = 2*F(X-1) - 2 \u2013 weiter mit 642, 1282, 2562",
                                           "Nach der Regel weiter mit 642, 1282, 2562"}},
                             // Neither: the polynomial's next value is short already.
                             TWordingCase{{"1", "2", "4", "8", "10", "20", "40"}, {}}));

}  // namespace
