// Colour texts as a browser engine reads them: what it keeps, in canonical form, and what it
// drops.
#include "model/CssColor.h"

#include <gtest/gtest.h>
#include <string>

namespace lumetrix {
namespace {

// Each case must come back trimmed of surrounding whitespace, with names, function names, hex
// digits and units lowercased. The comma form loses its spaces after commas, so "rgb(255, 0, 0)"
// becomes "rgb(255,0,0)". The space form keeps its single spaces and " / ", and numbers keep their
// sign, leading dot and exponent as typed.
TEST(CssColor, AcceptsWhatAnEngineAcceptsInCanonicalForm)
{
    const struct {
        const char* text;
        const char* normal;
    } cases[] = {
        {"#D4D0C8", "#d4d0c8"},
        {"  #abc\t", "#abc"},
        {"#abcd", "#abcd"},
        {"#11223344", "#11223344"},
        {"Red", "red"},
        {"ThreeDFace", "threedface"},
        {"TRANSPARENT", "transparent"},
        {"currentColor", "currentcolor"},
        {"rebeccapurple", "rebeccapurple"},
        {"rgb(255, 0, 0)", "rgb(255,0,0)"},
        {"RGBA(10%,20%,30%,0.5)", "rgba(10%,20%,30%,0.5)"},
        {"rgb(1 2 3)", "rgb(1 2 3)"},
        {"rgb(1 2 3 / 50%)", "rgb(1 2 3 / 50%)"},
        {"rgb(+1.5e1, .5, -3)", "rgb(+1.5e1,.5,-3)"},
        {"hsl(120deg, 100%, 50%)", "hsl(120deg,100%,50%)"},
        {"hsla(0.5TURN 10% 20% / .3)", "hsla(0.5turn 10% 20% / .3)"},
    };
    for (const auto& c : cases) {
        const auto normal = CssColor::Normalize(c.text);
        // ASSERT ends this test at the first refusal, so the next line never dereferences an empty
        // optional.
        ASSERT_TRUE(normal.has_value()) << c.text;
        EXPECT_EQ(*normal, c.normal) << c.text;
    }
}

// Each text is refused as a whole, never partly kept. This covers hex without "#" or of a wrong
// length, commas mixed with spaces, percentages mixed with plain numbers in comma rgb, a space
// before the parenthesis, text after the closing one, hsl without percentages, units other than
// angles, and text that would close a rule or element.
TEST(CssColor, RefusesWhatAnEngineWouldIgnore)
{
    const char* cases[] = {
        "",
        "   ",
        "#",
        "#12",
        "#12345",
        "#1234567",
        "#GG0000",
        "D4D0C8", // no hash: only old quirks engines took it
        "#D4D0C8;",
        "reddish",
        "red blue",
        "rgb(1,2)",
        "rgb(1,2,3,4,5)",
        "rgb(1, 2 3)",
        "rgb(1%,2,3)",
        "rgb (1,2,3)",
        "rgb(1,2,3",
        "rgb(1,2,3))",
        "rgb(1,2,3) x",
        "rgb(1px,2,3)",
        "rgb(1 2 3 4)",
        "rgb(1 2 3 / )",
        "hsl(1,2,3)",
        "hsl(1%,2%,3%)",
        "hsl(1foo,2%,3%)",
        "url(x)",
        "expression(alert(1))",
        "red;}body{display:none",
        "#fff}</style><script>",
    };
    // The quotes make the empty and blank cases visible in a failure message.
    for (const char* text : cases)
        EXPECT_FALSE(CssColor::Normalize(text).has_value()) << '"' << text << '"';
}

// Read gives channels as doubles from 0 to 255 and alpha from 0 to 1. Percentages scale to 255, so
// 50% gives 127.5, and hsl(120, 100%, 25%) gives a green of 127.5. Values out of range are
// clamped: 300 to 255, -5 to 0, alpha 2 to 1. An eight-digit hex takes its last byte over 255 as
// alpha, so 0x80 gives 128/255.
TEST(CssColor, ReadsTheColourABrowserTakes)
{
    const struct {
        const char* text;
        CssColor::Rgba expected;
    } cases[] = {
        {"#abc", {170, 187, 204, 1}},
        {" #A0B0C0 ", {160, 176, 192, 1}},
        {"#11223380", {17, 34, 51, 128.0 / 255}},
        {"rgb(100%, 0%, 50%)", {255, 0, 127.5, 1}},
        {"rgba(300, -5, 10, 2)", {255, 0, 10, 1}},
        {"rgb(1 2 3 / 25%)", {1, 2, 3, 0.25}},
        {"hsl(120, 100%, 25%)", {0, 127.5, 0, 1}},
        {"hsl(0.5turn 100% 50%)", {0, 255, 255, 1}},
        {"rebeccapurple", {102, 51, 153, 1}},
        {"Gray", {128, 128, 128, 1}},
        {"transparent", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto color = CssColor::Read(c.text);
        ASSERT_TRUE(color) << c.text;
        EXPECT_NEAR(color->r, c.expected.r, 1e-9) << c.text;
        EXPECT_NEAR(color->g, c.expected.g, 1e-9) << c.text;
        EXPECT_NEAR(color->b, c.expected.b, 1e-9) << c.text;
        EXPECT_NEAR(color->a, c.expected.a, 1e-9) << c.text;
    }
    // Read refuses what Normalize refuses, and also currentColor and system colours such as
    // Window, which Normalize keeps but which have no fixed value.
    for (const char* text :
         {"", "D4D0C8", "#GGGGGG", "currentColor", "Window", "rgb(1,2)", "notacolour", "#1234567"})
        EXPECT_FALSE(CssColor::Read(text)) << text;
}

// Every named colour has its value: a name the engine keeps but the reader cannot value would
// leave the contrast of a valid colour unjudged. Only the colours that depend on the platform
// or the element are kept without a value.
TEST(CssColor, EveryKeptWordButTheValuelessOnesHasAValue)
{
    // Names are valued whatever their case, and in both the gray and grey spellings.
    for (const char* word : {"aliceblue", "yellowgreen", "Transparent", "GREY", "darkslategrey"})
        EXPECT_TRUE(CssColor::Read(word)) << word;
    // These words pass Normalize but have no value to Read, which is exactly the split the test
    // above pins.
    for (const char* word : {"ButtonFace", "threeddarkshadow", "CurrentColor", "window"}) {
        EXPECT_TRUE(CssColor::Normalize(word)) << word;
        EXPECT_FALSE(CssColor::Read(word)) << word;
    }
}

} // namespace
} // namespace lumetrix
