// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/NumberList.h"
#include "calculator/StrToInt.h"

namespace {

using Zelvanor2Impl1::PlainText;
using Zelvanor2Impl1::ReadNumberList;
using Views = std::vector<std::string_view>;

// Text is what is pasted, and Pieces the texts the list must split it into, in order.
struct TListCase {
    const char* Name;
    std::string_view Text;
    std::vector<std::string_view> Pieces;
};

class NumberListTable : public testing::TestWithParam<TListCase> {};

// googletest takes only letters, digits and underscores in parameter names, so each blank in a
// case name becomes an underscore.
template <typename TCase>
std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    std::string Name = Info.param.Name;
    std::replace(Name.begin(), Name.end(), ' ', '_');
    return Name;
}

// Every case here is read without refusal, and PieceCount equals the number of pieces kept.
TEST_P(NumberListTable, SplitsIntoNumberTexts) {
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(GetParam().Text);
    EXPECT_EQ(List.Pieces, GetParam().Pieces);
    EXPECT_EQ(List.PieceCount, GetParam().Pieces.size());
    EXPECT_EQ(List.Refusal, "");
}

// Pieces are the texts as typed, so hexadecimal forms and signs stay as written. A text that is no
// number, such as "1.5" or a word with a no-break space, is a piece of its own, since only the
// blank between them separates.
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

// Two separators with nothing or only blanks between them leave an empty piece: "1;2;;4" gives
// "1", "2", "" and "4". A run of blanks alone does not.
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

// Empty text and text of separators only give no pieces, and a single number among separators
// gives one, all without refusal.
INSTANTIATE_TEST_SUITE_P(NoLists, NumberListTable,
                         testing::Values(TListCase{"empty", "", {}}, TListCase{"only separators", " ;\t\n", {}},
                                         TListCase{"only commas and blanks", " , ,", {}},
                                         TListCase{"one number", "40", {"40"}},
                                         TListCase{"one number and a line break", " 7\r\n", {"7"}},
                                         TListCase{"one number among empty cells", "\t\t7\t\t", {"7"}}),
                         CaseName<TListCase>);

// Sequences as people copy them, with what stands beside the numbers.
struct TCopyCase {
    // LeftOut holds the texts beside the numbers that the reading drops, in the order they stand.
    const char* Name;
    std::string_view Text;
    Views Pieces;
    Views LeftOut;
};

class RealCopies : public testing::TestWithParam<TCopyCase> {};

// Reads each copy twice: in full, and keeping at most one piece and one left-out text.
TEST_P(RealCopies, GiveTheirNumbersAndSayWhatWasLeftOut) {
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(GetParam().Text);
    EXPECT_EQ(List.Pieces, GetParam().Pieces);
    EXPECT_EQ(List.LeftOut, GetParam().LeftOut);
    // Keeping one piece and one left-out text still counts them all.
    const Zelvanor2Impl1::TNumberList First = ReadNumberList(GetParam().Text, 1);
    // Every copy case has at least one piece, so the first piece always exists.
    EXPECT_EQ(First.Pieces, Views(GetParam().Pieces.begin(), GetParam().Pieces.begin() + 1));
    EXPECT_EQ(First.PieceCount, GetParam().Pieces.size());
    // min(1, size) covers the copies with no left-out text, where the kept list must be empty.
    EXPECT_EQ(First.LeftOut,
              Views(GetParam().LeftOut.begin(),
                    GetParam().LeftOut.begin() + std::min<std::ptrdiff_t>(1, std::ssize(GetParam().LeftOut))));
    EXPECT_EQ(First.LeftOutCount, GetParam().LeftOut.size());
}

// Labels before the numbers, item names, and trailers after them are left out. "words only" has no
// number, so its words stay pieces, and an ellipsis between numbers also stays a piece. In the
// spreadsheet column, the empty line becomes an empty piece and the header "n" is left out.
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

// PlainText turns a dash-like sign directly before a digit into "-". Before a blank, before a
// letter or at the end, it stays unchanged.
TEST_P(PlainMinus, BeforeADigit) { EXPECT_EQ(PlainText(GetParam().Text), GetParam().Plain); }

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

// Pastes as people copy them, read as the window and zelvanor-cli read them (PlainText first):
// none gives a number that was not typed, and each says what it did, in the note or its refusal.
struct TPasteCase {
    // Pieces are std::string, not views, because a grouped number such as "1 000" is read as
    // "1000", a text that stands nowhere in the paste.
    const char* Name;
    std::string_view Text;
    std::vector<std::string> Pieces;
    // The note, or the refusal when Pieces is empty.
    std::string Said;
};

class Pastes : public testing::TestWithParam<TPasteCase> {};

// Reads a paste as the window and the command line do: PlainText first, then the reading. The
// pieces are copied into strings to compare with the expected ones.
TEST_P(Pastes, GiveTheNumbersTypedOrAreRefused) {
    const std::string Plain = PlainText(GetParam().Text);
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(Plain);
    EXPECT_EQ(std::vector<std::string>(List.Pieces.begin(), List.Pieces.end()), GetParam().Pieces);
    EXPECT_EQ(List.PieceCount, GetParam().Pieces.size());
    // Said is compared with the refusal where no pieces are expected and with ListNote of the list
    // otherwise; an empty Said means no note.
    EXPECT_EQ(GetParam().Pieces.empty() ? List.Refusal : Zelvanor2Impl1::ListNote(List), GetParam().Said);
    if (GetParam().Pieces.empty()) {
        // A refused paste reports neither left-out nor joined texts.
        EXPECT_EQ(List.LeftOut.size() + List.Joined.size(), 0U);
    }
}

// Blanks, no-break spaces, thin spaces, commas and dots between groups of three digits join into
// one number, and the note names it: the first three are quoted and the rest counted. A single
// group after a dot or comma, as in "1.000", is refused as possibly decimal. Groups that break the
// rule of threes, or a group that might be a number of its own, are refused as well.
INSTANTIATE_TEST_SUITE_P(
    DigitGroups, Pastes,
    testing::Values(
        TPasteCase{"blank groups between semicolons",
                   "1 000; 8 000; 27 000; 64 000",
                   {"1000", "8000", "27000", "64000"},
                   "Als eine Zahl gelesen: \u201e1 000\u201c (1000), \u201e8 000\u201c (8000), \u201e27 000\u201c "
                   "(27000) und 1 weitere."},
        TPasteCase{"a grouped number alone", "1 000", {"1000"}, "Als eine Zahl gelesen: \u201e1 000\u201c (1000)."},
        TPasteCase{"blank groups in a spreadsheet column",
                   "12 345\r\n-6 789\r\n",
                   {"12345", "-6789"},
                   "Als eine Zahl gelesen: \u201e12 345\u201c (12345) und \u201e-6 789\u201c (-6789)."},
        TPasteCase{"groups starting with 0 in a list of blanks",
                   "1 000 8 000 27 000",
                   {"1000", "8000", "27000"},
                   "Als eine Zahl gelesen: \u201e1 000\u201c (1000), \u201e8 000\u201c (8000) und \u201e27 000\u201c "
                   "(27000)."},
        TPasteCase{
            "no break spaces",
            "1\u00a0000\u00a0000, 2\u00a0500",
            {"1000000", "2500"},
            "Als eine Zahl gelesen: \u201e1\u00a0000\u00a0000\u201c (1000000) und \u201e2\u00a0500\u201c (2500)."},
        TPasteCase{
            "thin spaces", "12\u2009345 7", {"12345", "7"}, "Als eine Zahl gelesen: \u201e12\u2009345\u201c (12345)."},
        TPasteCase{"narrow no break spaces and a minus sign",
                   "\u22121\u202f000 2\u202f000",
                   {"-1000", "2000"},
                   "Als eine Zahl gelesen: \u201e-1\u202f000\u201c (-1000) und \u201e2\u202f000\u201c (2000)."},
        TPasteCase{"commas of one number",
                   "1,000,000",
                   {"1000000"},
                   "Als eine Zahl gelesen: \u201e1,000,000\u201c (1000000)."},
        TPasteCase{"commas in numbers and between them",
                   "1,000, 8,000, 27,500",
                   {"1000", "8000", "27500"},
                   "Als eine Zahl gelesen: \u201e1,000\u201c (1000), \u201e8,000\u201c (8000) und \u201e27,500\u201c "
                   "(27500)."},
        TPasteCase{"commas in numbers between blanks",
                   "1,234 5,678",
                   {"1234", "5678"},
                   "Als eine Zahl gelesen: \u201e1,234\u201c (1234) und \u201e5,678\u201c (5678)."},
        TPasteCase{"dots of one number",
                   "1.000.000; 2.500.000",
                   {"1000000", "2500000"},
                   "Als eine Zahl gelesen: \u201e1.000.000\u201c (1000000) und \u201e2.500.000\u201c (2500000)."},
        // Where a blank or comma separates the list, three digits after it are a number of their own.
        TPasteCase{"three digits after a blank", "40 100 7", {"40", "100", "7"}, ""},
        TPasteCase{"three digits after a comma", "1,250,3", {"1", "250", "3"}, ""},
        TPasteCase{"a list of commas", "1,2,3", {"1", "2", "3"}, ""}, TPasteCase{"a decimal comma", "1,5", {"1,5"}, ""},
        TPasteCase{"a decimal point", "2.25 3", {"2.25", "3"}, ""},
        TPasteCase{"a date", "12.03.2024", {"12.03.2024"}, ""},
        TPasteCase{"German thousands", "1.000", {}, "\u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein."},
        TPasteCase{"German thousands in a list",
                   "1.000; 8.000; 27.000",
                   {},
                   "\u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein."},
        TPasteCase{"one comma group", "12,500", {}, "\u201e12,500\u201c kann 12500 oder eine Dezimalzahl sein."},
        TPasteCase{"one comma group beside semicolons",
                   "2; 1,000",
                   {},
                   "\u201e1,000\u201c kann 1000 oder eine Dezimalzahl sein."},
        TPasteCase{"a group after a group sign elsewhere",
                   "1 000 100",
                   {},
                   "\u201e1 000 100\u201c kann eine Zahl in Zifferngruppen oder mehrere Zahlen sein."},
        TPasteCase{"three digits after a number in a list with groups",
                   "40 100 1 000",
                   {},
                   "\u201e40 100\u201c kann eine Zahl in Zifferngruppen oder mehrere Zahlen sein."},
        TPasteCase{"a no break space between two digits",
                   "12\u00a034 5",
                   {},
                   "\u201e12\u00a034\u201c ist keine Zahl in Gruppen zu drei Ziffern."},
        TPasteCase{"a group after four digits",
                   "12345 000",
                   {},
                   "\u201e12345 000\u201c ist keine Zahl in Gruppen zu drei Ziffern."},
        TPasteCase{"a group after a 0", "0 050 1", {}, "\u201e0 050\u201c ist keine Zahl in Gruppen zu drei Ziffern."}),
    CaseName<TPasteCase>);

// A column of consecutive indices, from 0 or 1 and on either side, is left out together with any
// header. A table of two columns without such an index, or of three columns, is refused with its
// size.
INSTANTIATE_TEST_SUITE_P(
    Tables, Pastes,
    testing::Values(
        TPasteCase{"two columns with a header",
                   "n\ta(n)\r\n1\t3\r\n2\t5\r\n3\t7\r\n",
                   {"3", "5", "7"},
                   "Weggelassen: \u201en\u201c, \u201ea(n)\u201c und die Indexspalte 1 bis 3."},
        TPasteCase{"two columns without a header",
                   "1\t3\n2\t5\n3\t7\n4\t9",
                   {"3", "5", "7", "9"},
                   "Weggelassen: die Indexspalte 1 bis 4."},
        TPasteCase{"an index from 0",
                   "0\t1\n1\t1\n2\t2\n3\t6\n",
                   {"1", "1", "2", "6"},
                   "Weggelassen: die Indexspalte 0 bis 3."},
        TPasteCase{"the index after the values",
                   "Wert\tn\n8\t1\n6\t2\n",
                   {"8", "6"},
                   "Weggelassen: \u201eWert\u201c, \u201en\u201c und die Indexspalte 1 bis 2."},
        TPasteCase{"grouped values beside an index",
                   "n\tWert\n1\t1 000\n2\t-8 000\n",
                   {"1000", "-8000"},
                   "Weggelassen: \u201en\u201c, \u201eWert\u201c und die Indexspalte 1 bis 2. Als eine Zahl gelesen: "
                   "\u201e1 000\u201c (1000) und \u201e-8 000\u201c (-8000)."},
        TPasteCase{"an empty value cell", "1\t3\n2\t\n3\t7\n", {"3", "", "7"}, "Weggelassen: die Indexspalte 1 bis 3."},
        TPasteCase{"two columns without an index",
                   "1\t3\n5\t5\n2\t7\n",
                   {},
                   "Eine Tabelle mit 2 Spalten, 3 Zeilen ist keine Folge: eine Zeile oder eine Spalte kopieren."},
        TPasteCase{"three columns",
                   "n\ta\tb\r\n1\t2\t3\r\n2\t4\t6\r\n3\t6\t9\r\n4\t8\t12\r\n5\t10\t15\r\n6\t12\t18\r\n7\t14\t21\r\n",
                   {},
                   "Eine Tabelle mit 3 Spalten, 8 Zeilen ist keine Folge: eine Zeile oder eine Spalte kopieren."},
        TPasteCase{
            "a row and a header line", "Werte\n1\t2\t4\t8", {"1", "2", "4", "8"}, "Weggelassen: \u201eWerte\u201c."}),
    CaseName<TPasteCase>);

// Look-alike minus signs before a digit and invisible marks give the numbers as if typed plainly,
// and no note is written.
INSTANTIATE_TEST_SUITE_P(
    SignsAndMarks, Pastes,
    testing::Values(
        TPasteCase{"a non breaking hyphen first",
                   "\u20115 2 4 8 10 20 40 80",
                   {"-5", "2", "4", "8", "10", "20", "40", "80"},
                   ""},
        TPasteCase{
            "small and fullwidth hyphen minus", "\ufe635, \uff0d3, \u27962, \u20101", {"-5", "-3", "-2", "-1"}, ""},
        TPasteCase{"horizontal bar and modifier minus", "\u20156 \u02d77", {"-6", "-7"}, ""},
        TPasteCase{"a zero width space first", "\u200b5 2 4", {"5", "2", "4"}, ""},
        TPasteCase{"a right to left mark first", "\u200f-5 2 4", {"-5", "2", "4"}, ""},
        TPasteCase{"a byte order mark after the first line", "1\n\ufeff2\n3", {"1", "2", "3"}, ""},
        TPasteCase{"joiners and isolates", "\u2066\u22121\u2069\u200d, 2\u2060, \u00ad3", {"-1", "2", "3"}, ""},
        TPasteCase{"a mark between minus and digit", "\u2212\u200e4 5", {"-4", "5"}, ""}),
    CaseName<TPasteCase>);

// A number in a trailing remark is refused, since it may be a value or a remark, while a remark
// holding a sequence name is left out. A control character between two characters is refused with
// its code point, while tab, CR and LF separate.
INSTANTIATE_TEST_SUITE_P(
    RemarksAndControls, Pastes,
    testing::Values(TPasteCase{"a number in parentheses at the end",
                               "1 2 4 8 10 20 40 (80)",
                               {},
                               "In \u201e(80)\u201c am Ende steht eine Zahl: ein Wert oder eine Anmerkung?"},
                    TPasteCase{"a remark with a number",
                               "1, 4, 9, \u2026 (n \u2265 1)",
                               {},
                               "In \u201e(n \u2265 1)\u201c am Ende steht eine Zahl: ein Wert oder eine Anmerkung?"},
                    TPasteCase{"a remark with the name of a sequence",
                               "1, 4, 9 (A000290)",
                               {"1", "4", "9"},
                               "Weggelassen: \u201e(A000290)\u201c."},
                    TPasteCase{"control characters between digits",
                               "1\a2\x1b"
                               "3",
                               {},
                               "Ein Steuerzeichen (U+0007) steht zwischen zwei Zeichen und w\u00fcrde sie verbinden."},
                    TPasteCase{"a C1 control between digits",
                               "4\u00855 6",
                               {},
                               "Ein Steuerzeichen (U+0085) steht zwischen zwei Zeichen und w\u00fcrde sie verbinden."},
                    TPasteCase{"tab CR and LF separate", "1\t2\r3\n4", {"1", "2", "3", "4"}, ""}),
    CaseName<TPasteCase>);

// A note or a refusal quotes at most 60 characters of a text, cut between two characters, on one
// line and in UTF-8 whatever the text holds.
INSTANTIATE_TEST_SUITE_P(
    Quotes, Pastes,
    testing::Values(
        TPasteCase{"a long sentence before the numbers",
                   "Die ersten Werte der Folge, die ich in meinem alten Heft gefunden habe, sind: 1 2 3",
                   {"1", "2", "3"},
                   "Weggelassen: \u201eDie ersten Werte der Folge, die ich in meinem alten Heft gef\u2026\u201c."},
        // The sixtieth character ends at the 62nd byte.
        TPasteCase{
            "cut between characters",
            "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u00e4\u00f6\u00fc 1 2",
            {"1", "2"},
            "Weggelassen: \u201eaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u00e4\u00f6\u2026\u201c."},
        TPasteCase{"sixty characters are not cut",
                   "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb 1 2",
                   {"1", "2"},
                   "Weggelassen: \u201ebbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\u201c."},
        TPasteCase{
            "a long remark with a number",
            "1 2 4 8 (Werte aus dem Schulbuch der achten Klasse, Seite 80, Aufgabe 12 und folgende)",
            {},
            "In \u201e(Werte aus dem Schulbuch der achten Klasse, Seite 80, Aufgab\u2026\u201c am Ende steht eine "
            "Zahl: ein Wert oder eine Anmerkung?"},
        TPasteCase{"bytes of no character",
                   "Werte\xff\xfe: 1 2 3",
                   {"1", "2", "3"},
                   "Weggelassen: \u201eWerte\ufffd\ufffd:\u201c."},
        TPasteCase{"a character cut short", "Wert\xc3 1 2", {"1", "2"}, "Weggelassen: \u201eWert\ufffd\u201c."},
        // A surrogate, an overlong "/" and a code point beyond U+10FFFF are no characters either.
        TPasteCase{"forms that are no characters",
                   "W\xed\xa0\x80\xc0\xaf\xf4\x90\x80\x80: 1 2",
                   {"1", "2"},
                   "Weggelassen: \u201eW\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd:\u201c."},
        TPasteCase{"line breaks in the text before the numbers",
                   "Die Folge\r\nlautet:\r\n1\r\n2\r\n3",
                   {"1", "2", "3"},
                   "Weggelassen: \u201eDie Folge lautet:\u201c."},
        TPasteCase{
            "a control character at its end", "Werte\x1b 1 2 3", {"1", "2", "3"}, "Weggelassen: \u201eWerte\u201c."}),
    CaseName<TPasteCase>);

// A sequence as a person might write it, and the numbers meant.
struct TWrittenList {
    // Text is the written form, and Numbers the values meant, in order.
    std::string Text;
    std::vector<std::int32_t> Numbers;
};

// Returns a uniformly chosen element; Choices must not be empty.
template <typename TChoices>
auto Pick(std::mt19937& Random, const TChoices& Choices) {
    return Choices[std::uniform_int_distribution<std::size_t>(0, Choices.size() - 1)(Random)];
}

// True when a draw from 1 to 100 is at most Percent, so Chance(Random, 30) holds about 30 times in
// 100.
bool Chance(std::mt19937& Random, int Percent) { return std::uniform_int_distribution<int>(1, 100)(Random) <= Percent; }

// A whole number of one to nine digits, without leading zeros, of either sign.
std::int32_t OrdinaryNumber(std::mt19937& Random) {
    // With Digits = 3, Low becomes 100 and the value is drawn from 100 to 999; one digit allows 0
    // to 9. Nine digits top out at 999999999, inside int32, and Low * 10 never exceeds 10^9.
    const int Digits = std::uniform_int_distribution<int>(1, 9)(Random);
    std::int32_t Low = 1;
    for (int i = 1; i < Digits; ++i) {
        Low *= 10;
    }
    const std::int32_t Value = std::uniform_int_distribution<std::int32_t>(Digits == 1 ? 0 : Low, Low * 10 - 1)(Random);
    // Three in ten values are negated; negating 0 leaves 0.
    return Chance(Random, 30) ? -Value : Value;
}

// Digits in groups of three from the right, each after Mark.
std::string Grouped(std::string Digits, std::string_view Mark) {
    // Inserts from the right, so the earlier positions stay valid: "1234567" with "," gets a mark
    // at 4, then at 1, giving "1,234,567". Three digits or fewer get none.
    for (auto At = static_cast<std::ptrdiff_t>(Digits.size()) - 3; At > 0; At -= 3) {
        Digits.insert(static_cast<std::size_t>(At), Mark);
    }
    return Digits;
}

// Random lists written with a random separator, in digit groups of a random kind, with look-alike
// minus signs, invisible marks, a label, a trailer, or as a table beside an index column. A blank
// or comma groups only where it does not also separate, as the reading's rule has it.
TWrittenList WriteList(std::mt19937& Random) {
    constexpr std::array<std::string_view, 7> Separators{", ", "; ", " ", "\t", "\n", "\r\n", ";"};
    constexpr std::array<std::string_view, 7> Marks{"", "\u00a0", "\u2009", "\u202f", " ", ",", "."};
    constexpr std::array<std::string_view, 7> Minuses{"-", "\u2212", "\u2011", "\u2013", "\uff0d", "\ufe63", "\u2796"};
    constexpr std::array<std::string_view, 6> Invisible{"\u200b", "\u200e", "\u200f", "\ufeff", "\u2060", "\u2067"};
    TWrittenList List;
    // One list in five is a table, with an index cell and a tab before each value and rows
    // separated only by line breaks.
    const bool Table = Chance(Random, 20);
    const std::string_view Separator =
        Table ? Pick(Random, std::array<std::string_view, 2>{"\n", "\r\n"}) : Pick(Random, Separators);
    std::string_view Mark = Pick(Random, Marks);
    // A blank between groups would be the same blank that separates the numbers, so grouping is
    // dropped there.
    if (Mark == " " && Separator == " ") {
        Mark = "";
    }
    // Two to ten numbers; the table index starts at 0 or 1.
    const int Count = std::uniform_int_distribution<int>(2, 10)(Random);
    const int FirstIndex = std::uniform_int_distribution<int>(0, 1)(Random);
    // Half the tables get a header row, and a quarter of the other lists get a label before the
    // numbers.
    if (Table && Chance(Random, 50)) {
        List.Text += "n\ta(n)";
        List.Text += Separator;
    } else if (!Table && Chance(Random, 25)) {
        List.Text += Pick(Random, std::array<std::string_view, 3>{"a(n) = ", "Werte: ", "Die Folge "});
    }
    for (int i = 0; i < Count; ++i) {
        const std::int32_t Number = OrdinaryNumber(Random);
        List.Numbers.push_back(Number);
        if (i > 0) {
            List.Text += Separator;
        }
        if (Table) {
            List.Text += std::to_string(FirstIndex + i) + "\t";
        }
        // Invisible marks may stand before and after the minus sign, one time in ten each.
        if (Chance(Random, 10)) {
            List.Text += Pick(Random, Invisible);
        }
        if (Number < 0) {
            List.Text += Pick(Random, Minuses);
        }
        if (Chance(Random, 10)) {
            List.Text += Pick(Random, Invisible);
        }
        // The magnitude is taken in 64 bits, so the negation cannot overflow.
        const std::string Digits = std::to_string(Number < 0 ? -std::int64_t{Number} : Number);
        List.Text += Mark.empty() ? Digits : Grouped(Digits, Mark);
    }
    // A quarter of the non-table lists end with an ellipsis or a trailer.
    if (!Table && Chance(Random, 25)) {
        List.Text += Pick(Random, std::array<std::string_view, 3>{", \u2026", " ...", " (Folge in OEIS)"});
    }
    return List;
}

// Whether the pieces of List are exactly Numbers.
bool GivesExactly(const Zelvanor2Impl1::TNumberList& List, const std::vector<std::int32_t>& Numbers) {
    // Both the total count and the kept pieces must match, and then each piece must read through
    // StrToInt to its number. A piece StrToInt cannot read compares unequal and fails the match.
    if (List.PieceCount != Numbers.size() || List.Pieces.size() != Numbers.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        if (Zelvanor2Impl1::StrToInt(List.Pieces[i]) != Numbers[i]) {
            return false;
        }
    }
    return true;
}

// Each written list must either be refused, with no pieces, or give exactly the numbers meant.
// Fewer than a third of the 20000 may be refused.
TEST(NumberListProperty, GivesTheNumbersMeantOrRefuses) {
    std::mt19937 Random(20260117);
    int Refused = 0;
    constexpr int Lists = 20000;
    for (int i = 0; i < Lists; ++i) {
        const TWrittenList Written = WriteList(Random);
        const std::string Plain = PlainText(Written.Text);
        const Zelvanor2Impl1::TNumberList List = ReadNumberList(Plain);
        if (!List.Refusal.empty()) {
            ++Refused;
            EXPECT_TRUE(List.Pieces.empty());
            continue;
        }
        // The written text is printed when a list gives other numbers than those meant.
        ASSERT_TRUE(GivesExactly(List, Written.Numbers)) << Written.Text;
    }
    // Refusing is for the ambiguous: a single group of three after a dot or comma.
    EXPECT_LT(Refused, Lists / 3);
}

// How often a list a person meant as separate ordinary numbers, written with one separator of the
// usual kinds, is joined or refused. The digit groups' rule joins only numbers of three digits
// after a first of one to three with commas and no blank between them ("175,116,532"), about 5 in
// 100,000; two numbers with one comma between them and no blank are one decimal number, as "1,5"
// is, and that rule is counted apart.
TEST(NumberListProperty, SeparateOrdinaryNumbersStaySeparate) {
    // These are plain lists with no grouping marks, labels or signs other than "-", written with
    // eight separators, a bare comma among them.
    constexpr std::array<std::string_view, 8> Separators{", ", ",", " ", "; ", ";", "\t", "\n", "\r\n"};
    std::mt19937 Random(4711);
    int Wrong = 0;
    int DecimalCommas = 0;
    constexpr int Lists = 100000;
    for (int i = 0; i < Lists; ++i) {
        const std::string_view Separator = Pick(Random, Separators);
        std::string Text;
        std::vector<std::int32_t> Numbers(std::uniform_int_distribution<std::size_t>(2, 12)(Random));
        for (std::int32_t& Number : Numbers) {
            Number = OrdinaryNumber(Random);
            Text += (Text.empty() ? "" : std::string(Separator)) + std::to_string(Number);
        }
        if (!GivesExactly(ReadNumberList(Text), Numbers)) {
            // A bare comma between exactly two numbers reads as a decimal comma, as "1,5" does,
            // and counts as a decimal comma; any other mismatch counts as Wrong.
            ++(Separator == "," && Numbers.size() == 2 ? DecimalCommas : Wrong);
        }
    }
    std::printf(
        "of %d lists of ordinary numbers, %d joined or refused by the digit groups' rule, %d read as one "
        "decimal number\n",
        Lists, Wrong, DecimalCommas);
    // At most 10 of the 100000 lists may be wrong.
    EXPECT_LE(Wrong, Lists / 10000);
}

// The number of characters of Text where it is well-formed UTF-8, or nothing: each character
// decoded, then its code point held to the shortest form and to the range of Unicode scalars.
std::optional<std::size_t> Utf8Characters(std::string_view Text) {
    // Least holds, by length, the smallest code point each length may encode: 0x80 for two bytes,
    // 0x800 for three, 0x10000 for four. Anything smaller is an overlong form.
    constexpr std::array<char32_t, 5> Least{0, 0, 0x80, 0x800, 0x10000};
    std::size_t Count = 0;
    for (std::size_t At = 0; At < Text.size(); ++Count) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        // The lead byte sets the length: below 0x80 one byte, 0xC0 to 0xDF two, 0xE0 to 0xEF
        // three, 0xF0 to 0xF7 four. A continuation byte as lead, or a byte from 0xF8 up, gives
        // length 0, which is rejected.
        const std::size_t Length = Lead < 0x80   ? 1
                                   : Lead < 0xC0 ? 0
                                   : Lead < 0xE0 ? 2
                                   : Lead < 0xF0 ? 3
                                   : Lead < 0xF8 ? 4
                                                 : 0;
        if (Length == 0 || At + Length > Text.size()) {
            return std::nullopt;
        }
        // 0x7F >> Length keeps the payload bits of the lead: mask 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t Code = Length == 1 ? Lead : Lead & (0x7FU >> Length);
        for (std::size_t i = 1; i < Length; ++i) {
            const auto Next = static_cast<unsigned char>(Text[At + i]);
            // Each following byte must have the form 10xxxxxx, and it adds its six low bits.
            if ((Next & 0xC0U) != 0x80U) {
                return std::nullopt;
            }
            Code = (Code << 6U) | (Next & 0x3FU);
        }
        // Rejects overlong forms, code points above U+10FFFF, and the surrogate range. For
        // example, the bytes 0xC1 0x81 decode to 0x41, below the 0x80 a two-byte form needs.
        if (Code < Least[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
            return std::nullopt;
        }
        At += Length;
    }
    return Count;
}

// Whether well-formed UTF-8 holds a C0 or C1 control character or DEL.
bool HoldsAControl(std::string_view Text) {
    // In well-formed UTF-8 only single-byte characters use bytes below 0x80, so a byte below 0x20
    // or 0x7F is a C0 control or DEL. The C1 controls U+0080 to U+009F are 0xC2 followed by 0x80
    // to 0x9F.
    for (std::size_t At = 0; At < Text.size(); ++At) {
        const auto Byte = static_cast<unsigned char>(Text[At]);
        if (Byte < 0x20 || Byte == 0x7F ||
            (Byte == 0xC2 && At + 1 < Text.size() && static_cast<unsigned char>(Text[At + 1]) < 0xA0)) {
            return true;
        }
    }
    return false;
}

// Bytes as a paste may bring them: letters, blanks, digits, UTF-8 characters, control characters,
// and bytes of no character at all.
std::string RandomBytes(std::mt19937& Random, std::size_t Most) {
    // Each draw gives a letter four times in ten, one of the listed characters two in ten, a digit
    // one in ten, and any byte three in ten.
    constexpr std::array<std::string_view, 12> Characters{"\u00e4", "\u2026", "\u2212", "\u20ac", "\U0001F600", "\n",
                                                          "\t",     "\r\n",   "\x1b",   "\u0085", " ",          "="};
    std::string Text;
    // Count is a target length in bytes, and a multi-byte character may carry the text past it.
    const std::size_t Count = std::uniform_int_distribution<std::size_t>(0, Most)(Random);
    while (Text.size() < Count) {
        const int Kind = std::uniform_int_distribution<int>(0, 9)(Random);
        if (Kind < 4) {
            Text.push_back(static_cast<char>(std::uniform_int_distribution<int>('a', 'z')(Random)));
        } else if (Kind < 6) {
            Text += Pick(Random, Characters);
        } else if (Kind < 7) {
            Text.push_back(static_cast<char>(std::uniform_int_distribution<int>('0', '9')(Random)));
        } else {
            Text.push_back(static_cast<char>(std::uniform_int_distribution<int>(0, 255)(Random)));
        }
    }
    return Text;
}

// Over random bytes before, among and after numbers: every note and refusal is UTF-8 and quotes at
// most 60 characters of a text (then "…"), and a left-out text that is UTF-8 on one line is quoted
// as it stands, up to its cut.
TEST(NumberListProperty, NotesQuoteSixtyCharactersOfUtf8) {
    // Checks every quote between the opening and closing marks in the note or refusal, then that
    // the first left-out texts are quoted as they stand.
    const std::string_view Open = "\u201e";
    const std::string_view Close = "\u201c";
    const std::string_view Ellipsis = "\u2026";
    std::mt19937 Random(60);
    int Cut = 0;
    int Replaced = 0;
    for (int i = 0; i < 20000; ++i) {
        // One paste in ten is random bytes only; the others end in " 1 2 3", so there are numbers
        // to read.
        std::string Text = Chance(Random, 10) ? RandomBytes(Random, 200) : RandomBytes(Random, 150) + " 1 2 3";
        if (Chance(Random, 30)) {
            // Three pastes in ten get a trailing remark ending in ")", half of them opened with "
            // (".
            Text += (Chance(Random, 50) ? " (" : " ") + RandomBytes(Random, 100) + ")";
        }
        // A paste that already holds a quote mark would make the quotes in the note ambiguous, so
        // it is skipped.
        if (Text.find(Open) != std::string::npos || Text.find(Close) != std::string::npos) {
            continue;
        }
        const std::string Plain = PlainText(Text);
        const Zelvanor2Impl1::TNumberList List = ReadNumberList(Plain);
        const std::string Said = List.Refusal.empty() ? Zelvanor2Impl1::ListNote(List) : List.Refusal;
        ASSERT_TRUE(Utf8Characters(Said)) << Text;
        // After each opening mark the quote runs to the next closing mark. A trailing ellipsis
        // marks a cut and is removed before the characters are counted.
        for (std::size_t At = Said.find(Open); At != std::string::npos; At = Said.find(Open, At)) {
            At += Open.size();
            const std::size_t End = Said.find(Close, At);
            ASSERT_NE(End, std::string::npos) << Said;
            std::string_view Quote = std::string_view(Said).substr(At, End - At);
            if (Quote.ends_with(Ellipsis)) {
                Quote.remove_suffix(Ellipsis.size());
                ++Cut;
            }
            // The dereference holds because the whole note passed the UTF-8 check and the quote
            // lies between whole characters.
            ASSERT_LE(*Utf8Characters(Quote), 60U) << Said;
            ASSERT_FALSE(HoldsAControl(Quote)) << Said;
            Replaced += Quote.find("\ufffd") != std::string_view::npos ? 1 : 0;
        }
        // Only lists read without refusal are checked, and only their first three left-out texts.
        // Texts that are not well-formed UTF-8 or that hold a control are skipped, since those are
        // not quoted as they stand.
        for (std::size_t k = 0; k < List.LeftOut.size() && k < 3 && List.Refusal.empty(); ++k) {
            const std::string_view LeftOut = List.LeftOut[k];
            const std::optional<std::size_t> Length = Utf8Characters(LeftOut);
            if (!Length || HoldsAControl(LeftOut)) {
                continue;
            }
            // The first 60 characters of well-formed UTF-8 end before its 61st lead byte.
            std::size_t Bytes = 0;
            // Leads counts the bytes that are not continuation bytes. The loop stops at the 61st,
            // so Bytes is the length of the first 60 characters, or of the whole text when it is
            // shorter.
            for (std::size_t Leads = 0; Bytes < LeftOut.size(); ++Bytes) {
                if ((static_cast<unsigned char>(LeftOut[Bytes]) & 0xC0U) != 0x80U && ++Leads > 60) {
                    break;
                }
            }
            // The expected quote is those bytes, then an ellipsis only if the text has more than
            // 60 characters, with the marks around them.
            const std::string Quoted = std::string(Open) + std::string(LeftOut.substr(0, Bytes)) +
                                       (*Length > 60 ? std::string(Ellipsis) : "") + std::string(Close);
            EXPECT_NE(Said.find(Quoted), std::string::npos) << Said << "\n" << Quoted;
        }
    }
    // The random texts reach both limits.
    std::printf("of 20000 random pastes, %d quotes cut at 60 characters, %d with bytes of no character\n", Cut,
                Replaced);
    // More than 50 cut quotes and more than 100 quotes with U+FFFD are required.
    EXPECT_GT(Cut, 50);
    EXPECT_GT(Replaced, 100);
}
