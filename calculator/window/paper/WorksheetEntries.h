// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class QWidget;

namespace Zelvanor2Impl1 {

struct TAnalysis;
struct TPainting;
class TSavePrompt;

// Prints Sheet's pages in the printer's page range, or all of them without one.
void PrintPages(QPrinter& Printer, const TPainting& Sheet);

// The entries "Drucken …" (Ctrl+P) and "Als PDF speichern …" (Ctrl+Shift+P) of the main window,
// both with the two sheets, which every view window takes too. The main window enables them while there is a result;
// their shortcuts without one, and the entries if a result is gone, signal NoResult.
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
