// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/TFieldWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUndoStack>
#include <QValidator>
#include <memory>
#include <utility>

#include "calculator/NumberList.h"
#include "calculator/window/KeyboardMenu.h"

namespace Zelvanor2Impl1 {

namespace {

// The line edit's own clear space on each side of its text.
constexpr int TextMargin = 2;

// U+0000 to U+001F and U+007F, which never enter a field.
bool IsControlCharacter(QChar Character) {
    const char16_t C = Character.unicode();
    return C < 0x20 || C == 0x7F;
}

QString WithoutControlCharacters(QString Text) {
    Text.removeIf(IsControlCharacter);
    return Text;
}

// Accepts every text once its control characters are taken out; whether it is a number is for
// the calculation to say.
class TNoControlCharacters : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& Input, int& Position) const override {
        for (qsizetype i = Input.size() - 1; i >= 0; --i) {
            if (IsControlCharacter(Input.at(i))) {
                Input.remove(i, 1);
                if (Position > i) {
                    --Position;
                }
            }
        }
        return Acceptable;
    }
};

// Ctrl+Shift+Z and Ctrl+Y both redo, whichever of them the desktop's own key bindings name.
bool IsRedoKey(const QKeyEvent& Event) {
    const QKeyCombination Key = Event.keyCombination();
    return Event.matches(QKeySequence::Redo) || Key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           Key == (Qt::CTRL | Qt::Key_Y);
}

// Takes the menu entry Entry from the line edit's Slot, if the menu connected it to that one, and
// says whether it did; older Qt versions connect by name, newer ones by function.
bool TakeEntry(QAction* Entry, QLineEdit* Edit, const char* SlotName, void (QLineEdit::*Slot)()) {
    return QObject::disconnect(Entry, SIGNAL(triggered()), Edit, SlotName) ||
           QObject::disconnect(Entry, &QAction::triggered, Edit, Slot);
}

}  // namespace

TFieldWidget::TFieldWidget(QWidget* Parent) : QLineEdit(Parent) {
    setValidator(new TNoControlCharacters(this));
    // Qt signals a user's edit (textEdited) just before the change it makes (textChanged).
    connect(this, &QLineEdit::textEdited, this, [this](const QString& After) {
        UserEdit = true;
        emit Edited(QString::fromStdString(Utf8), After);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& Now) {
        Utf8 = Now.toStdString();
        UpdateToolTip();
        // A text set by the program shows from its start, as one left by the user does.
        if (!UserEdit && !hasFocus()) {
            CursorOnReturn = static_cast<int>(Now.size());
            home(false);
        }
        UserEdit = false;
    });
}

void TFieldWidget::SetFocus() {
    const TFocusMove Move = [Field = QPointer<TFieldWidget>(this)] {
        if (Field != nullptr) {
            Field->setFocus(Qt::OtherFocusReason);
            Field->selectAll();
        }
    };
    if (FocusRoute) {
        FocusRoute(Move);
    } else {
        Move();
    }
}

void TFieldWidget::SetFocusRoute(std::function<void(const TFocusMove& Move)> Route) { FocusRoute = std::move(Route); }

void TFieldWidget::SetPurpose(const QString& Text) {
    Purpose = Text;
    UpdateToolTip();
}

void TFieldWidget::focusInEvent(QFocusEvent* Event) {
    // A click puts the cursor where it is, and Tab selects the text; the program's focus brings it
    // back where it was before the field showed its start. A selection that the program made while
    // the field had no focus stays, such as the one SetFocus makes after a message: the focus
    // arrives only when the window system activates the window again after the box.
    const Qt::FocusReason Reason = Event->reason();
    if (Reason != Qt::MouseFocusReason && Reason != Qt::TabFocusReason && Reason != Qt::BacktabFocusReason &&
        Reason != Qt::ShortcutFocusReason && Reason != Qt::PopupFocusReason && !hasSelectedText()) {
        setCursorPosition(CursorOnReturn);
    }
    QLineEdit::focusInEvent(Event);
}

void TFieldWidget::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    // A popup (the context menu) takes the focus only for a moment.
    if (Event->reason() != Qt::PopupFocusReason) {
        CursorOnReturn = cursorPosition();
        home(false);
    }
}

void TFieldWidget::SetHistory(QUndoStack* Stack) { History = Stack; }

bool TFieldWidget::HandOnList(const QString& Text) {
    const std::string Plain = PlainText(Text.toStdString());
    const TNumberList List = ReadNumberList(Plain);
    if (!List.Refusal.empty()) {
        emit PasteRefused(QString::fromStdString(List.Refusal));
        return true;
    }
    QStringList Numbers;
    for (const std::string_view Piece : List.Pieces) {
        Numbers.append(QString::fromUtf8(Piece.data(), static_cast<qsizetype>(Piece.size())));
    }
    // A copied cell ends in its line break, and takes the place of the field's text as it was
    // copied, less its control characters; with a label beside it, the number alone. A number
    // written in digit groups takes the field's place too, with its digits joined.
    const bool Cell = List.Pieces.size() == 1 && (Text.endsWith(QLatin1Char('\n')) || Text.endsWith(QLatin1Char('\r')));
    const QString Note = QString::fromStdString(ListNote(List));
    if (Cell && Note.isEmpty()) {
        selectAll();
        InsertWhole(WithoutControlCharacters(QString::fromStdString(Plain)));
        return true;
    }
    if (List.Pieces.size() < 2 && !Cell && List.JoinedCount == 0) {
        return false;
    }
    emit ListPasted(Numbers, Note);
    return true;
}

void TFieldWidget::InsertWhole(const QString& Text) {
    const qsizetype Kept = text().size() - selectedText().size();
    insert(Text);
    ReportCut(text().size() - Kept, Text.size());
}

void TFieldWidget::ReportCut(qsizetype Inserted, qsizetype Pasted) {
    if (Inserted < Pasted) {
        emit Cut(static_cast<int>(Inserted), static_cast<int>(Pasted));
    }
}

void TFieldWidget::Paste(QClipboard::Mode Mode) {
    const QString Text = QGuiApplication::clipboard()->text(Mode);
    if (isReadOnly() || HandOnList(Text)) {
        return;
    }
    // A clipboard without text (an image, HTML alone, nothing at all) or with control characters
    // alone has nothing to insert, and leaves the field as it is, a selection and the history too.
    const QString Clean = WithoutControlCharacters(QString::fromStdString(PlainText(Text.toStdString())));
    if (Clean.isEmpty()) {
        return;
    }
    if (Mode == QClipboard::Selection) {
        deselect();
    }
    InsertWhole(Clean);
}

void TFieldWidget::keyPressEvent(QKeyEvent* Event) {
    if (IsContextMenuKey(*Event)) {
        OpenContextMenuAtCursor(*this);
        return;
    }
    if (Event == QKeySequence::Paste) {
        Paste(QClipboard::Clipboard);
        Event->accept();
        return;
    }
    if (History != nullptr && (Event == QKeySequence::Undo || IsRedoKey(*Event))) {
        if (Event == QKeySequence::Undo) {
            History->undo();
        } else {
            History->redo();
        }
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

void TFieldWidget::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        Paste(QClipboard::Selection);
        Event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(Event);
}

void TFieldWidget::dropEvent(QDropEvent* Event) {
    // Text dragged within the field itself is only moved.
    const bool FromElsewhere = Event->source() != this && Event->mimeData()->hasText() && !isReadOnly();
    if (FromElsewhere && HandOnList(Event->mimeData()->text())) {
        Event->acceptProposedAction();
        return;
    }
    // The line edit puts the text in at the pointer, beside the field's whole text.
    const qsizetype Before = text().size();
    QLineEdit::dropEvent(Event);
    if (FromElsewhere) {
        ReportCut(text().size() - Before, WithoutControlCharacters(Event->mimeData()->text()).size());
    }
}

void TFieldWidget::contextMenuEvent(QContextMenuEvent* Event) {
    std::unique_ptr<QMenu> Menu(createStandardContextMenu());
    // The menu's paste entry pastes a list as Ctrl+V does, and its undo and redo entries step
    // through the window's history as the keys do.
    for (QAction* Entry : Menu->actions()) {
        if (TakeEntry(Entry, this, SLOT(paste()), &QLineEdit::paste)) {
            connect(Entry, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        } else if (History != nullptr && TakeEntry(Entry, this, SLOT(undo()), &QLineEdit::undo)) {
            Entry->setEnabled(History->canUndo());
            connect(Entry, &QAction::triggered, History, &QUndoStack::undo);
        } else if (History != nullptr && TakeEntry(Entry, this, SLOT(redo()), &QLineEdit::redo)) {
            Entry->setEnabled(History->canRedo());
            connect(Entry, &QAction::triggered, History, &QUndoStack::redo);
        }
    }
    PopUp(std::move(Menu), Event->globalPos());
}

void TFieldWidget::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    UpdateToolTip();
}

void TFieldWidget::UpdateToolTip() {
    QStyleOptionFrame Option;
    initStyleOption(&Option);
    const int Room = style()->subElementRect(QStyle::SE_LineEditContents, &Option, this).width() - 2 * TextMargin;
    setToolTip(fontMetrics().horizontalAdvance(text()) > Room ? text() : Purpose);
}

}  // namespace Zelvanor2Impl1
