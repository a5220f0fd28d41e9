// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/views/GraphPicture.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "calculator/window/paper/Export.h"
#include "calculator/window/views/GraphPainter.h"

namespace Zelvanor2Impl1 {

namespace {

constexpr int PictureWidth = 720;
constexpr int PictureHeight = 500;
constexpr int PictureFontPixels = 13;

}  // namespace

QSize PictureSize() { return {PictureWidth, PictureHeight}; }

QFont PictureFont() {
    QFont Font = QGuiApplication::font();
    // The family the desktop's font resolves to, not an alias such as "Sans Serif", which a file
    // read elsewhere would not know.
    Font.setFamily(QFontInfo(Font).family());
    Font.setPixelSize(PictureFontPixels);
    return Font;
}

TPainting PicturePainting(const TPictureSource& Source) {
    const TGraphContent& Content = Source.Content;
    // Every device gets the picture at its own size, whatever the device's.
    const auto Paint = [&Content](QPainter& Painter, const QPaintDevice& /*Device*/, int /*Page*/) {
        const QRectF Area(QPointF(0, 0), QSizeF(PictureSize()));
        PaintGraph(Painter, Content, FrameOf(Content, Area, PictureFont()), PaperLook());
    };
    // A PDF file's page is the picture's size, and its device pixels are the picture's.
    return {.Paint = Paint,
            .Title = Source.Title,
            .Description = Source.Description,
            .Size = PictureSize(),
            .RasterScale = PictureScale};
}

QImage RasterPicture(const TPictureSource& Source) { return RasterImage(PicturePainting(Source)); }

void CopyPicture(const TPictureSource& Source) {
    const QImage Image = RasterPicture(Source);
    auto* Data = new QMimeData;
    Data->setImageData(Image);
    Data->setData(QStringLiteral("image/png"), PngBytes(Image));
    QGuiApplication::clipboard()->setMimeData(Data);
}

}  // namespace Zelvanor2Impl1
