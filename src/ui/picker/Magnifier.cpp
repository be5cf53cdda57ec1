#include "Magnifier.h"

#include "PickerChoices.h"
#include "X11Screen.h"
#include "model/ColorValue.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/Fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace lumetrix {

namespace Magnifier {

namespace {

const QColor kBeyond(128, 128, 128); // where the screen ends

} // namespace

int Radius(int zoom, int side)
{
    // About 88 screen pixels across: 23, 11, 7 and 3 device pixels at 4, 8, 16 and 32 times.
    const int byZoom = zoom <= 4 ? 11 : zoom <= 8 ? 5 : zoom <= 16 ? 3 : 1;
    return side > 1 ? std::max(byZoom, side / 2 + 1) : byZoom;
}

QSize Size(int zoom, int side)
{
    const int cells = 2 * Radius(zoom, side) + 1;
    // A black line round the pixels and between them and the colour text.
    return {cells * zoom + 2, cells * zoom + 3 + kTextHeight};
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

void Paint(QPainter& painter, QPoint topLeft, const QImage& area, std::int32_t color, int zoom,
           int side)
{
    const QSize size = Size(zoom, side);
    const int radius = Radius(zoom, side);
    const int cells = 2 * radius + 1;
    // An area read for another zoom is shown from its centre.
    const QPoint from(area.width() / 2 - radius, area.height() / 2 - radius);
    painter.save();
    painter.translate(topLeft);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            const QPoint at = from + QPoint(x, y);
            const QColor pixel = area.valid(at) ? area.pixelColor(at) : QColor(Qt::transparent);
            painter.fillRect(1 + x * zoom, 1 + y * zoom, zoom, zoom,
                             pixel.alpha() == 0 ? kBeyond : pixel);
        }
    }
    // The centre cell, or the averaged square, framed black outside, white inside, so the
    // frame shows on any colour and leaves the pixels' own colours in the middle.
    const int first = radius - side / 2;
    const QRect frame(1 + first * zoom, 1 + first * zoom, side * zoom, side * zoom);
    painter.setPen(Qt::black);
    painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // Apart from the pixels by a black line: a row of white pixels would run into it.
    const QRect strip(1, 2 + cells * zoom, cells * zoom, kTextHeight);
    painter.fillRect(strip, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(SongFontPixels(12));
    // The colour always; the averaged square and the zoom as far as the strip has room.
    const QString colour = QString::fromStdString(ColorValue::ToText(color));
    const QString square = side > 1 ? QStringLiteral(" %1×%1").arg(side) : QString();
    const QString zoomText = QStringLiteral(" %1×").arg(zoom);
    const QFontMetrics metrics(painter.font());
    QString text = colour + square + zoomText;
    if (metrics.horizontalAdvance(text) > strip.width() - 2)
        text = colour + square;
    if (metrics.horizontalAdvance(text) > strip.width() - 2)
        text = colour;
    painter.drawText(strip, Qt::AlignCenter, text);
    painter.restore();
}

bool Wanted()
{
    return PickerChoices::Magnifier();
}

void Remember(bool wanted)
{
    PickerChoices::RememberMagnifier(wanted);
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
    m_clock.start();
}

void MagnifierWindow::Show(const ScreenPixel::Sight& sight, std::int32_t color,
                           QPoint logicalPointer, QScreen* screen, int zoom, int side)
{
    if (zoom != m_zoom || side != m_side) {
        m_zoom = zoom;
        m_side = side;
        setFixedSize(Magnifier::Size(zoom, side));
        // Qt's resize also sends the place it knows, which may be older than ours.
        m_place.reset();
        update();
    }
    MoveBeside(logicalPointer, screen);
    if (m_area != sight.area || m_color != color) {
        m_area = sight.area;
        m_color = color;
        update();
    }
    if (!isVisible())
        show();
}

void MagnifierWindow::MoveBeside(QPoint logicalPointer, QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && screen != this->screen()) {
        // Another X screen is another root window: the window is made anew on it.
        setScreen(screen);
        m_place.reset();
    }
    const QPoint place =
        Magnifier::Place(logicalPointer, size(), screen ? screen->geometry() : QRect());
    // Only a moved pointer moves the view; the place is ours to remember, as the server's
    // answer to a direct move reaches pos() later.
    if (place != m_place) {
        if (isVisible())
            Leaving();
        m_place = place;
        if (!screen || !X11Screen::PlaceWindow(*this, place, *screen))
            move(place);
    }
}

bool MagnifierWindow::Covers(QPoint logical)
{
    const qint64 now = m_clock.elapsed();
    m_left.erase(
        std::remove_if(m_left.begin(), m_left.end(),
                       [now](const LeftPlace& left) { return now - left.at > kRedrawGrace; }),
        m_left.end());
    if (isVisible() && Shown().contains(logical))
        return true;
    return std::any_of(m_left.begin(), m_left.end(),
                       [logical](const LeftPlace& left) { return left.rect.contains(logical); });
}

void MagnifierWindow::Leaving()
{
    // The windows beneath draw the place again in their own time; until then the screen
    // there still shows the view.
    m_left.push_back({Shown(), m_clock.elapsed()});
}

void MagnifierWindow::hideEvent(QHideEvent* event)
{
    Leaving();
    QWidget::hideEvent(event);
}

void MagnifierWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Magnifier::Paint(painter, {}, m_area, m_color, m_zoom, m_side);
}

} // namespace lumetrix
