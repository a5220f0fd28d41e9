// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zelvanor-cli's help and its two man pages name exactly the options of its option table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Options.h"

namespace {

#include "CliManPages.inc"

// The names of an option as a reader types them: "-d" where it has a letter, and its long name.
std::vector<std::string> NamesOf(const ZelvanorCli::TOption& Option) {
    std::vector<std::string> Names{std::string(Option.Long)};
    if (Option.Short != ZelvanorCli::NoShort) {
        Names.push_back(std::string{'-', Option.Short});
    }
    return Names;
}

bool IsNamePart(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '-';
}

// Whether Text holds Name as a word of its own, so that "-d" is not found in "--differences".
bool NamesWord(std::string_view Text, std::string_view Name) {
    for (std::size_t At = Text.find(Name); At != std::string_view::npos; At = Text.find(Name, At + 1)) {
        const bool FreeBefore = At == 0 || !IsNamePart(Text[At - 1]);
        const std::size_t End = At + Name.size();
        const bool FreeAfter = End == Text.size() || !IsNamePart(Text[End]);
        if (FreeBefore && FreeAfter) {
            return true;
        }
    }
    return false;
}

// A roff line as it reads: "\-" a hyphen, and without the font changes and the zero-width
// escapes.
std::string Plain(std::string_view Line) {
    std::string Text;
    for (std::size_t I = 0; I < Line.size(); ++I) {
        if (Line[I] == '\\' && I + 1 < Line.size()) {
            const char Next = Line[I + 1];
            if (Next == '-') {
                Text.push_back('-');
                ++I;
                continue;
            }
            if (Next == '&') {
                ++I;
                continue;
            }
            if (Next == 'f' && I + 2 < Line.size()) {
                I += 2;
                continue;
            }
        }
        Text.push_back(Line[I]);
    }
    return Text;
}

// The lines of a man page's section, below its heading, as they read.
std::vector<std::string> SectionLines(std::string_view Page, std::string_view Section) {
    std::istringstream Lines{std::string(Page)};
    std::vector<std::string> Found;
    bool InSection = false;
    for (std::string Line; std::getline(Lines, Line);) {
        if (Line.starts_with(".SH ")) {
            InSection = Line == ".SH " + std::string(Section);
        } else if (InSection) {
            Found.push_back(Plain(Line));
        }
    }
    return Found;
}

// The tags of a section's items: the line after each ".TP".
std::vector<std::string> ItemTags(std::string_view Page, std::string_view Section) {
    const std::vector<std::string> Lines = SectionLines(Page, Section);
    std::vector<std::string> Tags;
    for (std::size_t I = 0; I + 1 < Lines.size(); ++I) {
        if (Lines[I] == ".TP") {
            Tags.push_back(Lines[I + 1]);
        }
    }
    return Tags;
}

// Whether Text names Name: a long option as a word, a short one also inside a cluster ("[-drk]").
bool NamesOption(std::string_view Text, std::string_view Name) {
    if (Name.starts_with("--") || NamesWord(Text, Name)) {
        return NamesWord(Text, Name);
    }
    for (std::size_t At = Text.find('-'); At != std::string_view::npos; At = Text.find('-', At + 1)) {
        if ((At > 0 && IsNamePart(Text[At - 1])) || At + 1 == Text.size() || Text[At + 1] == '-') {
            continue;
        }
        std::size_t End = At + 1;
        while (End < Text.size() && IsNamePart(Text[End])) {
            ++End;
        }
        if (Text.substr(At + 1, End - At - 1).find(Name[1]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

struct TManPage {
    const char* Name;
    std::string_view Text;
    const char* SynopsisSection;
    const char* OptionsSection;
};

void PrintTo(const TManPage& Page, std::ostream* Out) { *Out << Page.Name; }

class CliManPage : public testing::TestWithParam<TManPage> {};

// Every option of the table has an item of the section of options that names it by each of its
// names, and every item there is an option of the table or the "--" that ends them.
TEST_P(CliManPage, ListsEveryOptionOfTheTable) {
    const std::vector<std::string> Tags = ItemTags(GetParam().Text, GetParam().OptionsSection);
    ASSERT_FALSE(Tags.empty());
    for (const ZelvanorCli::TOption& Option : ZelvanorCli::Options()) {
        const std::vector<std::string> Names = NamesOf(Option);
        const bool Listed = std::any_of(Tags.begin(), Tags.end(), [&](const std::string& Tag) {
            return std::all_of(Names.begin(), Names.end(),
                               [&](const std::string& Name) { return NamesWord(Tag, Name); });
        });
        EXPECT_TRUE(Listed) << Option.Long;
    }
    for (const std::string& Tag : Tags) {
        const auto Options = ZelvanorCli::Options();
        const bool Known = Tag == ".B --" ||
                           std::any_of(Options.begin(), Options.end(),
                                       [&](const ZelvanorCli::TOption& Option) { return NamesWord(Tag, Option.Long); });
        EXPECT_TRUE(Known) << Tag;
    }
}

// Each page's synopsis names every option, a flag by its letter in the cluster ("[-drk]") or by
// its long name.
TEST_P(CliManPage, SynopsisNamesEveryOption) {
    std::string Synopsis;
    for (const std::string& Line : SectionLines(GetParam().Text, GetParam().SynopsisSection)) {
        Synopsis += Line + ' ';
    }
    ASSERT_FALSE(Synopsis.empty());
    for (const ZelvanorCli::TOption& Option : ZelvanorCli::Options()) {
        const std::vector<std::string> Names = NamesOf(Option);
        EXPECT_TRUE(std::any_of(Names.begin(), Names.end(), [&](const std::string& Name) {
            return NamesOption(Synopsis, Name);
        })) << Option.Long;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CliManPage,
                         testing::Values(TManPage{"English", EnglishManPage, "SYNOPSIS", "OPTIONS"},
                                         TManPage{"German", GermanManPage, "\\[:U]BERSICHT", "OPTIONEN"}),
                         [](const testing::TestParamInfo<TManPage>& Info) { return std::string(Info.param.Name); });

// --help names every option by each of its names, and a flag with the lines of its own help.
TEST(CliHelp, NamesEveryOptionOfTheTable) {
    std::istringstream In;
    std::ostringstream Out;
    std::ostringstream Err;
    const std::vector<std::string_view> Args{"--help"};
    ASSERT_EQ(ZelvanorCli::Run(Args, In, Out, Err), 0);
    const std::string Help = Out.str();
    for (const ZelvanorCli::TOption& Option : ZelvanorCli::Options()) {
        for (const std::string& Name : NamesOf(Option)) {
            EXPECT_TRUE(NamesWord(Help, Name)) << Name;
        }
        if (Option.Set != nullptr) {
            EXPECT_FALSE(Option.Help.empty()) << Option.Long;
            EXPECT_NE(Help.find(Option.Help), std::string::npos) << Option.Long;
        }
    }
}

}  // namespace
