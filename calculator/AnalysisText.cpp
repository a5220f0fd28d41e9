// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AnalysisText.h"

#include "calculator/KnownText.h"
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
    if (Sections.Known) {
        for (const std::string& Line : KnownLines(Analysis.Known)) {
            Text.append(Line).push_back('\n');
        }
    }
    return Text;
}

std::string NextValueLine(const TAnalysis& Analysis) {
    std::string Text =
        "N\xC3\xA4"
        "chster Wert: F(" +
        std::to_string(Analysis.Calculation.N + 1) + ") = " + std::to_string(Analysis.Next);
    if (Analysis.RuleNext) {
        Text += " (nach der Regel: " + RationalText(*Analysis.RuleNext) + ")";
    }
    if (Analysis.KnownNext) {
        Text += " (" + Analysis.Known.front().Name + ": " + Analysis.KnownNext->str() + ")";
    }
    return Text;
}

}  // namespace Zelvanor2Impl1
