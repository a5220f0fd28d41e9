// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QTextEdit>
#include <memory>

class QAction;
class QMenu;

namespace Zelvanor2Impl1 {

// The result area: editable rich text that wraps long lines at its width (one line per result
// all the same), never takes a paste that has no data, and starts its context menu with the
// window's own entries. Shift+F10 opens that menu as the Menu key does, and the style's focus frame
// shows when the area has the focus.
class TResultArea : public QTextEdit {
    Q_OBJECT

public:
    explicit TResultArea(QWidget* Parent);

    // Entries shown, in this order and followed by a separator, before the standard ones.
    void SetMenuActions(const QList<QAction*>& Actions);
    // The context menu for a click at Pos (viewport coordinates), as the user gets it.
    [[nodiscard]] std::unique_ptr<QMenu> ContextMenu(const QPoint& Pos);

protected:
    // With nothing on the clipboard (no owner, as after the desktop started) the text control
    // would read the missing data; missing or empty data is simply nothing to insert.
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* Source) const override;
    void insertFromMimeData(const QMimeData* Source) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // The focus frame goes on the area's own frame, around the text, so scrolling the text never
    // moves it.
    bool event(QEvent* Event) override;

private:
    QList<QAction*> MenuActions;
};

}  // namespace Zelvanor2Impl1
