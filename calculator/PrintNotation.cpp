// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PrintNotation.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

namespace {

// The raised digits 0 .. 9, in UTF-8 and as characters.
constexpr std::array<std::string_view, 10> RaisedTexts{"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
// Code points of the same raised digits, indexed by digit value like RaisedTexts; LoweredOf maps a
// character back to its digit by its index here.
constexpr std::array<char32_t, 10> RaisedCharacters{0x2070, 0xb9,   0xb2,   0xb3,   0x2074,
                                                    0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
constexpr char32_t RaisedMinus = 0x207b;
constexpr char32_t MinusCharacter = 0x2212;

bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }

bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// Whether the character that ends just before Text[End] is a letter other than X: an ASCII
// letter, or one of the accented Latin letters of the names (U+00C0 .. U+024F but × and ÷).
bool LetterBefore(std::string_view Text, std::size_t End) {
    if (End == 0) {
        return false;
    }
    // A single byte below 0x80 is an ASCII character. X is excluded so that "X-1" still counts as
    // a minus between operands.
    const auto Byte = static_cast<unsigned char>(Text[End - 1]);
    if (Byte < 0x80) {
        return IsAsciiLetter(Text[End - 1]) && Text[End - 1] != 'X';
    }
    // Step back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the character that
    // ends at End.
    std::size_t Start = End - 1;
    while (Start > 0 && (static_cast<unsigned char>(Text[Start]) & 0xC0) == 0x80) {
        --Start;
    }
    const auto Lead = static_cast<unsigned char>(Text[Start]);
    // Every code point from U+00C0 to U+024F is a two-byte sequence with a 110xxxxx lead. Longer
    // sequences and stray bytes count as no letter.
    if (End - Start != 2 || (Lead & 0xE0) != 0xC0) {
        return false;
    }
    // For example, the bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9, which is inside the range, so
    // it counts as a letter.
    const unsigned Code = ((Lead & 0x1Fu) << 6) | (Byte & 0x3Fu);
    return Code >= 0xC0 && Code <= 0x24F && Code != 0xD7 && Code != 0xF7;
}

}  // namespace

std::string PrintNotation(std::string_view Text) {
    std::string Out;
    // Each replaced sign grows from one byte to two ("·") or three (the minus sign), so some
    // headroom avoids regrowing.
    Out.reserve(Text.size() + Text.size() / 2);
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char C = Text[i];
        const char Before = i > 0 ? Text[i - 1] : '\0';
        const char After = i + 1 < Text.size() ? Text[i + 1] : '\0';
        const bool Operand = IsAsciiDigit(After) || After == 'X' || After == 'F' || After == '(';
        // For example, in "F(X-1)" the '-' follows X and precedes a digit, so it prints as U+2212.
        // In a name, a '-' after a letter stays a hyphen.
        if (C == '-' && ((Operand && !LetterBefore(Text, i)) || (Before == ' ' && After == ' '))) {
            Out += PrintMinus;
        } else if (C == '*') {
            Out += PrintDot;
        } else {
            Out += C;
        }
    }
    return Out;
}

std::string SchoolNotation(std::string_view Text) {
    std::string Result;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '*') {
            Result += PrintDot;
        } else if (Text[i] == '-') {
            Result += PrintMinus;
        } else if (Text.substr(i, 3) == "X^2") {
            Result += "X";
            Result += RaisedTexts[2];
            i += 2;
        } else {
            Result += Text[i];
        }
    }
    return Result;
}

std::string PrintSigned(std::string Number) {
    // Only a leading '-' changes; an empty text is returned unchanged.
    if (!Number.empty() && Number.front() == '-') {
        Number.replace(0, 1, PrintMinus);
    }
    return Number;
}

std::string PrintMinusBeforeDigits(std::string_view Text) {
    std::string Out;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '-' && i + 1 < Text.size() && IsAsciiDigit(Text[i + 1])) {
            Out += PrintMinus;
        } else {
            Out += Text[i];
        }
    }
    return Out;
}

std::string RaisedDigits(int Power) {
    std::string Text;
    for (const char Digit : std::to_string(Power)) {
        // For a negative Power, to_string yields a '-', whose index is out of range, so at()
        // throws std::out_of_range.
        Text += RaisedTexts.at(static_cast<std::size_t>(Digit - '0'));
    }
    return Text;
}

char32_t LoweredOf(char32_t Raised) {
    if (Raised == RaisedMinus) {
        return MinusCharacter;
    }
    for (std::size_t Digit = 0; Digit < RaisedCharacters.size(); ++Digit) {
        if (RaisedCharacters[Digit] == Raised) {
            return static_cast<char32_t>(U'0' + Digit);
        }
    }
    // 0 marks a character that has no lowered form here.
    return 0;
}

}  // namespace Zelvanor2Impl1
