#include "IconImage.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace lumetrix {

namespace {

// SVG pictures are drawn by the SVG renderer itself: going through the image reader would
// first look through every image plug-in installed, on the way to the first frame.
QImage ReadScaled(const QString& path, QSize pixels)
{
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImageReader reader(path);
    reader.setScaledSize(pixels);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage IconImage(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? std::max(qGuiApp->devicePixelRatio(), 1.0) : 1.0;
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QImage image = ReadScaled(path, pixels);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace lumetrix
