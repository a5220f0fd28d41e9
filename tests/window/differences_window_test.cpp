// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The difference window: opened from the main window, following its results, and showing,
// copying and telling a screen reader the scheme. The numbers come from working the schemes out
// by hand, not from the code under test.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "calculator/window/main/TResultArea.h"
#include "calculator/window/main/TZelvanor2.h"
#include "calculator/window/views/TDifferenceWindow.h"
#include "tests/window/AnalysisFaults.h"
#include "tests/window/WindowLookup.h"

using Zelvanor2Impl1::TDifferenceWindow;
using Zelvanor2Impl1::TResultArea;
using Zelvanor2Impl1::TZelvanor2;

namespace {

// Each row of a scheme: its given entries, then its three continued ones.
using TRows = QList<QStringList>;

// Seven values give a scheme of seven rows, each row the differences of the one above, down to the
// sixth differences. Each row holds its 7 - k given entries and 3 continued ones, so the rows run
// from 10 entries down to 4.
const QStringList Seven{"1", "2", "4", "8", "10", "20", "40"};
// The continued entries are worked upward from the constant row. Row 6 repeats -41. Row 5 goes -22
// - 41 = -63, then -104 and -145. The top row goes 40 + (-39) = 1, then 1 - 342 = -341 and -341 -
// 1209 = -1550.
const TRows SevenRows{
    {"1", "2", "4", "8", "10", "20", "40", "1", "-341", "-1550"},
    {"1", "2", "4", "2", "10", "20", "-39", "-342", "-1209"},
    {"1", "2", "-2", "8", "10", "-59", "-303", "-867"},
    {"1", "-4", "10", "2", "-69", "-244", "-564"},
    {"-5", "14", "-8", "-71", "-175", "-320"},
    {"19", "-22", "-63", "-104", "-145"},
    {"-41", "-41", "-41", "-41"},
};
// The coefficients are the first entries of the rows of SevenRows, 1, 1, 1, 1, -5, 19, -41. The
// first term stands alone as +1, and row k multiplies C(X-1,k).
const QString SevenNewton =
    QStringLiteral("F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) -5*C(X-1,4) +19*C(X-1,5) -41*C(X-1,6)");

// Seven's values with 80 added. The first six rows start as Seven's do, but row 6 no longer stays
// at -41, so a seventh row with the constant 79 appears.
const QStringList Eight{"1", "2", "4", "8", "10", "20", "40", "80"};
// 80 - 40 = 40 heads the continued part of row 1, and the new row 6 goes -41, 38, so the row below
// it is 38 - (-41) = 79.
const TRows EightRows{
    {"1", "2", "4", "8", "10", "20", "40", "80", "291", "1294", "4784"},
    {"1", "2", "4", "2", "10", "20", "40", "211", "1003", "3490"},
    {"1", "2", "-2", "8", "10", "20", "171", "792", "2487"},
    {"1", "-4", "10", "2", "10", "151", "621", "1695"},
    {"-5", "14", "-8", "8", "141", "470", "1074"},
    {"19", "-22", "16", "133", "329", "604"},
    {"-41", "38", "117", "196", "275"},
    {"79", "79", "79", "79"},
};

// Values whose second differences are all 2, so the scheme stops after three rows instead of
// running to six. The continuation goes 52 + 15 = 67, 67 + 17 = 84 and 84 + 19 = 103.
const QStringList Squares{"4", "7", "12", "19", "28", "39", "52"};
const TRows SquaresRows{
    {"4", "7", "12", "19", "28", "39", "52", "67", "84", "103"},
    {"3", "5", "7", "9", "11", "13", "15", "17", "19"},
    {"2", "2", "2", "2", "2", "2", "2", "2"},
};

// Constant values, so the scheme is a single row, and its three continued entries are 5 again.
const QStringList Fives{"5", "5", "5", "5", "5", "5", "5"};
const TRows FivesRows{{"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}};

// The values alternate between the smallest and the largest 32-bit integer. Even the first
// differences, 2147483647 - (-2147483648) = 4294967295, lie beyond 32 bits.
const QStringList FullRange{"-2147483648", "2147483647", "-2147483648", "2147483647",
                            "-2147483648", "2147483647", "-2147483648", "2147483647"};
// Each row doubles the one above and flips its sign. Row 7 is constant at 64 * 4294967295 =
// 274877906880, and the continued entries of the top row reach fourteen digits.
const TRows FullRangeRows{
    {"-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647",
     "547608330112", "3850438179967", "15940771115392"},
    {"4294967295", "-4294967295", "4294967295", "-4294967295", "4294967295", "-4294967295", "4294967295",
     "545460846465", "3302829849855", "12090332935425"},
    {"-8589934590", "8589934590", "-8589934590", "8589934590", "-8589934590", "8589934590", "541165879170",
     "2757369003390", "8787503085570"},
    {"17179869180", "-17179869180", "17179869180", "-17179869180", "17179869180", "532575944580", "2216203124220",
     "6030134082180"},
    {"-34359738360", "34359738360", "-34359738360", "34359738360", "515396075400", "1683627179640", "3813930957960"},
    {"68719476720", "-68719476720", "68719476720", "481036337040", "1168231104240", "2130303778320"},
    {"-137438953440", "137438953440", "412316860320", "687194767200", "962072674080"},
    {"274877906880", "274877906880", "274877906880", "274877906880"},
};

// The entries each row gains beyond its given ones.
constexpr int Continued = 3;

// A desktop palette with light text on dark ground.
QPalette DarkPalette() {
    // Base and Highlight are the two colours that continuedEntriesAreSetApart checks the
    // continuation tint against. The other roles make the palette a whole dark one.
    QPalette Palette;
    Palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    Palette.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    Palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    Palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
    Palette.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    Palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    Palette.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    Palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    Palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    return Palette;
}

}  // namespace

// The fixture gives each test function, and each data row, a fresh main window in init and
// destroys it in cleanup. It also restores the application palette and font, because some tests
// change them.
class DifferencesWindowTest : public QObject {
    Q_OBJECT

private:
    // Made before the window in init and reset after it in cleanup, so it outlives each window.
    std::unique_ptr<TestSupport::TAnalysisFaults> Faults;
    // Made anew for each test, so no difference window or result carries over from one test to the
    // next.
    std::unique_ptr<TZelvanor2> Window;
    // Taken once in initTestCase and put back after every test.
    QPalette StartPalette;
    QFont StartFont;

    // Index counts from 0. Rechne fills indices 0 to 7, while the main window's messages count the
    // fields from 1.
    QLineEdit* Field(int Index) const { return TestSupport::FieldOf(*Window, Index); }
    QAction* Action() const { return TestSupport::ActionOf(*Window, "aDifferenzen"); }
    TResultArea* ResultArea() const { return Window->findChild<TResultArea*>(QStringLiteral("reErgebnis")); }
    // Finds the difference window only because it is parented to the main window, as ctrlDOpens
    // checks. It is null until the action first opens it.
    TDifferenceWindow* View() const { return Window->findChild<TDifferenceWindow*>(); }
    // Checks for null first, so it can be asked before the window exists.
    bool Shown() const { return View() != nullptr && View()->isVisible(); }
    // This and NewtonLine assume View() is not null, so call them only after Open or a QTRY on
    // Shown().
    QTableView* Table() const { return View()->findChild<QTableView*>(QStringLiteral("differenzen")); }
    QLabel* NewtonLine() const { return View()->findChild<QLabel*>(QStringLiteral("newtonForm")); }
    // Reads the display text, which is empty for the blank cells around the numbers and for the
    // second column of each spanned entry.
    QString Cell(int Row, int Column) const { return Table()->model()->index(Row, Column).data().toString(); }
    // Entry Entry of row Row, which stands at column 2 Entry + Row.
    QModelIndex EntryIndex(int Row, int Entry) const { return Table()->model()->index(Row, 2 * Entry + Row); }

    // Fills the fields and clicks "Rechne"; returns the text of the message box it raised, which
    // is answered with OK, or a null string.
    QString Rechne(const QStringList& Texts) {
        // Sets all eight fields every time and clears those beyond Texts. With Seven, field 7 is
        // emptied, so an earlier Eight result cannot leave its eighth value behind.
        for (int i = 0; i < 8; ++i) {
            Field(i)->setText(i < Texts.size() ? Texts[i] : QString());
        }
        // The search runs after the click returns, so it only finds a box that is still open then.
        // The first visible box is answered with OK, so it cannot linger into the next step.
        QTest::mouseClick(TestSupport::ButtonOf(*Window, "bRechne"), Qt::LeftButton);
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Box = qobject_cast<QMessageBox*>(Candidate); Box != nullptr && Box->isVisible()) {
                QString Text = Box->text();
                QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
                return Text;
            }
        }
        // A null string, which Calculate compares with QString() to require that no box appeared.
        return {};
    }

    // Fails the test on any message, so tests that need a result use this, and those that expect
    // an error use Rechne.
    void Calculate(const QStringList& Texts) { QCOMPARE(Rechne(Texts), QString()); }

    // Opens through the main window's action, which is disabled until a calculation succeeds. The
    // calculation must therefore come first.
    void Open(const QStringList& Texts) {
        Calculate(Texts);
        Action()->trigger();
        QTRY_VERIFY(Shown());
    }

    // Waits for the window itself to be active: the test library's wait counts a window as active
    // while its parent is, and the difference window's parent is the main window.
    static void Activate(QWidget* Target) {
        // activateWindow is only a request to the window system, so the comparison is retried
        // until it takes effect or times out.
        Target->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Target);
    }

    // Each entry spans two columns, and row r starts at column r. Each difference thus sits
    // between the two numbers it comes from. Row 1's first entry at column 1 lies between row 0's
    // entries at columns 0 and 2. The column count is twice the top row's length, 20 for Seven.
    void ExpectRows(const TRows& Rows) {
        QCOMPARE(Table()->model()->rowCount(), Rows.size());
        QCOMPARE(Table()->model()->columnCount(), 2 * Rows[0].size());
        for (int Row = 0; Row < Rows.size(); ++Row) {
            for (int Column = 0; Column < Table()->model()->columnCount(); ++Column) {
                // With Offset = Column - Row, a cell holds an entry only when Offset is even, not
                // negative and below twice the row's length. Row 2, column 6 gives Offset 4, which
                // is entry 2, "-2". Row 2, column 5 gives an odd Offset and must be blank.
                const int Offset = Column - Row;
                const bool Starts = Offset >= 0 && Offset % 2 == 0 && Offset / 2 < Rows[Row].size();
                QCOMPARE(Cell(Row, Column), Starts ? Rows[Row][Offset / 2] : QString());
                if (Starts) {
                    // Only cells that start an entry are checked for a span. Blank cells may have
                    // any span.
                    QCOMPARE(Table()->columnSpan(Row, Column), 2);
                }
            }
        }
    }

private slots:
    // Runs once before all tests, so the values saved are those from before any test changed them.
    void initTestCase() {
        StartPalette = QApplication::palette();
        StartFont = QApplication::font();
    }

    // Waits until the main window is active, so that key clicks and shortcuts reach it.
    void init() {
        Faults = std::make_unique<TestSupport::TAnalysisFaults>();
        Window = std::make_unique<TZelvanor2>();
        Window->show();
        QVERIFY(QTest::qWaitForWindowActive(Window.get()));
    }

    // The window goes first, taking its child difference window with it, and Faults after it, in
    // the reverse of init's order. Restoring the palette and font keeps the dark palette and the
    // large font out of later tests.
    void cleanup() {
        Window.reset();
        Faults.reset();
        QApplication::setPalette(StartPalette);
        QApplication::setFont(StartFont);
    }

    // Checks the action's text, shortcut and window-wide context, and that it stays disabled
    // before any result. Ctrl+D in a field must then create no difference window.
    void theEntryNeedsAResult() {
        QCOMPARE(Action()->text(), QStringLiteral("&Differenzen anzeigen"));
        QCOMPARE(Action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(Action()->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(!Action()->isEnabled());
        QTest::keyClick(Field(6), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(View() == nullptr);
        // A failed calculation gives nothing to show either.
        QCOMPARE(Rechne({"1", "2", "4", "8", "10", "20", "x"}), QStringLiteral("Ganze Zahl eingeben!"));
        QVERIFY(!Action()->isEnabled());
        QTest::keyClick(Field(6), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(View() == nullptr);
        Calculate(Seven);
        QVERIFY(Action()->isEnabled());
    }

    // Each row names the object that holds the focus when Ctrl+D is pressed: a field, the result
    // area and a button. The shortcut must fire from any of them.
    void ctrlDOpens_data() {
        QTest::addColumn<QString>("Focus");
        QTest::newRow("in a field") << QStringLiteral("e_6");
        QTest::newRow("in the result area") << QStringLiteral("reErgebnis");
        QTest::newRow("on a button") << QStringLiteral("bRechne");
    }

    void ctrlDOpens() {
        QFETCH(QString, Focus);
        Calculate(Seven);
        auto* Target = Window->findChild<QWidget*>(Focus);
        Target->setFocus();
        QTest::keyClick(Target, Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(Shown());
        QCOMPARE(View()->windowTitle(), QStringLiteral("Zelvanor2 \u2013 Differenzen"));
        QCOMPARE(View()->objectName(), QStringLiteral("differenceWindow"));
        QVERIFY(View()->isWindow());
        QCOMPARE(View()->parentWidget(), Window.get());
        // Column 14 is 2 * 7 + 0, the start of entry 7 of the top row, the first continued one,
        // "1" in SevenRows.
        QCOMPARE(Cell(0, 14), QStringLiteral("1"));
    }

    void theContextEntryOpens() {
        Calculate(Seven);
        // The menu is owned here through the unique_ptr. value(1) gives null if the menu has fewer
        // than two actions, so the comparison fails instead of crashing.
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        QAction* Entry = Menu->actions().value(1);
        // The entry is the main window's own action, so it shares that action's enabled state and
        // shortcut.
        QCOMPARE(Entry, Action());
        Entry->trigger();
        QTRY_VERIFY(Shown());
        ExpectRows(SevenRows);
    }

    void followsNewResultsNotFailedOnes() {
        Open(Seven);
        Calculate(Eight);
        ExpectRows(EightRows);
        // The Newton line follows the new result as well and gains the term for the seventh
        // differences.
        QCOMPARE(NewtonLine()->text(), QStringLiteral("F(X) = +1 +1*C(X-1,1) +1*C(X-1,2) +1*C(X-1,3) -5*C(X-1,4) "
                                                      "+19*C(X-1,5) -41*C(X-1,6) +79*C(X-1,7)"));
        // "8O" holds a letter O and fails as no whole number. The scheme must still show the Eight
        // result.
        QCOMPARE(Rechne({"1", "2", "4", "8", "10", "20", "40", "8O"}), QStringLiteral("Ganze Zahl eingeben!"));
        ExpectRows(EightRows);
        // The seventh text is empty and the eighth field is cleared by Rechne. The message counts
        // from 1 and so names field 7.
        QCOMPARE(Rechne({"1", "2", "4", "8", "10", "20", ""}), QStringLiteral("Feld Nr. 7 ist leer!"));
        ExpectRows(EightRows);
        QVERIFY(Shown());
        // Closed, it shows the newest result when it is opened again.
        View()->close();
        Calculate(Squares);
        Action()->trigger();
        QTRY_VERIFY(Shown());
        ExpectRows(SquaresRows);
    }

    void escapeClosesIt() {
        // The window is made active before Escape, so the key goes to it and not to the main
        // window.
        Open(Seven);
        Activate(View());
        QTest::keyClick(Table(), Qt::Key_Escape);
        QVERIFY(!Shown());
        QVERIFY(Window->isVisible());
    }

    // Closing the main window must also hide its child difference window.
    void itClosesWithTheMainWindow() {
        Open(Seven);
        Window->close();
        QVERIFY(!Window->isVisible());
        QVERIFY(!Shown());
    }

    void cells_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<TRows>("Rows");
        QTest::newRow("seven") << Seven << SevenRows;
        QTest::newRow("eight") << Eight << EightRows;
        QTest::newRow("constant second differences") << Squares << SquaresRows;
        QTest::newRow("constant values") << Fives << FivesRows;
        QTest::newRow("full range") << FullRange << FullRangeRows;
    }

    // Besides the cells, checks the first word of each row header, "F(X)" or "Δk". Taking only the
    // first word drops any " (konstant)" suffix, so "Δ6 (konstant)" compares as "Δ6".
    void cells() {
        QFETCH(QStringList, Fields);
        QFETCH(TRows, Rows);
        Open(Fields);
        ExpectRows(Rows);
        QCOMPARE(Table()->model()->headerData(0, Qt::Vertical).toString().section(QLatin1Char(' '), 0, 0),
                 QStringLiteral("F(X)"));
        for (int Row = 1; Row < Rows.size(); ++Row) {
            QCOMPARE(Table()->model()->headerData(Row, Qt::Vertical).toString().section(QLatin1Char(' '), 0, 0),
                     QStringLiteral("\u0394%1").arg(Row));
        }
    }

    // The tint is checked under both a light and a dark palette, so that it follows the palette in
    // each.
    void continuedEntriesAreSetApart_data() {
        QTest::addColumn<QPalette>("Palette");
        QTest::newRow("start-up palette") << QApplication::palette();
        QTest::newRow("dark palette") << DarkPalette();
    }

    void continuedEntriesAreSetApart() {
        QFETCH(QPalette, Palette);
        QApplication::setPalette(Palette);
        Open(Seven);
        auto* Legend = View()->findChild<QLabel*>(QStringLiteral("legende"));
        QCOMPARE(Legend->text(), QStringLiteral("Fortsetzung"));
        // The legend's pixel at (1, 1) is taken as the mark colour that the continued cells must
        // show. It must differ from the plain cell ground.
        const QImage Legended = Legend->grab().toImage();
        const QColor Mark = Legended.pixelColor(1, 1);
        const QColor Base = Palette.color(QPalette::Base);
        QVERIFY2(Mark != Base, qPrintable(Mark.name()));
        // A tint of the palette's own colours, not a fixed one.
        const QColor Highlight = Palette.color(QPalette::Highlight);
        // Pointers to QColor's red, green and blue getters test each channel in turn. Each must
        // lie between Base and Highlight. With the dark palette, red must lie between 0x1e and
        // 0x3d, that is 30 to 61.
        for (const auto Channel : {&QColor::red, &QColor::green, &QColor::blue}) {
            const int Seen = (Mark.*Channel)();
            QVERIFY2(std::min((Base.*Channel)(), (Highlight.*Channel)()) <= Seen &&
                         Seen <= std::max((Base.*Channel)(), (Highlight.*Channel)()),
                     qPrintable(Mark.name()));
        }
        for (int Row = 0; Row < SevenRows.size(); ++Row) {
            // The given count is the row's length minus 3, so 10 - 3 = 7 for row 0 and 4 - 3 = 1
            // for row 6.
            const int GivenCount = static_cast<int>(SevenRows[Row].size()) - Continued;
            for (int Entry = 0; Entry < SevenRows[Row].size(); ++Entry) {
                const QModelIndex Index = EntryIndex(Row, Entry);
                const bool IsContinued = Entry >= GivenCount;
                // A corner of the cell, clear of its number and of a focus frame.
                Table()->scrollTo(Index);
                const QPoint Corner = Table()->visualRect(Index).topLeft() + QPoint(3, 3);
                QVERIFY(Table()->viewport()->rect().contains(Corner));
                const QColor Seen = Table()->viewport()->grab().toImage().pixelColor(Corner);
                // Colours are compared by their #rrggbb names, so alpha plays no part.
                QCOMPARE(Seen.name(), (IsContinued ? Mark : Base).name());
                // The same split reaches a screen reader through the description role:
                // "Fortsetzung" on continued entries, nothing on given ones.
                QCOMPARE(Index.data(Qt::AccessibleDescriptionRole).toString(),
                         IsContinued ? QStringLiteral("Fortsetzung") : QString());
            }
        }
    }

    // Each row gives the index of the scheme's constant row and the full header text expected for
    // it.
    void theConstantRowIsMarked_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<int>("ConstantRow");
        QTest::addColumn<QString>("Label");
        QTest::newRow("sixth differences") << Seven << 6 << QStringLiteral("\u03946 (konstant)");
        QTest::newRow("second differences") << Squares << 2 << QStringLiteral("\u03942 (konstant)");
        QTest::newRow("the values") << Fives << 0 << QStringLiteral("F(X) (konstant)");
        QTest::newRow("full range") << FullRange << 7 << QStringLiteral("\u03947 (konstant)");
    }

    void theConstantRowIsMarked() {
        QFETCH(QStringList, Fields);
        QFETCH(int, ConstantRow);
        QFETCH(QString, Label);
        Open(Fields);
        const QAbstractItemModel* Model = Table()->model();
        // The scheme ends at its constant row, so there are exactly ConstantRow + 1 rows.
        QCOMPARE(Model->rowCount(), ConstantRow + 1);
        QCOMPARE(Model->headerData(ConstantRow, Qt::Vertical).toString(), Label);
        // Font role data holds a QFont inside a QVariant, so it is taken out with qvariant_cast
        // before bold() is read.
        QVERIFY(qvariant_cast<QFont>(Model->headerData(ConstantRow, Qt::Vertical, Qt::FontRole)).bold());
        for (int Row = 0; Row <= ConstantRow; ++Row) {
            const bool Constant = Row == ConstantRow;
            QCOMPARE(Model->headerData(Row, Qt::Vertical).toString().endsWith(QStringLiteral("(konstant)")), Constant);
            // Stepping by 2 from column Row visits exactly the starting columns of the row's
            // entries.
            for (int Column = Row; Column < Model->columnCount(); Column += 2) {
                const QModelIndex Index = Model->index(Row, Column);
                if (Index.data().toString().isEmpty()) {
                    continue;  // beyond the row's last entry
                }
                const QVariant Font = Index.data(Qt::FontRole);
                // Other rows may give no font at all, so an invalid font counts as not bold. Only
                // the constant row's numbers must be bold.
                QCOMPARE(Font.isValid() && qvariant_cast<QFont>(Font).bold(), Constant);
            }
        }
    }

    void copiesTheTextForm_data() {
        QTest::addColumn<bool>("ByKey");
        QTest::newRow("Ctrl+C") << true;
        QTest::newRow("Tabelle kopieren") << false;
    }

    void copiesTheTextForm() {
        QFETCH(bool, ByKey);
        Open(Seven);
        // A known text on the clipboard beforehand shows that the comparison below sees a new copy
        // and not something left from earlier.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        if (ByKey) {
            Activate(View());
            Table()->setFocus();
            QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
        } else {
            // The table's context menu, as a right click opens it.
            const QPoint At = Table()->viewport()->rect().center();
            // A mouse-reason context menu event with both local and global positions, sent
            // straight to the viewport, as a right click would be.
            QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Table()->viewport()->mapToGlobal(At));
            QApplication::sendEvent(Table()->viewport(), &Event);
            // The menu shown by the event is the application's active popup, which is the only way
            // it is reached here.
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(Menu != nullptr);
            QAction* Entry = Menu->actions().value(0);
            QCOMPARE(Entry->text(), QStringLiteral("Tabelle kopieren"));
            // Clicking the entry's own rectangle inside the menu triggers it, and the menu must
            // then close.
            QTest::mouseClick(Menu, Qt::LeftButton, Qt::NoModifier, Menu->actionGeometry(Entry).center());
            QVERIFY(!Menu->isVisible());
        }
        // The copy is a heading, then one line per row with its label and entries separated by
        // tabs, with no blank columns for the spans. After that come the Newton heading and line
        // and the rule lines.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Differenzen:\n"
                                "F(X)\t1\t2\t4\t8\t10\t20\t40\t1\t-341\t-1550\n"
                                "\u03941\t1\t2\t4\t2\t10\t20\t-39\t-342\t-1209\n"
                                "\u03942\t1\t2\t-2\t8\t10\t-59\t-303\t-867\n"
                                "\u03943\t1\t-4\t10\t2\t-69\t-244\t-564\n"
                                "\u03944\t-5\t14\t-8\t-71\t-175\t-320\n"
                                "\u03945\t19\t-22\t-63\t-104\t-145\n"
                                "\u03946\t-41\t-41\t-41\t-41\n"
                                "Newton-Form:\n") +
                     SevenNewton +
                     QStringLiteral("\nKeine einfachere Regel gefunden.\nKeine bekannte Folge gefunden.\n"));
    }

    // A screen reader must meet the scheme as a named table of the model's own size, 7 rows by 20
    // columns for Seven.
    void theSchemeIsAnAccessibleTable() {
        Open(Seven);
        QAccessibleInterface* Scheme = QAccessible::queryAccessibleInterface(Table());
        QVERIFY(Scheme != nullptr);
        QCOMPARE(Scheme->role(), QAccessible::Table);
        QCOMPARE(Scheme->text(QAccessible::Name), QStringLiteral("Differenzen"));
        QAccessibleTableInterface* Grid = Scheme->tableInterface();
        QVERIFY(Grid != nullptr);
        QCOMPARE(Grid->rowCount(), SevenRows.size());
        QCOMPARE(Grid->columnCount(), 2 * SevenRows[0].size());
        for (int Row = 0; Row < SevenRows.size(); ++Row) {
            for (int Entry = 0; Entry < SevenRows[Row].size(); ++Entry) {
                // 2 * Entry + Row is the column where the entry starts, as in EntryIndex.
                QAccessibleInterface* Cell = Grid->cellAt(Row, 2 * Entry + Row);
                QVERIFY(Cell != nullptr);
                QCOMPARE(Cell->role(), QAccessible::Cell);
                QCOMPARE(Cell->text(QAccessible::Name), SevenRows[Row][Entry]);
                const QList<QAccessibleInterface*> Headers = Cell->tableCellInterface()->rowHeaderCells();
                QCOMPARE(Headers.size(), 1);
                const QString Label = Headers[0]->text(QAccessible::Name);
                // The cell makes its header cells anew at each call and leaves them to the caller.
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(Headers[0]));
                // The label is checked with startsWith, because the constant row's label carries a
                // suffix.
                QVERIFY(Label.startsWith(Row == 0 ? QStringLiteral("F(X)") : QStringLiteral("\u0394%1").arg(Row)));
            }
        }
        // No cell is an empty, unnamed one: the half of a number's two columns reads the number,
        // a blank says that it is one; and every column has its X, every row its name.
        QCOMPARE(Grid->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("1"));
        // Cell (1, 0) lies left of row 1's first entry, which starts at column 1, so it is blank
        // and reads "leer". Cell (0, 1) is the second column of the top row's first entry and
        // reads "1".
        QCOMPARE(Grid->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("leer"));
        for (int Row = 0; Row < Grid->rowCount(); ++Row) {
            for (int Column = 0; Column < Grid->columnCount(); ++Column) {
                QAccessibleInterface* Cell = Grid->cellAt(Row, Column);
                QVERIFY(!Cell->text(QAccessible::Name).isEmpty());
                const QList<QAccessibleInterface*> Headers = Cell->tableCellInterface()->columnHeaderCells();
                QCOMPARE(Headers.size(), 1);
                const QString Label = Headers[0]->text(QAccessible::Name);
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(Headers[0]));
                // Both columns of an entry share a header. Columns 14 and 15 both read "X = 8".
                QCOMPARE(Label, QStringLiteral("X = %1").arg(Column / 2 + 1));
            }
        }
    }

    void theTopRowsColumnsAreLabelledWithX_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::newRow("seven") << Seven;
        QTest::newRow("eight") << Eight;
        QTest::newRow("full range") << FullRange;
    }

    void theTopRowsColumnsAreLabelledWithX() {
        QFETCH(QStringList, Fields);
        Open(Fields);
        // Waits until the window is exposed, so the header sections have their laid-out sizes
        // before they are measured.
        QTRY_VERIFY(QTest::qWaitForWindowExposed(View()));
        QHeaderView* Header = Table()->horizontalHeader();
        QVERIFY(Header->isVisible());
        // Seven gives 7 + 3 = 10 entries, so 20 header sections.
        const int Entries = static_cast<int>(Fields.size()) + Continued;
        QCOMPARE(Header->count(), 2 * Entries);
        for (int Entry = 0; Entry < Entries; ++Entry) {
            const QString Label = QStringLiteral("X = %1").arg(Entry + 1);
            QCOMPARE(Table()->model()->headerData(2 * Entry, Qt::Horizontal).toString(), Label);
            QCOMPARE(Table()->model()->headerData(2 * Entry + 1, Qt::Horizontal).toString(), Label);
            // The label fits over its entry's two columns.
            QVERIFY(Header->fontMetrics().horizontalAdvance(Label) <
                    Header->sectionSize(2 * Entry) + Header->sectionSize(2 * Entry + 1));
        }
        // The continued entries of the top row stand under X = n+1 to n+3.
        for (int Entry = static_cast<int>(Fields.size()); Entry < Entries; ++Entry) {
            // The user role marks the top row's continued entries. Only those entries are checked
            // here.
            QVERIFY(EntryIndex(0, Entry).data(Qt::UserRole).toBool());
        }
        // The legend's tooltip must name the three continued values. Seven, with n = 7, gives
        // "F(8), F(9) und F(10)".
        const QString Tip = View()->findChild<QLabel*>(QStringLiteral("legende"))->toolTip();
        const int N = static_cast<int>(Fields.size());
        QVERIFY2(Tip.contains(QStringLiteral("F(%1), F(%2) und F(%3)").arg(N + 1).arg(N + 2).arg(N + 3)),
                 qPrintable(Tip));
        QVERIFY(Tip.contains(QStringLiteral("konstanten Zeile")));
    }

    // An empty Then means no second result, and a Width of 0 means the window keeps its own size.
    void everythingStaysInView_data() {
        QTest::addColumn<QStringList>("First");
        QTest::addColumn<QStringList>("Then");
        QTest::addColumn<int>("Width");
        QTest::newRow("widened") << Seven << QStringList() << 1400;
        QTest::newRow("a wider result arrives") << Seven << FullRange << 0;
        QTest::newRow("narrowed") << Seven << QStringList() << 260;
        QTest::newRow("full range, narrowed") << FullRange << QStringList() << 260;
        QTest::newRow("a wider result arrives, narrowed") << Seven << FullRange << 300;
    }

    void everythingStaysInView() {
        QFETCH(QStringList, First);
        QFETCH(QStringList, Then);
        QFETCH(int, Width);
        Open(First);
        QTRY_VERIFY(QTest::qWaitForWindowExposed(View()));
        if (!Then.isEmpty()) {
            Calculate(Then);
        }
        if (Width > 0) {
            View()->resize(Width, View()->height());
        }
        // Shown.size() equals the row count only because Seven and FullRange both reach their
        // constant row at the last possible difference. Squares would give fewer rows than values.
        const QStringList& Shown = Then.isEmpty() ? First : Then;
        QTRY_COMPARE(Table()->model()->rowCount(), Shown.size());
        // Lets pending layout and resize events run before the geometry is checked.
        QCoreApplication::processEvents();
        // Every row in view, with the scroll bar below them when the window is narrower than the
        // scheme.
        QTRY_VERIFY(Table()->verticalHeader()->length() <= Table()->viewport()->height());
        QScrollBar* Across = Table()->horizontalScrollBar();
        // The horizontal bar must be shown exactly when there is something to scroll across.
        QTRY_VERIFY(Across->isVisible() == (Across->maximum() > 0));
        if (Across->isVisible()) {
            // The bar's top must lie below the viewport's bottom, so it covers no row.
            QVERIFY(Across->mapTo(Table(), QPoint(0, 0)).y() > Table()->viewport()->geometry().bottom());
        } else {
            // No blank row below the last one.
            QTRY_COMPARE(Table()->viewport()->height(), Table()->verticalHeader()->length());
        }
        // The legend below the table, the whole Newton line below the legend, inside the window.
        auto* Legend = View()->findChild<QLabel*>(QStringLiteral("legende"));
        // Retried, as the legend may move while the layout settles after the resize or the new
        // result.
        QTRY_VERIFY(Legend->geometry().top() > Table()->geometry().bottom());
        QVERIFY(NewtonLine()->geometry().top() > Legend->geometry().bottom());
        // The Newton line may wrap in a narrow window, and it must have the full height its
        // wrapped text needs.
        QVERIFY(NewtonLine()->height() >= NewtonLine()->heightForWidth(NewtonLine()->width()));
        QVERIFY(NewtonLine()->geometry().bottom() < View()->height());
    }

    void tabGoesFromTheTableToTheNewtonLine() {
        Open(Seven);
        Activate(View());
        Table()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Table());
        // Tab must leave the table at once instead of stepping through its cells, and Shift+Tab
        // must come back.
        QTest::keyClick(Table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), NewtonLine());
        QTest::keyClick(NewtonLine(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Table());
        // Ctrl+Tab, which leaves controls that take Tab themselves, leaves the table too.
        QTest::keyClick(Table(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), NewtonLine());
    }

    // Entry is the entry's index in its row, not a column, so keys move from number to number.
    void arrowKeysGoFromNumberToNumber_data() {
        QTest::addColumn<int>("Row");
        QTest::addColumn<int>("Entry");
        QTest::addColumn<int>("Key");
        QTest::addColumn<int>("ToRow");
        QTest::addColumn<int>("ToEntry");
        QTest::newRow("right") << 0 << 0 << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("right at the end") << 0 << 9 << int(Qt::Key_Right) << 0 << 9;
        QTest::newRow("left") << 2 << 3 << int(Qt::Key_Left) << 2 << 2;
        QTest::newRow("left at the start") << 3 << 0 << int(Qt::Key_Left) << 3 << 0;
        QTest::newRow("down") << 0 << 2 << int(Qt::Key_Down) << 1 << 2;
        // Row 0 has entries 0 to 9, but row 1 only 0 to 8. Down from entry 9 therefore lands on
        // entry 8, the last one.
        QTest::newRow("down past the row's end") << 0 << 9 << int(Qt::Key_Down) << 1 << 8;
        QTest::newRow("down at the constant row") << 6 << 1 << int(Qt::Key_Down) << 6 << 1;
        // Up keeps the entry index. Row 4's entry 5 starts at column 14 and row 3's entry 5 at
        // column 13.
        QTest::newRow("up") << 4 << 5 << int(Qt::Key_Up) << 3 << 5;
        QTest::newRow("up at the top") << 0 << 4 << int(Qt::Key_Up) << 0 << 4;
        QTest::newRow("home") << 5 << 3 << int(Qt::Key_Home) << 5 << 0;
        // Row 5 of Seven has five entries, so End lands on entry 4.
        QTest::newRow("end") << 5 << 1 << int(Qt::Key_End) << 5 << 4;
    }

    void arrowKeysGoFromNumberToNumber() {
        QFETCH(int, Row);
        QFETCH(int, Entry);
        QFETCH(int, Key);
        QFETCH(int, ToRow);
        QFETCH(int, ToEntry);
        Open(Seven);
        Table()->setCurrentIndex(EntryIndex(Row, Entry));
        QCOMPARE(Table()->currentIndex(), EntryIndex(Row, Entry));
        // The key is kept as an int in the data table and cast back to Qt::Key here.
        QTest::keyClick(Table(), static_cast<Qt::Key>(Key));
        QCOMPARE(Table()->currentIndex(), EntryIndex(ToRow, ToEntry));
        // Wherever a key leads, the current cell must hold a number, never a blank.
        QVERIFY(!Table()->currentIndex().data().toString().isEmpty());
    }

    void theNewtonLine_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Line");
        QTest::newRow("seven") << Seven << SevenNewton;
        // The first entries of Squares' three rows, 4, 3 and 2, become the three terms.
        QTest::newRow("constant second differences") << Squares << QStringLiteral("F(X) = +4 +3*C(X-1,1) +2*C(X-1,2)");
        // All first entries are 0, and the line shows a bare 0.
        QTest::newRow("zeros") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << QStringLiteral("F(X) = 0");
    }

    void theNewtonLine() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Line);
        Open(Fields);
        QCOMPARE(NewtonLine()->text(), Line);
        QCOMPARE(NewtonLine()->accessibleName(), Line);
        // Plain text means the line's characters are never taken as markup. It must also be
        // selectable with the mouse.
        QCOMPARE(NewtonLine()->textFormat(), Qt::PlainText);
        QVERIFY(NewtonLine()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QCOMPARE(
            NewtonLine()->toolTip(),
            QStringLiteral("C(a,k) ist der Binomialkoeffizient a\u00b7(a\u22121)\u00b7\u2026\u00b7(a\u2212k+1)/k!"));
    }

    void theSimplerRuleAndNamedSequencesBelowTheNewtonLine_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Lines");
        // Doubling values give a rule with its start value, its next three values, a closed form
        // and a known sequence. The sequence's own index range is given as a(0) to a(6).
        QTest::newRow("doubling") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                  << QStringLiteral(
                                         "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1\n"
                                         "Nach dieser Regel geht es weiter mit 128, 256, 512\n"
                                         "Geschlossene Form: F(X) = 2^(X-1)\n"
                                         "Bekannte Folge: Zweierpotenzen (OEIS A000079), a(0) bis a(6)\n"
                                         "Weiter mit 128, 256, 512");
        QTest::newRow("Fibonacci") << QStringList{"1", "1", "2", "3", "5", "8", "13"}
                                   << QStringLiteral(
                                          "Einfachere Regel: F(X) = F(X-1) + F(X-2), F(1) = 1, F(2) = 1\n"
                                          "Nach dieser Regel geht es weiter mit 21, 34, 55\n"
                                          "Bekannte Folge: Fibonacci-Folge (OEIS A000045), a(1) bis a(7)\n"
                                          "Weiter mit 21, 34, 55");
        // For Seven, both searches report that nothing was found.
        QTest::newRow("no rule") << Seven
                                 << QStringLiteral("Keine einfachere Regel gefunden.\nKeine bekannte Folge gefunden.");
    }

    void theSimplerRuleAndNamedSequencesBelowTheNewtonLine() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Lines);
        Open(Fields);
        auto* Rule = View()->findChild<QLabel*>(QStringLiteral("regel"));
        QVERIFY(Rule != nullptr);
        QCOMPARE(Rule->text(), Lines);
        QCOMPARE(Rule->accessibleName(), Lines);
        // The rule label must stand below the Newton line, not overlap it.
        QVERIFY(Rule->geometry().top() >= NewtonLine()->geometry().bottom());
        // The copy ends with the same lines.
        View()->findChild<QAction*>(QStringLiteral("aTabelleKopieren"))->trigger();
        // Lines is framed by newlines, so the rule lines must be whole lines at the very end of
        // the copy.
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\n") + Lines + QStringLiteral("\n")));
        // A new result brings its own rule and named sequences.
        Calculate(Seven);
        QCOMPARE(Rule->text(), QStringLiteral("Keine einfachere Regel gefunden.\nKeine bekannte Folge gefunden."));
    }

    // A pixel size of 0 keeps the start-up font.
    void fullRangeNumbersAreNotCut_data() {
        QTest::addColumn<int>("FontPixels");
        QTest::newRow("start-up font") << 0;
        QTest::newRow("large font") << 24;
    }

    void fullRangeNumbersAreNotCut() {
        QFETCH(int, FontPixels);
        if (FontPixels > 0) {
            // A copy of the start font with a new pixel size. cleanup puts the start font back.
            QFont Large = StartFont;
            Large.setPixelSize(FontPixels);
            QApplication::setFont(Large);
        }
        Open(FullRange);
        QTRY_VERIFY(QTest::qWaitForWindowExposed(View()));
        for (int Row = 0; Row < FullRangeRows.size(); ++Row) {
            for (int Entry = 0; Entry < FullRangeRows[Row].size(); ++Entry) {
                const QModelIndex Index = EntryIndex(Row, Entry);
                // Cells with a font role are on the constant row and drawn bold, so they are
                // measured bold, which is the wider case.
                QFont Font = Table()->font();
                Font.setBold(Index.data(Qt::FontRole).isValid());
                const int Room = Table()->visualRect(Index).width();
                const QString Text = FullRangeRows[Row][Entry];
                // The text must be strictly narrower than its two columns, and the cell's own size
                // hint must fit too.
                QVERIFY2(QFontMetrics(Font).horizontalAdvance(Text) < Room, qPrintable(Text));
                QVERIFY2(Table()->sizeHintForIndex(Index).width() <= Room, qPrintable(Text));
            }
        }
        // Every row label is measured bold, the widest way one is drawn, since the constant row's
        // header is bold.
        QFont HeaderFont = Table()->verticalHeader()->font();
        HeaderFont.setBold(true);
        for (int Row = 0; Row < FullRangeRows.size(); ++Row) {
            const QString Label = Table()->model()->headerData(Row, Qt::Vertical).toString();
            QVERIFY2(QFontMetrics(HeaderFont).horizontalAdvance(Label) < Table()->verticalHeader()->width(),
                     qPrintable(Label));
        }
        // Every row is in view; the window stays on the screen and scrolls across to what it
        // cannot show.
        const int LastRow = static_cast<int>(FullRangeRows.size()) - 1;
        // The bottom of the last row must be inside the viewport, so no row is hidden below it.
        QVERIFY(Table()->rowViewportPosition(LastRow) + Table()->rowHeight(LastRow) <= Table()->viewport()->height());
        // The window's outer frame must fit the screen's available width, even with fourteen-digit
        // numbers.
        QVERIFY(View()->frameGeometry().width() <= View()->screen()->availableGeometry().width());
        // The top row's last entry, the furthest to the right. After scrolling, it must lie wholly
        // inside the viewport.
        const QModelIndex Last = EntryIndex(0, static_cast<int>(FullRangeRows[0].size()) - 1);
        Table()->scrollTo(Last);
        QVERIFY(Table()->viewport()->rect().contains(Table()->visualRect(Last)));
        QVERIFY(NewtonLine()->height() >= NewtonLine()->heightForWidth(NewtonLine()->width()));
    }
};

// Creates the application object and runs every private slot as a test. The moc include below is
// needed because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(DifferencesWindowTest)
#include "differences_window_test.moc"
