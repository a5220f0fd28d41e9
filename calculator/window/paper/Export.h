// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QPaintDevice;
class QPainter;

namespace Zelvanor2Impl1 {

// What the window takes away as a file: a routine that paints on any device, in units of 1/96
// inch (device-independent pixels), with what a file says about it. The graph's picture and the
// worksheet are paintings; a printer is one more device to paint them on.
struct TPainting {
    // Paints page Page (from 0) on Device, which is already the painter's; Device tells its
    // resolution and size.
    std::function<void(QPainter& Painter, const QPaintDevice& Device, int Page)> Paint;
    QString Title;
    // Said in an SVG file beside the title.
    QString Description{};
    // The size of a raster image or an SVG file, and of a PDF page where Page is not set.
    QSize Size{};
    // Pixels per unit of a raster image.
    int RasterScale = 1;
    // A PDF's page where it is a sheet of paper with margins rather than the size of the picture.
    std::optional<QPageLayout> Page{};
    // A PDF's device pixels to the inch: a printout's text is placed finer than a picture's 96.
    int PdfResolution = 96;
    // The pages of a PDF file or a printout; a raster image or an SVG file shows the first.
    int Pages = 1;
};

enum class TFileFormat { Png, Svg, Pdf };

// A file format a painting is written in: its ending, its filter in the save dialog, and its
// writer, which makes the whole file in memory; no writer where the build cannot write the
// format (SVG without Qt SVG).
struct TFileFormatRow {
    TFileFormat Format;
    QString Ending;
    QString Filter;
    QByteArray (*Write)(const TPainting& Painting);
};

// Every format, PNG first.
[[nodiscard]] std::span<const TFileFormatRow> FileFormats();
[[nodiscard]] const TFileFormatRow& RowOf(TFileFormat Format);
[[nodiscard]] QString FilterOf(TFileFormat Format);
[[nodiscard]] QString EndingOf(TFileFormat Format);
[[nodiscard]] bool CanWrite(TFileFormat Format);
// Whether this build writes SVG files (it does where Qt SVG was found).
[[nodiscard]] bool CanWriteSvg();

// The painting as a raster image, on white, with its device pixel ratio set to its scale.
[[nodiscard]] QImage RasterImage(const TPainting& Painting);
[[nodiscard]] QByteArray PngBytes(const QImage& Image);

// Writes the painting to Path in Format, whole or not at all, as WriteWhole does. Returns the
// reason, in German, when the file could not be written. Pre: CanWrite(Format).
[[nodiscard]] std::optional<QString> WritePainting(const TPainting& Painting, TFileFormat Format, const QString& Path);

// Writes Bytes to Path, whole or not at all: they go beside the target first and are renamed
// over it at the end. Returns the reason, in German, when the file could not be written.
[[nodiscard]] std::optional<QString> WriteWhole(const QByteArray& Bytes, const QString& Path);

// The reason a file could not be written, from the system's text for it: the common causes in
// German, any other as the system says it.
[[nodiscard]] QString FileErrorText(const QString& SystemText);

// Why an existing file may not be replaced, in German, from the system's code for a write to it (0
// for none) and whether it is marked read-only (its owner may not write it, as Windows' read-only
// attribute says): a write-protected disk first, then the mark, which holds even for a user who
// could write anyway (root), as it does on Windows. Nothing where the file may be replaced.
[[nodiscard]] std::optional<QString> ReplaceRefusal(int Code, bool ReadOnly);

// The message for a file that could not be saved to Path, for Subject: "Das Bild".
[[nodiscard]] QString SaveErrorText(const QString& Subject, const QString& Path, const QString& Reason);

// An SVG file's font families with the generic "sans-serif" after them, so that a browser
// without the families named draws its own sans-serif font.
[[nodiscard]] QByteArray WithGenericFont(const QByteArray& Svg);

}  // namespace Zelvanor2Impl1
