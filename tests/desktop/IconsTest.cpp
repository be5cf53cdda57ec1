// The pictures of the resource ":/icons": all there, all named, all drawn inside their
// canvas and visible at the small sizes the button faces and the desktop use.
#include "icons/IconNames.h"
#include "ui/toolkit/IconImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <vector>

namespace {

struct Coverage {
    int visible = 0;     // pixels with alpha above the threshold
    int transparent = 0; // pixels with alpha 0
};

constexpr int kVisibleAlpha = 64;

QImage Render(QSvgRenderer& renderer, const QSize& size,
              QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// Rows "svg", "size": every picture at every size.
void AddPictureRows(const std::vector<const char*>& pictures, const std::vector<int>& sizes)
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<int>("size");
    for (const char* path : pictures) {
        for (const int size : sizes)
            QTest::newRow(qPrintable(QStringLiteral("%1@%2").arg(QLatin1String(path)).arg(size)))
                << QString::fromLatin1(path) << size;
    }
}

Coverage Measure(const QImage& image, const QRect& area)
{
    Coverage coverage;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            coverage.visible += alpha > kVisibleAlpha ? 1 : 0;
            coverage.transparent += alpha == 0 ? 1 : 0;
        }
    }
    return coverage;
}

} // namespace

class IconsTest final : public QObject {
    Q_OBJECT

private slots:
    void everyResourceIsNamedOnce();
    void draws_data();
    void draws();
    void programIconAtThemeSizes_data();
    void programIconAtThemeSizes();
    void picturesAreTheirDrawings_data();
    void picturesAreTheirDrawings();
};

void IconsTest::everyResourceIsNamedOnce()
{
    QSet<QString> named;
    for (const char* path : lumetrix::icons::kAll) {
        const QString name = QString::fromLatin1(path);
        QVERIFY2(!named.contains(name), qPrintable(name));
        named.insert(name);
        QVERIFY2(QFile::exists(name), qPrintable(name));
    }
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files) {
        const QString path = QStringLiteral(":/icons/") + file;
        QVERIFY2(named.contains(path), qPrintable(path + QStringLiteral(" has no name")));
    }
    QCOMPARE(files.size(), named.size());
}

void IconsTest::draws_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : lumetrix::icons::kAll)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void IconsTest::draws()
{
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    // Text would be drawn in whatever font the machine has, and a reference would fetch
    // something from outside: both make the picture differ from one desktop to the next.
    QVERIFY2(!source.contains("<text"), "letters must be drawn as paths");
    QVERIFY2(!source.contains("href"), "no external or linked content");

    QSvgRenderer renderer(source);
    QVERIFY(renderer.isValid());
    const QSize size = renderer.defaultSize();
    const QRectF viewBox = renderer.viewBoxF();
    QVERIFY(!size.isEmpty());
    // A view box of another shape would be stretched when drawn at the stored size.
    QCOMPARE(viewBox.width() * size.height(), viewBox.height() * size.width());

    // At the size it is drawn at, 16 × 16 on most button faces (the banner at its own
    // size), something is drawn, but not a full rectangle.
    const QSize drawnSize = size.width() > 32 ? size : QSize(16, 16);
    const QImage small = Render(renderer, drawnSize);
    const Coverage drawn = Measure(small, small.rect());
    QVERIFY2(drawn.visible >= 16, qPrintable(QString::number(drawn.visible)));
    QVERIFY2(drawn.transparent > 0, "the picture fills its whole rectangle");

    // Drawn with a margin around the view box, nothing may lie in the margin: what lies
    // there is cut off at the stored size.
    constexpr int kScale = 8;
    const qreal margin = 0.25 * std::max(viewBox.width(), viewBox.height());
    renderer.setViewBox(viewBox.adjusted(-margin, -margin, margin, margin));
    const QSize bigSize((viewBox.size() + QSizeF(2 * margin, 2 * margin)).toSize() * kScale);
    const QImage big = Render(renderer, bigSize);
    const QRect inside(qRound(margin * kScale), qRound(margin * kScale),
                       qRound(viewBox.width() * kScale), qRound(viewBox.height() * kScale));
    const Coverage all = Measure(big, big.rect());
    const Coverage canvas = Measure(big, inside);
    QVERIFY(canvas.visible > 0);
    QCOMPARE(all.visible - canvas.visible, 0);
}

void IconsTest::programIconAtThemeSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dpx", size) << size;
}

void IconsTest::programIconAtThemeSizes()
{
    QFETCH(int, size);
    QSvgRenderer renderer(QString::fromLatin1(lumetrix::icons::kAppIcon));
    QVERIFY(renderer.isValid());
    const QImage image = Render(renderer, QSize(size, size));
    const Coverage coverage = Measure(image, image.rect());
    const int pixels = size * size;
    // A tile that fills most of the square, with room left at its rounded corners.
    QVERIFY2(coverage.visible > pixels / 2, qPrintable(QString::number(coverage.visible)));
    QVERIFY(coverage.transparent > 0);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Several distinct colours survive even at the smallest size: the picture is more than
    // a blurred blob.
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    QVERIFY2(colours.size() >= 5, qPrintable(QString::number(colours.size())));
}

QTEST_MAIN(IconsTest)
#include "IconsTest.moc"

void IconsTest::picturesAreTheirDrawings_data()
{
    std::vector<const char*> pictures;
    for (const char* path : lumetrix::icons::kAll) {
        // The banner and the program icon are drawn at sizes of their own.
        if (path != lumetrix::icons::kLogo && path != lumetrix::icons::kAppIcon)
            pictures.push_back(path);
    }
    // The sizes the windows draw them at (one and two device pixels a pixel), and others.
    AddPictureRows(pictures, {16, 18, 32, 36});
    AddPictureRows({lumetrix::icons::kDiskette, lumetrix::icons::kDiskettes}, {12, 20, 24, 48});
}

// Every button picture is drawn from its SVG at the size it is asked for, at the sizes the
// windows use and at others, as the SVG renderer draws it, on a transparent ground.
void IconsTest::picturesAreTheirDrawings()
{
    QFETCH(QString, svg);
    QFETCH(int, size);
    const QImage image = lumetrix::IconImage(svg, QSize(size, size));
    QCOMPARE(image.size(), QSize(size, size));

    QSvgRenderer renderer(svg);
    const QImage drawn = Render(renderer, QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}
