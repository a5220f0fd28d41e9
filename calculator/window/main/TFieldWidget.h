// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <string>

#include "calculator/Platform.h"

class QUndoStack;

namespace Zelvanor2Impl1 {

// A move of the keyboard focus, made at once or kept for later.
using TFocusMove = std::function<void()>;

// An input field, and the command's view of it: drops control characters as text enters it (a
// pasted "7" and line break is "7"); its tooltip shows its whole text when the text is wider than
// the field, and otherwise what the field is for; without the focus it shows the start of its
// text, where the sign and the first digits are. A paste or drop of several numbers ("1, 2, 4", a
// copied line with a label or an ellipsis) is not inserted but handed on, for the window to spread
// over the fields, and so is a single copied spreadsheet cell (a text ending in a line break),
// which replaces the field's text, and so does a number written in digit groups, with its digits
// joined. A paste that the reading refuses changes nothing. A minus sign or dash before a digit in
// a paste becomes "-", and invisible format characters go. A paste with nothing to insert changes
// nothing, and one that the field's length cuts says so.
// Its undo and redo, by key or from the context menu, step through the window's history of all
// the fields. Shift+F10 opens its context menu as the Menu key does.
class TFieldWidget : public QLineEdit, public TEditField {
    Q_OBJECT

public:
    explicit TFieldWidget(QWidget* Parent);

    // The text in UTF-8, kept up to date as the text changes, so the view stays valid until
    // then, however often it is asked for.
    [[nodiscard]] std::string_view Text() const override { return Utf8; }
    // Takes the focus with the whole text selected, so typing replaces the value a message
    // complained about; through the focus route where one is set.
    void SetFocus() override;
    // Where SetFocus sends its move of the focus: the window's message box, which holds it back
    // while a message is open, since the command moves the focus right after its message.
    void SetFocusRoute(std::function<void(const TFocusMove& Move)> Route);

    // What the field is for: its tooltip while its text fits it.
    void SetPurpose(const QString& Text);

    // The history that Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and the context menu's "Rückgängig" and
    // "Wiederherstellen" step through, in place of the field's own.
    void SetHistory(QUndoStack* Stack);

signals:
    // The number texts of a pasted or dropped list, for this field and the ones after it: at
    // least two, or the one of a copied cell or a grouped number; Note says what the reading did
    // beyond cutting the text (what it left out, the numbers it joined), or is empty.
    void ListPasted(const QStringList& Numbers, const QString& Note);
    // A paste or drop that was not taken, and why.
    void PasteRefused(const QString& Why);
    // The user changed the text, by typing, cutting, pasting or dropping; a text set by the
    // program is no edit.
    void Edited(const QString& Before, const QString& After);
    // A paste or drop of Pasted characters put in only the first Inserted: the field holds no more
    // (its maxLength).
    void Cut(int Inserted, int Pasted);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void UpdateToolTip();
    // Hands Text on if it is a list, and says whether it was.
    bool HandOnList(const QString& Text);
    void Paste(QClipboard::Mode Mode);
    // Puts Text, free of control characters, in place of the selection or at the cursor, and
    // reports what the field's maxLength cut off it.
    void InsertWhole(const QString& Text);
    void ReportCut(qsizetype Inserted, qsizetype Pasted);

    QUndoStack* History = nullptr;
    std::function<void(const TFocusMove& Move)> FocusRoute;
    QString Purpose;
    // Where the cursor goes when the program gives the field the focus: where the user left it,
    // or the end of a text set since.
    int CursorOnReturn = 0;
    // The text as of its newest change; at a user's edit still the text before it.
    std::string Utf8;
    // The change under way is the user's edit.
    bool UserEdit = false;
};

}  // namespace Zelvanor2Impl1
