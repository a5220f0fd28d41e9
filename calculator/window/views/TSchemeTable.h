// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>
#include <QTableView>

namespace Zelvanor2Impl1 {

// The top row's X labels: one label over the two columns that each entry of the row spans. Both
// columns carry it, so whichever of the two is painted again, the label is whole.
class TPairHeader : public QHeaderView {
public:
    explicit TPairHeader(QWidget* Parent) : QHeaderView(Qt::Horizontal, Parent) {}

protected:
    void paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const override;
};

// The table of a TDifferenceModel, with the scheme's own keyboard: Tab and Ctrl+Tab leave it for
// the next control, the arrow keys go from number to number, Home and End to the first and last of
// a row, past the blank cells. Its context menu holds its actions.
class TSchemeTable : public QTableView {
public:
    explicit TSchemeTable(QWidget* Parent);

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    // Ctrl+Tab leaves the table as Tab does, as it leaves every control that keeps Tab for itself.
    void keyPressEvent(QKeyEvent* Event) override;
    // The menu that Qt::ActionsContextMenu would show, popped up instead of run in an event loop
    // of its own.
    void contextMenuEvent(QContextMenuEvent* Event) override;
};

}  // namespace Zelvanor2Impl1
