#pragma once

#include <cstdint>

namespace lumetrix {

// The icon of a message box or a titled tooltip; None shows none.
enum class MessageIcon : std::uint8_t { None, Information, Warning, Error };

} // namespace lumetrix
