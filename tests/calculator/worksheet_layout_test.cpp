// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/PolynomialText.h"
#include "calculator/RuleText.h"
#include "calculator/WorksheetLayout.h"
#include "tests/calculator/RecordingHost.h"

namespace {

using Zelvanor2Impl1::TBox;
using Zelvanor2Impl1::TFontSizes;
using Zelvanor2Impl1::TPaperPiece;
using Zelvanor2Impl1::TPaperWord;
using Zelvanor2Impl1::TSheetFont;
using Zelvanor2Impl1::TSheetMark;
using Zelvanor2Impl1::TSheetPage;
using TKind = Zelvanor2Impl1::TSheetMark::TKind;
using TPiece = Zelvanor2Impl1::TPaperPiece::TKind;

// Counts code points, not bytes, by skipping UTF-8 continuation bytes (those of the form
// 10xxxxxx). The minus sign U+2212 is three bytes, E2 88 92, and so counts once, which keeps
// measured widths equal for "−3" and "-3".
std::size_t Characters(std::string_view Text) {
    return static_cast<std::size_t>(
        std::count_if(Text.begin(), Text.end(), [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; }));
}

// Type of a typewriter: every character as wide as half its size, which the toolkit's measures
// stand in for; a paragraph broken at its blanks as wide as its room lets it.
class TTypewriter final : public Zelvanor2Impl1::TSheetMeasure {
public:
    // Every size is a fixed share of the font's pixel size: for 20 pixels the ascent is 16, the
    // descent 4 and the line spacing 23. The page checks below compare against these numbers.
    [[nodiscard]] TFontSizes Sizes(TSheetFont Font) const override {
        const double Pixels = Zelvanor2Impl1::TypeOf(Font).Pixels;
        return {.Ascent = 0.8 * Pixels,
                .Descent = 0.2 * Pixels,
                .Leading = 0,
                .Height = Pixels,
                .LineSpacing = 1.15 * Pixels,
                .StrikeOut = 0.3 * Pixels};
    }
    // Half the pixel size per code point: in a 12-pixel font "720" is 0.5 · 12 · 3 = 18 pixels
    // wide.
    [[nodiscard]] double Advance(TSheetFont Font, std::string_view Text) const override {
        return 0.5 * Zelvanor2Impl1::TypeOf(Font).Pixels * static_cast<double>(Characters(Text));
    }
    // Breaks greedily at single blanks. A word wider than the room still takes a line of its own,
    // and an empty text still counts as one line.
    [[nodiscard]] double WrappedHeight(TSheetFont Font, std::string_view Text, const TBox& Room) const override {
        int Lines = 1;
        double Used = 0;
        std::size_t Start = 0;
        // Using <= rather than < lets the last word, and a text that is empty or ends in a blank,
        // get one pass. Start then steps to size + 1, which ends the loop.
        while (Start <= Text.size()) {
            // find gives npos once no blank follows; min turns that into the end of the text.
            const std::size_t End = std::min(Text.find(' ', Start), Text.size());
            const double Width = Advance(Font, Text.substr(Start, End - Start));
            // A blank is counted only between two words on the same line, never before a line's
            // first word.
            const double Space = Used > 0 ? Advance(Font, " ") : 0;
            // Breaks only when the line already holds something. With a 10-pixel font and room 20,
            // "ab cd" gives 10, then 10 + 5 + 10 = 25 > 20, so a second line starts.
            if (Used > 0 && Used + Space + Width > Room.Width) {
                ++Lines;
                Used = Width;
            } else {
                Used += Space + Width;
            }
            Start = End + 1;
        }
        // The "ab cd" case above ends with two lines of 11.5 pixels each, so 23.
        return Lines * Sizes(Font).LineSpacing;
    }
};

// An A4 page less its margins, in pixels of 1/96 inch.
const TBox A4{0, 0, 703, 1032};

// Analyses the fields with every section switched on. Checks is passed through unchanged and is
// empty unless a test gives it.
Zelvanor2Impl1::TAnalysis Analysed(const std::vector<std::string>& Fields,
                                   const std::vector<std::int32_t>& Checks = {}) {
    return Zelvanor2Impl1::Analyse(TestSupport::Calculated(Fields), Zelvanor2Impl1::AllSections, Checks);
}

// Sheet 0 lays out the students' sheet and any other number the solution, both on the A4 area
// unless a page is given.
TSheetPage Laid(const Zelvanor2Impl1::TAnalysis& Analysis, int Sheet, const TBox& Page = A4) {
    const TTypewriter Type;
    return Sheet == 0 ? Zelvanor2Impl1::LayOutStudentSheet(Analysis, Page, Type)
                      : Zelvanor2Impl1::LayOutSolution(Analysis, Page, Type);
}

// Every text of a page, as a reader of the printed page finds its words: in order, a blank apart.
std::string PageText(const TSheetPage& Page) {
    // Empty texts belong to bars, boxes and the like, and are skipped. The trailing blank lets a
    // search such as "F(1) = 2" match across marks split at blanks.
    std::string Text;
    for (const TSheetMark& Mark : Page.Marks) {
        if (!Mark.Text.empty()) {
            Text += Mark.Text + " ";
        }
    }
    return Text;
}

// The page's texts that stand alone: a word on the line, a number in the scheme, a fraction's part.
std::vector<std::string> PageWords(const TSheetPage& Page) {
    // Splits each mark at ordinary blanks only and drops the empty pieces that come from doubled,
    // leading or trailing blanks. A no-break space, as in "13 ≠", keeps its word whole.
    std::vector<std::string> Words;
    for (const TSheetMark& Mark : Page.Marks) {
        std::size_t Start = 0;
        while (Start <= Mark.Text.size()) {
            const std::size_t End = std::min(Mark.Text.find(' ', Start), Mark.Text.size());
            if (End > Start) {
                Words.push_back(Mark.Text.substr(Start, End - Start));
            }
            Start = End + 1;
        }
    }
    return Words;
}

// Whole-word equality, so looking for "1" does not match inside "16" the way a substring search
// would.
bool Holds(const std::vector<std::string>& Words, const std::string& Word) {
    return std::find(Words.begin(), Words.end(), Word) != Words.end();
}

// Each ASCII hyphen becomes U+2212, as the sheets print minus signs, so "-3" becomes "−3". The
// search resumes at the replacement's first byte, which is not a hyphen, so it moves on.
std::string Printed(std::string Text) {
    for (std::size_t At = Text.find('-'); At != std::string::npos; At = Text.find('-', At)) {
        Text.replace(At, 1, "\u2212");
    }
    return Text;
}

// Every mark lies on the page and no text is smaller than 11 pixels, 8.25 pt.
void ExpectWithinPage(const TSheetPage& Page, const TBox& Area) {
    const TTypewriter Type;
    for (const TSheetMark& Mark : Page.Marks) {
        // Applies to every mark kind, not only to text.
        EXPECT_GE(Zelvanor2Impl1::TypeOf(Mark.Font).Pixels, 11) << Mark.Text;
        // A text mark is checked by its left edge plus its measured advance, not by its box width.
        // Only its top must lie above the bottom, and the 1e-9 allows for floating-point rounding
        // at the right edge.
        if (Mark.Kind == TKind::Text) {
            EXPECT_GE(Mark.Box.Left, Area.Left) << Mark.Text;
            EXPECT_LE(Mark.Box.Left + Type.Advance(Mark.Font, Mark.Text), Area.Right() + 1e-9) << Mark.Text;
            EXPECT_GE(Mark.Box.Top, Area.Top) << Mark.Text;
            EXPECT_LE(Mark.Box.Top, Area.Bottom()) << Mark.Text;
        } else if (Mark.Kind == TKind::Line) {
            // A line is checked by its two end points, both of which must lie inside the area.
            EXPECT_TRUE(Area.Contains({Mark.Box.Left, Mark.Box.Top, 0, 0})) << Mark.Text;
            EXPECT_TRUE(Area.Contains({Mark.End.X, Mark.End.Y, 0, 0})) << Mark.Text;
        } else if (Mark.Kind != TKind::Wrapped) {
            EXPECT_TRUE(Area.Contains(Mark.Box)) << Mark.Text;
        }
    }
    // The graph's room ends at the page's bottom up to rounding, which 32-bit x86's wider
    // registers make differ from the 64-bit's.
    constexpr double Rounding = 1e-6;
    // Widens the area by 1e-6 on each side before the graph is tested against it.
    const TBox Slack{Area.Left - Rounding, Area.Top - Rounding, Area.Width + 2 * Rounding, Area.Height + 2 * Rounding};
    EXPECT_TRUE(Slack.Contains(Page.Graph));
    // The graph keeps at least a quarter of the area's height: 258 pixels on the A4 area.
    EXPECT_GE(Page.Graph.Height, Area.Height / 4);
}

// Each expected word is a list of pieces; a fraction piece carries its numerator and its
// denominator.
struct TPiecesCase {
    const char* Name;
    const char* Text;
    std::vector<TPaperWord> Words;
};

class PaperWordsTable : public testing::TestWithParam<TPiecesCase> {};

// Compares the whole nested structure, kinds and texts alike.
TEST_P(PaperWordsTable, CutsWordsIntoPieces) {
    EXPECT_EQ(Zelvanor2Impl1::PaperWords(GetParam().Text), GetParam().Words);
}

// The cases settle the rules. Digits over digits form a fraction only when no letter touches them.
// A caret raises the next token or a parenthesised group, and is kept when nothing follows.
// Superscript digits and the superscript minus become raised text. "≠" joins the number before it
// with a no-break space. Blanks separate words, and an empty text has none.
INSTANTIATE_TEST_SUITE_P(
    Texts, PaperWordsTable,
    testing::Values(
        TPiecesCase{"Fraction",
                    "\u2212 23/720\u00b7X\u2076",
                    {{{TPiece::Text, "\u2212"}},
                     {{TPiece::Fraction, "23", "720"}, {TPiece::Text, "\u00b7X"}, {TPiece::Raised, "6"}}}},
        TPiecesCase{"PowerInParentheses", "2^(X\u22121)", {{{TPiece::Text, "2"}, {TPiece::Raised, "X\u22121"}}}},
        TPiecesCase{
            "PowerOfX", "3\u00b72^X+1", {{{TPiece::Text, "3\u00b72"}, {TPiece::Raised, "X"}, {TPiece::Text, "+1"}}}},
        TPiecesCase{"RaisedMinus", "10\u207b\u00b9\u00b2", {{{TPiece::Text, "10"}, {TPiece::Raised, "\u221212"}}}},
        TPiecesCase{"QuotientOfTerms", "(X+3)/(2X)", {{{TPiece::Text, "(X+3)/(2X)"}}}},
        TPiecesCase{"FractionBeforeALetter", "1/2X", {{{TPiece::Text, "1/2X"}}}},
        TPiecesCase{"FractionAfterALetter", "\u00e41/2", {{{TPiece::Text, "\u00e41/2"}}}},
        TPiecesCase{"FractionAfterAParenthesis",
                    "F(X)=(1/2)",
                    {{{TPiece::Text, "F(X)=("}, {TPiece::Fraction, "1", "2"}, {TPiece::Text, ")"}}}},
        TPiecesCase{
            "UnequalWithItsNumber", "13 \u2260 14", {{{TPiece::Text, "13\u00a0\u2260"}}, {{TPiece::Text, "14"}}}},
        TPiecesCase{"CaretAtTheEnd", "X^", {{{TPiece::Text, "X^"}}}},
        TPiecesCase{"Blanks", "  a  b ", {{{TPiece::Text, "a"}}, {{TPiece::Text, "b"}}}}, TPiecesCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<TPiecesCase>& Info) { return std::string(Info.param.Name); });

// Widths are the words' widths in order, and Space the gap between two words. Terms asks for the
// lone-last-term rule. Lines lists the word indices on each line.
struct TBreakCase {
    const char* Name;
    std::vector<double> Widths;
    double Space;
    double Room;
    bool Terms;
    std::vector<std::vector<std::size_t>> Lines;
};

class BrokenLinesTable : public testing::TestWithParam<TBreakCase> {};

TEST_P(BrokenLinesTable, BreaksBetweenWords) {
    const TBreakCase& C = GetParam();
    EXPECT_EQ(Zelvanor2Impl1::BrokenLines(C.Widths, C.Space, C.Room, C.Terms), C.Lines);
}

// "AllOnOne" fits exactly: 10 + 2 + 10 + 2 + 10 = 34 ≤ 34. Room 33 moves the third word. With
// Terms, a lone last word takes the word before it only when its line would still keep two, so
// {0,1,2},{3} becomes {0,1},{2,3}. No words still give one empty line.
INSTANTIATE_TEST_SUITE_P(
    Widths, BrokenLinesTable,
    testing::Values(TBreakCase{"AllOnOne", {10, 10, 10}, 2, 34, false, {{0, 1, 2}}},
                    TBreakCase{"SpaceCounts", {10, 10, 10}, 2, 33, false, {{0, 1}, {2}}},
                    TBreakCase{"WideWordAlone", {50, 10, 60, 10}, 2, 40, false, {{0}, {1}, {2}, {3}}},
                    TBreakCase{"LoneTermTakesCompany", {10, 10, 10, 10}, 0, 30, true, {{0, 1}, {2, 3}}},
                    TBreakCase{"TwoTermsKeepBoth", {10, 10, 10}, 0, 20, true, {{0, 1}, {2}}},
                    TBreakCase{"TextMayEndAlone", {10, 10, 10, 10}, 0, 30, false, {{0, 1, 2}, {3}}},
                    TBreakCase{"Nothing", {}, 2, 30, true, {{}}}),
    [](const testing::TestParamInfo<TBreakCase>& Info) { return std::string(Info.param.Name); });

// Over random widths: every word once and in order, a line only as long as its room unless it
// holds a single word, a word on the next line only where it did not fit, and no lone last term.
TEST(BrokenLinesProperty, FillsLinesGreedily) {
    // A fixed seed keeps each run's widths the same.
    std::mt19937 Random(46);
    std::uniform_real_distribution<double> Width(1, 120);
    for (int Round = 0; Round < 2000; ++Round) {
        // Word counts cycle from 0 to 16, so the empty list is covered too.
        std::vector<double> Widths(static_cast<std::size_t>(Round % 17));
        for (double& W : Widths) {
            W = Width(Random);
        }
        // Every third round uses no blank, the others a blank of 4, while the room ranges from 100
        // to 299.
        const double Space = Round % 3 == 0 ? 0 : 4;
        const double Room = 100 + Round % 200;
        const auto Lines = Zelvanor2Impl1::BrokenLines(Widths, Space, Room, false);
        std::size_t Next = 0;
        for (std::size_t Line = 0; Line < Lines.size(); ++Line) {
            double Used = 0;
            for (const std::size_t Index : Lines[Line]) {
                // ASSERT ends the round at the first word out of order, before later checks index
                // with it.
                ASSERT_EQ(Index, Next++);
                // The blank is added before each word but the line's first; indices are unique, so
                // comparing with front() finds that first word.
                Used += (Index == Lines[Line].front() ? 0 : Space) + Widths[Index];
            }
            // A line may overflow only when it holds a single word.
            EXPECT_TRUE(Used <= Room || Lines[Line].size() == 1);
            if (Line + 1 < Lines.size()) {
                // Greedy filling: the next line's first word would not have fitted on this one.
                EXPECT_GT(Used + Space + Widths[Lines[Line + 1].front()], Room);
            }
        }
        EXPECT_EQ(Next, Widths.size());
        const auto Terms = Zelvanor2Impl1::BrokenLines(Widths, Space, Room, true);
        // With Terms on, a one-word last line is allowed only after a line of at most two words,
        // as in "TwoTermsKeepBoth".
        EXPECT_FALSE(Terms.size() >= 2 && Terms.back().size() == 1 && Terms[Terms.size() - 2].size() > 2);
    }
}

// Constant is the scheme row whose differences are all equal: for the squares the second
// differences are 2, 2, ..., so it is row 2, and for seven zeros it is row 0.
struct TSchemeCase {
    const char* Name;
    std::vector<std::string> Fields;
    int Constant;
};

class SchemeCells : public testing::TestWithParam<TSchemeCase> {};

// The students' scheme: the given values in the first row, then an empty box for every
// difference of the whole triangle, down to one; the solution's ends at the constant row, each
// row continued three times, the constant row marked, every entry half a column on from the row
// above.
TEST_P(SchemeCells, StudentsGetTheWholeTriangle) {
    // Counts and flags are derived from the number of given values.
    const TSchemeCase& C = GetParam();
    const auto Analysis = Analysed(C.Fields);
    const int Given = static_cast<int>(C.Fields.size());
    const auto Students = Zelvanor2Impl1::SchemeTableOf(Analysis.Scheme, false);
    // The full triangle for seven values holds 7 + 6 + … + 1 = 28 cells.
    EXPECT_EQ(Students.Cells.size(), static_cast<std::size_t>(Given * (Given + 1) / 2));
    // One label per row plus the X label: "X", "F(X)" and the differences down to a single entry.
    EXPECT_EQ(Students.Labels.size(), static_cast<std::size_t>(Given + 1));
    EXPECT_EQ(Students.Columns, Given);
    for (const auto& Cell : Students.Cells) {
        EXPECT_EQ(Cell.Text.empty(), Cell.Row > 0);
        EXPECT_FALSE(Cell.Continued || Cell.Constant);
        // Row r starts at slot r and steps by two, which sets each row half a column off the one
        // above.
        EXPECT_EQ(Cell.Slot % 2, Cell.Row % 2);
        if (Cell.Row == 0) {
            // Slot 4 in row 0 is the third given value. Printed() accounts for the minus sign.
            EXPECT_EQ(Cell.Text, Printed(C.Fields[static_cast<std::size_t>(Cell.Slot / 2)]));
        }
    }
    const auto Solution = Zelvanor2Impl1::SchemeTableOf(Analysis.Scheme, true);
    // Labels run "X", "F(X)", then one per difference row down to the constant row.
    ASSERT_EQ(Solution.Labels.size(), static_cast<std::size_t>(C.Constant + 2));
    EXPECT_EQ(Solution.Labels[0], "X");
    EXPECT_EQ(Solution.Labels[1], "F(X)");
    // When the values are already constant, the last label is the F(X) row itself; otherwise it is
    // "Δ" with the row number, such as "Δ2".
    EXPECT_EQ(Solution.Labels.back(), C.Constant == 0 ? "F(X)" : "\u0394" + std::to_string(C.Constant));
    EXPECT_EQ(Solution.Columns, Given + 3);
    int Continued = 0;
    for (const auto& Cell : Solution.Cells) {
        EXPECT_LE(Cell.Row, C.Constant);
        EXPECT_EQ(Cell.Constant, Cell.Row == C.Constant);
        // Row r has Given − r given entries at slots r, r + 2, …, so continued entries start at r
        // + 2·(Given − r). For the squares, row 1 continues from slot 13.
        EXPECT_EQ(Cell.Continued, Cell.Slot >= Cell.Row + 2 * (Given - Cell.Row));
        Continued += Cell.Continued ? 1 : 0;
        EXPECT_EQ(Cell.Text.find('-'), std::string::npos) << Cell.Text;
    }
    // Three continued entries in each row from 0 to the constant row: nine for the squares.
    EXPECT_EQ(Continued, 3 * (C.Constant + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SchemeCells,
    testing::Values(TSchemeCase{"Squares", {"1", "4", "9", "16", "25", "36", "49"}, 2},
                    TSchemeCase{"Zeros", {"0", "0", "0", "0", "0", "0", "0"}, 0},
                    TSchemeCase{"LineOfEight", {"3", "5", "7", "9", "11", "13", "15", "17"}, 1},
                    TSchemeCase{"Primes", {"2", "3", "5", "7", "11", "13", "17"}, 6},
                    TSchemeCase{"Negative", {"-3", "-17", "-250", "-4096", "-2147483648", "-99", "-1"}, 6}),
    [](const testing::TestParamInfo<TSchemeCase>& Info) { return std::string(Info.param.Name); });

// A term is the text written before it together with its index.
struct TNewtonCase {
    const char* Name;
    std::vector<std::string> Fields;
    std::vector<Zelvanor2Impl1::TNewtonTerm> Terms;
};

class NewtonTermsTable : public testing::TestWithParam<TNewtonCase> {};

TEST_P(NewtonTermsTable, WritesTheCoefficients) {
    EXPECT_EQ(Zelvanor2Impl1::NewtonTerms(Analysed(GetParam().Fields).Scheme), GetParam().Terms);
}

// The cases show the rules. A zero coefficient is dropped, and a coefficient of one leaves only
// its sign. The first term carries its sign with no blank, and all zeros give no terms. In
// "UnitsStandAlone" the coefficients are 0, 1 and −1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, NewtonTermsTable,
    testing::Values(TNewtonCase{"Squares",
                                {"1", "4", "9", "16", "25", "36", "49"},
                                {{"1", 0}, {" + 3\u00b7", 1}, {" + 2\u00b7", 2}}},
                    TNewtonCase{"UnitsStandAlone", {"0", "1", "1", "0", "-2", "-5", "-9"}, {{"", 1}, {" \u2212 ", 2}}},
                    TNewtonCase{"NegativeFirst",
                                {"-5", "-7", "-9", "-11", "-13", "-15", "-17"},
                                {{"\u22125", 0}, {" \u2212 2\u00b7", 1}}},
                    TNewtonCase{"FirstOfX", {"0", "-1", "-2", "-3", "-4", "-5", "-6"}, {{"\u2212", 1}}},
                    TNewtonCase{"Zeros", {"0", "0", "0", "0", "0", "0", "0"}, {}}),
    [](const testing::TestParamInfo<TNewtonCase>& Info) { return std::string(Info.param.Name); });

struct TSheetCase {
    const char* Name;
    std::vector<std::string> Fields;
};

class Worksheet : public testing::TestWithParam<TSheetCase> {};

// The students' sheet holds the given values and no answer: no formula, rule or name of a
// sequence, and no next value that is not also on the sheet as a given value or an X.
TEST_P(Worksheet, StudentSheetGivesNothingAway) {
    // Lays out the students' sheet and first checks that it stays on the page.
    const auto Analysis = Analysed(GetParam().Fields);
    const TSheetPage Page = Laid(Analysis, 0);
    ExpectWithinPage(Page, A4);
    const std::string Text = PageText(Page);
    const std::vector<std::string> Words = PageWords(Page);
    for (const char* Part : {"Name:", "Datum:", "Wie geht es weiter?", "Differenzenschema"}) {
        EXPECT_NE(Text.find(Part), std::string::npos) << Part;
    }
    for (std::size_t i = 0; i < GetParam().Fields.size(); ++i) {
        // Each given value appears as "F(i) = value" with its printed minus sign.
        EXPECT_NE(Text.find(Printed("F(" + std::to_string(i + 1) + ") = " + GetParam().Fields[i])), std::string::npos);
    }
    for (const char* Answer : {"F(X) =", "Regel", "Formel", "Newton", "N\u00e4chster"}) {
        EXPECT_EQ(Text.find(Answer), std::string::npos) << Answer;
    }
    for (const auto& Known : Analysis.Known) {
        EXPECT_EQ(Text.find(Known.Name), std::string::npos) << Known.Name;
    }
    // The hidden values: the next value and every continuation of the first row.
    std::vector<std::string> Next{std::to_string(Analysis.Next)};
    for (const std::int64_t Entry : Analysis.Scheme.Rows.front().Continued) {
        Next.push_back(std::to_string(Entry));
    }
    // Beside the given values, the scheme numbers its columns.
    for (const std::string& Value : Next) {
        const long long Number = std::stoll(Value);
        // A value that is also a given value, or a column number from 1 to N, may appear; any
        // other must not be a whole word on the sheet.
        const bool Shown = Holds(GetParam().Fields, Value) || (Number >= 1 && Number <= Analysis.Calculation.N);
        EXPECT_TRUE(Shown || !Holds(Words, Printed(Value))) << Value;
    }
}

// The solution: the formula with its fractions stacked, the next value, every number of the
// scheme, its continuation explained, the Newton form and the rule, a minus sign for every minus.
TEST_P(Worksheet, SolutionHoldsTheAnswers) {
    const auto Analysis = Analysed(GetParam().Fields);
    const TSheetPage Page = Laid(Analysis, 1);
    ExpectWithinPage(Page, A4);
    const std::string Text = PageText(Page);
    const std::vector<std::string> Words = PageWords(Page);
    // Every a/b in the school formula must stand on the sheet as two separate words, that is,
    // stacked.
    const std::string Formula = Zelvanor2Impl1::FormatSchool(Analysis.Calculation.Coefficients, Analysis.Calculation.N);
    const std::regex Fraction("(\\d+)/(\\d+)");
    for (auto Match = std::sregex_iterator(Formula.begin(), Formula.end(), Fraction); Match != std::sregex_iterator();
         ++Match) {
        EXPECT_TRUE(Holds(Words, (*Match)[1]) && Holds(Words, (*Match)[2])) << Match->str();
    }
    // No digit/digit is left anywhere on the page, so no fraction is printed inline.
    EXPECT_FALSE(std::regex_search(Text, std::regex("\\d/\\d"))) << Text;
    // A hyphen only inside a word ("Newton-Form"), never as a minus sign.
    const auto Letter = [](char C) {
        // Any byte with the high bit set counts as a letter, so umlauts in UTF-8 qualify.
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (static_cast<unsigned char>(C) & 0x80) != 0;
    };
    for (std::size_t At = Text.find('-'); At != std::string::npos; At = Text.find('-', At + 1)) {
        // Each hyphen must have a letter on both sides.
        EXPECT_TRUE(At > 0 && At + 1 < Text.size() && Letter(Text[At - 1]) && Letter(Text[At + 1])) << Text;
    }
    // The next value is printed as F(N + 1).
    EXPECT_NE(
        Text.find(Printed("F(" + std::to_string(Analysis.Calculation.N + 1) + ") = " + std::to_string(Analysis.Next))),
        std::string::npos);
    // Every given and continued entry of every row is a whole word on the page.
    for (const auto& Row : Analysis.Scheme.Rows) {
        for (const std::int64_t Entry : Row.Given) {
            EXPECT_TRUE(Holds(Words, Printed(std::to_string(Entry)))) << Entry;
        }
        for (const std::int64_t Entry : Row.Continued) {
            EXPECT_TRUE(Holds(Words, Printed(std::to_string(Entry)))) << Entry;
        }
    }
    for (const char* Part : {"L\u00f6sung", "Newton-Form: F(X) =", "Grau unterlegt"}) {
        EXPECT_NE(Text.find(Part), std::string::npos) << Part;
    }
    // The rule's heading, up to its colon, must appear. Without a colon, substr takes the whole
    // first line.
    const std::string Rule = Zelvanor2Impl1::RuleLines(Analysis.Rule).front();
    EXPECT_NE(Text.find(Rule.substr(0, Rule.find(':'))), std::string::npos) << Text;
}

// "FullRange" alternates the int32 extremes, giving the widest numbers and the largest
// differences.
INSTANTIATE_TEST_SUITE_P(Sequences, Worksheet,
                         testing::Values(TSheetCase{"Seven", {"1", "2", "4", "8", "10", "20", "40"}},
                                         TSheetCase{"Primes", {"2", "3", "5", "7", "11", "13", "17"}},
                                         TSheetCase{"Doubling", {"1", "2", "4", "8", "16", "32", "64"}},
                                         TSheetCase{"Zeros", {"0", "0", "0", "0", "0", "0", "0"}},
                                         TSheetCase{"FullRange",
                                                    {"-2147483648", "2147483647", "-2147483648", "2147483647",
                                                     "-2147483648", "2147483647", "-2147483648", "2147483647"}},
                                         TSheetCase{"Negative",
                                                    {"-3", "-17", "-250", "-4096", "-2147483648", "-99", "-1"}}),
                         [](const testing::TestParamInfo<TSheetCase>& Info) { return std::string(Info.param.Name); });

// The text marks of a page with their pieces' places.
std::vector<const TSheetMark*> Texts(const TSheetPage& Page) {
    // The pointers point into Page.Marks and stay valid only while that page lives unchanged.
    std::vector<const TSheetMark*> Marks;
    for (const TSheetMark& Mark : Page.Marks) {
        if (Mark.Kind == TKind::Text) {
            Marks.push_back(&Mark);
        }
    }
    return Marks;
}

struct TStackCase {
    const char* Name;
    std::vector<std::string> Fields;
    const char* Numerator;
    const char* Denominator;
};

class FractionStack : public testing::TestWithParam<TStackCase> {};

// A fraction is its numerator over a bar over its denominator, each centred on the bar, in the
// small type.
TEST_P(FractionStack, NumeratorOverBarOverDenominator) {
    // Fractions are stacked only on the solution.
    const TSheetPage Page = Laid(Analysed(GetParam().Fields), 1);
    const TTypewriter Type;
    // The horizontal centre of a text mark, measured with the test typewriter.
    const auto Middle = [&](const TSheetMark& Mark) { return Mark.Box.Left + Type.Advance(Mark.Font, Mark.Text) / 2; };
    bool Found = false;
    const auto Marks = Texts(Page);
    // The numerator's mark must come directly before the denominator's, both in the small type.
    for (std::size_t i = 0; i + 1 < Marks.size(); ++i) {
        const TSheetMark& Top = *Marks[i];
        const TSheetMark& Bottom = *Marks[i + 1];
        if (Top.Text != GetParam().Numerator || Bottom.Text != GetParam().Denominator ||
            Top.Font != TSheetFont::Small || Bottom.Font != TSheetFont::Small) {
            continue;
        }
        EXPECT_NEAR(Middle(Top), Middle(Bottom), 1e-9);
        for (const TSheetMark& Bar : Page.Marks) {
            // The bar is a horizontal line lying between the numerator's top and 6 pixels above
            // the denominator's top, and spanning both texts. Any one matching pair satisfies the
            // test.
            Found =
                Found || (Bar.Kind == TKind::Line && Bar.Box.Top == Bar.End.Y && Top.Box.Top < Bar.Box.Top &&
                          Bar.Box.Top < Bottom.Box.Top - 6 && Bar.Box.Left <= std::min(Top.Box.Left, Bottom.Box.Left) &&
                          Bar.End.X >= std::max(Top.Box.Left + Type.Advance(Top.Font, Top.Text),
                                                Bottom.Box.Left + Type.Advance(Bottom.Font, Bottom.Text)));
        }
    }
    EXPECT_TRUE(Found);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FractionStack,
    testing::Values(TStackCase{"PrimesFormula", {"2", "3", "5", "7", "11", "13", "17"}, "23", "720"},
                    TStackCase{"SevenValuesFormula", {"1", "2", "4", "8", "10", "20", "40"}, "1867", "12"},
                    TStackCase{"HalvingNextValue", {"64", "32", "16", "8", "4", "2", "1"}, "1", "2"}),
    [](const testing::TestParamInfo<TStackCase>& Info) { return std::string(Info.param.Name); });

struct TPowerCase {
    const char* Name;
    std::vector<std::string> Fields;
    const char* Base;
    const char* Power;
};

class RaisedPower : public testing::TestWithParam<TPowerCase> {};

// A power follows what it belongs to in the small type, raised above its baseline.
TEST_P(RaisedPower, FollowsItsBaseRaised) {
    const TSheetPage Page = Laid(Analysed(GetParam().Fields), 1);
    const TTypewriter Type;
    bool Found = false;
    const auto Marks = Texts(Page);
    for (std::size_t i = 1; i < Marks.size(); ++i) {
        const TSheetMark& Before = *Marks[i - 1];
        const TSheetMark& Raised = *Marks[i];
        // The raised mark comes right after its base, in small type, at least 3 pixels higher, and
        // starts exactly where the base's advance ends.
        Found =
            Found || (Before.Text == GetParam().Base && Raised.Text == GetParam().Power &&
                      Raised.Font == TSheetFont::Small && Raised.Box.Top < Before.Box.Top - 3 &&
                      std::abs(Raised.Box.Left - (Before.Box.Left + Type.Advance(Before.Font, Before.Text))) < 1e-9);
    }
    EXPECT_TRUE(Found);
    for (const TSheetMark* Mark : Marks) {
        // Powers are set as raised pieces, so no text mark may keep these superscript characters.
        for (const char* Letter : {"\u02e3", "\u207d", "\u207e"}) {
            EXPECT_EQ(Mark->Text.find(Letter), std::string::npos) << Mark->Text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RaisedPower,
    testing::Values(TPowerCase{"DoublingsClosedForm", {"1", "2", "4", "8", "16", "32", "64"}, "2", "X\u22121"},
                    TPowerCase{"PrimesFormula", {"2", "3", "5", "7", "11", "13", "17"}, "\u00b7X", "6"},
                    TPowerCase{"PowersOfThree", {"1", "3", "9", "27", "81", "243", "729"}, "3", "X\u22121"}),
    [](const testing::TestParamInfo<TPowerCase>& Info) { return std::string(Info.param.Name); });

class UnequalOnItsLine : public testing::TestWithParam<double> {};

// "≠" stands on the line of the number it follows, however narrow the page.
TEST_P(UnequalOnItsLine, StaysWithItsNumber) {
    // Eight given values, with twelve further values passed on as Checks.
    const auto Analysis = Analysed({"1", "2", "3", "5", "8", "13", "21", "34"},
                                   {55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181, 6765, 10946});
    // The page width comes from the parameter; the height of 4000 keeps height from limiting the
    // layout.
    const TSheetPage Page = Laid(Analysis, 1, {0, 0, GetParam(), 4000});
    int Unequal = 0;
    for (const TSheetMark* Mark : Texts(Page)) {
        if (Mark->Text.find("\u2260") != std::string::npos) {
            ++Unequal;
            // A digit, a no-break space and "≠" always share one mark, so "≠" never starts a line.
            EXPECT_TRUE(std::regex_search(Mark->Text, std::regex("[0-9]\u00a0\u2260"))) << Mark->Text;
        }
    }
    EXPECT_GT(Unequal, 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, UnequalOnItsLine, testing::Values(180.0, 230.0, 290.0, 400.0, 700.0));

// Over random values, seven or eight of them: both sheets lie on the page in type of 11 pixels at least,
// and the students' sheet names neither the formula nor the rule.
TEST(WorksheetProperty, SheetsStayOnThePage) {
    // A fixed seed keeps the rounds reproducible.
    std::mt19937 Random(4646);
    std::uniform_int_distribution<std::int32_t> Value(-100000, 100000);
    std::uniform_int_distribution<std::int32_t> Wide(std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
    for (int Round = 0; Round < 60; ++Round) {
        // The rounds alternate between seven and eight values.
        std::vector<std::string> Fields(static_cast<std::size_t>(7 + Round % 2));
        for (std::string& Field : Fields) {
            // Every fourth round draws from the whole int32 range. The others take a remainder
            // modulo Round + 2, so round 1 gives values from −2 to 2 and the range grows with the
            // rounds.
            Field = std::to_string(Round % 4 == 0 ? Wide(Random) : Value(Random) % (Round + 2));
        }
        const auto Analysis = Analysed(Fields);
        const TSheetPage Students = Laid(Analysis, 0);
        ExpectWithinPage(Students, A4);
        ExpectWithinPage(Laid(Analysis, 1), A4);
        const std::string Text = PageText(Students);
        // Only the students' sheet is searched for the formula and the rule.
        EXPECT_EQ(Text.find("F(X) ="), std::string::npos);
        EXPECT_EQ(Text.find("Regel"), std::string::npos);
    }
}

}  // namespace
