// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace Zelvanor2Impl1 {

// A line of the program's notation, in UTF-8, as print writes it on the worksheet: the minus sign
// U+2212 for "-" between blanks or before a number, X, F or a parenthesis (not in a hyphenated
// name: after a letter other than X), "·" for "*", and a power raised where each of its
// characters has a raised form: "X^2" as "X²", "2^X" as "2ˣ", "2^(X-1)" as "2⁽ˣ⁻¹⁾"; any other
// "^" stays as it is.
std::string PrintNotation(std::string_view Text);

}  // namespace Zelvanor2Impl1
