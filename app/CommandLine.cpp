// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>

#include "calculator/Interpolation.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;

namespace {

constexpr std::string_view Usage =
    "Usage: zelvanor-cli [FIELD...]   calculate from up to 8 field texts (\"\" is an empty field)\n"
    "       zelvanor-cli --batch      one calculation per line of standard input, fields separated by tabs\n"
    "       zelvanor-cli --help | --version\n";

class TTextField : public Zelvanor2Impl1::TEditField {
public:
    [[nodiscard]] std::string Text() const override { return Value; }
    void SetFocus() override {}
    std::string Value;
};

// Results go to one stream, messages to another; remembers whether a message was shown.
class TStreamHost : public Zelvanor2Impl1::TCommandHost {
public:
    TStreamHost(std::ostream& ResultOut, std::ostream& MessageOut) : ResultOut(ResultOut), MessageOut(MessageOut) {}
    void ShowMessage(const std::string& Text) override {
        MessageOut << Text << '\n';
        Failed = true;
    }
    void SetScreenCursor(Zelvanor2Impl1::TCursor /*Cursor*/) override {}
    void AddResultLine(const std::string& Line) override { ResultOut << Line << '\n'; }
    bool Failed = false;

private:
    std::ostream& ResultOut;
    std::ostream& MessageOut;
};

// A window's worth of fields, a command over them and the host that receives its output.
class TCalculator {
public:
    TCalculator(std::ostream& ResultOut, std::ostream& MessageOut)
        : Host(ResultOut, MessageOut), Command(Host, Zelvanor2Impl1::FieldPointers(Fields)) {}

    // Returns false when the command showed a message.
    bool Calculate() {
        Host.Failed = false;
        Command.bRechneClick();
        return !Host.Failed;
    }

    std::array<TTextField, FieldCount> Fields;

private:
    TStreamHost Host;
    Zelvanor2Impl1::TInterpolationCommand Command;
};

// Puts the tab-separated texts of Line into the fields and empties the rest; false when there are
// more texts than fields.
bool SplitIntoFields(std::string_view Line, std::array<TTextField, FieldCount>& Fields) {
    std::size_t Count = 0;
    for (;;) {
        if (Count == Fields.size()) {
            return false;
        }
        const std::size_t Tab = Line.find('\t');
        Fields[Count++].Value.assign(Line.substr(0, Tab));
        if (Tab == std::string_view::npos) {
            break;
        }
        Line.remove_prefix(Tab + 1);
    }
    for (std::size_t i = Count; i < Fields.size(); ++i) {
        Fields[i].Value.clear();
    }
    return true;
}

int RunBatch(std::istream& In, std::ostream& Out, std::ostream& Err) {
    TCalculator Calculator(Out, Out);
    bool AllSucceeded = true;
    std::string Line;
    // Answers are flushed whenever the next line is not already buffered, so a script that writes
    // one line and waits for its answer is served at once, while file input runs at full speed.
    const auto NextLine = [&] {
        if (In.rdbuf()->in_avail() <= 0) {
            Out.flush();
        }
        return static_cast<bool>(std::getline(In, Line));
    };
    for (long LineNumber = 1; NextLine(); ++LineNumber) {
        if (!Line.empty() && Line.back() == '\r') {
            Line.pop_back();
        }
        if (!SplitIntoFields(Line, Calculator.Fields)) {
            Err << "zelvanor-cli: line " << LineNumber << ": more than " << FieldCount << " fields\n";
            AllSucceeded = false;
            continue;
        }
        AllSucceeded = Calculator.Calculate() && AllSucceeded;
    }
    return AllSucceeded ? ExitSuccess : ExitBadInput;
}

}  // namespace

int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err) {
    const bool HasOption = std::any_of(Args.begin(), Args.end(), [](std::string_view Arg) {
        return Arg == "--batch" || Arg == "--help" || Arg == "--version";
    });
    if (HasOption && Args.size() != 1) {
        Err << "zelvanor-cli: options stand alone\n" << Usage;
        return ExitUsage;
    }
    if (HasOption) {
        if (Args[0] == "--help") {
            Out << "zelvanor-cli: the polynomial through the values at X = 1 .. n, exactly.\n" << Usage;
            return ExitSuccess;
        }
        if (Args[0] == "--version") {
            Out << "zelvanor-cli " ZELVANOR_VERSION "\n";
            return ExitSuccess;
        }
        return RunBatch(In, Out, Err);
    }
    if (Args.size() > FieldCount) {
        Err << "zelvanor-cli: at most " << FieldCount << " fields\n" << Usage;
        return ExitUsage;
    }
    TCalculator Calculator(Out, Err);
    for (std::size_t i = 0; i < Args.size(); ++i) {
        Calculator.Fields[i].Value = Args[i];
    }
    return Calculator.Calculate() ? ExitSuccess : ExitBadInput;
}

}  // namespace ZelvanorCli
