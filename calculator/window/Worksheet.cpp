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

// A text of the program's notation as print writes it: the minus sign U+2212 for "-" between
// blanks or before a number, X, F or a parenthesis (not in a hyphenated name), "·" for "*", and
// raised powers.
QString Printed(const QString& Text) {
    QString Out;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar C = Text[i];
        const QChar Before = i > 0 ? Text[i - 1] : QChar();
        const QChar After = i + 1 < Text.size() ? Text[i + 1] : QChar();
        const bool Operand = After.isDigit() || After == u'X' || After == u'F' || After == u'(';
        if (C == u'-' && ((Operand && !(Before.isLetter() && Before != u'X')) || (Before == u' ' && After == u' '))) {
            Out += QChar(0x2212);
        } else if (C == u'*') {
            Out += QChar(0x00b7);
        } else {
            Out += C;
        }
    }
    // Powers: "^2" and "^X" raised, and "^(X-1)" raised whole.
    static const QString Plain = QStringLiteral("0123456789X+\u2212()");
    static const QString Raised =
        QStringLiteral("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u02e3\u207a\u207b\u207d\u207e");
    QString Result;
    for (qsizetype i = 0; i < Out.size(); ++i) {
        if (Out[i] != u'^' || i + 1 >= Out.size()) {
            Result += Out[i];
            continue;
        }
        qsizetype End = i + 1;
        if (Out[End] == u'(') {
            End = Out.indexOf(u')', End);
            End = End < 0 ? Out.size() : End + 1;
        } else {
            while (End < Out.size() && (Out[End].isDigit() || Out[End] == u'X')) {
                ++End;
            }
        }
        const QString Power = Out.mid(i + 1, End - i - 1);
        const bool Raisable =
            !Power.isEmpty() && std::all_of(Power.begin(), Power.end(), [](QChar P) { return Plain.contains(P); });
        if (!Raisable) {
            Result += Out[i];
            continue;
        }
        for (const QChar P : Power) {
            Result += Raised[Plain.indexOf(P)];
        }
        i = End - 1;
    }
    return Result;
}

// Writes Text from Top down, broken at its blanks into lines as wide as Page; returns where the
// next part starts.
qreal Paragraph(QPainter& Painter, const QRectF& Page, qreal Top, const QString& Text, const QFont& Font) {
    const QRectF Room(Page.left(), Top, Page.width(), Page.bottom() - Top);
    const QRectF Needed = QFontMetricsF(Font).boundingRect(Room, Qt::TextWordWrap, Text);
    Painter.setFont(Font);
    Painter.drawText(Room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Text);
    return Top + Needed.height() + Gap / 2;
}

// A formula after its label, broken between terms, never leaving a lone last term on a line.
qreal FormulaParagraph(QPainter& Painter, const QRectF& Page, qreal Top, const QString& Label, const QString& Formula,
                       const QFont& Font) {
    const QFontMetricsF Metrics(Font);
    const qreal Indent = Metrics.horizontalAdvance(Label);
    Painter.setFont(Font);
    Painter.drawText(QPointF(Page.left(), Top + Metrics.ascent()), Label);
    for (const QString& Line : Wrapped(Formula, Font, Page.width() - Indent)) {
        Painter.drawText(QPointF(Page.left() + Indent, Top + Metrics.ascent()), Line);
        Top += Metrics.lineSpacing();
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
    const QString Formula = QString::fromStdString(FormatSchool(Calculation.Coefficients, Calculation.N));
    Top = FormulaParagraph(Painter, Page, Top, QStringLiteral("Formel: "),
                           Formula.mid(QStringLiteral("F(X) = ").size()), Heading);
    Top = Paragraph(Painter, Page, Top, Printed(QString::fromStdString(NextValueLine(Analysis))), Text) + Gap / 2;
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
        Top = Paragraph(Painter, Page, Top, Printed(Line), Text);
    }
    for (const std::string& Line : CheckValueLines(Analysis)) {
        Top = Paragraph(Painter, Page, Top, Printed(QString::fromStdString(Line)), Text);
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
