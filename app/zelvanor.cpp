// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "calculator/window/Zelvanor2Impl1.h"

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    Zelvanor2Impl1::InstallGermanQtTexts(Application);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvanor.zelvanor"));
    Zelvanor2Impl1::TZelvanor2 Window;
    Window.show();
    return QApplication::exec();
}
