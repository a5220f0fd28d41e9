// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/TResultArea.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "calculator/window/FocusFrame.h"
#include "calculator/window/KeyboardMenu.h"
#include "calculator/window/NestedLoops.h"

namespace Zelvanor2Impl1 {

namespace {

// True only for a non-null source that offers at least one format; both overrides test it before
// the base class reads any data.
bool HasData(const QMimeData* Source) { return Source != nullptr && !Source->formats().isEmpty(); }

}  // namespace

// Qt's default wrapping is the one wanted: at the widget's width, at blanks where it can.
TResultArea::TResultArea(QWidget* Parent) : QTextEdit(Parent) { AvoidNestedLoops(*this); }

// Only the pointers are kept and never deleted here; each ContextMenu call inserts the list as it
// stands at that moment.
void TResultArea::SetMenuActions(const QList<QAction*>& Actions) { MenuActions = Actions; }

std::unique_ptr<QMenu> TResultArea::ContextMenu(const QPoint& Pos) {
    std::unique_ptr<QMenu> Menu(createStandardContextMenu(Pos));
    // value(0) yields nullptr for an empty standard menu, and inserting before nullptr appends, so
    // the custom entries and separator still appear.
    QAction* FirstStandard = Menu->actions().value(0);
    Menu->insertActions(FirstStandard, MenuActions);
    Menu->insertSeparator(FirstStandard);
    return Menu;
}

bool TResultArea::canInsertFromMimeData(const QMimeData* Source) const {
    // A source with formats may still be refused by QTextEdit, so both checks must pass.
    return HasData(Source) && QTextEdit::canInsertFromMimeData(Source);
}

void TResultArea::insertFromMimeData(const QMimeData* Source) {
    if (HasData(Source)) {
        QTextEdit::insertFromMimeData(Source);
    }
}

void TResultArea::contextMenuEvent(QContextMenuEvent* Event) { PopUp(ContextMenu(Event->pos()), Event->globalPos()); }

void TResultArea::keyPressEvent(QKeyEvent* Event) {
    // Checked before the base class, so the text control never also acts on this key.
    if (IsContextMenuKey(*Event)) {
        OpenContextMenuAtCursor(*this);
        return;
    }
    QTextEdit::keyPressEvent(Event);
}

bool TResultArea::event(QEvent* Event) {
    // Base painting runs first so the frame lands on top of it; the base handler's result is
    // returned unchanged.
    const bool Handled = QTextEdit::event(Event);
    if (Event->type() == QEvent::Paint && hasFocus()) {
        QPainter Painter(this);
        DrawFocusFrame(*this, Painter);
    }
    return Handled;
}

}  // namespace Zelvanor2Impl1
