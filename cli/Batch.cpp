// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Batch.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/FieldValues.h"
#include "calculator/NumberList.h"
#include "calculator/TextHost.h"
#include "cli/Calculator.h"
#include "cli/CommandLine.h"
#include "cli/LineReader.h"
#include "cli/Output.h"
#include "cli/Status.h"

namespace ZelvanorCli {

using Zelvanor2Impl1::FieldCount;

namespace {

constexpr std::string_view ZuVieleFelder = "Zu viele Felder!";
constexpr std::string_view BlanksAndTabs = " \t";
// The fields and the check values after them.
constexpr std::size_t MaxValues = FieldCount + Zelvanor2Impl1::MaxCheckValues;

// What a batch line gave the fields.
enum class TLineFields { Filled, TooMany, Refused };

// The part of a line's plain text that holds its field texts: all of it, or what stands before a
// "#", which starts a comment, less the blanks and tabs before that. Nothing for a line that is
// blank or a comment alone, which has no calculation.
std::optional<std::string_view> FieldsPart(std::string_view Plain) {
    const std::size_t Comment = Plain.find('#');
    std::string_view Part = Plain.substr(0, Comment);
    if (Part.find_first_not_of(BlanksAndTabs) == std::string_view::npos) {
        return std::nullopt;
    }
    if (Comment != std::string_view::npos) {
        Part = Part.substr(0, Part.find_last_not_of(BlanksAndTabs) + 1);
    }
    return Part;
}

// Puts the field texts of a batch line's fields part (of its plain text, with a web page's minus
// signs as "-" and without invisible marks) into the fields, the texts after the eighth into
// Checks, and empties the rest. A part with a tab holds the texts between its tabs, empty ones
// included, as a spreadsheet writes a row; any other part is a list, read as a paste is
// ("1 2 4 8", "1, 2, 4, 8"), which List then holds; it may be refused, or hold more texts than
// the fields and check values take.
TLineFields SplitIntoFields(std::string_view Part, std::array<Zelvanor2Impl1::TTextField, FieldCount>& Fields,
                            std::vector<std::string_view>& Checks, Zelvanor2Impl1::TNumberList& List) {
    Checks.clear();
    const bool Cells = Part.find('\t') != std::string_view::npos;
    std::size_t Count = 0;
    if (Cells) {
        List = {};
        Count = static_cast<std::size_t>(std::count(Part.begin(), Part.end(), '\t')) + 1;
    } else {
        // One more than the values taken is enough to know that the line does not fit.
        List = Zelvanor2Impl1::ReadNumberList(Part, MaxValues + 1);
        if (!List.Refusal.empty()) {
            return TLineFields::Refused;
        }
        Count = List.PieceCount;
    }
    const Zelvanor2Impl1::TValueSplit Split = Zelvanor2Impl1::SplitValues(Count);
    if (Split.Rest != 0) {
        return TLineFields::TooMany;
    }
    std::size_t Taken = 0;
    const auto Take = [&](std::string_view Text) {
        if (Taken < Split.Fields) {
            Fields[Taken].Value = Text;
        } else {
            Checks.push_back(Text);
        }
        ++Taken;
    };
    if (Cells) {
        for (std::size_t Tab = Part.find('\t');; Tab = Part.find('\t')) {
            Take(Part.substr(0, Tab));
            if (Tab == std::string_view::npos) {
                break;
            }
            Part.remove_prefix(Tab + 1);
        }
    } else {
        for (const std::string_view Piece : List.Pieces) {
            Take(Piece);
        }
    }
    for (std::size_t i = Split.Fields; i < Fields.size(); ++i) {
        Fields[i].Value = {};
    }
    return TLineFields::Filled;
}

}  // namespace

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
            Plain = Zelvanor2Impl1::PlainText(Line);
            const std::optional<std::string_view> Part = FieldsPart(Plain);
            if (!Part) {
                // The answer keeps its line's place, so the output's lines follow the input's.
                Calculator.AppendComment(Plain.find('#') == std::string::npos ? std::string_view() : Line);
                Output.Drain();
                continue;
            }
            const TLineFields Filled = SplitIntoFields(*Part, Calculator.Fields(), Calculator.Checks, List);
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
                Streams.Err << "zelvanor-cli: Zeile " << Reader.LineNumber() << ": mehr als " << MaxValues
                            << " Werte\n";
                AllSucceeded = false;
            } else if (!Calculator.Calculate()) {
                // Batch answers keep the window's words; they come in the order of the lines. Why
                // is said beside them, as the window's note says it.
                Calculator.AppendMessage(Calculator.Message(), Calculator.MessageField());
                if (const std::string Why = Calculator.MessageNote(); !Why.empty()) {
                    Streams.Err << "zelvanor-cli: Zeile " << Reader.LineNumber() << ": " << Why << '\n';
                }
                AllSucceeded = false;
            }
            Output.Drain();
        }
    }
    // The answers so far go out before the input's failure is reported.
    const int Status = Finish(Output, Streams.Err, AllSucceeded ? ExitSuccess : ExitBadInput);
    if (Reader.Failed()) {
        Streams.Err << "zelvanor-cli: Lesefehler: "
                    << SystemReason(Reader.Error(), "Die Eingabe lässt sich nicht lesen") << '\n';
        return ExitReadError;
    }
    return Status;
}

}  // namespace ZelvanorCli
