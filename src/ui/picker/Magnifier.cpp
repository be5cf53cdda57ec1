#include "Magnifier.h"

#include "model/ColorValue.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/Fonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace lumetrix {

namespace Magnifier {

namespace {

constexpr int kCells = 2 * kRadius + 1;
const QColor kBeyond(128, 128, 128); // where the screen ends

QSettings Store()
{
    return QSettings(QStringLiteral("Lumetrix"), QStringLiteral("Lumetrix"));
}

const QString kKey = QStringLiteral("picker/magnifier");

} // namespace

QSize Size()
{
    return {kCells * kZoom + 2, kCells * kZoom + 2 + kTextHeight};
}

QPoint Place(QPoint pointer, QSize size, const QRect& screen)
{
    int x = pointer.x() + kGap;
    if (x + size.width() > screen.right() + 1)
        x = pointer.x() - kGap - size.width();
    int y = pointer.y() + kGap;
    if (y + size.height() > screen.bottom() + 1)
        y = pointer.y() - kGap - size.height();
    // A screen smaller than the view: its top-left corner wins.
    x = std::max(std::min(x, screen.right() + 1 - size.width()), screen.left());
    y = std::max(std::min(y, screen.bottom() + 1 - size.height()), screen.top());
    return {x, y};
}

void Paint(QPainter& painter, QPoint topLeft, const QImage& area, std::int32_t color)
{
    const QSize size = Size();
    painter.save();
    painter.translate(topLeft);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    for (int y = 0; y < std::min(kCells, area.height()); ++y) {
        for (int x = 0; x < std::min(kCells, area.width()); ++x) {
            const QColor pixel = area.pixelColor(x, y);
            painter.fillRect(1 + x * kZoom, 1 + y * kZoom, kZoom, kZoom,
                             pixel.alpha() == 0 ? kBeyond : pixel);
        }
    }
    // The centre cell framed black outside, white inside, so the frame shows on any
    // colour and leaves the pixel's own colour in the middle.
    const QRect centre(1 + kRadius * kZoom, 1 + kRadius * kZoom, kZoom, kZoom);
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(0, 0, -1, -1));
    const QRect strip(1, 1 + kCells * kZoom, kCells * kZoom, kTextHeight);
    painter.fillRect(strip, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(SongFontPixels(12));
    painter.drawText(strip, Qt::AlignCenter, QString::fromStdString(ColorValue::ToText(color)));
    painter.restore();
}

bool Wanted()
{
    return Store().value(kKey, true).toBool();
}

void Remember(bool wanted)
{
    QSettings store = Store();
    store.setValue(kKey, wanted);
}

} // namespace Magnifier

MagnifierWindow::MagnifierWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("Magnifier"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Magnifier::Size());
}

void MagnifierWindow::Show(const ScreenPixel::Sight& sight, QPoint logicalPointer)
{
    const QScreen* screen = QGuiApplication::screenAt(logicalPointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QPoint place =
        Magnifier::Place(logicalPointer, size(), screen ? screen->geometry() : QRect());
    if (pos() != place)
        move(place);
    if (m_area != sight.area) {
        m_area = sight.area;
        m_color = sight.Centre();
        update();
    }
    if (!isVisible())
        show();
}

void MagnifierWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Magnifier::Paint(painter, {}, m_area, m_color);
}

} // namespace lumetrix
