#pragma once

#include <QLabel>

namespace lumetrix {

// A label without a background of its own that reports pointer movement and button release,
// so that a caption lying over a drawing can take part in it.
class HoverLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HoverLabel)

public:
    explicit HoverLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Writes the text colour only when it changes, so hovering does not repaint endlessly.
    void SetTextColor(const QColor& color);
    QColor TextColor() const { return m_textColor; }

signals:
    void MouseMoved(QPoint position);
    void MouseReleased(QPoint position, Qt::MouseButton button);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_textColor = Qt::black;
};

} // namespace lumetrix
