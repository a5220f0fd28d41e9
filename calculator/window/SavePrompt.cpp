// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/SavePrompt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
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
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.selectFile(QFileInfo(Start).fileName());
    Dialog.selectNameFilter(*Filter);
    const int Wanted = Dialog.fontMetrics().averageCharWidth() * DialogCharacters;
    Dialog.resize(std::max(Dialog.sizeHint().width(), Wanted), Dialog.sizeHint().height());
    // The desktop's own dialog sizes itself; Qt's lays its columns out to the width it was given.
    if (auto* Details = Dialog.findChild<QTreeView*>(); Details != nullptr) {
        Details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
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

}  // namespace Zelvanor2Impl1
