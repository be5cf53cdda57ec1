#pragma once

#include "ScreenPixel.h"

#include <QWidget>
#include <functional>
#include <optional>

class QScreen;

namespace lumetrix {

// A frameless full-screen window that shows one screen's part of the portal's picture,
// so that the pointer can pick from it where the screen itself cannot be read. It reports
// the picture's device pixel under the pointer, draws the magnifier beside it and hands
// its keys to the picker.
class PickerPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerPicture)

public:
    using KeyHandler = std::function<bool(const QKeyEvent&)>;

    PickerPicture(ScreenPixel& screen, QScreen* where, KeyHandler keys);

    QScreen* Screen() const { return m_where; }
    // The magnifier for `sight`, drawn where the pointer is if it is on this screen.
    void ShowMagnifier(const ScreenPixel::Sight& sight);
    void HideMagnifier();
    bool MagnifierShown() const { return m_sight.has_value(); }

signals:
    void Pressed(QPoint picturePixel);
    void Moved(QPoint picturePixel);
    void Released(QPoint picturePixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPoint Spot(const QMouseEvent& event) const;
    // Where the magnifier goes on this window, or nothing when the pointer is elsewhere.
    std::optional<QRect> MagnifierRect() const;

    ScreenPixel& m_screen;
    QScreen* m_where;
    KeyHandler m_keys;
    std::optional<ScreenPixel::Sight> m_sight;
};

} // namespace lumetrix
