#pragma once

#include "Utf8.h"

#include <QWidget>
#include <string_view>

namespace lumetrix {

// What the page backgrounds say in panel 0: nothing to explain.
inline constexpr std::string_view kReadyHint = "就绪。";

// A control's hint: panel 0 shows it as the pointer moves over the control (its status tip),
// and, but for the backgrounds' "就绪。", a screen reader says it after the control's name.
inline void SetHint(QWidget* control, std::string_view hint)
{
    control->setStatusTip(Utf8(hint));
    if (hint != kReadyHint)
        control->setAccessibleDescription(Utf8(hint));
}

} // namespace lumetrix
