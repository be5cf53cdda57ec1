/*
 * Keeps one arrow position per field, counted from 1 into the field's word list; 0 means its
 * arrows were never pressed.
 */
#include "ui/main/fields/ListPositions.h"

namespace lumetrix {

std::string_view ListPositions::Step(Field field, int direction)
{
    const FieldInfo& info = Info(field);
    if (info.words == nullptr)
        return {};
    int& position = m_positions[static_cast<std::size_t>(field)];
    if (position == 0)
        position = info.startPosition;
    // The first press moves away from the start position. With five words, a step up from 5 gives
    // 6, which wraps to 1.
    position += direction > 0 ? 1 : -1;
    if (position > info.words->size)
        position = 1;
    if (position < 1)
        position = info.words->size;
    return info.words->At(position);
}

} // namespace lumetrix
