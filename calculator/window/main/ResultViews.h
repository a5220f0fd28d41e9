// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMimeData;
class QWidget;

namespace Zelvanor2Impl1 {

struct TAnalysis;
struct TCalculation;
class TResultView;

// The formula of Calculation in school notation as a clipboard holds it: plain Unicode text, HTML
// with raised powers for a word processor, and MathML (as application/mathml+xml and its
// presentation type) for a formula editor.
[[nodiscard]] QMimeData* FormulaMimeData(const TCalculation& Calculation);

// The windows of a main window that show its newest result, each opened by an entry of the main
// window with a Ctrl shortcut and made when it is first opened.
class TResultViews : public QObject {
    Q_OBJECT

public:
    using TNewest = std::function<std::shared_ptr<const TAnalysis>()>;
    using TMake = TResultView* (*)(QWidget* Parent);

    // The views of Window, which open on what Newest gives.
    TResultViews(QWidget* Window, TNewest Newest);

    // Adds a view opened by the entry Text (object name Name, shortcut Ctrl+Key) and returns that
    // entry; while the entry is disabled for want of a result, its shortcut signals NoResult.
    QAction* Add(const QString& Text, const char* Name, Qt::Key Key, TMake Make);
    // Adds the entry "Als Formel kopieren" (Ctrl+Shift+C), which puts the newest result's formula on the clipboard
    // as FormulaMimeData gives it, and returns it; while it is disabled, its shortcut signals
    // NoResult as the views' do.
    QAction* AddFormulaCopy();
    // Entries that every view takes, beside the views' own entries, when it is made.
    void Share(const QList<QAction*>& Entries);
    // The views' entries, in the order they were added.
    [[nodiscard]] QList<QAction*> Entries() const;
    // Every open view shows Analysis, or closes when it is null.
    void Show(const std::shared_ptr<const TAnalysis>& Analysis);
    void CloseAll();

signals:
    void NoResult();

private:
    // Opens view Index with the newest result, or brings it to the front.
    void Open(std::size_t Index);

    struct TView {
        QAction* Entry;
        TMake Make;
        TResultView* Window = nullptr;
    };
    QWidget* Window;
    TNewest Newest;
    std::vector<TView> Views;
    QList<QAction*> Shared;
};

}  // namespace Zelvanor2Impl1
