// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "calculator/Fields.h"
#include "calculator/Interpolation.h"

class QUndoCommand;
class QUndoStack;

namespace Zelvanor2Impl1 {

class TFieldWidget;
class TRuleLine;

// The row of eight input fields of a window, with what belongs to them: the one history of their
// changes that every field's undo and redo step through, the spreading of a pasted list over them,
// and the note below them that says what a paste did beyond filling the fields or what a
// calculation is missing. The fields and the note are the window's children, placed by Place.
class TFieldRow : public QObject {
    Q_OBJECT

public:
    // Makes the fields e_0 to e_7 in Window, the first six holding the start of the sequence and
    // the two yellow ones empty.
    explicit TFieldRow(QWidget* Window);

    [[nodiscard]] TFieldWidget* Field(int Index) const { return Fields[static_cast<std::size_t>(Index)]; }
    // The fields as the command reads them.
    [[nodiscard]] TFieldList CommandFields() const;
    [[nodiscard]] QUndoStack* History() const { return Stack; }

    // Lays the fields out side by side from (Left, Top), each Cell by Height pixels, and the note
    // in NoteRect.
    void Place(int Left, int Top, int Cell, int Height, const QRect& NoteRect);

    // Spreads the number texts of a pasted list over the fields from field First (from 0) on, as
    // far as there are fields, and puts the focus in the last one filled. A list of two or more
    // from the first field on is a sequence of its own and empties the fields after it. What does
    // not fit is kept as check values when all of it are whole numbers, at most MaxCheckValues;
    // otherwise it is left out. The note says how many went into the fields and how many are check
    // values, or how many did not fit, which fields a new sequence emptied, and then Note, what the
    // reading of the list did beyond cutting it.
    void SpreadList(int First, const QStringList& Numbers, const QString& Note);

    // The check values the last paste from the first field kept: F(9), F(10), … of the pasted
    // sequence, as long as the fields hold what it left in them. Any change of a field's text
    // drops them, with a note; undo back to the paste, or redoing it, brings them back.
    [[nodiscard]] std::vector<std::int32_t> CheckValues() const;
    // Empties the continuation fields, from the last one back, as one step of the history; Also
    // becomes part of that step and is done after the fields and undone after them. Pushes
    // nothing if the fields are empty and Also is null.
    void ClearContinuation(QUndoCommand* Also);

    // Shows Text below the fields until the next change of a field, Clear or calculation, and has
    // it read out.
    void ShowNote(const QString& Text);
    void HideNote();
    [[nodiscard]] bool NoteIsShown() const;

signals:
    // A field's text changed, by the user or by a step of the history.
    void Changed();
    // Enter in a field.
    void Submitted();
    // The note appeared or went.
    void NoteShown(bool Shown);

private:
    // Sets the fields Targets to Texts and the check values to NewChecks, as one step of the
    // history; none if nothing changes.
    void ChangeFields(const QList<TFieldWidget*>& Targets, const QStringList& Texts,
                      const std::vector<std::int32_t>& NewChecks);
    // Puts the user's edit of a field into the history; typing on in the same field extends the
    // newest step.
    void RecordEdit(TFieldWidget* Target, const QString& Before, const QString& After);
    friend class TChecksStep;
    [[nodiscard]] QStringList Texts() const;
    // Whether the fields still hold the texts the check values belong to; says so in the note when
    // a change outside a paste drops them.
    void FollowChecks();

    std::array<TFieldWidget*, FieldCount> Fields{};
    std::vector<std::int32_t> Checks;
    // The fields' texts that Checks belong to, and whether the fields hold them.
    QStringList ChecksFields;
    bool ChecksHeld = false;
    bool InChecksStep = false;
    QUndoStack* Stack;
    TRuleLine* Note;
};

}  // namespace Zelvanor2Impl1
