// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/DisabledShortcut.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

namespace Zelvanor2Impl1 {

QShortcut* ShortcutWhileDisabled(QAction* Entry, QWidget* Window) {
    // Parented to Window, which deletes it. Entry's keys are copied once here, so later changes to
    // them are not followed.
    auto* Disabled = new QShortcut(Entry->shortcut(), Window);
    // Set now, because enabledChanged reports only later changes.
    Disabled->setEnabled(!Entry->isEnabled());
    QObject::connect(Entry, &QAction::enabledChanged, Disabled,
                     [Disabled](bool Enabled) { Disabled->setEnabled(!Enabled); });
    return Disabled;
}

}  // namespace Zelvanor2Impl1
