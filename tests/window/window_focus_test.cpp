// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at the keyboard: the focus, the tab order, the context menus and the shortcuts
// that open the views, which need an active window and, for copying, the clipboard.
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <functional>
#include <utility>

#include "tests/window/WindowFixture.h"

using namespace WindowTests;

// Keyboard, focus and menu tests on the window that TWindowFixture provides, with the fixture's
// own setup and teardown run around each test.
class WindowFocusTest : public TWindowFixture {
    Q_OBJECT

    // What a context menu entry does that a test chooses.
    enum TMenuEffect { CopiesTheFormula, SelectsTheText, PastesTheList, CopiesThePicture, CopiesTheTable };

    // Calls Close from inside any event loop that runs from now until the guard goes: an entry's
    // own event loop is a fault, which the test sees in Ran.
    struct TLoopGuard {
        // The timer fires every 10 ms while the guard lives; test code waiting at loop level 0 is
        // left alone, and only a nested loop, such as a menu's or a drag's, sets Ran and calls
        // Close to end it.
        explicit TLoopGuard(std::function<void()> Close) {
            // The slot captures this, so the guard must stay where it was built for as long as the
            // timer runs.
            QObject::connect(&Timer, &QTimer::timeout, [this, Close = std::move(Close)] {
                if (QThread::currentThread()->loopLevel() > 0) {
                    Ran = true;
                    Close();
                }
            });
            Timer.start(10);
        }
        // Owned by the guard, so the timer stops when the guard goes out of scope.
        QTimer Timer;
        bool Ran = false;
    };

    // Sends Bar a right click and gives the menu that popped up, or none where it ran a loop.
    static QMenu* PopUpWithoutALoop(QScrollBar& Bar) {
        // Closing the active popup ends a menu's loop, which would otherwise wait for input
        // forever.
        const TLoopGuard Guard([] {
            if (QWidget* Popup = QApplication::activePopupWidget()) {
                Popup->close();
            }
        });
        const QPoint At = Bar.rect().center();
        // A synthetic right click at the bar's centre, with the global position the menu is placed
        // by.
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Bar.mapToGlobal(At));
        // sendEvent delivers at once, so when it returns any menu is either up, or has already run
        // its loop and been closed.
        QApplication::sendEvent(&Bar, &Event);
        // After a loop the popup is already closed, so no menu is returned.
        return Guard.Ran ? nullptr : qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void startUp() {
        QCOMPARE(Window->windowTitle(), QStringLiteral("Zelvanor2"));
        // The window is 448 wide and 178 high plus the menu bar, whose height must be above zero.
        QCOMPARE(Window->size(), QSize(448, 178 + MenuBarHeight()));
        QVERIFY(MenuBarHeight() > 0);
        const QStringList Expected{"1", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QLineEdit* E = Field(i);
            QVERIFY(E);
            QCOMPARE(E->text(), Expected[i]);
            // Fields are 40 wide in a row from x 20, so field 7 spans 300 to 340 and leaves room
            // for Clear at 350.
            QCOMPARE(E->geometry(), QRect(20 + 40 * i, 20, 40, 20));
            QCOMPARE(E->accessibleName(), QStringLiteral("Feld Nr. %1").arg(i + 1));
            // Only fields 6 and 7 have a yellow background.
            QCOMPARE(E->palette().color(QPalette::Base) == QColor(Qt::yellow), i >= 6);
        }
        QCOMPARE(Button("bMemoClear")->text(), QStringLiteral("Clear"));
        QCOMPARE(Button("bMemoClear")->geometry(), QRect(350, 20, 40, 20));
        QCOMPARE(Button("bRechne")->text(), QStringLiteral("Rechne"));
        QCOMPARE(Button("bRechne")->geometry(), QRect(390, 20, 40, 20));
        QCOMPARE(Result()->geometry(), QRect(20, 56, 410, 113));
        for (QPushButton* B : {Button("bMemoClear"), Button("bRechne")}) {
            // Each button's text must fit with more than 4 pixels to spare.
            QVERIFY2(B->fontMetrics().horizontalAdvance(B->text()) < B->width() - 4, qPrintable(B->text()));
        }
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(!Result()->isReadOnly());
        // The seventh field, index 6, has the focus at start.
        QCOMPARE(QApplication::focusWidget(), Field(6));
    }

    void tabOrder() {
        QTest::keyClick(Field(6), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(7));
        Button("bMemoClear")->setFocus();
        // From Clear, Tab runs through Rechne and the result area, then wraps round to the first
        // fields.
        const QList<QWidget*> Expected{Button("bRechne"), Result(), Field(0), Field(1)};
        for (QWidget* Next : Expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
        QVERIFY(Result()->toPlainText().isEmpty());  // Tab in the result area inserted nothing
    }

    void typedValueAndSecondCalculation() {
        // Typed into the focused field, "40" completes the seven values that SevenValueLine stands
        // for.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        SetFields({"1", "4", "9", "16", "25", "36", "49", "64"});
        // Return in the last field calculates just as the button does, and the new result is
        // appended below the first.
        QTest::keyClick(Field(7), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(),
                 QStringLiteral("Ergebnis:\n%1\nErgebnis:\nF(X) = +1*X^2").arg(SevenValueLine));
    }

    void focusStaysAfterReactivation() {
        Field(2)->setFocus();
        QWidget Other;
        Other.show();
        // Another window becomes active and then the main one again; the field focused before must
        // get the focus back.
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(2));
    }

    void longResultsWrapAsDisplayOnly() {
        Calculate(FullRange);
        QCOMPARE(Result()->lineWrapMode(), QTextEdit::WidgetWidth);
        // Still one line of text per result line, however many lines it takes on the screen.
        const QStringList Lines = Result()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(Lines.size(), 2);
        // Split at newlines, the text is the heading and one result line, however it wraps.
        QVERIFY(Lines[1].startsWith(QStringLiteral("F(X) = +1145324612/21*X^7 -1717986918*X^6 ")));
        QTextLayout* Layout = Result()->document()->lastBlock().layout();
        // That single result line takes at least three lines on screen.
        QVERIFY(Layout->lineCount() >= 3);
        QCOMPARE(Result()->horizontalScrollBar()->maximum(), 0);
        // Readable at the starting size: every line is in view.
        QCOMPARE(Result()->verticalScrollBar()->maximum(), 0);
        // The lines break at the blanks between terms.
        for (int i = 0; i + 1 < Layout->lineCount(); ++i) {
            const QTextLine Line = Layout->lineAt(i);
            // The last character of each screen line but the last is a blank, so no term is cut
            // apart.
            QCOMPARE(Lines[1].at(Line.textStart() + Line.textLength() - 1), QLatin1Char(' '));
        }
        const int Narrow = Layout->lineCount();
        Window->resize(900, 300);
        // Widening the window has to lay the text out in fewer lines; QTRY waits for the resize to
        // take effect.
        QTRY_VERIFY(Result()->document()->lastBlock().layout()->lineCount() < Narrow);
        Result()->selectAll();
        Result()->copy();
        // Copying everything gives the plain text, with no line breaks where it wrapped.
        QCOMPARE(QGuiApplication::clipboard()->text(), Result()->toPlainText());
    }

    void graphFollowsTheNewestResult() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(GraphShown());
        QCOMPARE(Graph()->windowTitle(), QStringLiteral("Zelvanor2 \u2013 Graph"));
        // After the seven values, the next value shown is F(8) = 1.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 1"));
        QCOMPARE(Graph()->findChild<QLabel*>(QStringLiteral("naechsterWert"))->accessibleName(), NextValueText());
        QCOMPARE(GraphView()->accessibleName(), QStringLiteral("Graph"));
        Calculate({"1", "2", "4", "8", "10", "20", "40", "80"});
        // A new result updates the open graph at once: eight values give F(9) = 291.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        // The accessible description joins the newest result line and the next value with "; ".
        QCOMPARE(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description),
                 LastResultLine() + QStringLiteral("; N\u00e4chster Wert: F(9) = 291"));
        // A message leaves the graph as it was.
        SetFields({"1", "2", "4", "8", "10", "20", "x", "80"});
        // "x" is not a whole number, so a message has to be answered, and the graph keeps 291.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 291"));
        Graph()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Graph()));
        QTest::keyClick(Graph(), Qt::Key_Escape);
        QVERIFY(!GraphShown());
        // Closed, it shows the newest result when it is opened again, here from the menu.
        Calculate({"1", "4", "9", "16", "25", "36", "49", "64"});
        // ContextMenu returns an owning pointer; the temporary menu lives until the end of the
        // statement, so its first entry, the graph, is triggered while the menu exists.
        ResultArea()->ContextMenu(QPoint(5, 5))->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(9) = 81"));
    }

    void clearDisablesTheResultEntriesAndClosesTheViews() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        // The window's own entries come first in the result area's menu, and all of them are
        // disabled after Clear.
        for (int i = 0; i < OwnEntries.size(); ++i) {
            QVERIFY2(!Menu->actions().value(i)->isEnabled(), qPrintable(Menu->actions().value(i)->text()));
        }
        // A marker in the clipboard shows that both copy functions leave it untouched.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Window->CopyFormula();
        Window->CopyLatex();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(Field(6), Qt::Key_D, Qt::ControlModifier);
        // Asked for directly, past the disabled entries, they still show nothing.
        for (const char* Entry : {"aGraph", "aDifferenzen"}) {
            // QAction::trigger does nothing on a disabled action, so each action is enabled for
            // the call and disabled again afterwards.
            Action(Entry)->setEnabled(true);
            Action(Entry)->trigger();
            Action(Entry)->setEnabled(false);
        }
        QVERIFY(!GraphShown());
        QVERIFY(!DifferencesShown());
        // The next result brings them back, with that result.
        Calculate({"1", "4", "9", "16", "25", "36", "49"});
        // The menu built before the new result has its entries enabled again, so the entries
        // follow the window's state while the menu lives.
        QVERIFY(Menu->actions().value(0)->isEnabled());
        // The entry is found by its text, including the ampersand that marks its access key.
        Menu->actions().value(OwnEntries.indexOf(QStringLiteral("&Formel kopieren")))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F(X) = +1*X^2"));
        Menu->actions().value(0)->trigger();
        QTRY_VERIFY(GraphShown());
        // The graph opens with the new result: for the squares, the next value is F(8) = 64.
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: F(8) = 64"));
    }

    void focusFrames_data() {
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
            QTRY_COMPARE(QApplication::activeWindow(), Graph());
            Target = GraphView();
            Target->clearFocus();
            // Tab in the graph window must bring the focus to the view.
            QTest::keyClick(Graph(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Target);
            Target->clearFocus();
        }
        // The result area is clicked on its viewport, which receives its mouse events.
        QTest::mouseClick(Chart ? Target : Result()->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Target);
        // The picture EdgeOf gives of the target's edge must change when the focus goes, so the
        // focus is drawn.
        const QImage Focused = EdgeOf(*Target, 3);
        Target->clearFocus();
        QVERIFY(!Target->hasFocus());
        QVERIFY(EdgeOf(*Target, 3) != Focused);
    }

    // A context menu pops up and returns at once; its entry, chosen with the pointer, still does
    // its work, the menu's own entries as well as the window's, and the menu goes once closed.
    void contextMenuEntryWorksAfterPopUp_data() {
        QTest::addColumn<QString>("Target");  // the widget clicked, by its object name
        QTest::addColumn<QString>("Entry");
        QTest::addColumn<int>("Effect");
        QTest::newRow("result area, the window's entry")
            << QStringLiteral("reErgebnis") << QStringLiteral("Formel kopieren") << int(CopiesTheFormula);
        QTest::newRow("result area, Qt's entry")
            << QStringLiteral("reErgebnis") << QStringLiteral("Alles ausw\u00e4hlen") << int(SelectsTheText);
        QTest::newRow("field, Qt's entry")
            << QStringLiteral("e_2") << QStringLiteral("Alles ausw\u00e4hlen") << int(SelectsTheText);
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
        // Every row calculates a result and opens both views, so every target exists.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        auto* Widget = Window->findChild<QWidget*>(Target);
        QVERIFY(Widget != nullptr);
        Widget->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Widget->window());
        // The clipboard holds a list of two values for the paste row, which should fill fields 6
        // and 7 with 40 and 80.
        QGuiApplication::clipboard()->setText(QStringLiteral("40; 80"));
        // A right click, on the viewport where the widget scrolls.
        auto* Area = qobject_cast<QAbstractScrollArea*>(Widget);
        // A scroll area takes its mouse events on the viewport, so the click goes there.
        QWidget* Clicked = Area != nullptr ? Area->viewport() : Widget;
        const QPoint At = Clicked->rect().center();
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Clicked->mapToGlobal(At));
        QApplication::sendEvent(Clicked, &Event);
        // QPointer turns null once the menu is deleted, which the end of the test waits for.
        const QPointer<QMenu> Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(Menu != nullptr);
        QAction* Chosen = nullptr;
        for (QAction* Candidate : Menu->actions()) {
            // The entry is compared by the text Readable gives; where several entries match, the
            // last one is chosen.
            if (Readable(Candidate) == Entry) {
                Chosen = Candidate;
            }
        }
        QVERIFY(Chosen != nullptr);
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Chosen).center());
        // The menu must be hidden as soon as the click returns.
        QVERIFY(!Menu->isVisible());
        switch (TMenuEffect(Effect)) {
            case CopiesTheFormula:
                QCOMPARE(QGuiApplication::clipboard()->text(), SevenValueLine);
                break;
            case SelectsTheText:
                if (auto* Edit = qobject_cast<QLineEdit*>(Widget)) {
                    QCOMPARE(Edit->selectedText(), Edit->text());
                } else {
                    QCOMPARE(Result()->textCursor().selection().toPlainText(), Result()->toPlainText());
                }
                break;
            case PastesTheList:
                QCOMPARE(FieldTexts().mid(6), (QStringList{"40", "80"}));
                break;
            case CopiesThePicture:
                QCOMPARE(QGuiApplication::clipboard()->image().size(), PictureSize());
                break;
            case CopiesTheTable:
                QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Differenzen:\nF(X)\t1\t2\t4")));
                break;
        }
        QTRY_VERIFY(Menu == nullptr);
    }

    // Qt's own scroll bar menu runs an event loop of its own, which a browser page has not: the
    // window's scroll bars pop up the same entries and return at once.
    void scrollBarMenuPopsUp_data() {
        QTest::addColumn<QString>("Target");  // the scroll area, by its object name
        QTest::addColumn<bool>("Across");     // its horizontal bar, else its vertical one
        QTest::addColumn<QString>("Entry");   // Qt's English text of the entry chosen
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
        // Six results of the full range make the result area longer than it can show.
        for (int i = 0; i < 6; ++i) {
            Calculate(FullRange);
        }
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        auto* Area = Window->findChild<QAbstractScrollArea*>(Target);
        QVERIFY(Area != nullptr);
        // A small window makes the chosen bar necessary; QTRY waits until the layout gives it a
        // range.
        Area->window()->resize(320, 200);
        QScrollBar* Bar = Across ? Area->horizontalScrollBar() : Area->verticalScrollBar();
        QTRY_VERIFY(Bar->maximum() > 0);
        // The bar starts at the opposite end, so the entry has to move it.
        Bar->setValue(ToEnd ? Bar->minimum() : Bar->maximum());
        const QPointer<QMenu> Menu = PopUpWithoutALoop(*Bar);
        QVERIFY(Menu != nullptr);
        // Qt's English entry text, translated in the QScrollBar context as the menu shows it.
        const QString Wanted = QCoreApplication::translate("QScrollBar", Entry.toLatin1().constData());
        // Without the German translation, Wanted would equal the English text and the test would
        // not show that the menu uses Qt's translated entries.
        QVERIFY2(Wanted != Entry, "Qt's German scroll bar texts are loaded");
        QAction* Chosen = nullptr;
        for (QAction* Candidate : Menu->actions()) {
            if (Candidate->text() == Wanted) {
                Chosen = Candidate;
            }
        }
        QVERIFY(Chosen != nullptr);
        QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Chosen).center());
        QCOMPARE(Bar->value(), ToEnd ? Bar->maximum() : Bar->minimum());
        QTRY_VERIFY(Menu == nullptr);
    }

    // Dragging a selection out would run QDrag's event loop; a press in the selection starts a new
    // selection from there instead.
    void pressInTheSelectionSelectsAnew() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QTextEdit* Area = Result();
        Area->window()->activateWindow();
        Area->selectAll();
        QWidget* Viewport = Area->viewport();
        // The rectangle of the cursor where the search for "Ergebnis" left it, in the first line.
        const QPoint From = Area->cursorRect(Area->document()->find(QStringLiteral("Ergebnis"))).center();
        // If a drag loop starts, Escape sent to the focused widget ends it and Ran records it.
        const TLoopGuard Guard([] {
            if (QWidget* Focused = QApplication::focusWidget()) {
                QTest::keyClick(Focused, Qt::Key_Escape);
            }
        });
        QTest::mousePress(Viewport, Qt::LeftButton, Qt::NoModifier, From);
        const QPoint To = From + QPoint(60, 0);
        // Seven moves in steps of 10 pixels, from the press to 60 pixels right of it.
        for (QPoint At = From; At.x() <= To.x(); At += QPoint(10, 0)) {
            QTest::mouseMove(Viewport, At);
        }
        QTest::mouseRelease(Viewport, Qt::LeftButton, Qt::NoModifier, To);
        QVERIFY2(!Guard.Ran, "the press started a drag");
        const QString Selected = Area->textCursor().selectedText();
        QVERIFY(!Selected.isEmpty());
        // The new selection starts at the press in the first line, so it lies within "Ergebnis:"
        // and is not the whole text dragged away.
        QVERIFY(QStringLiteral("Ergebnis:").contains(Selected));
    }

    void shiftF10OpensTheViewsMenu_data() {
        QTest::addColumn<QString>("Entry");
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
        Action(Entry.toLatin1().constData())->trigger();
        // The cast gives both branches the common type QWidget*.
        QWidget* View = Entry == QLatin1String("aGraph") ? static_cast<QWidget*>(Graph()) : Differences();
        QTRY_VERIFY(View != nullptr && View->isVisible());
        View->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), View);
        auto* Target = View->findChild<QWidget*>(Focused);
        Target->setFocus();
        // Shift+F10 opens the focused widget's context menu; MenuOpenedBy reports whether a menu
        // opened and lists its entries.
        const TOpenedMenu Menu = MenuOpenedBy([&] { QTest::keyClick(Target, Qt::Key_F10, Qt::ShiftModifier); });
        QVERIFY(Menu.Opened);
        QCOMPARE(Menu.Entries.value(0), First);
    }

    void eachViewOpensTheOther_data() {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("To");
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
        QWidget* Start = ViewOf(From);
        QTRY_VERIFY(Start != nullptr && Start->isVisible());
        Start->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Start);
        // Ctrl with the other view's key: D in the graph, G in the differences.
        QTest::keyClick(Start, static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QTRY_VERIFY(ViewOf(To) != nullptr && ViewOf(To)->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), ViewOf(To));
        // And back: the first one is raised again.
        QTest::keyClick(ViewOf(To), From == QLatin1String("aGraph") ? Qt::Key_G : Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), Start);
    }

    void viewShortcutsWithoutAResultSaySo_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<bool>("AfterClear");
        QTest::newRow("Ctrl+G at start") << int(Qt::Key_G) << false;
        QTest::newRow("Ctrl+D at start") << int(Qt::Key_D) << false;
        QTest::newRow("Ctrl+G after Clear") << int(Qt::Key_G) << true;
        QTest::newRow("Ctrl+D after Clear") << int(Qt::Key_D) << true;
    }

    void viewShortcutsWithoutAResultSaySo() {
        QFETCH(int, Key);
        QFETCH(bool, AfterClear);
        // The label that shows the note when a view is asked for without a result.
        auto* Note = Window->findChild<QLabel*>(QStringLiteral("hinweis"));
        QVERIFY(Note != nullptr);
        if (AfterClear) {
            Calculate({"1", "2", "4", "8", "10", "20", "40"});
            // Clear after a result leaves no result, the same state as at start.
            QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        }
        QVERIFY(!Note->isVisible());
        QTest::keyClick(Field(6), static_cast<Qt::Key>(Key), Qt::ControlModifier);
        QVERIFY(Note->isVisible());
        QVERIFY2(Note->text().contains(QStringLiteral("kein Ergebnis")), qPrintable(Note->text()));
        // Below the fields, above the result area, and whole.
        QVERIFY(Note->geometry().top() >= Field(6)->geometry().bottom());
        QVERIFY(Note->geometry().bottom() < Result()->geometry().top());
        QVERIFY(Note->fontMetrics().horizontalAdvance(Note->text()) <= Note->width());
        // Neither view may appear, whether or not it was ever created.
        QVERIFY(Graph() == nullptr || !GraphShown());
        QVERIFY(Differences() == nullptr || !DifferencesShown());
        // The next result ends the note.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(!Note->isVisible());
    }
};

// QTEST_MAIN creates the application object that the windows, the focus and the clipboard need.
QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
