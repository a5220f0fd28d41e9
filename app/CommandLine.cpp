// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/ConsoleStreams.h"
#include "calculator/Interpolation.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;

namespace {

constexpr std::string_view Usage =
    "Usage: zelvanor-cli [--] FIELD...   calculate from up to 8 field texts (\"\" is an empty field)\n"
    "       zelvanor-cli --batch         one calculation per line of standard input, fields separated by tabs\n"
    "       zelvanor-cli -h | --help\n"
    "       zelvanor-cli -V | --version\n";

constexpr std::string_view Help =
    "zelvanor-cli: the polynomial through the values at X = 1 .. n, exactly.\n"
    "Field texts are whole numbers from -2147483648 to 2147483647: leading blanks, an optional sign,\n"
    "and decimal digits or up to 8 hexadecimal digits after $, x or 0x. The eighth field is optional.\n"
    "Options stand alone; every other argument, and every argument after --, is a field text.\n"
    "Exit status: 0 every calculation gave a result, 1 a bad field or a write error, 2 wrong arguments.\n";

constexpr std::string_view GanzeZahl = "Ganze Zahl eingeben!";
constexpr std::string_view ZuVieleFelder = "Zu viele Felder!";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

class TTextField : public Zelvanor2Impl1::TEditField {
public:
    [[nodiscard]] std::string_view Text() const override { return Value; }
    void SetFocus() override { Focused = true; }
    std::string Value;
    bool Focused = false;
};

// Result lines are appended to a text the caller writes out; a message is kept for the caller,
// which knows where it goes.
class TTextHost : public Zelvanor2Impl1::TCommandHost {
public:
    explicit TTextHost(std::string& Results) : Results(Results) {}
    void ShowMessage(const std::string& Text) override {
        Message = Text;
        Failed = true;
    }
    void SetScreenCursor(Zelvanor2Impl1::TCursor /*Cursor*/) override {}
    void AddResultLine(std::string_view Line) override {
        Results.append(Line);
        Results.push_back('\n');
    }
    std::string Message;
    bool Failed = false;

private:
    std::string& Results;
};

// A window's worth of fields and a command over them.
class TCalculator {
public:
    explicit TCalculator(std::string& Results) : Host(Results), Command(Host, Zelvanor2Impl1::FieldPointers(Fields)) {}

    // False when the command showed a message, which Message() then holds.
    bool Calculate() {
        Host.Failed = false;
        for (TTextField& Field : Fields) {
            Field.Focused = false;
        }
        Command.bRechneClick();
        return !Host.Failed;
    }

    [[nodiscard]] const std::string& Message() const { return Host.Message; }

    // The number (from 1) of the field the command moved the focus to, or 0.
    [[nodiscard]] int FocusedField() const {
        const auto* Focused = std::find_if(Fields.begin(), Fields.end(), [](const TTextField& F) { return F.Focused; });
        return Focused == Fields.end() ? 0 : static_cast<int>(Focused - Fields.begin()) + 1;
    }

    std::array<TTextField, FieldCount> Fields;

private:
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
    return ExitBadInput;
}

int RunBatch(std::istream& In, std::ostream& Out, std::ostream& Err) {
    TOutput Output(Out);
    TCalculator Calculator(Output.Text);
    std::streambuf& Input = *In.rdbuf();
    bool AllSucceeded = true;
    long LineNumber = 0;
    // Lines are taken from blocks of input as they come; the tail of a block without its line
    // break waits for the next block.
    std::vector<char> Data;
    std::array<char, std::size_t{1} << 16> Block{};
    bool AtEnd = false;
    while (!AtEnd && !Output.Failed()) {
        std::streamsize Available = Input.in_avail();
        if (Available <= 0) {
            // The next read may wait: everything answered so far goes out first.
            Output.Flush();
            AtEnd = Input.sgetc() == std::char_traits<char>::eof();
            Available = AtEnd ? 0 : std::max<std::streamsize>(Input.in_avail(), 1);
        }
        const std::streamsize Got =
            Input.sgetn(Block.data(), std::min<std::streamsize>(Available, static_cast<std::streamsize>(Block.size())));
        Data.insert(Data.end(), Block.data(), Block.data() + Got);

        std::string_view Pending(Data.data(), Data.size());
        for (;;) {
            const std::size_t Break = Pending.find('\n');
            if (Break == std::string_view::npos && !(AtEnd && !Pending.empty())) {
                break;
            }
            std::string_view Line = Pending.substr(0, Break);
            Pending.remove_prefix(Break == std::string_view::npos ? Pending.size() : Break + 1);
            ++LineNumber;
            if (LineNumber == 1 && Line.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
                Line.remove_prefix(ByteOrderMark.size());
            }
            if (!Line.empty() && Line.back() == '\r') {
                Line.remove_suffix(1);
            }
            if (!SplitIntoFields(Line, Calculator.Fields)) {
                Output.Text.append(ZuVieleFelder);
                Output.Text.push_back('\n');
                Err << "zelvanor-cli: line " << LineNumber << ": more than " << FieldCount << " fields\n";
                AllSucceeded = false;
            } else if (!Calculator.Calculate()) {
                Output.Text.append(Calculator.Message());
                Output.Text.push_back('\n');
                AllSucceeded = false;
            }
            Output.Drain();
        }
        Data.erase(Data.begin(), Data.end() - static_cast<std::ptrdiff_t>(Pending.size()));
    }
    return Finish(Output, Err, AllSucceeded ? ExitSuccess : ExitBadInput);
}

bool IsOption(std::string_view Arg) {
    return Arg == "--batch" || Arg == "-h" || Arg == "--help" || Arg == "-V" || Arg == "--version";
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
    const std::span<const std::string_view> Leading(Args.begin(), Separator);
    for (const std::string_view Arg : Leading) {
        if (LooksLikeOption(Arg) && !IsOption(Arg)) {
            return UsageError(Err, "unknown option '" + std::string(Arg) + "'");
        }
    }
    if (std::any_of(Leading.begin(), Leading.end(), IsOption)) {
        if (Args.size() != 1) {
            return UsageError(Err, "options stand alone");
        }
        TOutput Output(Out);
        if (Args[0] == "--batch") {
            return RunBatch(In, Out, Err);
        }
        if (Args[0] == "-h" || Args[0] == "--help") {
            Output.Text.append(Help).append(Usage);
        } else {
            Output.Text.append("zelvanor-cli " ZELVANOR_VERSION "\n");
        }
        return Finish(Output, Err, ExitSuccess);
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
    TCalculator Calculator(Output.Text);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        Calculator.Fields[i].Value = Fields[i];
    }
    if (Calculator.Calculate()) {
        return Finish(Output, Err, ExitSuccess);
    }
    // The window shows which field is bad by moving the focus there; here the message says so.
    Err << Calculator.Message();
    if (Calculator.Message() == GanzeZahl && Calculator.FocusedField() != 0) {
        Err << " (Feld Nr. " << Calculator.FocusedField() << ')';
    }
    Err << '\n';
    return Finish(Output, Err, ExitBadInput);
}

}  // namespace ZelvanorCli
