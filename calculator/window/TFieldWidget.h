// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

namespace Zelvanor2Impl1 {

// An input field: drops control characters as text enters it (a pasted "7" and line break is
// "7"), and shows its whole text as a tooltip when the text is wider than the field. Shift+F10
// opens its context menu as the Menu key does.
class TFieldWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit TFieldWidget(QWidget* Parent);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void UpdateToolTip();
};

}  // namespace Zelvanor2Impl1
