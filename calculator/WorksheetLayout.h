// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/Differences.h"
#include "calculator/GraphGeometry.h"

namespace Zelvanor2Impl1 {

// What the worksheet of a result says and where each of its marks goes on a page: the arithmetic
// of the two sheets, without the toolkit that measures their type and paints them. The first sheet
// is the students' (the sequence as its heading, a line for name and date, the given values, the
// difference scheme with its first row and empty boxes for the whole triangle, the question what
// comes next with lines to answer on, and the graph of the given points), which gives nothing
// away; the second the solution (the values, the formula in school notation, the next values, the
// scheme with its continuation explained, the Newton form with binomial coefficients, the rule,
// the named sequences and the graph). Every text is UTF-8, every length in pixels of 1/96 inch.

// The sheets, the students' first.
inline constexpr int WorksheetPages = 2;

// The type of the sheets: no text is smaller than Small's 11 pixels, 8.25 pt.
enum class TSheetFont { Heading, Text, Bold, Table, TableItalic, TableBold, Small };

struct TSheetType {
    int Pixels;
    bool Bold;
    bool Italic;
};

[[nodiscard]] TSheetType TypeOf(TSheetFont Font);

// What the toolkit measures of a font.
struct TFontSizes {
    double Ascent = 0;
    double Descent = 0;
    double Leading = 0;
    double Height = 0;
    double LineSpacing = 0;
    // How far a strike-out line lies above the baseline.
    double StrikeOut = 0;
};

// The toolkit's measures of the sheets' type.
class TSheetMeasure {
public:
    TSheetMeasure() = default;
    TSheetMeasure(const TSheetMeasure&) = delete;
    TSheetMeasure& operator=(const TSheetMeasure&) = delete;
    TSheetMeasure(TSheetMeasure&&) = delete;
    TSheetMeasure& operator=(TSheetMeasure&&) = delete;
    virtual ~TSheetMeasure() = default;

    [[nodiscard]] virtual TFontSizes Sizes(TSheetFont Font) const = 0;
    [[nodiscard]] virtual double Advance(TSheetFont Font, std::string_view Text) const = 0;
    // The height of Text broken at its blanks into lines no wider than Room.
    [[nodiscard]] virtual double WrappedHeight(TSheetFont Font, std::string_view Text, const TBox& Room) const = 0;
};

// The lines of the sheets: the grey rules to write on and around the boxes to fill in, the
// scheme's thinner rule below its X row, a fraction's bar and a binomial coefficient's
// parentheses in black.
enum class TSheetPen { Rule, ThinRule, Bar, Arc };

// One mark on a page, in the order the page is painted.
struct TSheetMark {
    enum class TKind {
        // Text with its baseline's left end at Box's top left corner.
        Text,
        // Text broken at its blanks into lines as wide as Box, from its top left corner.
        Wrapped,
        // Text centred in Box.
        Centred,
        // Text at Box's left edge, centred in its height.
        Left,
        // A line from Box's top left corner to End.
        Line,
        // A frame around Box.
        Frame,
        // Box filled in grey.
        Shade,
        // The left or the right half of the ellipse in Box.
        LeftArc,
        RightArc,
    };
    TKind Kind;
    TBox Box;
    std::string Text{};
    TSheetFont Font = TSheetFont::Text;
    TSheetPen Pen = TSheetPen::Rule;
    TGraphPoint End{};
};

struct TSheetPage {
    std::vector<TSheetMark> Marks;
    // Where the graph goes: the room left below the texts, but no less than a quarter of the page.
    TBox Graph;
};

// The students' sheet and the solution of Analysis laid out on Page.
[[nodiscard]] TSheetPage LayOutStudentSheet(const TAnalysis& Analysis, const TBox& Page, const TSheetMeasure& Measure);
[[nodiscard]] TSheetPage LayOutSolution(const TAnalysis& Analysis, const TBox& Page, const TSheetMeasure& Measure);

// "Die Folge 1, 2, 4, …" and "F(1) = 1, F(2) = 2, …", in print's notation.
[[nodiscard]] std::string SequenceHeading(const TCalculation& Calculation);
[[nodiscard]] std::string ValuesText(const TCalculation& Calculation);

// A part of a line on paper: text on the line, a power set in raised type, or a fraction set as
// a stack, numerator over a bar over denominator.
struct TPaperPiece {
    enum class TKind { Text, Raised, Fraction };
    TKind Kind;
    std::string Text;
    std::string Denominator{};

    bool operator==(const TPaperPiece&) const = default;
};

// The pieces between two places where a line may break.
using TPaperWord = std::vector<TPaperPiece>;

// A printed text cut into words at its blanks, a "≠" kept with the number before it, each word
// in pieces: "^2", "^X" and "^(X−1)" raised (the last without its parentheses, which raised type
// makes needless), the raised digits of the school notation set in raised type too, and a fraction
// of two numbers ("23/720", not "(X+3)/(2X)") stacked.
[[nodiscard]] std::vector<TPaperWord> PaperWords(std::string_view Text);

// Words of Widths set on lines Room wide, Space between two of them: as many on each line as fit,
// a line's first word even where it alone is wider. A formula's terms (Terms) never leave a lone
// last term on a line where the line before holds more than two. The words' indices, line by line.
[[nodiscard]] std::vector<std::vector<std::size_t>> BrokenLines(const std::vector<double>& Widths, double Space,
                                                                double Room, bool Terms);

// One entry of the scheme: its row, its place in half columns from the left (row k starts half a
// column on from row k-1, between the two entries it comes from), its text and how it is set. On
// the students' sheet an entry below the first row is an empty box.
struct TSchemeCell {
    int Row;
    int Slot;
    std::string Text;
    bool Continued;
    bool Constant;
};

struct TSchemeTable {
    std::vector<TSchemeCell> Cells;
    // "X", then "F(X)", "Δ1", … for each row.
    std::vector<std::string> Labels;
    // The numbered columns above the entries.
    int Columns = 0;
};

// The scheme as a classroom writes it: each row's entries between those of the row above, the
// continued entries and the constant row marked; on the students' sheet the given values alone,
// with an empty box for each difference of the whole triangle, down to the one box of the last
// row, so that where the rows turn constant is theirs to find.
[[nodiscard]] TSchemeTable SchemeTableOf(const TDifferenceScheme& Scheme, bool Solution);

// A term of the Newton form: the sign and the coefficient before the binomial coefficient
// (X − 1 over K), without one for K = 0.
struct TNewtonTerm {
    std::string Before;
    int K;

    bool operator==(const TNewtonTerm&) const = default;
};

// The Newton form's terms whose coefficient is not 0, in school notation.
[[nodiscard]] std::vector<TNewtonTerm> NewtonTerms(const TDifferenceScheme& Scheme);

}  // namespace Zelvanor2Impl1
