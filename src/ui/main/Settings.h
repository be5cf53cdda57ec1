#pragma once

// The settings that the maker of the program fills in, all in one place.

namespace lumetrix::MainSettings {

// Scrolls through status panel 0/1. Product name, two blanks, then labelled contact data
// separated by single blanks, ending with a blank; longer than the 24-byte window.
inline constexpr char kCreditText[] =
    "Quorvane  作者:Lumetrix项目组 主页:https://lumetrix.example.org "
    "邮箱:lumetrix@example.org ";

// The closing paragraph of the usage notes on the code page (after the fixed lines).
inline constexpr const char* kUsageClosing[] = {
    "    本程序用于生成网页中滚动条、按钮、文本框和超级链接的CSS样式代码，",
    "不必手写代码就能得到想要的效果。",
    "    如果您发现程序或生成的代码有错误，请告诉我们，谢谢！",
    "",
    "    主页：https://lumetrix.example.org",
    "    邮箱：lumetrix@example.org",
    "",
};

// The right-aligned signature below the closing paragraph: a dash line and a time stamp.
inline constexpr char kSignatureDashes[] = "--------------------";
inline constexpr char kSignatureStamp[] = "Lumetrix  2024-06-01";
inline constexpr int kSignatureColumn = 48; // both lines end at this column

// The web address after the colon of the four link sample lines.
inline constexpr char kSampleLinkAddress[] = "www.example.org";

} // namespace lumetrix::MainSettings
