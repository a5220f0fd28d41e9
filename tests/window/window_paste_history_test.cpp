// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted list spread over the fields, and the history of the fields, typed in an active window.
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

// Each test starts from the window the fixture's Init leaves. The rows below show its field texts
// as 1, 2, 4, 8, 10, 20 and two empty fields, since a refused paste expects exactly these back.
// Every expected list is those eight texts after the action.
class WindowPasteHistoryTest : public TWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls these around the test functions. Handing them to the fixture gives every row
    // the same fresh window, so one row's paste or history cannot leak into the next.
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Target and Focus are zero-based field indexes, and Way is a TPasteWay stored as int. An
    // empty Note means no note may be shown.
    void pasteList_data() {
        QTest::addColumn<int>("Target");
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<int>("Way");
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("Focus");
        QTest::addColumn<QString>("Note");
        // Seven values from field 0 fill fields 0 to 6. The focus ends in field 6, where the last
        // value went. The eighth field was already empty, so no note appears.
        QTest::newRow("commas, from the first field")
            << 0 << QStringLiteral("3, 5, 7, 9, 11, 13, 15") << int(CtrlV)
            << QStringList{"3", "5", "7", "9", "11", "13", "15", ""} << 6 << QString();
        QTest::newRow("spreadsheet column into the seventh")
            << 6 << QStringLiteral("40\r\n80\r\n") << int(ShiftInsert)
            << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"} << 7 << QString();
        QTest::newRow("texts as typed, from the menu")
            << 2 << QStringLiteral("$FF;-5\t x1f") << int(MenuEntry)
            << QStringList{"1", "2", "$FF", "-5", "x1f", "20", "", ""} << 4 << QString();
        // The blank splits "7 8" into two values for fields 1 and 2. Field 3 keeps its own 8,
        // because only as many fields change as there are values.
        QTest::newRow("blanks, dropped") << 1 << QStringLiteral("7 8") << int(Drop)
                                         << QStringList{"1", "7", "8", "8", "10", "20", "", ""} << 2 << QString();
        QTest::newRow("decimal commas beside semicolons")
            << 6 << QStringLiteral("1,5; 2,5") << int(CtrlV)
            << QStringList{"1", "2", "4", "8", "10", "20", "1,5", "2,5"} << 7 << QString();
        // The tab between tabs is an empty cell, so field 3 is emptied. The closing line break
        // adds no further value, and the focus stays on field 4, where 9 went.
        QTest::newRow("a spreadsheet row with an empty cell")
            << 2 << QStringLiteral("7\t\t9\r\n") << int(CtrlV) << QStringList{"1", "2", "7", "", "9", "20", "", ""} << 4
            << QString();
        // From field 5 only fields 5, 6 and 7 exist, so 3 of the 5 values fit: a, b and c. The
        // note counts both numbers and names the last field.
        QTest::newRow("more numbers than fields")
            << 5 << QStringLiteral("a b c d e") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "a", "b", "c"}
            << 7
            << QStringLiteral("Nur 3 von 5 Eintr\u00e4gen eingef\u00fcgt: nach Feld Nr. 8 gibt es kein Feld mehr.");
        // A list pasted into field 0 starts a new sequence. Here it has 2 values, so fields 3 to 8
        // lose their texts, and the note says so because some of them held text.
        QTest::newRow("a short new sequence empties the fields after it")
            << 0 << QStringLiteral("5, 7") << int(CtrlV) << QStringList{"5", "7", "", "", "", "", "", ""} << 1
            << QStringLiteral("Neue Folge aus 2 Zahlen: Feld Nr. 3 bis Feld Nr. 8 sind jetzt leer.");
        QTest::newRow("a new sequence of eight")
            << 0 << QStringLiteral("8 7 6 5 4 3 2 1") << int(CtrlV)
            << QStringList{"8", "7", "6", "5", "4", "3", "2", "1"} << 7 << QString();
        // A copied cell, with its line break, takes the field's place.
        QTest::newRow("one number pastes as today")
            << 6 << QStringLiteral(" 7\r\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "10", "20", " 7", ""} << 6
            << QString();
        // A single value ending in a line break replaces the whole field rather than being
        // inserted into it.
        QTest::newRow("a copied cell replaces the field")
            << 4 << QStringLiteral("3\n") << int(CtrlV) << QStringList{"1", "2", "4", "8", "3", "20", "", ""} << 4
            << QString();
        QTest::newRow("a copied cell in the first field leaves the others")
            << 0 << QStringLiteral("5\r\n") << int(Drop) << QStringList{"5", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        // The header cell before the tab is dropped and named in the note. The minus sign (U+2212)
        // arrives in the field as an ASCII hyphen.
        QTest::newRow("a copied cell with its header") << 3 << QStringLiteral("Wert\t\u22126\r\n") << int(CtrlV)
                                                       << QStringList{"1", "2", "4", "-6", "10", "20", "", ""} << 3
                                                       << QStringLiteral("Weggelassen: \u201eWert\u201c.");
        // A number in digit groups takes the field's place, with its digits joined.
        QTest::newRow("a grouped number into the third field")
            << 2 << QStringLiteral("1 000") << int(CtrlV) << QStringList{"1", "2", "1000", "8", "10", "20", "", ""} << 2
            << QStringLiteral("Als eine Zahl gelesen: \u201e1 000\u201c (1000).");
        // "1.000" is ambiguous, so the paste is refused. All eight fields stay as Init left them,
        // and the note gives the reason.
        QTest::newRow("a refused paste changes nothing")
            << 4 << QStringLiteral("1.000") << int(Drop) << QStringList{"1", "2", "4", "8", "10", "20", "", ""} << 4
            << QStringLiteral("Nichts eingef\u00fcgt: \u201e1.000\u201c kann 1000 oder eine Dezimalzahl sein.");
        // Without a line break a single value is inserted into the existing text. Field 0's "1"
        // becomes "15" instead of "5".
        QTest::newRow("one number inserts at the cursor")
            << 0 << QStringLiteral("5") << int(MenuEntry) << QStringList{"15", "2", "4", "8", "10", "20", "", ""} << 0
            << QString();
        QTest::newRow("one number dropped") << 6 << QStringLiteral("40") << int(Drop)
                                            << QStringList{"1", "2", "4", "8", "10", "20", "40", ""} << 6 << QString();
    }

    // The focus check shows where the paste leaves the caret. For a list that is the field of the
    // last value placed, for a single value the target itself.
    void pasteList() {
        QFETCH(int, Target);
        QFETCH(QString, Pasted);
        QFETCH(int, Way);
        QFETCH(QStringList, Fields);
        QFETCH(int, Focus);
        QFETCH(QString, Note);
        Paste(Field(Target), Pasted, TPasteWay(Way));
        QCOMPARE(FieldTexts(), Fields);
        QCOMPARE(QApplication::focusWidget(), Field(Focus));
        // The note is visible exactly when the row expects text in it.
        QCOMPARE(PasteNote()->isVisible(), !Note.isEmpty());
        if (!Note.isEmpty()) {
            QCOMPARE(PasteNote()->text(), Note);
            // The note stays out of the fields and the result area.
            QVERIFY(!PasteNote()->geometry().intersects(Field(0)->geometry()));
            QVERIFY(!PasteNote()->geometry().intersects(Result()->geometry()));
            // Any edit ends the note, so one Backspace in the focused field must hide it.
            QTest::keyClick(Field(Focus), Qt::Key_Backspace);
            QVERIFY(!PasteNote()->isVisible());
        }
    }

    // Seven tab-separated values fill fields 0 to 6. Return in the field that then has the focus
    // must start the calculation, just as clicking the button does.
    void pastedListThenEnterComputes() {
        Paste(Field(0), QStringLiteral("1\t2\t4\t8\t10\t20\t40"), CtrlV);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
    }

    // Focus is the field the message must name, counted from zero. It is where the offending value
    // landed after the paste, not where the paste began.
    void listsMessageNamesItsField_data() {
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Focus");
        // "1,5" lands in field 0, so the message sends the focus there. In the next row the same
        // value lands in field 1.
        QTest::newRow("decimal comma") << QStringLiteral("1,5; 2; 4; 8; 10; 20; 40")
                                       << QStringLiteral("Ganze Zahl eingeben!") << 0;
        QTest::newRow("decimal comma in a spreadsheet row")
            << QStringLiteral("1\t2,5\t4\t8\t10\t20\t40") << QStringLiteral("Ganze Zahl eingeben!") << 1;
        QTest::newRow("empty cell") << QStringLiteral("1\t\t4\t8\t10\t20\t40\r\n")
                                    << QStringLiteral("Feld Nr. 2 ist leer!") << 1;
    }

    // The failed calculation must leave the result area empty. The named field's text must be
    // fully selected, so typing replaces the bad value.
    void listsMessageNamesItsField() {
        QFETCH(QString, Pasted);
        QFETCH(QString, Message);
        QFETCH(int, Focus);
        Paste(Field(0), Pasted, CtrlV);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(Window->focusWidget(), Field(Focus));
        QCOMPARE(Field(Focus)->selectedText(), Field(Focus)->text());
        QVERIFY(Result()->toPlainText().isEmpty());
    }

    // Field 7 gets 128 first, so the new sequence of seven empties a field that held text. That is
    // what makes the note appear.
    void aListInTheFirstFieldIsANewSequence() {
        Field(7)->setText(QStringLiteral("128"));
        const QStringList Before = FieldTexts();
        Paste(Field(0), QStringLiteral("1, 1, 2, 3, 5, 8, 13"), CtrlV);
        QCOMPARE(FieldTexts(), (QStringList{"1", "1", "2", "3", "5", "8", "13", ""}));
        QVERIFY(PasteNote()->isVisible());
        QCOMPARE(PasteNote()->text(), QStringLiteral("Neue Folge aus 7 Zahlen: Feld Nr. 8 ist jetzt leer."));
        // The pasted Fibonacci start computes without any message box.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QCOMPARE(LastResultLine(), FibonacciLine);
        // The calculation ends the note, and the undo brings back the emptied field too.
        QVERIFY(!PasteNote()->isVisible());
        Field(3)->setFocus();
        // The undo is pressed in field 3, which the paste only overwrote. It still restores field
        // 7's 128, so one paste is one undo step across all the fields it touched.
        QTest::keyClick(Field(3), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    // UndoIn is field 2 or field 4, the first and last of the three fields the paste fills.
    void undoBringsBackThePastedFields_data() {
        QTest::addColumn<int>("UndoIn");
        QTest::newRow("in the first field") << 2;
        QTest::newRow("in the last field, where the focus is") << 4;
    }

    // The undo must work from any field the paste changed, not only from the one that received it.
    void undoBringsBackThePastedFields() {
        QFETCH(int, UndoIn);
        const QStringList Before = FieldTexts();
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "7", "8", "9", "20", "", ""}));
        Field(UndoIn)->setFocus();
        QTest::keyClick(Field(UndoIn), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
        // Typing after the undo is a step of its own, and Ctrl+Z takes back only that.
        Field(2)->setFocus();
        QTest::keyClicks(Field(2), QStringLiteral("5"));
        // Only the typed "5" is taken back. Field 2 returns to its text from Before, not to the
        // pasted 7.
        QTest::keyClick(Field(2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Before);
    }

    // StepIn is the field the history is stepped from. Way is a THistoryWay stored as int and
    // picks the redo shortcut or the context menu.
    void historyGoesBackAndForthInOrder_data() {
        QTest::addColumn<int>("StepIn");
        QTest::addColumn<int>("Way");
        // Field 0 is never changed in this test, so the history must belong to the whole window,
        // not to one field.
        QTest::newRow("Ctrl+Z and Ctrl+Shift+Z in a field nothing changed") << 0 << int(CtrlShiftZ);
        QTest::newRow("Ctrl+Z and Ctrl+Y in the eighth field") << 7 << int(CtrlY);
        QTest::newRow("the context menu of a pasted field") << 3 << int(ContextMenu);
    }

    void historyGoesBackAndForthInOrder() {
        QFETCH(int, StepIn);
        QFETCH(int, Way);
        const QString Undo = QStringLiteral("R\u00fcckg\u00e4ngig");
        const QString Redo = QStringLiteral("Wiederherstellen");
        // States gathers the field texts after each step. With the three steps below it holds four
        // entries, from Init's texts to the second paste.
        QList<QStringList> States{FieldTexts()};
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        Paste(Field(2), QStringLiteral("7, 8, 9"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "", ""});
        QCOMPARE(FieldTexts(), States.last());
        QVERIFY(FieldMenuEntryEnabled(Field(StepIn), Undo));
        // Typing in one field is one step however many keys it takes.
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("40"));
        States.append({"1", "2", "7", "8", "9", "20", "40", ""});
        Paste(Field(6), QStringLiteral("5\t6"), CtrlV);
        States.append({"1", "2", "7", "8", "9", "20", "5", "6"});
        QCOMPARE(FieldTexts(), States.last());

        // Starting at index 2, three undos walk back through States[2], [1] and [0] in order.
        for (qsizetype i = States.size() - 2; i >= 0; --i) {
            StepHistory(Field(StepIn), THistoryWay(Way), true);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Undo));
        // An undo with nothing left to undo must leave the texts as they are.
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States.first());
        // Three redos replay States[1] to [3]. One more redo past the end must change nothing.
        for (qsizetype i = 1; i < States.size(); ++i) {
            StepHistory(Field(StepIn), THistoryWay(Way), false);
            QCOMPARE(FieldTexts(), States[i]);
        }
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        StepHistory(Field(StepIn), THistoryWay(Way), false);
        QCOMPARE(FieldTexts(), States.last());

        // Typing after an undo is a new step and drops the steps undone.
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        Field(6)->setFocus();
        // After the single undo, field 6 holds "40" again, so typing "1" gives "401". That
        // discards the undone second paste, and Redo turns disabled.
        QTest::keyClicks(Field(6), QStringLiteral("1"));
        QCOMPARE(Field(6)->text(), QStringLiteral("401"));
        QVERIFY(!FieldMenuEntryEnabled(Field(StepIn), Redo));
        // The typing and the "40" step before it are separate steps. The first undo returns to
        // States[2], the second to States[1].
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States[2]);
        StepHistory(Field(StepIn), THistoryWay(Way), true);
        QCOMPARE(FieldTexts(), States[1]);
    }
};

// QTEST_MAIN builds the QApplication that the fixture's windows need and runs every private slot
// in order.
QTEST_MAIN(WindowPasteHistoryTest)
#include "window_paste_history_test.moc"
