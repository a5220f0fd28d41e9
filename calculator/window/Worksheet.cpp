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
constexpr int HeadingPixels = 20;
constexpr int TextPixels = 12;
constexpr int TablePixels = 11;
// The smallest the scheme's numbers shrink to, and the room around each of them at TablePixels.
constexpr int SmallestTablePixels = 4;
constexpr qreal CellPadding = 8;
constexpr qreal Gap = 10;
// The graph takes at least this share of the page's height.
constexpr qreal GraphShare = 0.3;
const QString SheetTitle = QStringLiteral("Zelvanor2 \u2013 Arbeitsblatt");
// The file the sheet is saved to (and, in the browser, printed as), without its ending.
constexpr QStringView SheetFileStem = u"arbeitsblatt";

QFont Sized(int Pixels, bool Bold = false) {
    QFont Font = QGuiApplication::font();
    Font.setPixelSize(Pixels);
    Font.setBold(Bold);
    return Font;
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

QString ValuesText(const TCalculation& Calculation) {
    QStringList Values;
    for (int i = 0; i < Calculation.N; ++i) {
        Values.append(QStringLiteral("F(%1) = %2").arg(i + 1).arg(Calculation.Values[i]));
    }
    return QStringLiteral("Werte: ") + Values.join(QStringLiteral(", "));
}

QString NextText(const TAnalysis& Analysis) { return QString::fromStdString(NextValueLine(Analysis)); }

// The scheme as a classroom writes it: each row's entries between those of the row above, X over
// the values, the continued entries in italics on grey, the constant row in bold. The numbers
// shrink until the widest row fits the page.
qreal SchemeTable(QPainter& Painter, const QRectF& Page, qreal Top, const TDifferenceScheme& Scheme) {
    const int Columns = int(Scheme.Rows.front().Given.size()) + ContinuedCount;
    QStringList Labels{QStringLiteral("X")};
    for (int Row = 0; Row <= Scheme.ConstantRow(); ++Row) {
        Labels.append(QString::fromStdString(DifferenceRowLabel(Row)));
    }
    int Pixels = TablePixels;
    qreal Cell = 0;
    qreal LabelWidth = 0;
    for (;; --Pixels) {
        const QFontMetricsF Metrics(Sized(Pixels));
        const QFontMetricsF BoldMetrics(Sized(Pixels, true));
        Cell = 0;
        LabelWidth = 0;
        for (int Row = 0; Row <= Scheme.ConstantRow(); ++Row) {
            const TDifferenceRow& Entries = Scheme.Rows[std::size_t(Row)];
            const QFontMetricsF& Used = Row == Scheme.ConstantRow() ? BoldMetrics : Metrics;
            for (const std::int64_t Entry : Entries.Given) {
                Cell = std::max(Cell, Used.horizontalAdvance(QString::number(Entry)));
            }
            for (const std::int64_t Entry : Entries.Continued) {
                Cell = std::max(Cell, Used.horizontalAdvance(QString::number(Entry)));
            }
        }
        for (const QString& Label : Labels) {
            LabelWidth = std::max(LabelWidth, BoldMetrics.horizontalAdvance(Label));
        }
        Cell += CellPadding * Pixels / TablePixels;
        LabelWidth += CellPadding;
        if (LabelWidth + Columns * Cell <= Page.width() || Pixels == SmallestTablePixels) {
            break;
        }
    }
    // Room to spare spreads the scheme out, up to twice its narrowest, so it reads as a table.
    Cell = std::max(Cell, std::min((Page.width() - LabelWidth) / Columns, 2 * Cell));
    const QFont Plain = Sized(Pixels);
    QFont Continued = Plain;
    Continued.setItalic(true);
    const QFont Constant = Sized(Pixels, true);
    const qreal Line = QFontMetricsF(Constant).height() + 4;
    const auto Put = [&](qreal Left, qreal RowTop, const QString& Text, const QFont& Font, bool Shaded) {
        const QRectF Box(Left, RowTop, Cell, Line);
        if (Shaded) {
            Painter.fillRect(Box.adjusted(1, 1, -1, -1), QColor(0xe8, 0xe8, 0xe8));
        }
        Painter.setFont(Font);
        Painter.drawText(Box, Qt::AlignCenter, Text);
    };
    Painter.setPen(Qt::black);
    Painter.setFont(Constant);
    Painter.drawText(QRectF(Page.left(), Top, LabelWidth, Line), Qt::AlignLeft | Qt::AlignVCenter, Labels[0]);
    for (int X = 1; X <= Columns; ++X) {
        Put(Page.left() + LabelWidth + (X - 1) * Cell, Top, QString::number(X), Constant, false);
    }
    qreal RowTop = Top + Line;
    Painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
    Painter.drawLine(QPointF(Page.left(), RowTop), QPointF(Page.left() + LabelWidth + Columns * Cell, RowTop));
    Painter.setPen(Qt::black);
    for (int Row = 0; Row <= Scheme.ConstantRow(); ++Row) {
        const TDifferenceRow& Entries = Scheme.Rows[std::size_t(Row)];
        const QFont& Font = Row == Scheme.ConstantRow() ? Constant : Plain;
        Painter.setFont(Constant);
        Painter.drawText(QRectF(Page.left(), RowTop, LabelWidth, Line), Qt::AlignLeft | Qt::AlignVCenter,
                         Labels[Row + 1]);
        // Row k's entries stand half a column on from those of row k-1, between the two they
        // come from.
        const qreal Start = Page.left() + LabelWidth + Row * Cell / 2;
        int Column = 0;
        for (const std::int64_t Entry : Entries.Given) {
            Put(Start + Column++ * Cell, RowTop, QString::number(Entry), Font, false);
        }
        for (const std::int64_t Entry : Entries.Continued) {
            Put(Start + Column++ * Cell, RowTop, QString::number(Entry),
                Row == Scheme.ConstantRow() ? Constant : Continued, true);
        }
        RowTop += Line;
    }
    return RowTop + Gap;
}

// Paints on a device of pages in its own resolution: the worksheet's units scaled to it.
void PaintOnPage(QPainter& Painter, const QPaintDevice& Device, const TAnalysis& Analysis) {
    const qreal Scale = Device.logicalDpiX() / UnitsPerInch;
    Painter.scale(Scale, Scale);
    PaintWorksheet(Painter, QRectF(0, 0, Device.width() / Scale, Device.height() / Scale), Analysis);
}

}  // namespace

void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis) {
    const TCalculation& Calculation = Analysis.Calculation;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::black);
    const QFont Text = Sized(TextPixels);
    const QFont Heading = Sized(TextPixels, true);
    qreal Top = Page.top();
    Top = Paragraph(Painter, Page, Top, SheetTitle, Sized(HeadingPixels, true));
    Top = Paragraph(Painter, Page, Top, ValuesText(Calculation), Text);
    Top = Paragraph(
        Painter, Page, Top,
        QStringLiteral("Formel: ") + QString::fromStdString(FormatSchool(Calculation.Coefficients, Calculation.N)),
        Heading);
    Top = Paragraph(Painter, Page, Top, NextText(Analysis), Text) + Gap / 2;
    Top = Paragraph(Painter, Page, Top, QStringLiteral("Differenzenschema"), Heading);
    if (Analysis.Failed.Differences) {
        Top = Paragraph(Painter, Page, Top, QString::fromUtf8(DifferencesUnavailableLine), Text) + Gap / 2;
    } else {
        Top = SchemeTable(Painter, Page, Top, Analysis.Scheme);
        Top = Paragraph(Painter, Page, Top,
                        QStringLiteral("Newton-Form: ") + QString::fromStdString(FormatNewtonForm(Analysis.Scheme)),
                        Text) +
              Gap / 2;
    }
    const QString Lines = QString::fromStdString(AnalysisText(Analysis, {.Rule = true, .Known = true}));
    for (const QString& Line : Lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        Top = Paragraph(Painter, Page, Top, Line, Text);
    }
    for (const std::string& Line : CheckValueLines(Analysis)) {
        Top = Paragraph(Painter, Page, Top, QString::fromStdString(Line), Text);
    }
    const qreal Height = std::max(Page.bottom() - Top - Gap, Page.height() * GraphShare);
    const QRectF Graph(Page.left(), Page.bottom() - Height, Page.width(), Height);
    const TGraphContent Content = GraphContentOf(Analysis, QString());
    PaintGraph(Painter, Content, FrameOf(Content, Graph, PictureFont()), PaperLook());
    Painter.restore();
}

TPainting WorksheetPainting(const TAnalysis& Analysis) {
    const QMarginsF Margins(PageMarginMm, PageMarginMm, PageMarginMm, PageMarginMm);
    return {
        .Paint = [&Analysis](QPainter& Painter, const QPaintDevice& Device) { PaintOnPage(Painter, Device, Analysis); },
        .Title = SheetTitle,
        .Page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Margins, QPageLayout::Millimeter),
        .PdfResolution = PdfResolution};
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
    auto* Dialog = new QPrintDialog(Printer.get(), DialogParent());
    connect(Dialog, &QDialog::finished, Dialog, [Dialog, Printer, Analysis, Sheet = std::move(Sheet)](int Result) {
        Dialog->deleteLater();
        if (Result == QDialog::Accepted) {
            QPainter Painter(Printer.get());
            Sheet.Paint(Painter, *Printer);
        }
    });
    Dialog->open();
#endif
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
