// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

// A line of the program's notation, in UTF-8, as print writes it on the worksheet: the minus sign
// U+2212 for "-" between blanks or before a number, X, F or a parenthesis (not in a hyphenated
// name: after a letter other than X), and "·" for "*". Powers keep their "^": the sheet sets them
// in raised type, which no character of a font does for every power.
std::string PrintNotation(std::string_view Text);

}  // namespace Zelvanor2Impl1
