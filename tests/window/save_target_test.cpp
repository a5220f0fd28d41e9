// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file a name typed in the graph's save dialog goes to.

#include <QtTest>

#include "calculator/window/paper/SavePrompt.h"

using Zelvanor2Impl1::TSaveFormat;

namespace {

// The filter texts as the dialog shows them.
const QString Png = QStringLiteral("PNG-Bild (*.png)");
const QString Svg = QStringLiteral("SVG-Grafik (*.svg)");
// Each filter is paired with its ending; a format's number in the rows is its index here, 0 for
// PNG and 1 for SVG.
const QList<TSaveFormat> Formats{{Png, QStringLiteral(".png")}, {Svg, QStringLiteral(".svg")}};

}  // namespace

class SaveTargetTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the typed name and the chosen filter, and expects the path, the format index
    // and whether an ending was added.
    void target_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Filter");
        QTest::addColumn<QString>("Path");
        QTest::addColumn<int>("Format");
        QTest::addColumn<bool>("OtherEnding");
        QTest::newRow("no ending, PNG") << "/tmp/bild" << Png << "/tmp/bild.png" << 0 << false;
        QTest::newRow("no ending, SVG") << "/tmp/bild" << Svg << "/tmp/bild.svg" << 1 << false;
        // The ending names the format, whatever the filter.
        QTest::newRow("PNG with the SVG filter") << "/tmp/bild.png" << Svg << "/tmp/bild.png" << 0 << false;
        QTest::newRow("SVG with the PNG filter") << "/tmp/bild.svg" << Png << "/tmp/bild.svg" << 1 << false;
        // Endings are matched regardless of case, and the capitals stay in the path.
        QTest::newRow("in capitals") << "/tmp/BILD.SVG" << Png << "/tmp/BILD.SVG" << 1 << false;
        // An ending of no format the graph is saved in gets the filter's, and the note says so.
        QTest::newRow("JPEG with the SVG filter") << "/tmp/bild.jpg" << Svg << "/tmp/bild.jpg.svg" << 1 << true;
        QTest::newRow("PDF with the PNG filter") << "/tmp/bild.pdf" << Png << "/tmp/bild.pdf.png" << 0 << true;
        // Only a dot in the file's own name counts as an ending, not one in a folder.
        QTest::newRow("a dot in the folder only") << "/tmp/a.b/bild" << Png << "/tmp/a.b/bild.png" << 0 << false;
        // An empty filter matches none of Formats and falls back to the first format, PNG.
        QTest::newRow("an unknown filter") << "/tmp/bild" << QString() << "/tmp/bild.png" << 0 << false;
    }

    void target() {
        QFETCH(QString, Name);
        QFETCH(QString, Filter);
        QFETCH(QString, Path);
        QFETCH(int, Format);
        QFETCH(bool, OtherEnding);
        const Zelvanor2Impl1::TSaveTarget Target = Zelvanor2Impl1::SaveTarget(Name, Formats, Filter);
        QCOMPARE(Target.Path, Path);
        QCOMPARE(Target.Format, Format);
        QCOMPARE(Target.OtherEnding, OtherEnding);
    }

    // The note quotes the file names without their folder, lists the endings of both formats and
    // gives the name the file was saved under.
    void noteNamesBothFiles() {
        const auto Target = Zelvanor2Impl1::SaveTarget(QStringLiteral("/tmp/bild.jpg"), Formats, Svg);
        QCOMPARE(Zelvanor2Impl1::EndingAddedNote(QStringLiteral("/tmp/bild.jpg"), Target, Formats),
                 QStringLiteral("\u201ebild.jpg\u201c endet nicht auf .png oder .svg und ist darum als "
                                "\u201ebild.jpg.svg\u201c gespeichert."));
    }
};

// These tests run without an application object and call the two functions directly.
QTEST_APPLESS_MAIN(SaveTargetTest)
#include "save_target_test.moc"
