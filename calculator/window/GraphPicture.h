// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class QFont;
class QPainter;

namespace Zelvanor2Impl1 {

struct TGraphContent;

// The graph as a picture to take away, the same for the clipboard, a file and the worksheet: in
// the light colours of paper, at a size of its own whatever the window's (and a font of a fixed
// size), as a raster image at twice that in pixels so that it prints sharp, as an SVG or a PDF
// vector file. Title and Description name the picture's content inside a vector file.
struct TPictureSource {
    const TGraphContent& Content;
    QString Title;
    QString Description;
};

// The picture's size in device-independent pixels, and its font.
[[nodiscard]] QSize PictureSize();
[[nodiscard]] QFont PictureFont();

// Pixels per device-independent pixel of the raster picture.
constexpr int PictureScale = 2;

[[nodiscard]] QImage RasterPicture(const TPictureSource& Source);

// Puts the raster picture on the clipboard, as an image for Qt programs and as PNG bytes for
// every other.
void CopyPicture(const TPictureSource& Source);

enum class TPictureFormat { Png, Svg, Pdf };

// Whether this build writes SVG files (it does where Qt SVG was found).
[[nodiscard]] bool CanWriteSvg();

// The format a file name asks for by its ending, in any case: ".svg" (where SVG can be written)
// or ".pdf"; every other name gets PNG.
[[nodiscard]] TPictureFormat PictureFormatOf(const QString& Path);

// The save dialog's filters, PNG first, and the filter of each format.
[[nodiscard]] QStringList PictureFilters();
[[nodiscard]] QString FilterOf(TPictureFormat Format);
[[nodiscard]] QString EndingOf(TPictureFormat Format);

// Writes Bytes to Path, whole or not at all: they go beside the target first and are renamed
// over it at the end. Returns the reason, in German, when the file could not be written.
[[nodiscard]] std::optional<QString> WriteWhole(const QByteArray& Bytes, const QString& Path);

// Writes the picture to Path in the format its name asks for, as WriteWhole does.
[[nodiscard]] std::optional<QString> SavePicture(const TPictureSource& Source, const QString& Path);

// The reason a file could not be written, from the system's text for it: the common causes in
// German, any other as the system says it.
[[nodiscard]] QString FileErrorText(const QString& SystemText);

// Why an existing file may not be replaced, in German, from the system's code for a write to it (0
// for none) and whether it is marked read-only (its owner may not write it, as Windows' read-only
// attribute says): a write-protected disk first, then the mark, which holds even for a user who
// could write anyway (root), as it does on Windows. Nothing where the file may be replaced.
[[nodiscard]] std::optional<QString> ReplaceRefusal(int Code, bool ReadOnly);

// The message for a picture that could not be saved to Path.
[[nodiscard]] QString SaveErrorText(const QString& Path, const QString& Reason);

// An SVG file's font families with the generic "sans-serif" after them, so that a browser
// without the families named draws its own sans-serif font.
[[nodiscard]] QByteArray WithGenericFont(const QByteArray& Svg);

}  // namespace Zelvanor2Impl1
