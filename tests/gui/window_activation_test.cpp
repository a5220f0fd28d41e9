// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests of the main window and its views that need an active window, the keyboard focus or the
// clipboard, which a headless Wayland compositor does not give: the Wayland run leaves this file out.
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <functional>
#include <utility>

#include "calculator/GraphGeometry.h"
#include "calculator/window/WindowMessage.h"
#include "tests/ThrowingSteps.h"
#include "tests/gui/WindowFixture.h"

using namespace WindowTests;
using Zelvanor2Impl1::TPart;

// A Qt Test case on TWindowFixture: each private slot is a test, and a slot ending in _data fills
// the rows that the slot of the same name reads with QFETCH, running once per row. initTestCase,
// init and cleanup forward to the fixture, init and cleanup around every test function and every
// row. Enum values go into the data tables as int and are cast back in the test, so no column
// needs a metatype for these private enums.
class WindowActivationTest : public TWindowFixture {
    Q_OBJECT

    // How a test dismisses a message box.
    enum TDismissal { ByEnter, ByEscape, ByClosing };
    // What a context menu entry does that a test chooses.
    enum TMenuEffect { CopiesTheFormula, SelectsTheText, PastesTheList, CopiesThePicture, CopiesTheTable };

    // The texts of the message boxes on screen.
    static QStringList OpenMessages() {
        // Only visible QMessageBox top-level widgets count, so a box already hidden but not yet
        // deleted is left out; with no box the list is empty, which the tests compare against to
        // prove that no box is open.
        QStringList Texts;
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            // The qobject_cast gives nullptr for every other top-level widget, such as the main
            // window or a view, so they are skipped.
            if (auto* Box = qobject_cast<QMessageBox*>(Candidate); Box != nullptr && Box->isVisible()) {
                Texts.append(Box->text());
            }
        }
        return Texts;
    }

    // Calls Close from inside any event loop that runs from now until the guard goes: an entry's
    // own event loop is a fault, which the test sees in Ran.
    struct TLoopGuard {
        // The timer's handler runs only when something delivers its timeout. A plain processEvents
        // call made by the test itself runs at loop level 0, so the handler does nothing there;
        // inside a nested exec, such as a menu's or a drag's, the level is above 0, so Close is
        // called to end that loop and Ran records it.
        explicit TLoopGuard(std::function<void()> Close) {
            // The lambda captures this to set Ran, so the guard must stay where it was made while
            // the timer runs; Close is moved in, so the guard holds its own copy of the closing
            // action.
            QObject::connect(&Timer, &QTimer::timeout, [this, Close = std::move(Close)] {
                if (QThread::currentThread()->loopLevel() > 0) {
                    Ran = true;
                    Close();
                }
            });
            // Every 10 ms, so a nested loop is ended soon after it starts and the blocked
            // sendEvent or mouse call returns, instead of hanging the test.
            Timer.start(10);
        }
        // Owned by the guard: when the guard goes out of scope the timer is destroyed, which stops
        // it and drops the connection, so Close never runs after that.
        QTimer Timer;
        // Starts false and is only ever set to true, once a timeout found a nested loop; the test
        // reads it after the action to tell a blocking entry from one that returned at once.
        bool Ran = false;
    };

    // Sends Bar a right click and gives the menu that popped up, or none where it ran a loop.
    static QMenu* PopUpWithoutALoop(QScrollBar& Bar) {
        // If the bar's handler blocks in a menu's own loop, the guard closes the active popup,
        // which ends that loop, so sendEvent below returns either way.
        const TLoopGuard Guard([] {
            if (QWidget* Popup = QApplication::activePopupWidget()) {
                Popup->close();
            }
        });
        const QPoint At = Bar.rect().center();
        // A mouse-reason context menu event at the bar's centre, with its global position, as a
        // right click sends it.
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Bar.mapToGlobal(At));
        // sendEvent delivers the event synchronously to the bar's own handler, and comes back only
        // once that handler has returned.
        QApplication::sendEvent(&Bar, &Event);
        // A popup that is still active after sendEvent returned was shown without a loop and is
        // handed back; where the guard had to close one, Ran is true and the result is nullptr,
        // which the caller treats as a failure.
        return Guard.Ran ? nullptr : qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // The state right after start-up: the title, a size of 448 by 178 plus the menu bar, eight
    // fields in one row, the two buttons after them and an empty, editable result area, with the
    // focus in the seventh field.
    void startUp() {
        QCOMPARE(Window->windowTitle(), QStringLiteral("Zelvanor2"));
        // The client height of 178 is fixed and the menu bar is added on top of it, so the size
        // depends on the platform's menu bar height, which the next check requires to be above 0.
        QCOMPARE(Window->size(), QSize(448, 178 + MenuBarHeight()));
        QVERIFY(MenuBarHeight() > 0);
        // The first six fields hold a sequence at start and the seventh and eighth are empty.
        const QStringList Expected{"1", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QLineEdit* E = Field(i);
            QVERIFY(E);
            QCOMPARE(E->text(), Expected[i]);
            // Each field is 40 wide and starts 40 after the one before, from x = 20: the eighth, i
            // = 7, spans 300 to 340, leaving a gap of 10 before bMemoClear at 350.
            QCOMPARE(E->geometry(), QRect(20 + 40 * i, 20, 40, 20));
            QCOMPARE(E->accessibleName(), QStringLiteral("Feld Nr. %1").arg(i + 1));
            // Only the seventh and eighth fields, indexes 6 and 7, have a yellow base; every other
            // field must not have one.
            QCOMPARE(E->palette().color(QPalette::Base) == QColor(Qt::yellow), i >= 6);
        }
        QCOMPARE(Button("bMemoClear")->text(), QStringLiteral("Clear"));
        QCOMPARE(Button("bMemoClear")->geometry(), QRect(350, 20, 40, 20));
        QCOMPARE(Button("bRechne")->text(), QStringLiteral("Rechne"));
        QCOMPARE(Button("bRechne")->geometry(), QRect(390, 20, 40, 20));
        QCOMPARE(Result()->geometry(), QRect(20, 56, 410, 113));
        for (QPushButton* B : {Button("bMemoClear"), Button("bRechne")}) {
            // Each button's caption must fit with more than 4 pixels to spare, so a wider font
            // does not clip it; the caption is printed when the check fails.
            QVERIFY2(B->fontMetrics().horizontalAdvance(B->text()) < B->width() - 4, qPrintable(B->text()));
        }
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(!Result()->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), Field(6));
    }

    // The seventh field leads to the eighth, and from bMemoClear the chain runs to bRechne, the
    // result area, then wraps to the first and second fields.
    void tabOrder() {
        QTest::keyClick(Field(6), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(7));
        Button("bMemoClear")->setFocus();
        const QList<QWidget*> Expected{Button("bRechne"), Result(), Field(0), Field(1)};
        for (QWidget* Next : Expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
        // The result area is editable, so a Tab pressed in it could have inserted a tab character;
        // it moved the focus instead.
        QVERIFY(Result()->toPlainText().isEmpty());  // Tab in the result area inserted nothing
    }

    void typedValueAndSecondCalculation() {
        // The focus starts in the seventh field, so typing 40 completes seven values, and clicking
        // Rechne appends their result under an "Ergebnis:" line.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        // Eight squares, calculated with Return in the eighth field instead of the button: the new
        // result is appended under the first one, which stays, and the squares come out as F(X) =
        // +1*X^2.
        SetFields({"1", "4", "9", "16", "25", "36", "49", "64"});
        QTest::keyClick(Field(7), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(),
                 QStringLiteral("Ergebnis:\n%1\nErgebnis:\nF(X) = +1*X^2").arg(SevenValueLine));
    }

    void message_data() {
        // Each row holds the field texts to set, the message the calculation must show, and the
        // index of the field that must get the focus, 0-based where the message counts from 1:
        // "Feld Nr. 3" is index 2.
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("FocusField");
        QTest::newRow("start-up texts") << QStringList{"1", "2", "4", "8", "10", "20"}
                                        << QStringLiteral("Feld Nr. 7 ist leer!") << 6;
        // The third field is empty though the eighth is filled, and the message names the third:
        // the first empty field among the seven needed counts, not a gap at the end.
        QTest::newRow("third empty, eighth filled")
            << QStringList{"1", "2", "", "8", "10", "20", "", "80"} << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
        // "1O" has the letter O in place of a zero, which is refused as not a whole number, naming
        // the fifth field, index 4.
        QTest::newRow("letter") << QStringList{"1", "2", "4", "8", "1O", "20", "40"}
                                << QStringLiteral("Ganze Zahl eingeben!") << 4;
        // Markup is not read as rich text: "<b>40</b>" is refused like any other text that is not
        // a whole number.
        QTest::newRow("markup is text") << QStringList{"1", "2", "4", "8", "10", "20", "<b>40</b>"}
                                        << QStringLiteral("Ganze Zahl eingeben!") << 6;
    }

    void message() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Message);
        QFETCH(int, FocusField);
        SetFields(Fields);
        // A refused calculation must leave the result area as it was, so some text is put there
        // first and compared at the end.
        Result()->setPlainText(QStringLiteral("earlier"));
        // ClickAndAnswerMessage comes from the fixture; the row's message must be the text it
        // gives back.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        // While the window is inactive, QWidget::focusWidget gives the widget that will get the
        // focus, since QApplication::focusWidget is not in the window then.
        QCOMPARE(Window->focusWidget(), Field(FocusField));
        // Back in the window, the focus is in the field the message named, not in the seventh.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(FocusField));
        QCOMPARE(Result()->toPlainText(), QStringLiteral("earlier"));
        // No override cursor, such as a wait cursor, is left behind after the refused calculation.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The field that a message names gets the focus for good only when the window system activates
    // the window again, after the box; its text is still selected then, so typing replaces it.
    void typingAfterAMessageReplacesTheFieldText_data() {
        // EnterIn is the field that Return is pressed in, or -1 where Rechne is clicked; Named is
        // the index of the field that the message names.
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("EnterIn");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Named");
        const QString NotANumber = QStringLiteral("Ganze Zahl eingeben!");
        const QStringList Letters{"1", "2", "4", "8", "abc", "20", "40"};
        QTest::newRow("Rechne clicked") << Letters << -1 << NotANumber << 4;
        QTest::newRow("Enter in the bad field") << Letters << 4 << NotANumber << 4;
        // Return in another field than the bad one still sends the focus to the bad field, the
        // fifth here, not to the field where Return was pressed.
        QTest::newRow("Enter in another field") << Letters << 6 << NotANumber << 4;
        QTest::newRow("bad seventh field") << QStringList{"1", "2", "4", "8", "10", "20", "4O"} << 6 << NotANumber << 6;
        // A field holding just a blank is not empty to the calculation: it is refused as not a
        // whole number, naming the first field.
        QTest::newRow("a blank") << QStringList{" ", "2", "4", "8", "10", "20", "40"} << -1 << NotANumber << 0;
        // Return in the seventh field, while the third is empty, moves the focus to the third,
        // index 2.
        QTest::newRow("empty field") << QStringList{"1", "2", "", "8", "10", "20", "40"} << 6
                                     << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
    }

    void typingAfterAMessageReplacesTheFieldText() {
        QFETCH(QStringList, Fields);
        QFETCH(int, EnterIn);
        QFETCH(QString, Message);
        QFETCH(int, Named);
        SetFields(Fields);
        // -1 means the button is clicked; otherwise Return goes to the chosen field, through
        // AnswerMessage so the box it opens is answered.
        if (EnterIn < 0) {
            QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        } else {
            Field(EnterIn)->setFocus();
            QCOMPARE(AnswerMessage([this, EnterIn] { QTest::keyClick(Field(EnterIn), Qt::Key_Return); }), Message);
        }
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(Named));
        // The named field's whole text is selected, so the next keystroke replaces it, which the
        // last two lines check by typing "4".
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QCOMPARE(Field(Named)->text(), QStringLiteral("4"));
    }

    void focusStaysAfterReactivation() {
        Field(2)->setFocus();
        // Another top-level window takes the activation away from the main window and gives it
        // back.
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        // The field that had the focus, the third, still has it after the round trip: reactivation
        // does not move it back to the start-up field.
        QCOMPARE(QApplication::focusWidget(), Field(2));
    }

    void longResultsWrapAsDisplayOnly() {
        // FullRange is the fixture's sequence whose formula line is long enough to wrap, with
        // large coefficients.
        Calculate(FullRange);
        QCOMPARE(Result()->lineWrapMode(), QTextEdit::WidgetWidth);
        // Still one line of text per result line, however many lines it takes on the screen.
        const QStringList Lines = Result()->toPlainText().split(QLatin1Char('\n'));
        // One line for the heading and one for the formula: the wrapping is done by the layout and
        // adds no line breaks to the text.
        QCOMPARE(Lines.size(), 2);
        QVERIFY(Lines[1].startsWith(QStringLiteral("F(X) = +1145324612/21*X^7 -1717986918*X^6 ")));
        QTextLayout* Layout = Result()->document()->lastBlock().layout();
        // The formula's block takes at least three lines on screen at the starting size, while the
        // horizontal bar has no range, so nothing is scrolled sideways.
        QVERIFY(Layout->lineCount() >= 3);
        QCOMPARE(Result()->horizontalScrollBar()->maximum(), 0);
        // Readable at the starting size: every line is in view.
        QCOMPARE(Result()->verticalScrollBar()->maximum(), 0);
        // The lines break at the blanks between terms.
        for (int i = 0; i + 1 < Layout->lineCount(); ++i) {
            const QTextLine Line = Layout->lineAt(i);
            // The last character of every wrapped line except the last is a blank, so no term is
            // split between two lines; textStart and textLength index into the plain text of that
            // block.
            QCOMPARE(Lines[1].at(Line.textStart() + Line.textLength() - 1), QLatin1Char(' '));
        }
        const int Narrow = Layout->lineCount();
        // Wider, the same text needs fewer lines; QTRY waits because the relayout follows the
        // resize only once the events are processed.
        Window->resize(900, 300);
        QTRY_VERIFY(Result()->document()->lastBlock().layout()->lineCount() < Narrow);
        Result()->selectAll();
        Result()->copy();
        // Copying the whole area gives the plain text back, so the wrapped lines are not joined
        // with line breaks of their own.
        QCOMPARE(QGuiApplication::clipboard()->text(), Result()->toPlainText());
    }

    void graphFollowsTheNewestResult() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // Ctrl+G, pressed in a field, opens the graph; QTRY waits for the view to be shown.
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(GraphShown());
        QCOMPARE(Graph()->windowTitle(), QStringLiteral("Zelvanor2 \u2013 Graph"));
        // For 1, 2, 4, 8, 10, 20, 40 the polynomial's next value is F(8) = 1, which the label
        // shows; its accessible name is the same text, for screen readers.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 1"));
        QCOMPARE(Graph()->findChild<QLabel*>(QStringLiteral("naechsterWert"))->accessibleName(), NextValueText());
        QCOMPARE(GraphView()->accessibleName(), QStringLiteral("Graph"));
        // A new result goes to the open graph at once: with 80 as the eighth value the next value
        // is F(9) = 291.
        Calculate({"1", "2", "4", "8", "10", "20", "40", "80"});
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        // The graph's accessible description joins the last result line and the next value with ";
        // ".
        QCOMPARE(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description),
                 LastResultLine() + QStringLiteral("; N\u00e4chster Wert: F(9) = 291"));
        // A message leaves the graph as it was.
        SetFields({"1", "2", "4", "8", "10", "20", "x", "80"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        // The graph window is activated first so that Escape goes to it; Escape then closes it.
        Graph()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Graph()));
        QTest::keyClick(Graph(), Qt::Key_Escape);
        QVERIFY(!GraphShown());
        // Closed, it shows the newest result when it is opened again, here from the menu.
        Calculate({"1", "4", "9", "16", "25", "36", "49", "64"});
        // The first entry of the result area's own context menu opens the graph again, now with
        // the squares, whose next value is F(9) = 81.
        ResultArea()->ContextMenu(QPoint(5, 5))->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 81"));
    }

    // Clear closes both open views, disables the result area's own menu entries and leaves the
    // copy commands, shortcuts and view actions without effect until the next result.
    void clearDisablesTheResultEntriesAndClosesTheViews() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        // The views were activated as they opened, so the main window is activated again before
        // Clear is clicked.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        // The menu is built once and kept, so the later checks show that the same entries are
        // enabled again when a result comes, without a new menu.
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        // OwnEntries, from the fixture, lists the window's own entries, which come first in the
        // menu; each of them must be disabled, and the failing entry's text is printed.
        for (int i = 0; i < OwnEntries.size(); ++i) {
            QVERIFY2(!Menu->actions().value(i)->isEnabled(), qPrintable(Menu->actions().value(i)->text()));
        }
        // A known text on the clipboard shows that neither copy command wrote anything without a
        // result.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Window->CopyFormula();
        Window->CopyLatex();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // The shortcuts for the graph and the differences, pressed in a field, must not open
        // either view after Clear.
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(Field(6), Qt::Key_D, Qt::ControlModifier);
        // Asked for directly, past the disabled entries, they still show nothing.
        for (const char* Entry : {"aGraph", "aDifferenzen"}) {
            // Each action is enabled only for the one trigger and disabled again, so the menu's
            // state is as before; the view still stays closed, so the state of the entries alone
            // does not decide whether the views show.
            Action(Entry)->setEnabled(true);
            Action(Entry)->trigger();
            Action(Entry)->setEnabled(false);
        }
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        // The next result brings them back, with that result.
        Calculate({"1", "4", "9", "16", "25", "36", "49"});
        QVERIFY(Menu->actions().value(0)->isEnabled());
        // The entry is looked up by its text in OwnEntries, so the check does not depend on where
        // it stands in the menu; the squares give F(X) = +1*X^2.
        Menu->actions().value(OwnEntries.indexOf(QStringLiteral("&Formel kopieren")))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F(X) = +1*X^2"));
        Menu->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        // Seven squares continue with F(8) = 64.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 64"));
    }

    void focusFrames_data() {
        // Chart false checks the result area; true checks the graph's view inside the graph
        // window.
        QTest::addColumn<bool>("Chart");
        QTest::newRow("result area") << false;
        QTest::newRow("graph") << true;
    }

    void focusFrames() {
        QFETCH(bool, Chart);
        QWidget* Target = Result();
        if (Chart) {
            Calculate({"1", "2", "4", "8", "10", "20", "40"});
            Action("aGraph")->trigger();
            QTRY_VERIFY(GraphShown());
            Graph()->activateWindow();
            // The graph window must be the active one, since a focus frame is only drawn where the
            // window has the keyboard focus.
            QTRY_COMPARE(QApplication::activeWindow(), Graph());
            Target = GraphView();
            Target->clearFocus();
            // Tab, pressed in the graph window, must reach the view, so the view takes the
            // keyboard focus from the keyboard as well as by a click.
            QTest::keyClick(Graph(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Target);
            Target->clearFocus();
        }
        // A QTextEdit takes its mouse events on its viewport, so the click goes there; the graph's
        // view is clicked directly.
        QTest::mouseClick(Chart ? Target : Result()->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Target);
        // EdgeOf is the fixture's image of the widget's outer 3 pixels; with the focus gone the
        // edge must look different, so a focus frame is drawn there and taken away.
        const QImage Focused = EdgeOf(*Target, 3);
        Target->clearFocus();
        QVERIFY(!Target->hasFocus());
        QVERIFY(EdgeOf(*Target, 3) != Focused);
    }

    // However the box of a message about a field is dismissed, the field it names has the focus
    // afterwards, with its text selected so that typing replaces it: not the seventh field, not
    // where the focus was before the calculation. The command moves the focus while the box is
    // still open; the box hands that move on when it has gone.
    void dismissedMessageFocusesTheNamedField_data() {
        // Each of the four cases is added once for every way of dismissing the box, twelve rows in
        // all, named after the case and the way.
        QTest::addColumn<QStringList>("Fields");
        // Field indexes are 0-based, like Named, while the messages count from 1.
        QTest::addColumn<int>("FocusBefore");  // the field Enter is pressed in; -1: "Rechne" clicked
        QTest::addColumn<int>("Way");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Named");
        const QStringList FirstEmpty{"", "2", "4", "8", "10", "20", "40"};
        const QStringList ThirdEmpty{"1", "2", "", "8", "10", "20", "40", "80"};
        const QStringList SeventhEmpty{"1", "2", "4", "8", "10", "20"};
        const QStringList Letters{"1", "2", "4", "8", "abc", "20", "40"};
        const std::pair<const char*, TDismissal> Ways[] = {
            {"Enter", ByEnter}, {"Escape", ByEscape}, {"closed", ByClosing}};
        for (const auto& [Name, Way] : Ways) {
            QTest::addRow("first empty, Enter in the seventh, %s", Name)
                << FirstEmpty << 6 << int(Way) << QStringLiteral("Feld Nr. 1 ist leer!") << 0;
            QTest::addRow("third empty, Rechne clicked, %s", Name)
                << ThirdEmpty << -1 << int(Way) << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
            // With the start-up texts only six fields are filled, so the seventh is named, though
            // Return was pressed in the fourth.
            QTest::addRow("seventh empty, Enter in the fourth, %s", Name)
                << SeventhEmpty << 3 << int(Way) << QStringLiteral("Feld Nr. 7 ist leer!") << 6;
            QTest::addRow("letters in the fifth, Enter in the seventh, %s", Name)
                << Letters << 6 << int(Way) << QStringLiteral("Ganze Zahl eingeben!") << 4;
        }
    }

    void dismissedMessageFocusesTheNamedField() {
        QFETCH(QStringList, Fields);
        QFETCH(int, FocusBefore);
        QFETCH(int, Way);
        QFETCH(QString, Message);
        QFETCH(int, Named);
        SetFields(Fields);
        if (FocusBefore < 0) {
            QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        } else {
            Field(FocusBefore)->setFocus();
            // Return in a field starts the calculation as the button does.
            QTest::keyClick(Field(FocusBefore), Qt::Key_Return);
        }
        // A QPointer, so the test can see the box being deleted: it becomes null then.
        const QPointer<QMessageBox> Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->text(), Message);
        // While the box is open, the named field is disabled, so no keystroke reaches the window's
        // controls.
        QVERIFY(!Field(Named)->isEnabled());
        // The box must become the active window before the keys are sent to the widget in it that
        // has the focus.
        QTRY_COMPARE(QApplication::activeWindow(), Box.data());
        QWidget* Keys = QApplication::focusWidget();
        // The keys go to the focused widget inside the box, as a real keystroke would.
        QVERIFY(Keys != nullptr && Keys->window() == Box);
        switch (TDismissal(Way)) {
            case ByEnter:
                QTest::keyClick(Keys, Qt::Key_Return);
                break;
            case ByEscape:
                QTest::keyClick(Keys, Qt::Key_Escape);
                break;
            case ByClosing:
                // As the window system asks a window to close, by its title bar's button.
                QVERIFY(Box->windowHandle()->close());
                break;
        }
        // The box must be deleted, not only hidden, before the focus is checked; QTRY waits for
        // that.
        QTRY_VERIFY(Box == nullptr);
        QCOMPARE(OpenMessage(), nullptr);
        // The controls are enabled again once the box has gone, so the focus can move into the
        // field.
        QVERIFY(Field(Named)->isEnabled() && Button("bRechne")->isEnabled());
        // The field named has the focus in the window before the window is activated again, and
        // its text is selected.
        QCOMPARE(Window->focusWidget(), Field(Named));
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(Named));
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        // Typing "5" replaces the selected text entirely, leaving just "5".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(Field(Named)->text(), QStringLiteral("5"));
    }

    // A message that comes while a box is open (from the program: the user cannot, with the
    // window's controls disabled) gets its box when the first is dismissed, never a second box
    // beside it; the controls stay disabled until the last box, and the focus goes to the field the
    // newest message named.
    void aSecondMessageWaitsForTheFirstBox() {
        // The third field is empty, so the first calculation opens a box naming it.
        SetFields({"1", "2", "", "8", "10", "20", "40"});
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        const QPointer<QMessageBox> First = OpenMessage();
        QVERIFY(First != nullptr);
        // The first message's cause is removed and a new one, "2O" with the letter O, is put in
        // the sixth field.
        Field(2)->setText(QStringLiteral("4"));
        Field(5)->setText(QStringLiteral("2O"));
        // Called directly because the button is disabled while the box is open, as a calculation
        // that the program itself starts.
        Window->bRechneClick();
        // Only the first box is on screen: the second message waits.
        QCOMPARE(OpenMessages(), (QStringList{"Feld Nr. 3 ist leer!"}));
        QTest::mouseClick(First->button(QMessageBox::Ok), Qt::LeftButton);
        // Dismissing the first shows the second, whose controls stay disabled while it is open.
        QCOMPARE(OpenMessages(), (QStringList{"Ganze Zahl eingeben!"}));
        QVERIFY(!Field(5)->isEnabled() && !Button("bRechne")->isEnabled());
        QTest::mouseClick(OpenMessage()->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(OpenMessages(), QStringList());
        QVERIFY(Field(5)->isEnabled() && Button("bRechne")->isEnabled());
        QTRY_VERIFY(First == nullptr);
        // The focus goes to the sixth field, index 5, named by the newest message, with its text
        // "2O" selected; QTRY waits because the focus moves only once the box has gone.
        QTRY_COMPARE(Window->focusWidget(), Field(5));
        QCOMPARE(Field(5)->selectedText(), QStringLiteral("2O"));
    }

    // The focus after boxes that follow one another is the newest move asked for while any was
    // open: a later message without a move of its own keeps the earlier one's, and without any
    // move the focus goes back where it was.
    void messagesKeepTheNewestFocusMove_data() {
        // Each column is the index of the line edit a message moves the focus to, or -1 for no
        // move; Focused is where the focus must end.
        QTest::addColumn<int>("FirstMove");  // the field focused after the first message; -1: none
        QTest::addColumn<int>("SecondMove");
        QTest::addColumn<int>("Focused");
        QTest::newRow("the first's, the second moves nothing") << 1 << -1 << 1;
        QTest::newRow("the second's") << 1 << 2 << 2;
        QTest::newRow("only the second's") << -1 << 2 << 2;
        // Neither message asks for a move, so the focus goes back to the first line edit, where it
        // was when the first message came.
        QTest::newRow("none: back where it was") << -1 << -1 << 0;
    }

    void messagesKeepTheNewestFocusMove() {
        QFETCH(int, FirstMove);
        QFETCH(int, SecondMove);
        QFETCH(int, Focused);
        // A window of its own with three line edits, 30 apart, and a TWindowMessage owned by it,
        // so the message is tested apart from the main window; Owner deletes both when the test
        // ends.
        QWidget Owner;
        QList<QLineEdit*> Edits;
        for (int i = 0; i < 3; ++i) {
            Edits.append(new QLineEdit(&Owner));
            Edits.back()->move(0, 30 * i);
        }
        auto* Message = new Zelvanor2Impl1::TWindowMessage(&Owner);
        Owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&Owner));
        // The focus before any message, where the last row expects it back.
        Edits[0]->setFocus();
        const auto Move = [&](int To) {
            // A move is asked for through Focus, with the action that gives the line edit the
            // focus; -1 asks for none.
            if (To >= 0) {
                Message->Focus([&Edits, To] { Edits[To]->setFocus(Qt::OtherFocusReason); });
            }
        };
        // Both messages are shown and each move is asked for before any box is dismissed, so the
        // second message comes while the first box is still open.
        Message->Show(QStringLiteral("eins"));
        Move(FirstMove);
        Message->Show(QStringLiteral("zwei"));
        Move(SecondMove);
        // Each box must be the only one on screen when it is dismissed, in the order shown, and
        // the first line edit stays disabled until the last one has gone.
        for (const QString& Text : {QStringLiteral("eins"), QStringLiteral("zwei")}) {
            QCOMPARE(OpenMessages(), QStringList{Text});
            QVERIFY(!Edits[0]->isEnabled());
            QTest::keyClick(OpenMessage(), Qt::Key_Escape);
        }
        // QTRY waits because the focus move is handed on only when the last box has gone.
        QTRY_COMPARE(Owner.focusWidget(), Edits[Focused]);
        // Once no box is left, the line edits are enabled again.
        QVERIFY(Edits[0]->isEnabled());
    }

    // A context menu pops up and returns at once; its entry, chosen with the pointer, still does
    // its work, the menu's own entries as well as the window's, and the menu goes once closed.
    void contextMenuEntryWorksAfterPopUp_data() {
        // Targets are found by object name: "reErgebnis" is the result area, "e_2" and "e_6" are
        // the third and seventh fields, and "graph" and "differenzen" are the views.
        QTest::addColumn<QString>("Target");  // the widget clicked, by its object name
        // The entry as Readable gives its text; Qt's own entries come from its German translation.
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<int>("Effect");
        QTest::newRow("result area, the window's entry")
            << QStringLiteral("reErgebnis") << QStringLiteral("Formel kopieren") << int(CopiesTheFormula);
        QTest::newRow("result area, Qt's entry")
            << QStringLiteral("reErgebnis") << QStringLiteral("Alles ausw\u00e4hlen") << int(SelectsTheText);
        QTest::newRow("field, Qt's entry")
            << QStringLiteral("e_2") << QStringLiteral("Alles ausw\u00e4hlen") << int(SelectsTheText);
        // With "40; 80" on the clipboard, Einfügen in the seventh field fills the seventh and
        // eighth with the list.
        QTest::newRow("field, the list paste")
            << QStringLiteral("e_6") << QStringLiteral("Einf\u00fcgen") << int(PastesTheList);
        QTest::newRow("graph") << QStringLiteral("graph") << QStringLiteral("Bild kopieren") << int(CopiesThePicture);
        QTest::newRow("difference table")
            << QStringLiteral("differenzen") << QStringLiteral("Tabelle kopieren") << int(CopiesTheTable);
    }

    void contextMenuEntryWorksAfterPopUp() {
        QFETCH(QString, Target);
        QFETCH(QString, Entry);
        QFETCH(int, Effect);
        // Both views are opened first, so each target in the rows exists and can be found through
        // the main window.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        // findChild on the main window also finds the views' widgets, so the views are in its
        // object tree.
        auto* Widget = Window->findChild<QWidget*>(Target);
        QVERIFY(Widget != nullptr);
        // The target's own window, the main window or a view, is activated so the popup belongs to
        // the active window.
        Widget->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Widget->window());
        // Set for every row, but only the list paste reads it.
        QGuiApplication::clipboard()->setText(QStringLiteral("40; 80"));
        // A right click, on the viewport where the widget scrolls.
        auto* Area = qobject_cast<QAbstractScrollArea*>(Widget);
        QWidget* Clicked = Area != nullptr ? Area->viewport() : Widget;
        const QPoint At = Clicked->rect().center();
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Clicked->mapToGlobal(At));
        QApplication::sendEvent(Clicked, &Event);
        // sendEvent has returned, so a menu that is still active popped up without a loop of its
        // own; a blocking exec would not have come back here before it was closed.
        const QPointer<QMenu> Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(Menu != nullptr);
        QAction* Chosen = nullptr;
        // Every entry is looked at, and the last one whose text matches is chosen.
        for (QAction* Candidate : Menu->actions()) {
            if (Readable(Candidate) == Entry) {
                Chosen = Candidate;
            }
        }
        QVERIFY(Chosen != nullptr);
        // The click goes to the centre of the entry's rectangle in the menu, as the pointer would
        // choose it.
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Chosen).center());
        // The menu is hidden at once by the click; the entry's effect follows.
        QVERIFY(!Menu->isVisible());
        switch (TMenuEffect(Effect)) {
            case CopiesTheFormula:
                // SevenValueLine is the fixture's result line for the seven values calculated at
                // the start of this test.
                QCOMPARE(QGuiApplication::clipboard()->text(), SevenValueLine);
                break;
            case SelectsTheText:
                // Where the target is a field, its own whole text is selected; otherwise the
                // result area's selection holds its whole text.
                if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) {
                    QCOMPARE(Edit->selectedText(), Edit->text());
                } else {
                    QCOMPARE(Result()->textCursor().selection().toPlainText(), Result()->toPlainText());
                }
                break;
            case PastesTheList:
                // The fields from the seventh on, indexes 6 and 7, hold the two numbers from the
                // clipboard.
                QCOMPARE(FieldTexts().mid(6), (QStringList{"40", "80"}));
                break;
            case CopiesThePicture:
                QCOMPARE(QGuiApplication::clipboard()->image().size(), PictureSize());
                break;
            case CopiesTheTable:
                // The copied table starts with its heading and the given values in a tab-separated
                // row.
                QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Differenzen:\nF(X)\t1\t2\t4")));
                break;
        }
        // QTRY waits until the menu has been deleted, not only hidden.
        QTRY_VERIFY(Menu == nullptr);
    }

    // Qt's own scroll bar menu runs an event loop of its own, which a browser page has not: the
    // window's scroll bars pop up the same entries and return at once.
    void scrollBarMenuPopsUp_data() {
        QTest::addColumn<QString>("Target");  // the scroll area, by its object name
        // True takes the horizontal bar, false the vertical one.
        QTest::addColumn<bool>("Across");     // its horizontal bar, else its vertical one
        QTest::addColumn<QString>("Entry");   // Qt's English text of the entry chosen
        // True: the entry scrolls to the bar's maximum; false: to its minimum.
        QTest::addColumn<bool>("ToEnd");      // where the entry scrolls to
        QTest::newRow("result area, to the end")
            << QStringLiteral("reErgebnis") << false << QStringLiteral("Bottom") << true;
        QTest::newRow("result area, to the top")
            << QStringLiteral("reErgebnis") << false << QStringLiteral("Top") << false;
        QTest::newRow("difference table, right edge")
            << QStringLiteral("differenzen") << true << QStringLiteral("Right edge") << true;
    }

    void scrollBarMenuPopsUp() {
        QFETCH(QString, Target);
        QFETCH(bool, Across);
        QFETCH(QString, Entry);
        QFETCH(bool, ToEnd);
        // Six long results give the result area enough lines to scroll down in a small window, and
        // FullRange gives the difference table enough columns to scroll across.
        for (int i = 0; i < 6; ++i) {
            Calculate(FullRange);
        }
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        auto* Area = Window->findChild<QAbstractScrollArea*>(Target);
        QVERIFY(Area != nullptr);
        // A 320 by 200 window makes the chosen bar scroll; QTRY waits for the relayout to give it
        // a range.
        Area->window()->resize(320, 200);
        QScrollBar* Bar = Across ? Area->horizontalScrollBar() : Area->verticalScrollBar();
        QTRY_VERIFY(Bar->maximum() > 0);
        // The bar starts at the end opposite to where the entry goes, so the entry's effect shows
        // in the value.
        Bar->setValue(ToEnd ? Bar->minimum() : Bar->maximum());
        // PopUpWithoutALoop gives nullptr where the bar's menu ran its own loop, so this check
        // fails for a blocking menu.
        const QPointer<QMenu> Menu = PopUpWithoutALoop(*Bar);
        QVERIFY(Menu != nullptr);
        // The German text of Qt's entry, from the QScrollBar context; it equals the English text
        // only if no translation is loaded.
        const QString Wanted = QCoreApplication::translate("QScrollBar", Entry.toLatin1().constData());
        QVERIFY2(Wanted != Entry, "Qt's German scroll bar texts are loaded");
        QAction* Chosen = nullptr;
        // The last entry whose text matches the translated one is chosen.
        for (QAction* Candidate : Menu->actions()) {
            if (Candidate->text() == Wanted) {
                Chosen = Candidate;
            }
        }
        QVERIFY(Chosen != nullptr);
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Chosen).center());
        // The bar is now at the end the row names: its maximum for the end or right edge, its
        // minimum for the top.
        QCOMPARE(Bar->value(), ToEnd ? Bar->maximum() : Bar->minimum());
        QTRY_VERIFY(Menu == nullptr);
    }

    // Dragging a selection out would run QDrag's event loop; a press in the selection starts a new
    // selection from there instead.
    void pressInTheSelectionSelectsAnew() {
        // After a calculation the result area starts with the "Ergebnis" heading, which the press
        // below is aimed at.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QTextEdit* Area = Result();
        Area->window()->activateWindow();
        // The whole text is selected, so the press lands inside the selection, where a drag would
        // usually start.
        Area->selectAll();
        QWidget* Viewport = Area->viewport();
        // find gives a cursor selecting the word "Ergebnis"; the press goes to the centre of its
        // cursor rectangle, in viewport coordinates.
        const QPoint From = Area->cursorRect(Area->document()->find(QStringLiteral("Ergebnis"))).center();
        // A drag would run its own loop; the guard presses Escape in the focused widget there,
        // which ends the drag, and records that one ran.
        const TLoopGuard Guard([] {
            if (QWidget* Focused = QApplication::focusWidget()) {
                QTest::keyClick(Focused, Qt::Key_Escape);
            }
        });
        QTest::mousePress(Viewport, Qt::LeftButton, Qt::NoModifier, From);
        const QPoint To = From + QPoint(60, 0);
        // The pointer moves 60 pixels right in steps of 10, past the usual distance at which a
        // drag starts.
        for (QPoint At = From; At.x() <= To.x(); At += QPoint(10, 0)) {
            QTest::mouseMove(Viewport, At);
        }
        QTest::mouseRelease(Viewport, Qt::LeftButton, Qt::NoModifier, To);
        QVERIFY2(!Guard.Ran, "the press started a drag");
        const QString Selected = Area->textCursor().selectedText();
        QVERIFY(!Selected.isEmpty());
        // The new selection begins at the press and stays within the heading, so it is part of
        // "Ergebnis:" and not the whole text.
        QVERIFY(QStringLiteral("Ergebnis:").contains(Selected));
    }

    void switchingToTheWindowFocusesTheMessage() {
        // With the start-up texts the seventh field is empty, so Rechne opens a box naming it.
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Box));
        // TActivationWatch is the fixture's event filter; it is installed on the main window to
        // see that the window itself got the activation first.
        TActivationWatch Watch;
        Window->installEventFilter(&Watch);
        Window->activateWindow();
        QTRY_VERIFY(Watch.Activated);
        // Activating the main window while the box is open sends the activation on to the box.
        QTRY_COMPARE(QApplication::activeWindow(), Box);
        Window->removeEventFilter(&Watch);
        QVERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == Box);
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        // Once the box is answered, the focus goes to the seventh field, index 6, which the
        // message named.
        QTRY_COMPARE(Window->focusWidget(), Field(6));
    }

    void pasteList_data() {
        // Target is the field pasted into, Way how the text arrives, Fields the eight texts
        // afterwards, Focus the field that has the focus, and Note the note shown, or an empty
        // text where none may show.
        QTest::addColumn<int>("Target");
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<int>("Way");
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("Focus");
        QTest::addColumn<QString>("Note");
        // Seven numbers from the first field fill the first seven; the eighth was empty already,
        // so nothing is emptied and no note shows, and the focus goes to the last field filled,
        // index 6.
        QTest::newRow("commas, from the first field")
            << 0 << QStringLiteral("3, 5, 7, 9, 11, 13, 15") << int(CtrlV)
            << QStringList{"3", "5", "7", "9", "11", "13", "15", ""} << 6 << QString();
        // A spreadsheet column, one number per line: the trailing line break adds no empty entry,
        // so two fields are filled.
        QTest::newRow("spreadsheet column into the seventh")
            << 6 << QStringLiteral("40\r\n80\r\n") << int(ShiftInsert)
            << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"} << 7 << QString();
        // A semicolon, a tab and a blank all separate entries, and each entry goes in as written,
        // unchecked: "$FF", "-5" and "x1f".
        QTest::newRow("texts as typed, from the menu")
            << 2 << QStringLiteral("$FF;-5\t x1f") << int(MenuEntry)
            << QStringList{"1", "2", "$FF", "-5", "x1f", "20", "", ""} << 4 << QString();
        // Dropped into the second field, two numbers fill the second and third, and the fourth
        // keeps its "8".
        QTest::newRow("blanks, dropped") << 1 << QStringLiteral("7 8") << int(Drop)
                                         << QStringList{"1", "7", "8", "8", "10", "20", "", ""} << 2 << QString();
        // Where semicolons separate entries, the commas stay inside them as decimal commas, so
        // "1,5" reaches the field as text.
        QTest::newRow("decimal commas beside semicolons")
            << 6 << QStringLiteral("1,5; 2,5") << int(CtrlV)
            << QStringList{"1", "2", "4", "8", "10", "20", "1,5", "2,5"} << 7 << QString();
        // The empty cell between two tabs is an entry of its own: the fourth field is emptied and
        // 9 lands in the fifth.
        QTest::newRow("a spreadsheet row with an empty cell")
            << 2 << QStringLiteral("7\t\t9\r\n") << int(CtrlV) << QStringList{"1", "2", "7", "", "9", "20", "", ""} << 4
            << QString();
        // From the sixth field only three of the five entries fit, so the sixth to eighth get "a"
        // to "c", and the note says how many were left out.
        QTest::newRow("more numbers than fields")
            << 5 << QStringLiteral("a b c d e") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "a", "b", "c"}
            << 7
            << QStringLiteral("Nur 3 von 5 Eintr\u00e4gen eingef\u00fcgt: nach Feld Nr. 8 gibt es kein Feld mehr.");
        // Two numbers pasted into the first field are a new sequence: the fields after them are
        // emptied, and the note says which.
        QTest::newRow("a short new sequence empties the fields after it")
            << 0 << QStringLiteral("5, 7") << int(CtrlV) << QStringList{"5", "7", "", "", "", "", "", ""} << 1
            << QStringLiteral("Neue Folge aus 2 Zahlen: Feld Nr. 3 bis Feld Nr. 8 sind jetzt leer.");
        // Eight numbers into the first field fill every field, so nothing is emptied and no note
        // is shown.
        QTest::newRow("a new sequence of eight")
            << 0 << QStringLiteral("8 7 6 5 4 3 2 1") << int(CtrlV)
            << QStringList{"8", "7", "6", "5", "4", "3", "2", "1"} << 7 << QString();
        // A copied cell, with its line break, takes the field's place.
        QTest::newRow("one number pastes as today")
            << 6 << QStringLiteral(" 7\r\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "20", " 7", ""} << 6
            << QString();
        QTest::newRow("a copied cell replaces the field")
            << 4 << QStringLiteral("3\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "3", "20", "", ""} << 4
            << QString();
        // A single copied cell into the first field changes only that field: it is not read as a
        // new sequence.
        QTest::newRow("a copied cell in the first field leaves the others")
            << 0 << QStringLiteral("5\r\n") << int(Drop) << QStringList{"5", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        // A header cell beside one number is left out, with a note naming it; the minus sign
        // U+2212 becomes "-" in the field.
        QTest::newRow("a copied cell with its header") << 3 << QStringLiteral("Wert\t\u22126\r\n") << int(CtrlV)
                                                       << QStringList{"1", "2", "4", "-6", "10", "20", "", ""} << 3
                                                       << QStringLiteral("Weggelassen: \u201eWert\u201c.");
        // A number in digit groups takes the field's place, with its digits joined.
        QTest::newRow("a grouped number into the third field")
            << 2 << QStringLiteral("1 000") << int(CtrlV) << QStringList{"1", "2", "1000", "8", "10", "20", "", ""} << 2
            << QStringLiteral("Als eine Zahl gelesen: \u201e1 000\u201c (1000).");
        // A dot could be a thousands separator or a decimal point, so nothing is pasted, and the
        // note says both readings.
        QTest::newRow("a refused paste changes nothing")
            << 4 << QStringLiteral("1.000") << int(Drop) << QStringList{"1", "2", "4", "8", "10", "20", "", ""} << 4
            << QStringLiteral("Nichts eingef\u00fcgt: \u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.");
        // A single number without a line break is inserted where the cursor is, after the "1"
        // here, giving "15"; the other fields stay.
        QTest::newRow("one number inserts at the cursor")
            << 0 << QStringLiteral("5") << int(MenuEntry) << QStringList{"15", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        QTest::newRow("one number dropped") << 6 << QStringLiteral("40") << int(Drop)
                                            << QStringList{"1", "2", "4", "8", "10", "20", "40", ""} << 6 << QString();
    }

    void pasteList() {
        QFETCH(int, Target);
        QFETCH(QString, Pasted);
        QFETCH(int, Way);
        QFETCH(QStringList, Fields);
        QFETCH(int, Focus);
        QFETCH(QString, Note);
        // Paste is the fixture's way of bringing the text into the field, by the way the row
        // names.
        Paste(Field(Target), Pasted, TPasteWay(Way));
        QCOMPARE(FieldTexts(), Fields);
        QCOMPARE(QApplication::focusWidget(), Field(Focus));
        QCOMPARE(PasteNote()->isVisible(), !Note.isEmpty());
        if (!Note.isEmpty()) {
            QCOMPARE(PasteNote()->text(), Note);
            // The note stays out of the fields and the result area.
            QVERIFY(!PasteNote()->geometry().intersects(Field(0)->geometry()));
            QVERIFY(!PasteNote()->geometry().intersects(Result()->geometry()));
            // Backspace in the focused field is an edit, and any edit ends the note.
            QTest::keyClick(Field(Focus), Qt::Key_Backspace);
            QVERIFY(!PasteNote()->isVisible());
        }
    }

    void pastedListThenEnterComputes() {
        // Seven tab-separated numbers from the first field end with the focus in the seventh, so
        // Return there calculates them.
        Paste(Field(0), QStringLiteral("1\t2\t4\t8\t10\t20\t40"), CtrlV);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
    }

    void listsMessageNamesItsField_data() {
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Focus");
        // The semicolons keep "1,5" whole in the first field, which the calculation then refuses,
        // naming that field.
        QTest::newRow("decimal comma") << QStringLiteral("1,5; 2; 4; 8; 10; 20; 40")
                                       << QStringLiteral("Ganze Zahl eingeben!") << 0;
        // A tab-separated row keeps "2,5" as one entry in the second field.
        QTest::newRow("decimal comma in a spreadsheet row")
            << QStringLiteral("1\t2,5\t4\t8\t10\t20\t40") << QStringLiteral("Ganze Zahl eingeben!") << 1;
        // The empty cell empties the second field, which the calculation names as empty.
        QTest::newRow("empty cell") << QStringLiteral("1\t\t4\t8\t10\t20\t40\r\n")
                                    << QStringLiteral("Feld Nr. 2 ist leer!") << 1;
    }

    void listsMessageNamesItsField() {
        QFETCH(QString, Pasted);
        QFETCH(QString, Message);
        QFETCH(int, Focus);
        Paste(Field(0), Pasted, CtrlV);
        // Pasting only fills the fields; the message comes from the calculation that Rechne starts
        // afterwards.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(Window->focusWidget(), Field(Focus));
        QCOMPARE(Field(Focus)->selectedText(), Field(Focus)->text());
        // The refused calculation writes no result.
        QVERIFY(Result()->toPlainText().isEmpty());
    }

    void aListInTheFirstFieldIsANewSequence() {
        // The eighth field gets a value so that the paste into the first has a field to empty.
        Field(7)->setText(QStringLiteral("128"));
        const QStringList Before = FieldTexts();
        Paste(Field(0), QStringLiteral("1, 1, 2, 3, 5, 8, 13"), CtrlV);
        // Seven numbers into the first field are a new sequence, so the eighth is emptied and the
        // note says so.
        QCOMPARE(FieldTexts(), (QStringList{"1", "1", "2", "3", "5", "8", "13", ""}));
        QVERIFY(PasteNote()->isVisible());
        QCOMPARE(PasteNote()->text(), QStringLiteral("Neue Folge aus 7 Zahlen: Feld Nr. 8 ist jetzt leer."));
        // ClickAndAnswerMessage gives an empty text here, where no message was shown.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        // FibonacciLine is the fixture's result line for these seven values.
        QCOMPARE(LastResultLine(), FibonacciLine);
        // The calculation ends the note, and the undo brings back the emptied field too.
        QVERIFY(!PasteNote()->isVisible());
        Field(3)->setFocus();
        // Ctrl+Z in the fourth field, one the paste did not start in, takes the whole paste back,
        // the emptied eighth field included: the paste is one step for every field.
        QTest::keyClick(Field(3), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    void undoBringsBackThePastedFields_data() {
        QTest::addColumn<int>("UndoIn");
        // The paste begins in the third field, index 2, and ends in the fifth, index 4, where the
        // focus is.
        QTest::newRow("in the first field") << 2;
        QTest::newRow("in the last field, where the focus is") << 4;
    }

    void undoBringsBackThePastedFields() {
        QFETCH(int, UndoIn);
        const QStringList Before = FieldTexts();
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "7", "8", "9", "20", "", ""}));
        Field(UndoIn)->setFocus();
        // One Ctrl+Z takes back the three fields the paste wrote, from whichever of them it is
        // pressed in.
        QTest::keyClick(Field(UndoIn), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
        // Typing after the undo is a step of its own, and Ctrl+Z takes back only that.
        Field(2)->setFocus();
        // After the undo the third field holds "4" again, so typing gives "45", and the next
        // Ctrl+Z brings back only "4".
        QTest::keyClicks(Field(2), QStringLiteral("5"));
        QTest::keyClick(Field(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    void historyGoesBackAndForthInOrder_data() {
        // StepIn is the field where each step is taken; Way is the fixture's THistoryWay:
        // Ctrl+Shift+Z, Ctrl+Y or the context menu.
        QTest::addColumn<int>("StepIn");
        QTest::addColumn<int>("Way");
        // The first field is one that no step changes, so the history is shared by all the fields,
        // not kept per field.
        QTest::newRow("Ctrl+Z and Ctrl+Shift+Z in a field nothing changed") << 0 << int(CtrlShiftZ);
        QTest::newRow("Ctrl+Z and Ctrl+Y in the eighth field") << 7 << int(CtrlY);
        QTest::newRow("the context menu of a pasted field") << 3 << int(ContextMenu);
    }

    void historyGoesBackAndForthInOrder() {
        QFETCH(int, StepIn);
        QFETCH(int, Way);
        const QString Undo = QStringLiteral("R\u00fcckg\u00e4ngig");
        const QString Redo = QStringLiteral("Wiederherstellen");
        // States holds the fields after every step, from the start on, for checking each undo and
        // redo in turn.
        QList<QStringList> States{FieldTexts()};
        // Nothing to take back at the start, so the field's menu has the undo entry disabled.
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "", ""});
        QCOMPARE(FieldTexts(), States.last());
        QVERIFY(FieldMenuEntryEnabled(Field(StepIn), Undo));
        // Typing in one field is one step however many keys it takes.
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("40"));
        States.append({"1", "2", "7", "8", "9", "20", "40", ""});
        // Pasting "5\t6" into the seventh field replaces the "40" just typed and fills the eighth.
        Paste(Field(6), QStringLiteral("5\t6"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "5", "6"});
        QCOMPARE(FieldTexts(), States.last());

        // Stepping back from the second-to-last state to the first: three undos, each giving the
        // state before it.
        for (qsizetype i = States.size() - 2; i >= 0; --i) {
            StepHistory(Field(StepIn), THistoryWay(Way), true);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        // An undo past the first state changes nothing.
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States.first());
        for (qsizetype i = 1; i < States.size(); ++i) {
            // Each redo brings back the next state, up to the last.
            StepHistory(Field(StepIn), THistoryWay(Way), false);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        // A redo past the last state changes nothing.
        StepHistory(Field(StepIn), THistoryWay(Way), false);
        QCOMPARE(FieldTexts(), States.last());

        // Typing after an undo is a new step and drops the steps undone.
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("1"));
        // The typing is appended to "40", giving "401", and the redo entry is disabled: the undone
        // paste is dropped.
        QCOMPARE(Field(6)->text(), QStringLiteral("401"));
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        // The typing of "1" is one step, so the next undo gives States[2] again, and the one after
        // it States[1].
        QCOMPARE(FieldTexts(), States[2]);
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States[1]);
    }

    void noteStaysUntilTheNextEditOrCalculation_data() {
        // Ending picks what ends the note: 0 typing, 1 another paste, 2 Ctrl+Z, 3 Rechne, anything
        // else Clear.
        QTest::addColumn<int>("Ending");
        QTest::newRow("typing") << 0;
        QTest::newRow("another paste") << 1;
        QTest::newRow("undo") << 2;
        QTest::newRow("Rechne") << 3;
        QTest::newRow("Clear") << 4;
    }

    void noteStaysUntilTheNextEditOrCalculation() {
        QFETCH(int, Ending);
        // Five entries from the sixth field do not fit, so the note shows.
        Paste(Field(5), QStringLiteral("a b c d e"), CtrlV);
        QVERIFY(PasteNote()->isVisible());
        // No timer of the window takes the note away in a while.
        for (const QTimer* Timer : Window->findChildren<QTimer*>()) {
            QVERIFY2(!Timer->isActive(), qPrintable(Timer->objectName()));
        }
        // Timers that the event dispatcher holds for the window or the note would not show up as
        // QTimer children, so they are checked too.
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(Window.get()).isEmpty());
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(PasteNote()).isEmpty());
        // After pending events run the note is still there, so nothing queued takes it away
        // either.
        QCoreApplication::processEvents();
        QVERIFY(PasteNote()->isVisible());
        switch (Ending) {
            case 0:
                // Typing in the eighth field, which holds "c" after the paste.
                QTest::keyClicks(Field(7), QStringLiteral("1"));
                break;
            case 1:
                Paste(Field(6), QStringLiteral("1 2"), CtrlV);
                break;
            case 2:
                QTest::keyClick(Field(7), Qt::Key_Z, Qt::ControlModifier);
                break;
            case 3:
                // Rechne with "a" to "c" in the fields is refused, but the calculation still ends
                // the note.
                QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
                break;
            default:
                QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
                break;
        }
        QVERIFY(!PasteNote()->isVisible());
    }

    void noteIsAnAlert() {
        Paste(Field(5), QStringLiteral("a b c d e"), CtrlV);
        QAccessibleInterface* Note = QAccessible::queryAccessibleInterface(PasteNote());
        QVERIFY(Note != nullptr);
        // An alert role, so a screen reader announces the note; its accessible name is the note's
        // text, and it is not marked invisible.
        QCOMPARE(Note->role(), QAccessible::AlertMessage);
        QCOMPARE(Note->text(QAccessible::Name), PasteNote()->text());
        QVERIFY(!Note->state().invisible);
    }

    void shiftF10OpensTheViewsMenu_data() {
        QTest::addColumn<QString>("Entry");
        // Focused is the object name of the widget in the view that gets the focus; First is the
        // text of the menu's first entry.
        QTest::addColumn<QString>("Focused");
        QTest::addColumn<QString>("First");
        QTest::newRow("graph") << QStringLiteral("aGraph") << QStringLiteral("graph")
                               << QStringLiteral("Bild kopieren");
        QTest::newRow("differences") << QStringLiteral("aDifferenzen") << QStringLiteral("differenzen")
                                     << QStringLiteral("Tabelle kopieren");
    }

    void shiftF10OpensTheViewsMenu() {
        QFETCH(QString, Entry);
        QFETCH(QString, Focused);
        QFETCH(QString, First);
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // The action's object name comes from the row, as a Latin-1 C string.
        Action(Entry.toLatin1().constData())->trigger();
        // The graph's pointer has a type of its own, so it is cast to QWidget to share a type with
        // Differences().
        QWidget* View = Entry == QLatin1String("aGraph") ? static_cast<QWidget*>(Graph()) : Differences();
        QTRY_VERIFY(View != nullptr && View->isVisible());
        View->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), View);
        auto* Target = View->findChild<QWidget*>(Focused);
        Target->setFocus();
        // MenuOpenedBy is the fixture's way of recording the menu that the action opens, with its
        // entries' texts.
        const TOpenedMenu Menu = MenuOpenedBy([&] { QTest::keyClick(Target, Qt::Key_F10, Qt::ShiftModifier); });
        QVERIFY(Menu.Opened);
        QCOMPARE(Menu.Entries.value(0), First);
    }

    void pictureIsCopied() {
        // OpenGraphOf is the fixture's way of calculating the values and showing their graph.
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // The chart itself, at twice its size in pixels, to print sharp.
        const QSize Expected = PictureSize();
        // The clipboard is cleared before each copy, so the image found there comes from that
        // copy.
        QGuiApplication::clipboard()->clear();
        Graph()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        // Ctrl+C in the graph window copies the picture.
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
        const std::unique_ptr<QMenu> Menu = Graph()->ContextMenu();
        const QList<QAction*> Entries = Menu->actions();
        QCOMPARE(Entries.size(), 2);
        QCOMPARE(Entries[0]->text(), QStringLiteral("Bild kopieren"));
        // The second entry saves the picture; its text ends with an ellipsis.
        QCOMPARE(Entries[1]->text(), QStringLiteral("Bild speichern \u2026"));
        QGuiApplication::clipboard()->clear();
        Entries[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
    }

    void pictureIsSaved_data() {
        // Typed is the name given in the save prompt, Filter the filter chosen, and Saved the name
        // the file must be saved under.
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QString>("Saved");
        QTest::newRow("png") << QStringLiteral("graph.png") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.png");
        // The ending typed wins over the filter chosen, whatever its case: "BILD.PNG" is saved as
        // PNG under the PDF filter.
        QTest::newRow("upper-case ending")
            << QStringLiteral("BILD.PNG") << QStringLiteral("PDF-Dokument (*.pdf)") << QStringLiteral("BILD.PNG");
        // Where the build writes SVG.
        if (Zelvanor2Impl1::CanWriteSvg()) {
            QTest::newRow("svg typed, png filter")
                << QStringLiteral("bild.svg") << QStringLiteral("PNG-Bild (*.png)") << QStringLiteral("bild.svg");
            QTest::newRow("upper-case ending, svg filter")
                << QStringLiteral("BILD.PNG") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("BILD.PNG");
            // With no ending typed, the chosen filter's ending is added: "bild" becomes
            // "bild.svg".
            QTest::newRow("no ending, svg filter")
                << QStringLiteral("bild") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("bild.svg");
        }
        // "graph.pdf" under the PNG filter is written as a PDF, by its ending.
        QTest::newRow("pdf") << QStringLiteral("graph.pdf") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.pdf");
        QTest::newRow("no ending, pdf filter")
            << QStringLiteral("bild") << QStringLiteral("PDF-Dokument (*.pdf)") << QStringLiteral("bild.pdf");
    }

    void pictureIsSaved() {
        QFETCH(QString, Typed);
        QFETCH(QString, Filter);
        QFETCH(QString, Saved);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QString AskedTitle;
        QString AskedStart;
        QString AskedFilters;
        // The prompt is replaced by a function that records what the dialog would be asked and
        // answers at once with a path in the temporary folder and the row's filter; the selected
        // filter passed in is not used.
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString& Title, const QString& Start,
                                                        const QString& Filters, const QString&,
                                                        const TSavePrompt::TAnswer& Answer) {
            AskedTitle = Title;
            AskedStart = Start;
            AskedFilters = Filters;
            Answer(Folder.filePath(Typed), Filter);
        });
        Graph()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        // Ctrl+S in the graph window asks the prompt, which answers within the key press, so the
        // recorded values are there on the next line.
        QTest::keyClick(Graph(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Graph speichern"));
        QCOMPARE(AskedStart,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/graph.png"));
        // The SVG filter is offered only where CanWriteSvg is true.
        QCOMPARE(AskedFilters, Zelvanor2Impl1::CanWriteSvg()
                                   ? QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)")
                                   : QStringLiteral("PNG-Bild (*.png);;PDF-Dokument (*.pdf)"));
        // Exactly one file is written, under the expected name: the ending decides, and no file is
        // left under another name.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{Saved});
        // A successful save shows no message box.
        QCOMPARE(OpenMessage(), nullptr);
        QFile File(Folder.filePath(Saved));
        QVERIFY(File.open(QIODevice::ReadOnly));
        if (Saved.endsWith(QStringLiteral(".pdf"))) {
            // One page, whose text holds the formula in school notation and the next value.
            QVERIFY(File.read(5) == "%PDF-");
            const QString Text = PdfText(Folder.filePath(Saved));
            QCOMPARE(PdfPages(Folder.filePath(Saved)), 1);
            // The formula is written in school notation with U+2212 for the minus, a middle dot
            // for the product and a superscript 6.
            QVERIFY2(Text.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Text));
            QVERIFY(Text.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else if (Saved.endsWith(QStringLiteral(".svg"))) {
            // A real vector file: SVG markup with the formula as its title and as text drawn.
            QXmlStreamReader Reader(&File);
            QString Title;
            QString Drawn;
            QString ViewBox;
            QStringList Fonts;
            bool Raster = false;
            while (!Reader.atEnd()) {
                // Only start elements are looked at; every other token is skipped.
                if (Reader.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (Reader.name() == QLatin1String("svg")) {
                    // The picture's coordinate system must match PictureSize, checked after the
                    // loop.
                    ViewBox = Reader.attributes().value(QStringLiteral("viewBox")).toString();
                } else if (Reader.name() == QLatin1String("image")) {
                    // An image element would mean a raster picture embedded in the SVG, which must
                    // not be there.
                    Raster = true;
                } else if (Reader.name() == QLatin1String("title")) {
                    Title = Reader.readElementText();
                } else if (Reader.name() == QLatin1String("text")) {
                    // IncludeChildElements gathers the text of any child elements of the text
                    // element too.
                    Drawn += Reader.readElementText(QXmlStreamReader::IncludeChildElements);
                }
                // A browser without the families named takes its own sans-serif font.
                const QString Families = Reader.attributes().value(QStringLiteral("font-family")).toString();
                if (!Families.isEmpty()) {
                    Fonts.append(Families);
                    // Every font-family list ends with the generic sans-serif fallback.
                    QVERIFY2(Families.endsWith(QStringLiteral(", sans-serif")), qPrintable(Families));
                }
            }
            // The file must be well-formed XML to its end.
            QVERIFY2(!Reader.hasError(), qPrintable(Reader.errorString()));
            QVERIFY(!Raster);
            QVERIFY(!Fonts.isEmpty());
            const QSize Size = Zelvanor2Impl1::PictureSize();
            QCOMPARE(ViewBox, QStringLiteral("0 0 %1 %2").arg(Size.width()).arg(Size.height()));
            QCOMPARE(Title, LastResultLine());
            QVERIFY2(Drawn.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Drawn));
            QVERIFY(Drawn.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else {
            QImage Picture;
            QVERIFY(Picture.loadFromData(File.readAll(), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
            // The picture has a size of its own, not the window's.
            Graph()->resize(Graph()->minimumSizeHint());
            QVERIFY(Graph()->SavePicture(Folder.filePath(Saved)));
            QVERIFY(Picture.load(Folder.filePath(Saved), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
        }
    }

    void pictureIsLightOnADarkPalette_data() {
        // The picture is taken from the clipboard or read back from a saved PNG.
        QTest::addColumn<bool>("Saved");
        QTest::newRow("copied") << false;
        QTest::newRow("saved") << true;
    }

    void pictureIsLightOnADarkPalette() {
        QFETCH(bool, Saved);
        // The dark palette lasts as long as the guard, until the test ends.
        const TPaletteGuard Dark(DarkPalette());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // QTRY waits until the graph's look has taken up the dark palette.
        QTRY_VERIFY(Graph()->Look().Dark);
        QImage Picture;
        QTemporaryDir Folder;
        if (Saved) {
            QVERIFY(Graph()->SavePicture(Folder.filePath(QStringLiteral("graph.png"))));
            QVERIFY(Picture.load(Folder.filePath(QStringLiteral("graph.png")), "PNG"));
        } else {
            QGuiApplication::clipboard()->clear();
            // The first entry of the graph's context menu copies the picture.
            Graph()->ContextMenu()->actions().value(0)->trigger();
            Picture = QGuiApplication::clipboard()->image();
        }
        QCOMPARE(Picture.size(), PictureSize());
        // Its edges are light all round, with no window frame or focus frame.
        for (int X = 0; X < Picture.width(); ++X) {
            // The two outermost rows at top and bottom of every column must be lighter than 230.
            for (int Y : {0, 1, Picture.height() - 2, Picture.height() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        for (int Y = 0; Y < Picture.height(); ++Y) {
            // The two outermost columns at left and right of every row must be lighter than 230.
            for (int X : {0, 1, Picture.width() - 2, Picture.width() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        // It is not blank: the curve and the markers are in it.
        int Drawn = 0;
        // Every second pixel in both directions is sampled, a quarter of them, and any darker than
        // 128 counts as drawn; more than 100 are needed.
        for (int Y = 0; Y < Picture.height(); Y += 2) {
            for (int X = 0; X < Picture.width(); X += 2) {
                Drawn += Picture.pixelColor(X, Y).lightness() < 128 ? 1 : 0;
            }
        }
        QVERIFY(Drawn > 100);
    }

    void eachViewOpensTheOther_data() {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("To");
        // From names the view opened first and Key the shortcut pressed in it; To names the view
        // that must open.
        QTest::newRow("graph, Ctrl+D") << QStringLiteral("aGraph") << int(Qt::Key_D) << QStringLiteral("aDifferenzen");
        QTest::newRow("differences, Ctrl+G")
            << QStringLiteral("aDifferenzen") << int(Qt::Key_G) << QStringLiteral("aGraph");
    }

    void eachViewOpensTheOther() {
        QFETCH(QString, From);
        QFETCH(int, Key);
        QFETCH(QString, To);
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action(From.toLatin1().constData())->trigger();
        // ViewOf is the fixture's view for an action's object name.
        QWidget* Start = ViewOf(From);
        QTRY_VERIFY(Start != nullptr && Start->isVisible());
        Start->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Start);
        // The other view's shortcut, pressed in the first view, opens the other view and makes it
        // active.
        QTest::keyClick(Start, static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QTRY_VERIFY(ViewOf(To) != nullptr && ViewOf(To)->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), ViewOf(To));
        // And back: the first one is raised again.
        QTest::keyClick(ViewOf(To), From == QLatin1String("aGraph") ? Qt::Key_G : Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), Start);
    }

    void viewShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Key");
        // True: a result is calculated and cleared first, so the shortcut comes after Clear rather
        // than at start.
        QTest::addColumn<bool>("AfterClear");
        QTest::newRow("Ctrl+G at start") << int(Qt::Key_G) << false;
        QTest::newRow("Ctrl+D at start") << int(Qt::Key_D) << false;
        QTest::newRow("Ctrl+G after Clear") << int(Qt::Key_G) << true;
        QTest::newRow("Ctrl+D after Clear") << int(Qt::Key_D) << true;
    }

    void viewShortcutsWithoutAResultSaySo() {
        QFETCH(int, Key);
        QFETCH(bool, AfterClear);
        // "hinweis" is the window's label for the note.
        auto* Note = Window->findChild<QLabel*>(QStringLiteral("hinweis"));
        QVERIFY(Note != nullptr);
        if (AfterClear) {
            Calculate({"1", "2", "4", "8", "10", "20", "40"});
            QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        }
        QVERIFY(!Note->isVisible());
        // The shortcut pressed in the seventh field, without a result.
        QTest::keyClick(Field(6), static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QVERIFY(Note->isVisible());
        QVERIFY2(Note->text().contains(QStringLiteral("kein Ergebnis")), qPrintable(Note->text()));
        // Below the fields, above the result area, and whole.
        QVERIFY(Note->geometry().top() >= Field(6)->geometry().bottom());
        QVERIFY(Note->geometry().bottom() < Result()->geometry().top());
        // The whole text fits in the label's width.
        QVERIFY(Note->fontMetrics().horizontalAdvance(Note->text()) <= Note->width());
        // Each view either was never made or is not shown.
        QVERIFY(Graph() == nullptr || !GraphShown());
        QVERIFY(Differences() == nullptr || !DifferencesShown());
        // The next result ends the note.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(!Note->isVisible());
    }

    void worksheetShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Modifiers");
        // Ctrl+P and Ctrl+Shift+P are both worksheet shortcuts, and neither does anything but show
        // the note while there is no result.
        QTest::newRow("Ctrl+P") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+P") << int(Qt::ControlModifier | Qt::ShiftModifier);
    }

    void worksheetShortcutsWithoutAResultSaySo() {
        QFETCH(int, Modifiers);
        auto* Note = Window->findChild<QLabel*>(QStringLiteral("hinweis"));
        QVERIFY(!Note->isVisible());
        QTest::keyClick(Field(6), Qt::Key_P, Qt::KeyboardModifiers(Modifiers));
        QVERIFY(Note->isVisible());
        QVERIFY2(Note->text().contains(QStringLiteral("kein Ergebnis")), qPrintable(Note->text()));
        // The note takes the place of a message box: none is opened.
        QCOMPARE(OpenMessage(), nullptr);
    }

    void worksheetAsPdf_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("FromTheGraph");
        // FromTheGraph saves with the shortcut pressed in the graph instead of the main window.
        QTest::newRow("seven") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << false;
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << false;
        QTest::newRow("doubling, from the graph") << QStringList{"1", "2", "4", "8", "16", "32", "64"} << true;
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << false;
        QTest::newRow("full range") << FullRange << false;
        // Negative values of every length, including -2147483648, the smallest 32-bit integer.
        QTest::newRow("negative") << QStringList{"-3", "-17", "-250", "-4096", "-2147483648", "-99", "-1"} << false;
    }

    // Saves the worksheet with Ctrl+Shift+P in From, under Name in the save prompt.
    void SaveWorksheet(QWidget* From, const QString& Name) {
        // The window the shortcut is pressed in must be active, so the key goes to it.
        From->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), From);
        QString AskedTitle;
        // The worksheet's prompt is found by its object name and replaced so that it answers at
        // once with Name and the filter offered; AskedTitle is filled within the key press.
        Window->findChild<TSavePrompt*>(QStringLiteral("arbeitsblattSpeichern"))
            ->Replace([&](QWidget*, const QString& Title, const QString&, const QString&, const QString& Filter,
                          const TSavePrompt::TAnswer& Answer) {
                AskedTitle = Title;
                Answer(Name, Filter);
            });
        // Ctrl+Shift+P saves the worksheet.
        QTest::keyClick(From, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Arbeitsblatt speichern"));
    }

    // Two A4 pages, the students' sheet and the solution: no text under 8 pt and none beyond the
    // margins; the students' sheet holds the given values and no answer, the solution the formula,
    // the next values, every number of the scheme, the Newton form and the rule, whatever the
    // length of the values.
    void worksheetAsPdf() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, FromTheGraph);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate(Fields);
        QWidget* From = Window.get();
        if (FromTheGraph) {
            Action("aGraph")->trigger();
            QTRY_VERIFY(GraphShown());
            From = Graph();
        }
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        // Asked for "blatt" without an ending, the save writes "blatt.pdf", which the next line
        // checks.
        SaveWorksheet(From, Folder.filePath(QStringLiteral("blatt")));
        QVERIFY(QFile::exists(Path));
        QCOMPARE(PdfPages(Path), 2);
        // PdfFontSizes gives every font size used in the file, none of which may be under 8.
        const QList<int> Sizes = PdfFontSizes(Path);
        QVERIFY(!Sizes.isEmpty());
        for (const int Size : Sizes) {
            QVERIFY2(Size >= 8, qPrintable(QString::number(Size)));
        }
        // A4 less its margins of 12 mm, 34 points, and a point for rounding.
        const TPdfWords Read = PdfWords(Path);
        QCOMPARE(Read.Pages.size(), 2);
        for (const TPdfWord& Word : Read.Words) {
            // Word pages count from 1 and the Pages list from 0.
            const QSizeF Page = Read.Pages.value(Word.Page - 1);
            // The margin of 34 points less 1 for rounding gives 33 on each side, so the allowed
            // box is the page less 66 in each direction.
            QVERIFY2(QRectF(33, 33, Page.width() - 66, Page.height() - 66).contains(Word.Box),
                     qPrintable(QStringLiteral("%1 on page %2").arg(Word.Text).arg(Word.Page)));
        }
        // The result as the views have it.
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        // The newest analysis that the graph shows, whose calculation is the one on the worksheet.
        const std::shared_ptr<const Zelvanor2Impl1::TAnalysis> Newest = Graph()->Shown();
        const Zelvanor2Impl1::TCalculation& Calculation = Newest->Calculation;
        // The worksheet prints a minus as U+2212, so texts are compared with the hyphen-minus
        // replaced.
        const auto Printed = [](QString Text) { return Text.replace(QLatin1Char('-'), QChar(0x2212)); };

        const QString Students = PdfPageText(Path, 1);
        // Split at blanks so that a number is checked as a whole word: "1" must not match inside
        // "10".
        const QStringList StudentWords = Students.split(QLatin1Char(' '));
        QVERIFY(Students.contains(QStringLiteral("Name:")) && Students.contains(QStringLiteral("Datum:")));
        QVERIFY(Students.contains(QStringLiteral("Wie geht es weiter?")));
        QVERIFY(!Students.contains(QStringLiteral("Zelvanor")));
        // Every given value appears on the students' sheet as F(i) = v, i counting from 1.
        for (int i = 0; i < Calculation.N; ++i) {
            QVERIFY(Students.contains(Printed(QStringLiteral("F(%1) = %2").arg(i + 1).arg(Calculation.Values[i]))));
        }
        // No answer: no formula, rule or name of a sequence, and no next value that is not also a
        // given value.
        for (const QString& Answer : {QStringLiteral("F(X) ="), QStringLiteral("Regel"), QStringLiteral("Formel"),
                                      QStringLiteral("Newton"), QStringLiteral("N\u00e4chster")}) {
            QVERIFY2(!Students.contains(Answer), qPrintable(Answer));
        }
        for (const Zelvanor2Impl1::TKnownMatch& Known : Newest->Known) {
            QVERIFY2(!Students.contains(QString::fromStdString(Known.Name)), qPrintable(Students));
        }
        // Every value that would give the answer away: the polynomial's next value, the rule's and
        // the known sequence's where they exist.
        QStringList NextValues{QString::number(Newest->Next)};
        if (Newest->RuleNext) {
            NextValues.append(QString::fromStdString(Zelvanor2Impl1::RationalText(*Newest->RuleNext)));
        }
        if (Newest->KnownNext) {
            NextValues.append(QString::fromStdString(Newest->KnownNext->str()));
        }
        // Beside the given values, the sheet shows the X labels and the students' graph's ticks,
        // which no next value is taken for.
        QStringList Shown = Fields;
        // The X labels from 0 to N+1.
        for (int X = 0; X <= Calculation.N + 1; ++X) {
            Shown.append(QString::number(X));
        }
        for (const auto& Tick : Zelvanor2Impl1::GivenGraphDataOf(*Newest).Y.Ticks) {
            // The tick labels of the students' graph, whose minus signs are turned back into
            // hyphens to compare with the plain numbers.
            Shown.append(QString::fromStdString(Tick.Label).replace(QChar(0x2212), QLatin1Char('-')));
        }
        // The continued entries of the scheme's first row, the given values' own row carried on,
        // are next values too.
        for (const std::int64_t Entry : Newest->Scheme.Rows.front().Continued) {
            NextValues.append(QString::number(Entry));
        }
        for (const QString& Next : NextValues) {
            // A next value that equals a value the sheet shows anyway, such as a given value or a
            // tick, cannot be checked for.
            if (!Shown.contains(Next)) {
                QVERIFY2(!StudentWords.contains(Printed(Next)), qPrintable(Next));
            }
        }

        const QString Text = PdfPageText(Path, 2);
        const QStringList Words = Text.split(QLatin1Char(' '));
        // The formula in school notation, its fractions stacked: numerator and denominator are
        // words of their own, where the graph's title beneath writes "p/q·X" as one.
        const QString Formula =
            QString::fromStdString(Zelvanor2Impl1::FormatSchool(Calculation.Coefficients, Calculation.N));
        const QRegularExpression Fraction(QStringLiteral("(\\d+)/(\\d+)"));
        for (const QRegularExpressionMatch& Match : Fraction.globalMatch(Formula)) {
            // Stacked fractions put the numerator and the denominator on the page as separate
            // words, so each must appear as a word.
            QVERIFY2(Words.contains(Match.captured(1)) && Words.contains(Match.captured(2)),
                     qPrintable(Match.captured() + QStringLiteral(" in ") + Text));
        }
        // A hyphen only inside a word ("Newton-Form"), never as a minus sign.
        const QRegularExpression Minus(QStringLiteral("(^|[^\\p{L}])-|-($|[^\\p{L}])"));
        QVERIFY2(!Minus.match(Text).hasMatch(), qPrintable(Text));
        // The next value F(N+1) is given on the solution.
        QVERIFY(Text.contains(Printed(QStringLiteral("F(%1) = %2").arg(Calculation.N + 1).arg(Newest->Next))));
        for (const Zelvanor2Impl1::TDifferenceRow& Row : Newest->Scheme.Rows) {
            for (const std::int64_t Entry : Row.Given) {
                // Every given and continued entry of every row of the scheme appears on the
                // solution as a word.
                QVERIFY2(Words.contains(Printed(QString::number(Entry))), qPrintable(QString::number(Entry)));
            }
            for (const std::int64_t Entry : Row.Continued) {
                QVERIFY2(Words.contains(Printed(QString::number(Entry))), qPrintable(QString::number(Entry)));
            }
        }
        QVERIFY(Text.contains(QStringLiteral("Newton-Form: F(X) =")));
        QVERIFY(Text.contains(QStringLiteral("Grau unterlegt")));
        QVERIFY(Text.contains(QStringLiteral("nach der Formel")));
        const auto Rule = Zelvanor2Impl1::RuleLines(Newest->Rule);
        // Only the part before the colon of the rule's first line is matched.
        QVERIFY2(Text.contains(QString::fromStdString(Rule.front()).section(QLatin1Char(':'), 0, 0)), qPrintable(Text));
    }

    // The students' sheet has a row of boxes for every difference, the whole triangle down to one
    // box, whichever row turns constant, so that it does not give the degree away; the solution's
    // scheme ends at the constant row.
    void studentSheetHasTheWholeTriangle_data() {
        QTest::addColumn<QStringList>("Fields");
        // Constant is the number of the first row of differences that is constant, 0 where the
        // values themselves are.
        QTest::addColumn<int>("Constant");
        QTest::newRow("squares") << QStringList{"1", "4", "9", "16", "25", "36", "49"} << 2;
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << 0;
        QTest::newRow("line, eight") << QStringList{"3", "5", "7", "9", "11", "13", "15", "17"} << 1;
        // Seven primes have no constant row before the sixth, the last one there is.
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << 6;
        QTest::newRow("cubes, eight") << QStringList{"1", "8", "27", "64", "125", "216", "343", "512"} << 3;
    }

    void studentSheetHasTheWholeTriangle() {
        QFETCH(QStringList, Fields);
        QFETCH(int, Constant);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate(Fields);
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        SaveWorksheet(Window.get(), Path);
        const QStringList Students = PdfPageText(Path, 1).split(QLatin1Char(' '));
        const QStringList Solution = PdfPageText(Path, 2).split(QLatin1Char(' '));
        // Last is the number of rows of differences the values give: for seven values, six.
        const int Last = int(Fields.size()) - 1;
        for (int Row = 1; Row <= Last + 1; ++Row) {
            const QString Label = QStringLiteral("Δ%1").arg(Row);
            // The students' sheet has the labels Δ1 to ΔLast and not ΔLast+1: for seven squares,
            // Δ1 to Δ6, though the second row is constant.
            QVERIFY2(Students.contains(Label) == (Row <= Last), qPrintable(Label));
            // The solution has labels up to the constant row only: for squares Δ1 and Δ2, for the
            // zeros none.
            QVERIFY2(Solution.contains(Label) == (Row <= Constant), qPrintable(Label));
        }
    }

    // The worksheet's save starts as "arbeitsblatt.pdf" in the documents folder, then in the folder
    // the last one went to; a name of any other ending gets the PDF ending, without a note.
    void worksheetSaveRemembersTheFolder() {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // Each time: where the dialog starts, its filters and the one chosen at the start.
        QList<QStringList> Asked;
        Window->findChild<TSavePrompt*>(QStringLiteral("arbeitsblattSpeichern"))
            ->Replace([&](QWidget*, const QString&, const QString& Start, const QString& Filters, const QString& Filter,
                          const TSavePrompt::TAnswer& Answer) {
                Asked.append({Start, Filters, Filter});
                // Both prompts are answered with "blatt.txt" in the temporary folder.
                Answer(Folder.filePath(QStringLiteral("blatt.txt")), Filter);
            });
        Window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Window.get());
        QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // The same shortcut twice: the second prompt must start where the first save went.
        QTest::keyClick(Window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        const QString Pdf = QStringLiteral("PDF-Dokument (*.pdf)");
        const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The first prompt starts in the documents folder, the second in the temporary folder,
        // both with "arbeitsblatt.pdf" and only the PDF filter.
        QCOMPARE(Asked, (QList<QStringList>{{Documents + QStringLiteral("/arbeitsblatt.pdf"), Pdf, Pdf},
                                            {Folder.filePath(QStringLiteral("arbeitsblatt.pdf")), Pdf, Pdf}}));
        // The ".txt" ending is kept and ".pdf" added, and the second save wrote the same file
        // again, leaving one.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("blatt.txt.pdf")});
        // WorksheetPages is the number of pages a worksheet has.
        QCOMPARE(PdfPages(Folder.filePath(QStringLiteral("blatt.txt.pdf"))), Zelvanor2Impl1::WorksheetPages);
        // The added ending gives no message box.
        QCOMPARE(OpenMessage(), nullptr);
    }

    // A worksheet that cannot be saved says why over the window the save was asked in, the main
    // window or a view, and leaves no file behind.
    void worksheetThatCannotBeSavedSaysWhy_data() {
        QTest::addColumn<QString>("View");  // the entry that opens it; empty: the main window
        QTest::addColumn<QString>("Name");
        // A file made before the save, whose name the path then uses as a folder.
        QTest::addColumn<QString>("Made");  // a file made first
        QTest::addColumn<QString>("Reason");
        const QString Missing = QStringLiteral("Den Ordner gibt es nicht.");
        QTest::newRow("main window, missing folder")
            << QString() << QStringLiteral("fehlt/blatt.pdf") << QString() << Missing;
        QTest::newRow("graph, missing folder")
            << QStringLiteral("aGraph") << QStringLiteral("fehlt/blatt.pdf") << QString() << Missing;
        QTest::newRow("differences, file as folder")
            << QStringLiteral("aDifferenzen") << QStringLiteral("datei/blatt.pdf") << QStringLiteral("datei")
            << QStringLiteral("Ein Teil des Pfads ist eine Datei, kein Ordner.");
    }

    void worksheetThatCannotBeSavedSaysWhy() {
        QFETCH(QString, View);
        QFETCH(QString, Name);
        QFETCH(QString, Made);
        QFETCH(QString, Reason);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        // A file "datei" in the folder makes "datei/blatt.pdf" a path through a file.
        if (!Made.isEmpty()) {
            QFile File(Folder.filePath(Made));
            QVERIFY(File.open(QIODevice::WriteOnly));
        }
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QWidget* From = Window.get();
        if (!View.isEmpty()) {
            Action(View.toLatin1().constData())->trigger();
            QTRY_VERIFY(ViewOf(View) != nullptr && ViewOf(View)->isVisible());
            From = ViewOf(View);
        }
        // The folder's entries before the save, compared after it so that a failed save is shown
        // to leave nothing behind.
        const QStringList Before = QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString Path = Folder.filePath(Name);
        SaveWorksheet(From, Path);
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        // The message names the path as the platform writes it, and the reason, with a blank line
        // between.
        QCOMPARE(Box->text(), QStringLiteral("Das Arbeitsblatt konnte nicht gespeichert werden:\n%1\n\n%2")
                                  .arg(QDir::toNativeSeparators(Path), Reason));
        // The box belongs to the window the save was asked in and carries its title.
        QCOMPARE(Box->parentWidget(), From);
        QCOMPARE(Box->windowTitle(), From->windowTitle());
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), Before);
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        // QTRY waits until the box has gone after OK.
        QTRY_COMPARE(OpenMessage(), nullptr);
    }

    void worksheetSaysWhatCouldNotBeWorkedOut_data() {
        QTest::addColumn<int>("Part");
        // Says lists the texts the worksheet must hold; Lacks is a text it must not hold.
        QTest::addColumn<QStringList>("Says");
        QTest::addColumn<QString>("Lacks");
        // Without the differences the worksheet has no Newton form.
        QTest::newRow("differences") << int(TPart::Differences)
                                     << QStringList{"Differenzen: nicht berechenbar", "Einfachere Regel:"}
                                     << QStringLiteral("Newton-Form:");
        // Without the rule the worksheet has no simpler rule, but keeps the Newton form and the
        // known sequence.
        QTest::newRow("rule") << int(TPart::Rule)
                              << QStringList{"Regel: nicht berechenbar", "Newton-Form:", "Bekannte Folge:"}
                              << QStringLiteral("Einfachere Regel:");
        QTest::newRow("known sequences") << int(TPart::Known)
                                         << QStringList{"Bekannte Folgen: nicht berechenbar", "Einfachere Regel:"}
                                         << QStringLiteral("Bekannte Folge:");
    }

    // The worksheet of a result with a part that threw holds the rest and says what is missing.
    void worksheetSaysWhatCouldNotBeWorkedOut() {
        QFETCH(int, Part);
        QFETCH(QStringList, Says);
        QFETCH(QString, Lacks);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        // The fault from the throwing part is expected, so Faults does not fail the test for it.
        Faults->Expect();
        // ThrowingSteps makes the analysis steps throw in the chosen part only.
        Window->SetAnalysisSteps(TestSupport::ThrowingSteps(TPart(Part)));
        Calculate({"1", "2", "4", "8", "16", "32", "64"});
        const QString Path = Folder.filePath(QStringLiteral("blatt.pdf"));
        SaveWorksheet(Window.get(), Path);
        QCOMPARE(PdfPages(Path), Zelvanor2Impl1::WorksheetPages);
        // The font sets "ff" as one ligature, which the PDF's text keeps.
        const QString Text = PdfText(Path).replace(QChar(0xFB00), QStringLiteral("ff"));
        QVERIFY2(Text.contains(QStringLiteral("Formel: ")), qPrintable(Text));
        for (const QString& Line : Says) {
            QVERIFY2(Text.contains(Line), qPrintable(Text));
        }
        QVERIFY2(!Text.contains(Lacks), qPrintable(Text));
        // Exactly one fault is recorded, from the one part that threw.
        QCOMPARE(Faults->Seen().size(), 1);
    }
};

QTEST_MAIN(WindowActivationTest)
#include "window_activation_test.moc"
