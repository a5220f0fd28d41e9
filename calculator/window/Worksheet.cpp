// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/Worksheet.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Differences.h"
#include "calculator/PolynomialText.h"
#include "calculator/PrintNotation.h"
#include "calculator/window/DisabledShortcut.h"
#include "calculator/window/Export.h"
#include "calculator/window/GraphPainter.h"
#include "calculator/window/GraphPicture.h"
#include "calculator/window/SavePrompt.h"

namespace Zelvanor2Impl1 {

namespace {

// Device-independent pixels to the inch, the worksheet's unit.
constexpr qreal UnitsPerInch = 96;
// A PDF file's device pixels to the inch, so that the worksheet's text is placed as a printer
// places it.
constexpr int PdfResolution = 1200;
constexpr qreal PageMarginMm = 12;
// Type sizes in pixels of 1/96 inch: no text of either sheet is smaller than 11 pixels, 8.25 pt.
constexpr int HeadingPixels = 20;
constexpr int TextPixels = 13;
constexpr int TablePixels = 12;
constexpr int SmallestPixels = 11;
constexpr qreal CellPadding = 8;
constexpr qreal Gap = 10;
// The graph takes the rest of the page, but at least this share of its height.
constexpr qreal GraphShare = 0.25;
// Lines for the students' answer.
constexpr int AnswerLines = 3;
constexpr qreal AnswerLineSpacing = 26;
const QString SheetTitle = QStringLiteral("Arbeitsblatt");
// The file the sheet is saved to (and, in the browser, printed as), without its ending.
constexpr QStringView SheetFileStem = u"arbeitsblatt";
const QColor Shade(0xe8, 0xe8, 0xe8);
const QColor Rule(0x80, 0x80, 0x80);

QFont Sized(int Pixels, bool Bold = false) {
    QFont Font = QGuiApplication::font();
    Font.setPixelSize(Pixels);
    Font.setBold(Bold);
    return Font;
}

// A text of the program's notation as print writes it; its powers keep their "^", which
// PaperWords raises.
QString Printed(const QString& Text) { return QString::fromStdString(PrintNotation(Text.toStdString())); }

// Writes Text from Top down, broken at its blanks into lines as wide as Page; returns where the
// next part starts.
qreal Paragraph(QPainter& Painter, const QRectF& Page, qreal Top, const QString& Text, const QFont& Font) {
    const QRectF Room(Page.left(), Top, Page.width(), Page.bottom() - Top);
    const QRectF Needed = QFontMetricsF(Font).boundingRect(Room, Qt::TextWordWrap, Text);
    Painter.setFont(Font);
    Painter.drawText(Room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text);
    return Top + Needed.height() + Gap / 2;
}

// A part of a line on paper: text on the line, a power set in raised type, or a fraction set as
// a stack, numerator over a bar over denominator.
struct TPiece {
    enum class TKind { Text, Raised, Fraction };
    TKind Kind;
    QString Text;
    QString Denominator{};
};

// The pieces between two places where a line may break.
using TWord = std::vector<TPiece>;

const QString PlainPowers = QStringLiteral("0123456789\u2212");
const QString RaisedPowers = QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b");

// One word of a printed text as pieces: "^2", "^X" and "^(X−1)" raised (the last without its
// parentheses, which raised type makes needless), the raised digits of the school notation set in
// raised type too, and a fraction of two numbers ("23/720", not "(X+3)/(2X)") stacked.
TWord PiecesOf(const QString& Word) {
    TWord Pieces;
    const auto Add = [&Pieces](TPiece::TKind Kind, const QString& Text, const QString& Denominator = QString()) {
        if (Kind == TPiece::TKind::Text && !Pieces.empty() && Pieces.back().Kind == TPiece::TKind::Text) {
            Pieces.back().Text += Text;
        } else {
            Pieces.push_back({Kind, Text, Denominator});
        }
    };
    for (qsizetype i = 0; i < Word.size();) {
        const QChar C = Word[i];
        if (C == u'^' && i + 1 < Word.size()) {
            qsizetype End = i + 1;
            QString Power;
            if (Word[End] == u'(') {
                End = Word.indexOf(u')', End);
                End = End < 0 ? Word.size() : End + 1;
                Power = Word.mid(i + 2, End - i - 3);
            } else {
                while (End < Word.size() && (Word[End].isDigit() || Word[End] == u'X')) {
                    ++End;
                }
                Power = Word.mid(i + 1, End - i - 1);
            }
            if (!Power.isEmpty()) {
                Add(TPiece::TKind::Raised, Power);
                i = End;
                continue;
            }
        }
        if (RaisedPowers.contains(C)) {
            QString Power;
            for (; i < Word.size() && RaisedPowers.contains(Word[i]); ++i) {
                Power += PlainPowers[RaisedPowers.indexOf(Word[i])];
            }
            Add(TPiece::TKind::Raised, Power);
            continue;
        }
        if (C.isDigit() && (i == 0 || !(Word[i - 1].isLetterOrNumber() || Word[i - 1] == u')'))) {
            qsizetype Slash = i;
            while (Slash < Word.size() && Word[Slash].isDigit()) {
                ++Slash;
            }
            qsizetype End = Slash + 1;
            while (End < Word.size() && Word[End].isDigit()) {
                ++End;
            }
            const bool Fraction = Slash < Word.size() && Word[Slash] == u'/' && End > Slash + 1 &&
                                  (End == Word.size() || !(Word[End].isLetter() || Word[End] == u'('));
            if (Fraction) {
                Add(TPiece::TKind::Fraction, Word.mid(i, Slash - i), Word.mid(Slash + 1, End - Slash - 1));
                i = End;
                continue;
            }
            Add(TPiece::TKind::Text, Word.mid(i, Slash - i));
            i = Slash;
            continue;
        }
        Add(TPiece::TKind::Text, QString(C));
        ++i;
    }
    return Pieces;
}

// A printed text cut into words at its blanks; a "≠" stays with the number before it.
std::vector<TWord> PaperWords(QString Text) {
    Text.replace(QStringLiteral(" \u2260"), QStringLiteral("\u00a0\u2260"));
    std::vector<TWord> Words;
    for (const QString& Word : Text.split(u' ', Qt::SkipEmptyParts)) {
        Words.push_back(PiecesOf(Word));
    }
    return Words;
}

// How a piece is set: the line's font, and the smaller one of raised type and fractions.
struct TPaperFonts {
    QFont Line;
    QFont Small;
    [[nodiscard]] QFontMetricsF LineMetrics() const { return QFontMetricsF(Line); }
    [[nodiscard]] QFontMetricsF SmallMetrics() const { return QFontMetricsF(Small); }
    // How far raised type's baseline lies above the line's, and a fraction's bar.
    [[nodiscard]] qreal Rise() const { return LineMetrics().ascent() * 0.42; }
    [[nodiscard]] qreal Bar() const { return LineMetrics().strikeOutPos(); }
};

// A fraction's bar reaches a little beyond its longer number on each side.
constexpr qreal FractionOverhang = 1.5;
// The room between the bar and the numbers above and below it.
constexpr qreal FractionGap = 1;

qreal WidthOf(const TPiece& Piece, const TPaperFonts& Fonts) {
    switch (Piece.Kind) {
        case TPiece::TKind::Text:
            return Fonts.LineMetrics().horizontalAdvance(Piece.Text);
        case TPiece::TKind::Raised:
            return Fonts.SmallMetrics().horizontalAdvance(Piece.Text);
        case TPiece::TKind::Fraction:
            return std::max(Fonts.SmallMetrics().horizontalAdvance(Piece.Text),
                            Fonts.SmallMetrics().horizontalAdvance(Piece.Denominator)) +
                   2 * FractionOverhang;
    }
    return 0;
}

qreal WidthOf(const TWord& Word, const TPaperFonts& Fonts) {
    qreal Width = 0;
    for (const TPiece& Piece : Word) {
        Width += WidthOf(Piece, Fonts);
    }
    return Width;
}

// How far a piece reaches above and below the line's baseline.
std::pair<qreal, qreal> ExtentOf(const TPiece& Piece, const TPaperFonts& Fonts) {
    const QFontMetricsF Line = Fonts.LineMetrics();
    const QFontMetricsF Small = Fonts.SmallMetrics();
    switch (Piece.Kind) {
        case TPiece::TKind::Text:
            return {Line.ascent(), Line.descent()};
        case TPiece::TKind::Raised:
            return {std::max(Line.ascent(), Fonts.Rise() + Small.ascent()), Line.descent()};
        case TPiece::TKind::Fraction:
            return {Fonts.Bar() + FractionGap + Small.height(),
                    std::max(Line.descent(), FractionGap + Small.height() - Fonts.Bar())};
    }
    return {0, 0};
}

// Paints Word with its baseline at Baseline from Left.
void PaintWord(QPainter& Painter, const TWord& Word, const TPaperFonts& Fonts, qreal Left, qreal Baseline) {
    const QFontMetricsF Small = Fonts.SmallMetrics();
    for (const TPiece& Piece : Word) {
        const qreal Width = WidthOf(Piece, Fonts);
        if (Piece.Kind == TPiece::TKind::Text) {
            Painter.setFont(Fonts.Line);
            Painter.drawText(QPointF(Left, Baseline), Piece.Text);
        } else if (Piece.Kind == TPiece::TKind::Raised) {
            Painter.setFont(Fonts.Small);
            Painter.drawText(QPointF(Left, Baseline - Fonts.Rise()), Piece.Text);
        } else {
            const qreal Bar = Baseline - Fonts.Bar();
            Painter.setFont(Fonts.Small);
            Painter.drawText(
                QPointF(Left + (Width - Small.horizontalAdvance(Piece.Text)) / 2, Bar - FractionGap - Small.descent()),
                Piece.Text);
            Painter.drawText(QPointF(Left + (Width - Small.horizontalAdvance(Piece.Denominator)) / 2,
                                     Bar + FractionGap + Small.ascent()),
                             Piece.Denominator);
            Painter.save();
            Painter.setPen(QPen(Painter.pen().color(), 0.75));
            Painter.drawLine(QPointF(Left + FractionOverhang / 2, Bar),
                             QPointF(Left + Width - FractionOverhang / 2, Bar));
            Painter.restore();
        }
        Left += Width;
    }
}

// Writes Label and then Text from Top down, in Font with powers raised and fractions stacked,
// broken between words into lines as wide as Page, the lines after the first indented by the
// label; a formula (Terms) never leaves a lone last term on a line. Returns where the next part
// starts.
qreal PaperParagraph(QPainter& Painter, const QRectF& Page, qreal Top, const QString& Label, const QString& Text,
                     const QFont& Font, bool Terms = false) {
    QFont Small = Font;
    Small.setBold(false);
    Small.setPixelSize(SmallestPixels);
    const TPaperFonts Fonts{Font, Small};
    const QFontMetricsF Metrics = Fonts.LineMetrics();
    const qreal Indent = Metrics.horizontalAdvance(Label);
    const qreal Space = Metrics.horizontalAdvance(u' ');
    const std::vector<TWord> Words = PaperWords(Text);
    const qreal Room = Page.width() - Indent;
    std::vector<std::vector<std::size_t>> Lines(1);
    qreal Used = 0;
    for (std::size_t i = 0; i < Words.size(); ++i) {
        const qreal Width = WidthOf(Words[i], Fonts);
        if (!Lines.back().empty() && Used + Space + Width > Room) {
            Lines.emplace_back();
            Used = 0;
        }
        Used += (Lines.back().empty() ? 0 : Space) + Width;
        Lines.back().push_back(i);
    }
    while (Terms && Lines.size() >= 2 && Lines.back().size() == 1 && Lines[Lines.size() - 2].size() > 2) {
        Lines.back().insert(Lines.back().begin(), Lines[Lines.size() - 2].back());
        Lines[Lines.size() - 2].pop_back();
    }
    Painter.setPen(Qt::black);
    bool First = true;
    for (const std::vector<std::size_t>& Line : Lines) {
        qreal Above = Metrics.ascent();
        qreal Below = Metrics.descent();
        for (const std::size_t Index : Line) {
            for (const TPiece& Piece : Words[Index]) {
                const auto [Up, Down] = ExtentOf(Piece, Fonts);
                Above = std::max(Above, Up);
                Below = std::max(Below, Down);
            }
        }
        // The leading of the font between lines, more where a line holds a fraction.
        const qreal Baseline = Top + Above + Metrics.leading();
        if (First) {
            Painter.setFont(Font);
            Painter.drawText(QPointF(Page.left(), Baseline), Label);
            First = false;
        }
        qreal X = Page.left() + Indent;
        for (const std::size_t Index : Line) {
            PaintWord(Painter, Words[Index], Fonts, X, Baseline);
            X += WidthOf(Words[Index], Fonts) + Space;
        }
        Top = Baseline + Below;
    }
    return Top + Gap / 2;
}

QString ValuesText(const TCalculation& Calculation) {
    QStringList Values;
    for (int i = 0; i < Calculation.N; ++i) {
        Values.append(Printed(QStringLiteral("F(%1) = %2").arg(i + 1).arg(Calculation.Values[i])));
    }
    return Values.join(QStringLiteral(", "));
}

QString SequenceHeading(const TCalculation& Calculation) {
    QStringList Values;
    for (int i = 0; i < Calculation.N; ++i) {
        Values.append(Printed(QString::number(Calculation.Values[i])));
    }
    return QStringLiteral("Die Folge ") + Values.join(QStringLiteral(", ")) + QStringLiteral(", \u2026");
}

// One entry of the scheme: its row, its place in half columns from the left (row k starts half a
// column on from row k-1, between the two entries it comes from), its text and how it is set.
struct TCell {
    int Row;
    int Slot;
    QString Text;
    bool Continued;
    bool Constant;
};

// The scheme as a classroom writes it: each row's entries between those of the row above, X over
// the values, the continued entries in italics on grey, the constant row in bold; on the students'
// sheet the given values alone, with an empty box for each difference of the whole triangle, down
// to the one box of the last row, so that where the rows turn constant is theirs to find.
// Too wide for the page at its type size, it is set in blocks of columns one below the other,
// never smaller.
qreal SchemeTable(QPainter& Painter, const QRectF& Page, qreal Top, const TDifferenceScheme& Scheme, bool Solution) {
    const int Given = int(Scheme.Rows.front().Given.size());
    const int Constant = Scheme.ConstantRow();
    const int Rows = Solution ? Constant + 1 : Given;
    std::vector<TCell> Cells;
    if (Solution) {
        for (int Row = 0; Row <= Constant; ++Row) {
            const TDifferenceRow& Entries = Scheme.Rows[std::size_t(Row)];
            int Column = 0;
            for (const std::int64_t Entry : Entries.Given) {
                Cells.push_back({Row, Row + 2 * Column++, Printed(QString::number(Entry)), false, Row == Constant});
            }
            for (const std::int64_t Entry : Entries.Continued) {
                Cells.push_back({Row, Row + 2 * Column++, Printed(QString::number(Entry)), true, Row == Constant});
            }
        }
    } else {
        for (int Row = 0; Row < Rows; ++Row) {
            for (int Column = 0; Column < Given - Row; ++Column) {
                const QString Text =
                    Row == 0 ? Printed(QString::number(Scheme.Rows.front().Given[std::size_t(Column)])) : QString();
                Cells.push_back({Row, Row + 2 * Column, Text, false, false});
            }
        }
    }
    const int Columns = Given + (Solution ? ContinuedCount : 0);
    QStringList Labels{QStringLiteral("X")};
    for (int Row = 0; Row < Rows; ++Row) {
        Labels.append(QString::fromStdString(DifferenceRowLabel(Row)));
    }
    const QFont Plain = Sized(TablePixels);
    QFont Italic = Plain;
    Italic.setItalic(true);
    const QFont Bold = Sized(TablePixels, true);
    const QFontMetricsF BoldMetrics(Bold);
    qreal Cell = 0;
    for (const TCell& Entry : Cells) {
        Cell = std::max(Cell, BoldMetrics.horizontalAdvance(Entry.Text));
    }
    // A box to fill in takes the room of the widest given value's first difference, at least.
    if (!Solution) {
        Cell = std::max(Cell * 1.15, BoldMetrics.horizontalAdvance(QStringLiteral("\u22120000")));
    }
    Cell += CellPadding;
    qreal LabelWidth = 0;
    for (const QString& Label : Labels) {
        LabelWidth = std::max(LabelWidth, BoldMetrics.horizontalAdvance(Label));
    }
    LabelWidth += CellPadding;
    int LastSlot = 2 * (Columns - 1);
    for (const TCell& Entry : Cells) {
        LastSlot = std::max(LastSlot, Entry.Slot);
    }
    // Room to spare spreads the scheme out, up to twice its narrowest, so it reads as a table. An
    // entry at slot s takes two half columns from s on.
    const qreal Room = Page.width() - LabelWidth;
    const qreal Half = std::max(Cell / 2, std::min(Room / (LastSlot + 2), Cell));
    const int SlotsPerBlock = std::max(1, static_cast<int>(std::floor(Room / Half)) - 1);
    const qreal Line = BoldMetrics.height() + 6;
    const auto Put = [&](qreal Left, qreal RowTop, const TCell& Entry) {
        const QRectF Box(Left, RowTop, 2 * Half, Line);
        if (Entry.Continued) {
            Painter.fillRect(Box.adjusted(1, 1, -1, -1), Shade);
        }
        if (!Solution && Entry.Row > 0) {
            Painter.setPen(QPen(Rule, 0.75));
            Painter.drawRect(Box.adjusted(3, 2, -3, -2));
            Painter.setPen(Qt::black);
            return;
        }
        Painter.setFont(Entry.Constant ? Bold : Entry.Continued ? Italic : Plain);
        Painter.drawText(Box, Qt::AlignCenter, Entry.Text);
    };
    for (int First = 0; First <= LastSlot; First += SlotsPerBlock) {
        const int Last = std::min(LastSlot, First + SlotsPerBlock - 1);
        const qreal Left = Page.left() + LabelWidth - First * Half;
        Painter.setPen(Qt::black);
        Painter.setFont(Bold);
        Painter.drawText(QRectF(Page.left(), Top, LabelWidth, Line), Qt::AlignLeft | Qt::AlignVCenter, Labels[0]);
        qreal Right = Page.left() + LabelWidth;
        for (int X = 1; X <= Columns; ++X) {
            const int Slot = 2 * (X - 1);
            if (First <= Slot && Slot <= Last) {
                Painter.drawText(QRectF(Left + Slot * Half, Top, 2 * Half, Line), Qt::AlignCenter, QString::number(X));
                Right = std::max(Right, Left + Slot * Half + 2 * Half);
            }
        }
        qreal RowTop = Top + Line;
        // A block that the lower rows do not reach ends with the last row it holds.
        int LastRow = 0;
        for (const TCell& Entry : Cells) {
            if (First <= Entry.Slot && Entry.Slot <= Last) {
                LastRow = std::max(LastRow, Entry.Row);
            }
        }
        for (int Row = 0; Row <= LastRow; ++Row) {
            Painter.setFont(Bold);
            Painter.drawText(QRectF(Page.left(), RowTop, LabelWidth, Line), Qt::AlignLeft | Qt::AlignVCenter,
                             Labels[Row + 1]);
            for (const TCell& Entry : Cells) {
                if (Entry.Row == Row && First <= Entry.Slot && Entry.Slot <= Last) {
                    Put(Left + Entry.Slot * Half, RowTop, Entry);
                    Right = std::max(Right, Left + Entry.Slot * Half + 2 * Half);
                }
            }
            RowTop += Line;
        }
        Painter.setPen(QPen(Rule, 0.5));
        Painter.drawLine(QPointF(Page.left(), Top + Line), QPointF(Right, Top + Line));
        Painter.setPen(Qt::black);
        Top = RowTop + Gap / 2;
    }
    return Top + Gap / 2;
}

// The Newton form in school notation: its coefficients before the binomial coefficients
// (X − 1 over k), set as a classroom writes them, broken between terms onto lines as wide as the
// page and never leaving a lone last term.
qreal NewtonForm(QPainter& Painter, const QRectF& Page, qreal Top, const TDifferenceScheme& Scheme) {
    const QFont Text = Sized(TextPixels);
    const QFont Small = Sized(SmallestPixels);
    const QFontMetricsF Metrics(Text);
    const QFontMetricsF SmallMetrics(Small);
    struct TTerm {
        QString Before;
        int K;
    };
    std::vector<TTerm> Terms;
    for (int K = 0; K < int(Scheme.Rows.size()); ++K) {
        const std::int64_t D = Scheme.Rows[std::size_t(K)].Given.front();
        if (D == 0) {
            continue;
        }
        const bool First = Terms.empty();
        // Every entry of the scheme is below 2^50 in magnitude, so its negation fits.
        const QString Magnitude = QString::number(D < 0 ? -D : D);
        QString Before = First ? (D < 0 ? QStringLiteral("\u2212") : QString())
                               : (D < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + "));
        if (K == 0 || (D != 1 && D != -1)) {
            Before += Magnitude;
            if (K > 0) {
                Before += QStringLiteral("\u00b7");
            }
        }
        Terms.push_back({Before, K});
    }
    const QString Head = QStringLiteral("Newton-Form: F(X) = ");
    const qreal BinomialWidth = [&] {
        qreal Widest = SmallMetrics.horizontalAdvance(QStringLiteral("X \u2212 1"));
        return Widest + 10;
    }();
    const auto Width = [&](const TTerm& Term) {
        return Metrics.horizontalAdvance(Term.Before) + (Term.K > 0 ? BinomialWidth : 0);
    };
    const qreal Indent = Metrics.horizontalAdvance(Head);
    const qreal Room = Page.width() - Indent;
    std::vector<std::vector<std::size_t>> Lines(1);
    qreal Used = 0;
    for (std::size_t i = 0; i < Terms.size(); ++i) {
        if (!Lines.back().empty() && Used + Width(Terms[i]) > Room) {
            Lines.emplace_back();
            Used = 0;
        }
        Lines.back().push_back(i);
        Used += Width(Terms[i]);
    }
    while (Lines.size() >= 2 && Lines.back().size() == 1 && Lines[Lines.size() - 2].size() > 2) {
        Lines.back().insert(Lines.back().begin(), Lines[Lines.size() - 2].back());
        Lines[Lines.size() - 2].pop_back();
    }
    const qreal LineHeight = std::max(Metrics.lineSpacing(), 2 * SmallMetrics.lineSpacing() + 4);
    Painter.setPen(Qt::black);
    Painter.setFont(Text);
    const qreal Baseline = LineHeight / 2 + (Metrics.ascent() - Metrics.descent()) / 2;
    Painter.drawText(QPointF(Page.left(), Top + Baseline), Head);
    if (Terms.empty()) {
        Painter.drawText(QPointF(Page.left() + Indent, Top + Baseline), QStringLiteral("0"));
        return Top + LineHeight + Gap / 2;
    }
    for (const std::vector<std::size_t>& Line : Lines) {
        qreal X = Page.left() + Indent;
        for (const std::size_t Index : Line) {
            const TTerm& Term = Terms[Index];
            // The sign of a line's first term stands without its blank before it.
            const QString Before =
                Index == Line.front() && Term.Before.startsWith(u' ') ? Term.Before.mid(1) : Term.Before;
            Painter.setFont(Text);
            Painter.drawText(QPointF(X, Top + Baseline), Before);
            X += Metrics.horizontalAdvance(Before);
            if (Term.K == 0) {
                continue;
            }
            const QRectF Stack(X + 5, Top + 2, BinomialWidth - 10, LineHeight - 4);
            Painter.setPen(QPen(Qt::black, 1));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawArc(QRectF(X, Stack.top(), 8, Stack.height()), 90 * 16, 180 * 16);
            Painter.drawArc(QRectF(Stack.right() - 3, Stack.top(), 8, Stack.height()), -90 * 16, 180 * 16);
            Painter.setFont(Small);
            Painter.drawText(QRectF(Stack.left(), Stack.top(), Stack.width(), Stack.height() / 2), Qt::AlignCenter,
                             QStringLiteral("X \u2212 1"));
            Painter.drawText(QRectF(Stack.left(), Stack.center().y(), Stack.width(), Stack.height() / 2),
                             Qt::AlignCenter, QString::number(Term.K));
            X += BinomialWidth;
        }
        Top += LineHeight;
    }
    return Top + Gap / 2;
}

// The graph in the room left below Top, but no less than its share of the page.
void Graph(QPainter& Painter, const QRectF& Page, qreal Top, const TGraphContent& Content) {
    const qreal Height = std::max(Page.bottom() - Top - Gap, Page.height() * GraphShare);
    const QRectF Area(Page.left(), Page.bottom() - Height, Page.width(), Height);
    PaintGraph(Painter, Content, FrameOf(Content, Area, PictureFont()), PaperLook());
}

// Paints on a device of pages in its own resolution: the worksheet's units scaled to it.
void PaintOnPage(QPainter& Painter, const QPaintDevice& Device, const TAnalysis& Analysis, int Page) {
    Painter.save();
    const qreal Scale = Device.logicalDpiX() / UnitsPerInch;
    Painter.scale(Scale, Scale);
    const QRectF Area(0, 0, Device.width() / Scale, Device.height() / Scale);
    if (Page == 0) {
        PaintStudentSheet(Painter, Area, Analysis);
    } else {
        PaintWorksheet(Painter, Area, Analysis);
    }
    Painter.restore();
}

}  // namespace

void PaintStudentSheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::black);
    const QFont Text = Sized(TextPixels);
    const QFont Heading = Sized(TextPixels, true);
    qreal Top = Page.top();
    Top = Paragraph(Painter, Page, Top, SequenceHeading(Calculation), Sized(HeadingPixels, true));
    // Name and date, each on a line of its own length.
    const QFontMetricsF Metrics(Text);
    const qreal Baseline = Top + Metrics.ascent() + Gap;
    Painter.setFont(Text);
    const QString Name = QStringLiteral("Name:");
    const QString Date = QStringLiteral("Datum:");
    const qreal DateLeft = Page.left() + Page.width() * 0.62;
    Painter.drawText(QPointF(Page.left(), Baseline), Name);
    Painter.drawText(QPointF(DateLeft, Baseline), Date);
    Painter.setPen(QPen(Rule, 0.75));
    Painter.drawLine(QPointF(Page.left() + Metrics.horizontalAdvance(Name) + 6, Baseline + 2),
                     QPointF(DateLeft - 20, Baseline + 2));
    Painter.drawLine(QPointF(DateLeft + Metrics.horizontalAdvance(Date) + 6, Baseline + 2),
                     QPointF(Page.right(), Baseline + 2));
    Painter.setPen(Qt::black);
    Top = Baseline + Metrics.descent() + Gap * 1.5;
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Gegeben: ") + ValuesText(Calculation), Text) + Gap / 2;
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Differenzenschema"), Heading);
    Top = Paragraph(Painter, Page, Top,
                    QStringLiteral("Bilde Zeile f\u00fcr Zeile die Differenzen benachbarter Zahlen, bis eine Zeile "
                                   "lauter gleiche Zahlen hat."),
                    Text);
    if (!Analysis.Failed.Differences) {
        Top = SchemeTable(Painter, Page, Top, Analysis.Scheme, false);
    }
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Wie geht es weiter?"), Heading);
    Painter.setPen(QPen(Rule, 0.75));
    for (int i = 1; i <= AnswerLines; ++i) {
        const qreal Y = Top + i * AnswerLineSpacing;
        Painter.drawLine(QPointF(Page.left(), Y), QPointF(Page.right(), Y));
    }
    Painter.setPen(Qt::black);
    Top += AnswerLines * AnswerLineSpacing + Gap;
    Graph(Painter, Page, Top, GivenGraphContentOf(Analysis));
    Painter.restore();
}

void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::black);
    const QFont Text = Sized(TextPixels);
    const QFont Heading = Sized(TextPixels, true);
    qreal Top = Page.top();
    Top = Paragraph(Painter, Page, Top, QStringLiteral("L\u00f6sung"), Sized(HeadingPixels, true));
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Gegeben: ") + ValuesText(Calculation), Text);
    // Each term with its sign, so that a line breaks only between terms.
    QString Formula = QString::fromStdString(FormatSchool(Calculation.Coefficients, Calculation.N))
                          .mid(QStringLiteral("F(X) = ").size());
    Formula.replace(QStringLiteral(" + "), QStringLiteral(" +\u00a0"))
        .replace(QStringLiteral(" \u2212 "), QStringLiteral(" \u2212\u00a0"));
    Top = PaperParagraph(Painter, Page, Top, QStringLiteral("Formel: "), Formula, Heading, true);
    Top =
        PaperParagraph(Painter, Page, Top, QString(), Printed(QString::fromStdString(NextValueLine(Analysis))), Text) +
        Gap / 2;
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Differenzenschema"), Heading);
    if (Analysis.Failed.Differences) {
        Top = Paragraph(Painter, Page, Top, QString::fromUtf8(DifferencesUnavailableLine), Text) + Gap / 2;
    } else {
        Top = SchemeTable(Painter, Page, Top, Analysis.Scheme, true);
        Top = Paragraph(Painter, Page, Top,
                        QStringLiteral("Grau unterlegt: die Fortsetzung \u2013 die gleichen Zahlen der letzten Zeile "
                                       "weitergeschrieben und Zeile f\u00fcr Zeile nach oben addiert."),
                        Text);
        Top = NewtonForm(Painter, Page, Top, Analysis.Scheme);
    }
    const QString Lines = QString::fromStdString(AnalysisText(Analysis, {.Rule = true, .Known = true}));
    for (const QString& Line : Lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Top = PaperParagraph(Painter, Page, Top, QString(), Printed(Line), Text);
    }
    for (const std::string& Line : CheckValueLines(Analysis)) {
        Top = PaperParagraph(Painter, Page, Top, QString(), Printed(QString::fromStdString(Line)), Text);
    }
    Graph(Painter, Page, Top, GraphContentOf(Analysis, QString()));
    Painter.restore();
}

TPainting WorksheetPainting(const TAnalysis& Analysis) {
    const QMarginsF Margins(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm);
    return {.Paint = [&Analysis](QPainter& Painter, const QPaintDevice& Device,
                                 int Page) { PaintOnPage(Painter, Device, Analysis, Page); },
            .Title = SheetTitle,
            .Page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter),
            .PdfResolution = PdfResolution,
            .Pages = WorksheetPages};
}

TWorksheetEntries::TWorksheetEntries(QWidget* Window, TNewest Newest)
    : QObject(Window),
      Window(Window),
      Newest(std::move(Newest)),
      aDrucken(new QAction(QStringLiteral("Dr&ucken \u2026"), Window)),
      aPdfSpeichern(new QAction(QStringLiteral("Als &PDF speichern \u2026"), Window)),
      SavePrompt(new TSavePrompt(this, {.Title = QStringLiteral("Arbeitsblatt speichern"),
                                        .StartName = SheetFileStem.toString(),
                                        .StartFolder = QStandardPaths::DocumentsLocation,
                                        .Formats = {TFileFormat::Pdf},
                                        .Subject = QStringLiteral("Das Arbeitsblatt")})) {
    SavePrompt->setObjectName(QStringLiteral("arbeitsblattSpeichern"));
    aDrucken->setObjectName(QStringLiteral("aDrucken"));
    aDrucken->setShortcut(QKeySequence::Print);
    aPdfSpeichern->setObjectName(QStringLiteral("aPdfSpeichern"));
    aPdfSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    for (QAction* Action : Actions()) {
        Action->setShortcutContext(Qt::WindowShortcut);
        Window->addAction(Action);
        // While the entry is disabled for want of a result, its shortcut says so.
        connect(ShortcutWhileDisabled(Action, Window), &QShortcut::activated, this, &TWorksheetEntries::NoResult);
    }
    connect(aDrucken, &QAction::triggered, this, &TWorksheetEntries::Print);
    connect(aPdfSpeichern, &QAction::triggered, this, &TWorksheetEntries::SavePdf);
}

QList<QAction*> TWorksheetEntries::Actions() const { return {aDrucken, aPdfSpeichern}; }

QWidget* TWorksheetEntries::DialogParent() const {
    QWidget* Active = QApplication::activeWindow();
    return Active != nullptr ? Active : Window;
}

void TWorksheetEntries::Print() {
    const std::shared_ptr<const TAnalysis> Analysis = Newest();
    if (!Analysis) {
        emit NoResult();
        return;
    }
#ifdef Q_OS_WASM
    // The browser has no printer of the program's: the sheet goes to it as a PDF download, which
    // it shows and prints itself.
    SavePrompt->SaveFile(DialogParent(), WorksheetPainting(*Analysis),
                         SheetFileStem.toString() + EndingOf(TFileFormat::Pdf));
#else
    // The printer lives as long as the dialog, which is answered later; the sheet is the result
    // that was newest when the user asked.
    auto Printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    Printer->setPageSize(QPageSize(QPageSize::A4));
    TPainting Sheet = WorksheetPainting(*Analysis);
    Printer->setDocName(Sheet.Title);
    // Both sheets unless the dialog's page range takes one: the students' first, the solution
    // second.
    Printer->setFromTo(1, Sheet.Pages);
    auto* Dialog = new QPrintDialog(Printer.get(), DialogParent());
    Dialog->setMinMax(1, Sheet.Pages);
    Dialog->setOption(QAbstractPrintDialog::PrintPageRange);
    connect(Dialog, &QDialog::finished, Dialog, [Dialog, Printer, Analysis, Sheet = std::move(Sheet)](int Result) {
        Dialog->deleteLater();
        if (Result == QDialog::Accepted) {
            PrintPages(*Printer, Sheet);
        }
    });
    Dialog->open();
#endif
}

void PrintPages(QPrinter& Printer, const TPainting& Sheet) {
    const bool Range = Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0;
    const int First = Range ? std::max(1, Printer.fromPage()) : 1;
    const int Last = Range ? std::min(Sheet.Pages, std::max(First, Printer.toPage())) : Sheet.Pages;
    QPainter Painter(&Printer);
    for (int Page = First; Page <= Last; ++Page) {
        if (Page > First) {
            Printer.newPage();
        }
        Sheet.Paint(Painter, Printer, Page - 1);
    }
}

void TWorksheetEntries::SavePdf() {
    if (!Newest()) {
        emit NoResult();
        return;
    }
    SavePrompt->SaveAs(DialogParent(), [this](const QString& Path) { return SavePdfTo(Path); });
}

bool TWorksheetEntries::SavePdfTo(const QString& Path) {
    const std::shared_ptr<const TAnalysis> Analysis = Newest();
    if (!Analysis) {
        emit NoResult();
        return false;
    }
    return SavePrompt->SaveFile(DialogParent(), WorksheetPainting(*Analysis), Path);
}

}  // namespace Zelvanor2Impl1
