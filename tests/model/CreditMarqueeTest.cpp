#include "model/CreditMarquee.h"

#include "model/TextCodec.h"

#include <gtest/gtest.h>
#include <string>

namespace lumetrix {
namespace {

// The window of an ASCII text seen as an endless ring, from a 0-based offset.
std::string Ring(const std::string& text, std::size_t offset)
{
    std::string out;
    for (std::size_t i = 0; i < CreditMarquee::kWidth; ++i)
        out += text[(offset + i) % text.size()];
    return out;
}

class MarqueeLengths : public testing::TestWithParam<std::size_t> {};

// Every tick shows the ring window one byte further on; the first tick starts at byte 2 and
// the sequence repeats every L ticks, for lengths just above the window and well beyond it.
TEST_P(MarqueeLengths, WindowsFollowTheRingFromByteTwo)
{
    std::string text;
    for (std::size_t i = 0; i < GetParam(); ++i)
        text += static_cast<char>('A' + i % 26);
    text[0] = '0';
    CreditMarquee marquee(text);
    EXPECT_EQ(marquee.First(), text.substr(0, 24));
    for (std::size_t tick = 1; tick <= 3 * text.size() + 5; ++tick)
        ASSERT_EQ(marquee.Tick(), Ring(text, tick % text.size())) << "tick " << tick;
}

INSTANTIATE_TEST_SUITE_P(CreditMarquee, MarqueeLengths, testing::Values(25, 26, 47, 48, 49, 100));

TEST(CreditMarquee, SwitchesToWrapOnTheLastFullWindow)
{
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123"; // L = 30
    CreditMarquee marquee(text);
    // Ticks show p = 2, 3, ...; p = L - W + 1 = 7 is the sixth tick.
    for (int i = 0; i < 6; ++i) {
        const std::size_t p = marquee.Position();
        const std::string shown = marquee.Tick();
        if (p < 7) {
            EXPECT_FALSE(marquee.Wrapping()) << "p " << p;
        } else {
            EXPECT_EQ(p, 7U);
            EXPECT_EQ(shown, text.substr(6)); // the last 24 bytes exactly
            EXPECT_TRUE(marquee.Wrapping());
        }
    }
    EXPECT_EQ(marquee.Tick(), text.substr(7) + "a"); // last 23 bytes, then the first
    // ... until the tail is one byte: then the position starts over from byte 1.
    for (std::size_t p = 9; p <= 30; ++p)
        marquee.Tick();
    EXPECT_FALSE(marquee.Wrapping());
    EXPECT_EQ(marquee.Position(), 1U);
    EXPECT_EQ(marquee.Tick(), text.substr(0, 24));
}

// Double-byte characters are cut by bytes: a half at either edge shows as one blank, so
// every window stays 24 bytes wide.
TEST(CreditMarquee, CutsDoubleByteCharactersAtBothEdges)
{
    const std::string text = "Quorvane  作者:某人 邮箱:someone@example.org "; // L = 45
    ASSERT_EQ(TextCodec::GbkLength(text), 45U);
    CreditMarquee marquee(text);
    EXPECT_EQ(marquee.First(), "Quorvane  作者:某人 邮箱");
    for (std::size_t tick = 1; tick <= 2 * marquee.Length(); ++tick) {
        const std::string shown = marquee.Tick();
        ASSERT_EQ(TextCodec::GbkLength(shown), 24U) << "tick " << tick << ": " << shown;
    }
    CreditMarquee cut(text);
    for (int i = 0; i < 10; ++i)
        cut.Tick(); // the 11th tick starts at byte 12, the second byte of 作
    EXPECT_EQ(cut.Tick(), " 者:某人 邮箱:someone@ex");
    // A wrapped window that ends inside 作 (bytes 11 and 12) shows its first byte as a blank.
    CreditMarquee wrapped(text);
    std::string shown;
    for (std::size_t p = 2; p <= 33; ++p)
        shown = wrapped.Tick(); // p = 33: tail of 13 bytes + the first 11 bytes
    EXPECT_EQ(shown, "@example.org Quorvane   ");
}

} // namespace
} // namespace lumetrix
