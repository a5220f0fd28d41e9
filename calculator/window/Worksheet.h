// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRectF>
#include <functional>
#include <memory>

class QAction;
class QPainter;
class QWidget;

namespace Zelvanor2Impl1 {

struct TAnalysis;
struct TPainting;
class TSavePrompt;

// The worksheet of a result: one A4 page with the values, the formula in school notation, the
// next value, the difference scheme with its continuation, the Newton form, the rule and the
// graph, for a teacher to print or to keep as a PDF. Every text and the scheme shrink to the page
// rather than be cut, whatever the length of the values.

// Paints the worksheet into Page, measured in device-independent pixels (96 to the inch).
void PaintWorksheet(QPainter& Painter, const QRectF& Page, const TAnalysis& Analysis);

// The worksheet as a painting on one A4 page, with margins, for a PDF file or a printer. It
// paints Analysis, which must outlive it.
[[nodiscard]] TPainting WorksheetPainting(const TAnalysis& Analysis);

// The entries "Drucken …" (Ctrl+P) and "Als PDF speichern …" (Ctrl+Shift+P) of the main window,
// which every view window takes too. The main window enables them while there is a result; their
// shortcuts without one, and the entries if a result is gone, signal NoResult.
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
