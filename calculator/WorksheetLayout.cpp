// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/WorksheetLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/AnalysisText.h"
#include "calculator/PolynomialText.h"
#include "calculator/PrintNotation.h"

namespace Zelvanor2Impl1 {

namespace {

// Added once to the widest cell and once to the widest row label in Scheme.
constexpr double CellPadding = 8;
// Vertical room between blocks; most writers add half of it after their block.
constexpr double Gap = 10;
// The graph takes the rest of the page, but at least this share of its height.
constexpr double GraphShare = 0.25;
// Lines for the students' answer.
constexpr int AnswerLines = 3;
// The distance from Top to the first answer rule, and between rules.
constexpr double AnswerLineSpacing = 26;
// Where the date stands on the line of name and date, as a share of the page's width.
constexpr double DateShare = 0.62;
// A fraction's bar reaches a little beyond its longer number on each side.
constexpr double FractionOverhang = 1.5;
// The room between the bar and the numbers above and below it.
constexpr double FractionGap = 1;
// How far raised type's baseline lies above the line's, as a share of the line's ascent.
constexpr double RiseShare = 0.42;
// The room on each side of a binomial coefficient's numbers, which its parentheses take.
constexpr double BinomialSide = 5;
// PaperWords splits only at the ASCII blank, so this character joins two pieces into one word that
// a line never breaks.
constexpr std::string_view NoBreakSpace = "\u00a0";

// The pieces are cut by characters, not bytes, so that a raised digit or an accented letter is
// one; a sequence cut short reads as one character of the bytes it has.
std::u32string Decoded(std::string_view Text) {
    std::u32string Characters;
    for (std::size_t i = 0; i < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[i]);
        // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // anything else four. Its low bits start the code; a lead 0xC3 gives two bytes and starts
        // the code with 0x03.
        const std::size_t Length = Lead < 0x80 ? 1 : (Lead & 0xE0) == 0xC0 ? 2 : (Lead & 0xF0) == 0xE0 ? 3 : 4;
        char32_t Code = Length == 1   ? Lead
                        : Length == 2 ? (Lead & 0x1Fu)
                        : Length == 3 ? (Lead & 0x0Fu)
                                      : (Lead & 0x07u);
        // Each continuation byte adds six bits, but only while inside the text. i may then step
        // past the end, which ends the outer loop.
        for (std::size_t k = 1; k < Length && i + k < Text.size(); ++k) {
            Code = (Code << 6) | (static_cast<unsigned char>(Text[i + k]) & 0x3Fu);
        }
        Characters.push_back(Code);
        i += Length;
    }
    return Characters;
}

// Writes each code point in one to four bytes according to its range, the inverse of Decoded for
// complete sequences.
std::string Encoded(std::u32string_view Characters) {
    std::string Text;
    for (const char32_t Code : Characters) {
        if (Code < 0x80) {
            Text += static_cast<char>(Code);
        } else if (Code < 0x800) {
            Text += static_cast<char>(0xC0 | (Code >> 6));
            Text += static_cast<char>(0x80 | (Code & 0x3F));
        } else if (Code < 0x10000) {
            Text += static_cast<char>(0xE0 | (Code >> 12));
            Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Text += static_cast<char>(0x80 | (Code & 0x3F));
        } else {
            Text += static_cast<char>(0xF0 | (Code >> 18));
            Text += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
            Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
            Text += static_cast<char>(0x80 | (Code & 0x3F));
        }
    }
    return Text;
}

bool IsDigit(char32_t C) { return C >= U'0' && C <= U'9'; }

// The letters of the program's texts: Latin ones, accented ones and Greek ones.
bool IsLetter(char32_t C) {
    return (C >= U'A' && C <= U'Z') || (C >= U'a' && C <= U'z') || C == 0xAA || C == 0xB5 || C == 0xBA ||
           (C >= 0xC0 && C <= 0x24F && C != 0xD7 && C != 0xF7) || (C >= 0x391 && C <= 0x3C9);
}

// A letter or a number, raised, lowered or a vulgar fraction's included.
bool IsLetterOrNumber(char32_t C) {
    return IsLetter(C) || IsDigit(C) || C == 0xB2 || C == 0xB3 || C == 0xB9 || (C >= 0xBC && C <= 0xBE) ||
           C == 0x2070 || (C >= 0x2074 && C <= 0x2079) || (C >= 0x2080 && C <= 0x2089) || (C >= 0x2150 && C <= 0x2189);
}

// One word as PaperWords cuts it into pieces.
TPaperWord PiecesOf(std::u32string_view Word) {
    // Cuts the word into text, raised and fraction pieces, scanning left to right. Each branch
    // moves i past what it took.
    TPaperWord Pieces;
    const auto Add = [&Pieces](TPaperPiece::TKind Kind, std::u32string_view Text,
                               std::u32string_view Denominator = {}) {
        // Adjacent text pieces merge into one, so a run of plain characters is drawn and measured
        // as one string. Raised pieces and fractions stay separate.
        if (Kind == TPaperPiece::TKind::Text && !Pieces.empty() && Pieces.back().Kind == TPaperPiece::TKind::Text) {
            Pieces.back().Text += Encoded(Text);
        } else {
            Pieces.push_back({Kind, Encoded(Text), Encoded(Denominator)});
        }
    };
    for (std::size_t i = 0; i < Word.size();) {
        const char32_t C = Word[i];
        // A caret takes a parenthesised power without its parentheses, so "(-2)^(X-1)" gives
        // raised "X-1". Otherwise it takes a run of digits and X, so "X^2" gives raised "2".
        if (C == U'^' && i + 1 < Word.size()) {
            std::size_t End = i + 1;
            std::u32string_view Power;
            if (Word[End] == U'(') {
                End = Word.find(U')', End);
                End = End == std::u32string_view::npos ? Word.size() : End + 1;
                // An unclosed parenthesis runs to the word's end, without its last character.
                Power = Word.substr(i + 2, End - i - 3);
            } else {
                while (End < Word.size() && (IsDigit(Word[End]) || Word[End] == U'X')) {
                    ++End;
                }
                Power = Word.substr(i + 1, End - i - 1);
            }
            // An empty power, as when "^" is followed by "*", leaves the caret to be written as
            // text.
            if (!Power.empty()) {
                Add(TPaperPiece::TKind::Raised, Power);
                i = End;
                continue;
            }
        }
        // A run of characters for which LoweredOf is non-zero becomes one raised piece made of
        // their LoweredOf values.
        if (LoweredOf(C) != 0) {
            std::u32string Power;
            for (; i < Word.size() && LoweredOf(Word[i]) != 0; ++i) {
                Power += LoweredOf(Word[i]);
            }
            Add(TPaperPiece::TKind::Raised, Power);
            continue;
        }
        // A number starts here only where no letter, number or closing parenthesis comes before
        // it, so a fraction is never read out of the middle of a number or after "X".
        if (IsDigit(C) && (i == 0 || !(IsLetterOrNumber(Word[i - 1]) || Word[i - 1] == U')'))) {
            std::size_t Slash = i;
            while (Slash < Word.size() && IsDigit(Word[Slash])) {
                ++Slash;
            }
            // End first skips the character at Slash, which is checked to be "/" below, then runs
            // over the denominator's digits.
            std::size_t End = Slash + 1;
            while (End < Word.size() && IsDigit(Word[End])) {
                ++End;
            }
            // A fraction needs digits after the slash and no letter or "(" right after them. "1/2"
            // and "1/2*X" are stacked; "1/2X" is not.
            const bool Fraction = Slash < Word.size() && Word[Slash] == U'/' && End > Slash + 1 &&
                                  (End == Word.size() || !(IsLetter(Word[End]) || Word[End] == U'('));
            if (Fraction) {
                Add(TPaperPiece::TKind::Fraction, Word.substr(i, Slash - i), Word.substr(Slash + 1, End - Slash - 1));
                i = End;
                continue;
            }
            // Not a fraction: the digits go out as text, and the next round starts at the slash or
            // at whatever follows.
            Add(TPaperPiece::TKind::Text, Word.substr(i, Slash - i));
            i = Slash;
            continue;
        }
        // Any other character is one text piece, which Add merges into the run before it.
        Add(TPaperPiece::TKind::Text, Word.substr(i, 1));
        ++i;
    }
    return Pieces;
}

// Text with every From replaced by To.
std::string Replaced(std::string Text, std::string_view From, std::string_view To) {
    // The search resumes after the inserted To, so a To that contains From is not replaced again.
    for (std::size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size())) {
        Text.replace(At, From.size(), To);
    }
    return Text;
}

// The lines of Text that are not empty.
std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    // Start <= size lets a last line without a newline count. A line of zero length, from two
    // newlines in a row or a final newline, is dropped.
    while (Start <= Text.size()) {
        const std::size_t End = std::min(Text.find('\n', Start), Text.size());
        if (End > Start) {
            Lines.push_back(Text.substr(Start, End - Start));
        }
        Start = End + 1;
    }
    return Lines;
}

// How the pieces of a paragraph are set: the line's type and the smaller one of raised type and
// fractions.
struct TPaperType {
    // Line is the paragraph's font; raised type and fractions always use TSheetFont::Small.
    // Measure is a reference and must outlive the value.
    TSheetFont Line;
    TFontSizes LineSizes;
    TFontSizes SmallSizes;
    const TSheetMeasure& Measure;

    // The baseline shift for raised type: 0.42 of the line font's ascent.
    [[nodiscard]] double Rise() const { return LineSizes.Ascent * RiseShare; }
    // The fraction bar sits at the line font's strike-out height above the baseline.
    [[nodiscard]] double Bar() const { return LineSizes.StrikeOut; }

    [[nodiscard]] double WidthOf(const TPaperPiece& Piece) const {
        switch (Piece.Kind) {
            case TPaperPiece::TKind::Text:
                return Measure.Advance(Line, Piece.Text);
            case TPaperPiece::TKind::Raised:
                return Measure.Advance(TSheetFont::Small, Piece.Text);
            // The wider of numerator and denominator in small type, plus FractionOverhang on both
            // sides: numbers 10 and 5 units wide give 13.
            case TPaperPiece::TKind::Fraction:
                return std::max(Measure.Advance(TSheetFont::Small, Piece.Text),
                                Measure.Advance(TSheetFont::Small, Piece.Denominator)) +
                       2 * FractionOverhang;
        }
        return 0;
    }

    [[nodiscard]] double WidthOf(const TPaperWord& Word) const {
        double Width = 0;
        for (const TPaperPiece& Piece : Word) {
            Width += WidthOf(Piece);
        }
        return Width;
    }

    // How far a piece reaches above and below the line's baseline.
    [[nodiscard]] std::pair<double, double> ExtentOf(const TPaperPiece& Piece) const {
        switch (Piece.Kind) {
            case TPaperPiece::TKind::Text:
                return {LineSizes.Ascent, LineSizes.Descent};
            case TPaperPiece::TKind::Raised:
                // Raised type reaches above the line only when Rise plus the small ascent exceeds
                // the line's own ascent.
                return {std::max(LineSizes.Ascent, Rise() + SmallSizes.Ascent), LineSizes.Descent};
            case TPaperPiece::TKind::Fraction:
                // Above the baseline: the bar's height, the gap and the whole small numerator.
                // Below: the denominator's height plus the gap, minus the bar's height, but never
                // less than the line's descent.
                return {Bar() + FractionGap + SmallSizes.Height,
                        std::max(LineSizes.Descent, FractionGap + SmallSizes.Height - Bar())};
        }
        return {0, 0};
    }
};

// A text mark keeps its point, X and the baseline, in a box of zero size.
TSheetMark TextAt(double X, double Baseline, std::string Text, TSheetFont Font) {
    return {.Kind = TSheetMark::TKind::Text, .Box = {X, Baseline, 0, 0}, .Text = std::move(Text), .Font = Font};
}

// A line keeps its start in Box and its end in End.
TSheetMark LineFrom(double X1, double Y1, double X2, double Y2, TSheetPen Pen) {
    return {.Kind = TSheetMark::TKind::Line, .Box = {X1, Y1, 0, 0}, .Pen = Pen, .End = {X2, Y2}};
}

// The marks of one page, from its top down.
class TSheetWriter {
public:
    // Top is the writer's cursor. Every method places its marks from Top down and moves Top below
    // them, so the order of calls is the order on the page.
    TSheetWriter(const TBox& Page, const TSheetMeasure& Measure) : Page(Page), Measure(Measure), Top(Page.Top) {}

    // Text broken at its blanks into lines as wide as the page.
    void Paragraph(const std::string& Text, TSheetFont Font) {
        // The drawer wraps this text within Room; the writer learns only its height, through
        // WrappedHeight.
        const TBox Room{Page.Left, Top, Page.Width, Page.Bottom() - Top};
        Marks.push_back({.Kind = TSheetMark::TKind::Wrapped, .Box = Room, .Text = Text, .Font = Font});
        Top = Top + Measure.WrappedHeight(Font, Text, Room) + Gap / 2;
    }

    // Label and then Text in Font with powers raised and fractions stacked, broken between words
    // into lines as wide as the page, the lines after the first indented by the label; a formula
    // (Terms) never leaves a lone last term on a line.
    void PaperParagraph(const std::string& Label, const std::string& Text, TSheetFont Font, bool Terms = false) {
        const TPaperType Type{Font, Measure.Sizes(Font), Measure.Sizes(TSheetFont::Small), Measure};
        const double Indent = Measure.Advance(Font, Label);
        const double Space = Measure.Advance(Font, " ");
        // The widths of all words are measured once and serve both for breaking the lines and for
        // advancing X.
        const std::vector<TPaperWord> Words = PaperWords(Text);
        std::vector<double> Widths;
        Widths.reserve(Words.size());
        for (const TPaperWord& Word : Words) {
            Widths.push_back(Type.WidthOf(Word));
        }
        bool First = true;
        // Every line, the first included, gets the page width less the label, since the label
        // stands before the first line and indents the rest.
        for (const std::vector<std::size_t>& Line : BrokenLines(Widths, Space, Page.Width - Indent, Terms)) {
            // A line starts at the plain font's extent and grows to fit its tallest raised piece
            // or fraction.
            double Above = Type.LineSizes.Ascent;
            double Below = Type.LineSizes.Descent;
            for (const std::size_t Index : Line) {
                for (const TPaperPiece& Piece : Words[Index]) {
                    const auto [Up, Down] = Type.ExtentOf(Piece);
                    Above = std::max(Above, Up);
                    Below = std::max(Below, Down);
                }
            }
            // The leading of the font between lines, more where a line holds a fraction.
            const double Baseline = Top + Above + Type.LineSizes.Leading;
            if (First) {
                // The label goes out once, on the first line's baseline.
                Marks.push_back(TextAt(Page.Left, Baseline, Label, Font));
                First = false;
            }
            double X = Page.Left + Indent;
            for (const std::size_t Index : Line) {
                Word(Words[Index], Type, X, Baseline);
                X += Widths[Index] + Space;
            }
            // The next line begins below this line's deepest descent.
            Top = Baseline + Below;
        }
        Top += Gap / 2;
    }

    void NameAndDate() {
        const TFontSizes Sizes = Measure.Sizes(TSheetFont::Text);
        // Name and date sit one Gap below Top. Each rule starts 6 after its label and lies 2 below
        // the baseline; the name's rule ends 20 before the date.
        const double Baseline = Top + Sizes.Ascent + Gap;
        const std::string Name = "Name:";
        const std::string Date = "Datum:";
        const double DateLeft = Page.Left + Page.Width * DateShare;
        Marks.push_back(TextAt(Page.Left, Baseline, Name, TSheetFont::Text));
        Marks.push_back(TextAt(DateLeft, Baseline, Date, TSheetFont::Text));
        Marks.push_back(LineFrom(Page.Left + Measure.Advance(TSheetFont::Text, Name) + 6, Baseline + 2, DateLeft - 20,
                                 Baseline + 2, TSheetPen::Rule));
        Marks.push_back(LineFrom(DateLeft + Measure.Advance(TSheetFont::Text, Date) + 6, Baseline + 2, Page.Right(),
                                 Baseline + 2, TSheetPen::Rule));
        // Leaves one and a half Gap below the line.
        Top = Baseline + Sizes.Descent + Gap * 1.5;
    }

    void AnswerRules() {
        for (int i = 1; i <= AnswerLines; ++i) {
            // Rules lie at one, two and three spacings below Top; then Top moves past the last
            // rule by one Gap.
            const double Y = Top + i * AnswerLineSpacing;
            Marks.push_back(LineFrom(Page.Left, Y, Page.Right(), Y, TSheetPen::Rule));
        }
        Top += AnswerLines * AnswerLineSpacing + Gap;
    }

    // Too wide for the page at its type size, the scheme is set in blocks of columns one below
    // the other, never smaller.
    void Scheme(const TDifferenceScheme& Scheme, bool Solution) {
        const TSchemeTable Table = SchemeTableOf(Scheme, Solution);
        const auto Advance = [this](std::string_view Text) { return Measure.Advance(TSheetFont::TableBold, Text); };
        double Cell = 0;
        for (const TSchemeCell& Entry : Table.Cells) {
            Cell = std::max(Cell, Advance(Entry.Text));
        }
        // A box to fill in takes the room of the widest given value's first difference, at least.
        if (!Solution) {
            Cell = std::max(Cell * 1.15, Advance(std::string(PrintMinus) + "0000"));
        }
        Cell += CellPadding;
        double LabelWidth = 0;
        for (const std::string& Label : Table.Labels) {
            LabelWidth = std::max(LabelWidth, Advance(Label));
        }
        LabelWidth += CellPadding;
        // Header numbers take the even slots up to 2*(Columns-1). Each lower row starts one slot
        // further right, so a cell may pass that slot, and the farthest cell sets LastSlot.
        int LastSlot = 2 * (Table.Columns - 1);
        for (const TSchemeCell& Entry : Table.Cells) {
            LastSlot = std::max(LastSlot, Entry.Slot);
        }
        // Room to spare spreads the scheme out, up to twice its narrowest, so it reads as a table.
        // An entry at slot s takes two half columns from s on.
        const double Room = Page.Width - LabelWidth;
        // Half, the width of a half column, lies between Cell/2 and Cell. The room is shared over
        // LastSlot+2 halves, since the last entry takes two. Example: room 400 and LastSlot 8 give
        // 40, so Cell 30 keeps Half 30 and Cell 60 gets 40.
        const double Half = std::max(Cell / 2, std::min(Room / (LastSlot + 2), Cell));
        // The number of slots that start within one block: the halves that fit, less one for the
        // last entry's second half. Room 400 and Half 40 give 9. The value is at least one, so the
        // block loop always advances.
        const int SlotsPerBlock = std::max(1, static_cast<int>(std::floor(Room / Half)) - 1);
        // Row height: the bold table type's height plus 6.
        const double Line = Measure.Sizes(TSheetFont::TableBold).Height + 6;
        const auto LabelAt = [&](double RowTop, const std::string& Label) {
            Marks.push_back({.Kind = TSheetMark::TKind::Left,
                             .Box = {Page.Left, RowTop, LabelWidth, Line},
                             .Text = Label,
                             .Font = TSheetFont::TableBold});
        };
        // Each block shows slots First to Last under its own header row and labels, then moves Top
        // below itself. Left is shifted so that slot First lands at the labels' right edge.
        for (int First = 0; First <= LastSlot; First += SlotsPerBlock) {
            const int Last = std::min(LastSlot, First + SlotsPerBlock - 1);
            const double Left = Page.Left + LabelWidth - First * Half;
            LabelAt(Top, Table.Labels[0]);
            double Right = Page.Left + LabelWidth;
            for (int X = 1; X <= Table.Columns; ++X) {
                // Column X's value sits at slot 2(X-1), and each lower row one slot further right,
                // so a difference stands between the two numbers it comes from.
                const int Slot = 2 * (X - 1);
                if (First <= Slot && Slot <= Last) {
                    Marks.push_back({.Kind = TSheetMark::TKind::Centred,
                                     .Box = {Left + Slot * Half, Top, 2 * Half, Line},
                                     .Text = std::to_string(X),
                                     .Font = TSheetFont::TableBold});
                    // Right follows the widest mark in the block, to set where the rule under the
                    // header ends.
                    Right = std::max(Right, Left + Slot * Half + 2 * Half);
                }
            }
            double RowTop = Top + Line;
            // A block that the lower rows do not reach ends with the last row it holds.
            int LastRow = 0;
            for (const TSchemeCell& Entry : Table.Cells) {
                if (First <= Entry.Slot && Entry.Slot <= Last) {
                    LastRow = std::max(LastRow, Entry.Row);
                }
            }
            for (int Row = 0; Row <= LastRow; ++Row) {
                // Labels[0] is the header's "X", so row Row takes Labels[Row+1].
                LabelAt(RowTop, Table.Labels[static_cast<std::size_t>(Row) + 1]);
                for (const TSchemeCell& Entry : Table.Cells) {
                    if (Entry.Row == Row && First <= Entry.Slot && Entry.Slot <= Last) {
                        Put({Left + Entry.Slot * Half, RowTop, 2 * Half, Line}, Entry, Solution);
                        Right = std::max(Right, Left + Entry.Slot * Half + 2 * Half);
                    }
                }
                RowTop += Line;
            }
            // A thin rule under the header, from the page's left edge to Right.
            Marks.push_back(LineFrom(Page.Left, Top + Line, Right, Top + Line, TSheetPen::ThinRule));
            Top = RowTop + Gap / 2;
        }
        Top += Gap / 2;
    }

    // The Newton form in school notation: its coefficients before the binomial coefficients
    // (X − 1 over k), set as a classroom writes them, broken between terms onto lines as wide as
    // the page and never leaving a lone last term.
    void NewtonForm(const TDifferenceScheme& Scheme) {
        const TFontSizes Text = Measure.Sizes(TSheetFont::Text);
        const TFontSizes Small = Measure.Sizes(TSheetFont::Small);
        const std::vector<TNewtonTerm> Terms = NewtonTerms(Scheme);
        const std::string Head = "Newton-Form: F(X) = ";
        // The binomial coefficient's upper number, the same in every term.
        const std::string BinomialTop = PrintNotation("X - 1");
        const double BinomialWidth = Measure.Advance(TSheetFont::Small, BinomialTop) + 2 * BinomialSide;
        std::vector<double> Widths;
        Widths.reserve(Terms.size());
        for (const TNewtonTerm& Term : Terms) {
            Widths.push_back(Measure.Advance(TSheetFont::Text, Term.Before) + (Term.K > 0 ? BinomialWidth : 0));
        }
        const double Indent = Measure.Advance(TSheetFont::Text, Head);
        // Tall enough for a binomial's two small lines plus 4, or for the text's line spacing if
        // that is more.
        const double LineHeight = std::max(Text.LineSpacing, 2 * Small.LineSpacing + 4);
        // Centres the text's ascent and descent within LineHeight.
        const double Baseline = LineHeight / 2 + (Text.Ascent - Text.Descent) / 2;
        Marks.push_back(TextAt(Page.Left, Top + Baseline, Head, TSheetFont::Text));
        // With every leading difference zero there are no terms, and the form is written as "0".
        if (Terms.empty()) {
            Marks.push_back(TextAt(Page.Left + Indent, Top + Baseline, "0", TSheetFont::Text));
            Top = Top + LineHeight + Gap / 2;
            return;
        }
        // No space between terms, because each term's Before already holds its blanks and sign.
        for (const std::vector<std::size_t>& Line : BrokenLines(Widths, 0, Page.Width - Indent, true)) {
            double X = Page.Left + Indent;
            for (const std::size_t Index : Line) {
                const TNewtonTerm& Term = Terms[Index];
                // The sign of a line's first term stands without its blank before it.
                const std::string Before =
                    Index == Line.front() && Term.Before.starts_with(' ') ? Term.Before.substr(1) : Term.Before;
                Marks.push_back(TextAt(X, Top + Baseline, Before, TSheetFont::Text));
                X += Measure.Advance(TSheetFont::Text, Before);
                if (Term.K == 0) {
                    continue;
                }
                // The stack is inset 2 above and below and BinomialSide at each side. With
                // BinomialSide 5, the right arc, 8 wide and starting 3 inside the stack, ends
                // exactly at the term's right edge.
                const TBox Stack{X + BinomialSide, Top + 2, BinomialWidth - 2 * BinomialSide, LineHeight - 4};
                Marks.push_back({.Kind = TSheetMark::TKind::LeftArc,
                                 .Box = {X, Stack.Top, 8, Stack.Height},
                                 .Pen = TSheetPen::Arc});
                Marks.push_back({.Kind = TSheetMark::TKind::RightArc,
                                 .Box = {Stack.Right() - 3, Stack.Top, 8, Stack.Height},
                                 .Pen = TSheetPen::Arc});
                // The upper half holds BinomialTop and the lower half K.
                Marks.push_back({.Kind = TSheetMark::TKind::Centred,
                                 .Box = {Stack.Left, Stack.Top, Stack.Width, Stack.Height / 2},
                                 .Text = BinomialTop,
                                 .Font = TSheetFont::Small});
                Marks.push_back({.Kind = TSheetMark::TKind::Centred,
                                 .Box = {Stack.Left, Stack.Top + Stack.Height / 2, Stack.Width, Stack.Height / 2},
                                 .Text = std::to_string(Term.K),
                                 .Font = TSheetFont::Small});
                X += BinomialWidth;
            }
            Top += LineHeight;
        }
        Top += Gap / 2;
    }

    void Space(double Height) { Top += Height; }

    // The page with the graph in the room left, but no less than its share of the page.
    [[nodiscard]] TSheetPage Finished() && {
        // The graph's height is what is left below Top less one Gap, or a quarter of the page,
        // whichever is more. On a page 800 high, 300 left gives 290 and 150 left gives 200.
        const double Height = std::max(Page.Bottom() - Top - Gap, Page.Height * GraphShare);
        return {std::move(Marks), {Page.Left, Page.Bottom() - Height, Page.Width, Height}};
    }

private:
    // Word's pieces with its baseline at Baseline from Left.
    void Word(const TPaperWord& Word, const TPaperType& Type, double Left, double Baseline) {
        // X advances by each piece's width, measured as in PaperParagraph, so the pieces follow
        // each other without gaps.
        for (const TPaperPiece& Piece : Word) {
            const double Width = Type.WidthOf(Piece);
            if (Piece.Kind == TPaperPiece::TKind::Text) {
                Marks.push_back(TextAt(Left, Baseline, Piece.Text, Type.Line));
            } else if (Piece.Kind == TPaperPiece::TKind::Raised) {
                // Raised type goes on a baseline Rise above the line's.
                Marks.push_back(TextAt(Left, Baseline - Type.Rise(), Piece.Text, TSheetFont::Small));
            } else {
                // The numerator's descent ends FractionGap above the bar, and the denominator's
                // ascent starts FractionGap below it. Both are centred in the piece's width.
                const double Bar = Baseline - Type.Bar();
                const auto Centred = [&](const std::string& Number) {
                    return Left + (Width - Measure.Advance(TSheetFont::Small, Number)) / 2;
                };
                Marks.push_back(TextAt(Centred(Piece.Text), Bar - FractionGap - Type.SmallSizes.Descent, Piece.Text,
                                       TSheetFont::Small));
                Marks.push_back(TextAt(Centred(Piece.Denominator), Bar + FractionGap + Type.SmallSizes.Ascent,
                                       Piece.Denominator, TSheetFont::Small));
                // The bar is inset by half the overhang, so it reaches 0.75 past the wider number
                // on each side. The width is that number plus 3; the bar's length is that number
                // plus 1.5.
                Marks.push_back(LineFrom(Left + FractionOverhang / 2, Bar, Left + Width - FractionOverhang / 2, Bar,
                                         TSheetPen::Bar));
            }
            Left += Width;
        }
    }

    // A cell of the scheme: a continued one on grey, on the students' sheet a box to fill in
    // below the first row.
    void Put(const TBox& Box, const TSchemeCell& Entry, bool Solution) {
        // The shade is inset 1 on every side, so neighbouring shaded cells stay apart.
        if (Entry.Continued) {
            Marks.push_back({.Kind = TSheetMark::TKind::Shade,
                             .Box = {Box.Left + 1, Box.Top + 1, Box.Width - 1 - 1, Box.Height - 1 - 1}});
        }
        // On the students' sheet every row below the first is an empty frame, inset 3 at the sides
        // and 2 above and below, with no text.
        if (!Solution && Entry.Row > 0) {
            Marks.push_back({.Kind = TSheetMark::TKind::Frame,
                             .Box = {Box.Left + 3, Box.Top + 2, Box.Width - 3 - 3, Box.Height - 2 - 2},
                             .Pen = TSheetPen::Rule});
            return;
        }
        // The constant row is bold, continued values italic, and the rest plain.
        const TSheetFont Font = Entry.Constant    ? TSheetFont::TableBold
                                : Entry.Continued ? TSheetFont::TableItalic
                                                  : TSheetFont::Table;
        Marks.push_back({.Kind = TSheetMark::TKind::Centred, .Box = Box, .Text = Entry.Text, .Font = Font});
    }

    TBox Page;
    const TSheetMeasure& Measure;
    double Top;
    std::vector<TSheetMark> Marks;
};

}  // namespace

TSheetType TypeOf(TSheetFont Font) {
    // The first number is 20 for Heading, 13 for body text, 12 for the tables and 11 for Small.
    // Bold, Heading and TableBold set the first flag, and TableItalic the second.
    switch (Font) {
        case TSheetFont::Heading:
            return {20, true, false};
        case TSheetFont::Text:
            return {13, false, false};
        case TSheetFont::Bold:
            return {13, true, false};
        case TSheetFont::Table:
            return {12, false, false};
        case TSheetFont::TableItalic:
            return {12, false, true};
        case TSheetFont::TableBold:
            return {12, true, false};
        case TSheetFont::Small:
            return {11, false, false};
    }
    // For a value outside the enumerators, the body text's type is returned.
    return {13, false, false};
}

std::string SequenceHeading(const TCalculation& Calculation) {
    std::string Text = "Die Folge ";
    // The first N values, each followed by ", ", then the ellipsis. at throws if Values holds
    // fewer than N.
    for (int i = 0; i < Calculation.N; ++i) {
        Text += PrintNotation(std::to_string(Calculation.Values.at(static_cast<std::size_t>(i)))) + ", ";
    }
    return Text + "\u2026";
}

std::string ValuesText(const TCalculation& Calculation) {
    std::string Text;
    for (int i = 0; i < Calculation.N; ++i) {
        Text += (i == 0 ? "" : ", ") +
                PrintNotation("F(" + std::to_string(i + 1) +
                              ") = " + std::to_string(Calculation.Values.at(static_cast<std::size_t>(i))));
    }
    return Text;
}

std::vector<TPaperWord> PaperWords(std::string_view Text) {
    // A blank before that sign becomes NoBreakSpace, so the sign stays on the word before it.
    const std::string Kept = Replaced(std::string(Text), " \u2260", std::string(NoBreakSpace) + "\u2260");
    std::vector<TPaperWord> Words;
    std::size_t Start = 0;
    while (Start <= Kept.size()) {
        // Words end at ASCII blanks, and runs of blanks leave no empty words.
        const std::size_t End = std::min(Kept.find(' ', Start), Kept.size());
        if (End > Start) {
            Words.push_back(PiecesOf(Decoded(std::string_view(Kept).substr(Start, End - Start))));
        }
        Start = End + 1;
    }
    return Words;
}

std::vector<std::vector<std::size_t>> BrokenLines(const std::vector<double>& Widths, double Space, double Room,
                                                  bool Terms) {
    // Starts with one line, so an empty Widths gives one empty line.
    std::vector<std::vector<std::size_t>> Lines(1);
    double Used = 0;
    for (std::size_t i = 0; i < Widths.size(); ++i) {
        // Greedy: a word goes to a new line only when it does not fit and the current line already
        // holds a word. A word wider than Room therefore still gets a line to itself.
        if (!Lines.back().empty() && Used + Space + Widths[i] > Room) {
            Lines.emplace_back();
            Used = 0;
        }
        Used += (Lines.back().empty() ? 0 : Space) + Widths[i];
        Lines.back().push_back(i);
    }
    // For a formula, the previous line's last term moves down when the last line holds one term
    // and the line before it more than two. Line sizes 5 and 1 become 4 and 2.
    while (Terms && Lines.size() >= 2 && Lines.back().size() == 1 && Lines[Lines.size() - 2].size() > 2) {
        Lines.back().insert(Lines.back().begin(), Lines[Lines.size() - 2].back());
        Lines[Lines.size() - 2].pop_back();
    }
    return Lines;
}

TSchemeTable SchemeTableOf(const TDifferenceScheme& Scheme, bool Solution) {
    // Given is the number of given values in the first row.
    const int Given = static_cast<int>(Scheme.Rows.front().Given.size());
    const int Constant = Scheme.ConstantRow();
    // The solution shows rows down to the constant one. The students' sheet offers as many rows as
    // there are values, each one shorter.
    const int Rows = Solution ? Constant + 1 : Given;
    TSchemeTable Table;
    const auto Printed = [](std::int64_t Entry) { return PrintNotation(std::to_string(Entry)); };
    if (Solution) {
        for (int Row = 0; Row <= Constant; ++Row) {
            const TDifferenceRow& Entries = Scheme.Rows[static_cast<std::size_t>(Row)];
            int Column = 0;
            for (const std::int64_t Entry : Entries.Given) {
                // Slot Row + 2*Column puts row 0 at slots 0, 2 and 4 and row 1 at 1, 3 and 5, so
                // each difference stands between its two values. Continued entries follow in the
                // same row.
                Table.Cells.push_back({Row, Row + 2 * Column++, Printed(Entry), false, Row == Constant});
            }
            for (const std::int64_t Entry : Entries.Continued) {
                Table.Cells.push_back({Row, Row + 2 * Column++, Printed(Entry), true, Row == Constant});
            }
        }
    } else {
        for (int Row = 0; Row < Rows; ++Row) {
            // Row Row has Given - Row cells; the first row holds the given values and the others
            // are empty. Five values give rows of 5, 4, 3, 2 and 1 cells.
            for (int Column = 0; Column < Given - Row; ++Column) {
                Table.Cells.push_back(
                    {Row, Row + 2 * Column,
                     Row == 0 ? Printed(Scheme.Rows.front().Given[static_cast<std::size_t>(Column)]) : std::string(),
                     false, false});
            }
        }
    }
    // The solution adds ContinuedCount numbered columns for the continuation.
    Table.Columns = Given + (Solution ? ContinuedCount : 0);
    Table.Labels.emplace_back("X");
    for (int Row = 0; Row < Rows; ++Row) {
        Table.Labels.push_back(DifferenceRowLabel(Row));
    }
    return Table;
}

std::vector<TNewtonTerm> NewtonTerms(const TDifferenceScheme& Scheme) {
    std::vector<TNewtonTerm> Terms;
    for (int K = 0; K < static_cast<int>(Scheme.Rows.size()); ++K) {
        // The first entry of row K is the coefficient of the binomial (X-1 over K); a zero entry
        // gives no term.
        const std::int64_t D = Scheme.Rows[static_cast<std::size_t>(K)].Given.front();
        if (D == 0) {
            continue;
        }
        const bool First = Terms.empty();
        const std::string Minus(PrintMinus);
        // The first term takes a bare minus and later terms a spaced sign. D = -3 at K = 2 after
        // other terms gives a spaced PrintMinus, then 3 and PrintDot.
        std::string Before = First ? (D < 0 ? Minus : std::string()) : (D < 0 ? " " + Minus + " " : " + ");
        // A coefficient of 1 or -1 before a binomial is left out. K 0 has no binomial, so its
        // number is always written.
        if (K == 0 || (D != 1 && D != -1)) {
            // Every entry of the scheme is below 2^50 in magnitude, so its negation fits.
            Before += std::to_string(D < 0 ? -D : D);
            if (K > 0) {
                Before += PrintDot;
            }
        }
        Terms.push_back({Before, K});
    }
    return Terms;
}

TSheetPage LayOutStudentSheet(const TAnalysis& Analysis, const TBox& Page, const TSheetMeasure& Measure) {
    // The order of the calls is the sheet's order from the top. The scheme is left out when the
    // differences could not be worked out.
    TSheetWriter Sheet(Page, Measure);
    Sheet.Paragraph(SequenceHeading(Analysis.Calculation), TSheetFont::Heading);
    Sheet.NameAndDate();
    Sheet.Paragraph("Gegeben: " + ValuesText(Analysis.Calculation), TSheetFont::Text);
    Sheet.Space(Gap / 2);
    Sheet.Paragraph("Differenzenschema", TSheetFont::Bold);
    Sheet.Paragraph(
        "Bilde Zeile f\u00fcr Zeile die Differenzen benachbarter Zahlen, bis eine Zeile lauter gleiche "
        "Zahlen hat.",
        TSheetFont::Text);
    if (!Analysis.Failed.Differences) {
        Sheet.Scheme(Analysis.Scheme, false);
    }
    Sheet.Paragraph("Wie geht es weiter?", TSheetFont::Bold);
    Sheet.AnswerRules();
    return std::move(Sheet).Finished();
}

TSheetPage LayOutSolution(const TAnalysis& Analysis, const TBox& Page, const TSheetMeasure& Measure) {
    const TCalculation& Calculation = Analysis.Calculation;
    TSheetWriter Sheet(Page, Measure);
    Sheet.Paragraph("L\u00f6sung", TSheetFont::Heading);
    Sheet.Paragraph("Gegeben: " + ValuesText(Calculation), TSheetFont::Text);
    // Each term with its sign, so that a line breaks only between terms.
    const std::string Formula =
        FormatSchool(Calculation.Coefficients, Calculation.N).substr(std::string_view("F(X) = ").size());
    const std::string Minus(PrintMinus);
    // The blank after each sign becomes NoBreakSpace, so a sign and its term form one word. Terms
    // keeps a lone last term off a line.
    Sheet.PaperParagraph("Formel: ",
                         Replaced(Replaced(Formula, " + ", " +" + std::string(NoBreakSpace)), " " + Minus + " ",
                                  " " + Minus + std::string(NoBreakSpace)),
                         TSheetFont::Bold, true);
    Sheet.PaperParagraph("", PrintNotation(NextValueLine(Analysis)), TSheetFont::Text);
    Sheet.Space(Gap / 2);
    Sheet.Paragraph("Differenzenschema", TSheetFont::Bold);
    if (Analysis.Failed.Differences) {
        Sheet.Paragraph(std::string(DifferencesUnavailableLine), TSheetFont::Text);
        Sheet.Space(Gap / 2);
    } else {
        Sheet.Scheme(Analysis.Scheme, true);
        Sheet.Paragraph(
            "Grau unterlegt: die Fortsetzung \u2013 die gleichen Zahlen der letzten Zeile "
            "weitergeschrieben und Zeile f\u00fcr Zeile nach oben addiert.",
            TSheetFont::Text);
        Sheet.NewtonForm(Analysis.Scheme);
    }
    // AnalysisText's lines with Rule and Known set, each non-empty line its own paragraph,
    // followed by the check values.
    for (const std::string& Line : SplitLines(AnalysisText(Analysis, {.Rule = true, .Known = true}))) {
        Sheet.PaperParagraph("", PrintNotation(Line), TSheetFont::Text);
    }
    for (const std::string& Line : CheckValueLines(Analysis)) {
        Sheet.PaperParagraph("", PrintNotation(Line), TSheetFont::Text);
    }
    return std::move(Sheet).Finished();
}

}  // namespace Zelvanor2Impl1
