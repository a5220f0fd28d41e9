// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "calculator/Analysis.h"

namespace Zelvanor2Impl1 {

// Which parts of an analysis a text holds beside the result line.
struct TSections {
    // The difference scheme and the Newton form.
    bool Differences = false;
    // The simpler rule's lines, or the line that there is none.
    bool Rule = false;

    [[nodiscard]] bool Any() const { return Differences || Rule; }
};

// The sections asked for, in this order whatever the order they were asked in: the scheme as
// FormatDifferences gives it, then the rule's lines; every line ends in "\n". The text that
// zelvanor-cli prints after a result and that the difference window copies.
std::string AnalysisText(const TAnalysis& Analysis, const TSections& Sections);

// The result on the window's line below the fields: the simpler rule as RuleSummary gives it, or
// where there is none the polynomial's next value, "Nächster Wert: F(8) = 1" (UTF-8).
std::string SummaryLine(const TAnalysis& Analysis);

}  // namespace Zelvanor2Impl1
