// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/AnalysisText.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculator/CommandTexts.h"
#include "calculator/ContinuationText.h"
#include "calculator/NearText.h"
#include "calculator/RuleText.h"
#include "calculator/known/KnownText.h"

namespace Zelvanor2Impl1 {

// Differences and Rule each have their own line; Known and Near both end at the named sequences'
// line, since no text names Near, and the return after the switch also covers any value the cases
// do not list.
std::string_view UnavailableLine(TPart Part) {
    switch (Part) {
        case TPart::Differences:
            return DifferencesUnavailableLine;
        case TPart::Rule:
            return RuleUnavailableLine;
        case TPart::Known:
        case TPart::Near:
            break;
    }
    return KnownUnavailableLine;
}

// Sections decide only which parts are written; the order is fixed by the order of the blocks
// below, whatever order the caller set the flags in.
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
            // This assigns rather than appends, which works only because the scheme is the first
            // section and Text is still empty here; a section moved above it would be overwritten.
            Text = FormatDifferences(Analysis.Scheme);
        }
    }
    if (Sections.Rule) {
        if (Analysis.Failed.Rule) {
            AppendUnavailable(TPart::Rule);
        } else {
            // Dereferencing RuleContinued relies on it being set whenever Rule is.
            AppendLines(Analysis.Rule ? RuleLines(*Analysis.Rule, *Analysis.RuleContinued) : RuleLines(std::nullopt));
        }
    }
    if (Sections.Known) {
        if (Analysis.Failed.Known) {
            AppendUnavailable(TPart::Known);
        } else {
            AppendLines(KnownLines(Analysis.Known, Analysis.KnownContinued));
        }
    }
    // The near pattern is written only beside the rule or the named sequences, the sections whose
    // absence it stands in for.
    if ((Sections.Rule || Sections.Known) && Analysis.Near) {
        Text.append(NearLine(*Analysis.Near)).push_back('\n');
    }
    // The check line does not depend on Sections: with check values it is always the last line.
    if (!Analysis.Checks.Values.empty()) {
        Text.append(CheckLine(Analysis)).push_back('\n');
    }
    return Text;
}

namespace {

// "F(8) = ": the place of the first value after the last one given.
std::string NextPlace(const TAnalysis& Analysis) {
    // FormulaContinued.First is N+K+1 with K check values, so N = 7 and none give "F(8) = ", and N
    // = 8 with 12 check values give "F(21) = ".
    return "F(" + std::to_string(Analysis.FormulaContinued.First) + ") = ";
}

// "Nächster Wert: F(8) = 1", the polynomial's next value (the umlaut as its UTF-8 bytes, whatever
// the compiler takes the source's characters for).
std::string PolynomialNext(const TAnalysis& Analysis) {
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows it, so "\xA4c" would swallow the "c".
    return "N\xC3\xA4"
           "chster Wert: " +
           NextPlace(Analysis) + RationalText(Analysis.FormulaContinued.Values[0]);
}

// The parts that the next value and the line below the fields speak of and that could not be
// worked out, in their order.
std::vector<TPart> Unavailable(const TAnalysis& Analysis) {
    // Differences and Near are never listed here; only the rule and the named sequences feed the
    // next value and the summary.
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

namespace {

std::string ValueText(const TInteger& Value) { return Value.str(); }
std::string ValueText(const TRational& Value) { return RationalText(Value); }

// "die Formel weicht ab F(9) ab (gegeben 34, nach der Formel 29)": which value was given and which
// computed, so that neither reads as the other; with a single check value without the place.
template <class TValue>
std::string MissText(const char* Who, const TChecks& Checks, const TCheckCount& Count,
                     const std::vector<TValue>& Values, int N) {
    // FirstMiss is an X, not an index: with N = 8 and the first miss at F(9), At is 0, the first
    // check value.
    const auto At = static_cast<std::size_t>(*Count.FirstMiss - N - 1);
    // With one check value the place is plain from the header, so it is dropped.
    const std::string Place = Checks.Values.size() == 1 ? "" : " ab F(" + std::to_string(*Count.FirstMiss) + ")";
    // The computed value is left out where the formula's or the rule's values do not reach as far
    // as the missed place.
    const std::string Computed =
        At < Values.size() ? std::string(", nach der ") + Who + " " + ValueText(Values[At]) : std::string();
    return std::string("die ") + Who + " weicht" + Place + " ab (gegeben " + std::to_string(Checks.Values[At]) +
           Computed + ")";
}

}  // namespace

// Each of the formula, the rule and the named sequences lands either in Hits, giving every check
// value, or in Misses, with its first miss.
std::string CheckLine(const TAnalysis& Analysis) {
    const TChecks& Checks = Analysis.Checks;
    if (Checks.Values.empty()) {
        return {};
    }
    const int N = Analysis.Calculation.N;
    const std::size_t Count = Checks.Values.size();
    std::vector<std::string> Hits;
    std::vector<std::string> Misses;
    if (Checks.FormulaCount.FirstMiss) {
        Misses.push_back(MissText("Formel", Checks, Checks.FormulaCount, Checks.Formula, N));
    } else {
        Hits.emplace_back("Formel");
    }
    // Without a RuleCount there is no rule, and it is named neither as hit nor as miss.
    if (Checks.RuleCount && Checks.RuleCount->FirstMiss) {
        Misses.push_back(MissText("Regel", Checks, *Checks.RuleCount, Checks.Rule, N));
    } else if (Checks.RuleCount) {
        Hits.emplace_back("Regel");
    }
    // Every named sequence counts as a hit without checking, as it was matched on the check values
    // too.
    for (const TKnownMatch& Match : Analysis.Known) {
        Hits.push_back(KnownName(Match));
    }
    // With N = 8: one check value gives "Prüfwert F(9): ", twelve give "Prüfwerte F(9) bis F(20):
    // ".
    std::string Line = Count == 1 ? "Pr\xC3\xBC"
                                    "fwert F(" +
                                        std::to_string(N + 1) + "): "
                                  : "Pr\xC3\xBC"
                                    "fwerte F(" +
                                        std::to_string(N + 1) + ") bis F(" +
                                        std::to_string(N + static_cast<int>(Count)) + "): ";
    if (!Hits.empty()) {
        // E.g. 12 check values give "alle 12".
        const std::string Object = Count == 1   ? "ihn"
                                   : Count == 2 ? "beide Pr\xC3\xBC"
                                                  "fwerte"
                                                : "alle " + std::to_string(Count);
        // A sequence's name may be plural ("Primzahlen") or singular ("Fibonacci-Folge"); alone it
        // is the singular subject that KnownSubject makes of it.
        const bool NameAlone = Hits.size() == 1 && !Analysis.Known.empty();
        // Several hits are joined by Enumeration and take the plural verb below.
        const std::string Subject = NameAlone ? KnownSubject(Hits.front()) : Enumeration(Hits);
        // The hits go in front of the misses, so the line leads with what fits.
        Misses.insert(Misses.begin(), Subject + (Hits.size() == 1 ? " trifft " : " treffen ") + Object);
    }
    // Every part after the first is set off by ", ".
    for (std::size_t I = 0; I < Misses.size(); ++I) {
        Line.append(I == 0 ? "" : ", ").append(Misses[I]);
    }
    return Line;
}

namespace {

// "Formel: 29 ≠, 41 ≠, 55" for the values beside the check values, at most ShownCheckValues.
template <class TValue>
std::string ValuesBeside(const char* Label, const std::vector<TValue>& Values,
                         const std::vector<std::int32_t>& Wanted) {
    // Values may be TInteger or TRational; both are compared against the int32 check values and
    // written through ValueText.
    std::string Line = Label;
    // Only the first ShownCheckValues places are shown; the rest are counted below.
    for (std::size_t I = 0; I < Wanted.size() && I < ShownCheckValues; ++I) {
        Line.append(I == 0 ? " " : ", ");
        // Where the values stop short of the check values, the place shows "?".
        if (I < Values.size()) {
            Line.append(ValueText(Values[I]));
            if (Values[I] != Wanted[I]) {
                // The UTF-8 bytes of "≠".
                Line.append(" \xE2\x89\xA0");
            }
        } else {
            Line.append("?");
        }
    }
    if (Wanted.size() > ShownCheckValues) {
        // E.g. 25 check values show 20 and end in ", … (5 weitere)".
        Line.append(", \xE2\x80\xA6 (" + std::to_string(Wanted.size() - ShownCheckValues) + " weitere)");
    }
    return Line;
}

}  // namespace

std::vector<std::string> CheckValueLines(const TAnalysis& Analysis) {
    const TChecks& Checks = Analysis.Checks;
    if (Checks.Values.empty()) {
        return {};
    }
    // The check values go through the same template as the formula's, compared with themselves, so
    // their own line never carries a "≠".
    std::vector<TInteger> Wanted(Checks.Values.begin(), Checks.Values.end());
    std::vector<std::string> Lines{ValuesBeside("Pr\xC3\xBC"
                                                "fwerte:",
                                                Wanted, Checks.Values),
                                   ValuesBeside("Formel:", Checks.Formula, Checks.Values)};
    // The rule's line appears only where a rule was found and counted.
    if (Checks.RuleCount) {
        Lines.push_back(ValuesBeside("Regel:", Checks.Rule, Checks.Values));
    }
    return Lines;
}

std::string NextValueLine(const TAnalysis& Analysis) {
    // Where neither the rule nor the named sequence differs from the polynomial, the polynomial's
    // value alone is stated.
    if (!Analysis.RuleNext && !Analysis.KnownNext) {
        std::string Text = PolynomialNext(Analysis);
        for (const TPart Part : Unavailable(Analysis)) {
            Text.append(" (").append(UnavailableLine(Part)).append(")");
        }
        return Text;
    }
    // The named sequence's and the rule's ways of going on first, the formula's last, so that the
    // line does not lead with the value that the sequence says otherwise.
    const std::string At = NextPlace(Analysis);
    std::vector<std::string> Ways;
    if (Analysis.KnownNext) {
        // KnownNext belongs to the first named sequence, so it is named by Known.front().
        Ways.push_back(At + Analysis.KnownNext->str() + " (" + KnownName(Analysis.Known.front()) + ")");
    }
    if (Analysis.RuleNext) {
        Ways.push_back(At + RationalText(*Analysis.RuleNext) + " (nach der Regel)");
    }
    // The formula's value is always given, and last.
    Ways.push_back(At + RationalText(Analysis.FormulaContinued.Values[0]) + " (nach der Formel)");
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

namespace {

// Whether the rule and the first named sequence go on with the same values, which are then said
// once.
bool GoOnAlike(const TAnalysis& Analysis) {
    // The whole continued value vectors are compared, so the first named sequence is named alone
    // only where every value the rule gives there is the same.
    return Analysis.RuleContinued && !Analysis.KnownContinued.empty() &&
           Analysis.RuleContinued->Values == Analysis.KnownContinued.front().Values;
}

}  // namespace

std::string SummaryLine(const TAnalysis& Analysis) {
    std::vector<std::string> Items;
    if (Analysis.Rule) {
        // Dereferencing RuleContinued relies on it being set whenever Rule is.
        Items.push_back(RuleSummary(*Analysis.Rule, *Analysis.RuleContinued));
    }
    if (!Analysis.Known.empty()) {
        const TKnownMatch& Known = Analysis.Known.front();
        // Beside a rule that goes on alike, the sequence's name says it all.
        Items.push_back(GoOnAlike(Analysis) ? KnownTitle(Known) : KnownSummary(Known, Analysis.KnownContinued.front()));
    }
    // The polynomial's next value, with the near pattern before it if any, is stated only where
    // neither a rule nor a named sequence fits, so Items is never empty below.
    if (Items.empty()) {
        if (Analysis.Near) {
            Items.push_back(NearLine(*Analysis.Near));
        }
        Items.push_back(PolynomialNext(Analysis));
    }
    for (const TPart Part : Unavailable(Analysis)) {
        Items.emplace_back(UnavailableLine(Part));
    }
    if (!Analysis.Checks.Values.empty()) {
        Items.push_back(CheckLine(Analysis));
    }
    // Items.front() is always present here, since the fallback above fills Items where nothing
    // else does.
    std::string Line = Items.front();
    for (std::size_t i = 1; i < Items.size(); ++i) {
        Line.append("; ").append(Items[i]);
    }
    return Line;
}

std::vector<std::string> ShorterSummaryLines(const TAnalysis& Analysis) {
    // Without a rule or a named sequence there is no shorter wording than the near pattern, and
    // without one of those the result is empty.
    if (!Analysis.Rule && Analysis.Known.empty()) {
        return Analysis.Near ? std::vector<std::string>{NearLine(*Analysis.Near)} : std::vector<std::string>{};
    }
    const std::string GoesOn = std::string(" ") + EnDash + " weiter mit ";
    std::string KnownNext;
    std::string Name;
    if (!Analysis.Known.empty()) {
        Name = KnownName(Analysis.Known.front());
        KnownNext = ContinuationText(Analysis.KnownContinued.front());
    }
    std::string Compact;
    std::string Shortest;
    if (Analysis.Rule) {
        const std::string Recurrence = RuleRecurrence(*Analysis.Rule);
        const std::string RuleNext = ContinuationText(*Analysis.RuleContinued);
        // No named sequence: the rule is named by its recurrence alone.
        if (Name.empty()) {
            Compact = "Regel " + Recurrence + GoesOn + RuleNext;
            Shortest = "Nach der Regel weiter mit " + RuleNext;
        } else if (GoOnAlike(Analysis)) {
            Compact = Name + ": " + Recurrence + GoesOn + RuleNext;
            Shortest = Name + GoesOn + RuleNext;
        } else {
            // They go on differently: both continuations are kept, so that neither next value is
            // lost.
            Compact = "Regel " + Recurrence + GoesOn + RuleNext + "; " + Name + GoesOn + KnownNext;
            Shortest = "Weiter mit " + RuleNext + " (Regel) oder " + KnownNext + " (" + Name + ")";
        }
    } else {
        // Only a named sequence: a single line, as Shortest stays empty.
        Compact = Name + GoesOn + KnownNext;
    }
    std::vector<std::string> Lines{Compact};
    if (!Shortest.empty()) {
        Lines.push_back(Shortest);
    }
    for (std::string& Line : Lines) {
        // Each wording keeps the parts that could not be worked out, as SummaryLine does.
        for (const TPart Part : Unavailable(Analysis)) {
            Line.append("; ").append(UnavailableLine(Part));
        }
    }
    return Lines;
}

}  // namespace Zelvanor2Impl1
