// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PrintNotation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

namespace {

constexpr std::string_view Minus = "\u2212";

bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }

bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// Whether the character that ends just before Text[End] is a letter other than X: an ASCII
// letter, or one of the accented Latin letters of the names (U+00C0 .. U+024F but × and ÷).
bool LetterBefore(std::string_view Text, std::size_t End) {
    if (End == 0) {
        return false;
    }
    const auto Byte = static_cast<unsigned char>(Text[End - 1]);
    if (Byte < 0x80) {
        return IsAsciiLetter(Text[End - 1]) && Text[End - 1] != 'X';
    }
    std::size_t Start = End - 1;
    while (Start > 0 && (static_cast<unsigned char>(Text[Start]) & 0xC0) == 0x80) {
        --Start;
    }
    const auto Lead = static_cast<unsigned char>(Text[Start]);
    if (End - Start != 2 || (Lead & 0xE0) != 0xC0) {
        return false;
    }
    const unsigned Code = ((Lead & 0x1Fu) << 6) | (Byte & 0x3Fu);
    return Code >= 0xC0 && Code <= 0x24F && Code != 0xD7 && Code != 0xF7;
}

// The first pass, before the powers: the minus signs and the raised dots.
std::string Signs(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size() + Text.size() / 2);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char C = Text[i];
        const char Before = i > 0 ? Text[i - 1] : '\0';
        const char After = i + 1 < Text.size() ? Text[i + 1] : '\0';
        const bool Operand = IsAsciiDigit(After) || After == 'X' || After == 'F' || After == '(';
        if (C == '-' && ((Operand && !LetterBefore(Text, i)) || (Before == ' ' && After == ' '))) {
            Out += Minus;
        } else if (C == '*') {
            Out += "\u00b7";
        } else {
            Out += C;
        }
    }
    return Out;
}

// A character of a power and its raised form.
struct TRaised {
    std::string_view Plain;
    std::string_view Raised;
};

constexpr std::array<TRaised, 15> RaisedForms{{{"0", "\u2070"},
                                               {"1", "\u00b9"},
                                               {"2", "\u00b2"},
                                               {"3", "\u00b3"},
                                               {"4", "\u2074"},
                                               {"5", "\u2075"},
                                               {"6", "\u2076"},
                                               {"7", "\u2077"},
                                               {"8", "\u2078"},
                                               {"9", "\u2079"},
                                               {"X", "\u02e3"},
                                               {"+", "\u207a"},
                                               {Minus, "\u207b"},
                                               {"(", "\u207d"},
                                               {")", "\u207e"}}};

// Appends Power raised character by character; false, with nothing appended, when one of its
// characters has no raised form.
bool AppendRaised(std::string& Out, std::string_view Power) {
    std::string Raised;
    while (!Power.empty()) {
        const auto Form = std::find_if(RaisedForms.begin(), RaisedForms.end(),
                                       [Power](const TRaised& F) { return Power.starts_with(F.Plain); });
        if (Form == RaisedForms.end()) {
            return false;
        }
        Raised += Form->Raised;
        Power.remove_prefix(Form->Plain.size());
    }
    Out += Raised;
    return true;
}

// The power after Text[Caret]: a parenthesis with what it holds, or a run of digits and X.
std::size_t PowerEnd(std::string_view Text, std::size_t Caret) {
    std::size_t End = Caret + 1;
    if (Text[End] == '(') {
        End = Text.find(')', End);
        return End == std::string_view::npos ? Text.size() : End + 1;
    }
    while (End < Text.size() && (IsAsciiDigit(Text[End]) || Text[End] == 'X')) {
        ++End;
    }
    return End;
}

}  // namespace

std::string PrintNotation(std::string_view Text) {
    const std::string Out = Signs(Text);
    std::string Result;
    Result.reserve(Out.size() + Out.size() / 2);
    for (std::size_t i = 0; i < Out.size(); ++i) {
        if (Out[i] != '^' || i + 1 >= Out.size()) {
            Result += Out[i];
            continue;
        }
        const std::size_t End = PowerEnd(Out, i);
        const std::string_view Power = std::string_view(Out).substr(i + 1, End - i - 1);
        if (Power.empty() || !AppendRaised(Result, Power)) {
            Result += Out[i];
            continue;
        }
        i = End - 1;
    }
    return Result;
}

}  // namespace Zelvanor2Impl1
