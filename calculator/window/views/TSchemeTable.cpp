// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/TSchemeTable.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "calculator/window/KeyboardMenu.h"
#include "calculator/window/NestedLoops.h"
#include "calculator/window/views/TDifferenceModel.h"

namespace Zelvanor2Impl1 {

TSchemeTable::TSchemeTable(QWidget* Parent) : QTableView(Parent) {
    // Without this, Tab would move between cells instead of leaving the table.
    setTabKeyNavigation(false);
    AvoidNestedLoops(*this);
}

void TPairHeader::paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const {
    // Both columns of a pair map to the even one: index 5 gives 4, and 4 stays 4.
    const int First = LogicalIndex - LogicalIndex % 2;
    const int Left = sectionViewportPosition(First);
    // The rectangle starts at the pair's first column and spans both widths, so the label is
    // centred over the entry.
    const QRect Pair(Left, Rect.top(), sectionSize(First) + sectionSize(First + 1), Rect.height());
    QHeaderView::paintSection(Painter, Pair, First);
}

QModelIndex TSchemeTable::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) {
    // The cast assumes the table's model is a TDifferenceModel.
    const auto* Scheme = static_cast<const TDifferenceModel*>(model());
    const QModelIndex Current = currentIndex();
    // An empty scheme returns an invalid index, which leaves the cursor where it is.
    if (Scheme->rowCount({}) == 0) {
        return {};
    }
    if (!Current.isValid()) {
        // With no current cell, any key starts at the top row's first cell.
        return Scheme->index(0, 0);
    }
    int Row = Current.row();
    // A cell that no entry covers gives a negative number, which counts as the row's first entry.
    int Entry = std::max(0, Scheme->EntryCovering(Row, Current.column()));
    const int LastRow = Scheme->rowCount({}) - 1;
    switch (Action) {
        case MoveLeft:
            Entry = std::max(0, Entry - 1);
            break;
        case MoveRight:
            Entry = std::min(Scheme->EntryCount(Row) - 1, Entry + 1);
            break;
        // The difference below stands between this number and the next; the one above, between
        // this number and the one before.
        case MoveUp:
            Row = std::max(0, Row - 1);
            break;
        case MoveDown:
            // Up and down keep the entry number; the clamp below fits it to the new row.
            Row = std::min(LastRow, Row + 1);
            break;
        case MoveHome:
            Entry = 0;
            break;
        case MoveEnd:
            Entry = Scheme->EntryCount(Row) - 1;
            break;
        case MovePageUp:
            Row = 0;
            break;
        case MovePageDown:
            Row = LastRow;
            break;
        default:
            // Other actions, such as MoveNext and MovePrevious, keep QTableView's handling.
            return QTableView::moveCursor(Action, Modifiers);
    }
    // Rows can hold different counts: entry 5 of one row, moved onto a row of 4 entries, becomes
    // entry 3.
    Entry = std::min(Entry, Scheme->EntryCount(Row) - 1);
    return Scheme->EntryIndex(Row, Entry);
}

void TSchemeTable::keyPressEvent(QKeyEvent* Event) {
    const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
    if (Tab && Event->modifiers().testFlag(Qt::ControlModifier)) {
        // Shift+Tab can arrive as Backtab or as Tab with Shift held; both go backwards.
        const bool Back = Event->key() == Qt::Key_Backtab || Event->modifiers().testFlag(Qt::ShiftModifier);
        focusNextPrevChild(!Back);
        return;
    }
    QTableView::keyPressEvent(Event);
}

void TSchemeTable::contextMenuEvent(QContextMenuEvent* Event) {
    auto Menu = std::make_unique<QMenu>(this);
    // These are the table's own actions, the ones Qt::ActionsContextMenu would list.
    Menu->addActions(actions());
    PopUp(std::move(Menu), Event->globalPos());
}

}  // namespace Zelvanor2Impl1
