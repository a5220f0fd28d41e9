// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AnalysisText.h"

#include <string>

#include "calculator/RuleText.h"

namespace Zelvanor2Impl1 {

std::string AnalysisText(const TAnalysis& Analysis, const TSections& Sections) {
    std::string Text;
    if (Sections.Differences) {
        Text = FormatDifferences(Analysis.Scheme);
    }
    if (Sections.Rule) {
        for (const std::string& Line : RuleLines(Analysis.Rule)) {
            Text.append(Line).push_back('\n');
        }
    }
    return Text;
}

std::string SummaryLine(const TAnalysis& Analysis) {
    if (Analysis.Rule) {
        return RuleSummary(*Analysis.Rule);
    }
    return "N\u00e4chster Wert: F(" + std::to_string(Analysis.Calculation.N + 1) +
           ") = " + std::to_string(Analysis.Next);
}

}  // namespace Zelvanor2Impl1
