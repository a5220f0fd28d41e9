// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Interpolation.h"
#include "calculator/NumberList.h"
#include "calculator/Report.h"
#include "cli/ConsoleStreams.h"
#include "cli/JsonLines.h"
#include "cli/LineReader.h"
#include "cli/Output.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;
using Zelvanor2Impl1::TSections;

namespace {

constexpr std::string_view ZuVieleFelder = "Zu viele Felder!";

enum class TFormat { Text, Json };

// What the flags among the arguments ask of a run.
struct TSettings {
    TSections Sections;
    TFormat Format = TFormat::Text;
};

class TTextField : public Zelvanor2Impl1::TEditField {
public:
    [[nodiscard]] std::string_view Text() const override { return Value; }
    // The message's report names the field instead.
    void SetFocus() override {}
    // A view into the text it comes from, which outlives the calculation: an argument's or a batch
    // line's plain text, or the joined digits kept with a list; a batch copies no field text
    // beyond its line.
    std::string_view Value;
};

// Result lines are appended to a text the caller writes out, unless they are not wanted there; a
// message is kept for the caller, which knows where it goes.
class TTextHost : public Zelvanor2Impl1::TCommandHost {
public:
    TTextHost(std::string& Results, bool KeepLines) : Results(Results), KeepLines(KeepLines) {}
    void ShowMessage(const std::string& Text) override { Message = Text; }
    void SetScreenCursor(Zelvanor2Impl1::TCursor /*Cursor*/) override {}
    void AddResultLine(std::string_view Line) override {
        if (KeepLines) {
            Results.append(Line);
            Results.push_back('\n');
        }
    }
    std::string Message;

private:
    std::string& Results;
    bool KeepLines;
};

// A window's worth of fields and a command over them, answering in the format asked for.
class TCalculator {
public:
    // A JSON line holds the result line itself, so the command's lines are not kept.
    TCalculator(std::string& Results, const TSettings& Settings)
        : Results(Results),
          Settings(Settings),
          Host(Results, Settings.Format == TFormat::Text),
          Command(Host, Zelvanor2Impl1::FieldPointers(Fields)) {}

    // Appends the result of the fields' texts and returns true, or appends nothing and returns
    // false when the command showed a message, which Message() then holds and Report() explains.
    bool Calculate() {
        Command.bRechneClick();
        if (!Command.Result()) {
            return false;
        }
        if (Settings.Format == TFormat::Json) {
            AppendJsonResult(Results, Zelvanor2Impl1::Analyse(*Command.Result(), Settings.Sections), Settings.Sections);
        } else if (Settings.Sections.Any()) {
            const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(*Command.Result(), Settings.Sections);
            Results.append(Zelvanor2Impl1::AnalysisText(Analysis, Settings.Sections));
        }
        return true;
    }

    // Appends a batch line's answer that is a message: the window's words on a line, or the JSON
    // error with the field it names (none: 0).
    void AppendMessage(std::string_view Text, int Field) {
        if (Settings.Format == TFormat::Json) {
            AppendJsonError(Results, Text, Field);
        } else {
            Results.append(Text);
            Results.push_back('\n');
        }
    }

    [[nodiscard]] const std::string& Message() const { return Host.Message; }
    [[nodiscard]] const Zelvanor2Impl1::TReport& Report() const { return *Command.Report(); }

    std::array<TTextField, FieldCount> Fields;

private:
    std::string& Results;
    TSettings Settings;
    TTextHost Host;
    Zelvanor2Impl1::TInterpolationCommand Command;
};

// What a batch line gave the fields.
enum class TLineFields { Filled, TooMany, Refused };

// Puts the field texts of a batch line into the fields and empties the rest. Both kinds of line
// are read with a web page's minus signs as "-" and without invisible marks, the text Plain then
// holds. A line with a tab holds the texts between its tabs, empty ones included, as a spreadsheet
// writes a row; any other line is a list, read as a paste is ("1 2 4 8", "1, 2, 4, 8"), which List
// then holds; it may be refused, or hold more texts than fields.
TLineFields SplitIntoFields(std::string_view Line, std::array<TTextField, FieldCount>& Fields, std::string& Plain,
                            Zelvanor2Impl1::TNumberList& List) {
    Plain = Zelvanor2Impl1::PlainText(Line);
    std::string_view Rest = Plain;
    std::size_t Count = 0;
    std::size_t Tab = Rest.find('\t');
    if (Tab == std::string_view::npos) {
        // One more than the fields is enough to know that the line does not fit.
        List = Zelvanor2Impl1::ReadNumberList(Plain, Fields.size() + 1);
        if (!List.Refusal.empty()) {
            return TLineFields::Refused;
        }
        if (List.PieceCount > Fields.size()) {
            return TLineFields::TooMany;
        }
        for (; Count < List.Pieces.size(); ++Count) {
            Fields[Count].Value = List.Pieces[Count];
        }
    } else {
        List = {};
        for (;;) {
            if (Count == Fields.size()) {
                return TLineFields::TooMany;
            }
            Fields[Count++].Value = Rest.substr(0, Tab);
            if (Tab == std::string_view::npos) {
                break;
            }
            Rest.remove_prefix(Tab + 1);
            Tab = Rest.find('\t');
        }
    }
    for (std::size_t i = Count; i < Fields.size(); ++i) {
        Fields[i].Value = {};
    }
    return TLineFields::Filled;
}

// The system's words for an errno value, or Otherwise where there is none.
const char* SystemReason(int ErrorNumber, const char* Otherwise) {
    return ErrorNumber != 0 ? std::strerror(ErrorNumber) : Otherwise;
}

// The exit status after the output has been written out. A reader that has gone away (a closed
// pipe) ends the program quietly, as other tools do; any other failure is reported.
int Finish(TOutput& Output, std::ostream& Err, int Status) {
    Output.Flush();
    if (!Output.Failed()) {
        return Status;
    }
    if (!ReaderHasGone(Output.Error())) {
        Err << "zelvanor-cli: write error: " << SystemReason(Output.Error(), "the output cannot be written") << '\n';
    }
    return ExitWriteError;
}

// The streams a run works on.
struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

int RunBatch(const TStreams& Streams, const TSettings& Settings) {
    TOutput Output(Streams.Out);
    TCalculator Calculator(Output.Text, Settings);
    TLineReader Reader(*Streams.In.rdbuf());
    bool AllSucceeded = true;
    std::string Plain;
    Zelvanor2Impl1::TNumberList List;
    while (!Reader.AtEnd() && !Output.Failed()) {
        Reader.ReadBlock([&Output] { Output.Flush(); });
        for (std::string_view Line; Reader.NextLine(Line);) {
            const TLineFields Filled = SplitIntoFields(Line, Calculator.Fields, Plain, List);
            // What the reading of a list did to it is said as the window's note says it.
            const std::string Note = Filled == TLineFields::Refused  ? List.Refusal
                                     : Filled == TLineFields::Filled ? Zelvanor2Impl1::ListNote(List)
                                                                     : std::string();
            if (!Note.empty()) {
                Streams.Err << "zelvanor-cli: Zeile " << Reader.LineNumber() << ": " << Note << '\n';
            }
            if (Filled == TLineFields::Refused) {
                Calculator.AppendMessage(List.Refusal, 0);
                AllSucceeded = false;
            } else if (Filled == TLineFields::TooMany) {
                Calculator.AppendMessage(ZuVieleFelder, 0);
                Streams.Err << "zelvanor-cli: line " << Reader.LineNumber() << ": more than " << FieldCount
                            << " fields\n";
                AllSucceeded = false;
            } else if (!Calculator.Calculate()) {
                // Batch answers keep the window's words; they come in the order of the lines.
                Calculator.AppendMessage(Calculator.Message(), Calculator.Report().Field);
                AllSucceeded = false;
            }
            Output.Drain();
        }
    }
    // The answers so far go out before the input's failure is reported.
    const int Status = Finish(Output, Streams.Err, AllSucceeded ? ExitSuccess : ExitBadInput);
    if (Reader.Failed()) {
        Streams.Err << "zelvanor-cli: read error: " << SystemReason(Reader.Error(), "the input cannot be read") << '\n';
        return ExitReadError;
    }
    return Status;
}

int PrintHelp(const TStreams& Streams, const TSettings& Settings);

int PrintVersion(const TStreams& Streams, const TSettings& /*Settings*/) {
    TOutput Output(Streams.Out);
    Output.Text.append("zelvanor-cli " ZELVANOR_VERSION "\n");
    return Finish(Output, Streams.Err, ExitSuccess);
}

// Whether a mode takes the flags; a mode that does not stands alone.
enum class TFlags { Taken, Refused };

// An option: a flag, which adds to what a run prints and goes with fields or a mode that takes
// flags, or a mode, which is the run and stands alone but for the flags it takes.
struct TOption {
    // The letter after "-", which combines with other short options ("-dr"); '\0' for none.
    char Short;
    std::string_view Long;
    // A flag's effect on the settings; null for a mode.
    void (*Set)(TSettings&);
    // A mode's run; null for a flag.
    int (*Mode)(const TStreams&, const TSettings&);
    TFlags Flags;
    // A flag's lines in the help text.
    std::string_view Help;
};

constexpr char NoShort = '\0';

constexpr TOption Flag(char Short, std::string_view Long, void (*Set)(TSettings&), std::string_view Help) {
    return {Short, Long, Set, nullptr, TFlags::Refused, Help};
}

constexpr TOption Mode(char Short, std::string_view Long, int (*Run)(const TStreams&, const TSettings&), TFlags Flags) {
    return {Short, Long, nullptr, Run, Flags, {}};
}

// Every option, the flags first, in the order the help text lists them and a usage error names
// the first of them given.
constexpr std::array Options{
    Flag(
        'd', "--differences", [](TSettings& S) { S.Sections.Differences = true; },
        "-d, --differences: after each result, the difference scheme (one tab-separated line per row,\n"
        "with three continued entries) and the polynomial in Newton form.\n"),
    Flag(
        'r', "--rule", [](TSettings& S) { S.Sections.Rule = true; },
        "-r, --rule: after each result and its scheme, a simpler rule of a few recurrence families that\n"
        "the values confirm, with its next three values, or \"Keine einfachere Regel gefunden.\"\n"),
    Flag(
        'k', "--known", [](TSettings& S) { S.Sections.Known = true; },
        "-k, --known: after each result, its scheme and its rule, up to three well-known sequences that\n"
        "have the values as consecutive terms, each with its next three terms, or \"Keine bekannte Folge\n"
        "gefunden.\" Equal terms, not a proof that the values follow the sequence.\n"),
    Flag(
        NoShort, "--json", [](TSettings& S) { S.Format = TFormat::Json; },
        "--json: one JSON object per calculation, each on a line: \"values\", \"formula\", \"coefficients\"\n"
        "and \"next\" (exact numbers as strings), with -d \"differences\", with -r \"rule\" (null for\n"
        "none) and with -k \"known\" (a list of \"oeis\", \"name\", \"first\" and \"next\"); a bad field\n"
        "gives {\"error\": ..., \"field\": ...}, also on standard output.\n"),
    Mode(NoShort, "--batch", RunBatch, TFlags::Taken),
    Mode('h', "--help", PrintHelp, TFlags::Refused),
    Mode('V', "--version", PrintVersion, TFlags::Refused),
};
static_assert(std::none_of(Options.begin(), Options.end(),
                           [](const TOption& O) {
                               return (O.Short >= '0' && O.Short <= '9') || O.Short == 'x' || O.Short == 'X';
                           }),
              "a short option's letter would turn field texts such as -5 or -x1F into options");

using TOptionIndex = std::size_t;

// "-d" for a flag with a short letter, its long name otherwise.
std::string OptionName(const TOption& Option) {
    return Option.Short != NoShort ? std::string{'-', Option.Short} : std::string(Option.Long);
}

// "[-dr] [--json]": the flags for the usage lines.
std::string FlagsSynopsis() {
    std::string Letters;
    std::string LongOnly;
    for (const TOption& Option : Options) {
        if (Option.Set == nullptr) {
            continue;
        }
        if (Option.Short != NoShort) {
            Letters.push_back(Option.Short);
        } else {
            LongOnly.append(" [").append(Option.Long).append("]");
        }
    }
    return "[-" + Letters + "]" + LongOnly;
}

std::string Usage() {
    const std::string Flags = FlagsSynopsis();
    return "Usage: zelvanor-cli " + Flags + " [--] FIELD...   calculate from up to " + std::to_string(FieldCount) +
           " field texts (\"\" is an empty field)\n"
           "       zelvanor-cli " +
           Flags +
           " --batch         one calculation per line of standard input\n"
           "       zelvanor-cli -h | --help\n"
           "       zelvanor-cli -V | --version\n";
}

int PrintHelp(const TStreams& Streams, const TSettings& /*Settings*/) {
    TOutput Output(Streams.Out);
    Output.Text.append(
        "zelvanor-cli: the polynomial through the values at X = 1 .. n, exactly.\n"
        "Field texts are whole numbers from -2147483648 to 2147483647: leading blanks, an optional sign,\n"
        "and decimal digits or up to 8 hexadecimal digits after $, x or 0x. The eighth field is optional.\n"
        "--batch: a line with a tab holds the field texts between its tabs, empty ones too; any other\n"
        "line is a list such as 1 2 4 8 or 1, 2, 4, 8, read as the window reads a pasted one; what the\n"
        "reading leaves out, joins or refuses is said on standard error with the line's number.\n");
    for (const TOption& Option : Options) {
        Output.Text.append(Option.Help);
    }
    Output.Text.append(
        "--batch, -h and -V stand alone, the other options go with fields or --batch, and short ones\n"
        "combine (-dr); every other argument, and every argument after --, is a field text.\n"
        "Exit status: 0 every calculation gave a result, 1 a bad field, a read or write error, 2 wrong arguments.\n");
    Output.Text.append(Usage());
    return Finish(Output, Streams.Err, ExitSuccess);
}

// The options an argument names: one for a long option, one for each letter of a cluster of short
// ones ("-dr"); none for any other argument, which is a field text ("-5", "-x1F", "-", "-dx").
std::vector<TOptionIndex> NamedOptions(std::string_view Arg) {
    const auto Find = [](auto&& Matches) -> std::optional<TOptionIndex> {
        const auto* Found = std::find_if(Options.begin(), Options.end(), Matches);
        return Found == Options.end() ? std::nullopt
                                      : std::optional(static_cast<TOptionIndex>(Found - Options.begin()));
    };
    std::vector<TOptionIndex> Named;
    if (Arg.starts_with("--")) {
        if (const auto Index = Find([Arg](const TOption& O) { return O.Long == Arg; })) {
            Named.push_back(*Index);
        }
        return Named;
    }
    if (Arg.size() < 2 || Arg.front() != '-') {
        return Named;
    }
    for (const char Letter : Arg.substr(1)) {
        const auto Index = Find([Letter](const TOption& O) { return O.Short != NoShort && O.Short == Letter; });
        if (!Index) {
            return {};
        }
        Named.push_back(*Index);
    }
    return Named;
}

// "--" and a letter: the shape of a long option, so a mistyped option is not taken as a field.
bool LooksLikeOption(std::string_view Arg) {
    return Arg.size() > 2 && Arg.substr(0, 2) == "--" && std::isalpha(static_cast<unsigned char>(Arg[2])) != 0;
}

int UsageError(std::ostream& Err, std::string_view Problem) {
    if (!Problem.empty()) {
        Err << "zelvanor-cli: " << Problem << '\n';
    }
    Err << Usage();
    return ExitUsage;
}

}  // namespace

int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err) {
    if (Args.empty()) {
        return UsageError(Err, {});
    }
    const auto Separator = std::find(Args.begin(), Args.end(), std::string_view("--"));
    TSettings Settings;
    std::array<bool, Options.size()> FlagGiven{};
    std::vector<TOptionIndex> Modes;
    std::vector<std::string_view> Fields;
    for (auto Arg = Args.begin(); Arg != Separator; ++Arg) {
        const std::vector<TOptionIndex> Named = NamedOptions(*Arg);
        if (Named.empty()) {
            if (LooksLikeOption(*Arg)) {
                return UsageError(Err, "unknown option '" + std::string(*Arg) + "'");
            }
            Fields.push_back(*Arg);
        }
        for (const TOptionIndex Index : Named) {
            if (Options[Index].Set != nullptr) {
                Options[Index].Set(Settings);
                FlagGiven[Index] = true;
            } else {
                Modes.push_back(Index);
            }
        }
    }
    const auto Trailing = static_cast<std::size_t>(Args.end() - Separator);
    if (!Modes.empty()) {
        if (Modes.size() + Fields.size() + Trailing != 1) {
            return UsageError(Err, "options stand alone");
        }
        const TOption& Mode = Options[Modes.front()];
        const auto* const FirstFlag = std::find(FlagGiven.begin(), FlagGiven.end(), true);
        if (Mode.Flags == TFlags::Refused && FirstFlag != FlagGiven.end()) {
            return UsageError(Err, OptionName(Options[static_cast<TOptionIndex>(FirstFlag - FlagGiven.begin())]) +
                                       " goes with fields or --batch");
        }
        return Mode.Mode({In, Out, Err}, Settings);
    }
    if (Separator != Args.end()) {
        Fields.insert(Fields.end(), Separator + 1, Args.end());
    }
    if (Fields.empty()) {
        return UsageError(Err, "no fields");
    }
    if (Fields.size() > FieldCount) {
        return UsageError(Err, "at most " + std::to_string(FieldCount) + " fields");
    }
    TOutput Output(Out);
    TCalculator Calculator(Output.Text, Settings);
    // A field text is read as a tab line's, with a web page's minus signs and without invisible marks.
    std::vector<std::string> PlainFields;
    PlainFields.reserve(Fields.size());
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        Calculator.Fields[i].Value = PlainFields.emplace_back(Zelvanor2Impl1::PlainText(Fields[i]));
    }
    if (Calculator.Calculate()) {
        return Finish(Output, Err, ExitSuccess);
    }
    if (Settings.Format == TFormat::Json) {
        // A script reads every answer, this one too, from standard output.
        Calculator.AppendMessage(Calculator.Message(), Calculator.Report().Field);
    } else {
        // The window shows which field is bad by moving the focus there; here the message says so.
        Err << Zelvanor2Impl1::MessageText(Calculator.Report(), Zelvanor2Impl1::TFieldMention::WithField) << '\n';
    }
    return Finish(Output, Err, ExitBadInput);
}

}  // namespace ZelvanorCli
