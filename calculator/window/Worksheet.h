// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRectF>
#include <functional>
#include <memory>

class QAction;
class QPainter;
class QPrinter;
class QWidget;

namespace Zelvanor2Impl1 {

struct TAnalysis;
struct TPainting;
class TSavePrompt;

// The worksheet of a result, two A4 pages for a teacher to print or to keep as a PDF: first the
// students' sheet (the sequence as its heading, a line for name and date, the given values, the
// difference scheme with its first row and empty boxes for the whole triangle, the question
// what comes next with lines to answer on, and the graph of the given points), which gives nothing
// away; then the solution (the values, the formula in school notation, the next values, the
// scheme with its continuation explained, the Newton form with binomial coefficients, the rule,
// the named sequences and the graph). No text is smaller than 8 pt: a scheme too wide for the page
// is set in blocks of columns one below the other. Every minus sign is U+2212, powers are raised
// and fractions stacked.

// The sheets, the students' first.
inline constexpr int WorksheetPages = 2;

// Paint the students' sheet and the solution into Page, measured in device-independent pixels (96
// to the inch).
void PaintStudentSheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis);
void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis);

// The worksheet as a painting of its pages on A4, with margins, for a PDF file or a printer. It
// paints Analysis, which must outlive it.
[[nodiscard]] TPainting WorksheetPainting(const TAnalysis& Analysis);

// Prints Sheet's pages in the printer's page range, or all of them without one.
void PrintPages(QPrinter& Printer, const TPainting& Sheet);

// The entries "Drucken …" (Ctrl+P) and "Als PDF speichern …" (Ctrl+Shift+P) of the main window,
// which every view window takes too; both give the two sheets. The main window enables them while
// there is a result; their shortcuts without one, and the entries if a result is gone, signal
// NoResult.
class TWorksheetEntries : public QObject {
    Q_OBJECT

public:
    using TNewest = std::function<std::shared_ptr<const TAnalysis>()>;

    TWorksheetEntries(QWidget* Window, TNewest Newest);

    [[nodiscard]] QList<QAction*> Actions() const;

signals:
    void NoResult();

public slots:
    void Print();
    void SavePdf();
    // Writes the newest result's worksheet to Path; says so in a message box if it cannot.
    bool SavePdfTo(const QString& Path);

private:
    // The window a dialog belongs to: the one the user is in.
    [[nodiscard]] QWidget* DialogParent() const;

    QWidget* Window;
    TNewest Newest;
    QAction* aDrucken;
    QAction* aPdfSpeichern;
    TSavePrompt* SavePrompt;
};

}  // namespace Zelvanor2Impl1
