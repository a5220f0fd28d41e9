// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at its opening size: the line below the fields whole, the notes that say why a field
// is refused, and the result area keeping the newest result in view.
#include "calculator/window/main/TRuleLine.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;
using Zelvanor2Impl1::TRuleLine;

class OpeningSizeTest : public TWindowFixture {
    Q_OBJECT

    TRuleLine* Line() const { return Window->findChild<TRuleLine*>(QStringLiteral("regelZeile")); }
    TRuleLine* Note() const { return Window->findChild<TRuleLine*>(QStringLiteral("hinweis")); }

    // Whether the newest result's line is in the result area's view, whole.
    bool NewestInView() const {
        QTextCursor End(Result()->document());
        End.movePosition(QTextCursor::End);
        const QRect Last = Result()->cursorRect(End);
        End.movePosition(QTextCursor::StartOfBlock);
        const QRect First = Result()->cursorRect(End);
        const QRect View = Result()->viewport()->rect();
        return View.contains(Last) && View.contains(First);
    }

    // So many results that the area scrolls.
    void ManyResults() {
        for (int i = 0; i < 12; ++i) {
            Calculate({"1", "2", "4", "8", "10", "20", QString::number(40 + i)});
        }
        QVERIFY(Result()->verticalScrollBar()->maximum() > 0);
        QVERIFY(NewestInView());
    }

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // A rule or a name with its next three values, whole at the opening size; the tooltip keeps
    // the whole text.
    void lineHoldsTheNextValues_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Next");
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"} << "Primzahlen"
                                << "19, 23, 29";
        QTest::newRow("fibonacci") << QStringList{"1", "1", "2", "3", "5", "8", "13"} << "Fibonacci-Folge"
                                   << "21, 34, 55";
        QTest::newRow("powers of two") << QStringList{"1", "2", "4", "8", "16", "32", "64"} << "Zweierpotenzen"
                                       << "128, 256, 512";
        QTest::newRow("factorials") << QStringList{"1", "2", "6", "24", "120", "720", "5040"} << "Fakult\u00e4t"
                                    << "40320, 362880, 3628800";
        QTest::newRow("catalan") << QStringList{"1", "1", "2", "5", "14", "42", "132"} << "Catalan-Zahlen"
                                 << "429, 1430, 4862";
        QTest::newRow("squares") << QStringList{"1", "4", "9", "16", "25", "36", "49"} << "Quadratzahlen"
                                 << "64, 81, 100";
    }

    void lineHoldsTheNextValues() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Name);
        QFETCH(QString, Next);
        QCOMPARE(Window->size(), QSize(448, 178 + MenuBarHeight()));
        Calculate(Fields);
        QVERIFY(Line()->isVisible());
        const QString Shown = Line()->text();
        QVERIFY2(Shown.contains(Name) && Shown.contains(Next), qPrintable(Shown));
        QVERIFY2(!Shown.endsWith(QStringLiteral("\u2026")), qPrintable(Shown));
        QVERIFY(Line()->fontMetrics().horizontalAdvance(Shown) <= Line()->contentsRect().width());
        QCOMPARE(Line()->toolTip(), Line()->FullText());
        QVERIFY2(Line()->FullText().contains(QStringLiteral("weiter mit ") + Next), qPrintable(Line()->FullText()));
        // Wide enough, the whole text.
        Window->resize(1200, Window->height());
        QTRY_COMPARE(Line()->text(), Line()->FullText());
    }

    // The message box keeps its text; the note below the fields says why.
    void refusalsSayWhy_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Why");
        QTest::newRow("outside the range")
            << "3000000000"
            << "Die Zahl in Feld Nr. 7 liegt au\u00dferhalb von \u22122\u202f147\u202f483\u202f648 \u2026 "
               "2\u202f147\u202f483\u202f647.";
        QTest::newRow("blank at the end") << "7 "
                                          << "In Feld Nr. 7 steht am Ende ein Leerzeichen.";
        QTest::newRow("decimal comma") << "1,5"
                                       << "In Feld Nr. 7 steht eine Dezimalzahl: Zelvanor rechnet mit ganzen Zahlen.";
        QTest::newRow("no reason to tell") << "4x"
                                           << "";
    }

    void refusalsSayWhy() {
        QFETCH(QString, Typed);
        QFETCH(QString, Why);
        Field(6)->setFocus();
        Field(6)->selectAll();
        QTest::keyClicks(Field(6), Typed);
        QCOMPARE(Field(6)->text(), Typed);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Ganze Zahl eingeben!"));
        QCOMPARE(Note()->isVisible(), !Why.isEmpty());
        if (Why.isEmpty()) {
            return;
        }
        QCOMPARE(Note()->toolTip(), Why);
        // At the opening size it is cut, if at all, only between words.
        const QString Shown = Note()->text();
        QVERIFY2(Shown == Why || (Shown.endsWith(QStringLiteral(" \u2026")) && Why.startsWith(Shown.chopped(1))),
                 qPrintable(Shown));
        // Typing in the field ends the note.
        Field(6)->setFocus();
        QTest::keyClicks(Field(6), QStringLiteral("7"));
        QVERIFY(!Note()->isVisible());
    }

    // Clear's undo puts the lines back and shows the newest.
    void undoOfClearShowsTheNewest() {
        ManyResults();
        const QString Newest = LastResultLine();
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(Result()->document()->isEmpty());
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LastResultLine(), Newest);
        QTRY_VERIFY(NewestInView());
        // Redo and undo once more, and a result since the Clear.
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Result()->document()->isEmpty());
        Calculate({"1", "4", "9", "16", "25", "36", "49"});
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(LastResultLine(), QStringLiteral("F(X) = +1*X^2"));
        QTRY_VERIFY(NewestInView());
    }

    // A narrower, wider or lower window keeps the newest result in view.
    void resizeKeepsTheNewest_data() {
        QTest::addColumn<QSize>("Size");
        QTest::newRow("wider") << QSize(900, 0);
        QTest::newRow("taller") << QSize(448, 100);
        QTest::newRow("wider and taller") << QSize(700, 60);
        QTest::newRow("back to the opening size") << QSize(448, 0);
    }

    void resizeKeepsTheNewest() {
        QFETCH(QSize, Size);
        Calculate(FullRange);
        ManyResults();
        Calculate(FullRange);
        Window->resize(Size.width(), Window->minimumHeight() + Size.height());
        QTRY_COMPARE(Window->width(), Size.width());
        QTRY_VERIFY(NewestInView());
        Window->resize(Window->minimumSize());
        QTRY_VERIFY(NewestInView());
    }

    // Scrolled up to read an earlier result, the area stays there.
    void resizeLeavesAnEarlierResultInView() {
        ManyResults();
        Result()->verticalScrollBar()->setValue(0);
        Window->resize(600, Window->height() + 40);
        QTRY_COMPARE(Window->width(), 600);
        QCOMPARE(Result()->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(OpeningSizeTest)
#include "opening_size_test.moc"
