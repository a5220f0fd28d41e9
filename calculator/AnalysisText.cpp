// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AnalysisText.h"

#include <algorithm>
#include <string>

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

namespace {

// "Nächster Wert: F(8) = 1", the polynomial's next value (the umlaut as its UTF-8 bytes, whatever
// the compiler takes the source's characters for).
std::string PolynomialNext(const TAnalysis& Analysis) {
    return "N\xC3\xA4"
           "chster Wert: F(" +
           std::to_string(Analysis.Calculation.N + 1) + ") = " + std::to_string(Analysis.Next);
}

}  // namespace

std::string NextValueLine(const TAnalysis& Analysis) {
    std::string Text = PolynomialNext(Analysis);
    if (Analysis.RuleNext) {
        Text += " (nach der Regel: " + RationalText(*Analysis.RuleNext) + ")";
    }
    if (Analysis.KnownNext) {
        Text += " (" + Analysis.Known.front().Name + ": " + Analysis.KnownNext->str() + ")";
    }
    return Text;
}

std::string SummaryLine(const TAnalysis& Analysis) {
    if (Analysis.Known.empty()) {
        return Analysis.Rule ? RuleSummary(*Analysis.Rule) : PolynomialNext(Analysis);
    }
    const TKnownMatch& Known = Analysis.Known.front();
    if (!Analysis.Rule) {
        return KnownSummary(Known);
    }
    // Beside a rule that goes on alike, the sequence's name says it all.
    const bool Alike =
        std::equal(Known.Next.begin(), Known.Next.end(), Analysis.Rule->Next.begin(),
                   [](const TInteger& Term, const TRational& Value) { return TRational(Term) == Value; });
    return RuleSummary(*Analysis.Rule) + "; " + (Alike ? "Bekannte Folge: " + Known.Name : KnownSummary(Known));
}

}  // namespace Zelvanor2Impl1
