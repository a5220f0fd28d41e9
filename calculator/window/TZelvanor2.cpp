// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/TZelvanor2.h"

#include <algorithm>
#include <initializer_list>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QToolTip>
#include <QUndoStack>

#include "calculator/Analysis.h"
#include "calculator/PolynomialText.h"
#include "calculator/RuleText.h"
#include "calculator/window/FieldChange.h"
#include "calculator/window/TDifferenceWindow.h"
#include "calculator/window/TFieldWidget.h"
#include "calculator/window/TGraphWindow.h"
#include "calculator/window/TResultArea.h"
#include "calculator/window/TResultView.h"
#include "calculator/window/TRuleLine.h"
#include "calculator/window/Worksheet.h"

namespace Zelvanor2Impl1 {

namespace {

// The layout grid: a 20-pixel margin, cells 40 wide and 20 high.
constexpr int Margin = 20;
constexpr int CellWidth = 40;
constexpr int CellHeight = 20;
constexpr int Gap = 10;

// The content area of the 456 by 205 window of the layout, less its frame.
constexpr int ClientWidth = 448;
constexpr int ClientHeight = 178;
constexpr int ResultTop = 56;
constexpr int ResultHeight = 113;
// The result area ends under the right edge of "Rechne".
constexpr int ResultWidth = 10 * CellWidth + Gap;
constexpr int ResultRightMargin = ClientWidth - Margin - ResultWidth;
constexpr int ResultBottomMargin = ClientHeight - ResultTop - ResultHeight;
// The paste note sits in the free row between the fields and the result area.
constexpr int NoteTop = Margin + CellHeight;
constexpr int NoteHeight = ResultTop - NoteTop;

// The start of the sequence, in the fields before the continuation.
constexpr std::array<const char*, FirstContinuationField> StartValues{"1", "2", "4", "8", "10", "20"};

// The smallest text a button label is shrunk to.
constexpr int MinimumLabelPixels = 8;
// Clear space on each side of a button label.
constexpr int LabelPadding = 2;

// A caption such as "Rechne" is wider than a 40-pixel cell in many desktop fonts; rather than clip
// it, the buttons' text is made just small enough for every caption to fit, the same for all.
void FitLabels(std::initializer_list<QPushButton*> Buttons) {
    QFont Font = (*Buttons.begin())->font();
    // A font given in points is shrunk in pixels all the same, from the size it is drawn at.
    if (Font.pixelSize() < 0) {
        Font.setPixelSize(QFontInfo(Font).pixelSize());
    }
    const auto Fits = [&Font](QPushButton* Button) {
        QStyleOptionButton Option;
        Option.initFrom(Button);
        Option.text = Button->text();
        const QRect Contents = Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
        return QFontMetrics(Font).horizontalAdvance(Button->text()) <= Contents.width() - 2 * LabelPadding;
    };
    while (Font.pixelSize() > MinimumLabelPixels && !std::all_of(Buttons.begin(), Buttons.end(), Fits)) {
        Font.setPixelSize(Font.pixelSize() - 1);
    }
    for (QPushButton* Button : Buttons) {
        Button->setFont(Font);
    }
}

// The program's windows are windows to a screen reader too, not the filler that a plain widget
// would be. Qt asks for each class from the object's own up, so the views' base answers for all.
QAccessibleInterface* AccessibleWindow(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(TZelvanor2::staticMetaObject.className()) ||
        ClassName == QLatin1String(TResultView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    }
    return nullptr;
}

// The paste note is an alert to a screen reader, which reads it out when it appears; its name is
// its text.
class TAccessibleNote : public QAccessibleWidget {
public:
    explicit TAccessibleNote(QLabel* Note) : QAccessibleWidget(Note, QAccessible::AlertMessage) {}

    [[nodiscard]] QString text(QAccessible::Text Kind) const override {
        return Kind == QAccessible::Name ? static_cast<const QLabel*>(widget())->text() : QAccessibleWidget::text(Kind);
    }
};

constexpr const char* NoteName = "hinweis";

QAccessibleInterface* AccessibleNote(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("QLabel") && Object->objectName() == QLatin1String(NoteName)) {
        return new TAccessibleNote(static_cast<QLabel*>(Object));
    }
    return nullptr;
}

template <class TWindow>
TResultView* MakeView(QWidget* Parent) {
    return new TWindow(Parent);
}

}  // namespace

TZelvanor2::TZelvanor2(QWidget* Parent)
    : QWidget(Parent),
      bMemoClear(new QPushButton(QStringLiteral("Clear"), this)),
      bRechne(new QPushButton(QStringLiteral("Rechne"), this)),
      reErgebnis(new TResultArea(this)),
      Command(*this, FieldPointers(eFeld)),
      History(new QUndoStack(this)),
      Note(new QLabel(this)),
      RuleLine(new TRuleLine(this)) {
    QAccessible::installFactory(AccessibleWindow);
    QAccessible::installFactory(AccessibleNote);
    setWindowTitle(QStringLiteral("Zelvanor2"));
    // The desktop's UI font at the layout's 11-pixel size, which the 40 by 20 cells are made for.
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);
    bMemoClear->setObjectName(QStringLiteral("bMemoClear"));
    bRechne->setObjectName(QStringLiteral("bRechne"));
    reErgebnis->setObjectName(QStringLiteral("reErgebnis"));
    reErgebnis->setTabChangesFocus(true);
    reErgebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    reErgebnis->setToolTip(
        QStringLiteral("Die Ergebnisse, eines je Zeile. Rechtsklick, Men\u00fctaste oder Umschalt+F10: Graph anzeigen "
                       "(Strg+G), Differenzen anzeigen (Strg+D), Formel oder LaTeX kopieren"));
    bMemoClear->setToolTip(QStringLiteral("Leert das Ergebnis und die gelben Felder"));
    bRechne->setToolTip(QStringLiteral("Legt die Formel durch die Werte der Felder (Enter)"));
    // Enter on a focused button presses it, as Space does.
    bMemoClear->setAutoDefault(true);
    bRechne->setAutoDefault(true);
    Note->setObjectName(QLatin1String(NoteName));
    Note->setGeometry(Margin, NoteTop, ResultWidth, NoteHeight);
    Note->hide();
    // In the note's place, which a note takes over while it is shown.
    RuleLine->setObjectName(QStringLiteral("regelZeile"));
    RuleLine->setGeometry(Margin, NoteTop, ResultWidth, NoteHeight);
    RuleLine->hide();
    ActiveFormCreate();
    CreateActions();
    resize(ClientWidth, ClientHeight);
    setMinimumSize(ClientWidth, ClientHeight);
    ConnectSignals();
}

void TZelvanor2::ConnectSignals() {
    connect(bMemoClear, &QPushButton::clicked, this, &TZelvanor2::bMemoClearClick);
    connect(bRechne, &QPushButton::clicked, this, &TZelvanor2::bRechneClick);
    for (int i = 0; i < FieldCount; ++i) {
        TFieldWidget* Edit = Fields[i];
        connect(Edit, &QLineEdit::returnPressed, this, &TZelvanor2::bRechneClick);
        // Any change to a field ends the paste's note.
        connect(Edit, &QLineEdit::textChanged, this, &TZelvanor2::HideNote);
        connect(Edit, &TFieldWidget::ListPasted, this,
                [this, i](const QStringList& Numbers) { SpreadList(i, Numbers); });
        connect(Edit, &TFieldWidget::Edited, this,
                [this, Edit](const QString& Before, const QString& After) { RecordEdit(Edit, Before, After); });
        Edit->SetHistory(History);
    }
    for (std::size_t i = 0; i < Views.size(); ++i) {
        connect(Views[i].Entry, &QAction::triggered, this, [this, i] { OpenView(i); });
        connect(Views[i].NoResult, &QShortcut::activated, this, &TZelvanor2::ShowNoResultNote);
    }
    connect(RuleLine, &TRuleLine::Clicked, aDifferenzen, &QAction::trigger);
    connect(aFormelKopieren, &QAction::triggered, this, &TZelvanor2::CopyFormula);
    connect(aLatexKopieren, &QAction::triggered, this, &TZelvanor2::CopyLatex);
}

QList<QAction*> TZelvanor2::ResultActions() const {
    QList<QAction*> Actions;
    for (const TView& View : Views) {
        Actions.append(View.Entry);
    }
    return Actions << aFormelKopieren << aLatexKopieren << Worksheet->Actions();
}

void TZelvanor2::ShowNewest() {
    for (QAction* Action : ResultActions()) {
        Action->setEnabled(Newest != nullptr);
    }
    for (const TView& View : Views) {
        View.NoResult->setEnabled(!Newest);
    }
    RuleLine->SetFullText(Newest && Newest->Rule ? QString::fromStdString(RuleSummary(*Newest->Rule)) : QString());
    if (Newest) {
        HideNote();
    } else {
        RuleLine->hide();
    }
    for (const TView& View : Views) {
        if (View.Window == nullptr || !View.Window->isVisible()) {
            continue;
        }
        if (Newest) {
            View.Window->Show(Newest);
        } else {
            View.Window->close();
        }
    }
}

void TZelvanor2::CloseViews() {
    for (const TView& View : Views) {
        if (View.Window != nullptr) {
            View.Window->close();
        }
    }
}

QAction* TZelvanor2::AddView(const QString& Text, const char* Name, Qt::Key Key,
                             TResultView* (*Make)(QWidget* Parent)) {
    auto* Entry = new QAction(Text, this);
    Entry->setObjectName(QString::fromLatin1(Name));
    Entry->setShortcut(QKeySequence(Qt::CTRL | Key));
    Entry->setShortcutContext(Qt::WindowShortcut);
    addAction(Entry);
    // While the entry is disabled for want of a result, its shortcut says so.
    auto* NoResult = new QShortcut(Entry->shortcut(), this);
    Views.push_back({Entry, NoResult, Make});
    return Entry;
}

void TZelvanor2::ShowNoResultNote() {
    ShowNote(QStringLiteral("Noch kein Ergebnis zum Anzeigen: erst Rechne dr\u00fccken (Enter)."));
}

void TZelvanor2::OpenView(std::size_t Index) {
    if (!Newest) {
        return;
    }
    TView& View = Views[Index];
    if (View.Window == nullptr) {
        View.Window = View.Make(this);
        // Each view opens the others with their shortcuts, as the main window does.
        for (const TView& Other : Views) {
            View.Window->addAction(Other.Entry);
        }
        View.Window->addActions(Worksheet->Actions());
    }
    View.Window->Open(Newest);
}

void TZelvanor2::CreateActions() {
    // The views, in the order of their entries. The access keys are letters that none of Qt's
    // German entries of the menu takes.
    AddView(QStringLiteral("&Graph anzeigen"), "aGraph", Qt::Key_G, MakeView<TGraphWindow>);
    aDifferenzen =
        AddView(QStringLiteral("&Differenzen anzeigen"), "aDifferenzen", Qt::Key_D, MakeView<TDifferenceWindow>);
    aFormelKopieren = new QAction(QStringLiteral("&Formel kopieren"), this);
    aFormelKopieren->setObjectName(QStringLiteral("aFormelKopieren"));
    aLatexKopieren = new QAction(QStringLiteral("Als La&TeX kopieren"), this);
    aLatexKopieren->setObjectName(QStringLiteral("aLatexKopieren"));
    Worksheet = new TWorksheetEntries(this, [this] { return Newest; });
    connect(Worksheet, &TWorksheetEntries::NoResult, this, &TZelvanor2::ShowNoResultNote);
    // Nothing to show or copy before the first result.
    ShowNewest();
    reErgebnis->SetMenuActions(ResultActions());
}

void TZelvanor2::ActiveFormCreate() {
    CreateFields();
    bMemoClear->setGeometry(Margin + Gap + 8 * CellWidth, Margin, CellWidth, CellHeight);
    bRechne->setGeometry(Margin + Gap + 9 * CellWidth, Margin, CellWidth, CellHeight);
    FitLabels({bMemoClear, bRechne});
    reErgebnis->setGeometry(Margin, ResultTop, ResultWidth, ResultHeight);
    // Tab moves from the buttons to the result area and then through the fields.
    setTabOrder(bMemoClear, bRechne);
    setTabOrder(bRechne, reErgebnis);
    setTabOrder(reErgebnis, Fields[0]);
    for (int i = 1; i < FieldCount; ++i) {
        setTabOrder(Fields[i - 1], Fields[i]);
    }
}

void TZelvanor2::CreateFields() {
    for (int i = 0; i < FieldCount; ++i) {
        auto* Edit = new TFieldWidget(this);
        Edit->setObjectName(QStringLiteral("e_%1").arg(i));
        Edit->setAccessibleName(QString::fromStdString(FieldName(i + 1)));
        const QString What = i < FirstContinuationField
                                 ? QStringLiteral("Ein Wert der Folge, eine ganze Zahl")
                                 : QStringLiteral("Gelbes Feld: setzt die Folge fort, eine ganze Zahl");
        const QString Optional = i == FieldCount - 1
                                     ? QStringLiteral("; darf leer bleiben, dann rechnet Rechne mit sieben Werten")
                                     : QString();
        Edit->setWhatsThis(What + Optional +
                           QStringLiteral(". Enter rechnet; Strg+V f\u00fcgt auch eine Liste von Zahlen ein."));
        Edit->installEventFilter(this);
        Edit->setGeometry(Margin + CellWidth * i, Margin, CellWidth, CellHeight);
        if (i < FirstContinuationField) {
            Edit->setText(QString::fromLatin1(StartValues[i]));
        } else {
            // The fields the user fills: yellow, with black text on any desktop palette.
            QPalette Palette = Edit->palette();
            Palette.setColor(QPalette::Base, Qt::yellow);
            Palette.setColor(QPalette::Text, Qt::black);
            Edit->setPalette(Palette);
            Edit->setAccessibleDescription(QStringLiteral("Fortsetzung der Folge"));
        }
        Fields[i] = Edit;
        eFeld[i].Attach(Edit);
    }
}

void TZelvanor2::ActiveFormActivate() { Fields[FirstContinuationField]->setFocus(Qt::ActiveWindowFocusReason); }

bool TZelvanor2::event(QEvent* Event) {
    const bool Handled = QWidget::event(Event);
    // Only the first activation moves the focus: coming back from a message box or from another
    // program leaves it where the user or the command put it.
    if (Event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        ActiveFormActivate();
    }
    // The window's controls are disabled while a message is open, so the keyboard goes to the box,
    // as with a modal one, whenever the user switches to the window.
    if (Event->type() == QEvent::WindowActivate && OpenMessage != nullptr && OpenMessage->isVisible()) {
        OpenMessage->raise();
        OpenMessage->activateWindow();
    }
    return Handled;
}

bool TZelvanor2::eventFilter(QObject* Watched, QEvent* Event) {
    // A field's own tooltip shows a text too long for it; any other time it says what it is for.
    auto* Edit = qobject_cast<QLineEdit*>(Watched);
    if (Event->type() == QEvent::ToolTip && Edit != nullptr && Edit->toolTip().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), Edit->whatsThis(), Edit);
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TZelvanor2::resizeEvent(QResizeEvent* Event) {
    // The result area takes any room the user gives the window.
    reErgebnis->resize(width() - Margin - ResultRightMargin, height() - ResultTop - ResultBottomMargin);
    QWidget::resizeEvent(Event);
}

void TZelvanor2::bMemoClearClick() {
    reErgebnis->clear();
    HideNote();
    // The continuation fields, from the last one back; Ctrl+Z brings back what they held.
    QList<TFieldWidget*> Continuation;
    for (int i = FieldCount - 1; i >= FirstContinuationField; --i) {
        Continuation.append(Fields[i]);
    }
    ChangeFields(Continuation, QStringList(Continuation.size(), QString()));
    // The result is gone from view, so nothing of it is copied or shown any more; the command
    // keeps its own state.
    Newest.reset();
    ShowNewest();
}

void TZelvanor2::bRechneClick() {
    HideNote();
    Command.bRechneClick();
    // A message leaves the newest result, the graph and the difference window as they were.
    if (!Command.Result()) {
        return;
    }
    Newest = std::make_shared<const TAnalysis>(Analyse(*Command.Result()));
    ShowNewest();
}

void TZelvanor2::SpreadList(int First, const QStringList& Numbers) {
    HideNote();
    const auto Count = static_cast<int>(std::min<qsizetype>(Numbers.size(), FieldCount - First));
    const int End = First == 0 ? FieldCount : First + Count;
    QList<TFieldWidget*> Targets;
    QStringList Texts;
    bool EmptiesAField = false;
    for (int i = First; i < End; ++i) {
        Targets.append(Fields[i]);
        Texts.append(i < First + Count ? Numbers[i - First] : QString());
        EmptiesAField = EmptiesAField || (i >= First + Count && !Fields[i]->text().isEmpty());
    }
    ChangeFields(Targets, Texts);
    TFieldWidget* Last = Fields[First + Count - 1];
    Last->setFocus(Qt::OtherFocusReason);
    Last->end(false);
    if (Count < Numbers.size()) {
        ShowNote(QStringLiteral("Nur %1 von %2 Zahlen eingef\u00fcgt: nach %3 gibt es kein Feld mehr.")
                     .arg(Count)
                     .arg(Numbers.size())
                     .arg(QString::fromStdString(FieldName(FieldCount))));
    } else if (EmptiesAField) {
        const QString Emptied =
            First + Count + 1 == FieldCount
                ? QString::fromStdString(FieldName(FieldCount) + " ist")
                : QString::fromStdString(FieldName(First + Count + 1) + " bis " + FieldName(FieldCount) + " sind");
        ShowNote(QStringLiteral("Neue Folge aus %1 Zahlen: %2 jetzt leer.").arg(Count).arg(Emptied));
    }
}

void TZelvanor2::ChangeFields(const QList<TFieldWidget*>& Targets, const QStringList& Texts) {
    QStringList Before;
    for (const TFieldWidget* Field : Targets) {
        Before.append(Field->text());
    }
    if (Before != Texts) {
        History->push(new TFieldChange(Targets, Before, Texts, TFieldChange::OwnStep));
    }
}

void TZelvanor2::RecordEdit(TFieldWidget* Field, const QString& Before, const QString& After) {
    if (Before != After) {
        // Typing after an undo starts a step of its own.
        History->push(new TFieldChange({Field}, {Before}, {After},
                                       History->canRedo() ? TFieldChange::Typing : TFieldChange::TypingOn));
    }
}

void TZelvanor2::ShowNote(const QString& Text) {
    Note->setText(Text);
    Note->show();
    RuleLine->hide();
    // Read out at once, as a message box is, wherever the focus is.
    QAccessibleEvent Alert(Note, QAccessible::Alert);
    QAccessible::updateAccessibility(&Alert);
}

void TZelvanor2::HideNote() {
    Note->hide();
    RuleLine->setVisible(!RuleLine->FullText().isEmpty());
}

void TZelvanor2::CopyFormula() {
    if (Newest) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(FormatPolynomial(Newest->Calculation.Coefficients, Newest->Calculation.N)));
    }
}

void TZelvanor2::CopyLatex() {
    if (Newest) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(FormatLatex(Newest->Calculation.Coefficients, Newest->Calculation.N)));
    }
}

void TZelvanor2::closeEvent(QCloseEvent* Event) {
    if (OpenMessage != nullptr) {
        OpenMessage->reject();
    }
    CloseViews();
    QWidget::closeEvent(Event);
}

void TZelvanor2::ShowMessage(const std::string& Text) {
    QMessageBox Box(this);
    Box.setWindowTitle(windowTitle());
    Box.setTextFormat(Qt::PlainText);
    Box.setText(QString::fromStdString(Text));
    Box.setStandardButtons(QMessageBox::Ok);
    // The box keeps the window's controls from input by disabling them rather than by Qt's
    // modality, which would also swallow the window system's request to close this window; so
    // closing the window while the box is open closes both.
    Box.setWindowModality(Qt::NonModal);
    QWidget* const Focused = focusWidget();
    const QList<QWidget*> Disabled = Controls();
    SetEnabled(Disabled, false);
    RunMessage(Box);
    SetEnabled(Disabled, true);
    // Disabling took the focus away; it goes back where it was, unless the caller moves it on.
    if (Focused != nullptr) {
        Focused->setFocus(Qt::OtherFocusReason);
    }
}

QList<QWidget*> TZelvanor2::Controls() const {
    QList<QWidget*> Children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    Children.removeIf([](const QWidget* Child) { return Child->isWindow(); });
    return Children;
}

void TZelvanor2::SetEnabled(const QList<QWidget*>& Widgets, bool Enabled) {
    for (QWidget* Widget : Widgets) {
        Widget->setEnabled(Enabled);
    }
}

void TZelvanor2::RunMessage(QMessageBox& Box) {
    QEventLoop Loop;
    connect(&Box, &QDialog::finished, &Loop, &QEventLoop::quit);
    OpenMessage = &Box;
    Box.show();
    Loop.exec(QEventLoop::DialogExec);
    OpenMessage = nullptr;
}

void TZelvanor2::SetScreenCursor(TCursor Cursor) {
    if (Cursor == TCursor::crHourGlass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void TZelvanor2::AddResultLine(std::string_view Line) {
    // Inserted as plain text in the default format, whatever the user typed or pasted before.
    QTextCursor Cursor(reErgebnis->document());
    Cursor.movePosition(QTextCursor::End);
    if (!reErgebnis->document()->isEmpty()) {
        Cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    Cursor.insertText(QString::fromUtf8(Line.data(), static_cast<qsizetype>(Line.size())), QTextCharFormat());
    reErgebnis->verticalScrollBar()->setValue(reErgebnis->verticalScrollBar()->maximum());
}

}  // namespace Zelvanor2Impl1
