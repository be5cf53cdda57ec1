/*
 * Builds the HTML preview page that shows sample controls, links and a scrollbar styled by the
 * current StyleSettings. BuildTemplate builds the fixed part once and Template caches it: a head
 * with a Content-Security-Policy, the captions, controls, links and an inline script. BuildFile
 * then appends style blocks from StandardCss or CssBuilder according to the CodeStyle, followed by
 * a BODY tag with the preview colours. ScrollbarEmulationCss writes the viewer's WebkitScrollbar
 * rules as compact CSS text.
 */
#include "PreviewPageBuilder.h"

#include "CssBuilder.h"
#include "CssColor.h"
#include "StandardCss.h"
#include "WebkitScrollbar.h"

namespace lumetrix::PreviewPageBuilder {

// The page texts keep one line of the page per line of code.
// clang-format off

namespace {

// A list item caption: bold 9 pt in 宋体, as every caption of the page.
std::string Caption(std::string_view title, std::string_view text)
{
    // title becomes the hover text and text the visible caption; each caption ends with CR LF,
    // like every line of the template.
    return JoinTexts({"<li><b><font face=\"宋体\" style=\"font-size: 9pt\" title=\"", title, "\">",
                      text, "</font></b></li>\r\n"});
}

std::string MailLink()
{
    return JoinTexts({"mailto:", kMailAddress});
}

std::string BuildTemplate()
{
    const std::string mail = MailLink();
    return JoinTexts({
        "<html>\r\n<head>\r\n",
        // First in the head, so that it governs everything after it.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"", ContentPolicy(), "\">\r\n",
        "<meta http-equiv=\"Content-Language\" content=\"zh-cn\">\r\n",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n",
        "<title>预览...</title>\r\n",
        "</head>\r\n<body>\r\n",
        Caption("文本框.", "文本框:"),
        "<p>&nbsp;&nbsp;&nbsp;<input type=\"text\" id=\"text1\" name=\"text1\" "
        "style=\"WIDTH: 179px; HEIGHT: 22px\" size=\"23\" class=\"smallInput\" "
        "title=\"单行文本框预览.\"></p>\r\n",
        Caption("多行文本框.", "多行文本框:"),
        "<p><textarea class=\"MultiLineText\" id=\"TEXTAREA1\" name=\"TEXTAREA1\" "
        "title=\"多行文本框预览.\" style=\"WIDTH: 183px; HEIGHT: 84px\" rows=\"4\">"
        "</textarea></p>\r\n",
        Caption("按钮", "按钮:"),
        "<p><input type=\"button\" id=\"button1\" name=\"button1\" "
        "style=\"WIDTH: 181px; HEIGHT: 38px\" size=\"62\" value=\"Button\" class=\"buttonface\" "
        "title=\"按钮预览.\"></p>\r\n",
        Caption("超级链接.", "超级链接:"),
        "<p><a href=\"", mail, "\" target=\"_blank\">Email:", kMailAddress, "</a></p>\r\n",
        "<p><a href=\"", kHomePage, "\" target=\"_blank\">HomePage:", kHomePage, "</a></p>\r\n",
        "<li><b><font color=\"#5969db\" style=\"font-size: 9pt\">", kCreditNote,
        "</font></b></li>\r\n",
        "<p><a href=\"", kCreditUrl, "\" target=\"_blank\">", kCreditLinkText, "</a></p>\r\n",
        "<li><b><font face=\"宋体\" style=\"font-size: 9pt\" title=\"滚动条.\"><blink>滚动条</blink>"
        "</font></b> <b><font color=\"#008000\" title=\"请看右边吧.\"><blink>"
        "------------------------------＞</blink></font></b></li>\r\n",
        "<p>&nbsp;</p>\r\n</body>\r\n",
        "<script type=\"text/javascript\">", kScript, "</script>\r\n",
    });
}

// The colour of a scrollbar field as an engine would take it, else its start-up colour.
std::string ScrollColor(const StyleSettings& settings, Field field)
{
    // A settings text is used only when CssColor::Normalize accepts it. Otherwise the field's
    // start-up text is normalized and dereferenced without a check, so each scrollbar field's
    // startText must be a colour that Normalize accepts.
    if (auto color = CssColor::Normalize(settings.Text(field)))
        return std::move(*color);
    return *CssColor::Normalize(Info(field).startText);
}

} // namespace

std::string ContentPolicy()
{
    // default-src 'none' blocks everything not listed. Only the inline script whose hash is
    // kScriptHash may run, and inline styles are allowed for the colour blocks BuildFile appends.
    // Base URLs and form submission are shut off.
    return JoinTexts({"default-src 'none'; script-src '", kScriptHash,
                      "'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'"});
}

std::vector<std::string> SampleLinks()
{
    // The link targets the template holds; the credit link is added only when it differs from the
    // home page, so no target appears twice.
    std::vector<std::string> links{MailLink(), std::string(kHomePage)};
    if (kCreditUrl != kHomePage)
        links.emplace_back(kCreditUrl);
    return links;
}

const std::string& Template()
{
    // Built on the first call and kept for the rest of the program; C++ runs this initialization
    // once, even with concurrent callers.
    static const std::string text = BuildTemplate();
    return text;
}

std::string BuildFile(const StyleSettings& s, CodeStyle style)
{
    // The Standard style puts a doctype before the template and takes its blocks from StandardCss,
    // while any other style has no doctype and uses CssBuilder. The BODY colours are the settings'
    // raw texts, not normalized ones.
    if (style == CodeStyle::Standard) {
        return JoinTexts({
            "<!DOCTYPE html>\r\n",
            Template(),
            StandardCss::ScrollBlock(s),
            StandardCss::ButtonBlock(s),
            StandardCss::MultiLineBlock(s),
            StandardCss::SingleLineBlock(s),
            "\r\n<style type=\"text/css\">\r\n", StandardCss::LinkRules(s), "</STYLE>\r\n",
            "<BODY text=", s.Text(Field::PreviewText), " bgcolor=", s.Text(Field::PreviewBackground),
            "><BODY>\r\n</html>",
        });
    }
    return JoinTexts({
        Template(),
        CssBuilder::ScrollBlock(s),
        CssBuilder::ButtonBlock(s),
        CssBuilder::MultiLineBlock(s),
        CssBuilder::SingleLineBlock(s),
        "\r\n<style type=\"text/css\">\r\n", CssBuilder::LinkRules(s), "</STYLE>\r\n",
        "<BODY text=", s.Text(Field::PreviewText), " bgcolor=", s.Text(Field::PreviewBackground),
        "><BODY>\r\n</html>",
    });
}

std::string ScrollbarEmulationCss(const StyleSettings& s)
{
    // The colours come through ScrollColor, so a field whose text Normalize refuses falls back to
    // its start-up colour.
    const WebkitScrollbar::Colors colors =
        WebkitScrollbar::ColorsOf([&s](Field field) { return ScrollColor(s, field); });
    std::string text;
    // Each rule becomes "selector{property:value;...}" followed by a newline. Declarations with
    // empty values are dropped, and first puts a ';' only between kept ones: values "a", "" and
    // "b" give "sel{p:a;r:b}".
    for (const WebkitScrollbar::Rule& rule :
         WebkitScrollbar::Rules(colors, WebkitScrollbar::Target::Viewer)) {
        text += rule.selector;
        text += '{';
        bool first = true;
        for (const WebkitScrollbar::Declaration& declaration : rule.declarations) {
            if (declaration.value.empty())
                continue;
            if (!first)
                text += ';';
            first = false;
            text += JoinTexts({declaration.property, ":", declaration.value});
        }
        text += "}\n";
    }
    return text;
}

// clang-format on

} // namespace lumetrix::PreviewPageBuilder
