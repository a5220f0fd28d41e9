// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message boxes and the note below the fields: which field has the focus when a box goes,
// and a second message that waits for the first, which need an active window.
#include <QTimer>
#include <utility>

#include "calculator/window/main/WindowMessage.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

class WindowMessagesTest : public TWindowFixture {
    Q_OBJECT

    // How a test dismisses a message box.
    enum TDismissal { ByEnter, ByEscape, ByClosing };

    // The texts of the message boxes on screen.
    static QStringList OpenMessages() {
        QStringList Texts;
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Box = qobject_cast<QMessageBox*>(Candidate); Box != nullptr && Box->isVisible()) {
                Texts.append(Box->text());
            }
        }
        return Texts;
    }

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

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

    // The field that a message names gets the focus for good only when the window system activates
    // the window again, after the box; its text is still selected then, so typing replaces it.
    void typingAfterAMessageReplacesTheFieldText_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("EnterIn");
        QTest::addColumn<QString>("Message");
        QTest::addColumn<int>("Named");
        const QString NotANumber = QStringLiteral("Ganze Zahl eingeben!");
        const QStringList Letters{"1", "2", "4", "8", "abc", "20", "40"};
        QTest::newRow("Rechne clicked") << Letters << -1 << NotANumber << 4;
        QTest::newRow("Enter in the bad field") << Letters << 4 << NotANumber << 4;
        QTest::newRow("Enter in another field") << Letters << 6 << NotANumber << 4;
        QTest::newRow("bad seventh field") << QStringList{"1", "2", "4", "8", "10", "20", "4O"} << 6 << NotANumber << 6;
        QTest::newRow("a blank") << QStringList{" ", "2", "4", "8", "10", "20", "40"} << -1 << NotANumber << 0;
        QTest::newRow("empty field") << QStringList{"1", "2", "", "8", "10", "20", "40"} << 6
                                     << QStringLiteral("Feld Nr. 3 ist leer!") << 2;
    }

    void typingAfterAMessageReplacesTheFieldText() {
        QFETCH(QStringList, Fields);
        QFETCH(int, EnterIn);
        QFETCH(QString, Message);
        QFETCH(int, Named);
        SetFields(Fields);
        if (EnterIn < 0) {
            QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), Message);
        } else {
            Field(EnterIn)->setFocus();
            QCOMPARE(AnswerMessage([this, EnterIn] { QTest::keyClick(Field(EnterIn), Qt::Key_Return); }), Message);
        }
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(Named));
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QCOMPARE(Field(Named)->text(), QStringLiteral("4"));
    }

    // However the box of a message about a field is dismissed, the field it names has the focus
    // afterwards, with its text selected so that typing replaces it: not the seventh field, not
    // where the focus was before the calculation. The command moves the focus while the box is
    // still open; the box hands that move on when it has gone.
    void dismissedMessageFocusesTheNamedField_data() {
        QTest::addColumn<QStringList>("Fields");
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
            QTest::keyClick(Field(FocusBefore), Qt::Key_Return);
        }
        const QPointer<QMessageBox> Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->text(), Message);
        QVERIFY(!Field(Named)->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), Box.data());
        QWidget* Keys = QApplication::focusWidget();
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
        QTRY_VERIFY(Box == nullptr);
        QCOMPARE(OpenMessage(), nullptr);
        QVERIFY(Field(Named)->isEnabled() && Button("bRechne")->isEnabled());
        QCOMPARE(Window->focusWidget(), Field(Named));
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
        QCOMPARE(QApplication::focusWidget(), Field(Named));
        QCOMPARE(Field(Named)->selectedText(), Field(Named)->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QCOMPARE(Field(Named)->text(), QStringLiteral("5"));
    }

    // A message that comes while a box is open (from the program: the user cannot, with the
    // window's controls disabled) gets its box when the first is dismissed, never a second box
    // beside it; the controls stay disabled until the last box, and the focus goes to the field the
    // newest message named.
    void aSecondMessageWaitsForTheFirstBox() {
        SetFields({"1", "2", "", "8", "10", "20", "40"});
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        const QPointer<QMessageBox> First = OpenMessage();
        QVERIFY(First != nullptr);
        Field(2)->setText(QStringLiteral("4"));
        Field(5)->setText(QStringLiteral("2O"));
        Window->bRechneClick();
        QCOMPARE(OpenMessages(), (QStringList{"Feld Nr. 3 ist leer!"}));
        QTest::mouseClick(First->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(OpenMessages(), (QStringList{"Ganze Zahl eingeben!"}));
        QVERIFY(!Field(5)->isEnabled() && !Button("bRechne")->isEnabled());
        QTest::mouseClick(OpenMessage()->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(OpenMessages(), QStringList());
        QVERIFY(Field(5)->isEnabled() && Button("bRechne")->isEnabled());
        QTRY_VERIFY(First == nullptr);
        QTRY_COMPARE(Window->focusWidget(), Field(5));
        QCOMPARE(Field(5)->selectedText(), QStringLiteral("2O"));
    }

    // The focus after boxes that follow one another is the newest move asked for while any was
    // open: a later message without a move of its own keeps the earlier one's, and without any
    // move the focus goes back where it was.
    void messagesKeepTheNewestFocusMove_data() {
        QTest::addColumn<int>("FirstMove");  // the field focused after the first message; -1: none
        QTest::addColumn<int>("SecondMove");
        QTest::addColumn<int>("Focused");
        QTest::newRow("the first's, the second moves nothing") << 1 << -1 << 1;
        QTest::newRow("the second's") << 1 << 2 << 2;
        QTest::newRow("only the second's") << -1 << 2 << 2;
        QTest::newRow("none: back where it was") << -1 << -1 << 0;
    }

    void messagesKeepTheNewestFocusMove() {
        QFETCH(int, FirstMove);
        QFETCH(int, SecondMove);
        QFETCH(int, Focused);
        QWidget Owner;
        QList<QLineEdit*> Edits;
        for (int i = 0; i < 3; ++i) {
            Edits.append(new QLineEdit(&Owner));
            Edits.back()->move(0, 30 * i);
        }
        auto* Message = new Zelvanor2Impl1::TWindowMessage(&Owner);
        Owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&Owner));
        Edits[0]->setFocus();
        const auto Move = [&](int To) {
            if (To >= 0) {
                Message->Focus([&Edits, To] { Edits[To]->setFocus(Qt::OtherFocusReason); });
            }
        };
        Message->Show(QStringLiteral("eins"));
        Move(FirstMove);
        Message->Show(QStringLiteral("zwei"));
        Move(SecondMove);
        for (const QString& Text : {QStringLiteral("eins"), QStringLiteral("zwei")}) {
            QCOMPARE(OpenMessages(), QStringList{Text});
            QVERIFY(!Edits[0]->isEnabled());
            QTest::keyClick(OpenMessage(), Qt::Key_Escape);
        }
        QTRY_COMPARE(Owner.focusWidget(), Edits[Focused]);
        QVERIFY(Edits[0]->isEnabled());
    }

    void switchingToTheWindowFocusesTheMessage() {
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Box));
        TActivationWatch Watch;
        Window->installEventFilter(&Watch);
        Window->activateWindow();
        QTRY_VERIFY(Watch.Activated);
        QTRY_COMPARE(QApplication::activeWindow(), Box);
        Window->removeEventFilter(&Watch);
        QVERIFY(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == Box);
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(Window->focusWidget(), Field(6));
    }

    void noteStaysUntilTheNextEditOrCalculation_data() {
        QTest::addColumn<int>("Ending");
        QTest::newRow("typing") << 0;
        QTest::newRow("another paste") << 1;
        QTest::newRow("undo") << 2;
        QTest::newRow("Rechne") << 3;
        QTest::newRow("Clear") << 4;
    }

    void noteStaysUntilTheNextEditOrCalculation() {
        QFETCH(int, Ending);
        Paste(Field(5), QStringLiteral("a b c d e"), CtrlV);
        QVERIFY(PasteNote()->isVisible());
        // No timer of the window takes the note away in a while.
        for (const QTimer* Timer : Window->findChildren<QTimer*>()) {
            QVERIFY2(!Timer->isActive(), qPrintable(Timer->objectName()));
        }
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(Window.get()).isEmpty());
        QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(PasteNote()).isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(PasteNote()->isVisible());
        switch (Ending) {
            case 0:
                QTest::keyClicks(Field(7), QStringLiteral("1"));
                break;
            case 1:
                Paste(Field(6), QStringLiteral("1 2"), CtrlV);
                break;
            case 2:
                QTest::keyClick(Field(7), Qt::Key_Z, Qt::ControlModifier);
                break;
            case 3:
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
        QCOMPARE(Note->role(), QAccessible::AlertMessage);
        QCOMPARE(Note->text(QAccessible::Name), PasteNote()->text());
        QVERIFY(!Note->state().invisible);
    }
};

QTEST_MAIN(WindowMessagesTest)
#include "window_messages_test.moc"
