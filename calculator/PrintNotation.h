// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

// The signs of print that the program's texts use where the keyboard's notation has "-" and "*":
// the minus sign U+2212 and the raised dot U+00B7, in UTF-8.
inline constexpr std::string_view PrintMinus = "\u2212";
inline constexpr std::string_view PrintDot = "\u00b7";

// A line of the program's notation, in UTF-8, as print writes it on the worksheet: the minus sign
// U+2212 for "-" between blanks or before a number, X, F or a parenthesis (not in a hyphenated
// name: after a letter other than X), and "·" for "*". Powers keep their "^": the sheet sets them
// in raised type, which no character of a font does for every power.
std::string PrintNotation(std::string_view Text);

// The window's notation as a school book writes it: "·" for "*", the minus sign for every "-" and
// X² for "X^2"; the powers of a base keep their "^", as X has no raised letter.
std::string SchoolNotation(std::string_view Text);

// A number's text, "-5" or "5", with the minus sign of print before a negative one.
std::string PrintSigned(std::string Number);

// Text with the minus sign of print for each "-" that stands before a digit.
std::string PrintMinusBeforeDigits(std::string_view Text);

// The digits of Power in raised type, "¹²" for 12. Pre: Power >= 0.
std::string RaisedDigits(int Power);

// The character that Raised, a raised digit or the raised minus, stands for ('0' .. '9', or
// U+2212 for the minus); 0 for any other character.
char32_t LoweredOf(char32_t Raised);

}  // namespace Zelvanor2Impl1
