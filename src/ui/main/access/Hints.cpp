/*
 * Defines the main window's tooltip table as a function-local static array, so every call returns
 * the same five entries.
 */
#include "ui/main/access/Hints.h"

namespace lumetrix {

const std::array<TooltipEntry, 5>& TooltipTable()
{
    static constexpr std::array<TooltipEntry, 5> table = {{
        {"画板1", "滚动条界面定位区,\r\n单击可定位相应属性。"},
        {"画板3", "按钮界面定位区,\r\n单击可定位相应属性。"},
        {"画板4", "文本框界面定位区,\r\n单击可定位相应属性。"},
        {"UD", "单击即可切换页面。"},
        {"LinkBack", "超级链接界面定位区,\r\n单击可定位相应属性。"},
    }};
    return table;
}

} // namespace lumetrix
