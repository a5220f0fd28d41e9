// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <string>

#include "calculator/Platform.h"

namespace Zelvanor2Impl1 {

// The command's view of one of the window's line edits.
class TQtFieldAdapter : public TEditField {
public:
    // Binds the adapter to Edit, once. Edit is the window's child and the adapter its member, so
    // neither outlives the other while the window is in use.
    void Attach(QLineEdit* Edit);

    // The text in UTF-8, kept up to date as the line edit's text changes, so the view stays valid
    // until then, however often it is asked for.
    [[nodiscard]] std::string_view Text() const override { return Utf8; }
    // The whole text is selected, so typing replaces the value a message complained about.
    void SetFocus() override;

private:
    QLineEdit* LineEdit = nullptr;
    std::string Utf8;
};

}  // namespace Zelvanor2Impl1
