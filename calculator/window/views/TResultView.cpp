// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/TResultView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <utility>

#include "calculator/window/KeyboardMenu.h"
#include "calculator/window/TopLevel.h"

namespace Zelvanor2Impl1 {

// Qt::Window makes the view a top-level window of its own even though Parent owns it. The copy
// action is added here, before any entry a subclass adds, so it always heads the context menu.
TResultView::TResultView(QWidget* Parent, const QString& Name, const QString& CopyText, const QString& CopyName)
    : QWidget(Parent, Qt::Window), aCopy(new QAction(CopyText, this)) {
    setWindowTitle(QStringLiteral("Zelvanor2 \u2013 ") + Name);
    aCopy->setObjectName(CopyName);
    aCopy->setShortcut(QKeySequence::Copy);
    AddEntry(aCopy);
    connect(aCopy, &QAction::triggered, this, &TResultView::Copy);
    // QShortcut defaults to Qt::WindowShortcut, so Escape closes the window from whichever child
    // has the focus.
    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
    // Shift+F10 asks the focused widget for its menu, as the Menu key does; a widget without a menu
    // of its own leaves the request to the window's.
    auto* Menu = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(Menu, &QShortcut::activated, this, [this] {
        // With no focused child, the request goes to the window itself, whose contextMenuEvent
        // pops up Entries.
        QWidget* Target = focusWidget() != nullptr ? focusWidget() : this;
        const QPoint Centre = Target->rect().center();
        // The position is the centre of Target in its own coordinates, so the menu opens over the
        // middle of the focused widget; sendEvent delivers it at once.
        QContextMenuEvent Event(QContextMenuEvent::Keyboard, Centre, Target->mapToGlobal(Centre), Qt::NoModifier);
        QCoreApplication::sendEvent(Target, &Event);
    });
}

void TResultView::Open(std::shared_ptr<const TAnalysis> Analysis) {
    Show(std::move(Analysis));
    // The analysis is shown before fitting, so FitToContents sizes the window for the new content;
    // an already visible window keeps the size the user gave it.
    if (!isVisible()) {
        FitToContents();
    }
    ShowTopLevel(*this);
    raise();
    activateWindow();
}

void TResultView::Show(std::shared_ptr<const TAnalysis> Analysis) {
    // The pointer is stored before ShowAnalysis runs, so Shown() already returns the new analysis
    // inside it; dereferencing it needs a non-null Analysis.
    ShownAnalysis = std::move(Analysis);
    ShowAnalysis(*ShownAnalysis);
}

std::unique_ptr<QMenu> TResultView::ContextMenu() {
    auto Menu = std::make_unique<QMenu>(this);
    Menu->addActions(Entries);
    return Menu;
}

void TResultView::AddEntry(QAction* Action) {
    Action->setShortcutContext(Qt::WindowShortcut);
    addAction(Action);
    Entries.append(Action);
}

// PopUp takes ownership of the menu that ContextMenu builds.
void TResultView::contextMenuEvent(QContextMenuEvent* Event) { PopUp(ContextMenu(), Event->globalPos()); }

}  // namespace Zelvanor2Impl1
