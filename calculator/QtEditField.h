// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "calculator/Platform.h"

namespace Zelvanor2Impl1 {

// An input field of the window as the command sees it.
class TQtEditField : public TEditField {
public:
    [[nodiscard]] std::string Text() const override { return Edit->text().toStdString(); }
    // The whole text is selected, so typing replaces the value a message complained about.
    void SetFocus() override {
        Edit->setFocus(Qt::OtherFocusReason);
        Edit->selectAll();
    }

    QLineEdit* Edit = nullptr;
};

}  // namespace Zelvanor2Impl1
