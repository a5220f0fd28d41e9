// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields as the main window holds them: typing, control characters, tooltips, the undo history.
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

class FieldHistoryTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void fieldsDropControlCharacters_data() {
        QTest::addColumn<QString>("Entered");
        QTest::addColumn<QString>("Kept");
        QTest::newRow("line break") << QStringLiteral("7\n") << QStringLiteral("7");
        QTest::newRow("CR LF") << QStringLiteral("7\r\n") << QStringLiteral("7");
        QTest::newRow("tab") << QStringLiteral("\t7") << QStringLiteral("7");
        QTest::newRow("NUL and DEL") << QStringLiteral("1") + QChar(0) + QStringLiteral("2\x7f")
                                     << QStringLiteral("12");
        QTest::newRow("blanks stay") << QStringLiteral(" 7 ") << QStringLiteral(" 7 ");
        QTest::newRow("no-break space stays") << QStringLiteral("7\u00a0") << QStringLiteral("7\u00a0");
    }

    void fieldsDropControlCharacters() {
        QFETCH(QString, Entered);
        QFETCH(QString, Kept);
        Field(6)->clear();
        Field(6)->insert(Entered);  // as a paste inserts it
        QCOMPARE(Field(6)->text(), Kept);
        Field(7)->setText(Entered);
        QCOMPARE(Field(7)->text(), Kept);
    }

    void longFieldTextIsATooltip() {
        const QString Purpose = Field(0)->toolTip();
        QVERIFY(Purpose.contains(QStringLiteral("ganze Zahl")));
        Field(0)->setText(QStringLiteral("-2147483648"));
        QCOMPARE(Field(0)->toolTip(), QStringLiteral("-2147483648"));
        Field(0)->setText(QStringLiteral("12"));
        QCOMPARE(Field(0)->toolTip(), Purpose);
    }

    void typingInTheMiddleOfAFieldStaysThere() {
        Field(6)->setText(QStringLiteral("18"));
        Field(6)->setFocus();
        Field(6)->setCursorPosition(1);
        QTest::keyClicks(Field(6), QStringLiteral("23"));
        QCOMPARE(Field(6)->text(), QStringLiteral("1238"));
    }

    void clearIsOneStepOfTheHistory() {
        SetFields({"1", "2", "4", "8", "10", "20", "40", "80"});
        QTest::mouseClick(Button("bMemoClear"), Qt::LeftButton);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "10", "20", "", ""}));
        Field(0)->setFocus();
        QTest::keyClick(Field(0), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldTexts(), (QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}));
    }

    // The command's view of a field holds its text as UTF-8 from the start and after every edit.
    void fieldAdapterFollowsEdits() {
        Zelvanor2Impl1::TFieldWidget Edit(nullptr);
        Edit.setText(QStringLiteral("12"));
        const Zelvanor2Impl1::TEditField& Adapter = Edit;
        const std::string_view First = Adapter.Text();
        QCOMPARE(Adapter.Text(), std::string_view("12"));
        QCOMPARE(First, std::string_view("12"));
        Edit.setText(QStringLiteral("-\u00e4"));
        QCOMPARE(Adapter.Text(), std::string_view("-\xC3\xA4"));
        QCOMPARE(TestSupport::FieldOf(*Window, 6)->text(), QString());
        QCOMPARE(dynamic_cast<Zelvanor2Impl1::TEditField*>(TestSupport::FieldOf(*Window, 0))->Text(),
                 std::string_view("1"));
    }
};

QTEST_MAIN(FieldHistoryTest)
#include "field_history_test.moc"
