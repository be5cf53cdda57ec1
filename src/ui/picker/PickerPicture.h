#pragma once

#include "Magnifier.h"
#include "PortalScreen.h"
#include "WheelSteps.h"

#include <QWidget>
#include <functional>
#include <optional>

class QScreen;

namespace lumetrix {

// A frameless full-screen window that shows one screen's part of the portal's picture,
// so that the pointer can pick from it where the screen itself cannot be read. It reports
// the picture's device pixel under the pointer (from the pointer's global place, which keeps
// the fraction of a logical pixel), draws the magnifier beside it and hands its keys and
// wheel turns to the picker. On the first screen's picture the picker itself is shown.
class PickerPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerPicture)

public:
    using KeyHandler = std::function<bool(const QKeyEvent&)>;

    PickerPicture(PortalScreen& screen, QScreen* where, KeyHandler keys);

    QScreen* Screen() const { return m_where; }
    // The magnifier for `sight` with the picked `color`, drawn where the pointer is if it is
    // on this screen.
    void ShowMagnifier(const ScreenPixel::Sight& sight, std::int32_t color,
                       int zoom = Magnifier::kZoom, int side = 1);
    void HideMagnifier();
    bool MagnifierShown() const { return m_sight.has_value(); }
    // The pointer's global logical place with its fraction, as this window last saw it,
    // for an event of a widget on it that carries `rounded` (whole logical pixels).
    QPointF ExactGlobal(QPointF rounded) const;

signals:
    void Pressed(QPoint picturePixel);
    void Moved(QPoint picturePixel);
    void Released(QPoint picturePixel);
    void Wheeled(int steps); // up is positive

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint Spot(const QMouseEvent& event) const;
    // Where the magnifier goes on this window, or nothing when the pointer is elsewhere.
    std::optional<QRect> MagnifierRect() const;

    PortalScreen& m_screen;
    QScreen* m_where;
    KeyHandler m_keys;
    std::optional<ScreenPixel::Sight> m_sight;
    std::int32_t m_color = 0;
    int m_zoom = Magnifier::kZoom;
    int m_side = 1;
    WheelSteps m_wheel;
    std::optional<QPointF> m_exactGlobal;
};

} // namespace lumetrix
