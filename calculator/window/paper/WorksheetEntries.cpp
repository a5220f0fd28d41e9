// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/paper/WorksheetEntries.h"

#include <QAction>
#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <utility>

#include "calculator/window/DisabledShortcut.h"
#include "calculator/window/paper/Export.h"
#include "calculator/window/paper/SavePrompt.h"
#include "calculator/window/paper/WorksheetPainter.h"

namespace Zelvanor2Impl1 {

namespace {

// The file the sheet is saved to (and, in the browser, printed as), without its ending.
constexpr QStringView SheetFileStem = u"arbeitsblatt";

}  // namespace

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
