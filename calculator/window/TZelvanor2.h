// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calculator/Interpolation.h"
#include "calculator/window/TQtFieldAdapter.h"

class QAction;
class QDialog;
class QLabel;
class QMessageBox;
class QPushButton;
class QShortcut;
class QTimer;

namespace Zelvanor2Impl1 {

class TResultArea;
class TResultView;

// The main window: eight input fields, "Clear", "Rechne" and the result area. It wires the widgets
// to the interpolation command and supplies the operations the command needs. The newest result
// can be copied as it is printed or as LaTeX, and shown as a graph or as its difference scheme in
// windows of their own, until Clear empties the result area.
class TZelvanor2 : public QWidget, public TCommandHost {
    Q_OBJECT

public:
    explicit TZelvanor2(QWidget* Parent = nullptr);

    // Once the window is first painted, draws a graph out of sight, so that the first Ctrl+G
    // costs about what a later one does. The program asks for it; tests leave it out.
    void WarmUpViewsAfterFirstPaint();

    void ShowMessage(const std::string& Text) override;
    void SetScreenCursor(TCursor Cursor) override;
    void AddResultLine(std::string_view Line) override;

public slots:
    void bMemoClearClick();
    void bRechneClick();
    void CopyFormula();
    void CopyLatex();
    // Spreads the number texts of a pasted list over the fields from field First (from 0) on, as
    // far as there are fields, and puts the focus in the last one filled.
    void PasteList(int First, const QStringList& Numbers);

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
    // shortcut Ctrl+Key) of the result area's menu.
    void AddView(const QString& Text, const char* Name, Qt::Key Key, TResultView* (*Make)(QWidget* Parent));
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
    // Ctrl+Z in field Index: if the newest list paste filled it, brings back what all the fields
    // it filled held before, and says so.
    bool UndoListPaste(int Index);
    // Any change to a field ends the list paste's undo and its note.
    void FieldChanged();

    QPushButton* bMemoClear;
    QPushButton* bRechne;
    TResultArea* reErgebnis;
    std::array<TQtFieldAdapter, FieldCount> eFeld;
    TInterpolationCommand Command;
    bool Activated = false;
    bool WarmUpPending = false;

    QAction* aFormelKopieren = nullptr;
    QAction* aLatexKopieren = nullptr;
    // The newest calculation that gave a result; the copy entries and the views show it.
    std::optional<TCalculation> Newest;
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

    // The newest list paste, while the fields it filled are unchanged: the first field it filled
    // and the texts the fields held before.
    struct TListPaste {
        int First;
        QStringList Before;
    };
    std::optional<TListPaste> LastListPaste;
    bool FillingFields = false;
    // A short note below the fields that a list had more numbers than fields.
    QLabel* PasteNote;
    QTimer* PasteNoteTimer;
    // The note, in the same place, that a view's shortcut found no result to show.
    QLabel* NoResultNote;
    QTimer* NoResultNoteTimer;
};

}  // namespace Zelvanor2Impl1
