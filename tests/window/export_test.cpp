// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The export room on its own: the table of file formats, and a painting written in each of them
// at the size, the scale and on the page it asks for.
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calculator/window/paper/Export.h"

using Zelvanor2Impl1::TFileFormat;
using Zelvanor2Impl1::TPainting;

namespace {

// What the painting routine was given, the last time it ran.
struct TSeenDevice {
    int Runs = 0;
    int Dpi = 0;
    QSize Pixels;
};

// A painting whose left half of its size is black; it notes the device it was painted on.
TPainting HalfBlack(TSeenDevice& Seen) {
    const QSize Size(300, 200);
    return {.Paint =
                [&Seen, Size](QPainter& Painter, const QPaintDevice& Device, int /*Page*/) {
                    ++Seen.Runs;
                    Seen.Dpi = Device.logicalDpiX();
                    Seen.Pixels = QSize(Device.width(), Device.height());
                    Painter.fillRect(QRectF(0, 0, Size.width() / 2.0, Size.height()), Qt::black);
                },
            .Title = QStringLiteral("Halb schwarz"),
            .Description = QStringLiteral("Eine Fl\u00e4che, zur H\u00e4lfte schwarz"),
            .Size = Size,
            .RasterScale = 2};
}

// What pdfinfo says of the file at Path.
QString PdfInfo(const QString& Path) {
    QProcess Info;
    Info.start(QStringLiteral("pdfinfo"), {Path});
    if (!Info.waitForFinished(20000)) {
        return {};
    }
    return QString::fromUtf8(Info.readAllStandardOutput());
}

// The file that WritePainting makes of Painting in Format.
QByteArray Written(const TPainting& Painting, TFileFormat Format) {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("bild"));
    if (!Folder.isValid() || Zelvanor2Impl1::WritePainting(Painting, Format, Path)) {
        return {};
    }
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    // The save dialog's filters name their endings, in the order PNG, SVG, PDF; each row is found
    // by its format.
    void formatTable() {
        const auto Rows = Zelvanor2Impl1::FileFormats();
        QCOMPARE(Rows.size(), std::size_t(3));
        const QList<TFileFormat> Order{TFileFormat::Png, TFileFormat::Svg, TFileFormat::Pdf};
        const QStringList Filters{"PNG-Bild (*.png)", "SVG-Grafik (*.svg)", "PDF-Dokument (*.pdf)"};
        for (qsizetype i = 0; i < Order.size(); ++i) {
            const auto& Row = Rows[std::size_t(i)];
            QCOMPARE(Row.Format, Order[i]);
            QCOMPARE(&Zelvanor2Impl1::RowOf(Order[i]), &Row);
            QCOMPARE(Zelvanor2Impl1::FilterOf(Order[i]), Filters[i]);
            QVERIFY(Row.Filter.endsWith(QStringLiteral("(*") + Row.Ending + QLatin1Char(')')));
        }
        QVERIFY(Zelvanor2Impl1::CanWrite(TFileFormat::Png));
        QVERIFY(Zelvanor2Impl1::CanWrite(TFileFormat::Pdf));
        QCOMPARE(Zelvanor2Impl1::CanWrite(TFileFormat::Svg), Zelvanor2Impl1::CanWriteSvg());
    }

    // Every format the build writes makes a file of its kind, painted once.
    void eachFormatWritesItsKind_data() {
        QTest::addColumn<int>("Format");
        QTest::addColumn<QByteArray>("Start");
        const QList<std::pair<TFileFormat, QByteArray>> Kinds{
            {TFileFormat::Png, "\x89PNG"}, {TFileFormat::Svg, "<?xml"}, {TFileFormat::Pdf, "%PDF-"}};
        for (const auto& [Format, Start] : Kinds) {
            if (Zelvanor2Impl1::CanWrite(Format)) {
                QTest::newRow(qPrintable(Zelvanor2Impl1::EndingOf(Format))) << int(Format) << Start;
            }
        }
    }

    void eachFormatWritesItsKind() {
        QFETCH(int, Format);
        QFETCH(QByteArray, Start);
        TSeenDevice Seen;
        const QByteArray Bytes = Written(HalfBlack(Seen), TFileFormat(Format));
        QVERIFY2(Bytes.startsWith(Start), Bytes.left(16).constData());
        QCOMPARE(Seen.Runs, 1);
    }

    // Units are scaled to the raster's pixels: the black half ends in the middle.
    void rasterIsAtItsScale() {
        TSeenDevice Seen;
        const TPainting Painting = HalfBlack(Seen);
        QImage Image;
        QVERIFY(Image.loadFromData(Written(Painting, TFileFormat::Png), "PNG"));
        const QSize Size = Painting.Size;
        QCOMPARE(Image.size(), Size * Painting.RasterScale);
        QCOMPARE(Image.pixelColor(Size.width() - 2, Size.height()), QColor(Qt::black));
        QCOMPARE(Image.pixelColor(Size.width() + 2, Size.height()), QColor(Qt::white));
    }

    // An SVG file's units are the painting's, 96 to the inch, and it carries the title and the
    // description.
    void svgIsInUnits() {
        if (!Zelvanor2Impl1::CanWriteSvg()) {
            QSKIP("This build writes no SVG.");
        }
        TSeenDevice Seen;
        const TPainting Painting = HalfBlack(Seen);
        const QString Text = QString::fromUtf8(Written(Painting, TFileFormat::Svg));
        QVERIFY2(Text.contains(QStringLiteral("viewBox=\"0 0 300 200\"")), qPrintable(Text.left(600)));
        QVERIFY2(Text.contains(QStringLiteral("width=\"79.375mm\"")), qPrintable(Text.left(600)));
        QVERIFY(Text.contains(QStringLiteral("<title>Halb schwarz</title>")));
        QVERIFY(Text.contains(Painting.Description));
    }

    // A PDF page is the painting's size at 3/4 of a point to a unit, or the sheet it asks for; the
    // routine paints on the page within its margins, in the pixels of the painting's resolution.
    void pdfPage_data() {
        QTest::addColumn<bool>("OnA4");
        QTest::addColumn<QString>("Page");
        QTest::newRow("the picture's size") << false << QStringLiteral("225 x 150 pts");
        QTest::newRow("a sheet of paper") << true << QStringLiteral("595 x 842 pts (A4)");
    }

    void pdfPage() {
        QFETCH(bool, OnA4);
        QFETCH(QString, Page);
        TSeenDevice Seen;
        TPainting Painting = HalfBlack(Seen);
        if (OnA4) {
            Painting.Page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                        QPageLayout::Millimeter);
            Painting.PdfResolution = 1200;
        }
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const QString Path = Folder.filePath(QStringLiteral("bild.pdf"));
        QCOMPARE(Zelvanor2Impl1::WritePainting(Painting, TFileFormat::Pdf, Path), std::nullopt);
        QCOMPARE(Seen.Dpi, Painting.PdfResolution);
        QCOMPARE(Seen.Pixels, OnA4 ? Painting.Page->paintRectPixels(Painting.PdfResolution).size() : Painting.Size);
        // A Windows program under Wine cannot start poppler's tools, which read the file here.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QSKIP("No pdfinfo to read the file with (a Windows program under Wine has none).");
        }
        const QString Info = PdfInfo(Path);
        QCOMPARE(QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]*)")).match(Info).captured(1), Page);
        QVERIFY2(QRegularExpression(QStringLiteral("Title:\\s+Halb schwarz\\n")).match(Info).hasMatch(),
                 qPrintable(Info));
    }

    // A painting that cannot be written says why in German and leaves nothing behind.
    void failedWriteSaysWhy() {
        TSeenDevice Seen;
        QTemporaryDir Folder;
        QVERIFY(Folder.isValid());
        const std::optional<QString> Failure = Zelvanor2Impl1::WritePainting(
            HalfBlack(Seen), TFileFormat::Pdf, Folder.filePath(QStringLiteral("fehlt/bild.pdf")));
        QCOMPARE(Failure.value_or(QString()), QStringLiteral("Den Ordner gibt es nicht."));
        QVERIFY(QDir(Folder.path()).isEmpty());
        QCOMPARE(Zelvanor2Impl1::SaveErrorText(QStringLiteral("Das Bild"), QStringLiteral("a/b.pdf"), *Failure),
                 QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\nDen Ordner gibt es nicht.")
                     .arg(QDir::toNativeSeparators(QStringLiteral("a/b.pdf"))));
    }
};

QTEST_MAIN(ExportTest)
#include "export_test.moc"
