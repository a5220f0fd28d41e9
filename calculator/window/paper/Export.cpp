// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/paper/Export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <string_view>

#include "calculator/window/paper/FileErrors.h"

#if ZELVANOR_SVG
#include <QSvgGenerator>
#endif

namespace Zelvanor2Impl1 {

namespace {

// A painting's units to the inch, and the points of a PDF page to the inch.
constexpr int UnitsPerInch = 96;
// Each unit is 72/96 = 0.75 points, so a painting 800 units wide that sets no Page gets a PDF page
// 600 points wide.
constexpr double PointsPerUnit = 72.0 / UnitsPerInch;

// Only the first page is drawn, at the painting's raster scale, and then encoded as PNG.
QByteArray Png(const TPainting& Painting) { return PngBytes(RasterImage(Painting)); }

#if ZELVANOR_SVG
// The painting goes to a buffer in memory. Its view box equals its size, so one unit of the
// painting is one user unit of the SVG. Its font families then get the generic fallback.
QByteArray Svg(const TPainting& Painting) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    // Its width and height in millimetres are those of the painting's units, 96 to the inch, as
    // a browser takes them.
    Generator.setResolution(UnitsPerInch);
    Generator.setSize(Painting.Size);
    Generator.setViewBox(QRect(QPoint(0, 0), Painting.Size));
    Generator.setTitle(Painting.Title);
    Generator.setDescription(Painting.Description);
    QPainter Painter(&Generator);
    Painting.Paint(Painter, Generator, 0);
    Painter.end();
    return WithGenericFont(Bytes);
}
constexpr auto SvgWriter = &Svg;
#else
// Without Qt SVG, the SVG row has no writer, and CanWrite reports false for it.
constexpr QByteArray (*SvgWriter)(const TPainting&) = nullptr;
#endif

// One painter draws every page on the same writer. The page is either the painting's own layout or
// exactly the picture's size with no margins.
QByteArray Pdf(const TPainting& Painting) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setTitle(Painting.Title);
    Writer.setCreator(QStringLiteral("Zelvanor"));
    Writer.setResolution(Painting.PdfResolution);
    // ExactMatch keeps an unusual picture size as it is, rather than rounding it to a named paper
    // size.
    Writer.setPageLayout(Painting.Page ? *Painting.Page
                                       : QPageLayout(QPageSize(QSizeF(Painting.Size) * PointsPerUnit, QPageSize::Point,
                                                               QString(), QPageSize::ExactMatch),
                                                     QPageLayout::Portrait, QMarginsF()));
    QPainter Painter(&Writer);
    for (int Page = 0; Page < Painting.Pages; ++Page) {
        if (Page > 0) {
            // The writer already starts on a page, so a new page is added only before the second
            // and later pages.
            Writer.newPage();
        }
        Painting.Paint(Painter, Writer, Page);
    }
    Painter.end();
    return Bytes;
}

}  // namespace

std::span<const TFileFormatRow> FileFormats() {
    // The SVG row stays in the list even where its writer is null, so callers filter the list with
    // CanWrite.
    static const std::array<TFileFormatRow, 3> Rows{{
        {TFileFormat::Png, QStringLiteral(".png"), QStringLiteral("PNG-Bild (*.png)"), Png},
        {TFileFormat::Svg, QStringLiteral(".svg"), QStringLiteral("SVG-Grafik (*.svg)"), SvgWriter},
        {TFileFormat::Pdf, QStringLiteral(".pdf"), QStringLiteral("PDF-Dokument (*.pdf)"), Pdf},
    }};
    return Rows;
}

const TFileFormatRow& RowOf(TFileFormat Format) {
    const std::span<const TFileFormatRow> Rows = FileFormats();
    // Each of the three formats has a row, so the search always finds one.
    return *std::find_if(Rows.begin(), Rows.end(),
                         [Format](const TFileFormatRow& Row) { return Row.Format == Format; });
}

QString FilterOf(TFileFormat Format) { return RowOf(Format).Filter; }

QString EndingOf(TFileFormat Format) { return RowOf(Format).Ending; }

bool CanWrite(TFileFormat Format) { return RowOf(Format).Write != nullptr; }

bool CanWriteSvg() { return CanWrite(TFileFormat::Svg); }

QImage RasterImage(const TPainting& Painting) {
    // For example, a size of 400×300 at scale 2 gives 800×600 pixels. The device pixel ratio lets
    // Paint still draw in 400×300 units.
    QImage Image(Painting.Size * Painting.RasterScale, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Painting.RasterScale);
    // A fresh image's pixels are undefined, so the background is set before painting.
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painting.Paint(Painter, Image, 0);
    return Image;
}

QByteArray PngBytes(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

std::optional<QString> WritePainting(const TPainting& Painting, TFileFormat Format, const QString& Path) {
    // Made in memory first, so that a full disk or a lost drive shows up as a failed write of the
    // file, the same for every format.
    return WriteWhole(RowOf(Format).Write(Painting), Path);
}

std::optional<QString> WriteWhole(const QByteArray& Bytes, const QString& Path) {
    // QSaveFile refuses a file it may not replace with a sentence of its own, which names neither
    // the cause nor ends as a sentence.
    const QFileInfo Existing(Path);
    // This check applies only to an existing file, not a folder. A missing file or a folder is
    // left for QSaveFile to report.
    if (Existing.exists() && !Existing.isDir()) {
        // The owner's write bit stands for the read-only mark, as Qt shows Windows' attribute.
        const bool ReadOnly = !Existing.permissions().testFlag(QFileDevice::WriteOwner);
        if (std::optional<QString> Refusal =
                ReplaceRefusal(WriteRefusal(QFile::encodeName(Path).constData()), ReadOnly)) {
            return Refusal;
        }
    }
    QSaveFile File(Path);
    // A short write counts as a failure, as does a failed open. Commit renames the finished
    // temporary file over Path, so a failure leaves any old file untouched.
    if (File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.commit()) {
        return std::nullopt;
    }
    return FileErrorText(File.errorString());
}

QString FileErrorText(const QString& SystemText) {
    // The first known code whose wording matches, raw or translated, gives the German reason. Text
    // that matches none is returned unchanged.
    for (const TKnownFileError& Known : KnownFileErrors()) {
        // Qt gives some causes in English or in its own translation, the others in the system's words.
        const QString System = qt_error_string(Known.Code);
        if (SystemText == System ||
            SystemText == QCoreApplication::translate("QIODevice", System.toLatin1().constData())) {
            return QString::fromUtf8(Known.Text);
        }
    }
    return SystemText;
}

// Some traces: EROFS with ReadOnly gives the write-protected disk reason, EACCES without it gives
// no permission, and 0 with ReadOnly gives the read-only file reason.
std::optional<QString> ReplaceRefusal(int Code, bool ReadOnly) {
    const std::span<const TKnownFileError> Table = KnownFileErrors();
    const auto Known =
        std::find_if(Table.begin(), Table.end(), [Code](const TKnownFileError& Error) { return Error.Code == Code; });
    // Code 0 is never looked up, so it yields no table text.
    const char* const Text = Code != 0 && Known != Table.end() ? Known->Text : nullptr;
    const bool DiskWriteProtected = Text != nullptr && std::string_view(Text) == FileErrorReason::WriteProtected;
    if (ReadOnly && !DiskWriteProtected) {
        return QString::fromUtf8(FileErrorReason::ReadOnlyFile);
    }
    if (Code == 0) {
        return std::nullopt;
    }
    // A code missing from the table is worded by Qt.
    return Text != nullptr ? QString::fromUtf8(Text) : qt_error_string(Code);
}

QString SaveErrorText(const QString& Subject, const QString& Path, const QString& Reason) {
    // This gives the subject's line, the path with the system's separators, a blank line, and then
    // the reason.
    return QStringLiteral("%1 konnte nicht gespeichert werden:\n%2\n\n%3")
        .arg(Subject, QDir::toNativeSeparators(Path), Reason);
}

// For example, font-family="Arial" becomes "Arial, sans-serif", while a list already ending in
// sans-serif is kept. The text between matches is copied through unchanged.
QByteArray WithGenericFont(const QByteArray& Svg) {
    static const QRegularExpression Family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString Text = QString::fromUtf8(Svg);
    QString Result;
    qsizetype Last = 0;
    for (auto Match = Family.globalMatch(Text); Match.hasNext();) {
        const QRegularExpressionMatch One = Match.next();
        QString Families = One.captured(1);
        if (!Families.endsWith(QLatin1String("sans-serif"))) {
            Families += QStringLiteral(", sans-serif");
        }
        Result += Text.mid(Last, One.capturedStart() - Last);
        Result += QStringLiteral("font-family=\"%1\"").arg(Families);
        Last = One.capturedEnd();
    }
    Result += Text.mid(Last);
    return Result.toUtf8();
}

}  // namespace Zelvanor2Impl1
