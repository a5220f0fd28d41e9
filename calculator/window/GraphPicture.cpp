// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/GraphPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <string_view>

#include "calculator/window/FileErrors.h"
#include "calculator/window/GraphPainter.h"

#if ZELVANOR_SVG
#include <QSvgGenerator>
#endif

namespace Zelvanor2Impl1 {

namespace {

constexpr int PictureWidth = 720;
constexpr int PictureHeight = 500;
// 720 by 500 device-independent pixels, with text 13 pixels high in them.
constexpr int PictureFontPixels = 13;
// The vector files' device pixels are those of the picture: 96 to the inch, 72 points.
constexpr int PdfResolution = 96;
// 72 / 96 = 0.75, so the 720 by 500 picture is a PDF page of 540 by 375 points.
constexpr double PointsPerPixel = 72.0 / PdfResolution;

// Every format draws through this one call on an area of PictureSize at the origin, so each device
// must measure in the picture's pixels: a device pixel ratio for the raster image, the view box
// for SVG, the resolution for PDF.
void Draw(const TPictureSource& Source, QPainter& Painter) {
    const QRectF Area(QPointF(0, 0), QSizeF(PictureSize()));
    PaintGraph(Painter, Source.Content, FrameOf(Source.Content, Area, PictureFont()), PaperLook());
}

#if ZELVANOR_SVG
QByteArray Svg(const TPictureSource& Source) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    // Its width and height in millimetres are those of the picture's pixels, 96 to the inch, as
    // a browser takes them.
    Generator.setResolution(PdfResolution);
    Generator.setSize(PictureSize());
    // Size and view box are the same, so one SVG user unit is one picture pixel.
    Generator.setViewBox(QRect(QPoint(0, 0), PictureSize()));
    Generator.setTitle(Source.Title);
    Generator.setDescription(Source.Description);
    QPainter Painter(&Generator);
    Draw(Source, Painter);
    // The generator completes the document only when painting ends, so the bytes are read after
    // this.
    Painter.end();
    // The text is rewritten after painting so that each font-family attribute gets its generic
    // fallback.
    return WithGenericFont(Bytes);
}
#endif

QByteArray Pdf(const TPictureSource& Source) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setTitle(Source.Title);
    Writer.setCreator(QStringLiteral("Zelvanor"));
    Writer.setResolution(PdfResolution);
    const QSizeF Points = QSizeF(PictureSize()) * PointsPerPixel;
    // ExactMatch keeps the page at 540 by 375 points instead of a nearby standard size, and the
    // zero margins let the drawing fill the page.
    Writer.setPageLayout(QPageLayout(QPageSize(Points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter Painter(&Writer);
    Draw(Source, Painter);
    // The PDF is finished only when painting ends; before that Bytes is not a complete file.
    Painter.end();
    return Bytes;
}

QByteArray Png(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

}  // namespace

QSize PictureSize() { return {PictureWidth, PictureHeight}; }

QFont PictureFont() {
    QFont Font = QGuiApplication::font();
    // The family the desktop's font resolves to, not an alias such as "Sans Serif", which a file
    // read elsewhere would not know.
    Font.setFamily(QFontInfo(Font).family());
    // A pixel size, not a point size, so the text is the same size in the picture's pixels
    // whatever the screen's resolution.
    Font.setPixelSize(PictureFontPixels);
    return Font;
}

QImage RasterPicture(const TPictureSource& Source) {
    // 720 × 2 by 500 × 2 gives 1440 by 1000 pixels; with the ratio set to 2 the painter still
    // works in the 720 by 500 coordinates that Draw uses.
    QImage Image(PictureSize() * PictureScale, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(PictureScale);
    // A new QImage's pixels are uninitialised, so the paper's white is filled in before drawing.
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Draw(Source, Painter);
    return Image;
}

void CopyPicture(const TPictureSource& Source) {
    const QImage Image = RasterPicture(Source);
    // setMimeData hands the clipboard ownership of Data.
    auto* Data = new QMimeData;
    Data->setImageData(Image);
    Data->setData(QStringLiteral("image/png"), Png(Image));
    QGuiApplication::clipboard()->setMimeData(Data);
}

bool CanWriteSvg() { return ZELVANOR_SVG != 0; }

TPictureFormat PictureFormatOf(const QString& Path) {
    // The SVG ending counts only where SVG can be written; in a build without it, "Graph.SVG" gets
    // Png and SavePicture writes PNG bytes under that name.
    if (CanWriteSvg() && Path.endsWith(EndingOf(TPictureFormat::Svg), Qt::CaseInsensitive)) {
        return TPictureFormat::Svg;
    }
    if (Path.endsWith(EndingOf(TPictureFormat::Pdf), Qt::CaseInsensitive)) {
        return TPictureFormat::Pdf;
    }
    return TPictureFormat::Png;
}

QString FilterOf(TPictureFormat Format) {
    switch (Format) {
        case TPictureFormat::Svg:
            return QStringLiteral("SVG-Grafik (*.svg)");
        case TPictureFormat::Pdf:
            return QStringLiteral("PDF-Dokument (*.pdf)");
        case TPictureFormat::Png:
            // Png falls out of the switch to the shared return after it, which also answers a
            // value outside the enum.
            break;
    }
    return QStringLiteral("PNG-Bild (*.png)");
}

QString EndingOf(TPictureFormat Format) {
    switch (Format) {
        case TPictureFormat::Svg:
            return QStringLiteral(".svg");
        case TPictureFormat::Pdf:
            return QStringLiteral(".pdf");
        case TPictureFormat::Png:
            break;
    }
    return QStringLiteral(".png");
}

QStringList PictureFilters() {
    // PNG comes first and PDF last, with SVG between them only where it can be written.
    QStringList Filters{FilterOf(TPictureFormat::Png)};
    if (CanWriteSvg()) {
        Filters.append(FilterOf(TPictureFormat::Svg));
    }
    Filters.append(FilterOf(TPictureFormat::Pdf));
    return Filters;
}

std::optional<QString> WriteWhole(const QByteArray& Bytes, const QString& Path) {
    // QSaveFile refuses a file it may not replace with a sentence of its own, which names neither
    // the cause nor ends as a sentence.
    const QFileInfo Existing(Path);
    // Only an existing file is checked here; for a new name, or a path that is a directory,
    // QSaveFile reports the failure itself.
    if (Existing.exists() && !Existing.isDir()) {
        const bool ReadOnly = !Existing.permissions().testFlag(QFileDevice::WriteOwner);
        if (std::optional<QString> Refusal =
                ReplaceRefusal(WriteRefusal(QFile::encodeName(Path).constData()), ReadOnly)) {
            // A refusal returns before QSaveFile is made, so the existing file is not touched.
            return Refusal;
        }
    }
    QSaveFile File(Path);
    // The steps stop at the first failure, a short write included, and a QSaveFile destroyed
    // without commit discards its temporary file, leaving any old file as it was.
    if (File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.commit()) {
        return std::nullopt;
    }
    return FileErrorText(File.errorString());
}

std::optional<QString> SavePicture(const TPictureSource& Source, const QString& Path) {
    // Made in memory first, so that a full disk or a lost drive shows up as a failed write of the
    // file, the same for every format.
    QByteArray Bytes;
    // The Svg case is reached only where CanWriteSvg is true, because PictureFormatOf checks that
    // before choosing it.
    switch (PictureFormatOf(Path)) {
        case TPictureFormat::Svg:
#if ZELVANOR_SVG
            Bytes = Svg(Source);
#endif
            break;
        case TPictureFormat::Pdf:
            Bytes = Pdf(Source);
            break;
        case TPictureFormat::Png:
            Bytes = Png(RasterPicture(Source));
            break;
    }
    return WriteWhole(Bytes, Path);
}

QString FileErrorText(const QString& SystemText) {
    for (const TKnownFileError& Known : KnownFileErrors()) {
        // Qt gives some causes in English or in its own translation, the others in the system's words.
        const QString System = qt_error_string(Known.Code);
        // The first table entry whose text matches wins; a text that matches none is returned
        // unchanged.
        if (SystemText == System ||
            SystemText == QCoreApplication::translate("QIODevice", System.toLatin1().constData())) {
            return QString::fromUtf8(Known.Text);
        }
    }
    return SystemText;
}

std::optional<QString> ReplaceRefusal(int Code, bool ReadOnly) {
    const std::span<const TKnownFileError> Table = KnownFileErrors();
    const auto Known =
        std::find_if(Table.begin(), Table.end(), [Code](const TKnownFileError& Error) { return Error.Code == Code; });
    // A code of 0 never matches an entry, and a code missing from the table leaves Text null.
    const char* const Text = Code != 0 && Known != Table.end() ? Known->Text : nullptr;
    // The texts are compared by content, not by pointer.
    const bool DiskWriteProtected = Text != nullptr && std::string_view(Text) == FileErrorReason::WriteProtected;
    // Traced: ReadOnly with Code 0 or EACCES gives the read-only text, but ReadOnly with EROFS
    // gives the write-protected one; without ReadOnly, Code 0 gives nothing, EACCES its table
    // text, and a code not in the table the system's text.
    if (ReadOnly && !DiskWriteProtected) {
        return QString::fromUtf8(FileErrorReason::ReadOnlyFile);
    }
    if (Code == 0) {
        return std::nullopt;
    }
    return Text != nullptr ? QString::fromUtf8(Text) : qt_error_string(Code);
}

QString SaveErrorText(const QString& Path, const QString& Reason) {
    return QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

QByteArray WithGenericFont(const QByteArray& Svg) {
    static const QRegularExpression Family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString Text = QString::fromUtf8(Svg);
    QString Result;
    qsizetype Last = 0;
    // Text is copied piece by piece: Last marks the end of the previous match, so each stretch
    // between matches is kept as it is.
    for (auto Match = Family.globalMatch(Text); Match.hasNext();) {
        const QRegularExpressionMatch One = Match.next();
        QString Families = One.captured(1);
        // Traced: font-family="DejaVu Sans" becomes font-family="DejaVu Sans, sans-serif", while a
        // list that already ends in sans-serif stays as it is.
        if (!Families.endsWith(QLatin1String("sans-serif"))) {
            Families += QStringLiteral(", sans-serif");
        }
        Result += Text.mid(Last, One.capturedStart() - Last);
        Result += QStringLiteral("font-family=\"%1\"").arg(Families);
        Last = One.capturedEnd();
    }
    // Whatever follows the last match is appended, so a file without any font-family comes back
    // unchanged.
    Result += Text.mid(Last);
    return Result.toUtf8();
}

}  // namespace Zelvanor2Impl1
