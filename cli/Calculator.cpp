// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Calculator.h"

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Report.h"
#include "cli/JsonLines.h"

namespace ZelvanorCli {

// A JSON line holds the result line itself, so the command's lines are not kept.
TCalculator::TCalculator(std::string& Results, const TSettings& Settings)
    : Results(Results), Settings(Settings), Host(Settings.Format == TFormat::Text ? &Results : nullptr) {}

bool TCalculator::Calculate() {
    // The check values are read first, so their report is known before the command runs.
    CheckReading = Zelvanor2Impl1::ReadCheckValues(Checks);
    CheckMessage = CheckReading.Report
                       ? Zelvanor2Impl1::MessageText(*CheckReading.Report, Zelvanor2Impl1::TFieldMention::WindowWording)
                       : std::string();
    // Before marks where this calculation's output starts, so the lines the command writes can be
    // taken back.
    const std::size_t Before = Results.size();
    // In text format the command writes its result lines straight into Results through Host; for
    // JSON, Host has no target.
    Host.Command.bRechneClick();
    const auto& Result = Host.Command.Result();
    if (!Result) {
        // A bad field is said first, as the fields come first.
        CheckReading.Report.reset();
        return false;
    }
    if (CheckReading.Report) {
        // A check value that is no number leaves no result: the lines the command wrote go.
        Results.resize(Before);
        return false;
    }
    // A JSON answer is always one result line, even with no sections asked for.
    if (Settings.Format == TFormat::Json) {
        AppendJsonResult(Results, Zelvanor2Impl1::Analyse(*Result, Settings.Sections, CheckReading.Values),
                         Settings.Sections);
    } else if (Settings.Sections.Any() || !CheckReading.Values.empty()) {
        const Zelvanor2Impl1::TAnalysis Analysis =
            Zelvanor2Impl1::Analyse(*Result, Settings.Sections, CheckReading.Values);
        Results.append(Zelvanor2Impl1::AnalysisText(Analysis, Settings.Sections));
    }
    return true;
}

const std::string& TCalculator::Message() const { return CheckReading.Report ? CheckMessage : Host.Message(); }

int TCalculator::MessageField() const {
    // Only valid after Calculate returned false: without a check report, the command's report must
    // exist.
    return (CheckReading.Report ? *CheckReading.Report : *Host.Command.Report()).Field;
}

std::string TCalculator::MessageWithField() const {
    return Zelvanor2Impl1::MessageText(CheckReading.Report ? *CheckReading.Report : *Host.Command.Report(),
                                       Zelvanor2Impl1::TFieldMention::WithField);
}

std::string TCalculator::MessageNote() const {
    const auto& Report = Host.Command.Report();
    // A check value's message gets no note, since the window's note speaks only of fields.
    return !CheckReading.Report && Report ? Zelvanor2Impl1::MessageNote(*Report, Host.Command.eFeld) : std::string();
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
