// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QWidget;

namespace Zelvanor2Impl1 {

// Shift+F10, the desktops' key for the context menu next to the Menu key.
[[nodiscard]] bool IsContextMenuKey(const QKeyEvent& Event);

// Sends Widget the context menu event that the Menu key sends it: at its text cursor.
void OpenContextMenuAtCursor(QWidget& Widget);

}  // namespace Zelvanor2Impl1
