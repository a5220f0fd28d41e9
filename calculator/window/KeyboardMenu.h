// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

namespace Zelvanor2Impl1 {

// Shift+F10, the desktops' key for the context menu next to the Menu key.
[[nodiscard]] bool IsContextMenuKey(const QKeyEvent& Event);

// Sends Widget the context menu event that the Menu key sends it: at its text cursor.
void OpenContextMenuAtCursor(QWidget& Widget);

// Pops Menu up at Where and returns at once; the menu deletes itself once it has closed, after the
// entry chosen in it has done its work.
void PopUp(std::unique_ptr<QMenu> Menu, const QPoint& Where);

}  // namespace Zelvanor2Impl1
