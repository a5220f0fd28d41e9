// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

namespace Zelvanor2Impl1 {

// The number texts of a pasted list such as "1, 2, 4, 8" or a spreadsheet row or column: the
// pieces between runs of commas, semicolons, blanks, tabs and line breaks, each as it was typed,
// since the fields' conversion judges them. Separators before the first and after the last piece
// separate nothing. Fewer than two pieces means the text is no list.
std::vector<std::string_view> SplitNumberList(std::string_view Text);

}  // namespace Zelvanor2Impl1
