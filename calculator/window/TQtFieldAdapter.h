// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "calculator/Platform.h"

namespace Zelvanor2Impl1 {

// An input field of the window as the command sees it.
class TQtFieldAdapter : public TEditField {
public:
    [[nodiscard]] std::string_view Text() const override {
        Utf8 = Edit->text().toStdString();
        return Utf8;
    }
    // The whole text is selected, so typing replaces the value a message complained about.
    void SetFocus() override {
        Edit->setFocus(Qt::OtherFocusReason);
        Edit->selectAll();
    }

    QLineEdit* Edit = nullptr;

private:
    mutable std::string Utf8;
};

}  // namespace Zelvanor2Impl1
