// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Calculator.h"

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "cli/JsonLines.h"

namespace ZelvanorCli {

// A JSON line holds the result line itself, so the command's lines are not kept.
TCalculator::TCalculator(std::string& Results, const TSettings& Settings)
    : Results(Results), Settings(Settings), Host(Settings.Format == TFormat::Text ? &Results : nullptr) {}

bool TCalculator::Calculate() {
    Host.Command.bRechneClick();
    const auto& Result = Host.Command.Result();
    if (!Result) {
        return false;
    }
    if (Settings.Format == TFormat::Json) {
        AppendJsonResult(Results, Zelvanor2Impl1::Analyse(*Result, Settings.Sections), Settings.Sections);
    } else if (Settings.Sections.Any()) {
        const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(*Result, Settings.Sections);
        Results.append(Zelvanor2Impl1::AnalysisText(Analysis, Settings.Sections));
    }
    return true;
}

void TCalculator::AppendMessage(std::string_view Text, int Field) {
    if (Settings.Format == TFormat::Json) {
        AppendJsonError(Results, Text, Field);
    } else {
        Results.append(Text);
        Results.push_back('\n');
    }
}

void TCalculator::AppendComment(std::string_view Line) {
    if (Settings.Format == TFormat::Json) {
        AppendJsonComment(Results, Line);
    } else {
        Results.append(Line);
        Results.push_back('\n');
    }
}

}  // namespace ZelvanorCli
