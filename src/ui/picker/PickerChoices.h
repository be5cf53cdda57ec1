#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace lumetrix {

// What the user chose in the picker, remembered between runs in the program's settings:
// the magnifier, its zoom, the averaged square, the mode and 自动确定. A value that is not
// one of the offered ones reads as the default.
namespace PickerChoices {

inline constexpr std::array<int, 4> kZooms = {4, 8, 16, 32};
inline constexpr std::array<int, 4> kSides = {1, 3, 5, 9}; // averaged square, device pixels

bool Magnifier(); // default on
void RememberMagnifier(bool wanted);
int Zoom(); // default 8
void RememberZoom(int zoom);
int Side(); // default 1
void RememberSide(int side);
bool Automatic(); // default off: drag mode
void RememberAutomatic(bool automatic);
bool AutoConfirm(); // default on
void RememberAutoConfirm(bool confirm);

// The next offered zoom in or out from `zoom` (kept at the ends; a zoom not offered counts
// as the default).
inline int NextZoom(int zoom, int steps)
{
    const auto at = std::find(kZooms.begin(), kZooms.end(), zoom);
    const int index = at == kZooms.end() ? 1 : static_cast<int>(at - kZooms.begin());
    const int next = std::clamp(index + steps, 0, static_cast<int>(kZooms.size()) - 1);
    return kZooms[static_cast<std::size_t>(next)];
}

inline bool IsSide(int side)
{
    return std::find(kSides.begin(), kSides.end(), side) != kSides.end();
}

} // namespace PickerChoices

} // namespace lumetrix
