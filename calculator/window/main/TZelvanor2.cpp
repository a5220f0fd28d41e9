// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/main/TZelvanor2.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <utility>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QEvent>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUndoStack>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/PolynomialText.h"
#include "calculator/Report.h"
#include "calculator/window/main/AboutBox.h"
#include "calculator/window/main/AccessibleRoles.h"
#include "calculator/window/main/FieldChange.h"
#include "calculator/window/main/HelpWindow.h"
#include "calculator/window/main/HistoryKeys.h"
#include "calculator/window/main/ResultViews.h"
#include "calculator/window/main/TFieldRow.h"
#include "calculator/window/main/TFieldWidget.h"
#include "calculator/window/main/TResultArea.h"
#include "calculator/window/main/TRuleLine.h"
#include "calculator/window/main/WindowMessage.h"
#include "calculator/window/paper/WorksheetEntries.h"
#include "calculator/window/views/TDifferenceWindow.h"
#include "calculator/window/views/TGraphWindow.h"

namespace Zelvanor2Impl1 {

namespace {

// The window's widgets sit on one grid, so that the fields and the two buttons line up as cells of
// one row; a wider window widens the cells, never below the grid's width.
constexpr int Margin = 20;
constexpr int CellWidth = 40;
constexpr int CellHeight = 20;
constexpr int Gap = 10;

// The client area below the menu bar: the content area of the 456 by 205 window of the layout,
// less its frame.
constexpr int ClientWidth = 448;
constexpr int ClientHeight = 178;
constexpr int ResultTop = 56;
constexpr int ResultHeight = 113;
// The result area ends under the right edge of "Rechne".
constexpr int ResultWidth = 10 * CellWidth + Gap;
constexpr int ResultRightMargin = ClientWidth - Margin - ResultWidth;
constexpr int ResultBottomMargin = ClientHeight - ResultTop - ResultHeight;
// The note and the line below the fields sit in the free row between the fields and the result
// area.
constexpr int NoteTop = Margin + CellHeight;
constexpr int NoteHeight = ResultTop - NoteTop;
// Eight fields and two buttons, and a gap between them.
constexpr int Cells = FieldCount + 2;

// The smallest text a button label is shrunk to.
constexpr int MinimumLabelPixels = 8;
// Clear space on each side of a button label.
constexpr int LabelPadding = 2;

// A caption such as "Rechne" is wider than a 40-pixel cell in many desktop fonts; rather than clip
// it, the buttons' text is made just small enough for every caption to fit, the same for all,
// starting from the window's font Font.
void FitLabels(QFont Font, std::initializer_list<QPushButton*> Buttons) {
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

// Text with Keys shown as its shortcut, in the desktop's words ("Strg+G"), where the entry is the
// twin of one that holds those keys.
QString WithShownKeys(const QString& Text, const QKeySequence& Keys) {
    return Keys.isEmpty() ? Text : Text + QLatin1Char('\t') + Keys.toString(QKeySequence::NativeText);
}

// Escape on a menu that a click on its title opened leaves Qt's bar holding the keyboard with no
// title marked, and what is typed next is lost; so the keyboard goes back to where it was before
// the click, as in other desktop programs. A menu opened from the keyboard keeps Qt's way, which
// marks its title for the arrow keys.
class TMenuBarFocus : public QObject {
public:
    explicit TMenuBarFocus(QMenuBar* Bar) : QObject(Bar), Bar(Bar) {
        Bar->installEventFilter(this);
        for (const QAction* Title : Bar->actions()) {
            if (const QMenu* Menu = Title->menu(); Menu != nullptr) {
                // Once Qt has finished closing it, and only if no other menu opened since.
                connect(Menu, &QMenu::aboutToHide, this,
                        [this] { QMetaObject::invokeMethod(this, &TMenuBarFocus::GiveBack, Qt::QueuedConnection); });
            }
        }
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonPress) {
            if (QWidget* Focus = QApplication::focusWidget(); Focus != nullptr && Focus != Bar) {
                Before = Focus;
            }
            ByMouse = true;
        } else if (Event->type() == QEvent::KeyPress || Event->type() == QEvent::Shortcut) {
            ByMouse = false;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void GiveBack() {
        if (QApplication::activePopupWidget() != nullptr) {
            return;
        }
        if (ByMouse && Before != nullptr && QApplication::focusWidget() == Bar) {
            Before->setFocus(Qt::MenuBarFocusReason);
        }
        ByMouse = false;
    }

    QMenuBar* Bar;
    QPointer<QWidget> Before;
    bool ByMouse = false;
};

template <class TWindow>
TResultView* MakeView(QWidget* Parent) {
    return new TWindow(Parent);
}

// The main window is a window to a screen reader, as the views are.
QAccessibleInterface* AccessibleMainWindow(const QString& ClassName, QObject* Object) {
    return WindowRoleOf(TZelvanor2::staticMetaObject, ClassName, Object);
}

TZelvanor2::TFaultHandler& FaultHandler() {
    // A part that fails is a fault of the program, which the user sees only as the part's "nicht
    // berechenbar"; the line says what went wrong.
    static TZelvanor2::TFaultHandler Handler = [](TPart Part, const std::string& What) {
        std::cerr << "zelvanor: " << UnavailableLine(Part) << " (" << What << ")\n";
    };
    return Handler;
}

}  // namespace

TZelvanor2::TZelvanor2(QWidget* Parent)
    : QWidget(Parent),
      MenuBar(new QMenuBar(this)),
      Client(new QWidget(this)),
      bMemoClear(new QPushButton(QStringLiteral("Clear"), Client)),
      bRechne(new QPushButton(QStringLiteral("Rechne"), Client)),
      reErgebnis(new TResultArea(Client)),
      Row(new TFieldRow(Client)),
      Command(*this, Row->CommandFields()),
      Steps(std::make_shared<const TAnalysisSteps>()),
      Message(new TWindowMessage(this)),
      RuleLine(new TRuleLine(Client)) {
    InstallAccessibleRoles();
    QAccessible::installFactory(AccessibleMainWindow);
    setWindowTitle(QStringLiteral("Zelvanor2"));
    // The desktop's UI font at the layout's 11-pixel size, which the 40 by 20 cells are made for.
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);
    MenuBar->setObjectName(QStringLiteral("menue"));
    Client->setObjectName(QStringLiteral("client"));
    bMemoClear->setObjectName(QStringLiteral("bMemoClear"));
    bRechne->setObjectName(QStringLiteral("bRechne"));
    reErgebnis->setObjectName(QStringLiteral("reErgebnis"));
    reErgebnis->setTabChangesFocus(true);
    reErgebnis->setAccessibleName(QStringLiteral("Ergebnis"));
    reErgebnis->setToolTip(QStringLiteral(
        "Die Ergebnisse, eines je Zeile. Rechtsklick, Men\u00fctaste oder Umschalt+F10: Graph anzeigen "
        "(Strg+G), Differenzen anzeigen (Strg+D), Formel, als LaTeX oder als Formel (Strg+Umschalt+C) kopieren"));
    bMemoClear->setToolTip(QStringLiteral("Leert das Ergebnis und die gelben Felder"));
    bRechne->setToolTip(QStringLiteral("Legt die Formel durch die Werte der Felder (Enter)"));
    // Enter on a focused button presses it, as Space does.
    bMemoClear->setAutoDefault(true);
    bRechne->setAutoDefault(true);
    // In the note's place, which a note takes over while it is shown.
    RuleLine->setObjectName(QStringLiteral("regelZeile"));
    RuleLine->setCursor(Qt::PointingHandCursor);
    RuleLine->hide();
    ActiveFormCreate();
    CreateActions();
    CreateMenus();
    // Right after Clear the result area has no undo of its own, and Ctrl+Z there undoes the Clear.
    new THistoryKeys(this, reErgebnis, Row->History());
    // The client area at the layout's size, and the menu bar above it.
    resize(ClientWidth, ClientHeight + MenuBarHeight());
    setMinimumSize(ClientWidth, ClientHeight + MenuBarHeight());
    LayOut();
    ConnectSignals();
}

TZelvanor2::TFaultHandler TZelvanor2::SetFaultHandler(TFaultHandler Handler) {
    return std::exchange(FaultHandler(), std::move(Handler));
}

void TZelvanor2::SetAnalysisSteps(const TAnalysisSteps& NewSteps) {
    Steps = std::make_shared<const TAnalysisSteps>(NewSteps);
}

void TZelvanor2::ConnectSignals() {
    connect(bMemoClear, &QPushButton::clicked, this, &TZelvanor2::bMemoClearClick);
    connect(bRechne, &QPushButton::clicked, this, &TZelvanor2::bRechneClick);
    connect(Row, &TFieldRow::Submitted, this, &TZelvanor2::bRechneClick);
    // The command moves the focus to the field its message names right after the message, while
    // the box is still open; the box gives it to the field when it is dismissed.
    for (int i = 0; i < FieldCount; ++i) {
        Row->Field(i)->SetFocusRoute([this](const TFocusMove& Move) { Message->Focus(Move); });
    }
    // The line below the fields speaks of the values that gave the newest result, and goes
    // when they change.
    connect(Row, &TFieldRow::Changed, this, [this] {
        FieldsGaveNewest = false;
        ShowRuleLine();
    });
    connect(Row, &TFieldRow::NoteShown, this, &TZelvanor2::ShowRuleLine);
    connect(Views, &TResultViews::NoResult, this, &TZelvanor2::ShowNoResultNote);
    connect(Worksheet, &TWorksheetEntries::NoResult, this, &TZelvanor2::ShowNoResultNote);
    connect(RuleLine, &TRuleLine::Clicked, aDifferenzen, &QAction::trigger);
    connect(aFormelKopieren, &QAction::triggered, this, &TZelvanor2::CopyFormula);
    connect(aLatexKopieren, &QAction::triggered, this, &TZelvanor2::CopyLatex);
}

QList<QAction*> TZelvanor2::ResultActions() const {
    return Views->Entries() << aFormelKopieren << aLatexKopieren << aAlsFormelKopieren << Worksheet->Actions();
}

void TZelvanor2::ShowNewest() {
    for (QAction* Action : ResultActions()) {
        Action->setEnabled(Newest != nullptr);
    }
    QStringList Shorter;
    if (Newest) {
        for (const std::string& Wording : ShorterSummaryLines(*Newest)) {
            Shorter.append(QString::fromStdString(Wording));
        }
    }
    RuleLine->SetFullText(Newest ? QString::fromStdString(SummaryLine(*Newest)) : QString(), Shorter);
    FieldsGaveNewest = Newest != nullptr;
    if (Newest) {
        Row->HideNote();
    }
    ShowRuleLine();
    Views->Show(Newest);
}

void TZelvanor2::ShowRuleLine() {
    RuleLine->setVisible(FieldsGaveNewest && !RuleLine->FullText().isEmpty() && !Row->NoteIsShown());
}

void TZelvanor2::ShowNoResultNote() {
    Row->ShowNote(QStringLiteral("Noch kein Ergebnis zum Anzeigen: erst Rechne dr\u00fccken (Enter)."));
}

void TZelvanor2::CreateActions() {
    // The views, in the order of their entries. The access keys are letters that none of Qt's
    // German entries of the menu takes.
    Views = new TResultViews(this, [this] { return Newest; });
    aGraph = Views->Add(QStringLiteral("&Graph anzeigen"), "aGraph", Qt::Key_G, MakeView<TGraphWindow>);
    aDifferenzen =
        Views->Add(QStringLiteral("&Differenzen anzeigen"), "aDifferenzen", Qt::Key_D, MakeView<TDifferenceWindow>);
    aFormelKopieren = new QAction(QStringLiteral("&Formel kopieren"), this);
    aFormelKopieren->setObjectName(QStringLiteral("aFormelKopieren"));
    aLatexKopieren = new QAction(QStringLiteral("Als La&TeX kopieren"), this);
    aLatexKopieren->setObjectName(QStringLiteral("aLatexKopieren"));
    aAlsFormelKopieren = Views->AddFormulaCopy();
    Worksheet = new TWorksheetEntries(this, [this] { return Newest; });
    // F1 in a view opens the help at that view's part.
    aHilfe = new QAction(QStringLiteral("&Hilfe"), this);
    aHilfe->setObjectName(QStringLiteral("aHilfe"));
    aHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    aHilfe->setShortcutContext(Qt::WindowShortcut);
    addAction(aHilfe);
    connect(aHilfe, &QAction::triggered, this, &TZelvanor2::ShowHelp);
    Views->Share(Worksheet->Actions() << aHilfe);
    // Nothing to show or copy before the first result.
    ShowNewest();
    reErgebnis->SetMenuActions(ResultActions());
}

QAction* TZelvanor2::AddTwin(QMenu* Menu, const QString& Text, QAction* Twin) {
    QAction* Entry = Menu->addAction(WithShownKeys(Text, Twin->shortcut()));
    Entry->setEnabled(Twin->isEnabled());
    connect(Twin, &QAction::enabledChanged, Entry, &QAction::setEnabled);
    connect(Entry, &QAction::triggered, Twin, &QAction::trigger);
    return Entry;
}

void TZelvanor2::CreateMenus() {
    const QList<QAction*> Sheet = Worksheet->Actions();
    QMenu* File = MenuBar->addMenu(QStringLiteral("&Datei"));
    File->setObjectName(QStringLiteral("menueDatei"));
    // The graph's own save, from its window, which opens with it.
    QAction* SaveGraph = File->addAction(QStringLiteral("&Graph als Bild speichern\u2026"));
    SaveGraph->setObjectName(QStringLiteral("aGraphSpeichern"));
    SaveGraph->setEnabled(aGraph->isEnabled());
    connect(aGraph, &QAction::enabledChanged, SaveGraph, &QAction::setEnabled);
    connect(SaveGraph, &QAction::triggered, this, [this] {
        aGraph->trigger();
        if (auto* Graph = findChild<TGraphWindow*>(); Graph != nullptr && Graph->isVisible()) {
            Graph->SavePictureAs();
        }
    });
    AddTwin(File, QStringLiteral("Arbeitsblatt &drucken\u2026"), Sheet.value(0));
    AddTwin(File, QStringLiteral("Arbeitsblatt als &PDF speichern\u2026"), Sheet.value(1));
    File->addSeparator();
    QAction* Quit = File->addAction(QStringLiteral("&Beenden"));
    // A shortcut of the menu's alone, active wherever the menu bar is.
    Quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Quit, &QAction::triggered, this, &QWidget::close);

    QMenu* Edit = MenuBar->addMenu(QStringLiteral("&Bearbeiten"));
    Edit->setObjectName(QStringLiteral("menueBearbeiten"));
    // The fields' history, with Clear in it, as the fields' own undo and redo entries step it.
    QUndoStack* History = Row->History();
    QAction* Undo = Edit->addAction(WithShownKeys(QStringLiteral("&R\u00fcckg\u00e4ngig"), QKeySequence::Undo));
    Undo->setEnabled(History->canUndo());
    connect(History, &QUndoStack::canUndoChanged, Undo, &QAction::setEnabled);
    connect(Undo, &QAction::triggered, History, &QUndoStack::undo);
    QAction* Redo = Edit->addAction(
        WithShownKeys(QStringLiteral("&Wiederherstellen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    Redo->setEnabled(History->canRedo());
    connect(History, &QUndoStack::canRedoChanged, Redo, &QAction::setEnabled);
    connect(Redo, &QAction::triggered, History, &QUndoStack::redo);
    Edit->addSeparator();
    AddTwin(Edit, aFormelKopieren->text(), aFormelKopieren);
    AddTwin(Edit, aLatexKopieren->text(), aLatexKopieren);
    AddTwin(Edit, aAlsFormelKopieren->text(), aAlsFormelKopieren);
    Edit->addSeparator();
    connect(Edit->addAction(QStringLiteral("&Clear")), &QAction::triggered, this, &TZelvanor2::bMemoClearClick);

    QMenu* View = MenuBar->addMenu(QStringLiteral("&Ansicht"));
    View->setObjectName(QStringLiteral("menueAnsicht"));
    AddTwin(View, QStringLiteral("&Graph"), aGraph);
    AddTwin(View, QStringLiteral("&Differenzen"), aDifferenzen);

    QMenu* HelpMenu = MenuBar->addMenu(QStringLiteral("&Hilfe"));
    HelpMenu->setObjectName(QStringLiteral("menueHilfe"));
    HelpMenu->addAction(aHilfe);
    QAction* AboutEntry = HelpMenu->addAction(QStringLiteral("\u00dcber &Zelvanor"));
    AboutEntry->setObjectName(QStringLiteral("aUeber"));
    connect(AboutEntry, &QAction::triggered, this, &TZelvanor2::ShowAbout);
    new TMenuBarFocus(MenuBar);
}

int TZelvanor2::MenuBarHeight() const { return MenuBar->isNativeMenuBar() ? 0 : MenuBar->sizeHint().height(); }

void TZelvanor2::ShowHelp() {
    const QWidget* Focus = QApplication::focusWidget();
    QString Topic;
    if (Focus != nullptr && qobject_cast<const TGraphWindow*>(Focus->window()) != nullptr) {
        Topic = QString::fromLatin1(HelpTopic::Graph);
    } else if (Focus != nullptr && qobject_cast<const TDifferenceWindow*>(Focus->window()) != nullptr) {
        Topic = QString::fromLatin1(HelpTopic::Differences);
    } else if (qobject_cast<const TFieldWidget*>(Focus) != nullptr) {
        Topic = QString::fromLatin1(HelpTopic::Fields);
    } else if (Focus == reErgebnis) {
        Topic = QString::fromLatin1(HelpTopic::Results);
    }
    if (Help == nullptr) {
        Help = new THelpWindow(this);
    }
    Help->Open(Topic);
}

void TZelvanor2::ShowAbout() {
    if (About == nullptr) {
        About = new TAboutBox(this);
    }
    About->ShowInFront();
}

void TZelvanor2::ActiveFormCreate() {
    // Tab moves from the buttons to the result area and then through the fields.
    setTabOrder(bMemoClear, bRechne);
    setTabOrder(bRechne, reErgebnis);
    setTabOrder(reErgebnis, Row->Field(0));
    for (int i = 1; i < FieldCount; ++i) {
        setTabOrder(Row->Field(i - 1), Row->Field(i));
    }
}

void TZelvanor2::LayOut() {
    const int Bar = MenuBarHeight();
    MenuBar->setGeometry(0, 0, width(), Bar);
    Client->setGeometry(0, Bar, width(), height() - Bar);
    const int ResultWidthNow = Client->width() - Margin - ResultRightMargin;
    const int Cell = std::max(CellWidth, (ResultWidthNow - Gap) / Cells);
    const QRect Below(Margin, NoteTop, ResultWidthNow, NoteHeight);
    Row->Place(Margin, Margin, Cell, CellHeight, Below);
    RuleLine->setGeometry(Below);
    bMemoClear->setGeometry(Margin + Gap + FieldCount * Cell, Margin, Cell, CellHeight);
    bRechne->setGeometry(Margin + Gap + (FieldCount + 1) * Cell, Margin, Cell, CellHeight);
    FitLabels(font(), {bMemoClear, bRechne});
    // The result area takes any room the user gives the window. Its lines wrap anew at its width,
    // and the newest result stays in view if it was.
    const QScrollBar* Scroll = reErgebnis->verticalScrollBar();
    const bool AtNewest = Scroll->value() == Scroll->maximum();
    reErgebnis->setGeometry(Margin, ResultTop, ResultWidthNow, Client->height() - ResultTop - ResultBottomMargin);
    if (AtNewest) {
        ShowNewestLine();
    }
}

void TZelvanor2::ActiveFormActivate() { Row->Field(FirstContinuationField)->setFocus(Qt::ActiveWindowFocusReason); }

bool TZelvanor2::event(QEvent* Event) {
    const bool Handled = QWidget::event(Event);
    // Only the first activation moves the focus: coming back from a message box or from another
    // program leaves it where the user or the command put it.
    if (Event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        ActiveFormActivate();
    }
    // The window's controls are disabled while a message is open, so the keyboard goes to the box
    // whenever the user switches to the window.
    if (Event->type() == QEvent::WindowActivate) {
        Message->Raise();
    }
    return Handled;
}

void TZelvanor2::resizeEvent(QResizeEvent* Event) {
    LayOut();
    QWidget::resizeEvent(Event);
}

void TZelvanor2::bMemoClearClick() {
    Row->HideNote();
    if (reErgebnis->document()->isEmpty() && !Newest) {
        Row->ClearContinuation(nullptr);
        return;
    }
    // One step with the continuation fields, from the last one back: Ctrl+Z brings back what they
    // and the result area held, and the result the entries and views showed.
    const QString Lines = QTextDocumentFragment(reErgebnis->document()).toHtml();
    const std::shared_ptr<const TAnalysis> Result = Newest;
    Row->ClearContinuation(
        new TWindowStep([this] { ClearResults(); }, [this, Lines, Result] { RestoreResults(Lines, Result); }));
}

void TZelvanor2::ClearResults() {
    reErgebnis->clear();
    // The result is gone from view, so nothing of it is copied or shown any more; the command
    // keeps its own state.
    Newest.reset();
    ShowNewest();
}

void TZelvanor2::RestoreResults(const QString& Lines, const std::shared_ptr<const TAnalysis>& Result) {
    QTextDocument* Document = reErgebnis->document();
    const bool Empty = Document->isEmpty();
    // The lines come back as they were, not as an edit of the area that its own undo would take.
    Document->setUndoRedoEnabled(false);
    QTextCursor Cursor(Document);
    Cursor.movePosition(QTextCursor::Start);
    Cursor.insertFragment(QTextDocumentFragment::fromHtml(Lines));
    if (!Empty) {
        Cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    Document->setUndoRedoEnabled(true);
    ShowNewestLine();
    if (!Newest) {
        Newest = Result;
        ShowNewest();
    }
}

void TZelvanor2::bRechneClick() {
    Row->HideNote();
    Command.bRechneClick();
    // A message leaves the newest result, the graph and the difference window as they were.
    if (!Command.Result()) {
        // The box keeps its short text; the note says what is wrong where it is not to be seen.
        if (Command.Report()) {
            if (const std::string Why = MessageNote(*Command.Report(), Command.eFeld); !Why.empty()) {
                Row->ShowNote(QString::fromStdString(Why));
            }
        }
        return;
    }
    // The result lines are on screen; a part of the analysis that fails only says so in its place.
    Newest = std::make_shared<const TAnalysis>(
        AnalyseGuarded(*Command.Result(), *Steps, FaultHandler(), Row->CheckValues()));
    ShowNewest();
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
    Message->Close();
    Views->CloseAll();
    for (QWidget* Own : {static_cast<QWidget*>(Help), static_cast<QWidget*>(About)}) {
        if (Own != nullptr) {
            Own->close();
        }
    }
    QWidget::closeEvent(Event);
}

void TZelvanor2::ShowMessage(const std::string& Text) { Message->Show(QString::fromStdString(Text)); }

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
    ShowNewestLine();
}

void TZelvanor2::ShowNewestLine() {
    reErgebnis->verticalScrollBar()->setValue(reErgebnis->verticalScrollBar()->maximum());
}

}  // namespace Zelvanor2Impl1
