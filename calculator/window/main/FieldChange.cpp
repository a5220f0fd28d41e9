// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/FieldChange.h"

#include <utility>

#include "calculator/window/main/TFieldWidget.h"

namespace Zelvanor2Impl1 {

TFieldChange::TFieldChange(QList<TFieldWidget*> Targets, QStringList Before, QStringList After, TKind Kind,
                           QUndoCommand* Parent)
    : QUndoCommand(Parent),
      Targets(std::move(Targets)),
      Before(std::move(Before)),
      After(std::move(After)),
      Kind(Kind) {}

void TFieldChange::undo() { Show(Before); }

void TFieldChange::redo() { Show(After); }

int TFieldChange::id() const { return Kind == OwnStep ? -1 : TypingId; }

bool TFieldChange::mergeWith(const QUndoCommand* Other) {
    // The history merges only steps of the same id, and only typing has this one.
    const auto& Next = static_cast<const TFieldChange&>(*Other);
    if (Next.Kind != TypingOn || Next.Targets != Targets) {
        return false;
    }
    After = Next.After;
    // Typing that ends where it began leaves nothing to undo.
    setObsolete(After == Before);
    return true;
}

void TFieldChange::Show(const QStringList& Texts) {
    for (qsizetype i = 0; i < Targets.size(); ++i) {
        if (Targets[i]->text() != Texts[i]) {
            Targets[i]->setText(Texts[i]);
        }
    }
}

TWindowStep::TWindowStep(std::function<void()> Redo, std::function<void()> Undo)
    : DoIt(std::move(Redo)), UndoIt(std::move(Undo)) {}

void TWindowStep::redo() {
    QUndoCommand::redo();
    DoIt();
}

void TWindowStep::undo() {
    QUndoCommand::undo();
    UndoIt();
}

}  // namespace Zelvanor2Impl1
