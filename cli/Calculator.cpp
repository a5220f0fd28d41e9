// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Calculator.h"

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/StrToInt.h"
#include "cli/JsonLines.h"

namespace ZelvanorCli {

// A JSON line holds the result line itself, so the command's lines are not kept.
TCalculator::TCalculator(std::string& Results, const TSettings& Settings)
    : Results(Results), Settings(Settings), Host(Settings.Format == TFormat::Text ? &Results : nullptr) {}

bool TCalculator::ReadChecks() {
    CheckValues.clear();
    CheckMessage.clear();
    CheckField = 0;
    for (std::size_t I = 0; I < Checks.size(); ++I) {
        const std::optional<std::int32_t> Value = Zelvanor2Impl1::StrToInt(Checks[I]);
        if (!Value) {
            CheckField = Zelvanor2Impl1::FieldCount + 1 + static_cast<int>(I);
            const std::string Name =
                "Pr\xC3\xBC"
                "fwert F(" +
                std::to_string(CheckField) + ")";
            const bool Empty = Checks[I].find_first_not_of(' ') == std::string_view::npos;
            CheckMessage = Empty ? Name + " ist leer!" : "Ganze Zahl eingeben!";
            return false;
        }
        CheckValues.push_back(*Value);
    }
    return true;
}

bool TCalculator::Calculate() {
    const bool ChecksRead = ReadChecks();
    const std::size_t Before = Results.size();
    Host.Command.bRechneClick();
    const auto& Result = Host.Command.Result();
    if (!Result) {
        // A bad field is said first, as the fields come first.
        CheckField = 0;
        return false;
    }
    if (!ChecksRead) {
        // A check value that is no number leaves no result: the lines the command wrote go.
        Results.resize(Before);
        return false;
    }
    if (Settings.Format == TFormat::Json) {
        AppendJsonResult(Results, Zelvanor2Impl1::Analyse(*Result, Settings.Sections, CheckValues), Settings.Sections);
    } else if (Settings.Sections.Any() || !CheckValues.empty()) {
        const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(*Result, Settings.Sections, CheckValues);
        Results.append(Zelvanor2Impl1::AnalysisText(Analysis, Settings.Sections));
    }
    return true;
}

const std::string& TCalculator::Message() const { return CheckField != 0 ? CheckMessage : Host.Message(); }

int TCalculator::MessageField() const { return CheckField != 0 ? CheckField : Host.Command.Report()->Field; }

std::string TCalculator::MessageWithField() const {
    if (CheckField == 0) {
        return Zelvanor2Impl1::MessageText(*Host.Command.Report(), Zelvanor2Impl1::TFieldMention::WithField);
    }
    if (CheckMessage.ends_with(" ist leer!")) {
        return CheckMessage;
    }
    return CheckMessage +
           " (Pr\xC3\xBC"
           "fwert F(" +
           std::to_string(CheckField) + "))";
}

std::string TCalculator::MessageNote() const {
    const auto& Report = Host.Command.Report();
    return CheckField == 0 && Report ? Zelvanor2Impl1::MessageNote(*Report, Host.Command.eFeld) : std::string();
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
