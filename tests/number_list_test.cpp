// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/NumberList.h"

namespace {

using Zelvanor2Impl1::PlainText;
using Zelvanor2Impl1::ReadNumberList;
using Views = std::vector<std::string_view>;

struct TListCase {
    const char* Name;
    std::string_view Text;
    std::vector<std::string_view> Pieces;
};

class NumberListTable : public testing::TestWithParam<TListCase> {};

// Test names may contain no blanks, so each blank becomes an underscore: "spreadsheet row" becomes
// spreadsheet_row.
template <typename TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    std::string Name = Info.param.Name;
    std::replace(Name.begin(), Name.end(), ' ', '_');
    return Name;
}

// Reading with no cap on the pieces: every expected piece is returned in order, the count matches,
// and no refusal text is set.
TEST_P(NumberListTable, SplitsIntoNumberTexts) {
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(GetParam().Text);
    EXPECT_EQ(List.Pieces, GetParam().Pieces);
    EXPECT_EQ(List.PieceCount, GetParam().Pieces.size());
    EXPECT_EQ(List.Refusal, "");
}

// A decimal point stays inside its piece, and a no-break space does not separate, so "zwei" and
// "3" joined by one remain a single piece.
INSTANTIATE_TEST_SUITE_P(
    Lists, NumberListTable,
    testing::Values(TListCase{"commas", "1, 2, 4, 8, 10, 20, 40", {"1", "2", "4", "8", "10", "20", "40"}},
                    TListCase{"semicolons", "1;2;4", {"1", "2", "4"}},
                    TListCase{"blanks", "1 2 4 8", {"1", "2", "4", "8"}},
                    TListCase{"spreadsheet row", "1\t2\t4\r\n", {"1", "2", "4"}},
                    TListCase{"spreadsheet column", "1\n2\n4\n", {"1", "2", "4"}},
                    TListCase{"texts as typed", "$FF, -5,x1f, +7", {"$FF", "-5", "x1f", "+7"}},
                    TListCase{"other text is a piece", "1.5 zwei\u00a03", {"1.5", "zwei\u00a03"}}),
    CaseName<TListCase>);

// A comma is a separator only in a text without semicolons, tabs and line breaks.
INSTANTIATE_TEST_SUITE_P(
    DecimalCommas, NumberListTable,
    testing::Values(TListCase{"with semicolons", "1,5; 2,5", {"1,5", "2,5"}},
                    TListCase{"with tabs", "1,5\t2,5", {"1,5", "2,5"}},
                    TListCase{"with line breaks", "1,5\r\n-2,25\r\n", {"1,5", "-2,25"}},
                    TListCase{"texts as typed beside a semicolon", "$FF, -5,x1f;+7", {"$FF,", "-5,x1f", "+7"}},
                    TListCase{"a cell and its line break", "1,5\n", {"1,5"}},
                    TListCase{"commas alone separate", "1,5 2,5", {"1", "5", "2", "5"}},
                    // One comma without blanks is the decimal comma of one number; two make a list.
                    TListCase{"a decimal number alone", "1,5", {"1,5"}},
                    TListCase{"a negative decimal number alone", " -12,25 ", {"-12,25"}},
                    TListCase{"three numbers without blanks", "1,2,3", {"1", "2", "3"}},
                    TListCase{"one comma and a blank", "1, 5", {"1", "5"}}),
    CaseName<TListCase>);

// A separator repeated with nothing or only blanks between gives one empty piece, unlike a run of
// blanks, which counts as a single separator.
INSTANTIATE_TEST_SUITE_P(EmptyCells, NumberListTable,
                         testing::Values(TListCase{"two tabs", "1\t\t3", {"1", "", "3"}},
                                         TListCase{"two semicolons", "1;2;;4", {"1", "2", "", "4"}},
                                         TListCase{"two commas", "1,,3", {"1", "", "3"}},
                                         TListCase{"two line breaks", "1\n\n3", {"1", "", "3"}},
                                         TListCase{"two CR LF", "1\r\n\r\n3", {"1", "", "3"}},
                                         TListCase{"blanks between two tabs", "1\t \t3", {"1", "", "3"}},
                                         TListCase{"blanks between two commas", "1, ,3", {"1", "", "3"}},
                                         TListCase{"two empty cells", "1\t\t\t4", {"1", "", "", "4"}}),
                         CaseName<TListCase>);

// Blanks are padding: a run of them is one separator, and beside another separator it is part of it.
INSTANTIATE_TEST_SUITE_P(Blanks, NumberListTable,
                         testing::Values(TListCase{"a run of blanks", "1   2", {"1", "2"}},
                                         TListCase{"around a comma", "1 , 2", {"1", "2"}},
                                         TListCase{"around a semicolon", "1 ; 2", {"1", "2"}},
                                         TListCase{"around a tab", "1 \t 2", {"1", "2"}},
                                         TListCase{"around a line break", "1 \r\n 2", {"1", "2"}},
                                         TListCase{"inside a cell", "1 2\t3", {"1", "2", "3"}}),
                         CaseName<TListCase>);

// Separators before the first and after the last piece, empty cells among them, separate nothing.
INSTANTIATE_TEST_SUITE_P(Ends, NumberListTable,
                         testing::Values(TListCase{"separators around", " ,1 ,2, ", {"1", "2"}},
                                         TListCase{"cells around", "; ;1;2; ;", {"1", "2"}},
                                         TListCase{"row with empty cells at its end", "1\t2\t\t\r\n", {"1", "2"}},
                                         TListCase{"row with an empty cell at its start", "\t1\t2", {"1", "2"}},
                                         TListCase{"column with empty lines at its end", "1\n2\n\n\n", {"1", "2"}}),
                         CaseName<TListCase>);

// A text with no pieces yields an empty vector, while a single number, even among separators or
// empty cells, is one piece.
INSTANTIATE_TEST_SUITE_P(NoLists, NumberListTable,
                         testing::Values(TListCase{"empty", "", {}}, TListCase{"only separators", " ;\t\n", {}},
                                         TListCase{"only commas and blanks", " , ,", {}},
                                         TListCase{"one number", "40", {"40"}},
                                         TListCase{"one number and a line break", " 7\r\n", {"7"}},
                                         TListCase{"one number among empty cells", "\t\t7\t\t", {"7"}}),
                         CaseName<TListCase>);

// Sequences as people copy them, with what stands beside the numbers.
struct TCopyCase {
    // Name becomes the test name. Pieces are the expected number texts, and LeftOut the texts
    // beside them that are reported rather than taken as numbers, both in text order.
    const char* Name;
    std::string_view Text;
    Views Pieces;
    Views LeftOut;
};

class RealCopies : public testing::TestWithParam<TCopyCase> {};

// The same text is read twice: once with no cap, then keeping one piece and one left-out text.
TEST_P(RealCopies, GiveTheirNumbersAndSayWhatWasLeftOut) {
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(GetParam().Text);
    EXPECT_EQ(List.Pieces, GetParam().Pieces);
    EXPECT_EQ(List.LeftOut, GetParam().LeftOut);
    // Keeping one piece and one left-out text still counts them all.
    const Zelvanor2Impl1::TNumberList First = ReadNumberList(GetParam().Text, 1);
    // Each copy case has at least one piece, so begin() + 1 stays in range.
    EXPECT_EQ(First.Pieces, Views(GetParam().Pieces.begin(), GetParam().Pieces.begin() + 1));
    // The count still covers every piece, although only the first one is kept.
    EXPECT_EQ(First.PieceCount, GetParam().Pieces.size());
    // The std::min keeps zero left-out texts for cases that have none, so the range never runs
    // past the end.
    EXPECT_EQ(First.LeftOut, Views(GetParam().LeftOut.begin(), GetParam().LeftOut.begin() + std::min<std::ptrdiff_t>(1, std::ssize(GetParam().LeftOut))));
    // LeftOutCount counts every left-out text, like PieceCount does for the pieces.
    EXPECT_EQ(First.LeftOutCount, GetParam().LeftOut.size());
}

// Labels, names before an equals sign, trailing dots and header cells are left out. An empty
// spreadsheet cell stays an empty piece, and an ellipsis between numbers stays a piece rather than
// being left out.
INSTANTIATE_TEST_SUITE_P(
    Copies, RealCopies,
    testing::Values(
        TCopyCase{"OEIS data line",
                  "1, 1, 2, 5, 14, 42, 132, 429, 1430, 4862, 16796, 58786, 208012, 742900, 2674440",
                  {"1", "1", "2", "5", "14", "42", "132", "429", "1430", "4862", "16796", "58786", "208012", "742900",
                   "2674440"},
                  {}},
        TCopyCase{"OEIS page with its links",
                  "0, 1, 1, 2, 3, 5, 8, 13, 21, 34 (list; graph; refs; listen; history; text; internal format)",
                  {"0", "1", "1", "2", "3", "5", "8", "13", "21", "34"},
                  {"(list; graph; refs; listen; history; text; internal format)"}},
        TCopyCase{"OEIS style with its name",
                  "a(n) = 1, 4, 9, 16, 25, 36, 49",
                  {"1", "4", "9", "16", "25", "36", "49"},
                  {"a(n) ="}},
        TCopyCase{"Wikipedia line",
                  "0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, \u2026 (Folge A000045 in OEIS)",
                  {"0", "1", "1", "2", "3", "5", "8", "13", "21", "34", "55", "89", "144", "233", "377"},
                  {"\u2026", "(Folge A000045 in OEIS)"}},
        TCopyCase{"textbook items",
                  "a\u2081 = 3, a\u2082 = 5, a\u2083 = 7, a\u2084 = 9, \u2026",
                  {"3", "5", "7", "9"},
                  {"a\u2081 =", "a\u2082 =", "a\u2083 =", "a\u2084 =", "\u2026"}},
        TCopyCase{"items as equations",
                  "F(1)=1, F(2)=1, F(3)=2, F(4)=3",
                  {"1", "1", "2", "3"},
                  {"F(1)=", "F(2)=", "F(3)=", "F(4)="}},
        TCopyCase{"an item name apart from its equals sign", "a(1) =3; a(2)= 5", {"3", "5"}, {"a(1) =", "a(2)="}},
        TCopyCase{"three dots", "1, 1, 2, 3, 5, 8, 13, ...", {"1", "1", "2", "3", "5", "8", "13"}, {"..."}},
        TCopyCase{"an ellipsis at the last number", "2, 4, 6\u2026", {"2", "4", "6"}, {"\u2026"}},
        TCopyCase{"a sentence before the numbers",
                  "Die Folge beginnt mit 2, 3, 5, 7, 11",
                  {"2", "3", "5", "7", "11"},
                  {"Die Folge beginnt mit"}},
        TCopyCase{"spreadsheet row with its header", "Werte\t1\t8\t27\t64\r\n", {"1", "8", "27", "64"}, {"Werte"}},
        TCopyCase{"spreadsheet column with its header", "n\r\n1\r\n2\r\n\r\n4\r\n", {"1", "2", "", "4"}, {"n"}},
        TCopyCase{"spreadsheet row", "3\t5\t7\t9\t11\t13\t15\r\n", {"3", "5", "7", "9", "11", "13", "15"}, {}},
        TCopyCase{"spreadsheet column", "40\r\n80\r\n", {"40", "80"}, {}},
        // Without a number, nothing is taken for a label: the calculation says what is wrong.
        TCopyCase{"words only", "a b c d e", {"a", "b", "c", "d", "e"}, {}},
        TCopyCase{"an ellipsis between numbers", "1, 2, \u2026, 8", {"1", "2", "\u2026", "8"}, {}},
        TCopyCase{"hexadecimal numbers first", "x1F $20 0x21", {"x1F", "$20", "0x21"}, {}}),
    CaseName<TCopyCase>);

struct TMinusCase {
    const char* Name;
    std::string_view Text;
    std::string_view Plain;
};

class PlainMinus : public testing::TestWithParam<TMinusCase> {};

// PlainText turns a minus sign or dash that stands directly before a digit into a hyphen-minus,
// and leaves every other character as it is.
TEST_P(PlainMinus, BeforeADigit) { EXPECT_EQ(PlainText(GetParam().Text), GetParam().Plain); }

// Minus signs and figure, en and em dashes all become hyphen-minus before a digit. Before a blank,
// at the end of the text or before a letter, the same characters are unchanged.
INSTANTIATE_TEST_SUITE_P(Signs, PlainMinus,
                         testing::Values(TMinusCase{"minus signs", "\u22125, \u22123, \u22121, 1", "-5, -3, -1, 1"},
                                         TMinusCase{"figure dash", "\u20127", "-7"},
                                         TMinusCase{"en dash", "\u201342", "-42"},
                                         TMinusCase{"em dash", "\u20149", "-9"},
                                         // Between words and before a blank a dash stays a dash.
                                         TMinusCase{"dash between words", "1 \u2013 weiter", "1 \u2013 weiter"},
                                         TMinusCase{"minus at the end", "3\u2212", "3\u2212"},
                                         TMinusCase{"minus before a letter", "\u2212x", "\u2212x"},
                                         TMinusCase{"hyphen minus stays", "-5", "-5"}),
                         CaseName<TMinusCase>);

}  // namespace
