#pragma once

#include <cstddef>
#include <string>

namespace lumetrix {

// A credit line scrolling through a 24-byte window, one byte per tick. Positions count the
// GBK bytes of the text, so a double-byte character may be cut at either edge (it then shows
// as a blank, keeping the window 24 bytes wide).
class CreditMarquee final {
public:
    static constexpr std::size_t kWidth = 24;

    explicit CreditMarquee(std::string text);

    // The window from byte 1, shown once at start-up; the next Tick starts from byte 2.
    std::string First() const;

    // One step: the window now shown. Past the end of the text it continues from the start.
    std::string Tick();

    const std::string& Text() const { return m_text; }
    std::size_t Length() const { return m_length; }     // in bytes
    std::size_t Position() const { return m_position; } // 1-based; the next tick's window
    bool Wrapping() const { return m_wrap; }

private:
    std::string m_text;
    std::size_t m_length;
    std::size_t m_position = 2;
    bool m_wrap = false;
};

} // namespace lumetrix
