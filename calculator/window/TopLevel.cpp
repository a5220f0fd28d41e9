// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TopLevel.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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

#ifdef Q_OS_WASM
namespace {

// Watches every window of the application: once one other than the main window has been hidden
// (closed, dismissed), and no window has the keyboard after its events, the window it stood over
// takes it (the graph after its save dialog), or else the main window.
class TKeyboardKeeper : public QObject {
public:
    TKeyboardKeeper(QApplication& Application, QWidget& Main) : QObject(&Main), Main(&Main) {
        Application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* Hidden = Watched->isWidgetType() ? static_cast<QWidget*>(Watched) : nullptr;
        if (Event->type() == QEvent::Hide && Hidden != nullptr && Hidden != Main && Hidden->isWindow()) {
            QPointer<QWidget> Under = Hidden->parentWidget() != nullptr ? Hidden->parentWidget()->window() : nullptr;
            QTimer::singleShot(0, this, [this, Under] {
                if (QApplication::activeWindow() != nullptr) {
                    return;
                }
                QWidget* Next = Under != nullptr && Under->isVisible() ? Under.data() : Main.data();
                if (Next != nullptr && Next->isVisible()) {
                    Next->activateWindow();
                }
            });
        }
        return false;
    }

private:
    QPointer<QWidget> Main;
};

}  // namespace
#endif

void KeepKeyboard([[maybe_unused]] QApplication& Application, [[maybe_unused]] QWidget& Main) {
#ifdef Q_OS_WASM
    new TKeyboardKeeper(Application, Main);
#endif
}

}  // namespace Zelvanor2Impl1
