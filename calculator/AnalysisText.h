// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"

namespace Zelvanor2Impl1 {

// The scheme's line in every view where it could not be worked out.
inline constexpr std::string_view DifferencesUnavailableLine = "Differenzen: nicht berechenbar";

// The line that says that Part could not be worked out: "Regel: nicht berechenbar" (for Near, which
// no text names, the named sequences').
std::string_view UnavailableLine(TPart Part);

// The sections asked for, in this order whatever the order they were asked in: the scheme as
// FormatDifferences gives it, the rule's lines, then the named sequences' lines, each section that
// could not be worked out as its UnavailableLine, with the rule or the named sequences the near
// pattern's NearLine where there is one, and then, with check values, the CheckLine;
// every line ends in "\n". The text that zelvanor-cli prints after a result and that the
// difference window copies.
std::string AnalysisText(const TAnalysis& Analysis, const TSections& Sections);

// The next value after the last one given, field or check value, as the graph and the worksheet
// state it: the polynomial's alone, "Nächster Wert: F(8) = 1", or, where other ways of going on
// differ, the named sequence's first, then the rule's, then the formula's: "Nächster Wert: F(8) =
// 19 (Primzahlen), F(8) = 72 (nach der Formel)", "Nächster Wert: F(8) = 128 (nach der Regel),
// F(8) = 127 (nach der Formel)"; and those that could not be worked out: "Nächster Wert: F(8) = 1
// (Regel: nicht berechenbar)" (UTF-8).
std::string NextValueLine(const TAnalysis& Analysis);

// How the formula, the rule and the named sequences fare against the check values, empty without
// them: "Prüfwerte F(9) bis F(20): Regel und Fibonacci-Folge treffen alle 12, die Formel weicht ab
// F(9) ab (gegeben 34, nach der Formel 29)" ("Prüfwert F(9): Formel trifft ihn" for one, "beide
// Prüfwerte" for two).
// Only the parts worked out are named: the rule where there is one, every named sequence (which
// gives every check value, being matched on them); a named sequence alone as "die Folge
// „Primzahlen“ trifft alle 4", whatever the number of its name.
std::string CheckLine(const TAnalysis& Analysis);

// The check values and beside them the formula's and the rule's values at the same places, each
// marked " ≠" where it differs, for the difference window and the worksheet; at most
// ShownCheckValues of each, and then how many more: "Prüfwerte: 34, 55, 89",
// "Formel: 29 ≠, 41 ≠, 55", "Regel: 34, 55, 89". Empty without check values.
inline constexpr std::size_t ShownCheckValues = 20;
std::vector<std::string> CheckValueLines(const TAnalysis& Analysis);

// The result on the window's line below the fields: the simpler rule as RuleSummary gives it and
// the first named sequence as KnownSummary does, each with its continuation after the last value
// given (the sequence by its name alone where it goes on as the rule does), or where there is
// neither the near pattern's NearLine, if any, and the polynomial's next value, "Nächster Wert:
// F(8) = 1"; then the UnavailableLine of the rule and of the named sequences where they could not
// be worked out; then the CheckLine; all joined by "; " (UTF-8).
std::string SummaryLine(const TAnalysis& Analysis);

// Shorter wordings of SummaryLine where there is a rule or a named sequence, shortest last, for a
// line too narrow for it: without the initial values and the labels, "Zweierpotenzen: F(X) =
// 2*F(X-1) – weiter mit 128, 256, 512", then without the formula, "Zweierpotenzen – weiter mit
// 128, 256, 512". Each keeps all three next values (after check values with the place of the
// first, as ContinuationText writes them) and the parts that could not be worked out. Where there
// is a near pattern instead, its NearLine alone.
std::vector<std::string> ShorterSummaryLines(const TAnalysis& Analysis);

}  // namespace Zelvanor2Impl1
