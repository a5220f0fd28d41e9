// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;
class QWidget;

namespace Zelvanor2Impl1 {

// Shows a window of its own (the main window, the graph, the differences) at its own size. The
// browser's Qt would fill the page with every one shown the usual way, the views hiding the main
// window; there each is shown as it is, the first time in the middle of the page.
void ShowTopLevel(QWidget& Window);

// In the browser no window has the keyboard after another one closes, until a click: there the
// main window takes it back. Elsewhere the window system does it, and this does nothing.
void KeepKeyboard(QApplication& Application, QWidget& Main);

}  // namespace Zelvanor2Impl1
