// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window with the X11 clipboard of a fresh virtual display: at first nobody owns the
// clipboard or the selection, as after the desktop has started.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "calculator/window/main/TZelvanor2.h"
#include "calculator/window/views/GraphPicture.h"
#include "calculator/window/views/TGraphWindow.h"
#include "tests/window/AnalysisFaults.h"
#include "tests/window/WindowLookup.h"

using Zelvanor2Impl1::TGraphWindow;
using Zelvanor2Impl1::TZelvanor2;

// Each test gets a fresh main window. Qt Test runs the private slots in the order they are
// declared, so the empty-clipboard tests come first, before any later test puts something on the
// display's clipboard.
class ClipboardTest : public QObject {
    Q_OBJECT

private:
    // Made in init before the window and reset in cleanup after it, so a part of an analysis that
    // throws while the window lives fails the running test.
    std::unique_ptr<TestSupport::TAnalysisFaults> Faults;
    std::unique_ptr<TZelvanor2> Window;

    QLineEdit* Field(int Index) const { return TestSupport::FieldOf(*Window, Index); }
    QTextEdit* Result() const { return TestSupport::ResultAreaOf(*Window); }
    static QClipboard* Clipboard() { return QGuiApplication::clipboard(); }

private slots:
    // A QSKIP in initTestCase skips every test of the class, so under any platform but xcb nothing
    // below runs.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X display (xvfb-run)");
        }
    }

    // Waits only until the window is exposed, not until it is active; copyAsFormula activates the
    // window itself where shortcuts need it.
    void init() {
        Faults = std::make_unique<TestSupport::TAnalysisFaults>();
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }

    // The window goes first, so the fault handler is still installed while the window is torn
    // down.
    void cleanup() {
        Window.reset();
        Faults.reset();
    }

    // First, while the clipboard and the selection still have no owner.
    void pasteWithNothingToPaste_data() {
        // Way 0 is Ctrl+V, 1 is Shift+Insert, and any other value is a middle click, which pastes
        // the X11 selection rather than the clipboard.
        QTest::addColumn<int>("Way");
        QTest::newRow("Ctrl+V") << 0;
        QTest::newRow("Shift+Insert") << 1;
        QTest::newRow("middle click") << 2;
    }

    void pasteWithNothingToPaste() {
        QFETCH(int, Way);
        // This holds only while the clipboard still has no owner; once pastingStillWorks has run,
        // the clipboard has formats and this check would fail.
        QVERIFY(Clipboard()->mimeData(QClipboard::Clipboard)->formats().isEmpty());
        // A paste with nothing to paste must leave the existing text as it was, neither cleared
        // nor changed.
        Result()->setPlainText(QStringLiteral("earlier"));
        Result()->setFocus();
        switch (Way) {
            case 0:
                QTest::keyClick(Result(), Qt::Key_V, Qt::ControlModifier);
                break;
            case 1:
                QTest::keyClick(Result(), Qt::Key_Insert, Qt::ShiftModifier);
                break;
            default:
                QTest::mouseClick(Result()->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(30, 30));
                break;
        }
        QCOMPARE(Result()->toPlainText(), QStringLiteral("earlier"));
    }

    // The result area of a fresh window starts empty, so a working paste leaves exactly the
    // clipboard's text.
    void pastingStillWorks() {
        Clipboard()->setText(QStringLiteral("pasted"));
        Result()->setFocus();
        QTest::keyClick(Result(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Result()->toPlainText(), QStringLiteral("pasted"));
    }

    void pasteIntoAFieldDropsControlCharacters_data() {
        QTest::addColumn<QString>("Copied");
        QTest::addColumn<QString>("Kept");
        // A trailing line break, tab or CR LF is removed; a leading blank, as in " 8", stays.
        QTest::newRow("line break") << QStringLiteral("7\n") << QStringLiteral("7");
        QTest::newRow("tab") << QStringLiteral("7\t") << QStringLiteral("7");
        QTest::newRow("blank and CR LF") << QStringLiteral(" 8\r\n") << QStringLiteral(" 8");
    }

    void pasteIntoAFieldDropsControlCharacters() {
        QFETCH(QString, Copied);
        QFETCH(QString, Kept);
        Clipboard()->setText(Copied);
        // Index 6 is the seventh field, "e_6".
        Field(6)->setFocus();
        QTest::keyClick(Field(6), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Field(6)->text(), Kept);
    }

    void copyEntries() {
        // The squares 1, 4, 9 … 64 give F(X) = X², which the result line writes as "+1*X^2" and
        // LaTeX as "X^{2}".
        const QStringList Squares{"1", "4", "9", "16", "25", "36", "49", "64"};
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(Squares[i]);
        }
        QTest::mouseClick(TestSupport::ButtonOf(*Window, "bRechne"), Qt::LeftButton);
        // The newest result is copied even after the user has typed into the result area.
        Result()->append(QStringLiteral("typed"));
        TestSupport::ActionOf(*Window, "aFormelKopieren")->trigger();
        QCOMPARE(Clipboard()->text(), QStringLiteral("F(X) = +1*X^2"));
        TestSupport::ActionOf(*Window, "aLatexKopieren")->trigger();
        QCOMPARE(Clipboard()->text(), QStringLiteral("F(X) = X^{2}"));
    }

    void copyAsFormula_data() {
        QTest::addColumn<QString>("From");
        QTest::newRow("entry") << QString();
        QTest::newRow("Ctrl+Shift+C in a field") << QStringLiteral("e_3");
        QTest::newRow("Ctrl+Shift+C in the result area") << QStringLiteral("reErgebnis");
        QTest::newRow("Ctrl+Shift+C on a button") << QStringLiteral("bRechne");
    }

    // "Als Formel kopieren" puts the school notation on the clipboard three ways, which another
    // program reads back through the display's clipboard: plain text, HTML with raised powers and
    // MathML; "Formel kopieren" keeps the result line.
    void copyAsFormula() {
        QFETCH(QString, From);
        const QStringList Squares{"1", "4", "9", "16", "25", "36", "49", "64"};
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(Squares[i]);
        }
        QTest::mouseClick(TestSupport::ButtonOf(*Window, "bRechne"), Qt::LeftButton);
        // Clearing first means every format checked below can only have come from this copy.
        Clipboard()->clear();
        if (From.isEmpty()) {
            TestSupport::ActionOf(*Window, "aAlsFormelKopieren")->trigger();
        } else {
            // From names a field, the result area or a button, so the one shortcut is tried from
            // widgets of each kind.
            auto* Target = Window->findChild<QWidget*>(From);
            QVERIFY(Target != nullptr);
            // A window's shortcuts answer only while it is the active one.
            Window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Window.get()));
            Target->setFocus();
            QTest::keyClick(Target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const QMimeData* Data = Clipboard()->mimeData();
        QVERIFY(Data != nullptr);
        QCOMPARE(Data->text(), QStringLiteral("F(X) = X\u00b2"));
        QVERIFY(Data->hasHtml());
        QVERIFY2(Data->html().contains(QStringLiteral("<i>X</i><sup>2</sup>")), qPrintable(Data->html()));
        const QString MathMl = QString::fromUtf8(Data->data(QStringLiteral("application/mathml+xml")));
        QVERIFY2(MathMl.startsWith(QStringLiteral("<math xmlns=\"http://www.w3.org/1998/Math/MathML\">")),
                 qPrintable(MathMl));
        QVERIFY(MathMl.contains(QStringLiteral("<msup><mi>X</mi><mn>2</mn></msup>")));
        // Both MathML MIME types carry the same bytes.
        QCOMPARE(Data->data(QStringLiteral("application/mathml-presentation+xml")), MathMl.toUtf8());
        TestSupport::ActionOf(*Window, "aFormelKopieren")->trigger();
        QCOMPARE(Clipboard()->text(), QStringLiteral("F(X) = +1*X^2"));
    }

    void middleClickPastesAList() {
        // The selection holds two lines with a trailing break; the two values land in field 6 and
        // the next field, the trailing break adds nothing, and the keyboard ends on the last field
        // filled.
        Clipboard()->setText(QStringLiteral("40\n80\n"), QClipboard::Selection);
        QTest::mouseClick(Field(6), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(Field(6)->text(), QStringLiteral("40"));
        QCOMPARE(Field(7)->text(), QStringLiteral("80"));
        QCOMPARE(Field(5)->text(), QStringLiteral("20"));
        QCOMPARE(Window->focusWidget(), Field(7));
    }

    void thePictureIsOnTheClipboardAsPng() {
        Field(6)->setText(QStringLiteral("40"));
        QTest::mouseClick(TestSupport::ButtonOf(*Window, "bRechne"), Qt::LeftButton);
        TestSupport::ActionOf(*Window, "aGraph")->trigger();
        auto* Graph = Window->findChild<TGraphWindow*>();
        QVERIFY(Graph != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Graph));
        Graph->findChild<QAction*>(QStringLiteral("aBildKopieren"))->trigger();
        QVERIFY(Clipboard()->mimeData()->formats().contains(QStringLiteral("image/png")));
        QImage Pasted;
        // The PNG data must decode, not only be offered as a format.
        QVERIFY(Pasted.loadFromData(Clipboard()->mimeData()->data(QStringLiteral("image/png")), "PNG"));
        // The picture at a size of its own, twice that in pixels.
        QCOMPARE(Pasted.size(), Zelvanor2Impl1::PictureSize() * Zelvanor2Impl1::PictureScale);
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
