#pragma once

#include "Fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The classic scrollbar's 3D edges and arrows in the ::-webkit-scrollbar pseudo-elements, for
// engines that have no scrollbar-color or read the seven colours only from the old body rule.
// One set of rules, written out by the standard code and laid over the preview.
namespace lumetrix::WebkitScrollbar {

// The seven scrollbar colours, each as the rules write it.
struct Colors {
    std::string light;      // a1, the outer top-left edge
    std::string highlight;  // b1, the inner top-left edge
    std::string face;       // c1
    std::string arrow;      // d1
    std::string shadow;     // e1, the inner bottom-right edge
    std::string darkShadow; // f1, the outer bottom-right edge
    std::string track;      // h1
};

// The colours from their fields, each as color gives it.
Colors ColorsOf(const std::function<std::string(Field)>& color);

struct Declaration {
    std::string_view property;
    std::string value; // empty: left out, as a browser drops a declaration without a value
};

struct Rule {
    std::string_view selector;
    std::vector<Declaration> declarations;
};

// Where the rules go. The standard code keeps to what every such engine draws alike; the
// application's viewer, over the preview, also names the track pieces, keeps the thumb
// grabbable, and shows a pressed button flat.
enum class Target : std::uint8_t { StandardCode, Viewer };

// A declaration made of a colour that is empty is left out: the rules never write half a value.
std::vector<Rule> Rules(const Colors& colors, Target target);

} // namespace lumetrix::WebkitScrollbar
