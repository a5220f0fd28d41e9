// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of fields as a person meets it: sequences pasted as they are copied from web pages,
// books and spreadsheets, fields that grow with the window, the line and the note below them,
// and Clear taken back.

#include <QRandomGenerator>
#include <algorithm>

#include "calculator/GraphGeometry.h"
#include "calculator/StrToInt.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

namespace {

// The eight texts the fixture's window shows at the start: six values and two empty fields. Tests
// expect them again wherever a paste is refused or the history is undone back to before any paste.
const QStringList StartTexts{"1", "2", "4", "8", "10", "20", "", ""};

}  // namespace

// The window tests of the field row. Each slot works on the window that TWindowFixture sets up,
// and the private helpers find the note and the line below the fields by their object names.
class FieldsTest : public TWindowFixture {
    Q_OBJECT

private:
    // The note below the fields. Tests read its tooltip, which holds the whole note, because
    // realCopies shows that the label's own text may be cut to its width.
    QLabel* NoteLabel() const { return Window->findChild<QLabel*>(QStringLiteral("hinweis")); }
    // The line below the fields. Its tooltip holds the whole wording, while its text is a shorter
    // wording or a cut one when the label is narrow.
    QLabel* Line() const { return Window->findChild<QLabel*>(QStringLiteral("regelZeile")); }

    // The field gets the focus and the clipboard gets the text before Ctrl+V is sent, so the paste
    // goes through the field's own key handling as a person's paste would.
    void PasteInto(int Index, const QString& Text) {
        Field(Index)->setFocus();
        QGuiApplication::clipboard()->setText(Text);
        QTest::keyClick(Field(Index), Qt::Key_V, Qt::ControlModifier);
    }

    // The first twenty Fibonacci numbers from 1, as a web page lists them.
    static QString TwentyFibonacci() {
        // Each turn appends A, then sets B to A + B and A to the old B (new B minus old A). From
        // 1, 1 this gives 1, 1, 2, 3, 5, 8 and so on; the twentieth term is 6765.
        QStringList Numbers;
        for (qint64 A = 1, B = 1; Numbers.size() < 20; B = A + B, A = B - A) {
            Numbers.append(QString::number(A));
        }
        return Numbers.join(QStringLiteral(", "));
    }

    // The expected end of the line's tooltip after the twenty-term paste. Eight terms fill the
    // fields and F(9) to F(20) are the twelve check values; the rule matches all of them and the
    // formula gives 21 where 34 was pasted. Each use reads it with QString::fromUtf8.
    static constexpr const char* FibonacciChecks =
        "Pr\u00fcfwerte F(9) bis F(20): Regel und Fibonacci-Folge treffen alle 12, die Formel weicht ab F(9) ab "
        "(gegeben 34, "
        "nach der Formel 21)";

private slots:
    // Qt Test calls initTestCase once before all test functions, init before each of them and
    // cleanup after each; all three hand over to the fixture.
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Twenty terms pasted into the first field: eight in the fields, twelve check values, which the
    // line below the fields, the difference window and the graph show after Rechne.
    void pasteKeepsCheckValues() {
        // Twenty terms into the first field: the first eight go into the fields, and since the
        // twelve beyond them are all whole numbers, they are kept as check values.
        PasteInto(0, TwentyFibonacci());
        QCOMPARE(FieldTexts(), (QStringList{"1", "1", "2", "3", "5", "8", "13", "21"}));
        QCOMPARE(NoteLabel()->toolTip(), QStringLiteral("8 Zahlen in den Feldern, 12 weitere als Pr\u00fcfwerte."));
        // An empty answer means that Rechne showed no message. tooFewNumbers shows the text a
        // message gives otherwise.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        const QString Whole = Line()->toolTip();
        // The whole wording ends with the check-value summary. The name of the sequence and the
        // continuation come earlier in it, and the name must appear only once.
        QVERIFY2(Whole.endsWith(QString::fromUtf8(FibonacciChecks)), qPrintable(Whole));
        // One name: twenty terms leave no other sequence.
        QCOMPARE(Whole.count(QStringLiteral("Bekannte Folge")), 1);
        // The rule and the sequence go on after the last check value, alike, which is said once.
        QVERIFY2(Whole.contains(QStringLiteral("weiter mit F(21) = 10946, 17711, 28657; Bekannte Folge: "
                                               "Fibonacci-Folge; ")),
                 qPrintable(Whole));
        // The label is made exactly wide enough for the shortest wording, plus its margins and 8
        // pixels of room. It must then show that wording uncut rather than a longer one cut short.
        const QString Shortest = QStringLiteral("Fibonacci-Folge \u2013 weiter mit F(21) = 10946, 17711, 28657");
        const QMargins Margins = Line()->contentsMargins();
        Line()->resize(Line()->fontMetrics().horizontalAdvance(Shortest) + Margins.left() + Margins.right() + 8,
                       Line()->height());
        QCOMPARE(Line()->text(), Shortest);
        // The difference window's rule label gives the same check summary and marks the formula's
        // first two values, 21 and -41, as unequal to the pasted ones. It lists the rule's values
        // 34, 55, 89 and gives both continuations on lines of their own.
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        const QString Rule = Differences()->findChild<QLabel*>(QStringLiteral("regel"))->text();
        QVERIFY2(Rule.contains(QString::fromUtf8(FibonacciChecks)), qPrintable(Rule));
        QVERIFY2(Rule.contains(QStringLiteral("Formel: 21 \u2260, -41 \u2260")), qPrintable(Rule));
        QVERIFY2(Rule.contains(QStringLiteral("Regel: 34, 55, 89")), qPrintable(Rule));
        QVERIFY2(Rule.contains(QStringLiteral("Nach dieser Regel geht es weiter mit F(21) = 10946, 17711, 28657\n")),
                 qPrintable(Rule));
        QVERIFY2(Rule.contains(QStringLiteral("Weiter mit F(21) = 10946, 17711, 28657\n")), qPrintable(Rule));
        // In the graph, the marker set "pruefwerte" holds the twelve check values, from X = 9 up
        // to F(20) = 6765.
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        const TMarkerSet* Checks = Set("pruefwerte");
        QVERIFY(Checks != nullptr);
        QCOMPARE(Checks->Points.size(), std::size_t{12});
        QCOMPARE(Checks->Points.front().X, 9.0);
        QCOMPARE(Checks->Points.back().Y, 6765.0);
        // Every check value lies inside the plot, and the next values after the last of them.
        const Zelvanor2Impl1::TGraphData& Data = Graph()->Content()->Data;
        // The axes must reach past X = 21 and up to 6765, so the last check value and the first
        // next value both fall inside the plot.
        QVERIFY(Data.XHigh > 21 && Data.Y.High >= 6765);
        // The marker set "regel" starts with the rule's next value, F(21) = 10946, right after the
        // last check value F(20).
        const TMarkerSet* RuleNext = Set("regel");
        QVERIFY(RuleNext != nullptr);
        QCOMPARE(RuleNext->Points.front().X, 21.0);
        QCOMPARE(RuleNext->Points.front().Y, 10946.0);
        // The rule and the formula part ways after F(20). The rule gives 10946, while the formula,
        // which misses the check values from F(9) on, gives -464131.
        QCOMPARE(
            NextValueText(),
            QStringLiteral("N\u00e4chster Wert: F(21) = 10946 (nach der Regel), F(21) = -464131 (nach der Formel)"));
    }

    // Values that all but one fit a named sequence or a rule: the line below the fields, the
    // difference window and the graph point at the odd one and say what the pattern has there.
    void nearPatternShown_data() {
        // Each row has what is pasted, the hint that must begin the line's tooltip, and the
        // position and the value that the pattern has there.
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Hint");
        QTest::addColumn<double>("At");
        QTest::addColumn<double>("Pattern");
        // Ten powers of two with 520 as the ninth term. The first eight fill the fields, and 520
        // and 1024 become check values; the graph's odd point is F(9) at the pattern's 512.
        QTest::newRow("powers of two, the ninth mistyped")
            << QStringLiteral("2 4 8 16 32 64 128 256 520 1024")
            << QStringLiteral(
                   "Bis auf F(9) die Folge \u201eZweierpotenzen\u201c: dort st\u00fcnde 512, nicht 520. Ein "
                   "Tippfehler?")
            << 9.0 << 512.0;
        // By F(X) = 2*F(X-1) - 1, 33 is followed by 2*33 - 1 = 65, so the sixth of these eight
        // values is the odd one.
        QTest::newRow("a rule, the sixth mistyped")
            << QStringLiteral("3, 5, 9, 17, 33, 66, 129, 257")
            << QStringLiteral(
                   "Bis auf F(6) die Regel F(X) = 2*F(X-1) - 1: dort st\u00fcnde 65, nicht 66. Ein Tippfehler?")
            << 6.0 << 65.0;
    }

    // The hint leads the line's tooltip, followed by "; ". The marker set "abweichend" has one
    // point at the value the pattern expects, not at the typed one, and the Y axis reaches that
    // value.
    void nearPatternShown() {
        QFETCH(QString, Pasted);
        QFETCH(QString, Hint);
        QFETCH(double, At);
        QFETCH(double, Pattern);
        PasteInto(0, Pasted);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        const QString Whole = Line()->toolTip();
        QVERIFY2(Whole.startsWith(Hint + QStringLiteral("; ")), qPrintable(Whole));
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        const QString Rule = Differences()->findChild<QLabel*>(QStringLiteral("regel"))->text();
        QVERIFY2(Rule.contains(Hint), qPrintable(Rule));
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        const TMarkerSet* Odd = Set("abweichend");
        QVERIFY(Odd != nullptr);
        QCOMPARE(Odd->Points.size(), std::size_t{1});
        QCOMPARE(Odd->Points.front().X, At);
        QCOMPARE(Odd->Points.front().Y, Pattern);
        QVERIFY(Graph()->Content()->Data.Y.High >= Pattern);
    }

    // A change of a field's text, typed, pasted or by Clear, drops the check values with a note;
    // undo brings them back with the paste, and redo drops them again.
    void changeDropsCheckValues_data() {
        // 0 types into the eighth field, 1 pastes one number into the fourth, and 2 uses Clear.
        QTest::addColumn<int>("Way");
        QTest::newRow("typing") << 0;
        QTest::newRow("a single number pasted") << 1;
        QTest::newRow("clear") << 2;
    }

    // After a twenty-term paste, each kind of change drops the twelve check values. Undo brings
    // back the fields and the check values, and redo repeats the change.
    void changeDropsCheckValues() {
        QFETCH(int, Way);
        PasteInto(0, TwentyFibonacci());
        QLineEdit* Target = Field(7);
        switch (Way) {
            case 0:
                Target->setFocus();
                // end(false) moves the cursor behind "21" without selecting, so the typed "0"
                // makes it "210".
                Target->end(false);
                QTest::keyClicks(Target, QStringLiteral("0"));
                break;
            case 1:
                PasteInto(3, QStringLiteral("7"));
                break;
            default:
                QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
                break;
        }
        // Every way of changing a field gives the same note that the twelve check values are
        // dropped.
        QCOMPARE(NoteLabel()->toolTip(),
                 QStringLiteral("12 Pr\u00fcfwerte verworfen: sie geh\u00f6rten zur eingef\u00fcgten Folge."));
        // A single Ctrl+Z takes back the change, whether it was typed, pasted or Clear, and the
        // eight Fibonacci terms are back.
        Field(0)->setFocus();
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), (QStringList{"1", "1", "2", "3", "5", "8", "13", "21"}));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY2(Line()->toolTip().endsWith(QString::fromUtf8(FibonacciChecks)), qPrintable(Line()->toolTip()));
        Field(0)->setFocus();
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        // After a redone Clear only six values remain. Rechne would then show the empty-field
        // message that tooFewNumbers expects, so only typing and pasting are checked for the
        // missing check values.
        if (Way != 2) {
            QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
            QVERIFY2(!Line()->toolTip().contains(QStringLiteral("Pr\u00fcfwert")), qPrintable(Line()->toolTip()));
        }
    }

    // Undoing the paste takes its check values with it, and redoing it brings them back; a shorter
    // paste into the first field replaces them with none.
    void undoTakesCheckValuesWithThePaste() {
        // The second paste fills all eight fields and has nothing left over, so it brings no check
        // values and takes the place of the first paste's twelve.
        PasteInto(0, TwentyFibonacci());
        PasteInto(0, QStringLiteral("1 2 4 8 16 32 64 128"));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY(!Line()->toolTip().contains(QStringLiteral("Pr\u00fcfwert")));
        Field(0)->setFocus();
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY2(Line()->toolTip().endsWith(QString::fromUtf8(FibonacciChecks)), qPrintable(Line()->toolTip()));
        // Before the first paste the fields hold their start, and redo brings the paste back whole.
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "10", "20", "", ""}));
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY2(Line()->toolTip().endsWith(QString::fromUtf8(FibonacciChecks)), qPrintable(Line()->toolTip()));
    }

    // What follows the fields is kept only where all of it are whole numbers; otherwise it is left
    // out as before.
    void checkValuesAreWholeNumbers() {
        // The ninth and tenth pieces, "9" and "zehn", are left over, and since "zehn" is no whole
        // number none of them becomes a check value. The note speaks of entries, not numbers.
        PasteInto(0, QStringLiteral("1 2 3 4 5 6 7 8 9 zehn"));
        QCOMPARE(NoteLabel()->toolTip(),
                 QStringLiteral("Nur 8 von 10 Eintr\u00e4gen eingef\u00fcgt: nach Feld Nr. 8 gibt es kein Feld mehr."));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY(!Line()->toolTip().contains(QStringLiteral("Pr\u00fcfwert")));
    }

    // Lines as they come from the clipboard, pasted into the first field.
    void realCopies_data() {
        // Each row has the clipboard text, the eight field texts that must follow and the expected
        // note, or an empty string where no note may show.
        QTest::addColumn<QString>("Copied");
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Note");
        // Seven numbers fill fields 1 to 7 and empty the eighth. As listNoteCountsAnyList expects,
        // the new-sequence note only comes for fewer than six values, so the note names only the
        // prefix it left out.
        QTest::newRow("OEIS line with its name") << QStringLiteral("a(n) = 1, 4, 9, 16, 25, 36, 49")
                                                 << QStringList{"1", "4", "9", "16", "25", "36", "49", ""}
                                                 << QStringLiteral("Weggelassen: \u201ea(n) =\u201c.");
        QTest::newRow("OEIS page with its links")
            << QStringLiteral("1, 3, 6, 10, 15, 21, 28, 36 (list; graph; refs; listen; history; text; internal format)")
            << QStringList{"1", "3", "6", "10", "15", "21", "28", "36"}
            << QStringLiteral("Weggelassen: \u201e(list; graph; refs; listen; history; text; internal format)\u201c.");
        // Thirteen numbers give eight fields and five check values. The trailing remark is left
        // out although it contains digits, while in the "(80)" row a remark that is a number alone
        // stops the paste.
        QTest::newRow("Wikipedia line")
            << QStringLiteral("0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, \u2026 (Folge A000045 in OEIS)")
            << QStringList{"0", "1", "1", "2", "3", "5", "8", "13"}
            << QStringLiteral(
                   "8 Zahlen in den Feldern, 5 weitere als Pr\u00fcfwerte. Weggelassen: "
                   "\u201e\u2026\u201c und \u201e(Folge A000045 in OEIS)\u201c.");
        // Three numbers start a new sequence and empty fields 4 to 8. The note names the first
        // three left-out pieces and counts the ellipsis as one more.
        QTest::newRow("textbook") << QStringLiteral("a\u2081 = 3, a\u2082 = 5, a\u2083 = 7, \u2026")
                                  << QStringList{"3", "5", "7", "", "", "", "", ""}
                                  << QStringLiteral(
                                         "Neue Folge aus 3 Zahlen: Feld Nr. 4 bis Feld Nr. 8 sind jetzt leer. "
                                         "Weggelassen: \u201ea\u2081 =\u201c, \u201ea\u2082 =\u201c, "
                                         "\u201ea\u2083 =\u201c und 1 weitere.");
        QTest::newRow("an ellipsis after seven numbers")
            << QStringLiteral("1, 1, 2, 3, 5, 8, 13, ...") << QStringList{"1", "1", "2", "3", "5", "8", "13", ""}
            << QStringLiteral("Weggelassen: \u201e...\u201c.");
        // Tabs and the closing CR LF of a spreadsheet row separate the values, and nothing is left
        // out, so no note shows.
        QTest::newRow("spreadsheet row") << QStringLiteral("1\t8\t27\t64\t125\t216\t343\t512\r\n")
                                         << QStringList{"1", "8", "27", "64", "125", "216", "343", "512"} << QString();
        // The header cell is left out and the seven primes fill fields 1 to 7.
        QTest::newRow("spreadsheet column with its header")
            << QStringLiteral("Wert\r\n2\r\n3\r\n5\r\n7\r\n11\r\n13\r\n17\r\n")
            << QStringList{"2", "3", "5", "7", "11", "13", "17", ""}
            << QStringLiteral("Weggelassen: \u201eWert\u201c.");
        // U+2212 minus signs become the field's ASCII minus.
        QTest::newRow("minus signs of a web page")
            << QStringLiteral("\u22125, \u22123, \u22121, 1, 3, 5, 7")
            << QStringList{"-5", "-3", "-1", "1", "3", "5", "7", ""} << QString();
        // Digit groups, tables, look-alike signs, invisible marks, remarks and control characters:
        // nothing gives a number that was not typed, and the note says what the paste did.
        QTest::newRow("digit groups")
            << QStringLiteral("1 000; 8 000; 27 000; 64 000; 125 000; 216 000; 343 000")
            << QStringList{"1000", "8000", "27000", "64000", "125000", "216000", "343000", ""}
            << QStringLiteral(
                   "Als eine Zahl gelesen: \u201e1 000\u201c (1000), \u201e8 000\u201c (8000), \u201e27 "
                   "000\u201c (27000) und 4 weitere.");
        // No-break, narrow no-break and thin spaces inside a number join its digits too. Each line
        // of the column holds one number.
        QTest::newRow("no-break spaces in a spreadsheet column")
            << QStringLiteral("1\u00a0000\r\n2\u202f000\r\n3\u2009000\r\n")
            << QStringList{"1000", "2000", "3000", "", "", "", "", ""}
            << QStringLiteral(
                   "Neue Folge aus 3 Zahlen: Feld Nr. 4 bis Feld Nr. 8 sind jetzt leer. Als eine Zahl "
                   "gelesen: \u201e1\u00a0000\u201c (1000), \u201e2\u202f000\u201c (2000) und "
                   "\u201e3\u2009000\u201c (3000).");
        // The first column counts 1 to 7 and is read as an index. It is dropped together with both
        // header cells, and the second column gives the values.
        QTest::newRow("a table with its index")
            << QStringLiteral("n\ta(n)\r\n1\t3\r\n2\t5\r\n3\t7\r\n4\t9\r\n5\t11\r\n6\t13\r\n7\t15\r\n")
            << QStringList{"3", "5", "7", "9", "11", "13", "15", ""}
            << QStringLiteral("Weggelassen: \u201en\u201c, \u201ea(n)\u201c und die Indexspalte 1 bis 7.");
        // With more than one column of values the paste is refused as a whole, and the fields keep
        // their start texts.
        QTest::newRow("a table of three columns")
            << QStringLiteral("n\ta\tb\r\n1\t2\t3\r\n2\t4\t6\r\n") << StartTexts
            << QStringLiteral(
                   "Nichts eingef\u00fcgt: Eine Tabelle mit 3 Spalten, 3 Zeilen ist keine Folge: eine Zeile oder eine "
                   "Spalte kopieren.");
        // "1.000" can be read two ways, so nothing is inserted rather than a guess.
        QTest::newRow("German thousands") << QStringLiteral("1.000; 8.000; 27.000") << StartTexts
                                          << QStringLiteral(
                                                 "Nichts eingef\u00fcgt: \u201e1.000\u201c kann 1000 oder eine "
                                                 "Dezimalzahl sein.");
        // A number alone in a closing parenthesis may be a value or a remark, so the paste is
        // refused.
        QTest::newRow("a number in the trailing remark")
            << QStringLiteral("1 2 4 8 10 20 40 (80)") << StartTexts
            << QStringLiteral(
                   "Nichts eingef\u00fcgt: In \u201e(80)\u201c am Ende steht eine Zahl: ein Wert oder eine Anmerkung?");
        // The literal is split because a hex escape takes every hex digit after it, so "\x1b3"
        // would be one character. BEL and ESC stand between digits, and the note names the first
        // of them.
        QTest::newRow("control characters between digits")
            << QStringLiteral(
                   "1\a2\x1b"
                   "3 4 5")
            << StartTexts
            << QStringLiteral(
                   "Nichts eingef\u00fcgt: Ein Steuerzeichen (U+0007) steht zwischen zwei Zeichen und w\u00fcrde sie "
                   "verbinden.");
        // A leading U+2011 non-breaking hyphen is read as a minus sign.
        QTest::newRow("a non-breaking hyphen first")
            << QStringLiteral("\u20115 2 4 8 10 20 40 80") << QStringList{"-5", "2", "4", "8", "10", "20", "40", "80"}
            << QString();
        // Zero-width space, byte order mark, right-to-left mark and word joiner are dropped
        // without a note.
        QTest::newRow("invisible marks") << QStringLiteral("\u200b1\n\ufeff2\n\u200f4\n8\u2060\n16\n32\n64\n")
                                         << QStringList{"1", "2", "4", "8", "16", "32", "64", ""} << QString();
        // One number goes in at the cursor, as a typed one would.
        QTest::newRow("a German decimal number is one")
            << QStringLiteral("1,5") << QStringList{"1,51", "2", "4", "8", "10", "20", "", ""} << QString();
        // realCopies puts the cursor at the start of the first field, so one number goes in before
        // its "1". "1,5" gives "1,51", and an en dash counts as a minus, so this row gives "-421".
        QTest::newRow("one negative number")
            << QStringLiteral("\u201342") << QStringList{"-421", "2", "4", "8", "10", "20", "", ""} << QString();
    }

    // The cursor is set to the start by hand, which is why the clipboard and Ctrl+V are used
    // directly instead of PasteInto.
    void realCopies() {
        QFETCH(QString, Copied);
        QFETCH(QStringList, Fields);
        QFETCH(QString, Note);
        Field(0)->setFocus();
        Field(0)->home(false);
        QGuiApplication::clipboard()->setText(Copied);
        QTest::keyClick(Field(0), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), Fields);
        QCOMPARE(NoteLabel()->isVisible(), !Note.isEmpty());
        if (!Note.isEmpty()) {
            // Whole as its accessible name and tooltip, and on screen as far as it fits.
            QCOMPARE(QAccessible::queryAccessibleInterface(NoteLabel())->text(QAccessible::Name), Note);
            QCOMPARE(NoteLabel()->toolTip(), Note);
            // A cut note shows a leading part of the whole note plus one closing character, which
            // chopped(1) removes before the prefix check.
            QVERIFY(NoteLabel()->text() == Note || Note.startsWith(NoteLabel()->text().chopped(1)));
        }
    }

    // The numbers of a copied Catalan line give the rule; the line below the fields shows a shorter
    // wording with the next three values, and narrower still it is cut between its items.
    void catalanLineIsCutBetweenItems() {
        // Eleven Catalan numbers fill the eight fields and leave three check values. Clearing the
        // eighth field leaves seven values, so the next three begin with 429.
        PasteInto(0, QStringLiteral("1, 1, 2, 5, 14, 42, 132, 429, 1430, 4862, 16796"));
        Field(7)->clear();
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY(Line()->isVisible());
        const QString Whole = Line()->toolTip();
        QVERIFY2(Whole.contains(QStringLiteral("weiter mit 429, 1430, 4862")), qPrintable(Whole));
        // Even at the start width the line shows a shorter wording than the tooltip, but that
        // wording still has the next three values.
        QVERIFY(Line()->text() != Whole);
        QVERIFY2(Line()->text().contains(QStringLiteral("429, 1430, 4862")), qPrintable(Line()->text()));
        // At 150 pixels even the shortest wording is cut. The text ends in a blank and an
        // ellipsis, which chopped(2) takes off.
        Line()->resize(150, Line()->height());
        QVERIFY(Line()->text().endsWith(QStringLiteral(" \u2026")));
        const QString Shown = Line()->text().chopped(2);
        const QString Shortest = QStringLiteral("Catalan-Zahlen \u2013 weiter mit 429, 1430, 4862");
        QVERIFY2(Shortest.startsWith(Shown), qPrintable(Shown));
        // The cut is at a blank, so the last thing shown is a whole item.
        QCOMPARE(Shortest.at(Shown.size()), QLatin1Char(' '));
        QVERIFY(Line()->fontMetrics().horizontalAdvance(Line()->text()) <= Line()->contentsRect().width());
        // Wider, it shows more, and whole at last.
        Window->resize(1000, Window->height());
        // QTRY_COMPARE waits, because the window's new width reaches the line only after the
        // layout has handled the resize.
        QTRY_COMPARE(Line()->text(), Whole);
    }

    // At the layout's 448 pixels a cell is 40 pixels wide; at 1000 pixels it is 95.
    void widerWindowWiderFields_data() {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Cell");
        QTest::newRow("the layout") << 448 << 40;
        QTest::newRow("1000 pixels") << 1000 << 95;
    }

    // Fields start at x = 20 and step by one cell, and both buttons follow after a 10-pixel gap.
    // At Cell 40 the eighth field is at 300, Clear at 30 + 320 = 350 and Rechne at 390. The line
    // and the result area are Width - 38 wide.
    void widerWindowWiderFields() {
        QFETCH(int, Width);
        QFETCH(int, Cell);
        Window->resize(Width, Window->height());
        QTRY_COMPARE(Window->width(), Width);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->geometry(), QRect(20 + Cell * i, 20, Cell, 20));
        }
        QCOMPARE(Button("bMemoClear")->geometry(), QRect(30 + 8 * Cell, 20, Cell, 20));
        QCOMPARE(Button("bRechne")->geometry(), QRect(30 + 9 * Cell, 20, Cell, 20));
        QCOMPARE(Line()->geometry(), QRect(20, 40, Width - 38, 16));
        QCOMPARE(Result()->geometry().width(), Width - 38);
        QVERIFY(Button("bRechne")->geometry().right() <= Result()->geometry().right());
        // Going back to the layout's size gives its geometry again.
        Window->resize(448, 178 + MenuBarHeight());
        QTRY_COMPARE(Field(7)->geometry(), QRect(300, 20, 40, 20));
    }

    // A field without the focus shows the start of a long number: its sign and first digits.
    void fieldsShowTheStartOfTheirText() {
        // setText leaves the cursor at 0 here, so the minus sign and the first digits are what
        // shows.
        Field(0)->setText(QStringLiteral("-2147483648"));
        QCOMPARE(Field(0)->cursorPosition(), 0);
        Field(1)->setFocus();
        QTest::keyClicks(Field(1), QStringLiteral("2147483647"));
        // The cursor at 11 shows that the typing went on after the start text "2", making eleven
        // characters.
        QCOMPARE(Field(1)->cursorPosition(), 11);
        Field(2)->setFocus();
        // When the field loses the focus its cursor goes back to 0, so the start of the long
        // number is what shows.
        QCOMPARE(Field(1)->cursorPosition(), 0);
        QCOMPARE(Field(1)->text(), QStringLiteral("22147483647"));
        // Back by the program's focus, typing goes on where it was.
        Field(1)->setFocus();
        QTest::keyClicks(Field(1), QStringLiteral("0"));
        QCOMPARE(Field(1)->text(), QStringLiteral("221474836470"));
    }

    // 0 types into the fourth field, 1 pastes a new sequence, and 2 undoes a typed change that had
    // its own result.
    void lineBelowTheFieldsGoesWithAChange_data() {
        QTest::addColumn<int>("Change");
        QTest::newRow("typing") << 0;
        QTest::newRow("a paste") << 1;
        QTest::newRow("undo") << 2;
    }

    // Seven powers of two give the rule 2*F(X-1) in the line. Each change must hide that line, and
    // a new Rechne must show it again.
    void lineBelowTheFieldsGoesWithAChange() {
        QFETCH(int, Change);
        SetFields({"1", "2", "4", "8", "16", "32", "64"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY(Line()->isVisible());
        QVERIFY(Line()->toolTip().contains(QStringLiteral("2*F(X-1)")));
        switch (Change) {
            case 0:
                Field(3)->setFocus();
                QTest::keyClicks(Field(3), QStringLiteral("1"));
                break;
            case 1:
                PasteInto(0, QStringLiteral("3, 5, 7, 9, 11, 13, 15"));
                break;
            default:
                Field(6)->setFocus();
                QTest::keyClicks(Field(6), QStringLiteral("5"));
                QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
                QVERIFY(Line()->isVisible());
                // Undoing the typed "5" changes the fields too, so the line of the newer result
                // goes as well.
                QTest::keyClick(Field(6), Qt::Key_Z, Qt::ControlModifier);
                break;
        }
        QVERIFY(!Line()->isVisible());
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QVERIFY(Line()->isVisible());
    }

    // Ctrl+Z must undo Clear whether the button, a field or the result area has the focus.
    void clearCanBeUndone_data() {
        QTest::addColumn<QString>("From");
        QTest::newRow("the button") << QStringLiteral("bMemoClear");
        QTest::newRow("a field") << QStringLiteral("e_2");
        QTest::newRow("the result area") << QStringLiteral("reErgebnis");
    }

    // Two results are made before Clear. Clear empties the result area and the last two fields and
    // turns off the action aFormelKopieren; undo must bring all of that back with the same line,
    // and redo must remove it again.
    void clearCanBeUndone() {
        QFETCH(QString, From);
        SetFields({"1", "2", "4", "8", "10", "20", "40"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        SetFields({"1", "2", "4", "8", "16", "32", "64", "128"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        const QString Lines = Result()->toPlainText();
        const QString LineText = Line()->toolTip();
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(Result()->toPlainText().isEmpty());
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "16", "32", "", ""}));
        QVERIFY(!TestSupport::ActionOf(*Window, "aFormelKopieren")->isEnabled());
        auto* Target = Window->findChild<QWidget*>(From);
        QVERIFY(Target != nullptr);
        Target->setFocus();
        QCOMPARE(QApplication::focusWidget(), Target);
        QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Result()->toPlainText(), Lines);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "16", "32", "64", "128"}));
        // The newest result is back with its entries and its line.
        QVERIFY(TestSupport::ActionOf(*Window, "aFormelKopieren")->isEnabled());
        QVERIFY(Line()->isVisible());
        QCOMPARE(Line()->toolTip(), LineText);
        QTest::keyClick(Target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Result()->toPlainText().isEmpty());
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "16", "32", "", ""}));
        QVERIFY(!TestSupport::ActionOf(*Window, "aFormelKopieren")->isEnabled());
        QVERIFY(!Line()->isVisible());
    }

    // A result after Clear stays when the Clear is taken back; the lines come back before it.
    void undoneClearKeepsALaterResult() {
        SetFields({"1", "4", "9", "16", "25", "36", "49", "64"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        SetFields({"1", "2", "3", "4", "5", "6", "7"});
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        Button("bRechne")->setFocus();
        // The focus is on the Rechne button, so undo is checked from a widget that is neither a
        // field nor the result area.
        QTest::keyClick(Button("bRechne"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\nF(X) = +1*X^2\nErgebnis:\nF(X) = +1*X"));
        QVERIFY(TestSupport::ActionOf(*Window, "aFormelKopieren")->isEnabled());
        // The fields the Clear emptied are back, and the line of the newest result stays away.
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "3", "4", "5", "6", "49", "64"}));
        QVERIFY(!Line()->isVisible());
    }

    // A clipboard without text over a selected field: the paste changes nothing and takes no step
    // of the history. (The context menu's entry is disabled then.)
    void pasteWithoutTextChangesNothing_data() {
        QTest::addColumn<int>("Content");
        QTest::addColumn<bool>("CtrlV");
        const char* const Names[] = {"an image", "HTML without text", "nothing", "line breaks alone"};
        for (int Content = 0; Content < 4; ++Content) {
            QTest::addRow("%s, Ctrl+V", Names[Content]) << Content << true;
            QTest::addRow("%s, Shift+Insert", Names[Content]) << Content << false;
        }
    }

    // The clipboard takes ownership of the QMimeData passed to setMimeData. Case 2 leaves it
    // empty, and case 3 gives text made of a line break alone.
    void pasteWithoutTextChangesNothing() {
        QFETCH(int, Content);
        QFETCH(bool, CtrlV);
        auto* Data = new QMimeData;
        switch (Content) {
            case 0: {
                QImage Picture(4, 4, QImage::Format_RGB32);
                Picture.fill(Qt::red);
                Data->setImageData(Picture);
                break;
            }
            case 1:
                Data->setHtml(QStringLiteral("<img src=\"bild.png\">"));
                break;
            case 3:
                Data->setText(QStringLiteral("\r\n"));
                break;
            default:
                break;
        }
        QGuiApplication::clipboard()->setMimeData(Data);
        Field(3)->setFocus();
        Field(3)->selectAll();
        // The undo entry is off before the paste, so any step the paste added would show up in the
        // second check.
        QVERIFY(!FieldMenuEntryEnabled(Field(3), QStringLiteral("R\u00fcckg\u00e4ngig")));
        // The whole text is selected again before the key, so the paste faces a full selection.
        Field(3)->selectAll();
        if (CtrlV) {
            QTest::keyClick(Field(3), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(Field(3), Qt::Key_Insert, Qt::ShiftModifier);
        }
        // A paste without text keeps every field, keeps the selected "8" selected, shows no note
        // and leaves undo off.
        QCOMPARE(FieldTexts(), StartTexts);
        QCOMPARE(Field(3)->selectedText(), QStringLiteral("8"));
        QVERIFY(!NoteLabel()->isVisible());
        QVERIFY(!FieldMenuEntryEnabled(Field(3), QStringLiteral("R\u00fcckg\u00e4ngig")));
    }

    // A text longer than a field holds goes in as far as it fits, and the note says so.
    void longPasteIsCutAndSaysSo_data() {
        // A MaxLength of 0 keeps each field's own limit; otherwise all eight get it. Index is the
        // field the paste goes to, Way is the TPasteWay used, and OverTheText says whether the
        // paste replaces the selected text.
        QTest::addColumn<int>("MaxLength");
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<int>("Way");
        QTest::addColumn<bool>("OverTheText");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Note");
        const QString Twelve = QStringLiteral("345678901234");
        const QString Long = QString(40000, QLatin1Char('7'));
        // QLineEdit's default maxLength is 32767, so of 40000 sevens that many go in.
        QTest::newRow("longer than a field's own length")
            << 0 << 6 << Long << int(CtrlV) << false << Long.left(32767)
            << QStringLiteral("Nur 32767 von 40000 Zeichen in Feld Nr. 7 eingef\u00fcgt: mehr fasst das Feld nicht.");
        // Field 2 already holds "2", so with a limit of 10 only nine of the twelve characters fit
        // after it: "2345678901".
        QTest::newRow("after the text")
            << 10 << 1 << Twelve << int(CtrlV) << false << QStringLiteral("2345678901")
            << QStringLiteral("Nur 9 von 12 Zeichen in Feld Nr. 2 eingef\u00fcgt: mehr fasst das Feld nicht.");
        QTest::newRow("over the text") << 10 << 1 << Twelve << int(ShiftInsert) << true << Twelve.left(10)
                                       << QStringLiteral(
                                              "Nur 10 von 12 Zeichen in Feld Nr. 2 eingef\u00fcgt: mehr fasst das Feld "
                                              "nicht.");
        QTest::newRow("from the menu") << 10 << 1 << Twelve << int(MenuEntry) << true << Twelve.left(10)
                                       << QStringLiteral(
                                              "Nur 10 von 12 Zeichen in Feld Nr. 2 eingef\u00fcgt: mehr fasst das Feld "
                                              "nicht.");
        QTest::newRow("dropped")
            << 10 << 6 << Twelve << int(Drop) << false << Twelve.left(10)
            << QStringLiteral("Nur 10 von 12 Zeichen in Feld Nr. 7 eingef\u00fcgt: mehr fasst das Feld nicht.");
        // The closing CR LF of a copied cell is no part of the value, so it still counts twelve
        // characters.
        QTest::newRow("a copied cell") << 10 << 6 << Twelve + QStringLiteral("\r\n") << int(CtrlV) << false
                                       << Twelve.left(10)
                                       << QStringLiteral(
                                              "Nur 10 von 12 Zeichen in Feld Nr. 7 eingef\u00fcgt: mehr fasst das Feld "
                                              "nicht.");
        // "1" goes into field 7 and the twelve digits into field 8, where they are cut; the note
        // therefore names Feld Nr. 8, while field 7 reads "1".
        QTest::newRow("in a list") << 10 << 6 << QStringLiteral("1; ") + Twelve << int(CtrlV) << false
                                   << QStringLiteral("1")
                                   << QStringLiteral(
                                          "Nur 10 von 12 Zeichen in Feld Nr. 8 eingef\u00fcgt: mehr fasst das Feld "
                                          "nicht.");
        // Exactly ten characters fit a limit of ten, so no note shows and the tooltip is empty.
        QTest::newRow("just fits") << 10 << 6 << Twelve.left(10) << int(CtrlV) << false << Twelve.left(10) << QString();
    }

    void longPasteIsCutAndSaysSo() {
        QFETCH(int, MaxLength);
        QFETCH(int, Index);
        QFETCH(QString, Pasted);
        QFETCH(int, Way);
        QFETCH(bool, OverTheText);
        QFETCH(QString, Text);
        QFETCH(QString, Note);
        // The limit is set on all eight fields because a list can run on into the fields after the
        // target.
        if (MaxLength > 0) {
            for (int i = 0; i < 8; ++i) {
                Field(i)->setMaxLength(MaxLength);
            }
        }
        Paste(Field(Index), Pasted, TPasteWay(Way), OverTheText);
        QCOMPARE(Field(Index)->text(), Text);
        QCOMPARE(NoteLabel()->isVisible(), !Note.isEmpty());
        QCOMPARE(NoteLabel()->toolTip(), Note);
    }

    // The note counts the pieces of a list and calls them numbers only when each is a whole number.
    void listNoteNamesWhatItCounts_data() {
        // Each row has the starting field, what is pasted and the expected whole note.
        QTest::addColumn<int>("Index");
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Note");
        const QString NoMore = QStringLiteral(" eingef\u00fcgt: nach Feld Nr. 8 gibt es kein Feld mehr.");
        const QString Emptied = QStringLiteral(": Feld Nr. 4 bis Feld Nr. 8 sind jetzt leer.");
        QTest::newRow("words") << 0 << QStringLiteral("eins zwei drei vier f\u00fcnf sechs sieben acht neun zehn")
                               << QStringLiteral("Nur 8 von 10 Eintr\u00e4gen") + NoMore;
        // Decimal, 0x-hex and $-hex are all whole numbers, so the note counts numbers. Only two
        // fit from field 7, so the third is left out.
        QTest::newRow("whole numbers") << 6 << QStringLiteral("-3, 0x1F, $FF")
                                       << QStringLiteral("Nur 2 von 3 Zahlen") + NoMore;
        QTest::newRow("decimal numbers") << 6 << QStringLiteral("1,5; 2,5; 3,5")
                                         << QStringLiteral("Nur 2 von 3 Eintr\u00e4gen") + NoMore;
        // 2147483648 is above the largest 32-bit signed value, so the list counts as entries.
        QTest::newRow("too large for a field")
            << 6 << QStringLiteral("1, 2, 2147483648") << QStringLiteral("Nur 2 von 3 Eintr\u00e4gen") + NoMore;
        // The empty cell between the tabs counts as a piece, giving four entries.
        QTest::newRow("an empty cell") << 6 << QStringLiteral("1\t\t3\t4\r\n")
                                       << QStringLiteral("Nur 2 von 4 Eintr\u00e4gen") + NoMore;
        QTest::newRow("a new sequence of numbers")
            << 0 << QStringLiteral("5 6 7") << QStringLiteral("Neue Folge aus 3 Zahlen") + Emptied;
        QTest::newRow("a new sequence of words")
            << 0 << QStringLiteral("a b c") << QStringLiteral("Neue Folge aus 3 Eintr\u00e4gen") + Emptied;
    }

    void listNoteNamesWhatItCounts() {
        QFETCH(int, Index);
        QFETCH(QString, Pasted);
        QFETCH(QString, Note);
        PasteInto(Index, Pasted);
        QCOMPARE(NoteLabel()->toolTip(), Note);
    }

    // Over a family of lists of whole numbers in every form, with pieces that begin like a number
    // but are none among them, pasted into any field: the fields hold the pieces, and the note
    // counts them and calls them numbers exactly when each is a whole number.
    void listNoteCountsAnyList() {
        // The fixed seed makes all 300 rounds the same on every run. Each round starts from the
        // start texts, pastes 2 to 19 pieces into a random field from 0 to 7, and names the list
        // and the field in any failure.
        QRandomGenerator Random(20261217);
        const QStringList NoNumbers{"1,5", "7.5", "12abc", "2147483648", "-2147483649", "$123456789", "1/2"};
        for (int Round = 0; Round < 300; ++Round) {
            SetFields(StartTexts);
            const int First = Random.bounded(8);
            const int Size = 2 + Random.bounded(18);
            QStringList Pieces;
            bool AllWhole = true;
            for (int i = 0; i < Size; ++i) {
                const auto Value = static_cast<qint32>(Random.generate());
                // The first piece is always a decimal whole number; each later one is decimal,
                // $-hex, 0x-hex or a piece from NoNumbers, each form with chance one in four.
                switch (i == 0 ? 0 : Random.bounded(4)) {
                    case 0:
                        Pieces.append(QString::number(Value));
                        break;
                    case 1:
                        Pieces.append(QStringLiteral("$%1").arg(static_cast<quint32>(Value), 0, 16));
                        break;
                    case 2:
                        // The shift by 8 keeps every 0x value below 2^24.
                        Pieces.append(QStringLiteral("0x%1").arg(static_cast<quint32>(Value) >> 8, 0, 16));
                        break;
                    default:
                        Pieces.append(NoNumbers[Random.bounded(NoNumbers.size())]);
                        AllWhole = false;
                        break;
                }
            }
            PasteInto(First, Pieces.join(QStringLiteral("; ")));
            // The pieces fill the fields from First up to the eighth. Starting at field 5 with ten
            // pieces, 3 go into the fields and 7 are left over.
            const int Count = std::min(Size, 8 - First);
            const QString Case = QStringLiteral("%1 into field %2").arg(Pieces.join(QStringLiteral("; "))).arg(First);
            for (int i = 0; i < Count; ++i) {
                QVERIFY2(Field(First + i)->text() == Pieces[i], qPrintable(Case));
            }
            const QString Word = AllWhole ? QStringLiteral("Zahlen") : QStringLiteral("Eintr\u00e4gen");
            // From the first field, what does not fit is kept as check values where it is all whole
            // numbers.
            const auto WholeFrom = [&Pieces](int From) {
                return std::all_of(Pieces.begin() + From, Pieces.end(), [](const QString& Piece) {
                    return Zelvanor2Impl1::StrToInt(Piece.toStdString()).has_value();
                });
            };
            QString Note;
            // Check values need the paste to start at the first field and every left-over piece to
            // be whole. Otherwise left-over pieces give the "Nur ... von" note, and a full list
            // from field 0 with fewer than six pieces gives the new-sequence note; anything else
            // must show no note.
            if (First == 0 && Count < Size && WholeFrom(Count)) {
                Note = QStringLiteral("8 %1 in den Feldern, %2 weitere als Pr\u00fcfwerte.")
                           .arg(AllWhole ? QStringLiteral("Zahlen") : QStringLiteral("Eintr\u00e4ge"))
                           .arg(Size - Count);
            } else if (Count < Size) {
                Note = QStringLiteral("Nur %1 von %2 %3 eingef\u00fcgt").arg(Count).arg(Size).arg(Word);
            } else if (First == 0 && Size < 6) {
                Note = QStringLiteral("Neue Folge aus %1 %2:").arg(Size).arg(Word);
            }
            QVERIFY2(NoteLabel()->toolTip().startsWith(Note),
                     qPrintable(Case + QStringLiteral(": ") + NoteLabel()->toolTip()));
            // The note shows exactly when one is expected.
            QVERIFY2(Note.isEmpty() != NoteLabel()->isVisible(), qPrintable(Case));
        }
    }

    // Each row has the field texts, the message Rechne must show and the note expected with it.
    void tooFewNumbers_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<QString>("Note");
        QTest::newRow("five terms") << QStringList{"2", "4", "6", "8", "10"} << QStringLiteral("Feld Nr. 6 ist leer!")
                                    << QStringLiteral("Zelvanor rechnet mit sieben oder acht Werten, hier sind es 5.");
        // The start texts hold six values, so the message names the seventh field and the note
        // counts six.
        QTest::newRow("the start-up texts")
            << StartTexts << QStringLiteral("Feld Nr. 7 ist leer!")
            << QStringLiteral("Zelvanor rechnet mit sieben oder acht Werten, hier sind es 6.");
        QTest::newRow("one") << QStringList{"3"} << QStringLiteral("Feld Nr. 2 ist leer!")
                             << QStringLiteral("Zelvanor rechnet mit sieben oder acht Werten, hier sind es 1.");
        // A gap among the values is a gap, not too few of them.
        QTest::newRow("a gap") << QStringList{"1", "2", "", "8", "10", "20", "40"}
                               << QStringLiteral("Feld Nr. 3 ist leer!") << QString();
        // A value in the eighth field behind an empty seventh does not count, so the note still
        // says six.
        QTest::newRow("the eighth filled")
            << QStringList{"1", "2", "4", "8", "10", "20", "", "80"} << QStringLiteral("Feld Nr. 7 ist leer!")
            << QStringLiteral("Zelvanor rechnet mit sieben oder acht Werten, hier sind es 6.");
        // A field that is no number brings its own message, and no note.
        QTest::newRow("not a number") << QStringList{"1", "2", "4", "8", "x", "20", "40"}
                                      << QStringLiteral("Ganze Zahl eingeben!") << QString();
    }

    void tooFewNumbers() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Message);
        QFETCH(QString, Note);
        SetFields(Fields);
        // ClickAndAnswerMessage returns the text of the message that Rechne showed.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(NoteLabel()->isVisible(), !Note.isEmpty());
        if (!Note.isEmpty()) {
            QCOMPARE(NoteLabel()->toolTip(), Note);
            // The note is announced as an alert, so screen readers report it when it appears.
            QCOMPARE(QAccessible::queryAccessibleInterface(NoteLabel())->role(), QAccessible::AlertMessage);
            // Typing the missing value ends it.
            QTest::keyClicks(Window->focusWidget(), QStringLiteral("1"));
            QVERIFY(!NoteLabel()->isVisible());
        }
    }
};

QTEST_MAIN(FieldsTest)
#include "fields_test.moc"
