// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QMenu;

namespace Zelvanor2Impl1 {

struct TAnalysis;

// A window of its own that shows the newest result. The main window makes it when it is first
// asked for, hands it every new result while it is open and closes it with Clear. What all of
// them share lives here: the window flags, the title "Zelvanor2 – Name", Escape to close, the copy
// entry on Ctrl+C, the context menu from the keyboard (Menu key and Shift+F10) and the size that
// each opening starts with.
class TResultView : public QWidget {
    Q_OBJECT

public:
    // Shows Analysis, sized afresh if the window was closed, and brings it to the front with the
    // keyboard.
    void Open(std::shared_ptr<const TAnalysis> Analysis);
    // Shows Analysis, which the view keeps while it shows it. Pre: Analysis is not null.
    void Show(std::shared_ptr<const TAnalysis> Analysis);
    // The analysis the view shows; null before the first.
    [[nodiscard]] const std::shared_ptr<const TAnalysis>& Shown() const { return ShownAnalysis; }
    // The context menu, as the user gets it: the copy entry first.
    [[nodiscard]] std::unique_ptr<QMenu> ContextMenu();

protected:
    // Parent is the main window, which the view closes and ends with. Name ends the title; the
    // copy entry reads CopyText and has the object name CopyName.
    TResultView(QWidget* Parent, const QString& Name, const QString& CopyText, const QString& CopyName);

    // Shows the analysis that Shown() now holds.
    virtual void ShowAnalysis(const TAnalysis& Analysis) = 0;
    // Puts what the window shows on the clipboard.
    virtual void Copy() = 0;
    // The size each opening starts with; while the window is open, the size the user gave it stays.
    virtual void FitToContents() {}
    [[nodiscard]] QAction* CopyAction() const { return aCopy; }
    // Adds Action to the context menu, after the entries already there, and makes its shortcut
    // work anywhere in the window.
    void AddEntry(QAction* Action);

    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    QAction* aCopy;
    QList<QAction*> Entries;
    std::shared_ptr<const TAnalysis> ShownAnalysis;
};

}  // namespace Zelvanor2Impl1
