// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Interpolation.h"
#include "calculator/Report.h"
#include "cli/ConsoleStreams.h"
#include "cli/LineReader.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;
using Zelvanor2Impl1::TSections;

namespace {

constexpr std::string_view Usage =
    "Usage: zelvanor-cli [-d] [-r] [-k] [--] FIELD...   calculate from up to 8 field texts (\"\" is an empty field)\n"
    "       zelvanor-cli [-d] [-r] [-k] --batch         one calculation per line of standard input, tab-separated "
    "fields\n"
    "       zelvanor-cli -h | --help\n"
    "       zelvanor-cli -V | --version\n";

constexpr std::string_view Help =
    "zelvanor-cli: the polynomial through the values at X = 1 .. n, exactly.\n"
    "Field texts are whole numbers from -2147483648 to 2147483647: leading blanks, an optional sign,\n"
    "and decimal digits or up to 8 hexadecimal digits after $, x or 0x. The eighth field is optional.\n"
    "-d, --differences: after each result, the difference scheme (one tab-separated line per row,\n"
    "with three continued entries) and the polynomial in Newton form.\n"
    "-r, --rule: after each result and its scheme, a simpler rule of a few recurrence families that\n"
    "the values confirm, with its next three values, or \"Keine einfachere Regel gefunden.\"\n"
    "-k, --known: after each result, its scheme and its rule, up to three well-known sequences that\n"
    "have the values as consecutive terms, each with its next three terms, or \"Keine bekannte Folge\n"
    "gefunden.\" Equal terms, not a proof that the values follow the sequence.\n"
    "--batch, -h and -V stand alone, -d, -r and -k go with fields or --batch; every other argument, and\n"
    "every argument after --, is a field text.\n"
    "Exit status: 0 every calculation gave a result, 1 a bad field or a write error, 2 wrong arguments.\n";

constexpr std::string_view ZuVieleFelder = "Zu viele Felder!";

class TTextField : public Zelvanor2Impl1::TEditField {
public:
    [[nodiscard]] std::string_view Text() const override { return Value; }
    // The message's report names the field instead.
    void SetFocus() override {}
    std::string Value;
};

// Result lines are appended to a text the caller writes out; a message is kept for the caller,
// which knows where it goes.
class TTextHost : public Zelvanor2Impl1::TCommandHost {
public:
    explicit TTextHost(std::string& Results) : Results(Results) {}
    void ShowMessage(const std::string& Text) override { Message = Text; }
    void SetScreenCursor(Zelvanor2Impl1::TCursor /*Cursor*/) override {}
    void AddResultLine(std::string_view Line) override {
        Results.append(Line);
        Results.push_back('\n');
    }
    std::string Message;

private:
    std::string& Results;
};

// A window's worth of fields and a command over them.
class TCalculator {
public:
    TCalculator(std::string& Results, TSections Additions)
        : Results(Results), Additions(Additions), Host(Results), Command(Host, Zelvanor2Impl1::FieldPointers(Fields)) {}

    // False when the command showed a message, which Message() then holds and Report() explains.
    bool Calculate() {
        Command.bRechneClick();
        if (!Command.Result()) {
            return false;
        }
        if (Additions.Any()) {
            Results.append(Zelvanor2Impl1::AnalysisText(Zelvanor2Impl1::Analyse(*Command.Result()), Additions));
        }
        return true;
    }

    [[nodiscard]] const std::string& Message() const { return Host.Message; }
    [[nodiscard]] const Zelvanor2Impl1::TReport& Report() const { return *Command.Report(); }

    std::array<TTextField, FieldCount> Fields;

private:
    std::string& Results;
    TSections Additions;
    TTextHost Host;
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

// Collects output and hands it to the stream in large pieces; remembers the first failure, with
// the system's reason for it.
class TOutput {
public:
    explicit TOutput(std::ostream& Out) : Out(Out) { Text.reserve(Capacity); }

    std::string Text;

    // Writes what has been collected once there is plenty of it.
    void Drain() {
        if (Text.size() >= Capacity) {
            Write();
        }
    }

    // Writes everything and flushes the stream, so that a reader waiting for it gets it now.
    void Flush() {
        Write();
        if (!FailedFlag && Out.flush().fail()) {
            Fail();
        }
    }

    [[nodiscard]] bool Failed() const { return FailedFlag; }
    [[nodiscard]] int Error() const { return ErrorNumber; }

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 16;

    void Write() {
        if (!FailedFlag && !Text.empty()) {
            errno = 0;
            const auto Size = static_cast<std::streamsize>(Text.size());
            if (Out.rdbuf()->sputn(Text.data(), Size) != Size) {
                Fail();
            }
        }
        Text.clear();
    }

    void Fail() {
        FailedFlag = true;
        ErrorNumber = errno;
        Out.setstate(std::ios::badbit);
    }

    std::ostream& Out;
    bool FailedFlag = false;
    int ErrorNumber = 0;
};

// The exit status after the output has been written out. A reader that has gone away (a closed
// pipe) ends the program quietly, as other tools do; any other failure is reported.
int Finish(TOutput& Output, std::ostream& Err, int Status) {
    Output.Flush();
    if (!Output.Failed()) {
        return Status;
    }
    if (!ReaderHasGone(Output.Error())) {
        Err << "zelvanor-cli: write error: "
            << (Output.Error() != 0 ? std::strerror(Output.Error()) : "the output cannot be written") << '\n';
    }
    return ExitWriteError;
}

// The streams a run works on.
struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

int RunBatch(const TStreams& Streams, TSections Additions) {
    TOutput Output(Streams.Out);
    TCalculator Calculator(Output.Text, Additions);
    TLineReader Reader(*Streams.In.rdbuf());
    bool AllSucceeded = true;
    while (!Reader.AtEnd() && !Output.Failed()) {
        Reader.ReadBlock([&Output] { Output.Flush(); });
        for (std::string_view Line; Reader.NextLine(Line);) {
            if (!SplitIntoFields(Line, Calculator.Fields)) {
                Output.Text.append(ZuVieleFelder);
                Output.Text.push_back('\n');
                Streams.Err << "zelvanor-cli: line " << Reader.LineNumber() << ": more than " << FieldCount
                            << " fields\n";
                AllSucceeded = false;
            } else if (!Calculator.Calculate()) {
                // Batch answers keep the window's words; they come in the order of the lines.
                Output.Text.append(Calculator.Message());
                Output.Text.push_back('\n');
                AllSucceeded = false;
            }
            Output.Drain();
        }
    }
    return Finish(Output, Streams.Err, AllSucceeded ? ExitSuccess : ExitBadInput);
}

int PrintText(const TStreams& Streams, std::string_view Text) {
    TOutput Output(Streams.Out);
    Output.Text.append(Text);
    return Finish(Output, Streams.Err, ExitSuccess);
}

int PrintHelp(const TStreams& Streams, TSections /*Additions*/) {
    return PrintText(Streams, std::string(Help).append(Usage));
}

int PrintVersion(const TStreams& Streams, TSections /*Additions*/) {
    return PrintText(Streams, "zelvanor-cli " ZELVANOR_VERSION "\n");
}

// The options that stand alone, but for -d and -r where they apply.
struct TOption {
    std::string_view Name;
    int (*Handler)(const TStreams& Streams, TSections Additions);
    bool TakesAdditions;
};

constexpr std::array<TOption, 5> Options{{
    {"--batch", RunBatch, true},
    {"-h", PrintHelp, false},
    {"--help", PrintHelp, false},
    {"-V", PrintVersion, false},
    {"--version", PrintVersion, false},
}};

bool IsDifferencesOption(std::string_view Arg) { return Arg == "-d" || Arg == "--differences"; }

bool IsRuleOption(std::string_view Arg) { return Arg == "-r" || Arg == "--rule"; }

bool IsKnownOption(std::string_view Arg) { return Arg == "-k" || Arg == "--known"; }

const TOption* FindOption(std::string_view Arg) {
    const auto* Found = std::find_if(Options.begin(), Options.end(), [Arg](const TOption& O) { return O.Name == Arg; });
    return Found == Options.end() ? nullptr : Found;
}

// "--" and a letter: the shape of a long option, so a mistyped option is not taken as a field.
bool LooksLikeOption(std::string_view Arg) {
    return Arg.size() > 2 && Arg.substr(0, 2) == "--" && std::isalpha(static_cast<unsigned char>(Arg[2])) != 0;
}

int UsageError(std::ostream& Err, std::string_view Problem) {
    if (!Problem.empty()) {
        Err << "zelvanor-cli: " << Problem << '\n';
    }
    Err << Usage;
    return ExitUsage;
}

}  // namespace

int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err) {
    if (Args.empty()) {
        return UsageError(Err, {});
    }
    const auto Separator = std::find(Args.begin(), Args.end(), std::string_view("--"));
    std::vector<std::string_view> Leading(Args.begin(), Separator);
    // -d, -r and -k add to whatever the other arguments ask for.
    TSections Additions;
    Additions.Differences = std::erase_if(Leading, IsDifferencesOption) > 0;
    Additions.Rule = std::erase_if(Leading, IsRuleOption) > 0;
    Additions.Known = std::erase_if(Leading, IsKnownOption) > 0;
    const auto Trailing = static_cast<std::size_t>(Args.end() - Separator);
    for (const std::string_view Arg : Leading) {
        if (LooksLikeOption(Arg) && FindOption(Arg) == nullptr) {
            return UsageError(Err, "unknown option '" + std::string(Arg) + "'");
        }
    }
    const TStreams Streams{In, Out, Err};
    for (const std::string_view Arg : Leading) {
        if (const TOption* Option = FindOption(Arg)) {
            if (Leading.size() + Trailing != 1) {
                return UsageError(Err, "options stand alone");
            }
            if ((Additions.Differences || Additions.Rule || Additions.Known) && !Option->TakesAdditions) {
                const char* Addition = Additions.Differences ? "-d" : (Additions.Rule ? "-r" : "-k");
                return UsageError(Err, std::string(Addition) + " goes with fields or --batch");
            }
            return Option->Handler(Streams, Additions);
        }
    }
    std::vector<std::string_view> Fields(Leading.begin(), Leading.end());
    if (Separator != Args.end()) {
        Fields.insert(Fields.end(), Separator + 1, Args.end());
    }
    if (Fields.empty()) {
        return UsageError(Err, "no fields");
    }
    if (Fields.size() > FieldCount) {
        return UsageError(Err, "at most 8 fields");
    }
    TOutput Output(Out);
    TCalculator Calculator(Output.Text, Additions);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        Calculator.Fields[i].Value = Fields[i];
    }
    if (Calculator.Calculate()) {
        return Finish(Output, Err, ExitSuccess);
    }
    // The window shows which field is bad by moving the focus there; here the message says so.
    Err << Zelvanor2Impl1::MessageText(Calculator.Report(), Zelvanor2Impl1::TFieldMention::WithField) << '\n';
    return Finish(Output, Err, ExitBadInput);
}

}  // namespace ZelvanorCli
