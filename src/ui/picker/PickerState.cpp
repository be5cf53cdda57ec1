/*
 * One PickerState for the whole run, built on first call and shared through the returned
 * reference.
 */
#include "PickerState.h"

namespace lumetrix {

PickerState& ProgramPickerState()
{
    static PickerState state;
    return state;
}

} // namespace lumetrix
