#pragma once

#include "model/Fields.h"

#include <array>
#include <string_view>

namespace lumetrix {

// The remembered positions of the list fields' spin arrows. A position belongs to the arrows
// alone: typing, resets, scheme loads and the pointer tool never change it.
class ListPositions final {
public:
    // The word the field shows after one press of an arrow (+1 up, -1 down), wrapping at both
    // ends; the first press starts from the field's start position. Empty for a field
    // without a word list.
    std::string_view Step(Field field, int direction);

    int Position(Field field) const { return m_positions[static_cast<std::size_t>(field)]; }

private:
    std::array<int, kFieldCount> m_positions{}; // 0: arrows not used yet
};

} // namespace lumetrix
