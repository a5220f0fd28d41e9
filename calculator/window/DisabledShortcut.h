// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QShortcut;
class QWidget;

namespace Zelvanor2Impl1 {

// A shortcut of Window on Entry's keys that is enabled exactly while Entry is disabled, so that the
// keys of an entry without anything to work on can say why nothing happens rather than do nothing:
// the caller connects its activated signal to the note that says so.
[[nodiscard]] QShortcut* ShortcutWhileDisabled(QAction* Entry, QWidget* Window);

}  // namespace Zelvanor2Impl1
