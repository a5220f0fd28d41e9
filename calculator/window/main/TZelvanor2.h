// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "calculator/Interpolation.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace Zelvanor2Impl1 {

struct TAnalysis;
struct TAnalysisSteps;
enum class TPart;
class TAboutBox;
class TFieldRow;
class THelpWindow;
class TResultArea;
class TResultViews;
class TRuleLine;
class TWindowMessage;
class TWorksheetEntries;

// The main window: a menu bar over eight input fields, "Clear", "Rechne" and the result area. It
// wires the widgets to the interpolation command and supplies the operations the command needs.
// The newest result can be copied as it is printed or as LaTeX, and shown as a graph or as its
// difference scheme in windows of their own, until Clear empties the result area. F1 opens the
// help at the part the focus is in.
class TZelvanor2 : public QWidget, public TCommandHost {
    Q_OBJECT

public:
    explicit TZelvanor2(QWidget* Parent = nullptr);

    // Hears of every part of a result's analysis that could not be worked out, with what its
    // exception said; the window shows the result and says that the part could not be worked out.
    using TFaultHandler = std::function<void(TPart Part, const std::string& What)>;
    // Sets the handler of every window and returns the one before; the first writes a line on
    // standard error.
    static TFaultHandler SetFaultHandler(TFaultHandler Handler);
    // The steps that work out the analysis of each new result, in place of the library's.
    void SetAnalysisSteps(const TAnalysisSteps& Steps);

    // Opens the message box and returns at once; the command's move of the focus to the field it
    // names waits until the box has gone.
    void ShowMessage(const std::string& Text) override;
    void SetScreenCursor(TCursor Cursor) override;
    void AddResultLine(std::string_view Line) override;

public slots:
    void bMemoClearClick();
    void bRechneClick();
    void CopyFormula();
    void CopyLatex();
    // Opens the help at the part that tells of the focused widget: a field, the result area, the
    // graph or the difference scheme; at its start for any other.
    void ShowHelp();
    void ShowAbout();

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void ActiveFormCreate();
    // Places the menu bar and under it the client area's fields, buttons, line below the fields
    // and result area: the layout's 40-pixel cells at its size, wider cells in a wider window.
    void LayOut();
    [[nodiscard]] int MenuBarHeight() const;
    void CreateActions();
    // The menu bar's entries, each the twin of an entry of the context menus, a button or a key.
    void CreateMenus();
    // An entry of Menu that triggers Twin, is enabled as Twin is and shows Twin's shortcut.
    QAction* AddTwin(QMenu* Menu, const QString& Text, QAction* Twin);
    void ConnectSignals();
    // The entries that copy or show the newest result.
    [[nodiscard]] QList<QAction*> ResultActions() const;
    // A view's or the worksheet's shortcut with no result to show: a short note below the fields
    // says so.
    void ShowNoResultNote();
    // After Newest changed: the entries that copy or show a result are enabled exactly when there
    // is one, and the open views show it, or close when it is gone.
    void ShowNewest();
    void ActiveFormActivate();
    // The line below the fields shows the newest result's line while the fields hold what gave it
    // and no note takes its place.
    void ShowRuleLine();
    // Clear as a step of the history: Redo empties the result area and drops the newest result;
    // Undo puts back Lines in front of what the area holds and, if no result came since, Result.
    void ClearResults();
    void RestoreResults(const QString& Lines, const std::shared_ptr<const TAnalysis>& Result);
    // Scrolls the result area to its end, where the newest result is.
    void ShowNewestLine();

    QMenuBar* MenuBar;
    // Everything below the menu bar, laid out on the grid of the layout.
    QWidget* Client;
    QPushButton* bMemoClear;
    QPushButton* bRechne;
    TResultArea* reErgebnis;
    // The eight fields, their history and the note below them.
    TFieldRow* Row;
    TInterpolationCommand Command;
    bool Activated = false;
    // What works out each new result's analysis: the library's steps, unless a test replaced one.
    std::shared_ptr<const TAnalysisSteps> Steps;
    TWindowMessage* Message;

    QAction* aFormelKopieren = nullptr;
    QAction* aLatexKopieren = nullptr;
    QAction* aAlsFormelKopieren = nullptr;
    // The analysis of the newest calculation that gave a result; the copy entries and the views
    // show it.
    std::shared_ptr<const TAnalysis> Newest;
    // The windows that show the newest result.
    TResultViews* Views = nullptr;

    // The newest result on one line: its simpler rule, or the polynomial's next value; a click
    // opens the difference window, which shows it whole.
    TRuleLine* RuleLine;
    // The fields have not changed since the newest result.
    bool FieldsGaveNewest = false;
    QAction* aGraph = nullptr;
    QAction* aDifferenzen = nullptr;
    // The worksheet's entries, on the newest result.
    TWorksheetEntries* Worksheet = nullptr;
    QAction* aHilfe = nullptr;
    // Made when first opened.
    THelpWindow* Help = nullptr;
    TAboutBox* About = nullptr;
};

}  // namespace Zelvanor2Impl1
