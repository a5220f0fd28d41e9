// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TopLevel.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Zelvanor2Impl1 {

void ShowTopLevel(QWidget& Window) {
#ifdef Q_OS_WASM
    if (!Window.isVisible() && !Window.testAttribute(Qt::WA_Moved)) {
        Window.move(Window.screen()->availableGeometry().center() - Window.rect().center());
    }
    Window.setVisible(true);
#else
    Window.show();
#endif
}

void KeepKeyboard([[maybe_unused]] QApplication& Application, [[maybe_unused]] QWidget& Main) {
#ifdef Q_OS_WASM
    QObject::connect(&Application, &QGuiApplication::focusWindowChanged, &Main,
                     [Main = QPointer<QWidget>(&Main)](const QWindow* Now) {
                         if (Now != nullptr) {
                             return;
                         }
                         // After the closed window's events, unless another window took the keyboard.
                         QTimer::singleShot(0, Main, [Main] {
                             if (Main != nullptr && Main->isVisible() && QGuiApplication::focusWindow() == nullptr) {
                                 Main->activateWindow();
                             }
                         });
                     });
#endif
}

}  // namespace Zelvanor2Impl1
