// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <QUndoCommand>
#include <functional>

namespace Zelvanor2Impl1 {

class TFieldWidget;

// A change of the texts of some fields, undone and redone as one step. Typing on in a field
// extends the newest step when that is typing in the same field.
class TFieldChange : public QUndoCommand {
public:
    // A step of its own; typing, which later typing in the field may extend; and typing that
    // extends the newest step if that is typing in the same field.
    enum TKind { OwnStep, Typing, TypingOn };

    TFieldChange(QList<TFieldWidget*> Targets, QStringList Before, QStringList After, TKind Kind,
                 QUndoCommand* Parent = nullptr);

    void undo() override;
    void redo() override;
    [[nodiscard]] int id() const override;
    bool mergeWith(const QUndoCommand* Other) override;

private:
    static constexpr int TypingId = 1;

    // The field of a typing step holds its text already when the step is recorded, and setting
    // it again would move the cursor.
    void Show(const QStringList& Texts);

    QList<TFieldWidget*> Targets;
    QStringList Before;
    QStringList After;
    TKind Kind;
};

// A step of the history that does more than change fields: it does Redo after its children (such
// as a TFieldChange made with it as parent) and undoes with Undo after them.
class TWindowStep : public QUndoCommand {
public:
    TWindowStep(std::function<void()> Redo, std::function<void()> Undo);

    void undo() override;
    void redo() override;

private:
    std::function<void()> DoIt;
    std::function<void()> UndoIt;
};

}  // namespace Zelvanor2Impl1
