// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

namespace Zelvanor2Impl1 {

// The number texts of a pasted list such as "1, 2, 4, 8" or a spreadsheet row or column, each as
// it was typed, since the fields' conversion judges them. Semicolons, tabs and line breaks (CR LF
// as one) separate the pieces, and commas too when the text holds none of those; otherwise a
// comma belongs to its number, as in a German "1,5". Blanks are padding: a run of them separates
// two pieces, and beside another separator it joins that one. Two separators with nothing but
// blanks between them enclose an empty piece, an empty cell of a spreadsheet; separators before
// the first and after the last piece separate nothing. Fewer than two pieces means the text is
// no list.
std::vector<std::string_view> SplitNumberList(std::string_view Text);

}  // namespace Zelvanor2Impl1
