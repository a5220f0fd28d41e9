// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

#include "calculator/Interpolation.h"
#include "calculator/QtEditField.h"

class QPushButton;
class QTextEdit;

namespace Zelvanor2Impl1 {

// The main window: eight input fields, "Clear", "Rechne" and the result area. It wires the widgets
// to the interpolation command and supplies the operations the command needs.
class TZelvanor2 : public QWidget, public TCommandHost {
    Q_OBJECT

public:
    explicit TZelvanor2(QWidget* Parent = nullptr);

    void ShowMessage(const std::string& Text) override;
    void SetScreenCursor(TCursor Cursor) override;
    void AddResultLine(const std::string& Line) override;

public slots:
    void bMemoClearClick();
    void bRechneClick();

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void ActiveFormCreate();
    void ActiveFormActivate();

    QPushButton* bMemoClear;
    QPushButton* bRechne;
    QTextEdit* reErgebnis;
    std::array<TQtEditField, FieldCount> eFeld;
    TInterpolationCommand Command;
    bool Activated = false;
};

}  // namespace Zelvanor2Impl1
