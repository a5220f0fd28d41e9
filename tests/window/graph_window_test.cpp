// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window: its data, its picture, saving it, its look and its screen-reader role.
#include <QOperatingSystemVersion>

#include "calculator/window/paper/Export.h"
#include "calculator/window/views/GraphPicture.h"
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

namespace {

// The data tables below ask this to choose between Windows' own error codes and messages and the
// POSIX ones, because the two systems report the same failure differently.
bool OnWindows() { return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows; }

// The format besides PNG that a save picks in the tests: SVG where the build can write it, else PDF.
Zelvanor2Impl1::TFileFormat OtherFormat() {
    // The tests build their expected filters and endings from FilterOf and EndingOf of this same
    // value, so they hold whichever of the two formats the build offers.
    return Zelvanor2Impl1::CanWriteSvg() ? Zelvanor2Impl1::TFileFormat::Svg : Zelvanor2Impl1::TFileFormat::Pdf;
}

}  // namespace

// Each private slot is run by Qt Test as one test case; a slot with the suffix _data fills the
// table of rows that its namesake reads with QFETCH, one run per row.
class GraphWindowTest : public TWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test, init before each test and cleanup
    // after each, and all three hand over to the fixture.
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Before any calculation, the graph, differences and copy actions must be off, the shortcut
    // must open nothing, and the result area's menu must hold its entries greyed out until a
    // result exists.
    void graphAndCopyNeedAResult() {
        for (const char* Name : {"aGraph", "aDifferenzen", "aFormelKopieren", "aLatexKopieren"}) {
            QVERIFY(!Action(Name)->isEnabled());
        }
        // Ctrl+G on a field must not open a graph while there is no result, so Graph() stays null.
        QTest::keyClick(Field(6), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(Graph() == nullptr);
        QCOMPARE(ClickAndAnswerMessage(Button("bRechne")), QStringLiteral("Feld Nr. 7 ist leer!"));
        // The menu is built once, before the calculation, and kept; the checks after Calculate
        // therefore show that its actions follow the result state without the menu being built
        // again.
        const std::unique_ptr<QMenu> Menu = ResultArea()->ContextMenu(QPoint(5, 5));
        const QList<QAction*> Entries = Menu->actions();
        QCOMPARE(Entries.value(0)->text(), QStringLiteral("&Graph anzeigen"));
        QCOMPARE(Entries.value(1)->text(), QStringLiteral("&Differenzen anzeigen"));
        QCOMPARE(Entries.value(2)->text(), QStringLiteral("&Formel kopieren"));
        QCOMPARE(Entries.value(3)->text(), QStringLiteral("Als La&TeX kopieren"));
        QCOMPARE(Entries.value(4)->text(), QStringLiteral("Als For&mel kopieren"));
        QCOMPARE(Entries.value(5)->text(), QStringLiteral("Dr&ucken \u2026"));
        QCOMPARE(Entries.value(6)->text(), QStringLiteral("Als &PDF speichern \u2026"));
        QVERIFY(Entries.value(7)->isSeparator());
        QVERIFY(Entries.size() > 8);  // the standard entries follow
        // Only the first five entries depend on a result; printing and saving as PDF, at indexes 5
        // and 6, are not checked here.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!Entries[i]->isEnabled());
        }
        // Seven values are filled in and calculated, which must enable the same five entries in
        // the menu already built.
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        for (int i = 0; i < 5; ++i) {
            QVERIFY(Entries[i]->isEnabled());
        }
    }

    // The graph is a separate top-level window, so this checks that closing the main window takes
    // it down as well.
    void closingTheMainWindowClosesTheGraph() {
        Calculate({"1", "2", "4", "8", "10", "20", "40"});
        Action("aGraph")->trigger();
        // QTRY_VERIFY polls while processing events, because the graph does not appear in the same
        // call that triggers the action.
        QTRY_VERIFY(GraphShown());
        Window->close();
        QVERIFY(!Window->isVisible());
        QVERIFY(!GraphShown());
    }

    // Next is the whole text after the "Nächster Wert: " label, and PolynomialNext is only the
    // formula's value. They are equal when the formula is the only way to go on, as for 1, 2, 4,
    // 8, 10, 20, 40, whose formula gives F(8) = 1.
    void graphData_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Next");
        QTest::addColumn<QString>("PolynomialNext");
        QTest::newRow("seven") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << QStringLiteral("F(8) = 1")
                               << QStringLiteral("F(8) = 1");
        QTest::newRow("eight") << QStringList{"1", "2", "4", "8", "10", "20", "40", "80"}
                               << QStringLiteral("F(9) = 291") << QStringLiteral("F(9) = 291");
        QTest::newRow("constant") << QStringList{"5", "5", "5", "5", "5", "5", "5"} << QStringLiteral("F(8) = 5")
                                  << QStringLiteral("F(8) = 5");
        // The alternating values go on by a simpler rule, whose next value the line names first.
        QTest::newRow("full range") << FullRange
                                    << QStringLiteral(
                                           "F(9) = -2147483648 (nach der Regel), F(9) = 547608330112 (nach "
                                           "der Formel)")
                                    << QStringLiteral("F(9) = 547608330112");
    }

    // One run checks the open graph against its input in four ways: the next-value line, the
    // title, the screen-reader text, and where the markers, curve and tooltips sit.
    void graphData() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Next);
        QFETCH(QString, PolynomialNext);
        Calculate(Fields);
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        // N counts the given values; the next value is plotted at X = N + 1, so it is 8 for seven
        // values.
        const int N = static_cast<int>(Fields.size());
        QCOMPARE(NextValueText(), QStringLiteral("N\u00e4chster Wert: ") + Next);
        // The title is the formula in school notation, its lines as wide as the graph.
        QCOMPARE(Frame().TitleLines.join(QLatin1Char(' ')), SchoolFormula());
        QVERIFY(SchoolFormula().startsWith(QStringLiteral("F(X) = ")));
        // A screen reader reads the formula and the next value.
        QCOMPARE(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description),
                 LastResultLine() + QStringLiteral("; N\u00e4chster Wert: ") + Next);

        // The markers sit exactly at the given values; the yellow fields' values are marked apart.
        QList<QPointF> Given;
        // Given collects the first six values and Chosen the rest. For eight values, Given holds X
        // = 1 to 6 and Chosen holds (7, 40) and (8, 80).
        QList<QPointF> Chosen;
        // X starts at 1 because the first field is F(1); the values are read back from the field
        // texts, so a marker must sit exactly at the typed number.
        for (int i = 0; i < N; ++i) {
            (i < 6 ? Given : Chosen).append(QPointF(i + 1, Fields[i].toDouble()));
        }
        // The fixed boundary of six values mirrors the yellow fields, which start at index 6;
        // those must be drawn as a separate set, "fortsetzung", filled yellow.
        QCOMPARE(PointsOf(*Set("werte")), Given);
        QCOMPARE(PointsOf(*Set("fortsetzung")), Chosen);
        QCOMPARE(QColor::fromRgb(QRgb(Set("fortsetzung")->Fill.value())), QColor(Qt::yellow));
        const QList<QPointF> NextPoint = PointsOf(*Set("naechster"));
        QCOMPARE(NextPoint.size(), 1);
        // The polynomial's next value, hollow where it is the only one.
        QCOMPARE(NextPoint[0], QPointF(N + 1, PolynomialNext.section(QLatin1Char(' '), -1).toDouble()));
        // The next marker's fill is absent, that is hollow, exactly when Next equals
        // PolynomialNext, which happens when no other rule competes with the formula.
        QCOMPARE(!Set("naechster")->Fill.has_value(), Next == PolynomialNext);

        // The curve runs from 0 to n+1 through every marker, within a fraction of a pixel.
        const Zelvanor2Impl1::TGraphData& Data = Graph()->Content()->Data;
        // The sampled curve spans X = 0 to N + 1, so it reaches past the first marker on the left
        // and up to the next value on the right.
        QCOMPARE(Data.Curve.front().X, 0.0);
        QCOMPARE(Data.Curve.back().X, N + 1.0);
        // The tolerance is a two-thousandth of the Y axis range; an axis from 0 to 50 allows
        // 0.025, well below a pixel at any window size the tests use.
        const double Tolerance = (Data.Y.High - Data.Y.Low) / 2000;
        QList<QPointF> Markers = Given + Chosen + NextPoint;
        for (const QPointF& Marker : Markers) {
            // This finds the first curve sample at or right of the marker. Every marker has X ≥ 1
            // and the curve starts at 0, so the match must not be the first sample, and it must
            // exist at all.
            const auto After = std::find_if(Data.Curve.begin(), Data.Curve.end(),
                                            [&](const Zelvanor2Impl1::TGraphPoint& P) { return P.X >= Marker.x(); });
            QVERIFY(After != Data.Curve.begin() && After != Data.Curve.end());
            const auto Before = *(After - 1);
            // The curve is linear between its samples. With Before at (1.9, 1.8), After at (2.1,
            // 2.2) and the marker at X = 2, Y = 1.8 + 0.4 · 0.1 / 0.2 = 2.0.
            const double Y = Before.Y + (After->Y - Before.Y) * (Marker.x() - Before.X) / (After->X - Before.X);
            QVERIFY2(std::abs(Y - Marker.y()) <= Tolerance, qPrintable(QStringLiteral("at X = %1").arg(Marker.x())));
        }
        // Given and chosen values must lie strictly inside the Y axis, never on its ends; the next
        // value is left out because it may fall outside the range.
        for (const QPointF& Marker : Given + Chosen) {
            QVERIFY(Data.Y.Low < Marker.y() && Marker.y() < Data.Y.High);
        }
        // The pointer on a marker shows its value exactly; off the markers it shows nothing.
        QVERIFY(QTest::qWaitForWindowExposed(Graph()));
        // The tooltip on the second given marker repeats the field text, "F(2) = 2" for the first
        // row. A point one pixel inside the plot's top-left corner hits no marker and must show no
        // tooltip at all.
        QCOMPARE(ToolTipAt(PlacesOf("naechster").value(0)), PolynomialNext);
        QCOMPARE(ToolTipAt(PlacesOf("werte").value(1)), QStringLiteral("F(2) = ") + Fields[1]);
        QCOMPARE(ToolTipAt(Frame().Plot().topLeft() + QPointF(1, 1)), QString());
        // The X axis must reach at least from 0 to N + 1, so the whole curve is inside it.
        QVERIFY(Data.XLow <= 0 && Data.XHigh >= N + 1);
    }

    // The right-click is sent as a QContextMenuEvent straight to the chart's viewport, with the
    // global position matching the local one, so no real mouse is needed.
    void rightClickOnTheChartOpensThePictureMenu() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QWidget* Viewport = GraphView();
        QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(50, 50), Viewport->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(Viewport, &Event);
        QMenu* Menu = OpenMenu();
        QVERIFY(Menu != nullptr);
        QStringList Entries;
        for (const QAction* Entry : Menu->actions()) {
            Entries.append(Entry->text());
        }
        // The menu is closed before the comparison, so a failing compare leaves no popup open for
        // the following tests.
        Menu->close();
        QCOMPARE(Entries, (QStringList{QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern \u2026")}));
    }

    // The save prompt is replaced by a function that notes it was called and never calls the
    // answer, which is how a cancelled dialog looks; the save must then stop silently, without a
    // message.
    void cancelledSaveWritesNothing() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        bool Asked = false;
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString&, const QString&, const QString&,
                                                        const QString&, const TSavePrompt::TAnswer&) { Asked = true; });
        // Entry 1 of the graph's context menu is the save entry, as the right-click test shows.
        Graph()->ContextMenu()->actions().value(1)->trigger();
        QVERIFY(Asked);
        QCOMPARE(OpenMessage(), nullptr);
    }

    // Name is relative to a fresh temporary folder. Made says what is created first: nothing when
    // empty, a folder made read-only when it ends in "/", and otherwise a plain file. Reason is
    // the text expected after the path.
    void unwritableTargetGivesAMessage_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Made");
        QTest::addColumn<QString>("Reason");
        const QString Missing = QStringLiteral("Den Ordner gibt es nicht.");
        const QString NoFolder = QStringLiteral("Ein Teil des Pfads ist eine Datei, kein Ordner.");
        QTest::newRow("png, missing folder") << QStringLiteral("fehlt/graph.png") << QString() << Missing;
        QTest::newRow("svg, missing folder") << QStringLiteral("fehlt/graph.svg") << QString() << Missing;
        // Windows reports a file in the path as a folder that is not there.
        const QString FileAsFolder = OnWindows() ? Missing : NoFolder;
        QTest::newRow("png, file as folder")
            << QStringLiteral("datei/graph.png") << QStringLiteral("datei") << FileAsFolder;
        QTest::newRow("svg, file as folder")
            << QStringLiteral("datei/graph.svg") << QStringLiteral("datei") << FileAsFolder;
        QTest::newRow("read-only folder") << QStringLiteral("nurlesen/graph.svg") << QStringLiteral("nurlesen/")
                                          << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
    }

    // Each row makes one kind of unwritable target, then checks that SavePicture fails, names the
    // path and a German reason, leaves the folder unchanged, and that the window can still save
    // afterwards.
    void unwritableTargetGivesAMessage() {
        QFETCH(QString, Name);
        QFETCH(QString, Made);
        QFETCH(QString, Reason);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        // A trailing slash means a folder that the owner may only read and enter. If it is still
        // writable, the user ignores permissions (root), and the row cannot fail as expected, so
        // it is skipped.
        if (Made.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(Folder.path()).mkdir(Made));
            QFile::setPermissions(Folder.filePath(Made), QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(Folder.filePath(Made)).isWritable()) {
                QSKIP("The user may write anywhere (root).");
            }
        } else if (!Made.isEmpty()) {
            QFile File(Folder.filePath(Made));
            QVERIFY(File.open(QIODevice::WriteOnly));
        }
        // The folder's listing, hidden entries included, is taken before the save, so the test can
        // prove that the failed save left no file behind, not even a partial one.
        const QStringList Before =
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        const QString Path = Folder.filePath(Name);
        // SavePicture returns false on failure and shows a message box, which OpenMessage then
        // finds.
        QVERIFY(!Graph()->SavePicture(Path));
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QVERIFY2(Box->text().contains(QDir::toNativeSeparators(Path)), qPrintable(Box->text()));
        // The reason follows the name, in German.
        QCOMPARE(Box->text().section(QDir::toNativeSeparators(Path), 1).trimmed(), Reason);
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), Before);
        // The read-only folder must also stay empty, and its write permission is given back so
        // QTemporaryDir can delete it at the end.
        if (Made.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(Folder.filePath(Made)).isEmpty());
            QFile::setPermissions(Folder.filePath(Made), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The box must be closed with OK and fully gone before the window's later saves are
        // checked.
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(OpenMessage(), nullptr);
        // The window goes on working.
        QVERIFY(GraphShown());
        // A save to a writable name in the same folder must succeed, showing that the failure left
        // no state that blocks later saves.
        QVERIFY(Graph()->SavePicture(Folder.filePath(QStringLiteral("graph.png"))));
        QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("graph.png"))));
    }

    // A file marked read-only stays as it was, and the message says why, for root as well, who
    // could write it but is held to the mark as on Windows.
    void readOnlyFileIsKept() {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        // The file holds the three bytes "alt", so any change to it shows in its content.
        const QString Path = Folder.filePath(QStringLiteral("alt.png"));
        {
            QFile File(Path);
            QVERIFY(File.open(QIODevice::WriteOnly));
            QCOMPARE(File.write("alt"), 3);
        }
        // Every write bit is cleared, for owner, group and others.
        QVERIFY(QFile::setPermissions(Path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QStringList Before =
            QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // The save must fail even where the system would allow the write, because the read-only
        // mark is honoured on its own.
        QVERIFY(!Graph()->SavePicture(Path));
        QMessageBox* Box = OpenMessage();
        QVERIFY(Box != nullptr);
        QCOMPARE(Box->text().section(QDir::toNativeSeparators(Path), 1).trimmed(),
                 QStringLiteral("Die Datei ist schreibgesch\u00fctzt."));
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(OpenMessage(), nullptr);
        // The failed save must leave the folder's listing and the old content unchanged.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), Before);
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll(), QByteArray("alt"));
        File.close();
        // Writable again, it is replaced.
        QVERIFY(QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(Graph()->SavePicture(Path));
        QVERIFY(File.open(QIODevice::ReadOnly));
        // A .png name yields a PNG file, which starts with the PNG signature.
        QVERIFY(File.readAll().startsWith("\x89PNG"));
    }

    // Why an existing file is not replaced, from the system's code for a write to it and its
    // read-only mark: a disk that cannot be written at all (a read-only mount, a write-protected
    // medium) comes before the mark.
    void replaceRefusalInGerman_data() {
        // Code is the system error code for the write: errno outside Windows, Windows' own code on
        // Windows. ReadOnly is the file's mark, and an empty Said means ReplaceRefusal must give
        // no value.
        QTest::addColumn<int>("Code");
        QTest::addColumn<bool>("ReadOnly");
        QTest::addColumn<QString>("Said");  // empty: the file may be replaced
        const QString ReadOnlyFile = QStringLiteral("Die Datei ist schreibgesch\u00fctzt.");
        const QString Disk = QStringLiteral("Der Datentr\u00e4ger ist schreibgesch\u00fctzt.");
        const QString NoPermission = QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
        QTest::newRow("writable") << 0 << false << QString();
        QTest::newRow("marked read-only") << 0 << true << ReadOnlyFile;
        // The Windows rows return early, because the POSIX constants below are the only ones that
        // apply on the other systems.
        if (OnWindows()) {
            QTest::newRow("write-protected disk") << 19 << false << Disk;
            QTest::newRow("write-protected disk, marked") << 19 << true << Disk;
            QTest::newRow("access denied") << 5 << false << NoPermission;
            QTest::newRow("anything else") << 1117 << false << qt_error_string(1117);
            return;
        }
        // A read-only mount gives the disk text even for a marked file, so the disk comes before
        // the mark. EACCES gives the file text only when the mark is set, and the permission text
        // otherwise. EPERM always gives the permission text.
        QTest::newRow("read-only mount") << EROFS << false << Disk;
        QTest::newRow("read-only mount, marked") << EROFS << true << Disk;
        QTest::newRow("marked, not the user's") << EACCES << true << ReadOnlyFile;
        QTest::newRow("not the user's") << EACCES << false << NoPermission;
        QTest::newRow("immutable") << EPERM << false << NoPermission;
        // An unknown code falls back to the system's own text, qt_error_string of the same code.
        QTest::newRow("anything else") << EIO << false << qt_error_string(EIO);
    }

    void replaceRefusalInGerman() {
        QFETCH(int, Code);
        QFETCH(bool, ReadOnly);
        QFETCH(QString, Said);
        // Both checks are needed: a value holding an empty string would pass the first check and
        // fail the second.
        const std::optional<QString> Refusal = Zelvanor2Impl1::ReplaceRefusal(Code, ReadOnly);
        QCOMPARE(Refusal.value_or(QString()), Said);
        QCOMPARE(Refusal.has_value(), !Said.isEmpty());
    }

    // The causes a test cannot make (a full disk, a read-only drive) from the texts the system
    // and Qt give for them.
    void fileErrorsInGerman_data() {
        // System is the complete error text as reported, Said the German text FileErrorText must
        // give for it; texts it does not know come back unchanged.
        QTest::addColumn<QString>("System");
        QTest::addColumn<QString>("Said");
        if (OnWindows()) {
            // Windows' own codes, in which Qt reports its file errors there.
            QTest::newRow("disk full") << qt_error_string(112)
                                       << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
            QTest::newRow("handle disk full")
                << qt_error_string(39) << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
            QTest::newRow("access denied")
                << qt_error_string(5) << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
            QTest::newRow("write-protected")
                << qt_error_string(19) << QStringLiteral("Der Datentr\u00e4ger ist schreibgesch\u00fctzt.");
            QTest::newRow("path not found") << qt_error_string(3) << QStringLiteral("Den Ordner gibt es nicht.");
            QTest::newRow("name too long") << qt_error_string(206) << QStringLiteral("Der Name ist zu lang.");
            QTest::newRow("anything else") << qt_error_string(1117) << qt_error_string(1117);
            return;
        }
        // Outside Windows, both Qt's QIODevice texts and the system's strerror texts are mapped,
        // since a failure can be reported in either wording.
        QTest::newRow("no space, as Qt says it")
            << QCoreApplication::translate("QIODevice", "No space left on device")
            << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
        QTest::newRow("no space, untranslated")
            << qt_error_string(ENOSPC) << QStringLiteral("Auf dem Datentr\u00e4ger ist kein Platz mehr frei.");
        QTest::newRow("read-only file system")
            << qt_error_string(EROFS) << QStringLiteral("Der Datentr\u00e4ger ist schreibgesch\u00fctzt.");
        QTest::newRow("permission denied, as Qt says it")
            << QCoreApplication::translate("QIODevice", "Permission denied")
            << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
        QTest::newRow("not permitted") << qt_error_string(EPERM)
                                       << QStringLiteral("Sie haben keine Berechtigung, dort zu schreiben.");
        QTest::newRow("name too long") << qt_error_string(ENAMETOOLONG) << QStringLiteral("Der Name ist zu lang.");
        QTest::newRow("anything else") << qt_error_string(EIO) << qt_error_string(EIO);
    }

    void fileErrorsInGerman() {
        QFETCH(QString, System);
        QFETCH(QString, Said);
        QCOMPARE(Zelvanor2Impl1::FileErrorText(System), Said);
    }

    // Powers tells whether some Y label must be written as a power of ten; only the FullRange row
    // reaches values that large.
    void axisLabelsAsAPersonWritesThem_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("Powers");
        QTest::newRow("small") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << false;
        QTest::newRow("constant") << QStringList{"5", "5", "5", "5", "5", "5", "5"} << false;
        QTest::newRow("full range") << FullRange << true;
    }

    // The Y tick labels must look handwritten: German decimal comma, the real minus sign U+2212
    // rather than a hyphen, and a step that is a round number.
    void axisLabelsAsAPersonWritesThem() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, Powers);
        OpenGraphOf(Fields);
        const Zelvanor2Impl1::TAxisScale& AxisY = Graph()->Content()->Data.Y;
        QStringList Labels;
        for (const auto& Tick : AxisY.Ticks) {
            Labels.append(QString::fromStdString(Tick.Label));
        }
        // At least three ticks are needed, so the step from the first two can be checked against
        // the later gaps.
        QVERIFY(Labels.size() >= 3);
        // A plain label has at most six digits before its comma, so a seven-digit value such as
        // 1000000 has to appear as a power.
        const QRegularExpression Plain(QStringLiteral("^\u2212?\\d{1,6}(,\\d+)?$"));
        // A power label has one digit before its comma, the middle dot, 10, and superscript
        // digits, as in 2,5·10⁹. The class holds no superscript minus, so the exponent is never
        // negative.
        const QRegularExpression Power(
            QStringLiteral("^\u2212?\\d(,\\d+)?\u00b710[\u2070\u00b9\u00b2\u00b3\u2074-\u2079]+$"));
        bool SawPower = false;
        for (const QString& Label : Labels) {
            QVERIFY2(Plain.match(Label).hasMatch() || Power.match(Label).hasMatch(), qPrintable(Label));
            SawPower = SawPower || Power.match(Label).hasMatch();
        }
        QCOMPARE(SawPower, Powers);
        const double Step = AxisY.Ticks[1].Value - AxisY.Ticks[0].Value;
        QVERIFY2(IsNiceStep(Step), qPrintable(QString::number(Step)));
        // Every gap must equal the step within a relative error of 1e-9, which allows for rounding
        // at the large values of FullRange.
        for (std::size_t i = 1; i < AxisY.Ticks.size(); ++i) {
            QVERIFY(std::abs(AxisY.Ticks[i].Value - AxisY.Ticks[i - 1].Value - Step) <= Step * 1e-9);
        }
        // The ticks lie on the axis, whose ends are ticks unless a value far off cut it short.
        QVERIFY(AxisY.Low <= AxisY.Ticks.front().Value && AxisY.Ticks.back().Value <= AxisY.High);
        // Each axis end lies less than one step beyond the outermost tick on its side.
        QVERIFY(AxisY.High - AxisY.Ticks.back().Value < Step && AxisY.Ticks.front().Value - AxisY.Low < Step);
        // The range holds the values with a margin, but does not run below 0 for values that are
        // not negative.
        const bool NoneNegative =
            std::all_of(Fields.begin(), Fields.end(), [](const QString& F) { return F.toDouble() >= 0; });
        // The constant row of fives must not have an axis starting below 0, although the axis
        // keeps a margin around the values.
        QVERIFY(!NoneNegative || AxisY.Low >= 0);
    }

    // Both inputs are checked at the start size and at the window's minimum size; FullRange gives
    // the longest formula.
    void titleNeverCoversThePlot_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<bool>("Smallest");
        const QStringList Fibonacci{"1", "1", "2", "3", "5", "8", "13"};
        QTest::newRow("start size") << Fibonacci << false;
        QTest::newRow("smallest size") << Fibonacci << true;
        QTest::newRow("longest formula") << FullRange << false;
        QTest::newRow("longest formula, smallest size") << FullRange << true;
    }

    // The title, legend and markers must fit without overlap even at the smallest size the window
    // allows.
    void titleNeverCoversThePlot() {
        QFETCH(QStringList, Fields);
        QFETCH(bool, Smallest);
        OpenGraphOf(Fields);
        if (Smallest) {
            Graph()->resize(Graph()->minimumSizeHint());
        }
        QVERIFY(QTest::qWaitForWindowExposed(Graph()));
        // Processing events lets the resize and its layout take effect before the frame is read.
        QCoreApplication::processEvents();
        const TGraphFrame Shown = Frame();
        const QRectF View(GraphView()->contentsRect());
        // The frame's area must be exactly the viewport's contents rectangle, or the checks below
        // would compare different coordinates.
        QCOMPARE(Shown.Area, View);
        // Both formulas are too long for one line at these widths, so the title must be wrapped.
        QVERIFY(Shown.TitleLines.size() > 1);
        const QRectF Lines = Shown.Title();
        QVERIFY(View.contains(Lines));
        QVERIFY2(!Lines.intersects(Shown.Plot()), qPrintable(QStringLiteral("title %1,%2 %3x%4, plot top %5")
                                                                 .arg(Lines.x())
                                                                 .arg(Lines.y())
                                                                 .arg(Lines.width())
                                                                 .arg(Lines.height())
                                                                 .arg(Shown.Plot().top())));
        // Every legend entry is whole, below the plot; no marker is cut at the plot's frame.
        const QFontMetricsF Metrics(Shown.Font);
        const auto& Markers = Graph()->Content()->Data.Markers;
        // The same index i selects the marker set, its legend entry and its drawn centres in the
        // frame.
        for (qsizetype i = 0; i < qsizetype(Markers.size()); ++i) {
            const QRectF Entry = Shown.LegendEntry(i);
            QVERIFY(View.contains(Entry));
            QVERIFY(Entry.top() > Shown.Plot().bottom());
            QVERIFY(Entry.width() >= Metrics.horizontalAdvance(QString::fromStdString(Markers[std::size_t(i)].Name)));
            for (const QPointF& Centre : Shown.Markers[i]) {
                // HollowMarkerSize is used for every marker, so each centre needs a box of that
                // size that lies entirely inside the plot.
                const qreal Radius = Zelvanor2Impl1::HollowMarkerSize / 2;
                QVERIFY(
                    Shown.Plot().contains(QRectF(Centre - QPointF(Radius, Radius), Centre + QPointF(Radius, Radius))));
            }
        }
    }

    // RuleNext is the Y of the rule's marker at X = 8; the "no rule" row has no such marker, so
    // its value is unused. Halving shows the rule's value as the fraction 1/2, while the marker
    // sits at 0.5.
    void theSimplerRuleInTheGraph_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Next");
        QTest::addColumn<double>("RuleNext");
        QTest::newRow("doubling") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                  << QStringLiteral("F(8) = 128 (nach der Regel), F(8) = 127 (nach der Formel)")
                                  << 128.0;
        QTest::newRow("halving") << QStringList{"64", "32", "16", "8", "4", "2", "1"}
                                 << QStringLiteral("F(8) = 1/2 (nach der Regel), F(8) = 1 (nach der Formel)") << 0.5;
        QTest::newRow("falling factor") << QStringList{"1", "3", "6", "6", "0", "0", "0"}
                                        << QStringLiteral("F(8) = 0 (nach der Regel), F(8) = -104 (nach der Formel)")
                                        << 0.0;
        QTest::newRow("no rule") << QStringList{"1", "2", "4", "8", "10", "20", "40"} << QStringLiteral("F(8) = 1")
                                 << 0.0;
    }

    // When a simpler rule exists, it gets its own square marker, "regel". The formula's marker is
    // then filled, the last one drawn, and each carries a label.
    void theSimplerRuleInTheGraph() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Next);
        QFETCH(double, RuleNext);
        OpenGraphOf(Fields);
        const QString Text = QStringLiteral("N\u00e4chster Wert: ") + Next;
        QCOMPARE(NextValueText(), Text);
        QVERIFY(QAccessible::queryAccessibleInterface(GraphView())->text(QAccessible::Description).endsWith(Text));
        const TMarkerSet* Marker = Set("regel");
        // The regel set exists exactly when the next-value line mentions the rule.
        QCOMPARE(Marker != nullptr, Next.contains(QStringLiteral("Regel")));
        if (Marker != nullptr) {
            QCOMPARE(PointsOf(*Marker), (QList<QPointF>{QPointF(8, RuleNext)}));
            QCOMPARE(Marker->Shape, Zelvanor2Impl1::TMarkerShape::Square);
            QCOMPARE(QString::fromStdString(Marker->Name), QStringLiteral("nach der Regel"));
            // The polynomial's next value weighs as much, drawn last, and each is labelled.
            const auto& Markers = Graph()->Content()->Data.Markers;
            QCOMPARE(Markers.back().Id, std::string("naechster"));
            QVERIFY(Set("naechster")->Fill.has_value());
            // The rule's value is the last word before " (nach der Regel)": "F(8) = 1/2 (nach der
            // Regel), …" gives "F(8) = 1/2" and then "1/2", so the label reads "1/2 (Regel)".
            const QString RuleText =
                Next.section(QStringLiteral(" (nach der Regel)"), 0, 0).section(QLatin1Char(' '), -1);
            QCOMPARE(QString::fromStdString(Marker->Labels.at(0)), RuleText + QStringLiteral(" (Regel)"));
            QVERIFY(QTest::qWaitForWindowExposed(Graph()));
            // The pointer on it names it alone: the two markers lie side by side.
            const QString Tip = ToolTipAt(PlacesOf("regel").value(0));
            QCOMPARE(Tip, QStringLiteral("F(8) = %1 (nach der Regel)").arg(RuleText));
        }
    }

    // With only the formula, the seven values give three sets, in this order, and the legend holds
    // one entry for each.
    void legendNamesTheMarkers() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        const auto& Markers = Graph()->Content()->Data.Markers;
        QStringList Named;
        for (const TMarkerSet& Marker : Markers) {
            Named.append(QString::fromStdString(Marker.Name));
        }
        QCOMPARE(Named, (QStringList{"gegebene Werte", "gegebener Wert F(7)", "nach der Formel"}));
        QCOMPARE(Frame().Layout.Legend.size(), Markers.size());
        // The markers in the legend look as on the graph: the next value hollow.
        QVERIFY(!Set("naechster")->Fill.has_value());
    }

    // Labels lists the label texts in marker order, then label order. They use the minus sign
    // U+2212, as in −2147483648, while the line keeps a hyphen. No labels appear when the formula
    // is the only way to go on.
    void nextValuesLabelledApart_data() {
        QTest::addColumn<QStringList>("Fields");
        QTest::addColumn<QString>("Line");
        QTest::addColumn<QStringList>("Labels");
        QTest::newRow("primes") << QStringList{"2", "3", "5", "7", "11", "13", "17"}
                                << QStringLiteral(
                                       "N\u00e4chster Wert: F(8) = 19 (Primzahlen), F(8) = 72 (nach der Formel)")
                                << QStringList{"19 (Primzahlen)", "72 (Formel)"};
        QTest::newRow("powers of two") << QStringList{"1", "2", "4", "8", "16", "32", "64"}
                                       << QStringLiteral(
                                              "N\u00e4chster Wert: F(8) = 128 (nach der Regel), F(8) = 127 "
                                              "(nach der Formel)")
                                       << QStringList{"128 (Regel)", "127 (Formel)"};
        QTest::newRow("full range") << FullRange
                                    << QStringLiteral(
                                           "N\u00e4chster Wert: F(9) = -2147483648 (nach der Regel), F(9) = "
                                           "547608330112 (nach der Formel)")
                                    << QStringList{"\u22122147483648 (Regel)", "547608330112 (Formel)"};
        QTest::newRow("polynomial only") << QStringList{"1", "2", "4", "8", "10", "20", "40"}
                                         << QStringLiteral("N\u00e4chster Wert: F(8) = 1") << QStringList{};
    }

    // Each way of going on is labelled at its marker with its value and source, the line below the
    // graph names the other ways first, and no two markers or labels on screen cover each other.
    void nextValuesLabelledApart() {
        QFETCH(QStringList, Fields);
        QFETCH(QString, Line);
        QFETCH(QStringList, Labels);
        OpenGraphOf(Fields);
        QCOMPARE(NextValueText(), Line);
        QVERIFY(QTest::qWaitForWindowExposed(Graph()));
        QCoreApplication::processEvents();
        const TGraphFrame Shown = Frame();
        const auto& Markers = Graph()->Content()->Data.Markers;
        QStringList Seen;
        QList<QRectF> Boxes;
        QList<QPointF> Centres;
        // Empty labels are skipped, so only drawn texts are compared with the expected list.
        for (std::size_t i = 0; i < Markers.size(); ++i) {
            for (std::size_t k = 0; k < Markers[i].Labels.size(); ++k) {
                if (Markers[i].Labels[k].empty()) {
                    continue;
                }
                Seen.append(QString::fromStdString(Markers[i].Labels[k]));
                const auto& Box = Shown.Labels[i][k];
                // Label boxes are stored relative to the frame's area, so its top-left corner is
                // added before they are compared with the plot.
                const QRectF Rect(Shown.Area.left() + Box.Left, Shown.Area.top() + Box.Top, Box.Width, Box.Height);
                QVERIFY(Shown.Area.contains(Rect));
                QVERIFY(!Rect.intersects(Shown.Plot()));
                QVERIFY(QFontMetricsF(Shown.Font).horizontalAdvance(Seen.last()) <= Rect.width());
                // Each box is checked against all earlier boxes, so no two labels on screen cover
                // each other.
                for (const QRectF& Other : Boxes) {
                    QVERIFY(!Rect.intersects(Other));
                }
                Boxes.append(Rect);
            }
            // Only the next-value markers are compared with one another; their centres must be at
            // least MarkerSize apart, so the rule and the formula at the same X sit side by side.
            if (Markers[i].Next) {
                for (const QPointF& Centre : Shown.Markers[qsizetype(i)]) {
                    for (const QPointF& Other : Centres) {
                        QVERIFY(QLineF(Centre, Other).length() >= Zelvanor2Impl1::MarkerSize);
                    }
                    Centres.append(Centre);
                }
            }
        }
        QCOMPARE(Seen, Labels);
    }

    // The replaced prompt records where each dialog would start and with which filter, then
    // answers "bild", without an ending, in the other format.
    void saveDialogRemembersFolderAndFormat() {
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QStringList Starts;
        QStringList Filters;
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString&, const QString& Start, const QString&,
                                                        const QString& Filter, const TSavePrompt::TAnswer& Answer) {
            Starts.append(Start);
            Filters.append(Filter);
            Answer(Folder.filePath(QStringLiteral("bild")), Zelvanor2Impl1::FilterOf(OtherFormat()));
        });
        Graph()->ContextMenu()->actions().value(1)->trigger();
        // The save is run twice. The first start is the Pictures folder with graph.png and the PNG
        // filter; the second starts in the folder just used, with the ending and filter of the
        // format just chosen.
        Graph()->ContextMenu()->actions().value(1)->trigger();
        const QString Ending = Zelvanor2Impl1::EndingOf(OtherFormat());
        QCOMPARE(Starts, (QStringList{QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
                                          QStringLiteral("/graph.png"),
                                      Folder.filePath(QStringLiteral("graph") + Ending)}));
        QCOMPARE(Filters, (QStringList{"PNG-Bild (*.png)", Zelvanor2Impl1::FilterOf(OtherFormat())}));
        // A name without an ending takes the chosen filter's ending, so "bild" is saved as "bild"
        // plus that ending, and no endungHinweis note is shown.
        QVERIFY(QFile::exists(Folder.filePath(QStringLiteral("bild") + Ending)));
        QCOMPARE(Graph()->findChild<QMessageBox*>(QStringLiteral("endungHinweis")), nullptr);
    }

    // A name's ending says the format; another ending gets the filter's, and a note says so.
    void saveNameEndingChoosesTheFormat_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Saved");
        QTest::addColumn<bool>("Note");
        const QString Ending = Zelvanor2Impl1::EndingOf(OtherFormat());
        // A typed .png ending wins over the chosen filter and gives no note. A .jpg ending is not
        // kept as the format: the filter's ending is appended, "bild.jpg" followed by .svg or
        // .pdf, and a note names the new file.
        QTest::newRow("PNG typed, other format chosen")
            << QStringLiteral("bild.png") << QStringLiteral("bild.png") << false;
        QTest::newRow("JPEG typed, other format chosen")
            << QStringLiteral("bild.jpg") << QStringLiteral("bild.jpg") + Ending << true;
    }

    void saveNameEndingChoosesTheFormat() {
        QFETCH(QString, Name);
        QFETCH(QString, Saved);
        QFETCH(bool, Note);
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString&, const QString&, const QString&,
                                                        const QString&, const TSavePrompt::TAnswer& Answer) {
            Answer(Folder.filePath(Name), Zelvanor2Impl1::FilterOf(OtherFormat()));
        });
        Graph()->ContextMenu()->actions().value(1)->trigger();
        // Exactly one file may exist afterwards, under the name expected.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{Saved});
        QFile File(Folder.filePath(Saved));
        QVERIFY(File.open(QIODevice::ReadOnly));
        // The PNG signature is present exactly when the saved name ends in .png.
        QCOMPARE(File.read(4) == QByteArray("\x89PNG"), Saved.endsWith(QLatin1String(".png")));
        auto* Box = Graph()->findChild<QMessageBox*>(QStringLiteral("endungHinweis"));
        QCOMPARE(Box != nullptr, Note);
        if (Note) {
            QVERIFY2(Box->text().contains(Saved), qPrintable(Box->text()));
            // The note is closed so it does not linger into the next row.
            Box->close();
        }
    }

    // This uses the real file dialog. The save entry only opens it and returns, so the visible one
    // is looked up among the top-level widgets.
    void saveDialogIsWideEnough() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        Graph()->ContextMenu()->actions().value(1)->trigger();
        // The entry opens the dialog and returns; the dialog waits for its answer.
        QPointer<QFileDialog> Dialog;
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (auto* Open = qobject_cast<QFileDialog*>(Candidate); Open != nullptr && Open->isVisible()) {
                Dialog = Open;
            }
        }
        QVERIFY(Dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Dialog));
        auto* Details = Dialog->findChild<QTreeView*>();
        // Column 0 is unhidden and detail view turned on, so the sum of all column size hints,
        // name column included, can be compared with the room in the view.
        Details->header()->setSectionHidden(0, false);
        Dialog->setViewMode(QFileDialog::Detail);
        QCoreApplication::processEvents();
        int Needed = 0;
        for (int Column = 1; Column < Details->header()->count(); ++Column) {
            Needed += Details->header()->sectionSizeHint(Column);
        }
        Needed += Details->header()->sectionSizeHint(0);
        const int Room = Details->viewport()->width();
        QCOMPARE(Dialog->selectedNameFilter(), QStringLiteral("PNG-Bild (*.png)"));
        QVERIFY2(Needed > 0 && Needed <= Room, qPrintable(QStringLiteral("%1 of %2").arg(Needed).arg(Room)));
        // Sizes in German, "72,5 KiB", in a column as wide as its widest.
        QCOMPARE(Dialog->locale().language(), QLocale::German);
        // The size column must be at least as wide as its hint, and every size text in the folder
        // shown must fit into it.
        QVERIFY(Details->header()->sectionSize(1) >= Details->header()->sectionSizeHint(1));
        const QModelIndex Folder = Details->rootIndex();
        for (int Row = 0; Row < Details->model()->rowCount(Folder); ++Row) {
            const QString Size = Details->model()->index(Row, 1, Folder).data().toString();
            QVERIFY2(Details->fontMetrics().horizontalAdvance(Size) <= Details->header()->sectionSize(1),
                     qPrintable(Size));
        }
        // Rejecting the dialog must delete it and must not lead to any message.
        Dialog->reject();
        QTRY_VERIFY(Dialog == nullptr);
        QCOMPARE(OpenMessage(), nullptr);
    }

    // Screen readers must announce the chart's viewport with the Chart role and the name "Graph".
    void chartIsAChartToAScreenReader() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(GraphView());
        QVERIFY(Chart != nullptr);
        QCOMPARE(Chart->role(), QAccessible::Chart);
        QCOMPARE(Chart->text(QAccessible::Name), QStringLiteral("Graph"));
    }

    // A dark palette must darken the graph already open and also any graph opened later, while the
    // yellow fill stays yellow.
    void darkPaletteGivesADarkChart() {
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QVERIFY(!Graph()->Look().Dark);
        const TPaletteGuard Dark(DarkPalette());
        // The open graph follows, and so does one opened afterwards.
        QTRY_VERIFY(Graph()->Look().Dark);
        QVERIFY(Graph()->Look().Background.lightness() < 128);
        const QImage Painted = GraphView()->grab().toImage();
        // A pixel three points below the plot's centre must be dark in the grabbed picture, so the
        // painting itself follows the palette, not only the Look values.
        QVERIFY(Painted.pixelColor(Frame().Plot().center().toPoint() + QPoint(0, 3)).lightness() < 128);
        QCOMPARE(QColor::fromRgb(QRgb(Set("fortsetzung")->Fill.value())), QColor(Qt::yellow));
        Graph()->close();
        // Eight values make fields 6 and 7 yellow, so the loop below sees both kinds of field.
        Calculate({"1", "2", "4", "8", "10", "20", "40", "80"});
        Action("aGraph")->trigger();
        QTRY_VERIFY(GraphShown());
        QVERIFY(Graph()->Look().Dark);
        // On the dark background the marker outline has to be light.
        QVERIFY(Graph()->Look().MarkerOutline.lightness() >= 128);
        // The yellow fields keep black text; the others follow the palette.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Field(i)->palette().color(QPalette::Text), i >= 6 ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
};

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
