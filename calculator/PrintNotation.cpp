// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PrintNotation.h"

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

}  // namespace

std::string PrintNotation(std::string_view Text) {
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

}  // namespace Zelvanor2Impl1
