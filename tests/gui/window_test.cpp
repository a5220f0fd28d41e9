// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "calculator/TZelvanor2.h"

using Zelvanor2Impl1::TZelvanor2;

namespace {

const QString SevenValueLine =
    QStringLiteral("F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65");

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TZelvanor2> Window;

    QLineEdit* Field(int Index) const { return Window->findChild<QLineEdit*>(QStringLiteral("e_%1").arg(Index)); }
    QPushButton* Button(const char* Name) const { return Window->findChild<QPushButton*>(QString::fromLatin1(Name)); }
    QTextEdit* Result() const { return Window->findChild<QTextEdit*>(QStringLiteral("reErgebnis")); }

    void SetFields(const QStringList& Texts) {
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(i < Texts.size() ? Texts[i] : QString());
        }
    }

    // Clicks the button and answers the modal message box that it opens with OK, the way a user
    // would; returns the box's text, or a null string when no box came up.
    QString ClickAndAnswerMessage(QPushButton* Target) {
        QString Text;
        QTimer Poll;
        Poll.setInterval(10);
        connect(&Poll, &QTimer::timeout, this, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Poll.stop();
                Text = Box->text();
                QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        Poll.start();
        QTest::mouseClick(Target, Qt::LeftButton);
        Poll.stop();
        return Text;
    }

private slots:
    void init() {
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    void cleanup() { Window.reset(); }

    void startUp() {
        QCOMPARE(Window->windowTitle(), QStringLiteral("Zelvanor2"));
        QCOMPARE(Window->size(), QSize(448, 178));
        const QStringList Expected{"1", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QLineEdit* E = Field(i);
            QVERIFY(E);
            QCOMPARE(E->text(), Expected[i]);
            QCOMPARE(E->geometry(), QRect(20 + 40 * i, 20, 40, 20));
            QCOMPARE(E->accessibleName(), QStringLiteral("Feld Nr. %1").arg(i + 1));
            QCOMPARE(E->palette().color(QPalette::Base) == QColor(Qt::yellow), i >= 6);
        }
        QCOMPARE(Button("bMemoClear")->text(), QStringLiteral("Clear"));
        QCOMPARE(Button("bMemoClear")->geometry(), QRect(350, 20, 40, 20));
        QCOMPARE(Button("bRechne")->text(), QStringLiteral("Rechne"));
        QCOMPARE(Button("bRechne")->geometry(), QRect(390, 20, 40, 20));
        QCOMPARE(Result()->geometry(), QRect(20, 56, 410, 113));
        for (QPushButton* B : {Button("bMemoClear"), Button("bRechne")}) {
            QVERIFY2(B->fontMetrics().horizontalAdvance(B->text()) < B->width() - 4, qPrintable(B->text()));
        }
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(!Result()->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), Field(6));
    }

    void tabOrder() {
        QTest::keyClick(Field(6), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field(7));
        Button("bMemoClear")->setFocus();
        const QList<QWidget*> Expected{Button("bRechne"), Result(), Field(0), Field(1)};
        for (QWidget* Next : Expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Next);
        }
        QVERIFY(Result()->toPlainText().isEmpty());  // Tab in the result area inserted nothing
    }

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

    void rechne() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Polynomial);
        SetFields(Fields);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + Polynomial);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void typedValueAndSecondCalculation() {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40"));
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("Ergebnis:\n") + SevenValueLine);
        SetFields({"1", "4", "9", "16", "25", "36", "49", "64"});
        QTest::keyClick(Field(7), Qt::Key_Return);
        QCOMPARE(Result()->toPlainText(),
                 QStringLiteral("Ergebnis:\n%1\nErgebnis:\nF(X) = +1*X^2").arg(SevenValueLine));
    }

    void message_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("FocusField");
        QTest::newRow("start-up texts") << QStringList{"1", "2", "4", "8", "10", "20"}
                                        << QStringLiteral("Feld Nr. 7 ist leer!") << 6;
        QTest::newRow("third empty, eighth filled")
            << QStringList{"1", "2", "", "8", "10", "20", "", "80"} << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
        QTest::newRow("letter") << QStringList{"1", "2", "4", "8", "1O", "20", "40"}
                                << QStringLiteral("Ganze Zahl eingeben!") << 4;
        QTest::newRow("markup is text") << QStringList{"1", "2", "4", "8", "10", "20", "<b>40</b>"}
                                        << QStringLiteral("Ganze Zahl eingeben!") << 6;
    }

    void message() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Message);
        QFETCH(int, FocusField);
        SetFields(Fields);
        Result()->setPlainText(QStringLiteral("earlier"));
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        QCOMPARE(Window->focusWidget(), Field(FocusField));
        // Back in the window, the focus is in the field the message named, not in the seventh.
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(FocusField));
        QCOMPARE(Result()->toPlainText(), QStringLiteral("earlier"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void focusStaysAfterReactivation() {
        Field(2)->setFocus();
        QWidget Other;
        Other.show();
        Other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Other));
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(2));
    }

    void clear() {
        SetFields({"5", "2", "4", "8", "10", "20", "40", "80"});
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QVERIFY(!Result()->toPlainText().isEmpty());
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QVERIFY(Result()->toPlainText().isEmpty());
        const QStringList Expected{"5", "2", "4", "8", "10", "20", "", ""};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->text(), Expected[i]);
        }
    }

    void linesArePlainText() {
        Result()->setHtml(QStringLiteral("<b>typed</b>"));
        Window->AddResultLine("<i>not markup</i> & more");
        QCOMPARE(Result()->toPlainText(), QStringLiteral("typed\n<i>not markup</i> & more"));
        QTextCursor Cursor(Result()->document());
        Cursor.movePosition(QTextCursor::End);
        QVERIFY(!Cursor.charFormat().font().bold());
    }

    void resultAreaGrowsWithTheWindow() {
        Window->resize(600, 300);
        QTRY_COMPARE(Result()->geometry(), QRect(20, 56, 562, 235));
        QCOMPARE(Window->minimumSize(), QSize(448, 178));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
