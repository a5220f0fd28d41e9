// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its start, its layout, the calculation, messages, Clear, the result area and its menus.
#include "calculator/window/main/TRuleLine.h"
#include "tests/calculator/ThrowingSteps.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;
using Zelvanor2Impl1::TPart;

namespace {

// The result of 1, 2, 4, 8, 16, 32, 64, which has a rule and a named sequence.
const QString PowersLine = QStringLiteral("F(X) = +1/720*X^6 -1/48*X^5 +23/144*X^4 -9/16*X^3 +241/180*X^2 -11/12*X +1");
// The rule text begins both the line below the fields and the rule label in the difference window,
// so the expected texts below are built from it.
const QString PowersRule = QStringLiteral("Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1");
const QString PowersKnown = QStringLiteral(
    "Bekannte Folge: Zweierpotenzen (OEIS A000079), a(0) bis a(6)\n"
    "Weiter mit 128, 256, 512");

}  // namespace

// Each private slot is a Qt Test function run against the fixture's window. Qt Test calls
// initTestCase once before all of them, and calls init and cleanup around each test function and
// each of its data rows, so every row starts from a fresh fixture state.
class MainWindowTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Each row gives the field texts and the polynomial line that must follow "Ergebnis:". For
    // "square plus three", X = 1 gives 1 + 3 = 4, X = 2 gives 4 + 3 = 7 and X = 3 gives 9 + 3 =
    // 12, so the seven values fit X^2 + 3. The "eight" row fills the last field too and gets a
    // seventh-degree polynomial.
    void rechne_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Polynomial");
        QTest::newRow("eight") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                               << QStringLiteral(
                                      "F(X) = +79/5040*X^7 -119/240*X^6 +4609/720*X^5 -2077/48*X^4 "
                                      "+58919/360*X^3 -5126/15*X^2 +37844/105*X -144");
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << QStringLiteral("F(X) = 0");
        QTest::newRow("square plus three")
            << QStringList{"4", "7", "12", "19", "28", "39", "52"} << QStringLiteral("F(X) = +1*X^2+3");
    }

    // Valid values must not raise a message, must produce exactly the result header and the
    // polynomial line, and must leave no override cursor set once the calculation returns.
    void rechne() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Polynomial);
        SetFields(Fields);
        // ClickAndAnswerMessage returns the text of the message it answered; an empty string means
        // no message appeared.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + Polynomial);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A part of the analysis that throws leaves the window and the result lines as they would be,
    // and says where that part is shown that it could not be worked out; the other parts show.
    void aPartThatThrowsSaysItCouldNotBeWorkedOut_data() {
        // The part is stored as an int and turned back into a TPart with TPart(Part) in the test
        // function.
        QTest::addColumn<int>("Part");
        QTest::addColumn<QString>("BelowTheFields");
        QTest::addColumn<QString>("Newton");
        QTest::addColumn<QString>("RuleAndKnown");
        QTest::addColumn<QString>("Next");
        // The continuation suffix starts with an en dash (U+2013), as the rule line writes it.
        const QString On = QStringLiteral(" \u2013 weiter mit 128, 256, 512");
        // The forward differences of 1, 2, 4, …, 64 start with 1 in every row, so each Newton
        // coefficient is +1.
        const QString Newton = QStringLiteral(
            "F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) +1*C(X-1,4) +1*C(X-1,5) "
            "+1*C(X-1,6)");
        // This is how the difference window's rule label shows the rule, its continuation and its
        // closed form, before any known-sequence lines.
        const QString RuleLines =
            PowersRule + QStringLiteral(
                             "\nNach dieser Regel geht es weiter mit 128, 256, 512\nGeschlossene Form: "
                             "F(X) = 2^(X-1)");
        // If the differences part throws, the line below the fields and the rule label keep their
        // full content, and only the Newton label reports that it could not be worked out. The
        // next value is 128 by the rule and 127 by the polynomial at X = 8.
        QTest::newRow("differences")
            << int(TPart::Differences) << PowersRule + On + QStringLiteral("; Bekannte Folge: Zweierpotenzen")
            << QStringLiteral("Differenzen: nicht berechenbar") << RuleLines + QLatin1Char('\n') + PowersKnown
            << QStringLiteral("N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 (nach der Formel)");
        // If the rule part throws, the line below the fields starts with the known sequence and
        // ends with the unavailable notice. The next value is then credited to the named sequence
        // instead of the rule.
        QTest::newRow("rule") << int(TPart::Rule)
                              << QStringLiteral("Bekannte Folge: Zweierpotenzen") + On +
                                     QStringLiteral("; Regel: nicht berechenbar")
                              << Newton << QStringLiteral("Regel: nicht berechenbar\n") + PowersKnown
                              << QStringLiteral(
                                     "N\u00e4chster Wert: F(8) = 128 (Zweierpotenzen), F(8) = 127 (nach der Formel) "
                                     "(Regel: nicht berechenbar)");
        // If the known-sequence part throws, the plural notice replaces the known-sequence lines
        // in both places, and the next-value text ends with it.
        QTest::newRow("known sequences") << int(TPart::Known)
                                         << PowersRule + On + QStringLiteral("; Bekannte Folgen: nicht berechenbar")
                                         << Newton << RuleLines + QStringLiteral("\nBekannte Folgen: nicht berechenbar")
                                         << QStringLiteral(
                                                "N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 (nach der "
                                                "Formel) (Bekannte Folgen: nicht berechenbar)");
    }

    // The same powers-of-two input runs twice: once with one part made to throw, then again with
    // the analysis steps reset, to show the failure does not carry over.
    void aPartThatThrowsSaysItCouldNotBeWorkedOut() {
        QFETCH(int, Part);
        QFETCH(QString, BelowTheFields);
        QFETCH(QString, Newton);
        QFETCH(QString, RuleAndKnown);
        QFETCH(QString, Next);
        // The fault is declared as expected before the throwing steps run; Seen() later returns
        // what was reported.
        Faults->Expect();
        // ThrowingSteps makes only the chosen part throw; the other parts still run.
        Window->SetAnalysisSteps(TestSupport::ThrowingSteps(TPart(Part)));
        Calculate({"1", "2", "4", "8", "16", "32", "64"});
        QVERIFY(Window->isVisible());
        // The polynomial line does not depend on the throwing part, so it matches PowersLine in
        // every row.
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + PowersLine);
        // Exactly one fault is reported: the part's unavailable line followed by the thrown
        // message in parentheses.
        QCOMPARE(Faults->Seen(), QStringList{QString::fromUtf8(Zelvanor2Impl1::UnavailableLine(TPart(Part))) +
                                             QStringLiteral(" (bad rational: zero denominator)")});
        // FullText gives the untruncated text, which the test compares independently of how much
        // fits on screen.
        const auto* Line = Window->findChild<Zelvanor2Impl1::TRuleLine*>(QStringLiteral("regelZeile"));
        QVERIFY(Line->isVisible());
        QCOMPARE(Line->FullText(), BelowTheFields);
        // The result's entries work as ever.
        QVERIFY(Action("aFormelKopieren")->isEnabled());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        QCOMPARE(Differences()->findChild<QLabel*>(QStringLiteral("newtonForm"))->text(), Newton);
        // The difference table is visible only when the differences part did not throw.
        QCOMPARE(Differences()->findChild<QWidget*>(QStringLiteral("differenzen"))->isVisible(),
                 TPart(Part) != TPart::Differences);
        QCOMPARE(Differences()->findChild<QLabel*>(QStringLiteral("regel"))->text(), RuleAndKnown);
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        QCOMPARE(NextValueText(), Next);
        // The next result, worked out whole again, shows every part.
        Window->SetAnalysisSteps({});
        Calculate({"1", "2", "4", "8", "16", "32", "64"});
        // The count stays at one, so the second run reports no new fault.
        QCOMPARE(Faults->Seen().size(), 1);
        QCOMPARE(Line->FullText(), PowersRule + QStringLiteral(" \u2013 weiter mit 128, 256, 512; Bekannte Folge: "
                                                               "Zweierpotenzen"));
        QCOMPARE(NextValueText(),
                 QStringLiteral("N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 (nach der Formel)"));
        QVERIFY(Differences()->findChild<QWidget*>(QStringLiteral("differenzen"))->isVisible());
        QCOMPARE(Differences()->findChild<QLabel*>(QStringLiteral("regel"))->text(),
                 PowersRule +
                     QStringLiteral("\nNach dieser Regel geht es weiter mit 128, 256, 512\nGeschlossene "
                                    "Form: F(X) = 2^(X-1)\n") +
                     PowersKnown);
    }

    // The Clear button empties the result area and the two continuation fields, and keeps the
    // first six. With eight values entered, the expected fields end with two empty strings.
    void clear() {
        SetFields({"5", "2", "4", "8", "10", "20", "40", "80"});
        // These values are valid, so a plain click is enough; no message needs answering.
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QVERIFY(!Result()->toPlainText().isEmpty());
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(Result()->toPlainText().isEmpty());
        const QStringList Expected{"5", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->text(), Expected[i]);
        }
    }

    // The first line is set as bold HTML. AddResultLine must then add its text literally, tags and
    // ampersand included, and the added line must not take on the bold format.
    void linesArePlainText() {
        Result()->setHtml(QStringLiteral("<b>typed</b>"));
        Window->AddResultLine("<i>not markup</i> & more");
        QCOMPARE(Result()->toPlainText(), QStringLiteral("typed\n<i>not markup</i> & more"));
        // Moving the cursor to the end reads the format of the last added characters.
        QTextCursor Cursor(Result()->document());
        Cursor.movePosition(QTextCursor::End);
        QVERIFY(!Cursor.charFormat().font().bold());
    }

    // A non-integer in the fifth field (index 4) raises the integer message. Afterwards that field
    // holds the focus with its text selected, so typing "4" replaces "abc" outright.
    void messageSelectsTheFieldText() {
        SetFields({"1", "2", "4", "8", "abc", "20", "40"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(Field(4)->selectedText(), QStringLiteral("abc"));
        QCOMPARE(Window->focusWidget(), Field(4));
        QTest::keyClicks(Field(4), QStringLiteral("4"));
        QCOMPARE(Field(4)->text(), QStringLiteral("4"));
    }

    // Qt reports the keypad Enter key as Key_Enter with KeypadModifier, and the main Return key
    // without a modifier; both must act on the focused button.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(int, Key);
        QFETCH(int, Modifiers);
        // The seventh field is filled so the calculation has that value; the expected line is the
        // fixture's SevenValueLine.
        Field(6)->setText(QStringLiteral("40"));
        Button("bRechne")->setFocus();
        QTest::keyClick(Button("bRechne"), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        Button("bMemoClear")->setFocus();
        // Enter on the focused Clear button empties both the result area and the seventh field,
        // just as a click does.
        QTest::keyClick(Button("bMemoClear"), Qt::Key(Key), Qt::KeyboardModifiers(Modifiers));
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(Field(6)->text().isEmpty());
    }

    // Clicking Rechne in the fixture's starting state opens a message. While it is open, the
    // button and the fields are disabled.
    void closingDuringAMessageClosesBoth() {
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QVERIFY(OpenMessage() != nullptr);
        QVERIFY(!Button("bRechne")->isEnabled() && !Field(0)->isEnabled());
        // Nothing blocks the window, so the window system's close request reaches it.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Closing the main window must also close the open message.
        Window->close();
        QVERIFY(!Window->isVisible());
        QVERIFY(OpenMessage() == nullptr);
    }

    void standardEntriesAreGerman_data() {
        QTest::addColumn<bool>("InResultArea");
        QTest::newRow("result area") << true;
        QTest::newRow("field") << false;
    }

    void standardEntriesAreGerman() {
        QFETCH(bool, InResultArea);
        // ContextMenu already returns a unique_ptr, while createStandardContextMenu returns a raw
        // pointer. Wrapping the raw pointer gives both branches one type and makes the menu get
        // deleted when the test ends.
        const std::unique_ptr<QMenu> Menu(InResultArea ? ResultArea()->ContextMenu(QPoint(5, 5))
                                                       : std::unique_ptr<QMenu>(Field(6)->createStandardContextMenu()));
        const QList<QAction*> Entries = Menu->actions();
        // In the result area, the menu's own entries plus one separator come first. mid(Own)
        // therefore skips them, and the rest must equal the German standard entries; a field's
        // menu has no own entries.
        const qsizetype Own = InResultArea ? OwnEntries.size() + 1 : 0;
        QCOMPARE(Readable(Entries.mid(Own)), GermanStandardEntries);
    }

    // Every own entry of the result-area menu must have an access key, and no two entries that
    // have one may share it.
    void accessKeysDoNotClash() {
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        QList<QAction*> Keyed;
        for (QAction* Entry : Menu->actions()) {
            // mnemonic returns the Alt key sequence taken from the "&" in an entry's text; entries
            // without one are left out of the comparison.
            if (!QKeySequence::mnemonic(Entry->text()).isEmpty()) {
                Keyed.append(Entry);
            }
        }
        for (const QString& Own : OwnEntries) {
            QVERIFY2(std::any_of(Keyed.begin(), Keyed.end(), [&](const QAction* E) { return E->text() == Own; }),
                     qPrintable(Own));
        }
        for (qsizetype i = 0; i < Keyed.size(); ++i) {
            for (qsizetype j = i + 1; j < Keyed.size(); ++j) {
                QVERIFY2(QKeySequence::mnemonic(Keyed[i]->text()) != QKeySequence::mnemonic(Keyed[j]->text()),
                         qPrintable(Keyed[i]->text() + QStringLiteral(" / ") + Keyed[j]->text()));
            }
        }
    }

    void shiftF10OpensTheContextMenu_data() {
        QTest::addColumn<QString>("Target");
        QTest::addColumn<QStringList>("Entries");
        // The result area's menu has seven own entries, then a separator (read as an empty
        // string), then the standard entries. The fields show only the standard entries.
        QTest::newRow("result area") << QStringLiteral("reErgebnis")
                                     << QStringList{"Graph anzeigen",           "Differenzen anzeigen",
                                                    "Formel kopieren",          "Als LaTeX kopieren",
                                                    "Als Formel kopieren",      "Drucken \u2026",
                                                    "Als PDF speichern \u2026", ""} +
                                            GermanStandardEntries;
        QTest::newRow("first field") << QStringLiteral("e_0") << GermanStandardEntries;
        QTest::newRow("seventh field") << QStringLiteral("e_6") << GermanStandardEntries;
    }

    void shiftF10OpensTheContextMenu() {
        QFETCH(QString, Target);
        QFETCH(QStringList, Entries);
        auto* Widget = Window->findChild<QWidget*>(Target);
        // The result area is given a one-line result before the menu opens, in every row.
        Result()->setPlainText(QStringLiteral("Ergebnis:\nF(X) = +1*X"));
        Widget->setFocus();
        // MenuOpenedBy runs the action and reports whether a menu opened, its entries and its
        // global position.
        const TOpenedMenu Menu = MenuOpenedBy([&] { QTest::keyClick(Widget, Qt::Key_F10, Qt::ShiftModifier); });

        QVERIFY(Menu.Opened);
        QCOMPARE(Menu.Entries, Entries);
        // Where the Menu key opens it: the window hands the focused widget a context menu event at
        // its text cursor.
        const TOpenedMenu ByMenuKey = MenuOpenedBy([&] {
            // The centre of the text-cursor rectangle, in widget coordinates, is where a keyboard
            // context-menu event is placed; it is mapped to global coordinates for the event.
            const QPoint Cursor = Widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent Event(QContextMenuEvent::Keyboard, Cursor, Widget->mapToGlobal(Cursor));
            QApplication::sendEvent(Widget, &Event);
        });
        QVERIFY(ByMenuKey.Opened);
        // Shift+F10 and the keyboard context-menu event must give the same entries at the same
        // place, and that place must lie inside the widget.
        QCOMPARE(Menu.Entries, ByMenuKey.Entries);
        QCOMPARE(Menu.Where, ByMenuKey.Where);
        QVERIFY(Widget->rect().contains(Widget->mapFromGlobal(Menu.Where)));
        // F10 alone is no menu key.
        QVERIFY(!MenuOpenedBy([&] { QTest::keyClick(Widget, Qt::Key_F10); }).Opened);
    }

    void windowsAreWindowsToAScreenReader() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        // The casts give the initializer list one element type, QWidget*.
        for (QWidget* Shown : {static_cast<QWidget*>(Window.get()), static_cast<QWidget*>(Graph()),
                               static_cast<QWidget*>(Differences())}) {
            // For the main, graph and difference windows, the screen reader must see the role
            // Window and a name equal to the window title.
            QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Shown);
            QCOMPARE(Accessible->role(), QAccessible::Window);
            QCOMPARE(Accessible->text(QAccessible::Name), Shown->windowTitle());
        }
    }

    // The yellow fields are the sequence's continuation; the others are described by their tooltip,
    // what they are for.
    void continuationFieldsAreDescribed() {
        // Fields are named "Feld Nr. 1" to "Feld Nr. 8" (i + 1). Indices 6 and 7 share the
        // continuation description, and the rest use their tooltip, which must not be empty.
        for (int i = 0; i < 8; ++i) {
            QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Field(i));
            QCOMPARE(Accessible->text(QAccessible::Name), QStringLiteral("Feld Nr. %1").arg(i + 1));
            QCOMPARE(Accessible->text(QAccessible::Description),
                     i >= 6 ? QStringLiteral("Fortsetzung der Folge") : Field(i)->toolTip());
            QVERIFY(!Accessible->text(QAccessible::Description).isEmpty());
        }
    }

    void theSimplerRuleBelowTheFields_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Line");
        QTest::newRow("doubling") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                  << QStringLiteral(
                                         "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 \u2013 weiter mit "
                                         "128, 256, 512; Bekannte Folge: Zweierpotenzen");
        // The Catalan rule checks out: X = 2 gives (8−6)/2·1 = 1, X = 3 gives 6/3·1 = 2, X = 4
        // gives 10/4·2 = 5, and X = 8 gives 26/8·132 = 429.
        QTest::newRow("Catalan") << QStringList{"1", "1", "2", "5", "14", "42", "132"}
                                 << QStringLiteral(
                                        "Einfachere Regel: F(X) = (4*X-6)/X*F(X-1), F(1) = 1 \u2013 weiter "
                                        "mit 429, 1430, 4862; Bekannte Folge: Catalan-Zahlen");
        // A named sequence without a rule, with its own continuation.
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"}
                                << QStringLiteral("Bekannte Folge: Primzahlen \u2013 weiter mit 19, 23, 29");
        // Powers of two at first sight, and a long name that the line cuts between items.
        QTest::newRow("Moser")
            << QStringList{"1", "2", "4", "8", "16", "31", "57"}
            << QStringLiteral("Bekannte Folge: Kreisteilung (Mosers Kreisproblem) \u2013 weiter mit 99, 163, 256");
        // Without a rule, the polynomial's next value.
        QTest::newRow("no rule") << QStringList{"1", "2", "4", "8", "10", "20", "40"}
                                 << QStringLiteral("N\u00e4chster Wert: F(8) = 1");
        // With all eight fields filled, the next value is for X = 9 instead of X = 8.
        QTest::newRow("eight values") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                                      << QStringLiteral("N\u00e4chster Wert: F(9) = 291");
    }

    void theSimplerRuleBelowTheFields() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Line);
        // The window is shown and exposed so that visibility, geometry and font metrics are real.
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        auto* RuleLine = Window->findChild<QLabel*>(QStringLiteral("regelZeile"));
        QVERIFY(RuleLine != nullptr);
        // The line stays hidden until a calculation has run.
        QVERIFY(!RuleLine->isVisible());
        Calculate(Fields);
        QVERIFY(RuleLine->isVisible());
        // Whole as tooltip and accessible name; on screen in a shorter wording where it does not
        // fit, which keeps the next three values whole.
        QCOMPARE(RuleLine->toolTip(), Line);
        QCOMPARE(QAccessible::queryAccessibleInterface(RuleLine)->text(QAccessible::Name), Line);
        // Whatever text is displayed must fit the label's contents width.
        QVERIFY(RuleLine->fontMetrics().horizontalAdvance(RuleLine->text()) <= RuleLine->contentsRect().width());
        if (RuleLine->text() != Line) {
            // The continuation is the text after "weiter mit " up to any semicolon, for example
            // "128, 256, 512" for doubling. A shortened display must end with it, and only lines
            // that have a continuation may be shortened.
            const QString Next = Line.section(QStringLiteral("weiter mit "), 1).section(QLatin1Char(';'), 0, 0);
            QVERIFY(!Next.isEmpty());
            QVERIFY2(RuleLine->text().endsWith(Next), qPrintable(RuleLine->text()));
        }
        // The line lies between the bottom of the first field and the top of the result area.
        QVERIFY(RuleLine->geometry().top() >= Field(0)->geometry().bottom());
        QVERIFY(RuleLine->geometry().bottom() < Result()->geometry().top());
        // A click shows the whole of it in the difference window.
        QTest::mouseClick(RuleLine, Qt::LeftButton);
        QTRY_VERIFY(DifferencesShown());
        // It speaks of the values that gave the result: a change of a field takes it away, and
        // the next result brings it back.
        QTest::keyClicks(Field(6), QStringLiteral("0"));
        QVERIFY(!RuleLine->isVisible());
        // A message after the change leaves it away.
        Field(1)->setText(QStringLiteral("x"));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QVERIFY(!RuleLine->isVisible());
        Calculate(Fields);
        QVERIFY(RuleLine->isVisible());
        // Clear hides the line as well.
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(!RuleLine->isVisible());
    }

    void tooltipsNameWhatAndHow_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QStringList>("Says");
        // Each row names a widget and fragments that its tooltip must contain: what the widget
        // does and the keys that operate it.
        QTest::newRow("Rechne") << QStringLiteral("bRechne") << QStringList{"Formel", "Enter"};
        QTest::newRow("Clear") << QStringLiteral("bMemoClear") << QStringList{"Leert", "gelben Felder"};
        QTest::newRow("result area") << QStringLiteral("reErgebnis")
                                     << QStringList{"Umschalt+F10", "Strg+G", "Strg+D", "kopieren"};
        QTest::newRow("a field") << QStringLiteral("e_0") << QStringList{"ganze Zahl", "Enter", "Strg+V"};
        QTest::newRow("a yellow field") << QStringLiteral("e_6") << QStringList{"Gelbes Feld", "Enter"};
        QTest::newRow("the last field") << QStringLiteral("e_7") << QStringList{"leer", "Enter"};
    }

    void tooltipsNameWhatAndHow() {
        QFETCH(QString, Name);
        QFETCH(QStringList, Says);
        auto* Target = Window->findChild<QWidget*>(Name);
        QVERIFY(Target != nullptr);
        // Any tooltip left over is hidden first, so the wait below can only succeed on the tooltip
        // for this widget.
        QToolTip::hideText();
        // A tooltip help event at local point (5, 5) of the widget, with its global position
        // mapped, stands in for the mouse resting there.
        QHelpEvent Event(QEvent::ToolTip, QPoint(5, 5), Target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Target, &Event);
        QTRY_VERIFY(QToolTip::isVisible());
        for (const QString& Part : Says) {
            QVERIFY2(QToolTip::text().contains(Part), qPrintable(QToolTip::text()));
        }
        // The tooltip is hidden again so the next row starts without one.
        QToolTip::hideText();
    }

    void resultAreaGrowsWithTheWindow() {
        // The menu bar height is added to the window height so the expected numbers do not depend
        // on the platform's menu bar.
        Window->resize(600, 300 + MenuBarHeight());
        // QTRY_COMPARE waits, because the layout applies the new size after the resize call
        // returns.
        QTRY_COMPARE(Result()->geometry(), QRect(20, 56, 562, 235));
        // The minimum size is offset by the menu bar height in the same way.
        QCOMPARE(Window->minimumSize(), QSize(448, 178 + MenuBarHeight()));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs the class's test slots. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
