// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMessageBox;
class QString;
class QWidget;

namespace Zelvanor2Impl1 {

// A window's message box. It keeps the window's controls from input by disabling them while the
// box is open, rather than by Qt's modality, which would also swallow the window system's request
// to close the window; so closing the window while the box is open closes both. Nothing waits for
// the box: it is opened and answered by the window's own event loop, as every other window is.
class TWindowMessage : public QObject {
public:
    explicit TWindowMessage(QWidget* Window);

    // Opens a box with Text, titled as the window, and returns at once. A message that comes while
    // a box is open gets its box when that one is dismissed, so the boxes follow one another.
    void Show(const QString& Text);
    // Moves the keyboard focus by Move at once, or, while there are boxes, once the last one has
    // gone after its dismissal; the newest such move wins. Without one, the focus goes back where
    // it was when the first box opened.
    void Focus(const std::function<void()>& Move);
    // When the window is activated while a box is open: the keyboard goes to the box, as with a
    // modal one.
    void Raise();
    // Closes the box, if one is open, and drops the messages waiting for theirs.
    void Close();

private:
    // Disables the window's own controls, not the windows it owns, unless they are disabled
    // already; EnableControls enables them again.
    void DisableControls();
    void EnableControls();
    // Opens the box of the first waiting message.
    void OpenNext();
    // After a dismissed box has gone: the focus back in the window once none is left.
    void Gone();

    QWidget* Window;
    // The box while one is open.
    QPointer<QMessageBox> Open;
    // The boxes not yet gone, the open one and those dismissed but not yet deleted.
    int Boxes = 0;
    // The messages whose boxes come after the open one.
    QStringList Waiting;
    // The controls disabled while boxes are open.
    QList<QPointer<QWidget>> Disabled;
    // The move of the focus once the last box has gone.
    std::function<void()> FocusAfter;
};

}  // namespace Zelvanor2Impl1
