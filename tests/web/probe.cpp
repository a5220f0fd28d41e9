// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page shows, for the browser tests: the page's JavaScript calls zelvanorProbe(), which
// leaves it as one JSON text in the page's global zelvanorSeen. Qt for WebAssembly gives the browser
// no accessibility tree, so the widgets are read as the window's tests find them, by their object
// names.
// The text is left in the global rather than returned, so that it reaches the page without the
// binding converting a result.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTextEdit>
#include <QWidget>
#include <string>

namespace {

constexpr int FieldCount = 8;

QLineEdit* FieldOf(const QWidget& Window, int Index) {
    return Window.findChild<QLineEdit*>(QStringLiteral("e_%1").arg(Index));
}

// The main window is the top-level widget with the first field.
QWidget* MainWindow() {
    for (QWidget* Widget : QApplication::topLevelWidgets()) {
        if (FieldOf(*Widget, 0) != nullptr) {
            return Widget;
        }
    }
    return nullptr;
}

// The line below the fields: the rule line or the note that takes its place, whichever is shown.
QString LineBelowFields(const QWidget& Window) {
    for (const char* Name : {"hinweis", "regelZeile"}) {
        const auto* Line = Window.findChild<QLabel*>(QString::fromLatin1(Name));
        if (Line != nullptr && Line->isVisible()) {
            return Line->text();
        }
    }
    return {};
}

std::string ShownText() {
    QJsonObject Shown;
    QJsonArray Windows;
    QString Message;
    for (const QWidget* Widget : QApplication::topLevelWidgets()) {
        if (!Widget->isVisible()) {
            continue;
        }
        Windows.append(Widget->windowTitle());
        if (const auto* Box = qobject_cast<const QMessageBox*>(Widget); Box != nullptr) {
            Message = Box->text();
        }
    }
    Shown[QStringLiteral("windows")] = Windows;
    Shown[QStringLiteral("message")] = Message;
    const QWidget* Active = QApplication::activeWindow();
    Shown[QStringLiteral("active")] = Active != nullptr ? Active->windowTitle() : QString();
    // The kind of window in front and the widget with the keyboard tell a message box that has the
    // keyboard from one that is only shown: its title is the main window's, its button has no name.
    Shown[QStringLiteral("active_kind")] =
        Active != nullptr ? QString::fromLatin1(Active->metaObject()->className()) : QString();
    const QWidget* Keyboard = QApplication::focusWidget();
    Shown[QStringLiteral("keyboard")] = Keyboard != nullptr ? QString::fromLatin1(Keyboard->metaObject()->className()) +
                                                                  QLatin1Char(' ') + Keyboard->objectName()
                                                            : QString();
    const QWidget* Window = MainWindow();
    if (Window == nullptr) {
        return QJsonDocument(Shown).toJson(QJsonDocument::Compact).toStdString();
    }
    QJsonArray Fields;
    int Focus = 0;
    bool AllSelected = false;
    for (int i = 0; i < FieldCount; ++i) {
        const QLineEdit* Field = FieldOf(*Window, i);
        if (Field == nullptr) {
            continue;
        }
        Fields.append(Field->text());
        if (Field == QApplication::focusWidget()) {
            Focus = i + 1;
            AllSelected = !Field->text().isEmpty() && Field->selectedText() == Field->text();
        }
    }
    Shown[QStringLiteral("fields")] = Fields;
    Shown[QStringLiteral("focus")] = Focus;
    Shown[QStringLiteral("selected")] = AllSelected;
    const auto* Result = Window->findChild<QTextEdit*>(QStringLiteral("reErgebnis"));
    Shown[QStringLiteral("result")] = Result != nullptr ? Result->toPlainText() : QString();
    Shown[QStringLiteral("line")] = LineBelowFields(*Window);
    return QJsonDocument(Shown).toJson(QJsonDocument::Compact).toStdString();
}

void Probe() { emscripten::val::global().set("zelvanorSeen", ShownText()); }

}  // namespace

EMSCRIPTEN_BINDINGS(zelvanor_probe) { emscripten::function("zelvanorProbe", &Probe); }
