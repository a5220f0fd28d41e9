// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AnalysisText.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculator/CommandTexts.h"
#include "calculator/KnownText.h"
#include "calculator/RuleText.h"

namespace Zelvanor2Impl1 {

std::string_view UnavailableLine(TPart Part) {
    switch (Part) {
        case TPart::Differences:
            return DifferencesUnavailableLine;
        case TPart::Rule:
            return RuleUnavailableLine;
        case TPart::Known:
            break;
    }
    return KnownUnavailableLine;
}

std::string AnalysisText(const TAnalysis& Analysis, const TSections& Sections) {
    std::string Text;
    const auto AppendLines = [&Text](const std::vector<std::string>& Lines) {
        for (const std::string& Line : Lines) {
            Text.append(Line).push_back('\n');
        }
    };
    const auto AppendUnavailable = [&Text](TPart Part) { Text.append(UnavailableLine(Part)).push_back('\n'); };
    if (Sections.Differences) {
        if (Analysis.Failed.Differences) {
            AppendUnavailable(TPart::Differences);
        } else {
            Text = FormatDifferences(Analysis.Scheme);
        }
    }
    if (Sections.Rule) {
        if (Analysis.Failed.Rule) {
            AppendUnavailable(TPart::Rule);
        } else {
            AppendLines(RuleLines(Analysis.Rule));
        }
    }
    if (Sections.Known) {
        if (Analysis.Failed.Known) {
            AppendUnavailable(TPart::Known);
        } else {
            AppendLines(KnownLines(Analysis.Known));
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

// The parts that the next value and the line below the fields speak of and that could not be
// worked out, in their order.
std::vector<TPart> Unavailable(const TAnalysis& Analysis) {
    std::vector<TPart> Parts;
    if (Analysis.Failed.Rule) {
        Parts.push_back(TPart::Rule);
    }
    if (Analysis.Failed.Known) {
        Parts.push_back(TPart::Known);
    }
    return Parts;
}

}  // namespace

std::string NextValueLine(const TAnalysis& Analysis) {
    if (!Analysis.RuleNext && !Analysis.KnownNext) {
        std::string Text = PolynomialNext(Analysis);
        for (const TPart Part : Unavailable(Analysis)) {
            Text.append(" (").append(UnavailableLine(Part)).append(")");
        }
        return Text;
    }
    // The named sequence's and the rule's ways of going on first, the formula's last, so that the
    // line does not lead with the value that the sequence says otherwise.
    const std::string At = "F(" + std::to_string(Analysis.Calculation.N + 1) + ") = ";
    std::vector<std::string> Ways;
    if (Analysis.KnownNext) {
        Ways.push_back(At + Analysis.KnownNext->str() + " (" + Analysis.Known.front().Name + ")");
    }
    if (Analysis.RuleNext) {
        Ways.push_back(At + RationalText(*Analysis.RuleNext) + " (nach der Regel)");
    }
    Ways.push_back(At + std::to_string(Analysis.Next) + " (nach der Formel)");
    std::string Text =
        "N\xC3\xA4"
        "chster Wert: " +
        Ways.front();
    for (std::size_t i = 1; i < Ways.size(); ++i) {
        Text.append(", ").append(Ways[i]);
    }
    for (const TPart Part : Unavailable(Analysis)) {
        Text.append(" (").append(UnavailableLine(Part)).append(")");
    }
    return Text;
}

std::string SummaryLine(const TAnalysis& Analysis) {
    std::vector<std::string> Items;
    if (Analysis.Rule) {
        Items.push_back(RuleSummary(*Analysis.Rule));
    }
    if (!Analysis.Known.empty()) {
        const TKnownMatch& Known = Analysis.Known.front();
        // Beside a rule that goes on alike, the sequence's name says it all.
        const bool Alike =
            Analysis.Rule &&
            std::equal(Known.Next.begin(), Known.Next.end(), Analysis.Rule->Next.begin(),
                       [](const TInteger& Term, const TRational& Value) { return TRational(Term) == Value; });
        Items.push_back(Alike ? "Bekannte Folge: " + Known.Name : KnownSummary(Known));
    }
    if (Items.empty()) {
        Items.push_back(PolynomialNext(Analysis));
    }
    for (const TPart Part : Unavailable(Analysis)) {
        Items.emplace_back(UnavailableLine(Part));
    }
    std::string Line = Items.front();
    for (std::size_t i = 1; i < Items.size(); ++i) {
        Line.append("; ").append(Items[i]);
    }
    return Line;
}

std::vector<std::string> ShorterSummaryLines(const TAnalysis& Analysis) {
    if (!Analysis.Rule && Analysis.Known.empty()) {
        return {};
    }
    const std::string GoesOn = std::string(" ") + EnDash + " weiter mit ";
    std::string KnownNext;
    std::string Name;
    if (!Analysis.Known.empty()) {
        Name = Analysis.Known.front().Name;
        for (const TInteger& Term : Analysis.Known.front().Next) {
            KnownNext += (KnownNext.empty() ? "" : ", ") + Term.str();
        }
    }
    std::string Compact;
    std::string Shortest;
    if (Analysis.Rule) {
        const std::string Recurrence = RuleRecurrence(*Analysis.Rule);
        const std::string RuleNext = RuleContinuation(*Analysis.Rule);
        if (Name.empty()) {
            Compact = "Regel " + Recurrence + GoesOn + RuleNext;
            Shortest = "Nach der Regel weiter mit " + RuleNext;
        } else if (KnownNext == RuleNext) {
            Compact = Name + ": " + Recurrence + GoesOn + RuleNext;
            Shortest = Name + GoesOn + RuleNext;
        } else {
            Compact = "Regel " + Recurrence + GoesOn + RuleNext + "; " + Name + GoesOn + KnownNext;
            Shortest = "Weiter mit " + RuleNext + " (Regel) oder " + KnownNext + " (" + Name + ")";
        }
    } else {
        Compact = Name + GoesOn + KnownNext;
    }
    std::vector<std::string> Lines{Compact};
    if (!Shortest.empty()) {
        Lines.push_back(Shortest);
    }
    for (std::string& Line : Lines) {
        for (const TPart Part : Unavailable(Analysis)) {
            Line.append("; ").append(UnavailableLine(Part));
        }
    }
    return Lines;
}

}  // namespace Zelvanor2Impl1
