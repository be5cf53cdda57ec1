#pragma once

#include "model/CssBuilder.h"
#include "model/ProductSettings.h"

#include <string>
#include <string_view>

// The main window's settings that the maker fills in, all in one place. The maker's own data
// (name, homepage, e-mail) comes from ProductSettings, which the other windows share.
namespace lumetrix::MakerTexts {

// The credit that scrolls through the status bar: the product name, two blanks, then the
// maker's data with short labels, separated by single blanks and ending with a blank.
inline std::string CreditText()
{
    return JoinTexts({"Quorvane  作者:", ProductSettings::MakerName, " 主页:",
                      ProductSettings::MakerHomepage, " 邮箱:", ProductSettings::MakerEmail, " "});
}

// The closing paragraph of the usage notes on the code page (after the fixed lines).
inline std::string UsageClosing()
{
    return JoinTexts({
        "    本程序用于生成网页中滚动条、按钮、文本框和超级链接的CSS样式代码，\r\n",
        "不必手写代码就能得到想要的效果。\r\n",
        "    如果您发现程序或生成的代码有错误，请告诉我们，谢谢！\r\n",
        "\r\n",
        "    主页：",
        ProductSettings::MakerHomepage,
        "\r\n",
        "    邮箱：",
        ProductSettings::MakerEmail,
        "\r\n",
        "\r\n",
    });
}

// The right-aligned signature below the closing paragraph: a dash line and a time stamp,
// both ending at the signature column (counted in GBK bytes).
inline constexpr std::string_view kSignatureDashes = "--------------------";
inline constexpr std::string_view kSignatureStamp = "Lumetrix  2024-06-01";
inline constexpr int kSignatureColumn = 48;

// The web address after the colon of the four link sample lines.
inline constexpr std::string_view kSampleLinkAddress = "www.example.org";

} // namespace lumetrix::MakerTexts
