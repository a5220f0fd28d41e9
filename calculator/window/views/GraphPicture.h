// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

class QFont;

namespace Zelvanor2Impl1 {

struct TGraphContent;
struct TPainting;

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

// The picture as a painting to write to a file, in PictureSize at PictureScale. It paints
// Source's content, which must outlive it.
[[nodiscard]] TPainting PicturePainting(const TPictureSource& Source);

}  // namespace Zelvanor2Impl1
