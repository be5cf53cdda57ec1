#include "IconImage.h"

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace lumetrix {

QImage IconImage(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImageReader reader(path);
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace lumetrix
