#include "IconImage.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtMath>
#include <cstring>

namespace lumetrix {

namespace {

// ":/icons/NAME.svg" at N × N pixels may come pre-rendered as ":/icons/pixels/NAME-N.argb",
// premultiplied ARGB32 pixels row after row; a null image when it does not.
QImage PreRendered(const QString& path, QSize pixels)
{
    static const QString kFolder = QStringLiteral(":/icons/");
    static const QString kSuffix = QStringLiteral(".svg");
    if (pixels.width() != pixels.height() || !path.startsWith(kFolder) || !path.endsWith(kSuffix))
        return {};
    const QString name = path.mid(kFolder.size(), path.size() - kFolder.size() - kSuffix.size());
    const QResource resource(
        QStringLiteral(":/icons/pixels/%1-%2.argb").arg(name).arg(pixels.width()));
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.uncompressedData();
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    if (bytes.size() != rowBytes * pixels.height())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + y * rowBytes, std::size_t(rowBytes));
    return image;
}

} // namespace

QImage IconImage(const QString& path, QSize size)
{
    if (size.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? std::max(qGuiApp->devicePixelRatio(), 1.0) : 1.0;
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QImage image = PreRendered(path, pixels);
    if (image.isNull() && path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
    } else if (image.isNull()) {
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
