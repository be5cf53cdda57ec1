#include "CreditMarquee.h"

#include "TextCodec.h"

namespace lumetrix {

CreditMarquee::CreditMarquee(std::string text)
    : m_text(std::move(text)), m_length(TextCodec::GbkLength(m_text))
{}

std::string CreditMarquee::First() const
{
    return TextCodec::GbkSlice(m_text, 0, kWidth);
}

std::string CreditMarquee::Tick()
{
    std::string shown;
    // Only one branch runs per tick: the tick that reaches the end shows the last full
    // window, and the wrapped windows begin with the next tick.
    if (!m_wrap) {
        shown = TextCodec::GbkSlice(m_text, m_position - 1, kWidth);
        if (m_length < m_position + kWidth)
            m_wrap = true;
    } else {
        const std::size_t tailLength = m_length >= m_position ? m_length - m_position + 1 : 0;
        const std::size_t headLength = kWidth > tailLength ? kWidth - tailLength : 0;
        shown = TextCodec::GbkSlice(m_text, m_position - 1, tailLength) +
                TextCodec::GbkSlice(m_text, 0, headLength);
        if (headLength + 1 >= kWidth) {
            m_position = 0;
            m_wrap = false;
        }
    }
    ++m_position;
    return shown;
}

} // namespace lumetrix
