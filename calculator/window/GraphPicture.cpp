// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/GraphPicture.h"

#include <QBuffer>
#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <array>
#include <cerrno>

namespace Zelvanor2Impl1 {

namespace {

// Pixels per device-independent pixel of the raster picture.
constexpr int PictureScale = 2;

struct TKnownError {
    int Code;
    const char* Text;
};

// The causes a user can do something about.
const std::array<TKnownError, 7> KnownErrors{{
    {ENOSPC, "Auf dem Datentr\u00e4ger ist kein Platz mehr frei."},
    {EACCES, "Sie haben keine Berechtigung, dort zu schreiben."},
    {EPERM, "Sie haben keine Berechtigung, dort zu schreiben."},
    {EROFS, "Der Datentr\u00e4ger ist schreibgesch\u00fctzt."},
    {ENOENT, "Den Ordner gibt es nicht."},
    {ENOTDIR, "Ein Teil des Pfads ist eine Datei, kein Ordner."},
    {ENAMETOOLONG, "Der Name ist zu lang."},
}};

// Draws the chart at its size with Painter: in a scene of its own for the time, laid out at once.
void Draw(QChart& Chart, QPainter& Painter) {
    QGraphicsScene Scene;
    Scene.addItem(&Chart);
    Chart.layout()->activate();
    const QRectF Area(QPointF(0, 0), Chart.size());
    Scene.render(&Painter, Area, Area);
    Scene.removeItem(&Chart);
}

QByteArray Svg(const TPictureSource& Source) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    const QSize Size = Source.Chart.size().toSize();
    Generator.setSize(Size);
    Generator.setViewBox(QRect(QPoint(0, 0), Size));
    Generator.setTitle(Source.Title);
    Generator.setDescription(Source.Description);
    QPainter Painter(&Generator);
    Painter.setRenderHint(QPainter::Antialiasing);
    // White to the edges, as the raster picture: the chart's background leaves a border.
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    Draw(Source.Chart, Painter);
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

QImage RasterPicture(const TPictureSource& Source) {
    QImage Image(Source.Chart.size().toSize() * PictureScale, QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(PictureScale);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Draw(Source.Chart, Painter);
    return Image;
}

void CopyPicture(const TPictureSource& Source) {
    const QImage Image = RasterPicture(Source);
    auto* Data = new QMimeData;
    Data->setImageData(Image);
    Data->setData(QStringLiteral("image/png"), Png(Image));
    QGuiApplication::clipboard()->setMimeData(Data);
}

bool IsSvgPath(const QString& Path) { return Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

std::optional<QString> SavePicture(const TPictureSource& Source, const QString& Path) {
    // Made in memory first, so that a full disk or a lost drive shows up as a failed write of the
    // file, the same for both formats.
    const QByteArray Bytes = IsSvgPath(Path) ? Svg(Source) : Png(RasterPicture(Source));
    QSaveFile File(Path);
    if (File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.commit()) {
        return std::nullopt;
    }
    return FileErrorText(File.errorString());
}

QString FileErrorText(const QString& SystemText) {
    for (const TKnownError& Known : KnownErrors) {
        // Qt gives some causes in English or in its own translation, the others in the system's words.
        const QString System = qt_error_string(Known.Code);
        if (SystemText == System ||
            SystemText == QCoreApplication::translate("QIODevice", System.toLatin1().constData())) {
            return QString::fromUtf8(Known.Text);
        }
    }
    return SystemText;
}

QString SaveErrorText(const QString& Path, const QString& Reason) {
    return QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

}  // namespace Zelvanor2Impl1
