#pragma once

#include <QAbstractButton>
#include <QImage>
#include <array>

namespace lumetrix {

// The four pictures of a picture button, in this order.
enum class FaceState { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

// A button without a face of its own: it shows one of four stored pictures by state
// (pressed also stands for "checked" on a toggle). Until pictures are stored it draws
// its caption on a plain face. Focus that came from the keyboard is marked by a focus ring
// (FocusRing) on the face's outer frame; a click's focus is not marked.
class PictureButton : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureButton)

public:
    explicit PictureButton(const QString& caption = {}, QWidget* parent = nullptr);

    void SetFace(FaceState state, const QImage& picture);
    const QImage& Face(FaceState state) const { return m_faces[static_cast<int>(state)]; }
    bool HasFaces() const;

    // The state whose picture is shown now.
    FaceState CurrentState() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage* PictureFor(FaceState state) const;

    std::array<QImage, 4> m_faces;
    bool m_hot = false;
    bool m_keyboardFocus = false;
};

} // namespace lumetrix
