#include "FocusRingStyle.h"

#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QWidget>

namespace lumetrix {

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && widget && painter) {
        // Like the style's own frame, only once the keyboard has moved the focus.
        if (option->state & State_KeyboardFocusChange)
            FocusRing::Draw(*painter, *widget, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // A combo box shows its focus in its frame's colour only: the ring goes along its edge.
    if (control == CC_ComboBox && widget && painter && option->state & State_HasFocus &&
        option->state & State_KeyboardFocusChange)
        FocusRing::Draw(*painter, *widget, option->rect);
}

FocusRingStyle::~FocusRingStyle()
{
    // Once over a text box the frame belongs to that box's window; before, to nobody.
    if (m_textBoxFrame && m_textBoxFrame->parent() == nullptr)
        delete m_textBoxFrame;
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    if (element == CE_FocusFrame && widget && painter) {
        FocusRing::Draw(*painter, *widget, option->rect);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int FocusRingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const
{
    // The text box's frame lies exactly over the box, the ring inside its edge.
    if ((metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) && option &&
        qobject_cast<const QFocusFrame*>(option->styleObject))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FocusRingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    if (qobject_cast<const QFocusFrame*>(widget)) {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        // Only the ring's band of the frame is shown, so the box under it stays as it is.
        if (hint == SH_FocusFrame_Mask) {
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
                const QRect box = widget->rect();
                mask->region =
                    QRegion(box) - QRegion(box.adjusted(FocusRing::kWidth, FocusRing::kWidth,
                                                        -FocusRing::kWidth, -FocusRing::kWidth));
            }
            return 1;
        }
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FocusRingStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QPlainTextEdit*>(widget))
        widget->installEventFilter(this);
}

void FocusRingStyle::unpolish(QWidget* widget)
{
    if (qobject_cast<QPlainTextEdit*>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool FocusRingStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        if (!m_textBoxFrame)
            m_textBoxFrame = new QFocusFrame;
        m_textBoxFrame->setWidget(box);
    } else if (box && event->type() == QEvent::FocusOut && m_textBoxFrame &&
               m_textBoxFrame->widget() == box) {
        m_textBoxFrame->setWidget(nullptr);
    }
    return QProxyStyle::eventFilter(watched, event);
}

void InstallFocusRingStyle()
{
    if (!qobject_cast<FocusRingStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle);
}

} // namespace lumetrix
