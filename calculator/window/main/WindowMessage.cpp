// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/WindowMessage.h"

#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "calculator/window/Caption.h"

namespace Zelvanor2Impl1 {

TWindowMessage::TWindowMessage(QWidget* Window) : QObject(Window), Window(Window) {}

void TWindowMessage::Show(const QString& Text) {
    Waiting.append(Text);
    if (Open != nullptr) {
        return;
    }
    // A move that waits for a box still going is kept.
    if (Boxes == 0) {
        FocusAfter = [Focused = QPointer<QWidget>(Window->focusWidget())] {
            if (Focused != nullptr) {
                Focused->setFocus(Qt::OtherFocusReason);
            }
        };
    }
    DisableControls();
    OpenNext();
}

void TWindowMessage::Focus(const std::function<void()>& Move) {
    if (Boxes > 0) {
        FocusAfter = Move;
    } else {
        Move();
    }
}

void TWindowMessage::Raise() {
    if (Open != nullptr && Open->isVisible()) {
        Open->raise();
        Open->activateWindow();
    }
}

void TWindowMessage::Close() {
    Waiting.clear();
    if (Open != nullptr && Open->isVisible()) {
        Open->reject();
    }
}

void TWindowMessage::DisableControls() {
    if (!Disabled.isEmpty()) {
        return;
    }
    QList<QWidget*> Children = Window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The window's own controls, not the windows it owns.
    Children.removeIf([](const QWidget* Child) { return Child->isWindow(); });
    for (QWidget* Control : Children) {
        Disabled.append(Control);
        Control->setEnabled(false);
    }
}

void TWindowMessage::EnableControls() {
    for (QWidget* Control : Disabled) {
        if (Control != nullptr) {
            Control->setEnabled(true);
        }
    }
    Disabled.clear();
}

void TWindowMessage::OpenNext() {
    auto* Box = new QMessageBox(Window);
    Box->setWindowTitle(Window->windowTitle());
    Box->setTextFormat(Qt::PlainText);
    Box->setText(Waiting.takeFirst());
    Box->setStandardButtons(QMessageBox::Ok);
    Box->setWindowModality(Qt::NonModal);
    KeepCaptionWhole(*Box);
    // OK, Enter, Escape, the box's close button and Close all end in finished.
    connect(Box, &QDialog::finished, this, [this, Box] {
        Open = nullptr;
        Box->deleteLater();
        if (Waiting.isEmpty()) {
            EnableControls();
        } else {
            OpenNext();
        }
    });
    connect(Box, &QObject::destroyed, this, &TWindowMessage::Gone);
    Open = Box;
    ++Boxes;
    Box->show();
}

void TWindowMessage::Gone() {
    // The focus moves on only once the last box is gone: while a hidden box is still the window
    // system's active window, the window counts as active through it, and a field would take the
    // focus at once only to lose it, and its selection, when the window system activates the
    // window. Disabling took the focus away; it goes where the command asked for it while the box
    // was open, or else back where it was.
    if (--Boxes == 0) {
        if (const std::function<void()> Move = std::exchange(FocusAfter, {})) {
            Move();
        }
    }
}

}  // namespace Zelvanor2Impl1
