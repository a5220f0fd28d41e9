// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/ResultViews.h"

#include <QAction>
#include <QShortcut>
#include <utility>

#include "calculator/window/DisabledShortcut.h"
#include "calculator/window/TResultView.h"

namespace Zelvanor2Impl1 {

// The window is the parent, so this object is deleted with it; Newest is asked for the current
// analysis each time a view opens.
TResultViews::TResultViews(QWidget* Window, TNewest Newest)
    : QObject(Window), Window(Window), Newest(std::move(Newest)) {}

QAction* TResultViews::Add(const QString& Text, const char* Name, Qt::Key Key, TMake Make) {
    auto* Entry = new QAction(Text, Window);
    Entry->setObjectName(QString::fromLatin1(Name));
    Entry->setShortcut(QKeySequence(Qt::CTRL | Key));
    Entry->setShortcutContext(Qt::WindowShortcut);
    Window->addAction(Entry);
    // Index is the entry's place in Views, which only grows, so the captured index keeps pointing
    // to the same view.
    const std::size_t Index = Views.size();
    Views.push_back({Entry, Make});
    connect(Entry, &QAction::triggered, this, [this, Index] { Open(Index); });
    // NoResult handles the shortcut that ShortcutWhileDisabled returns for Entry.
    connect(ShortcutWhileDisabled(Entry, Window), &QShortcut::activated, this, &TResultViews::NoResult);
    return Entry;
}

void TResultViews::Share(const QList<QAction*>& Entries) { Shared = Entries; }

QList<QAction*> TResultViews::Entries() const {
    QList<QAction*> Actions;
    for (const TView& View : Views) {
        Actions.append(View.Entry);
    }
    return Actions;
}

void TResultViews::Show(const std::shared_ptr<const TAnalysis>& Analysis) {
    for (const TView& View : Views) {
        // Views not made yet or hidden are skipped; an empty analysis closes the open ones.
        if (View.Window == nullptr || !View.Window->isVisible()) {
            continue;
        }
        if (Analysis) {
            View.Window->Show(Analysis);
        } else {
            View.Window->close();
        }
    }
}

void TResultViews::CloseAll() {
    for (const TView& View : Views) {
        if (View.Window != nullptr) {
            View.Window->close();
        }
    }
}

void TResultViews::Open(std::size_t Index) {
    const std::shared_ptr<const TAnalysis> Analysis = Newest();
    if (!Analysis) {
        // Without an analysis nothing opens, so no view is made empty.
        return;
    }
    TView& View = Views[Index];
    if (View.Window == nullptr) {
        View.Window = View.Make(Window);
        // Each view opens the others with their shortcuts, as the main window does.
        View.Window->addActions(Entries());
        View.Window->addActions(Shared);
    }
    View.Window->Open(Analysis);
}

}  // namespace Zelvanor2Impl1
