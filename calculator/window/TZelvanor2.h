// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "calculator/Interpolation.h"
#include "calculator/window/TQtFieldAdapter.h"

class QAction;
class QDialog;
class QLabel;
class QMessageBox;
class QPushButton;
class QShortcut;
class QUndoStack;

namespace Zelvanor2Impl1 {

struct TAnalysis;
class TFieldWidget;
class TResultArea;
class TResultView;
class TRuleLine;
class TWorksheetEntries;

// The main window: eight input fields, "Clear", "Rechne" and the result area. It wires the widgets
// to the interpolation command and supplies the operations the command needs. The newest result
// can be copied as it is printed or as LaTeX, and shown as a graph or as its difference scheme in
// windows of their own, until Clear empties the result area.
class TZelvanor2 : public QWidget, public TCommandHost {
    Q_OBJECT

public:
    explicit TZelvanor2(QWidget* Parent = nullptr);

    void ShowMessage(const std::string& Text) override;
    void SetScreenCursor(TCursor Cursor) override;
    void AddResultLine(std::string_view Line) override;

public slots:
    void bMemoClearClick();
    void bRechneClick();
    void CopyFormula();
    void CopyLatex();
    // Spreads the number texts of a pasted list over the fields from field First (from 0) on, as
    // far as there are fields, and puts the focus in the last one filled. A list from the first
    // field on is a sequence of its own and empties the fields after it.
    void SpreadList(int First, const QStringList& Numbers);

protected:
    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void ActiveFormCreate();
    void CreateFields();
    void CreateActions();
    void ConnectSignals();
    // The entries that copy or show the newest result.
    [[nodiscard]] QList<QAction*> ResultActions() const;
    // Adds a window that shows the newest result, opened by the entry Text (object name Name,
    // shortcut Ctrl+Key) of the result area's menu, and returns that entry.
    QAction* AddView(const QString& Text, const char* Name, Qt::Key Key, TResultView* (*Make)(QWidget* Parent));
    // Opens view Index with the newest result, or brings it to the front.
    void OpenView(std::size_t Index);
    // A view's shortcut with no result to show: a short note below the fields says so.
    void ShowNoResultNote();
    // After Newest changed: the entries that copy or show a result are enabled exactly when there
    // is one, and the open views show it, or close when it is gone.
    void ShowNewest();
    void CloseViews();
    void ActiveFormActivate();
    // The window's own controls, not the windows it owns.
    [[nodiscard]] QList<QWidget*> Controls() const;
    static void SetEnabled(const QList<QWidget*>& Widgets, bool Enabled);
    // Shows Box and returns when it has been dismissed or the window closed it.
    void RunMessage(QMessageBox& Box);
    // Sets the fields Targets to Texts, as one step of the history; none if nothing changes.
    void ChangeFields(const QList<TFieldWidget*>& Targets, const QStringList& Texts);
    // Puts the user's edit of a field into the history; typing on in the same field extends the
    // newest step.
    void RecordEdit(TFieldWidget* Field, const QString& Before, const QString& After);
    // Shows Text below the fields until the next edit or calculation, and has it read out.
    void ShowNote(const QString& Text);
    // Hides the note, and shows the newest result's simpler rule again in its place.
    void HideNote();

    QPushButton* bMemoClear;
    QPushButton* bRechne;
    TResultArea* reErgebnis;
    std::array<TFieldWidget*, FieldCount> Fields{};
    std::array<TQtFieldAdapter, FieldCount> eFeld;
    TInterpolationCommand Command;
    bool Activated = false;

    QAction* aFormelKopieren = nullptr;
    QAction* aLatexKopieren = nullptr;
    // The analysis of the newest calculation that gave a result; the copy entries and the views
    // show it.
    std::shared_ptr<const TAnalysis> Newest;
    // A window that shows the newest result, made when it is first opened.
    struct TView {
        QAction* Entry;
        QShortcut* NoResult;
        TResultView* (*Make)(QWidget* Parent);
        TResultView* Window = nullptr;
    };
    std::vector<TView> Views;
    // The message box while one is shown.
    QDialog* OpenMessage = nullptr;

    // The changes to the fields, by typing, list pastes and Clear, which every field's undo and
    // redo step through.
    QUndoStack* History;
    // A short note below the fields: what a list paste did beyond filling the fields (numbers left
    // over, fields it emptied), or that a view's shortcut found no result to show.
    QLabel* Note;
    // The newest result's simpler rule on one line, when there is one; a click opens the
    // difference window, which shows it whole.
    TRuleLine* RuleLine;
    QAction* aDifferenzen = nullptr;
    // The worksheet's entries, on the newest result.
    TWorksheetEntries* Worksheet = nullptr;
};

}  // namespace Zelvanor2Impl1
