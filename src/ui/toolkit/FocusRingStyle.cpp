#include "FocusRingStyle.h"

#include "FocusRing.h"

#include <QApplication>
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

void InstallFocusRingStyle()
{
    if (!qobject_cast<FocusRingStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusRingStyle);
}

} // namespace lumetrix
