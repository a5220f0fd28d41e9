// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's widgets and actions by the object names the window gives them, as the window
// tests, the clipboard tests and the start-up benchmark reach them.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTextEdit>
#include <QWidget>

namespace TestSupport {

// Field number Index + 1 ("e_0" to "e_7").
inline QLineEdit* FieldOf(const QWidget& Window, int Index) {
    return Window.findChild<QLineEdit*>(QStringLiteral("e_%1").arg(Index));
}

inline QPushButton* ButtonOf(const QWidget& Window, const char* Name) {
    return Window.findChild<QPushButton*>(QString::fromLatin1(Name));
}

inline QTextEdit* ResultAreaOf(const QWidget& Window) {
    return Window.findChild<QTextEdit*>(QStringLiteral("reErgebnis"));
}

inline QAction* ActionOf(const QWidget& Window, const char* Name) {
    return Window.findChild<QAction*>(QString::fromLatin1(Name));
}

}  // namespace TestSupport
