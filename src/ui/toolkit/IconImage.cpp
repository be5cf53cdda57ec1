#include "IconImage.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QtMath>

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
    // Copied, so that the image owns its pixels.
    return QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(),
                  pixels.height(), rowBytes, QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// SVG pictures too, through the image reader's SVG plug-in: the SVG library is loaded only
// when a picture is wanted at a size that does not come pre-rendered, not at every start.
QImage ReadScaled(const QString& path, QSize pixels)
{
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
    QImage image = PreRendered(path, pixels);
    if (image.isNull())
        image = ReadScaled(path, pixels);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace lumetrix
