#include "PictureButton.h"

#include "Colors.h"
#include "FocusRing.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace lumetrix {

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::SetFace(FaceState state, const QImage& picture)
{
    m_faces[static_cast<int>(state)] = picture;
    update();
}

bool PictureButton::HasFaces() const
{
    for (const QImage& face : m_faces) {
        if (!face.isNull())
            return true;
    }
    return false;
}

FaceState PictureButton::CurrentState() const
{
    if (!isEnabled())
        return FaceState::Disabled;
    if (isDown() || isChecked())
        return FaceState::Pressed;
    if (m_hot)
        return FaceState::Hot;
    return FaceState::Normal;
}

const QImage* PictureButton::PictureFor(FaceState state) const
{
    const QImage& wanted = Face(state);
    if (!wanted.isNull())
        return &wanted;
    // A state without a picture of its own shows the nearest one that exists.
    if (isChecked() && !Face(FaceState::Pressed).isNull())
        return &Face(FaceState::Pressed);
    if (!Face(FaceState::Normal).isNull())
        return &Face(FaceState::Normal);
    return nullptr;
}

QSize PictureButton::sizeHint() const
{
    if (!Face(FaceState::Normal).isNull())
        return Face(FaceState::Normal).deviceIndependentSize().toSize();
    return QSize(fontMetrics().horizontalAdvance(text()) + 12, fontMetrics().height() + 8);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (const QImage* picture = PictureFor(CurrentState())) {
        painter.drawImage(QPoint(0, 0), *picture);
        // The faces put their content right up to the frame (the 48-pixel UD button has
        // its icon at x 1 and its caption to x 46), so the frame itself carries the mark.
        if (hasFocus() && m_keyboardFocus)
            FocusRing::Draw(painter, *this);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.features = QStyleOptionButton::Flat;
    if (isDown() || isChecked())
        option.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    if (hasFocus() && m_keyboardFocus)
        FocusRing::Draw(painter, *this);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

namespace {

// Focus that moves with a window's activation or a popup keeps the mark it had.
bool KeepsMark(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void PictureButton::focusInEvent(QFocusEvent* event)
{
    if (!KeepsMark(event->reason()))
        m_keyboardFocus = event->reason() == Qt::TabFocusReason ||
                          event->reason() == Qt::BacktabFocusReason ||
                          event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    if (!KeepsMark(event->reason()))
        m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace lumetrix
