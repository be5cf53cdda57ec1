#include "IconImage.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

namespace lumetrix {

QImage IconImage(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? std::max(qGuiApp->devicePixelRatio(), 1.0) : 1.0;
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QImage image;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
    } else {
        QImageReader reader(path);
        reader.setScaledSize(pixels);
        image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return {};
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace lumetrix
