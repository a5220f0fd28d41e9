// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/HistoryKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QTextEdit>
#include <QUndoStack>

namespace Zelvanor2Impl1 {

// The object is the window's child, so it lives exactly as long as the window.
THistoryKeys::THistoryKeys(QWidget* Window, QTextEdit* ResultArea, QUndoStack* History)
    : QObject(Window), ResultArea(ResultArea), History(History) {
    auto* Undo = new QAction(Window);
    Undo->setShortcut(QKeySequence::Undo);
    auto* Redo = new QAction(Window);
    Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* Key : {Undo, Redo}) {
        // With the window as context, the keys work wherever the focus is in the window.
        Key->setShortcutContext(Qt::WindowShortcut);
        Window->addAction(Key);
    }
    connect(Undo, &QAction::triggered, History, &QUndoStack::undo);
    connect(Redo, &QAction::triggered, History, &QUndoStack::redo);
    ResultArea->installEventFilter(this);
}

bool THistoryKeys::eventFilter(QObject* Watched, QEvent* Event) {
    // The text edit asks for Ctrl+Z during ShortcutOverride. Accepting that event here sends the
    // key to the filter as a KeyPress instead of to a shortcut, and the history step is taken only
    // on the KeyPress, so it runs once.
    if (Watched == ResultArea && (Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride)) {
        const auto* Key = static_cast<QKeyEvent*>(Event);
        const bool IsUndo = Key->matches(QKeySequence::Undo);
        // Both key combinations the window's redo action uses count as redo, besides the
        // platform's standard Redo.
        const bool IsRedo = Key->keyCombination() == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
                            Key->keyCombination() == (Qt::CTRL | Qt::Key_Y) || Key->matches(QKeySequence::Redo);
        // While the area's document can still undo or redo, the key passes on and the area's own
        // editing history runs first.
        if ((IsUndo && !ResultArea->document()->isUndoAvailable()) ||
            (IsRedo && !ResultArea->document()->isRedoAvailable())) {
            if (Event->type() == QEvent::KeyPress) {
                if (IsUndo) {
                    History->undo();
                } else {
                    History->redo();
                }
            }
            Event->accept();
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

}  // namespace Zelvanor2Impl1
