// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/window/GraphPicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace Zelvanor2Impl1 {

namespace {

bool WriteSvg(const TPictureSource& Source, QIODevice& Device) {
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Device);
    Generator.setSize(Source.Widget.size());
    Generator.setViewBox(Source.Widget.rect());
    Generator.setTitle(Source.Title);
    Generator.setDescription(Source.Description);
    QPainter Painter;
    if (!Painter.begin(&Generator)) {
        return false;
    }
    Source.Widget.render(&Painter);
    return Painter.end();
}

}  // namespace

QImage RasterPicture(const TPictureSource& Source) { return Source.Widget.grab().toImage(); }

void CopyPicture(const TPictureSource& Source) {
    const QImage Image = RasterPicture(Source);
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    auto* Data = new QMimeData;
    Data->setImageData(Image);
    Data->setData(QStringLiteral("image/png"), Png);
    QGuiApplication::clipboard()->setMimeData(Data);
}

bool IsSvgPath(const QString& Path) { return Path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

std::optional<QString> SavePicture(const TPictureSource& Source, const QString& Path) {
    QSaveFile File(Path);
    bool Written = File.open(QIODevice::WriteOnly);
    if (Written) {
        Written = IsSvgPath(Path) ? WriteSvg(Source, File) : RasterPicture(Source).save(&File, "PNG");
        Written = Written && File.commit();
    }
    if (Written) {
        return std::nullopt;
    }
    return File.errorString();
}

QString SaveErrorText(const QString& Path, const QString& Reason) {
    return QStringLiteral("Das Bild konnte nicht gespeichert werden:\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(Path), Reason);
}

}  // namespace Zelvanor2Impl1
