/*
 * Maps colour fields to their public group and token through one fixed table, searched in order; a
 * field absent from the table has no role.
 */
#include "ColorRoles.h"


namespace lumetrix {

namespace {

struct RoleRow {
    Field field;
    ColorRole role;
};

// One row per colour field, in writing order.
constexpr RoleRow kRoles[] = {
    {Field::ScrollHighlight, {"scrollbar", "highlight"}},
    {Field::Scroll3dLight, {"scrollbar", "3dlight"}},
    {Field::ScrollFace, {"scrollbar", "face"}},
    {Field::ScrollArrow, {"scrollbar", "arrow"}},
    {Field::ScrollShadow, {"scrollbar", "shadow"}},
    {Field::ScrollDarkShadow, {"scrollbar", "dark-shadow"}},
    {Field::ScrollBase, {"scrollbar", "track"}},
    {Field::ButtonBackground, {"button", "background"}},
    {Field::ButtonText, {"button", "text"}},
    {Field::ButtonTopLeftBorder, {"button", "border-top-left"}},
    {Field::ButtonBottomRightBorder, {"button", "border-bottom-right"}},
    {Field::EditBackground, {"textbox", "background"}},
    {Field::EditText, {"textbox", "text"}},
    {Field::EditTopLeftBorder, {"textbox", "border-top-left"}},
    {Field::EditBottomRightBorder, {"textbox", "border-bottom-right"}},
    {Field::LinkColor, {"link", "unvisited"}},
    {Field::HoverColor, {"link", "hover"}},
    {Field::ActiveColor, {"link", "active"}},
    {Field::VisitedColor, {"link", "visited"}},
    {Field::PreviewText, {"page", "text"}},
    {Field::PreviewBackground, {"page", "background"}},
};

} // namespace

// Joins group and token with a single dash: group scrollbar and token face give scrollbar-face,
// with no leading dashes.
std::string ColorRole::Name() const
{
    std::string name(group);
    name += '-';
    name += token;
    return name;
}

std::optional<ColorRole> RoleOf(Field field)
{
    // Linear scan over the 21 rows; the first row for the field wins.
    for (const RoleRow& row : kRoles) {
        if (row.field == field)
            return row.role;
    }
    // Non-colour fields, and any field missing from the table, give nothing, so OpaqueFields in
    // the exporters passes over them without reporting them.
    return std::nullopt;
}

} // namespace lumetrix
