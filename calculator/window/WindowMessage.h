// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>

class QDialog;
class QMessageBox;
class QString;
class QWidget;

namespace Zelvanor2Impl1 {

// A window's message box. It keeps the window's controls from input by disabling them while it
// runs in an event loop of its own, rather than by Qt's modality, which would also swallow the
// window system's request to close the window; so closing the window while the box is open closes
// both.
class TWindowMessage : public QObject {
public:
    explicit TWindowMessage(QWidget* Window);

    // Shows Text in a box titled as the window and returns when it has been dismissed or Close
    // closed it; the focus goes back where it was.
    void Show(const QString& Text);
    // When the window is activated while a box is open: the keyboard goes to the box, as with a
    // modal one.
    void Raise();
    // Closes the box, if one is open.
    void Close();

private:
    // The window's own controls, not the windows it owns.
    [[nodiscard]] QList<QWidget*> Controls() const;
    static void SetEnabled(const QList<QWidget*>& Widgets, bool Enabled);
    // Shows Box and returns when it has been dismissed or closed.
    void Run(QMessageBox& Box);

    QWidget* Window;
    // The message box while one is shown.
    QDialog* Open = nullptr;
};

}  // namespace Zelvanor2Impl1
