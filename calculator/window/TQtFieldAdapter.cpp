// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TQtFieldAdapter.h"

namespace Zelvanor2Impl1 {

void TQtFieldAdapter::Attach(QLineEdit* Edit) {
    LineEdit = Edit;
    // Seeds the copy with the text already there, since textChanged reports only later changes.
    Utf8 = Edit->text().toStdString();
    // With Edit as context, the connection ends when the line edit is destroyed.
    QObject::connect(Edit, &QLineEdit::textChanged, Edit, [this](const QString& Text) { Utf8 = Text.toStdString(); });
}

void TQtFieldAdapter::SetFocus() {
    LineEdit->setFocus(Qt::OtherFocusReason);
    LineEdit->selectAll();
}

}  // namespace Zelvanor2Impl1
