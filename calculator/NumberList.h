// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelvanor2Impl1 {

// A pasted list, read as a person copies a sequence from a web page, a book or a spreadsheet.
struct TNumberList {
    // The number texts, each as it was written (the fields' conversion judges them); an empty
    // piece is an empty cell.
    std::vector<std::string_view> Pieces;
    // What stood beside the numbers and was left out, in the order of the text: the text before
    // the first number ("a(n) =", a header cell), the names of items ("a₁ =", "F(1)="), and an
    // ellipsis or a remark in parentheses after the last number ("…", "(Folge A000045 in OEIS)").
    std::vector<std::string_view> LeftOut;
};

// Reads the number texts of a pasted list such as "1, 2, 4, 8" or a spreadsheet row or column.
// Semicolons, tabs and line breaks (CR LF as one) separate the pieces, and commas too when the
// text holds none of those; otherwise a comma belongs to its number, as in a German "1,5", and so
// does the one comma of a text without blanks ("1,5" is one decimal number, "1,2,3" a list). Blanks
// are padding: a run of them separates two pieces, and beside another separator it joins that
// one. Two separators with nothing but blanks between them enclose an empty piece, an empty cell
// of a spreadsheet; separators before the first and after the last piece separate nothing.
// Beside the numbers: an ellipsis ("…", "...") and a remark in parentheses at the end of the text
// are left out, then an item's name up to its "=" ("F(1)=1" and "a₁ = 3" give 1 and 3), then the
// pieces before the first one that begins like a number (a sign, then a digit or a "$", "x" or
// "0x" and a hexadecimal digit), if any piece does. Fewer than two pieces means the text is no
// list.
TNumberList ReadNumberList(std::string_view Text);

// The pieces of ReadNumberList(Text).
std::vector<std::string_view> SplitNumberList(std::string_view Text);

// Text (UTF-8) with the minus sign U+2212 and the dashes U+2012 to U+2014 written "-" where a
// decimal digit follows them, as web pages and word processors write a negative number.
std::string WithPlainMinus(std::string_view Text);

}  // namespace Zelvanor2Impl1
