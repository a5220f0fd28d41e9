// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar, the help on F1 and the About box.
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/window/WindowFixture.h"

using namespace WindowTests;

namespace {

// The menus and their entries as they read, "" for a separator.
const QList<QPair<QString, QStringList>> Menus{
    {QStringLiteral("Datei"),
     {QStringLiteral("Graph als Bild speichern\u2026"), QStringLiteral("Arbeitsblatt drucken\u2026"),
      QStringLiteral("Arbeitsblatt als PDF speichern\u2026"), QString(), QStringLiteral("Beenden")}},
    {QStringLiteral("Bearbeiten"),
     {QStringLiteral("R\u00fcckg\u00e4ngig"), QStringLiteral("Wiederherstellen"), QString(),
      QStringLiteral("Formel kopieren"), QStringLiteral("Als LaTeX kopieren"), QStringLiteral("Als Formel kopieren"),
      QString(), QStringLiteral("Clear")}},
    {QStringLiteral("Ansicht"), {QStringLiteral("Graph"), QStringLiteral("Differenzen")}},
    {QStringLiteral("Hilfe"), {QStringLiteral("Hilfe"), QStringLiteral("\u00dcber Zelvanor")}},
};

// A window manager's title bar gives its caption the room its text takes beside its icon and
// buttons, which take at least this much.
constexpr int TitleBarButtons = 100;

// Measures the caption with the font Qt uses for subwindow title bars, adds TitleBarButtons and
// compares the sum with the widget's own width. For example, a caption 180 pixels wide needs 280,
// so a 260-pixel dialog fails and a 300-pixel one passes.
bool CaptionFits(const QWidget& Dialog) {
    const QFontMetrics Metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int Wanted = Metrics.horizontalAdvance(Dialog.windowTitle()) + TitleBarButtons;
    if (Dialog.width() < Wanted) {
        // Logs the widths before the test fails, so the failing row shows how far short the dialog
        // is; the return repeats the same comparison.
        qWarning("%s: %d pixels wide, its caption needs %d", qPrintable(Dialog.windowTitle()), Dialog.width(), Wanted);
    }
    return Dialog.width() >= Wanted;
}

}  // namespace

// Each slot runs against the fixture's window, set up by init and torn down by cleanup around
// every test. The helpers below find menus and entries by their readable text, not by object
// names, so these tests pin the visible wording in Menus.
class MenuHelpTest : public TWindowFixture {
    Q_OBJECT

    QMenuBar* Bar() const { return Window->findChild<QMenuBar*>(); }

    // Walks the bar's top-level actions and returns the submenu of the first one whose readable
    // text equals Title, or nullptr when none does.
    QMenu* MenuNamed(const QString& Title) const {
        for (QAction* Entry : Bar()->actions()) {
            if (Readable(Entry) == Title) {
                return Entry->menu();
            }
        }
        return nullptr;
    }

    // A two-step lookup: the menu by title, then the first of its actions whose readable text
    // equals Text. It returns nullptr if either step finds nothing. Separators read as "" in
    // Menus, so they never match a non-empty Text.
    QAction* Entry(const QString& Menu, const QString& Text) const {
        QMenu* Found = MenuNamed(Menu);
        if (Found == nullptr) {
            return nullptr;
        }
        for (QAction* Candidate : Found->actions()) {
            if (Readable(Candidate) == Text) {
                return Candidate;
            }
        }
        return nullptr;
    }

    // The help widget is looked up by the object name "hilfe" anywhere below the window, and then
    // its text browser. Both are absent until the help has been shown once, which is why callers
    // poll this for null.
    QTextBrowser* HelpPage() const {
        QWidget* Help = Window->findChild<QWidget*>(QStringLiteral("hilfe"));
        return Help != nullptr ? Help->findChild<QTextBrowser*>() : nullptr;
    }

    // The first line of text at the top of the help page's view.
    QString HelpTopLine() const {
        QTextBrowser* Page = HelpPage();
        // The point (4, 4) lies just inside the viewport's top-left corner, so the block under it
        // is the one scrolled to the top. After the help jumps to an anchor, that block is the
        // anchor's heading. The caller must have checked HelpPage for null first.
        return Page->cursorForPosition(QPoint(4, 4)).block().text();
    }

    // Waits for the window itself to be active: the test library's wait counts a window as active
    // while its parent is.
    static void Activate(QWidget* Target) {
        Target->activateWindow();
        // QTRY_COMPARE keeps polling until its timeout and fails the current test if the window
        // never becomes the active one.
        QTRY_COMPARE(QApplication::activeWindow(), Target);
    }

    // Found by the object name "ueber"; it stays nullptr until the About entry has been triggered.
    QDialog* AboutBox() const { return Window->findChild<QDialog*>(QStringLiteral("ueber")); }

private slots:
    // The three hooks forward to the fixture, which builds a fresh window before each test and
    // removes it after.
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // The bar sits above the client area, which keeps the layout's grid.
    void menuBarAboveTheLayout() {
        QVERIFY(Bar()->isVisible());
        QCOMPARE(Bar()->geometry().topLeft(), QPoint(0, 0));
        // Fields are mapped into window coordinates, so each one sits exactly MenuBarHeight lower
        // than the grid's own position. For a 30-pixel bar, field 0 lands at (20, 50).
        QCOMPARE(Field(0)->mapTo(Window.get(), QPoint(0, 0)), QPoint(20, 20 + MenuBarHeight()));
        QCOMPARE(Result()->mapTo(Window.get(), QPoint(0, 0)), QPoint(20, 56 + MenuBarHeight()));
        // The result's geometry is relative to its parent, so the grid itself is unchanged at (20,
        // 56); only the client area as a whole moved down.
        QCOMPARE(Result()->geometry(), QRect(20, 56, 410, 113));
    }

    void menusReadAsGiven() {
        QStringList Titles;
        // Titles are collected in bar order and compared with the order of Menus at the end, so
        // reordering the menus fails the test.
        for (QAction* Title : Bar()->actions()) {
            Titles.append(Readable(Title));
            // Every menu and entry has an access key.
            QVERIFY2(Title->text().contains(QLatin1Char('&')), qPrintable(Title->text()));
        }
        QStringList Expected;
        for (const auto& [Title, Entries] : Menus) {
            Expected.append(Title);
            // Compares the whole entry list in order, separators included as "". Readable drops
            // the access-key marker that the check below requires in the raw text.
            QCOMPARE(Readable(MenuNamed(Title)->actions()), Entries);
            for (QAction* Item : MenuNamed(Title)->actions()) {
                // Separators have no text, so they are the one kind of item exempt from needing an
                // '&'.
                QVERIFY2(Item->isSeparator() || Item->text().contains(QLatin1Char('&')), qPrintable(Item->text()));
            }
        }
        QCOMPARE(Titles, Expected);
    }

    // Each entry shows the keys that do the same.
    void entriesShowTheirKeys_data() {
        // Each row gives a menu, an entry's readable text and the keys it must show.
        QTest::addColumn<QString>("Menu");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QKeySequence>("Keys");
        QTest::newRow("print") << "Datei"
                               << "Arbeitsblatt drucken\u2026" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("pdf") << "Datei"
                             << "Arbeitsblatt als PDF speichern\u2026"
                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
        QTest::newRow("quit") << "Datei"
                              << "Beenden" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("undo") << "Bearbeiten"
                              << "R\u00fcckg\u00e4ngig" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::newRow("redo") << "Bearbeiten"
                              << "Wiederherstellen" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("copy as a formula") << "Bearbeiten"
                                           << "Als Formel kopieren" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
        QTest::newRow("graph") << "Ansicht"
                               << "Graph" << QKeySequence(Qt::CTRL | Qt::Key_G);
        QTest::newRow("differences") << "Ansicht"
                                     << "Differenzen" << QKeySequence(Qt::CTRL | Qt::Key_D);
        QTest::newRow("help") << "Hilfe"
                              << "Hilfe" << QKeySequence(Qt::Key_F1);
    }

    void entriesShowTheirKeys() {
        QFETCH(QString, Menu);
        QFETCH(QString, Text);
        QFETCH(QKeySequence, Keys);
        QAction* Found = Entry(Menu, Text);
        QVERIFY(Found != nullptr);
        // An entry can show keys in two ways: a real shortcut, or the part of its text after a
        // tab, which a Qt menu prints right-aligned without binding it. For an entry text
        // "Hilfe\tF1", section(…, 1) yields "F1".
        const QString Shown = Found->shortcut().isEmpty() ? Found->text().section(QLatin1Char('\t'), 1)
                                                          : Found->shortcut().toString(QKeySequence::NativeText);
        // Both sides are rendered as NativeText, the translated form, so the comparison and the
        // check for English modifier names see the same wording.
        QCOMPARE(Shown, Keys.toString(QKeySequence::NativeText));
        // In German, as every text of the window.
        QVERIFY2(!Shown.contains(QStringLiteral("Ctrl")) && !Shown.contains(QStringLiteral("Shift")),
                 qPrintable(Shown));
    }

    // The entries of the result's twins are disabled without a result, as the context menu's are,
    // and trigger their twin with one.
    void entriesTriggerTheirTwins_data() {
        // Twin is the context menu action's raw text, with its '&' and the space before the
        // ellipsis, compared exactly.
        QTest::addColumn<QString>("Menu");
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QString>("Twin");
        QTest::newRow("print") << "Datei"
                               << "Arbeitsblatt drucken\u2026"
                               << "Dr&ucken \u2026";
        QTest::newRow("pdf") << "Datei"
                             << "Arbeitsblatt als PDF speichern\u2026"
                             << "Als &PDF speichern \u2026";
        QTest::newRow("formula") << "Bearbeiten"
                                 << "Formel kopieren"
                                 << "&Formel kopieren";
        QTest::newRow("latex") << "Bearbeiten"
                               << "Als LaTeX kopieren"
                               << "Als La&TeX kopieren";
        QTest::newRow("copy as a formula") << "Bearbeiten"
                                           << "Als Formel kopieren"
                                           << "Als For&mel kopieren";
        QTest::newRow("graph") << "Ansicht"
                               << "Graph"
                               << "&Graph anzeigen";
        QTest::newRow("differences") << "Ansicht"
                                     << "Differenzen"
                                     << "&Differenzen anzeigen";
    }

    void entriesTriggerTheirTwins() {
        QFETCH(QString, Menu);
        QFETCH(QString, Text);
        QFETCH(QString, Twin);
        QAction* Found = Entry(Menu, Text);
        QVERIFY(Found != nullptr);
        QAction* TwinEntry = nullptr;
        // The context menu is built for a point inside the result area and owned by the
        // unique_ptr, so it is destroyed when the test ends. If several actions share the text,
        // the loop keeps the last one.
        const std::unique_ptr<QMenu> ContextMenu = ResultArea()->ContextMenu(QPoint(5, 5));
        for (QAction* Candidate : ContextMenu->actions()) {
            if (Candidate->text() == Twin) {
                TwinEntry = Candidate;
            }
        }
        QVERIFY(TwinEntry != nullptr);
        // The bar entry starts disabled with an empty result and becomes enabled once the seven
        // values have been calculated.
        QVERIFY(!Found->isEnabled());
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(Found->isEnabled());
        // The dialogs of printing and saving are not opened here: the twin only says it was asked.
        if (Menu == QLatin1String("Datei")) {
            // All receivers of the twin's triggered signal are removed before the spy connects.
            // Done after the spy, this call would remove the spy's own connection too and count
            // nothing.
            QObject::disconnect(TwinEntry, &QAction::triggered, nullptr, nullptr);
        }
        const QSignalSpy Triggered(TwinEntry, &QAction::triggered);
        Found->trigger();
        // Exactly one emission: the bar entry forwards to its twin once per trigger.
        QCOMPARE(Triggered.size(), 1);
    }

    // What the entries do, as their twins do it.
    void copyAndViewEntries() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // The bar entries act on the same result the Calculate call produced, so the clipboard is
        // checked right after each one.
        Entry(QStringLiteral("Bearbeiten"), QStringLiteral("Formel kopieren"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), SevenValueLine);
        Entry(QStringLiteral("Bearbeiten"), QStringLiteral("Als LaTeX kopieren"))->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\\frac{41}{720}")));
        Entry(QStringLiteral("Ansicht"), QStringLiteral("Graph"))->trigger();
        // The views appear asynchronously, so their visibility is polled rather than read once.
        QTRY_VERIFY(GraphShown());
        Entry(QStringLiteral("Ansicht"), QStringLiteral("Differenzen"))->trigger();
        QTRY_VERIFY(DifferencesShown());
    }

    void saveGraphAsksForAFile() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        // The graph is closed first, so the test can see that the save entry shows it again before
        // asking.
        Graph()->close();
        QString Asked;
        // The replacement prompt only records the title it was given and never calls the answer,
        // so no file dialog opens and nothing is written.
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString& Title, const QString&, const QString&,
                                                        const QString&,
                                                        const TSavePrompt::TAnswer&) { Asked = Title; });
        Entry(QStringLiteral("Datei"), QStringLiteral("Graph als Bild speichern\u2026"))->trigger();
        QVERIFY(GraphShown());
        QCOMPARE(Asked, QStringLiteral("Graph speichern"));
    }

    // Undo and redo step the fields' history, Clear with it, as the fields' entries do.
    void editEntriesStepTheHistory() {
        QAction* Undo = Entry(QStringLiteral("Bearbeiten"), QStringLiteral("R\u00fcckg\u00e4ngig"));
        QAction* Redo = Entry(QStringLiteral("Bearbeiten"), QStringLiteral("Wiederherstellen"));
        // Both history entries start disabled, since a fresh window has no history to step
        // through.
        QVERIFY(!Undo->isEnabled());
        QVERIFY(!Redo->isEnabled());
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        // Clear empties the result, the fields and the graph action, and becomes one step of the
        // history.
        Entry(QStringLiteral("Bearbeiten"), QStringLiteral("Clear"))->trigger();
        QVERIFY(Result()->document()->isEmpty());
        QCOMPARE(Field(6)->text(), QString());
        QVERIFY(!Action("aGraph")->isEnabled());
        QVERIFY(Undo->isEnabled());
        Undo->trigger();
        // Undo restores the result line, the last field and the graph action, which shows that
        // Clear's state change was undone as a whole.
        QCOMPARE(LastResultLine(), SevenValueLine);
        QCOMPARE(Field(6)->text(), QStringLiteral("40"));
        QVERIFY(Action("aGraph")->isEnabled());
        QVERIFY(Redo->isEnabled());
        Redo->trigger();
        QVERIFY(Result()->document()->isEmpty());
    }

    // A menu opened with a click on its title and closed with Escape gives the keyboard back to
    // the field that had it: the digits typed next land there, not in the menu bar.
    void escapeFromAMenuGivesTheKeyboardBack_data() {
        // Index is zero-based, so the row "field 7" uses index 6.
        QTest::addColumn<QString>("Menu");
        QTest::addColumn<int>("Index");
        QTest::newRow("Datei, field 7") << "Datei" << 6;
        QTest::newRow("Bearbeiten, field 1") << "Bearbeiten" << 0;
        QTest::newRow("Hilfe, field 8") << "Hilfe" << 7;
    }

    void escapeFromAMenuGivesTheKeyboardBack() {
        QFETCH(QString, Menu);
        QFETCH(int, Index);
        // The window must be active before focus can be set and the later key clicks can reach it.
        Activate(Window.get());
        QLineEdit* Typed = Field(Index);
        Typed->clear();
        Typed->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Typed);
        QMenu* Opened = MenuNamed(Menu);
        // Clicks the centre of the menu's title in the bar, as a user would, rather than calling
        // popup directly.
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(Opened->menuAction()).center());
        QTRY_COMPARE(QApplication::activePopupWidget(), Opened);
        QTest::keyClick(Opened, Qt::Key_Escape);
        // Escape closes the popup synchronously, so no polling is needed here.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // The window's own queued work runs before the next key, as on a desktop; the window
        // system's events wait, since the offscreen platform deactivates the window here.
        QCoreApplication::sendPostedEvents();
        // Focus must already be back on the field after only posted events have been delivered.
        QCOMPARE(QApplication::focusWidget(), Typed);
        // Keys go to whatever has focus now. If the bar had kept the keyboard, the digits would
        // not reach the field and the next comparison fails.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
        QCOMPARE(Typed->text(), QStringLiteral("42"));
        // No menu title is left highlighted in the bar after Escape.
        QCOMPARE(Bar()->activeAction(), nullptr);
    }

    void quitClosesTheWindow() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        // Quitting must hide both the main window and the graph view it opened.
        Entry(QStringLiteral("Datei"), QStringLiteral("Beenden"))->trigger();
        QVERIFY(!Window->isVisible());
        QVERIFY(!GraphShown());
    }

    // F1 opens the help at the part that tells of where the focus is.
    // The help page names every menu and entry of the bar, and every key of the window and its
    // views, as the desktop writes it ("Strg+Umschalt+P"): the page built into the program is read,
    // and the bar and the keys are the real ones.
    void helpNamesEveryEntryAndKey() {
        // The help is read from the resource built into the program. It is converted to plain text
        // so markup cannot split a name.
        QFile Page(QStringLiteral(":/hilfe/hilfe.html"));
        QVERIFY(Page.open(QIODevice::ReadOnly));
        QTextDocument Document;
        Document.setHtml(QString::fromUtf8(Page.readAll()));
        const QString Help = Document.toPlainText();
        // A name counts only as a whole word. The lookarounds forbid a word character or '+' on
        // either side, and escape makes a '+' in key names literal. So "F1" does not match inside
        // "F12", and "Umschalt+P" does not match inside "Strg+Umschalt+P".
        const auto Named = [&Help](const QString& Words) {
            const QRegularExpression Word(
                QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(QRegularExpression::escape(Words)));
            return Word.match(Help).hasMatch();
        };
        // The views exist once they have shown a result.
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        Action("aDifferenzen")->trigger();
        QTRY_VERIFY(DifferencesShown());
        QList<QKeySequence> Keys;
        QStringList Missing;
        int Entries = 0;
        for (QAction* Title : Bar()->actions()) {
            if (!Named(Readable(Title))) {
                Missing << Readable(Title);
            }
            // Every non-separator entry is counted and its name checked. Both its bound shortcuts
            // and any tab-separated key text are collected.
            for (QAction* Item : Title->menu()->actions()) {
                if (Item->isSeparator()) {
                    continue;
                }
                ++Entries;
                if (!Named(Readable(Item))) {
                    Missing << Readable(Item);
                }
                Keys << Item->shortcuts();
                if (const QString Shown = Item->text().section(QLatin1Char('\t'), 1); !Shown.isEmpty()) {
                    // The tab text is parsed back with NativeText, the same form the later check
                    // renders keys in.
                    Keys << QKeySequence::fromString(Shown, QKeySequence::NativeText);
                }
            }
        }
        // The walk sees the bar as menusReadAsGiven pins it, or more.
        QVERIFY(Entries >= 14);
        // Visible top-level widgets other than menus contribute every action's shortcuts and every
        // QShortcut's key, so keys that exist only in the window or its views are checked as well.
        for (QWidget* Top : QApplication::topLevelWidgets()) {
            if (!Top->isVisible() || Top->inherits("QMenu")) {
                continue;
            }
            for (const QAction* Held : Top->findChildren<QAction*>()) {
                Keys << Held->shortcuts();
            }
            for (const QShortcut* Held : Top->findChildren<QShortcut*>()) {
                Keys << Held->key();
            }
        }
        // Requires more keys than bar entries, so a walk that collected nearly nothing cannot let
        // the check below pass vacuously.
        QVERIFY(Keys.size() > Entries);
        for (const QKeySequence& Key : Keys) {
            const QString Shown = Key.toString(QKeySequence::NativeText);
            // An empty key is reported outright. Its text is "", and the lookaround pattern alone
            // would match that anywhere.
            if (Key.isEmpty() || !Named(Shown)) {
                Missing << Shown;
            }
        }
        // The same key is often gathered both from a menu entry and from the window walk, so it is
        // listed once in the failure message.
        Missing.removeDuplicates();
        QVERIFY2(Missing.isEmpty(), qPrintable(Missing.join(QStringLiteral(" | "))));
    }

    void helpOpensAtTheFocusedPart_data() {
        QTest::addColumn<QString>("Part");
        QTest::addColumn<QString>("Heading");
        // Part selects which widget gets the focus. Heading is the block that must end up at the
        // top of the help.
        QTest::newRow("field") << "field"
                               << "Die Felder";
        QTest::newRow("result area") << "result"
                                     << "Das Ergebnis";
        QTest::newRow("graph") << "graph"
                               << "Der Graph";
        QTest::newRow("differences") << "differences"
                                     << "Die Differenzen";
        QTest::newRow("button") << "button"
                                << "Zelvanor \u2013 Hilfe";
    }

    void helpOpensAtTheFocusedPart() {
        QFETCH(QString, Part);
        QFETCH(QString, Heading);
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        QWidget* Focus = nullptr;
        // Fields, the result and the button have focus targets in the main window. The views must
        // first be opened and activated, and their own focus widget is then used.
        if (Part == QLatin1String("field")) {
            Focus = Field(3);
        } else if (Part == QLatin1String("result")) {
            Focus = Result();
        } else if (Part == QLatin1String("button")) {
            Focus = Button("bRechne");
        } else {
            Action(Part == QLatin1String("graph") ? "aGraph" : "aDifferenzen")->trigger();
            QWidget* View = Part == QLatin1String("graph") ? static_cast<QWidget*>(Graph()) : Differences();
            Activate(View);
            Focus = View->focusWidget();
        }
        QVERIFY(Focus != nullptr);
        Focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Focus);
        // F1 goes to the focused widget, so the help chooses its part from where the focus is.
        QTest::keyClick(Focus, Qt::Key_F1);
        QTRY_VERIFY(HelpPage() != nullptr && HelpPage()->isVisible());
        // Polled, because the jump to the anchor can happen after the page first becomes visible.
        QTRY_COMPARE(HelpTopLine(), Heading);
        QVERIFY(CaptionFits(*HelpPage()->window()));
        // Escape closes it.
        Activate(HelpPage()->window());
        QTest::keyClick(HelpPage(), Qt::Key_Escape);
        QVERIFY(!HelpPage()->isVisible());
    }

    // The page's parts, with headings and the links between them; every link within it leads to a
    // part.
    void helpPageHasItsParts() {
        // Opens the help directly, without F1, so the page is read from its start.
        Window->ShowHelp();
        QTextBrowser* Page = HelpPage();
        QVERIFY(Page != nullptr);
        QStringList Anchors;
        // The first pass collects every anchor name of every fragment in the document.
        for (QTextBlock Block = Page->document()->begin(); Block.isValid(); Block = Block.next()) {
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                Anchors += It.fragment().charFormat().anchorNames();
            }
        }
        // Each listed part must exist as an anchor; the failure message names the missing one.
        for (const char* Needed : {"behauptet", "felder", "einfuegen", "ergebnis", "graph", "differenzen", "regel",
                                   "pruefwerte", "tippfehler", "arbeitsblatt", "tasten", "cli"}) {
            QVERIFY2(Anchors.contains(QString::fromLatin1(Needed)), Needed);
        }
        // The second pass resolves each in-page link, one starting with '#', against the collected
        // anchors; other links are not checked.
        for (QTextBlock Block = Page->document()->begin(); Block.isValid(); Block = Block.next()) {
            for (auto It = Block.begin(); !It.atEnd(); ++It) {
                const QString Link = It.fragment().charFormat().anchorHref();
                if (Link.startsWith(QLatin1Char('#'))) {
                    QVERIFY2(Anchors.contains(Link.mid(1)), qPrintable(Link));
                }
            }
        }
    }

    // What the help quotes of the line below the fields is what the line says for the values it
    // names, so that its explanation is of the words the window uses.
    void helpQuotesTheLineBelowTheFields_data() {
        QTest::addColumn<QString>("Pasted");
        QTest::addColumn<QString>("Quote");
        // Each row pastes a sequence and names a phrase that must appear both in the line below
        // the fields and in the help.
        QTest::newRow("check values") << "1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144"
                                      << "die Formel weicht ab F(9) ab (gegeben 34, nach der Formel 21)";
        QTest::newRow("who hits the check values")
            << "1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144"
            << "Pr\u00fcfwerte F(9) bis F(12): Regel und Fibonacci-Folge treffen alle 4";
        QTest::newRow("a mistyped value")
            << "2, 4, 8, 16, 32, 64, 128, 256, 520, 1024"
            << "Bis auf F(9) die Folge \u201eZweierpotenzen\u201c: dort st\u00fcnde 512, nicht 520. Ein Tippfehler?";
        QTest::newRow("a constant added") << "3, 4, 6, 8, 12, 14, 18, 20"
                                          << "Primzahlen + 1";
        QTest::newRow("a factor") << "2, 8, 18, 32, 50, 72, 98"
                                  << "2 \u00b7 Quadratzahlen";
    }

    void helpQuotesTheLineBelowTheFields() {
        QFETCH(QString, Pasted);
        QFETCH(QString, Quote);
        // The whole sequence is pasted into the first field.
        Paste(Field(0), Pasted, CtrlV, true);
        // The calculation is expected to produce an empty answer from ClickAndAnswerMessage for
        // every row.
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QString());
        // The line's text is read from the tooltip of the label named "regelZeile".
        const QString Line = Window->findChild<QLabel*>(QStringLiteral("regelZeile"))->toolTip();
        QVERIFY2(Line.contains(Quote), qPrintable(Line));
        Window->ShowHelp();
        QVERIFY(HelpPage() != nullptr);
        // The same phrase must appear verbatim in the help, so the explanation uses the window's
        // words.
        QVERIFY2(HelpPage()->toPlainText().contains(Quote), qPrintable(Quote));
    }

    void aboutBoxShowsTheVersion() {
        Entry(QStringLiteral("Hilfe"), QStringLiteral("\u00dcber Zelvanor"))->trigger();
        QDialog* About = AboutBox();
        QVERIFY(About != nullptr);
        QTRY_VERIFY(About->isVisible());
        QCOMPARE(About->windowTitle(), QStringLiteral("\u00dcber Zelvanor"));
        const QString Text = About->findChild<QLabel*>(QStringLiteral("ueberText"))->text();
        // The version comes from the build macro, and the Qt version from the library at run time,
        // so the box must show both as they are.
        for (const QString& Part :
             {QStringLiteral("Zelvanor " ZELVANOR_VERSION), QStringLiteral("GPL-3.0-or-later"),
              QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())), QStringLiteral("OEIS")}) {
            QVERIFY2(Text.contains(Part), qPrintable(Part));
        }
        // It names no page that does not exist: its links are the licence's text and the OEIS.
        const QRegularExpression Link(QStringLiteral("href=\"([^\"]*)\""));
        QStringList Links;
        for (const QRegularExpressionMatch& Match : Link.globalMatch(Text)) {
            Links.append(Match.captured(1));
        }
        QCOMPARE(Links, (QStringList{QStringLiteral("#lizenz"), QStringLiteral("https://oeis.org/")}));
        // The top-level domain ".invalid" is reserved and never resolves, so it must appear
        // nowhere in the text.
        QVERIFY2(!Text.contains(QStringLiteral(".invalid")), qPrintable(Text));
        QVERIFY(CaptionFits(*About));
        // The licence's text one click away.
        QTest::mouseClick(About->findChild<QPushButton*>(QStringLiteral("lizenzText")), Qt::LeftButton);
        // The licence widget is a child of the About box, found by its object name after the
        // click.
        QWidget* Licence = About->findChild<QWidget*>(QStringLiteral("lizenz"));
        QVERIFY(Licence != nullptr);
        QTRY_VERIFY(Licence->isVisible());
        QVERIFY(
            Licence->findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
        QVERIFY(CaptionFits(*Licence));
        Licence->close();
        // Qt's notice, in a box that opens and returns.
        QTest::mouseClick(About->findChild<QPushButton*>(QStringLiteral("ueberQt")), Qt::LeftButton);
        // The Qt notice is also a child of the About box; its text must carry the running Qt
        // version.
        auto* QtBox = About->findChild<QMessageBox*>(QStringLiteral("ueberQtBox"));
        QVERIFY(QtBox != nullptr);
        QTRY_VERIFY(QtBox->isVisible());
        QVERIFY(QtBox->text().contains(QString::fromLatin1(qVersion())));
        QCOMPARE(QtBox->windowTitle(), QStringLiteral("\u00dcber Qt"));
        QVERIFY(CaptionFits(*QtBox));
        QtBox->close();
        // Escape closes the box.
        Activate(About);
        QTest::keyClick(About, Qt::Key_Escape);
        QVERIFY(!About->isVisible());
    }

    // The message box's caption shows whole, even one far longer than its text.
    void messageCaptionIsWhole_data() {
        QTest::addColumn<QString>("Title");
        QTest::newRow("the window's") << "Zelvanor2";
        // The second title is far longer than the message text, so the box must widen for its
        // caption, not only for its text.
        QTest::newRow("longer than the text") << "Zelvanor2 \u2013 Rechnung mit sieben oder acht ganzen Zahlen";
    }

    void messageCaptionIsWhole() {
        QFETCH(QString, Title);
        Window->setWindowTitle(Title);
        // After the non-numeric "x" in the last field, clicking the button is expected to open a
        // message box.
        SetFields({"1", "2", "4", "8", "10", "20", "x"});
        QTest::mouseClick(Button("bRechne"), Qt::LeftButton);
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->windowTitle(), Title);
        // Polled, because the box may reach its final width only after it is shown.
        QTRY_VERIFY(CaptionFits(*Box));
        // Closed with Ok, so the box does not outlive the test.
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MenuHelpTest)
#include "menu_help_test.moc"
