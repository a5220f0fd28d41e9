// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QTextEdit;
class QUndoStack;
class QWidget;

namespace Zelvanor2Impl1 {

// The fields' history on the window's undo and redo keys, and on those of the result area when it
// has no undo or redo of its own, as just after Clear, so that Ctrl+Z there undoes the Clear.
class THistoryKeys : public QObject {
public:
    THistoryKeys(QWidget* Window, QTextEdit* ResultArea, QUndoStack* History);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QTextEdit* ResultArea;
    QUndoStack* History;
};

}  // namespace Zelvanor2Impl1
