// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/WindowMessage.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

namespace Zelvanor2Impl1 {

TWindowMessage::TWindowMessage(QWidget* Window) : QObject(Window), Window(Window) {}

void TWindowMessage::Show(const QString& Text) {
    QMessageBox Box(Window);
    Box.setWindowTitle(Window->windowTitle());
    Box.setTextFormat(Qt::PlainText);
    Box.setText(Text);
    Box.setStandardButtons(QMessageBox::Ok);
    Box.setWindowModality(Qt::NonModal);
    QWidget* const Focused = Window->focusWidget();
    const QList<QWidget*> Disabled = Controls();
    SetEnabled(Disabled, false);
    Run(Box);
    SetEnabled(Disabled, true);
    // Disabling took the focus away; it goes back where it was, unless the caller moves it on.
    if (Focused != nullptr) {
        Focused->setFocus(Qt::OtherFocusReason);
    }
}

void TWindowMessage::Raise() {
    if (Open != nullptr && Open->isVisible()) {
        Open->raise();
        Open->activateWindow();
    }
}

void TWindowMessage::Close() {
    if (Open != nullptr) {
        // reject emits finished, which quits the loop in Run, so a pending Show returns.
        Open->reject();
    }
}

QList<QWidget*> TWindowMessage::Controls() const {
    // Disabling a widget disables everything inside it, so direct children are enough. Windows are
    // dropped because the box itself is already a child of Window when this runs, and it must stay
    // usable.
    QList<QWidget*> Children = Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    Children.removeIf([](const QWidget* Child) { return Child->isWindow(); });
    return Children;
}

void TWindowMessage::SetEnabled(const QList<QWidget*>& Widgets, bool Enabled) {
    for (QWidget* Widget : Widgets) {
        Widget->setEnabled(Enabled);
    }
}

void TWindowMessage::Run(QMessageBox& Box) {
    QEventLoop Loop;
    // Accepting, rejecting and Close all emit finished, so any way of dismissing ends the loop.
    connect(&Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    Open = &Box;
    Box.show();
    // Open is reset after the loop because Box lives on Show's stack and is gone once Show
    // returns.
    Loop.exec(QEventLoop::DialogExec);
    Open = nullptr;
}

}  // namespace Zelvanor2Impl1
