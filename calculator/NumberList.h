// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zelvanor2Impl1 {

// A number written in digit groups and read as one.
struct TJoinedNumber {
    // As written ("1 000", "1,000,000").
    std::string_view Written;
    // Its sign and digits ("1000").
    std::string_view Digits;
};

// A pasted list, read as a person copies a sequence from a web page, a book or a spreadsheet.
struct TNumberList {
    // The number texts, each as it was written (the fields' conversion judges them), or the
    // digits of a number written in groups; an empty piece is an empty cell. At most the number
    // asked for are kept; PieceCount counts them all.
    std::vector<std::string_view> Pieces;
    std::size_t PieceCount = 0;
    // What stood beside the numbers and was left out, in the order of the text: the text before
    // the first number ("a(n) =", a header cell), the names of items ("a₁ =", "F(1)="), and an
    // ellipsis or a remark in parentheses after the last number ("…", "(Folge A000045 in OEIS)").
    // Kept and counted as the pieces are.
    std::vector<std::string_view> LeftOut;
    std::size_t LeftOutCount = 0;
    // The numbers written in digit groups, in the order of the text; kept and counted likewise.
    std::vector<TJoinedNumber> Joined;
    std::size_t JoinedCount = 0;
    // The first and last number of the index column of a table that was left out; empty if none.
    std::string_view IndexFirst;
    std::string_view IndexLast;
    // Why the text is not read at all (a German sentence), or empty; a refused text has no pieces.
    std::string Refusal;
    // The digits of the joined numbers, which their pieces view; shared, so a copy's views stay
    // valid.
    std::shared_ptr<std::string> JoinedDigits;
};

// Reads the number texts of a pasted list such as "1, 2, 4, 8" or a spreadsheet row or column,
// keeping at most Keep of the pieces, the left-out texts and the joined numbers (counting all).
//
// Separators: semicolons, tabs and line breaks (CR LF as one) separate the pieces, and commas too
// when the text holds none of those; otherwise a comma belongs to its number, as in a German "1,5",
// and so do the commas of a text without blanks when there is one ("1,5" is one decimal number,
// "1,2,3" a list) or when they all separate groups of three digits ("1,000,000"). Blanks are
// padding: a run of them separates two pieces, and beside another separator it joins that one.
// Two separators with nothing but blanks between them enclose an empty piece, an empty cell of a
// spreadsheet; separators before the first and after the last piece separate nothing.
//
// Digit groups: a grouped number is an optional sign, one to three digits not starting with 0,
// and groups of three digits, each after the same mark. A no-break space (U+00A0), a thin space
// (U+2009) or a narrow no-break space (U+202F) between two digits is always such a mark, and a
// number with one that is not so grouped is refused. A dot or a comma inside a number with two or
// more groups is one ("1.000.000"), and with a single group of three digits ("1.000", "12,500")
// the text is refused, since it is a decimal point or comma in one language and a group mark in
// the other; other dots and commas stay with their number ("1,5"). A single blank, or a single
// comma where commas separate, before a piece of three digits after a possible start of a grouped
// number marks a group where it is not the list's separator: a blank in a text of cells ("1 000;
// 8 000") or of commas with blanks ("1 000, 8 000"), a comma in a text that blanks separate too
// ("1,000, 8,000"). Where it is the separator,
// it marks a group before three digits that start with 0 ("1 000 8 000"), since nobody writes such
// a number alone, and before other three digits it separates two numbers ("40 100"), unless the
// text marks a group with the same sign elsewhere, where the text is refused as ambiguous
// ("1 000 100"). A group starting with 0 after no possible start of a grouped number
// ("12345 000") refuses the text too.
//
// Tables: a text of several lines of which two or more hold a tab is a table. A table of two
// columns, one of them consecutive whole numbers, gives the other column's cells, its header row
// (a first row with no number) and the index column left out; any other table is refused, with
// its shape ("3 Spalten, 8 Zeilen"). A single row or column is a list.
//
// Beside the numbers: an ellipsis ("…", "...") and a remark in parentheses at the end of the text
// are left out, but a remark that holds a number refuses the text ("(80)" may be a value); then
// an item's name up to its "=" ("F(1)=1" and "a₁ = 3" give 1 and 3), then the pieces before the
// first one that begins like a number (a sign, then a digit or a "$", "x" or "0x" and a
// hexadecimal digit), if any piece does. Fewer than two pieces means the text is no list.
//
// A control character other than tab, CR and LF between two characters that are not separators
// refuses the text, since taking it out would join them ("1<BEL>2").
//
// Time and memory are linear in the length of the text, whatever Keep is.
TNumberList ReadNumberList(std::string_view Text, std::size_t Keep = std::numeric_limits<std::size_t>::max());

// Whether a text begins as a number the fields read: an optional sign, then a decimal digit (as
// in "0x1F" too) or a "$" or "x" and a hexadecimal digit, whatever follows.
bool BeginsLikeANumber(std::string_view Piece);

// What the reading did beyond cutting the text into pieces, as the German sentences of the note
// below the fields ("Weggelassen: „a(n) =“."); empty when there is nothing to say.
std::string ListNote(const TNumberList& List);

// Text (UTF-8) with the minus sign and its look-alikes (U+2010 to U+2015, U+2212, U+02D7, U+2796,
// U+2E3A, U+2E3B, U+FE58, U+FE63, U+FF0D) written "-" where a decimal digit follows them, as web
// pages and word processors write a negative number, and without invisible format characters
// (zero-width space and joiners, the bidirectional marks, embeddings and isolates, the word
// joiner and invisible operators, the soft hyphen, the byte-order mark).
std::string PlainText(std::string_view Text);

}  // namespace Zelvanor2Impl1
