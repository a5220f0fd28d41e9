// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/TFieldRow.h"

#include <QAccessible>
#include <QPalette>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/FieldValues.h"
#include "calculator/window/main/AccessibleRoles.h"
#include "calculator/window/main/FieldChange.h"
#include "calculator/window/main/TFieldWidget.h"
#include "calculator/window/main/TRuleLine.h"

namespace Zelvanor2Impl1 {

namespace {

// The start of the sequence, in the fields before the continuation.
constexpr std::array<const char*, FirstContinuationField> StartValues{"1", "2", "4", "8", "10", "20"};

// Field numbers count from 1, so field index i is named by Name(i + 1).
QString Name(int Number) { return QString::fromStdString(FieldName(Number)); }

// "Nur 32767 von 40000 Zeichen in Feld Nr. 3 eingefügt: mehr fasst das Feld nicht."
QString CutText(int Number, qsizetype Inserted, qsizetype Pasted) {
    // The arguments fill in order: %1 the characters that fit, %2 the characters pasted, %3 the
    // field's name.
    return QStringLiteral("Nur %1 von %2 Zeichen in %3 eingef\u00fcgt: mehr fasst das Feld nicht.")
        .arg(Inserted)
        .arg(Pasted)
        .arg(Name(Number));
}

// The texts as UTF-8, for the command to read.
std::vector<std::string> Utf8(const QStringList& Texts) {
    std::vector<std::string> Converted;
    Converted.reserve(static_cast<std::size_t>(Texts.size()));
    for (const QString& Text : Texts) {
        Converted.push_back(Text.toStdString());
    }
    return Converted;
}

// Views of the texts, which must outlive them.
std::vector<std::string_view> Views(const std::vector<std::string>& Texts) { return {Texts.begin(), Texts.end()}; }

// What the pieces of a pasted list are, in the dative plural: "Zahlen" where each is a whole
// number as the calculation reads it, else "Einträgen" (words, decimal numbers, empty cells).
QString PiecesWord(const QStringList& Pieces) {
    // The UTF-8 copies live in Texts for the whole call, so the views that AllWholeNumbers reads
    // stay valid.
    const std::vector<std::string> Texts = Utf8(Pieces);
    return AllWholeNumbers(Views(Texts)) ? QStringLiteral("Zahlen") : QStringLiteral("Eintr\u00e4gen");
}

// The check values the texts are, or nothing where one is not a whole number.
std::optional<std::vector<std::int32_t>> CheckValuesOf(const QStringList& Checks) {
    const std::vector<std::string> Texts = Utf8(Checks);
    TCheckValues Read = ReadCheckValues(Views(Texts));
    // Any report from the reading means at least one text is not a check value, and then none of
    // them are kept.
    if (Read.Report) {
        return std::nullopt;
    }
    return std::move(Read.Values);
}

}  // namespace

// A paste that changes the check values: its field changes, its children, and then the check
// values and the field texts they belong to. Dropping or bringing back check values here is the
// paste's doing, which its own note speaks of.
class TChecksStep : public QUndoCommand {
public:
    // Row.Checks and Row.ChecksFields are taken when the step is made, before it is pushed, so
    // they are the state before the paste; AfterFields stays empty until the first redo.
    TChecksStep(TFieldRow& Row, std::vector<std::int32_t> After)
        : Row(Row), AfterChecks(std::move(After)), BeforeChecks(Row.Checks), BeforeFields(Row.ChecksFields) {}

    // The child field changes run first with InChecksStep set, so the textChanged they cause
    // recomputes the check state without the note that they were dropped.
    void redo() override {
        Apply([this] { QUndoCommand::redo(); });
        // The fields' texts after the change are recorded on the first redo only; later redos
        // reuse them, so redoing restores the same pairing of check values and texts.
        if (AfterFields.isEmpty()) {
            AfterFields = Row.Texts();
        }
        Set(AfterChecks, AfterFields);
    }

    // The children are undone first, then the check values before the paste and their texts are
    // put back.
    void undo() override {
        Apply([this] { QUndoCommand::undo(); });
        Set(BeforeChecks, BeforeFields);
    }

private:
    template <class TWork>
    void Apply(TWork&& Work) {
        Row.InChecksStep = true;
        Work();
        Row.InChecksStep = false;
    }

    void Set(const std::vector<std::int32_t>& Checks, const QStringList& Fields) {
        Row.Checks = Checks;
        Row.ChecksFields = Fields;
        // Recomputes ChecksHeld against the fields as they now stand, so CheckValues gives the
        // restored values only if the fields match them.
        Row.FollowChecks();
    }

    TFieldRow& Row;
    std::vector<std::int32_t> AfterChecks;
    QStringList AfterFields;
    std::vector<std::int32_t> BeforeChecks;
    QStringList BeforeFields;
};

// The history belongs to the row, while the fields and the note are children of Window.
TFieldRow::TFieldRow(QWidget* Window) : QObject(Window), Stack(new QUndoStack(this)), Note(new TRuleLine(Window)) {
    for (int i = 0; i < FieldCount; ++i) {
        auto* Edit = new TFieldWidget(Window);
        Edit->setObjectName(QStringLiteral("e_%1").arg(i));
        Edit->setAccessibleName(Name(i + 1));
        const QString What = IsContinuationField(i)
                                 ? QStringLiteral("Gelbes Feld: setzt die Folge fort, eine ganze Zahl")
                                 : QStringLiteral("Ein Wert der Folge, eine ganze Zahl");
        // Only the last field's purpose says it may stay empty.
        const QString Optional = i == FieldCount - 1
                                     ? QStringLiteral("; darf leer bleiben, dann rechnet Rechne mit sieben Werten")
                                     : QString();
        Edit->SetPurpose(What + Optional +
                         QStringLiteral(". Enter rechnet; Strg+V f\u00fcgt auch eine Liste von Zahlen ein."));
        // StartValues has exactly FirstContinuationField entries, one for each field before the
        // continuation, so the index stays in range.
        if (!IsContinuationField(i)) {
            Edit->setText(QString::fromLatin1(StartValues[static_cast<std::size_t>(i)]));
        } else {
            // The fields the user fills: yellow, with black text on any desktop palette.
            QPalette Palette = Edit->palette();
            Palette.setColor(QPalette::Base, Qt::yellow);
            Palette.setColor(QPalette::Text, Qt::black);
            Edit->setPalette(Palette);
            Edit->setAccessibleDescription(QStringLiteral("Fortsetzung der Folge"));
        }
        // Every field shares the one stack, so undo in any field steps back through changes to all
        // of them.
        Edit->SetHistory(Stack);
        Fields[static_cast<std::size_t>(i)] = Edit;
        connect(Edit, &QLineEdit::returnPressed, this, &TFieldRow::Submitted);
        // Any change to a field ends the note.
        connect(Edit, &QLineEdit::textChanged, this, [this] {
            HideNote();
            FollowChecks();
            emit Changed();
        });
        connect(Edit, &TFieldWidget::ListPasted, this,
                [this, i](const QStringList& Numbers, const QString& Note) { SpreadList(i, Numbers, Note); });
        connect(Edit, &TFieldWidget::PasteRefused, this,
                [this](const QString& Why) { ShowNote(QStringLiteral("Nichts eingef\u00fcgt: ") + Why); });
        connect(Edit, &TFieldWidget::Edited, this,
                [this, Edit](const QString& Before, const QString& After) { RecordEdit(Edit, Before, After); });
        connect(Edit, &TFieldWidget::Cut, this,
                [this, i](int Inserted, int Pasted) { ShowNote(CutText(i + 1, Inserted, Pasted)); });
    }
    Note->setObjectName(QString::fromLatin1(NoteName));
    Note->hide();
}

TFieldList TFieldRow::CommandFields() const {
    TFieldList List{};
    std::copy(Fields.begin(), Fields.end(), List.begin());
    return List;
}

void TFieldRow::Place(int Left, int Top, int Cell, int Height, const QRect& NoteRect) {
    for (int i = 0; i < FieldCount; ++i) {
        // Fields sit Cell pixels apart: with Left 10 and Cell 50, field index 3 starts at x 160.
        Field(i)->setGeometry(Left + Cell * i, Top, Cell, Height);
    }
    Note->setGeometry(NoteRect);
}

void TFieldRow::SpreadList(int First, const QStringList& Numbers, const QString& Note) {
    HideNote();
    const TValueSplit Split = SplitValues(static_cast<std::size_t>(Numbers.size()), static_cast<std::size_t>(First));
    const auto Count = static_cast<int>(Split.Fields);
    // From the first field, a list of two or more reaches to the last field, so the fields after
    // it are emptied: with 3 numbers, fields 4 to 8 get empty texts. Otherwise only the fields
    // filled are touched.
    const int End = First == 0 && Numbers.size() > 1 ? FieldCount : First + Count;
    QList<TFieldWidget*> Targets;
    QStringList Texts;
    bool EmptiesAField = false;
    QStringList Cut;
    for (int i = First; i < End; ++i) {
        Targets.append(Field(i));
        Texts.append(i < First + Count ? Numbers[i - First] : QString());
        // A field counts as emptied only if it held text before the paste.
        EmptiesAField = EmptiesAField || (i >= First + Count && !Field(i)->text().isEmpty());
        // Each text longer than its field's maxLength adds its own cut sentence, said after the
        // main one.
        if (Texts.last().size() > Field(i)->maxLength()) {
            Cut.append(CutText(i + 1, Field(i)->maxLength(), Texts.last().size()));
        }
    }
    // Only a sequence of its own, from the first field, has check values; a list pasted into a
    // later field leaves them to the change of its fields.
    const std::optional<std::vector<std::int32_t>> NewChecks = First != 0        ? Checks
                                                               : Split.Rest != 0 ? std::nullopt
                                                                                 : CheckValuesOf(Numbers.mid(Count));
    // nullopt becomes an empty vector, which drops any check values held.
    ChangeFields(Targets, Texts, NewChecks.value_or(std::vector<std::int32_t>{}));
    TFieldWidget* Last = Field(First + Count - 1);
    Last->setFocus(Qt::OtherFocusReason);
    Last->end(false);
    QStringList Said;
    // Only one of the three first sentences is said: the check values kept, the numbers that found
    // no field, or the fields a new sequence emptied.
    if (Split.Checks != 0 && NewChecks) {
        // The noun is nominative in this sentence, so the dative word that PiecesWord gives only
        // decides between "Zahlen" and "Einträge".
        const bool AllNumbers = PiecesWord(Numbers.mid(0, Count)) == QStringLiteral("Zahlen");
        Said.append(QStringLiteral("%1 %2 in den Feldern, %3 weitere als Pr\u00fcfwerte.")
                        .arg(Count)
                        .arg(AllNumbers ? QStringLiteral("Zahlen") : QStringLiteral("Eintr\u00e4ge"))
                        .arg(Numbers.size() - Count));
    } else if (Count < Numbers.size()) {
        Said.append(QStringLiteral("Nur %1 von %2 %3 eingef\u00fcgt: nach %4 gibt es kein Feld mehr.")
                        .arg(Count)
                        .arg(Numbers.size())
                        .arg(PiecesWord(Numbers), Name(FieldCount)));
    } else if (EmptiesAField) {
        // With First 0, Count 6 and eight fields this names fields 7 to 8 with "sind"; with Count
        // 7 only field 8 is named, with "ist".
        const QString Emptied = First + Count + 1 == FieldCount ? Name(FieldCount) + QStringLiteral(" ist")
                                                                : Name(First + Count + 1) + QStringLiteral(" bis ") +
                                                                      Name(FieldCount) + QStringLiteral(" sind");
        Said.append(
            QStringLiteral("Neue Folge aus %1 %2: %3 jetzt leer.").arg(Count).arg(PiecesWord(Numbers), Emptied));
    }
    Said.append(Cut);
    if (!Note.isEmpty()) {
        Said.append(Note);
    }
    // With nothing to say, the note stays hidden, as HideNote left it at the start.
    if (!Said.isEmpty()) {
        ShowNote(Said.join(QLatin1Char(' ')));
    }
}

void TFieldRow::ClearContinuation(QUndoCommand* Also) {
    QList<TFieldWidget*> Continuation;
    QStringList Before;
    // The continuation fields are collected from the last one back, and their texts in the same
    // order.
    for (int i = FieldCount - 1; i >= FirstContinuationField; --i) {
        Continuation.append(Field(i));
        Before.append(Field(i)->text());
    }
    const QStringList Empty(Continuation.size(), QString());
    // Empty fields and no Also push nothing, so the history gains no empty step.
    if (Before == Empty && Also == nullptr) {
        return;
    }
    QUndoCommand* Step = Also != nullptr ? Also : new QUndoCommand;
    // The field change is made a child of Step, so both are done and undone as one entry of the
    // history.
    new TFieldChange(Continuation, Before, Empty, TFieldChange::OwnStep, Step);
    // QUndoStack::push runs the step's redo at once, which empties the fields.
    Stack->push(Step);
}

QStringList TFieldRow::Texts() const {
    QStringList Texts;
    for (const TFieldWidget* Target : Fields) {
        Texts.append(Target->text());
    }
    return Texts;
}

std::vector<std::int32_t> TFieldRow::CheckValues() const { return ChecksHeld ? Checks : std::vector<std::int32_t>{}; }

void TFieldRow::FollowChecks() {
    // The check values hold only while there are some and every field's text equals the text it
    // had when they were kept.
    const bool Held = !Checks.empty() && Texts() == ChecksFields;
    // The note is shown only when they go from held to dropped, and not inside a TChecksStep, so
    // undoing or redoing a paste is silent.
    if (ChecksHeld && !Held && !InChecksStep) {
        ShowNote(QStringLiteral("%1 Pr\u00fcfwerte verworfen: sie geh\u00f6rten zur eingef\u00fcgten Folge.")
                     .arg(Checks.size()));
    }
    ChecksHeld = Held;
}

void TFieldRow::ChangeFields(const QList<TFieldWidget*>& Targets, const QStringList& Texts,
                             const std::vector<std::int32_t>& NewChecks) {
    QStringList Before;
    for (const TFieldWidget* Target : Targets) {
        Before.append(Target->text());
    }
    // A change of check values always makes a TChecksStep, even when the texts stay the same;
    // otherwise a step is pushed only if some text differs.
    if (NewChecks != Checks) {
        auto* Step = new TChecksStep(*this, NewChecks);
        new TFieldChange(Targets, Before, Texts, TFieldChange::OwnStep, Step);
        Stack->push(Step);
    } else if (Before != Texts) {
        Stack->push(new TFieldChange(Targets, Before, Texts, TFieldChange::OwnStep));
    }
}

void TFieldRow::RecordEdit(TFieldWidget* Target, const QString& Before, const QString& After) {
    // An edit that leaves the text as it was adds no step.
    if (Before != After) {
        // Typing after an undo starts a step of its own.
        Stack->push(new TFieldChange({Target}, {Before}, {After},
                                     Stack->canRedo() ? TFieldChange::Typing : TFieldChange::TypingOn));
    }
}

// Each call replaces the text and emits NoteShown(true), even when the note was already shown.
void TFieldRow::ShowNote(const QString& Text) {
    Note->SetFullText(Text);
    Note->show();
    emit NoteShown(true);
    // Read out at once, as a message box is, wherever the focus is.
    QAccessibleEvent Alert(Note, QAccessible::Alert);
    QAccessible::updateAccessibility(&Alert);
}

void TFieldRow::HideNote() {
    // NoteShown(false) is emitted only when a shown note actually goes.
    if (!NoteIsShown()) {
        return;
    }
    Note->hide();
    emit NoteShown(false);
}

bool TFieldRow::NoteIsShown() const { return !Note->isHidden(); }

}  // namespace Zelvanor2Impl1
