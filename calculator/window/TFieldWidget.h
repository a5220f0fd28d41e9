// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QStringList>

class QUndoStack;

namespace Zelvanor2Impl1 {

// An input field: drops control characters as text enters it (a pasted "7" and line break is
// "7"), and shows its whole text as a tooltip when the text is wider than the field. A paste or
// drop of several numbers ("1, 2, 4") is not inserted but handed on, for the window to spread over
// the fields. Its undo and redo, by key or from the context menu, step through the window's history
// of all the fields. Shift+F10 opens its context menu as the Menu key does.
class TFieldWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit TFieldWidget(QWidget* Parent);

    // The history that Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and the context menu's "Rückgängig" and
    // "Wiederherstellen" step through, in place of the field's own.
    void SetHistory(QUndoStack* Stack);

signals:
    // The number texts of a pasted or dropped list, at least two, for this field and the ones
    // after it.
    void ListPasted(const QStringList& Numbers);
    // The user changed the text, by typing, cutting, pasting or dropping; a text set by the
    // program is no edit.
    void Edited(const QString& Before, const QString& After);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void UpdateToolTip();
    // Hands Text on if it is a list, and says whether it was.
    bool HandOnList(const QString& Text);
    void Paste(QClipboard::Mode Mode);

    QUndoStack* History = nullptr;
    // The text as of its newest change. Qt signals a user's edit (textEdited) before the change
    // (textChanged), so at the edit it is still the text before it.
    QString Shown;
};

}  // namespace Zelvanor2Impl1
