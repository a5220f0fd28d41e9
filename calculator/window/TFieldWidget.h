// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <functional>

namespace Zelvanor2Impl1 {

// An input field: drops control characters as text enters it (a pasted "7" and line break is
// "7"), and shows its whole text as a tooltip when the text is wider than the field. A paste or
// drop of several numbers ("1, 2, 4") is not inserted but handed on, for the window to spread over
// the fields. Shift+F10 opens its context menu as the Menu key does.
class TFieldWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit TFieldWidget(QWidget* Parent);

    // Asked first on Ctrl+Z; true means it undid something itself, and the field's own undo is
    // skipped.
    void SetUndoHook(std::function<bool()> Hook);

signals:
    // The number texts of a pasted or dropped list, at least two, for this field and the ones
    // after it.
    void ListPasted(const QStringList& Numbers);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void UpdateToolTip();
    // Hands Text on if it is a list, and says whether it was.
    bool PasteList(const QString& Text);
    void Paste(QClipboard::Mode Mode);

    std::function<bool()> UndoHook;
};

}  // namespace Zelvanor2Impl1
