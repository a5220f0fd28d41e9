// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/SavePrompt.h"

#include <QFileDialog>
#include <utility>

namespace Zelvanor2Impl1 {

TSavePrompt::TSavePrompt(QObject* Parent)
    : QObject(Parent),
      Asking([](QWidget* Owner, const QString& Title, const QString& Start, const QString& Filters, QString* Filter) {
          return QFileDialog::getSaveFileName(Owner, Title, Start, Filters, Filter);
      }) {}

QString TSavePrompt::Ask(QWidget* Parent, const QString& Title, const QString& Start, const QString& Filters,
                         QString* Filter) const {
    return Asking(Parent, Title, Start, Filters, Filter);
}

void TSavePrompt::Replace(TAsk Other) { Asking = std::move(Other); }

}  // namespace Zelvanor2Impl1
