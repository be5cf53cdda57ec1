#pragma once

#include "WheelSteps.h"

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace lumetrix {

// The picture box `P` of the picker: its background shows the last sampled colour and its
// picture is the inverting cross-hair. It reports the left button, pointer movement (at the
// pointer's global place, with its fraction of a logical pixel) and wheel turns.
class CrosshairBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrosshairBox)

public:
    explicit CrosshairBox(QWidget* parent = nullptr);

    void SetPictureShown(bool shown);
    bool PictureShown() const { return m_pictureShown; }
    // Written only when it changes, so sampling the same colour repaints nothing.
    void SetBackground(const QColor& color);
    // nullopt until the first sample: the box shows the window's own background.
    std::optional<QColor> Background() const { return m_background; }

signals:
    void LeftPressed(QPointF global);
    void Moved(QPointF global);
    void LeftReleased(QPointF global);
    void Wheeled(int steps); // up is positive

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    WheelSteps m_wheel;
    bool m_pictureShown = true;
    std::optional<QColor> m_background;
};

} // namespace lumetrix
