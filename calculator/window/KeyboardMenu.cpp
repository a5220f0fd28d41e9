// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/KeyboardMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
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

}  // namespace Zelvanor2Impl1
