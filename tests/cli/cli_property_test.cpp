// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/CliRun.h"

namespace {

using TestSupport::JsonLines;
using TestSupport::RunCli;
using TestSupport::TRun;

// Over random values cut into random groups, each group one argument that lists its values
// between random separators, some negative ones with a typographic minus: the run answers as the
// values given one an argument do.
TEST(CommandLineProperty, ListArgumentsGiveWhatOneValueAnArgumentGives) {
    // A fixed seed makes every run draw the same 300 rounds, so a failing round comes back each
    // time, and the assertions below print its groups.
    std::mt19937 Random(40);
    // Below(N) draws uniformly from 0 to N - 1, so N must be at least 1: N - 1 on a zero
    // std::size_t wraps to its largest value.
    const auto Below = [&Random](std::size_t N) {
        return std::uniform_int_distribution<std::size_t>(0, N - 1)(Random);
    };
    const std::vector<std::string> Separators{", ", " ", "; ", " ,  ", "\t", ";", "\n"};
    for (int Round = 0; Round < 300; ++Round) {
        // One to eight values. Seven or eight give a result and fewer give the empty-field
        // message, and the two runs must agree either way; no value becomes a check value.
        const std::size_t N = 1 + Below(8);
        std::vector<std::string> Values;
        for (std::size_t i = 0; i < N; ++i) {
            // Half the values lie between -20 and 20. The rest take the 32-bit draw minus 2^31, so
            // a draw of 0 gives -2147483648 and one of 2^32 - 1 gives 2147483647, which keeps
            // every value inside the field's range.
            const std::int64_t Wide = Below(2) == 0 ? static_cast<std::int64_t>(Below(41)) - 20
                                                    : static_cast<std::int64_t>(Random()) - (std::int64_t{1} << 31);
            Values.push_back(std::to_string(Wide));
        }
        std::vector<std::string> Groups;
        // Cuts the values, in order, into consecutive groups. With N = 5 and a first draw of 2,
        // the first group holds values 0 to 2 and the next size is drawn from the two that remain,
        // so the groups cover all N values.
        for (std::size_t i = 0; i < N;) {
            const std::size_t Size = 1 + Below(N - i);
            const std::string& Separator = Separators[Below(Separators.size())];
            std::string Group;
            for (std::size_t k = i; k < i + Size; ++k) {
                std::string Value = Values[k];
                // Only the grouped run gets U+2212 in place of a negative value's ASCII minus,
                // half the time, so the comparison also checks that both minus signs read alike.
                if (Value.front() == '-' && Below(2) == 0) {
                    Value.replace(0, 1, "\u2212");
                }
                Group.append(k == i ? "" : Separator).append(Value);
            }
            Groups.push_back(std::move(Group));
            i += Size;
        }
        const std::vector<std::string_view> Flags =
            Below(2) == 0 ? std::vector<std::string_view>{} : std::vector<std::string_view>{"--json"};
        // The argument lists hold string_views into Values and Groups, which stay alive until both
        // runs are done.
        std::vector<std::string_view> OneEach(Flags);
        OneEach.insert(OneEach.end(), Values.begin(), Values.end());
        std::vector<std::string_view> Listed(Flags);
        Listed.insert(Listed.end(), Groups.begin(), Groups.end());
        // The one-value-per-argument run is the reference. Status, standard output and standard
        // error must all match it, and ASSERT ends the test at the first round that differs.
        const TRun Expected = RunCli(OneEach);
        const TRun R = RunCli(Listed);
        ASSERT_EQ(R.Status, Expected.Status) << testing::PrintToString(Groups);
        ASSERT_EQ(R.Out, Expected.Out) << testing::PrintToString(Groups);
        ASSERT_EQ(R.Err, Expected.Err) << testing::PrintToString(Groups);
    }
}

// Over random batches of calculation lines, some with a comment after them, with blank and comment
// lines between them: each calculation line is answered as it is alone without its comment, each
// blank line by a blank line and each comment line by itself, and the status is that of the
// calculation lines.
TEST(CommandLineProperty, CommentsAndBlankLinesKeepTheOtherAnswersInPlace) {
    const std::vector<std::string> Lines{
        "1 2 3 4 5 6 7",    "1\t4\t9\t16\t25\t36\t49", "1, 2, 4, 8, 10, 20, 40", "1\t2",
        "x 2 3 4 5 6 7",    "1 2 3 4 5 6 7 8 9",       "-5 -3 -1 1 3 5 7",       "1\tx\t3\t4\t5\t6\t7",
        "1.000 2 3 4 5 6 7"};
    const std::vector<std::string> Blanks{"", " ", "\t", "  \t "};
    const std::vector<std::string> Comments{"# Kommentar", "#", "# 1 2 3 4 5 6 7", "  #\t#", "\t# Spalte"};
    const std::vector<std::string> Trailing{" # Quadrate", "#x", "  #  ", "\t# t", "# 8"};
    std::mt19937 Random(2040);
    const auto Below = [&Random](std::size_t N) {
        return std::uniform_int_distribution<std::size_t>(0, N - 1)(Random);
    };
    // Trailing comments are glued onto a calculation line, some with no blank before the #.
    for (int Round = 0; Round < 200; ++Round) {
        std::string Input;
        std::string Out;
        std::string Err;
        int Status = 0;
        // Zero to nine lines, so an empty input is among the rounds and must give no output and
        // status 0.
        const std::size_t Count = Below(10);
        for (std::size_t Number = 1; Number <= Count; ++Number) {
            // Kind 0 adds a blank line, 1 a comment line, 2 a bare calculation line and 3 one with
            // a trailing comment, each a quarter of the draws.
            const std::size_t Kind = Below(4);
            if (Kind == 0) {
                Input.append(Blanks[Below(Blanks.size())]);
                Out.append("\n");
            } else if (Kind == 1) {
                const std::string& Comment = Comments[Below(Comments.size())];
                Input.append(Comment);
                Out.append(Comment).append("\n");
            } else {
                const std::string& Line = Lines[Below(Lines.size())];
                const TRun Alone = RunCli({"--batch"}, Line + "\n");
                Input.append(Line).append(Kind == 3 ? Trailing[Below(Trailing.size())] : "");
                Out.append(Alone.Out);
                std::string Said = Alone.Err;
                const std::string LineOne = "Zeile 1:";
                const std::string ThisLine = "Zeile " + std::to_string(Number) + ":";
                // The search resumes after the inserted text, so with Number 1, where the
                // replacement equals the match, the loop still ends.
                for (std::size_t At = Said.find(LineOne); At != std::string::npos;
                     At = Said.find(LineOne, At + ThisLine.size())) {
                    Said.replace(At, LineOne.size(), ThisLine);
                }
                Err.append(Said);
                // The batch status must be the highest of its calculation lines' statuses; blank
                // and comment lines add none.
                Status = std::max(Status, Alone.Status);
            }
            Input.append("\n");
        }
        const TRun R = RunCli({"--batch"}, Input);
        ASSERT_EQ(R.Out, Out) << Input;
        ASSERT_EQ(R.Err, Err) << Input;
        ASSERT_EQ(R.Status, Status) << Input;
        const TRun Json = RunCli({"--batch", "--json"}, Input);
        // In JSON mode every input line, blank and comment lines included, gives one output line.
        ASSERT_EQ(JsonLines(Json.Out).size(), Count) << Input;
        ASSERT_EQ(Json.Status, Status) << Input;
    }
}

}  // namespace
