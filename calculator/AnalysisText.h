// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "calculator/Analysis.h"

namespace Zelvanor2Impl1 {

// The sections asked for, in this order whatever the order they were asked in: the scheme as
// FormatDifferences gives it, the rule's lines, then the named sequences' lines; every line ends
// in "\n". The text that
// zelvanor-cli prints after a result and that the difference window copies.
std::string AnalysisText(const TAnalysis& Analysis, const TSections& Sections);

// The next value as the graph and the worksheet state it, with the other ways of going on where
// they differ: "Nächster Wert: F(8) = 127 (nach der Regel: 128)", "Nächster Wert: F(8) = 72
// (Primzahlen: 19)" (UTF-8).
std::string NextValueLine(const TAnalysis& Analysis);

// The result on the window's line below the fields: the simpler rule as RuleSummary gives it and
// the first named sequence as KnownSummary does, joined by "; " (the sequence by its name alone
// where it goes on as the rule does), or where there is neither the polynomial's next value,
// "Nächster Wert: F(8) = 1" (UTF-8).
std::string SummaryLine(const TAnalysis& Analysis);

}  // namespace Zelvanor2Impl1
