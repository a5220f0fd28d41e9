// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/KeyboardMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace Zelvanor2Impl1 {

bool IsContextMenuKey(const QKeyEvent& Event) {
    return Event.key() == Qt::Key_F10 && Event.modifiers() == Qt::ShiftModifier;
}

void OpenContextMenuAtCursor(QWidget& Widget) {
    const QPoint Pos = Widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent Event(QContextMenuEvent::Keyboard, Pos, Widget.mapToGlobal(Pos), Qt::NoModifier);
    QCoreApplication::sendEvent(&Widget, &Event);
}

void PopUp(std::unique_ptr<QMenu> Menu, const QPoint& Where) {
    // Closing only schedules the delete, so an entry that the menu owns is still there while the
    // slots of its triggered signal run.
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu.release()->popup(Where);
}

}  // namespace Zelvanor2Impl1
