// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph's picture copied to the clipboard and saved, read back from the files it writes.
#include "tests/window/WindowFixture.h"

using namespace WindowTests;

// Qt Test runs each private slot as a test: initTestCase once before all, init before and cleanup
// after every test, so each test opens its own graph.
class WindowPicturesTest : public TWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { InitTestCase(); }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void pictureIsCopied() {
        // The same seven values are used in every test here; from them come the formula −41/720·X⁶
        // and the next value F(8) = 1 that the saved files are checked for.
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // The chart itself, at twice its size in pixels, to print sharp.
        const QSize Expected = PictureSize();
        // Clearing first keeps a picture left from an earlier test, of the same size, from passing
        // the comparison below.
        QGuiApplication::clipboard()->clear();
        Graph()->activateWindow();
        // The shortcut only reaches the graph once it is the active window; QTRY_COMPARE polls
        // until it is or the timeout fails the test.
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        QTest::keyClick(Graph(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
        // The menu is owned here and deleted at the end of the test; its entries are checked by
        // count and text, copy first, then save with an ellipsis.
        const std::unique_ptr<QMenu> Menu = Graph()->ContextMenu();
        const QList<QAction*> Entries = Menu->actions();
        QCOMPARE(Entries.size(), 2);
        QCOMPARE(Entries[0]->text(), QStringLiteral("Bild kopieren"));
        QCOMPARE(Entries[1]->text(), QStringLiteral("Bild speichern \u2026"));
        QGuiApplication::clipboard()->clear();
        // Triggering the entry directly copies without the menu ever being shown.
        Entries[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), Expected);
    }

    // Typed is the name entered in the prompt, Filter the filter chosen and Saved the one file
    // expected: an ending that is typed wins over the filter, even in upper case ("BILD.PNG" with
    // the PDF filter stays PNG), and a name without one takes the filter's ("bild" with the PDF
    // filter gives "bild.pdf").
    void pictureIsSaved_data() {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QString>("Saved");
        QTest::newRow("png") << QStringLiteral("graph.png") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.png");
        QTest::newRow("upper-case ending")
            << QStringLiteral("BILD.PNG") << QStringLiteral("PDF-Dokument (*.pdf)") << QStringLiteral("BILD.PNG");
        // Where the build writes SVG.
        if (Zelvanor2Impl1::CanWriteSvg()) {
            // These rows run only in a build that writes SVG, as its filter is offered only then.
            QTest::newRow("svg typed, png filter")
                << QStringLiteral("bild.svg") << QStringLiteral("PNG-Bild (*.png)") << QStringLiteral("bild.svg");
            QTest::newRow("upper-case ending, svg filter")
                << QStringLiteral("BILD.PNG") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("BILD.PNG");
            QTest::newRow("no ending, svg filter")
                << QStringLiteral("bild") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("bild.svg");
        }
        QTest::newRow("pdf") << QStringLiteral("graph.pdf") << QStringLiteral("PNG-Bild (*.png)")
                             << QStringLiteral("graph.pdf");
        QTest::newRow("no ending, pdf filter")
            << QStringLiteral("bild") << QStringLiteral("PDF-Dokument (*.pdf)") << QStringLiteral("bild.pdf");
    }

    void pictureIsSaved() {
        QFETCH(QString, Typed);
        QFETCH(QString, Filter);
        QFETCH(QString, Saved);
        // The folder and the files saved into it are removed when the test ends.
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        QString AskedTitle;
        QString AskedStart;
        QString AskedFilters;
        // The prompt is replaced so that no modal dialog blocks the test: it records what was
        // asked and answers at once, and the checks after the key click rely on that answer being
        // given during it.
        Graph()->findChild<TSavePrompt*>()->Replace([&](QWidget*, const QString& Title, const QString& Start,
                                                        const QString& Filters, const QString&,
                                                        const TSavePrompt::TAnswer& Answer) {
            AskedTitle = Title;
            AskedStart = Start;
            AskedFilters = Filters;
            Answer(Folder.filePath(Typed), Filter);
        });
        Graph()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Graph());
        QTest::keyClick(Graph(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(AskedTitle, QStringLiteral("Graph speichern"));
        QCOMPARE(AskedStart,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/graph.png"));
        // The filters are joined by ";;" as Qt's file dialogs take them, and the SVG one is listed
        // only where the build can write it.
        QCOMPARE(AskedFilters, Zelvanor2Impl1::CanWriteSvg()
                                   ? QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)")
                                   : QStringLiteral("PNG-Bild (*.png);;PDF-Dokument (*.pdf)"));
        // Exactly one file, under the expected name, so the picture was not also written under a
        // second ending.
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList{Saved});
        // No message box is open, so the save reported no failure.
        QCOMPARE(OpenMessage(), nullptr);
        QFile File(Folder.filePath(Saved));
        QVERIFY(File.open(QIODevice::ReadOnly));
        if (Saved.endsWith(QStringLiteral(".pdf"))) {
            // One page, whose text holds the formula in school notation and the next value.
            QVERIFY(File.read(5) == "%PDF-");
            const QString Text = PdfText(Folder.filePath(Saved));
            QCOMPARE(PdfPages(Folder.filePath(Saved)), 1);
            QVERIFY2(Text.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Text));
            QVERIFY(Text.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else if (Saved.endsWith(QStringLiteral(".svg"))) {
            // A real vector file: SVG markup with the formula as its title and as text drawn.
            QXmlStreamReader Reader(&File);
            QString Title;
            QString Drawn;
            QString ViewBox;
            QStringList Fonts;
            // Set by any image element, which would mean a bitmap wrapped in SVG instead of vector
            // drawing.
            bool Raster = false;
            while (!Reader.atEnd()) {
                if (Reader.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (Reader.name() == QLatin1String("svg")) {
                    ViewBox = Reader.attributes().value(QStringLiteral("viewBox")).toString();
                } else if (Reader.name() == QLatin1String("image")) {
                    Raster = true;
                } else if (Reader.name() == QLatin1String("title")) {
                    Title = Reader.readElementText();
                } else if (Reader.name() == QLatin1String("text")) {
                    // Text split into child elements is joined back into one string.
                    Drawn += Reader.readElementText(QXmlStreamReader::IncludeChildElements);
                }
                // A browser without the families named takes its own sans-serif font.
                const QString Families = Reader.attributes().value(QStringLiteral("font-family")).toString();
                if (!Families.isEmpty()) {
                    Fonts.append(Families);
                    QVERIFY2(Families.endsWith(QStringLiteral(", sans-serif")), qPrintable(Families));
                }
            }
            QVERIFY2(!Reader.hasError(), qPrintable(Reader.errorString()));
            QVERIFY(!Raster);
            QVERIFY(!Fonts.isEmpty());
            const QSize Size = Zelvanor2Impl1::PictureSize();
            // The view box has the size of the picture in user units, so a picture of 800 by 500
            // gives "0 0 800 500".
            QCOMPARE(ViewBox, QStringLiteral("0 0 %1 %2").arg(Size.width()).arg(Size.height()));
            QCOMPARE(Title, LastResultLine());
            QVERIFY2(Drawn.contains(QStringLiteral("F(X) = \u221241/720\u00b7X\u2076")), qPrintable(Drawn));
            QVERIFY(Drawn.contains(QStringLiteral("N\u00e4chster Wert: F(8) = 1")));
        } else {
            QImage Picture;
            QVERIFY(Picture.loadFromData(File.readAll(), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
            // The picture has a size of its own, not the window's.
            Graph()->resize(Graph()->minimumSizeHint());
            QVERIFY(Graph()->SavePicture(Folder.filePath(Saved)));
            QVERIFY(Picture.load(Folder.filePath(Saved), "PNG"));
            QCOMPARE(Picture.size(), PictureSize());
        }
    }

    // The picture is checked both ways it leaves the window: copied to the clipboard and saved as
    // PNG.
    void pictureIsLightOnADarkPalette_data() {
        QTest::addColumn<bool>("Saved");
        QTest::newRow("copied") << false;
        QTest::newRow("saved") << true;
    }

    void pictureIsLightOnADarkPalette() {
        QFETCH(bool, Saved);
        const TPaletteGuard Dark(DarkPalette());
        OpenGraphOf({"1", "2", "4", "8", "10", "20", "40"});
        // Waits until the graph has taken up the dark palette, so the picture is made from a dark
        // window.
        QTRY_VERIFY(Graph()->Look().Dark);
        QImage Picture;
        QTemporaryDir Folder;
        if (Saved) {
            QVERIFY(Graph()->SavePicture(Folder.filePath(QStringLiteral("graph.png"))));
            QVERIFY(Picture.load(Folder.filePath(QStringLiteral("graph.png")), "PNG"));
        } else {
            QGuiApplication::clipboard()->clear();
            // The first context entry copies, as pictureIsCopied checks; the menu made here is
            // deleted at the end of this statement, after the trigger.
            Graph()->ContextMenu()->actions().value(0)->trigger();
            Picture = QGuiApplication::clipboard()->image();
        }
        QCOMPARE(Picture.size(), PictureSize());
        // Its edges are light all round, with no window frame or focus frame.
        for (int X = 0; X < Picture.width(); ++X) {
            // The two outermost rows at top and bottom; QColor's lightness runs from 0 to 255, so
            // 230 is close to white.
            for (int Y : {0, 1, Picture.height() - 2, Picture.height() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        for (int Y = 0; Y < Picture.height(); ++Y) {
            for (int X : {0, 1, Picture.width() - 2, Picture.width() - 1}) {
                QVERIFY2(Picture.pixelColor(X, Y).lightness() > 230, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            }
        }
        // It is not blank: the curve and the markers are in it.
        int Drawn = 0;
        // Every second pixel in both directions is sampled, a quarter of them: a picture of 800 by
        // 500 gives 400 × 250 = 100000 samples, of which more than 100 must be dark.
        for (int Y = 0; Y < Picture.height(); Y += 2) {
            for (int X = 0; X < Picture.width(); X += 2) {
                Drawn += Picture.pixelColor(X, Y).lightness() < 128 ? 1 : 0;
            }
        }
        QVERIFY(Drawn > 100);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included below; QTEST_MAIN makes the main function
// that runs these tests.
QTEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
