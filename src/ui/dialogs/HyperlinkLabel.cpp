#include "HyperlinkLabel.h"

#include "ui/toolkit/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumetrix {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QUrl& target, LinkOpener opener,
                               QWidget* parent)
    : QLabel(caption, parent), m_target(target), m_opener(std::move(opener))
{
    setTextFormat(Qt::PlainText);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setFocusPolicy(Qt::TabFocus);
    // Room for the focus ring round the caption, clear of its letters at the sides.
    setContentsMargins(FocusRing::kWidth, 0, FocusRing::kWidth, 0);
    // A label reads as static text; the description says where it leads.
    setAccessibleName(caption);
    setAccessibleDescription(QStringLiteral("链接：") + target.toString());
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left release over the caption; dragging off it cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_opener) {
        m_opener(m_target);
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && m_opener) {
        if (!event->isAutoRepeat())
            m_opener(m_target);
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void HyperlinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::Draw(painter, *this);
}

} // namespace lumetrix
