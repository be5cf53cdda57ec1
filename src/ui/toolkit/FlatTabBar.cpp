/*
 * Draws a tab strip whose selector sizes come from the caption width plus fixed padding, frame and
 * gap. Caption widths are cached by text, and a font change clears the cache. paintEvent draws
 * each selector itself in the rectangle Qt derived from tabSizeHint: a frame only for the chosen
 * or hovered one, and the caption always.
 */
#include "FlatTabBar.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTab>

namespace lumetrix {

namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;
constexpr int kFrame = 1;
constexpr int kGap = 1; // above each selector and after it
constexpr int kTextHeight = 14;

} // namespace

FlatTabBar::FlatTabBar(QWidget* parent) : QTabBar(parent)
{
    // Without this flag the style option never reports State_MouseOver, and hovering shows
    // nothing.
    setAttribute(Qt::WA_Hover);
}

QSize FlatTabBar::tabSizeHint(int index) const
{
    const QString caption = tabText(index);
    // The cache is mutable because it is filled from this const size query.
    auto width = m_captionWidths.constFind(caption);
    if (width == m_captionWidths.constEnd()) {
        width = m_captionWidths.insert(caption,
                                       fontMetrics().size(Qt::TextShowMnemonic, caption).width());
    }
    const int text = *width;
    // A 40-pixel caption gives 40+2*(6+1)+1 = 55 wide and 14+2*(2+1)+1 = 21 high.
    return {text + 2 * (kPaddingX + kFrame) + kGap, kTextHeight + 2 * (kPaddingY + kFrame) + kGap};
}

void FlatTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // Leaves the gap above and to the right: a 55x21 tab gives a 54x20 box, one pixel down.
        const QRect box = tabRect(i).adjusted(0, kGap, -kGap, 0);
        const bool chosen = option.state.testFlag(QStyle::State_Selected);
        const bool hot = option.state.testFlag(QStyle::State_MouseOver);
        if (chosen || hot) {
            if (chosen)
                painter.fillRect(box, palette().color(QPalette::Midlight));
            const QColor light = palette().color(QPalette::Light);
            const QColor dark = palette().color(QPalette::Dark);
            // The top-left colour takes the whole top row and left column.
            const QColor& topLeft = chosen ? dark : light;
            // The chosen page is sunken (dark top-left, light bottom-right), and the hovered one
            // raised.
            const QColor& bottomRight = chosen ? light : dark;
            painter.fillRect(box.left(), box.top(), box.width(), kFrame, topLeft);
            painter.fillRect(box.left(), box.top(), kFrame, box.height(), topLeft);
            // The right column and bottom row start one pixel in, so the corners they share with
            // the top row and left column keep the top-left colour.
            painter.fillRect(box.right(), box.top() + kFrame, kFrame, box.height() - kFrame,
                             bottomRight);
            painter.fillRect(box.left() + kFrame, box.bottom(), box.width() - kFrame, kFrame,
                             bottomRight);
        }
        const QRect text = box.adjusted(kFrame + kPaddingX, kFrame + kPaddingY,
                                        -(kFrame + kPaddingX), -(kFrame + kPaddingY));
        // The caption is greyed when either the bar or that tab is disabled.
        painter.setPen(
            palette().color(isEnabled() && isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                            QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
    }
}

void FlatTabBar::changeEvent(QEvent* event)
{
    // The cache is cleared before the base class handles the font change, so the relayout that
    // follows measures captions afresh.
    if (event->type() == QEvent::FontChange)
        m_captionWidths.clear();
    QTabBar::changeEvent(event);
}

FlatTabWidget::FlatTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // The strip is parented to the tab widget before it is installed.
    setTabBar(new FlatTabBar(this));
}

} // namespace lumetrix
