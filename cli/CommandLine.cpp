// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/FieldValues.h"
#include "calculator/NumberList.h"
#include "calculator/Report.h"
#include "cli/Arguments.h"
#include "cli/Calculator.h"
#include "cli/Help.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/Settings.h"
#include "cli/Status.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;

namespace {

int UsageError(std::ostream& Err, std::string_view Problem) {
    if (!Problem.empty()) {
        Err << "zelvanor-cli: " << Problem << '\n';
    }
    Err << Usage();
    return ExitUsage;
}

// What the arguments ask for: a mode, or the fields to calculate, with the flags' settings.
struct TRequest {
    TSettings Settings;
    const TOption* Mode = nullptr;
    std::vector<std::string_view> Fields;
};

// Reads the arguments into Request; the problem a usage error names, or nothing.
std::optional<std::string> Parse(std::span<const std::string_view> Args, TRequest& Request) {
    const auto Separator = std::find(Args.begin(), Args.end(), std::string_view("--"));
    // The first in the table's order, which a usage error names.
    std::optional<TOptionIndex> FirstFlag;
    std::vector<TOptionIndex> Modes;
    for (auto Arg = Args.begin(); Arg != Separator; ++Arg) {
        const std::vector<TOptionIndex> Named = NamedOptions(*Arg);
        if (Named.empty()) {
            // A dash before anything but a number is a mistyped option, not a field text.
            if (Arg->starts_with('-') && !Zelvanor2Impl1::BeginsLikeANumber(Zelvanor2Impl1::PlainText(*Arg))) {
                return "unbekannte Option „" + std::string(*Arg) + "“";
            }
            Request.Fields.push_back(*Arg);
        }
        for (const TOptionIndex Index : Named) {
            if (Options()[Index].Set != nullptr) {
                Options()[Index].Set(Request.Settings);
                FirstFlag = std::min(FirstFlag.value_or(Index), Index);
            } else {
                Modes.push_back(Index);
            }
        }
    }
    const auto Trailing = static_cast<std::size_t>(Args.end() - Separator);
    if (!Modes.empty()) {
        const TOption& Mode = Options()[Modes.front()];
        if (Modes.size() + Request.Fields.size() + Trailing != 1) {
            return OptionName(Mode) + " steht allein";
        }
        if (Mode.Flags == TFlags::Refused && FirstFlag) {
            return OptionName(Options()[*FirstFlag]) + " geht nur mit Feldern oder --batch";
        }
        Request.Mode = &Mode;
        return std::nullopt;
    }
    if (Separator != Args.end()) {
        Request.Fields.insert(Request.Fields.end(), Separator + 1, Args.end());
    }
    if (Request.Fields.empty()) {
        return "keine Felder";
    }
    return std::nullopt;
}

// Calculates what the field arguments give and says the result, or the message and why.
int Calculate(std::span<const std::string_view> Fields, const TSettings& Settings, std::ostream& Out,
              std::ostream& Err) {
    const TFieldTexts Texts = ReadFieldArguments(Fields);
    const Zelvanor2Impl1::TValueSplit Split = Zelvanor2Impl1::SplitValues(Texts.Texts.size());
    if (Split.Rest != 0) {
        return UsageError(Err, "höchstens " + std::to_string(FieldCount + Zelvanor2Impl1::MaxCheckValues) + " Werte");
    }
    for (const std::string& Note : Texts.Notes) {
        Err << "zelvanor-cli: " << Note << '\n';
    }
    TOutput Output(Out);
    TCalculator Calculator(Output.Text, Settings);
    if (!Texts.Refusal.empty()) {
        if (Settings.Format == TFormat::Json) {
            Calculator.AppendMessage(Texts.Refusal, 0);
        } else {
            Err << Texts.Refusal << '\n';
        }
        return Finish(Output, Err, ExitBadInput);
    }
    for (std::size_t i = 0; i < Texts.Texts.size(); ++i) {
        if (i < Split.Fields) {
            Calculator.Fields()[i].Value = Texts.Texts[i];
        } else {
            Calculator.Checks.push_back(Texts.Texts[i]);
        }
    }
    if (Calculator.Calculate()) {
        return Finish(Output, Err, ExitSuccess);
    }
    if (Settings.Format == TFormat::Json) {
        // A script reads every answer, this one too, from standard output.
        Calculator.AppendMessage(Calculator.Message(), Calculator.MessageField());
    } else {
        // The window shows which field is bad by moving the focus there; here the message says so.
        Err << Calculator.MessageWithField() << '\n';
    }
    // Why, where the window says it below the fields.
    if (const std::string Note = Calculator.MessageNote(); !Note.empty()) {
        Err << "zelvanor-cli: " << Note << '\n';
    }
    return Finish(Output, Err, ExitBadInput);
}

}  // namespace

int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err) {
    if (Args.empty()) {
        return UsageError(Err, {});
    }
    TRequest Request;
    if (const std::optional<std::string> Problem = Parse(Args, Request)) {
        return UsageError(Err, *Problem);
    }
    if (Request.Mode != nullptr) {
        return Request.Mode->Mode({In, Out, Err}, Request.Settings);
    }
    return Calculate(Request.Fields, Request.Settings, Out, Err);
}
}  // namespace ZelvanorCli
