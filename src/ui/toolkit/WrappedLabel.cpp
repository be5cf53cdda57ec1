#include "WrappedLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <functional>

namespace lumetrix {

namespace {

// Lays the text out at `width`, one line every `lineHeight` pixels, the baseline 0.86 of the
// way down each line (room for the ideographs above and below), and hands it to `use`.
int LayOut(const QString& text, const QFont& font, int width, int lineHeight,
           const std::function<void(QTextLayout&)>& use)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qreal baseline = lines * lineHeight + lineHeight * 0.86;
        line.setPosition(QPointF(0, baseline - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    if (use)
        use(layout);
    return lines;
}

} // namespace

WrappedLabel::WrappedLabel(const QString& text, int lineHeight, QWidget* parent)
    : QLabel(text, parent), m_lineHeight(lineHeight)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrappedLabel::LineCount() const
{
    return LayOut(text(), font(), width(), m_lineHeight, {});
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    LayOut(text(), font(), width(), m_lineHeight,
           [&painter](QTextLayout& layout) { layout.draw(&painter, QPointF(0, 0)); });
}

} // namespace lumetrix
