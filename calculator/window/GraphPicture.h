// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QChart;

namespace Zelvanor2Impl1 {

// The graph as a picture to take away, the same for the clipboard and for a file: the chart
// itself, drawn at its size, as a raster image at twice that in pixels so that it prints sharp, or
// as an SVG vector file. Title and Description name the picture's content inside an SVG file.
struct TPictureSource {
    QChart& Chart;
    QString Title;
    QString Description;
};

[[nodiscard]] QImage RasterPicture(const TPictureSource& Source);

// Puts the raster picture on the clipboard, as an image for Qt programs and as PNG bytes for
// every other.
void CopyPicture(const TPictureSource& Source);

// Whether Path names an SVG file (ending ".svg" in any case); every other name gets PNG.
[[nodiscard]] bool IsSvgPath(const QString& Path);

// Writes the picture to Path, whole or not at all: it goes beside the target first and is renamed
// over it at the end. Returns the reason, in German, when it could not be written.
[[nodiscard]] std::optional<QString> SavePicture(const TPictureSource& Source, const QString& Path);

// The reason a file could not be written, from the system's text for it: the common causes in
// German, any other as the system says it.
[[nodiscard]] QString FileErrorText(const QString& SystemText);

// The message for a picture that could not be saved to Path.
[[nodiscard]] QString SaveErrorText(const QString& Path, const QString& Reason);

}  // namespace Zelvanor2Impl1
