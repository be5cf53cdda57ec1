// Colour texts as a browser engine reads them: what it keeps, in canonical form, and what it
// drops.
#include "model/CssColor.h"

#include <gtest/gtest.h>
#include <string>

namespace lumetrix {
namespace {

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
        ASSERT_TRUE(normal.has_value()) << c.text;
        EXPECT_EQ(*normal, c.normal) << c.text;
    }
}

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
    for (const char* text : cases)
        EXPECT_FALSE(CssColor::Normalize(text).has_value()) << '"' << text << '"';
}

} // namespace
} // namespace lumetrix
