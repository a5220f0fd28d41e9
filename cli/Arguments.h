// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZelvanorCli {

// The field texts that the field arguments give.
struct TFieldTexts {
    std::vector<std::string> Texts;
    // What the readings of lists left out or joined, one sentence of the window's note per list.
    std::vector<std::string> Notes;
    // Why an argument's list is not read at all (the window's German sentence), or empty; then the
    // texts are those of the arguments before it.
    std::string Refusal;
};

// Reads the field arguments as the window reads a paste into a field, each with a web page's
// minus signs as "-" and without invisible marks: an argument that holds a list ("1, 2, 4, 8",
// "a(n) = 1 2 4", a number in digit groups) gives its number texts, one field each; any other
// argument is one field's text, an empty one an empty field.
TFieldTexts ReadFieldArguments(std::span<const std::string_view> Args);

}  // namespace ZelvanorCli
