// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/SavePrompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTreeView>
#include <algorithm>
#include <utility>

namespace Zelvanor2Impl1 {

namespace {

// Average characters of the dialog's font it is wide enough for, so that the name, size, type and
// date of a file are not cut in its detail view.
constexpr int DialogCharacters = 110;

QString AskWithDialog(QWidget* Owner, const QString& Title, const QString& Start, const QString& Filters,
                      QString* Filter) {
    QFileDialog Dialog(Owner, Title, QFileInfo(Start).absolutePath(), Filters);
    // Sizes and dates in German, as every other text of the program, whatever the system's locale.
    Dialog.setLocale(QLocale(QLocale::German, QLocale::Germany));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.selectFile(QFileInfo(Start).fileName());
    Dialog.selectNameFilter(*Filter);
    const int Wanted = Dialog.fontMetrics().averageCharWidth() * DialogCharacters;
    Dialog.resize(std::max(Dialog.sizeHint().width(), Wanted), Dialog.sizeHint().height());
    // The desktop's own dialog sizes itself; Qt's lays its columns out to the width it was given.
    if (auto* Details = Dialog.findChild<QTreeView*>(); Details != nullptr) {
        Details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        // A size such as "72,5 KiB" is read whole, never as "72,…KiB".
        Details->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return {};
    }
    *Filter = Dialog.selectedNameFilter();
    return Dialog.selectedFiles().constFirst();
}

}  // namespace

TSavePrompt::TSavePrompt(QObject* Parent) : QObject(Parent), Asking(AskWithDialog) {}

QString TSavePrompt::Ask(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters,
                         QString* Filter) const {
    return Asking(Parent, Title, Start, Filters, Filter);
}

void TSavePrompt::Replace(TAsk Other) { Asking = std::move(Other); }

TSaveTarget SaveTarget(const QString& Name, const QList<TSaveFormat>& Formats, const QString& Filter) {
    for (qsizetype i = 0; i < Formats.size(); ++i) {
        if (Name.endsWith(Formats[i].Ending, Qt::CaseInsensitive)) {
            return {Name, i, false};
        }
    }
    qsizetype Chosen = 0;
    for (qsizetype i = 0; i < Formats.size(); ++i) {
        if (Formats[i].Filter == Filter) {
            Chosen = i;
        }
    }
    return {Name + Formats[Chosen].Ending, Chosen, !QFileInfo(Name).suffix().isEmpty()};
}

QString EndingAddedNote(const QString& Name, const TSaveTarget& Target, const QList<TSaveFormat>& Formats) {
    QStringList Endings;
    for (const TSaveFormat& Format : Formats) {
        Endings.append(Format.Ending);
    }
    return QStringLiteral("\u201e%1\u201c endet nicht auf %2 und ist darum als \u201e%3\u201c gespeichert.")
        .arg(QFileInfo(Name).fileName(), Endings.join(QStringLiteral(" oder ")), QFileInfo(Target.Path).fileName());
}

}  // namespace Zelvanor2Impl1
