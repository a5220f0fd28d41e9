// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace Zelvanor2Impl1 {

// Installs Qt's own German texts (the standard context menus, the file dialog) into Application,
// whatever the locale, since every other text of the window is German: from the program's own
// resources where it carries them, else from Qt's translations folder. Returns false, with a
// warning, and leaves Qt's texts as they are when the translation is not installed.
bool InstallGermanQtTexts(QCoreApplication& Application);

}  // namespace Zelvanor2Impl1
