// lumetrix-render-icon: renders one SVG file to PNGs of given sizes. The build uses it for
// the fixed-size PNG copies of the application icon that the hicolor theme wants.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// "48" is 48 × 48; "88x31" is 88 × 31.
QSize ParseSize(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts.value(0).toInt(&okWidth);
    const int height = parts.size() == 2 ? parts[1].toInt(&okHeight) : width;
    if (parts.size() > 2 || !okWidth || (parts.size() == 2 && !okHeight) || width <= 0 ||
        height <= 0 || width > 4096 || height > 4096)
        return {};
    return {width, height};
}

} // namespace

// No application object: the pictures are shapes only (no text, so no fonts), and the
// raster painter needs nothing more. Without one the tool also needs no display.
int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: lumetrix-render-icon INPUT.svg SIZE|WxH "
                             "OUTPUT.png [SIZE OUTPUT]...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "lumetrix-render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        const QSize size = ParseSize(args[i]);
        if (!size.isValid()) {
            std::fprintf(stderr, "lumetrix-render-icon: bad size: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(args[i + 1], "PNG")) {
            std::fprintf(stderr, "lumetrix-render-icon: cannot write %s\n",
                         qPrintable(args[i + 1]));
            return 1;
        }
    }
    return 0;
}
