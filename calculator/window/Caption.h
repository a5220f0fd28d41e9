// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace Zelvanor2Impl1 {

// The width a window needs for its caption Title to show whole in a window manager's title bar:
// the title in the title bar's font and the room for the icon and the buttons beside it.
[[nodiscard]] int CaptionWidth(const QString& Title);

// Makes Window at least as wide as its caption needs.
void KeepCaptionWhole(QWidget& Window);
// A message box sizes itself to its text each time it is shown; this gives the column of its text
// the width its caption needs, which that sizing keeps. Call it once the box has its title, text
// and icon, since setting an icon makes its layout anew.
void KeepCaptionWhole(QMessageBox& Box);

}  // namespace Zelvanor2Impl1
