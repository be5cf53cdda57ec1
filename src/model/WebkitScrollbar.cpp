/*
 * Builds the CSS rules that draw a classic 3D scrollbar from seven colours through the
 * ::-webkit-scrollbar pseudo-elements. ColorsOf gathers the colours through a field lookup, and
 * Rules turns them into an ordered list of selectors with declarations, where one list of edge
 * declarations serves both thumb and buttons and ArrowRule draws each arrow head. AllOf and
 * ArrowImage give empty text whenever a colour they need is missing.
 */
#include "WebkitScrollbar.h"

#include "CssBuilder.h"

namespace lumetrix::WebkitScrollbar {

namespace {

// Parts joined by the separator, or nothing when any part is missing.
std::string AllOf(std::initializer_list<std::string_view> parts, std::string_view separator = " ")
{
    std::string text;
    for (const std::string_view part : parts) {
        // One empty part empties the whole result, and so the outer call too: with an empty
        // highlight, the inner join for "inset 1px 1px 0" gives nothing and the whole box-shadow
        // value is empty.
        if (part.empty())
            return {};
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

// Two triangles drawn with hard-edged gradients make the arrow head: no image, so that the
// rules need no file beside the page and the preview's content policy has nothing to load.
std::string ArrowImage(const std::string& color, std::string_view first, std::string_view second)
{
    if (color.empty())
        return {};
    // Each gradient colours half of a 4px square up to its diagonal; for the up arrow, "to top
    // left" fills the lower-right half of the left square and "to top right" the lower-left half
    // of the right one, which together form one triangle 8px wide and 4px high.
    return JoinTexts({"linear-gradient(to ", first, ",", color,
                      " 50%,transparent 50%),linear-gradient(to ", second, ",", color,
                      " 50%,transparent 50%)"});
}

// Arrow heads sit centred in the 14×14 inside of a 16 px button with a 1 px border.
Rule ArrowRule(std::string_view selector, const std::string& color, std::string_view first,
               std::string_view second, std::string_view positions)
{
    return {selector,
            {{"background-image", ArrowImage(color, first, second)},
             {"background-size", "4px 4px"},
             {"background-position", std::string(positions)},
             {"background-repeat", "no-repeat"}}};
}

} // namespace

Colors ColorsOf(const std::function<std::string(Field)>& color)
{
    // The calls fill the members in their declared order, so light comes from ScrollHighlight and
    // highlight from Scroll3dLight.
    return {color(Field::ScrollHighlight), color(Field::Scroll3dLight),
            color(Field::ScrollFace),      color(Field::ScrollArrow),
            color(Field::ScrollShadow),    color(Field::ScrollDarkShadow),
            color(Field::ScrollBase)};
}

std::vector<Rule> Rules(const Colors& c, Target target)
{
    const bool viewer = target == Target::Viewer;
    std::vector<Declaration> edges = {{"background-color", c.face}};
    // The viewer writes the border as a shorthand and lets the border-color after it set the
    // colour; the standard code writes width and style as separate declarations.
    if (viewer) {
        edges.push_back({"border", "1px solid"});
    } else {
        edges.push_back({"border-width", "1px"});
        edges.push_back({"border-style", "solid"});
    }
    // In border-color's top, right, bottom, left order this gives light top and left edges and
    // dark-shadow right and bottom edges.
    edges.push_back({"border-color", AllOf({c.light, c.darkShadow, c.darkShadow, c.light})});
    edges.push_back({"box-shadow", AllOf({AllOf({"inset 1px 1px 0", c.highlight}),
                                          AllOf({"inset -1px -1px 0", c.shadow})},
                                         ",")});

    std::vector<Rule> rules = {
        {"::-webkit-scrollbar",
         {{"width", "16px"}, {"height", "16px"}, {"background-color", c.track}}},
        {viewer ? "::-webkit-scrollbar-track,::-webkit-scrollbar-track-piece"
                : "::-webkit-scrollbar-track",
         {{"background-color", c.track}}},
        {"::-webkit-scrollbar-thumb,::-webkit-scrollbar-button", std::move(edges)},
    };
    if (viewer)
        rules.push_back(
            {"::-webkit-scrollbar-thumb", {{"min-width", "8px"}, {"min-height", "8px"}}});
    rules.push_back({"::-webkit-scrollbar-button:single-button",
                     {{"display", "block"}, {"width", "16px"}, {"height", "16px"}}});
    // One button at each end: the engine's second pair is hidden.
    rules.push_back({"::-webkit-scrollbar-button:vertical:start:increment,"
                     "::-webkit-scrollbar-button:vertical:end:decrement,"
                     "::-webkit-scrollbar-button:horizontal:start:increment,"
                     "::-webkit-scrollbar-button:horizontal:end:decrement",
                     {{"display", "none"}}});
    // "3px 5px,7px 5px" puts the two 4px squares at x 3 and 7, so the arrow spans 3 to 11 across
    // and 5 to 9 down, leaving 3px at each side and 5px above and below in the 14px inside.
    rules.push_back(ArrowRule("::-webkit-scrollbar-button:vertical:decrement", c.arrow, "top left",
                              "top right", "3px 5px,7px 5px"));
    rules.push_back(ArrowRule("::-webkit-scrollbar-button:vertical:increment", c.arrow,
                              "bottom left", "bottom right", "3px 5px,7px 5px"));
    rules.push_back(ArrowRule("::-webkit-scrollbar-button:horizontal:decrement", c.arrow,
                              "top left", "bottom left", "5px 3px,5px 7px"));
    rules.push_back(ArrowRule("::-webkit-scrollbar-button:horizontal:increment", c.arrow,
                              "top right", "bottom right", "5px 3px,5px 7px"));
    // A pressed button looks flat, framed in the shadow colour.
    if (viewer)
        rules.push_back({"::-webkit-scrollbar-button:active",
                         {{"border-color", c.shadow}, {"box-shadow", "none"}}});
    rules.push_back({"::-webkit-scrollbar-corner", {{"background-color", c.face}}});
    return rules;
}

} // namespace lumetrix::WebkitScrollbar
