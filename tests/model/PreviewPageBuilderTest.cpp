/*
 * Checks the preview page that PreviewPageBuilder produces. The fixed template must keep its
 * element order, CR LF line ends, two-byte GBK encoding, early charset, single inline script and
 * hash-based content policy. BuildFile must append style pieces and a closing BODY piece, built
 * from a StyleSettings, after that template. ScrollbarEmulationCss must map the scrollbar fields
 * to colours and fall back per colour. Because BuildFile's output begins with Template() exactly,
 * the tests cut the appended pieces off at Template().size(). Small helpers count and find
 * substrings and pull one rule's declarations out of compact CSS.
 */
#include "model/PreviewPageBuilder.h"

#include "model/TextCodec.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lumetrix {
namespace {

// Counts occurrences of what. Each search restarts one byte past the previous hit, so overlapping
// matches count: Count("aaa", "aa") is 2.
std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

bool Contains(const std::string& text, const std::string& what)
{
    return text.find(what) != std::string::npos;
}

// The declarations of the first rule whose selector list is exactly selector.
std::string RuleBody(const std::string& css, const std::string& selector)
{
    // The brace must follow the selector directly, so "::-webkit-scrollbar" does not match
    // "::-webkit-scrollbar-track{". This works only on CSS written with no space before the brace.
    const auto start = css.find(selector + "{");
    // An absent selector gives an empty string, which fails any comparison with a non-empty
    // expected body.
    if (start == std::string::npos)
        return {};
    const auto open = start + selector.size() + 1;
    // The body runs to the first closing brace after the opening one. If no brace follows, find
    // gives npos and substr takes the rest of the text.
    return css.substr(open, css.find('}', open) - open);
}

TEST(PreviewTemplate, HoldsEveryElementInOrder)
{
    const std::string& page = PreviewPageBuilder::Template();
    // One expected fragment per part of the page, in the order the parts must come.
    const std::vector<std::string> parts = {
        "<html>\r\n<head>\r\n",
        "<meta http-equiv=\"Content-Language\" content=\"zh-cn\">",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">",
        "<title>预览...</title>",
        "</head>\r\n<body>\r\n",
        // text box item
        "<li><b><font face=\"宋体\" style=\"font-size: 9pt\" "
        "title=\"文本框.\">文本框:</font></b></li>",
        "<p>&nbsp;&nbsp;&nbsp;<input type=\"text\" id=\"text1\" name=\"text1\" "
        "style=\"WIDTH: 179px; HEIGHT: 22px\" size=\"23\" class=\"smallInput\" "
        "title=\"单行文本框预览.\"></p>",
        // multi-line item
        "title=\"多行文本框.\">多行文本框:</font>",
        "<textarea class=\"MultiLineText\" id=\"TEXTAREA1\" name=\"TEXTAREA1\" "
        "title=\"多行文本框预览.\" style=\"WIDTH: 183px; HEIGHT: 84px\" rows=\"4\">",
        // button item
        "title=\"按钮\">按钮:</font>",
        "<input type=\"button\" id=\"button1\" name=\"button1\" style=\"WIDTH: 181px; HEIGHT: "
        "38px\" size=\"62\" value=\"Button\" class=\"buttonface\" title=\"按钮预览.\">",
        // link item: a mail link and a web link, each in its own paragraph, new window
        "title=\"超级链接.\">超级链接:</font>",
        "<p><a href=\"mailto:lumetrix@example.org\" target=\"_blank\">"
        "Email:lumetrix@example.org</a></p>",
        "<p><a href=\"https://lumetrix.example.org\" target=\"_blank\">"
        "HomePage:https://lumetrix.example.org</a></p>",
        // credit item
        "<li><b><font color=\"#5969db\" style=\"font-size: 9pt\">",
        "<p><a href=\"https://lumetrix.example.org\" target=\"_blank\">",
        // scrollbar item and its arrow
        "title=\"滚动条.\"><blink>滚动条</blink>",
        "<b><font color=\"#008000\" title=\"请看右边吧.\"><blink>------------------------------＞"
        "</blink></font></b>",
        // end of body, then the script
        "<p>&nbsp;</p>\r\n</body>\r\n",
        "<script type=\"text/javascript\">",
    };
    // from moves past each match, so every fragment must lie after the previous one and cannot
    // share bytes with it. The first missing or misplaced fragment stops the test at the ASSERT.
    std::size_t from = 0;
    for (const std::string& part : parts) {
        const auto at = page.find(part, from);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << part;
        from = at + part.size();
    }
    // Eleven bytes are the nine of "</script>" plus CR LF, so the template must end right after
    // the script element.
    EXPECT_EQ(page.substr(page.size() - 11), "</script>\r\n");
}

TEST(PreviewTemplate, FileConventions)
{
    const std::string& page = PreviewPageBuilder::Template();
    // Every LF must belong to a CR LF. A lone LF would make the LF count larger than the CR LF
    // count.
    EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n")) << "CR LF only";
    EXPECT_FALSE(Contains(page, "</html>")) << "the html end tag comes after the styles";
    EXPECT_FALSE(Contains(page, "<style")) << "the styles follow the template";
    // The template's body tag carries no attributes, so the closing BODY tag's colours apply.
    EXPECT_EQ(Count(page, "<body"), 1u);
    // Together with the count above, the one body tag must be followed directly by CR LF.
    EXPECT_TRUE(Contains(page, "<body>\r\n"));

    // Every character has a two-byte GBK form (no four-byte GB18030 fallback), and the
    // charset declaration lies within the 1024 bytes a browser scans for it.
    const std::string gbk = TextCodec::ToGbk(page);
    // A byte of 0x81 or more opens a two-byte character. In GB18030 a second byte in 0x30 to 0x39
    // would instead mark a four-byte sequence, which fails here. The ++i skips the trail byte so
    // it is never read as a lead byte.
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        if (static_cast<unsigned char>(gbk[i]) >= 0x81) {
            // A lead byte in last place would mean a truncated character.
            ASSERT_LT(i + 1, gbk.size());
            const auto trail = static_cast<unsigned char>(gbk[i + 1]);
            EXPECT_FALSE(trail >= 0x30 && trail <= 0x39) << "four-byte sequence at " << i;
            ++i;
        }
    }
    // The round trip must give back the exact template, so no character is lost or replaced in
    // conversion.
    EXPECT_EQ(TextCodec::FromGbk(gbk), page);
    EXPECT_LT(gbk.find("charset=gb2312"), 1024u);
}

TEST(PreviewTemplate, PolicyAllowsExactlyTheOwnScript)
{
    const std::string& page = PreviewPageBuilder::Template();
    const std::string script(PreviewPageBuilder::kScript);

    // Browsers hash the script text as parsed, with line ends turned into LF; one line
    // keeps the file's CR LF out of it.
    EXPECT_FALSE(Contains(script, "\n"));
    EXPECT_FALSE(Contains(script, "\r"));
    // There is one script element, and its content must equal kScript byte for byte, so the hash
    // below covers exactly what the browser runs.
    EXPECT_EQ(Count(page, "<script"), 1u);
    EXPECT_TRUE(Contains(page, "<script type=\"text/javascript\">" + script + "</script>"));

    // A CSP hash source is "sha256-" followed by the base64 of the SHA-256 of the script bytes.
    // Editing kScript without recomputing kScriptHash fails here.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(script), QCryptographicHash::Sha256);
    EXPECT_EQ(std::string(PreviewPageBuilder::kScriptHash),
              "sha256-" + digest.toBase64().toStdString())
        << "the script changed without its hash";

    const std::string policy = PreviewPageBuilder::ContentPolicy();
    // rfind at position 0 tests for a prefix: the policy must open by refusing every fetch kind
    // and then allow back only what it names.
    EXPECT_EQ(policy.rfind("default-src 'none';", 0), 0u);
    EXPECT_TRUE(
        Contains(policy, "script-src '" + std::string(PreviewPageBuilder::kScriptHash) + "';"));
    EXPECT_TRUE(Contains(policy, "style-src 'unsafe-inline';"));
    EXPECT_TRUE(Contains(policy, "base-uri 'none'"));
    EXPECT_TRUE(Contains(policy, "form-action 'none'"));
    // unsafe-inline appears once, only for styles, so inline script other than the hashed one
    // stays refused.
    EXPECT_EQ(Count(policy, "unsafe-inline"), 1u);
    EXPECT_FALSE(Contains(policy, "unsafe-eval"));

    // The policy is the first thing in the head, before any text a scheme brings.
    const std::string meta =
        "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">";
    // "<html>\r\n<head>\r\n" is 16 bytes, so the meta element must start at offset 16, directly
    // after the head tag.
    EXPECT_EQ(page.find(meta), std::string("<html>\r\n<head>\r\n").size());
}

TEST(PreviewPage, PiecesTwoToSevenForChosenFields)
{
    // Fields left unset keep their start-up texts, which appear unchanged in expected, such as
    // #FFFFFF for the scrollbar highlight.
    StyleSettings s;
    s.SetText(Field::ScrollFace, "#112233");
    // In the source "\\" is a single backslash. The cursor text, with its space and quotes, must
    // reach the CSS unchanged.
    s.SetText(Field::PageCursor, "Url('C:\\a b.cur')");
    s.SetText(Field::ButtonBackground, "transparent");
    s.SetText(Field::ButtonBorderWidth, "3");
    s.SetText(Field::ButtonBorderStyle, "Solid");
    s.SetText(Field::ButtonFonts, "黑体");
    s.SetText(Field::EditText, "#445566");
    s.SetText(Field::EditDecoration, "UnderLine");
    s.SetText(Field::VisitedDecoration, "Blink");
    s.SetText(Field::HoverColor, "#0099ff");
    s.SetText(Field::PreviewText, "#FF0000");
    s.SetText(Field::PreviewBackground, "");

    const std::string file = PreviewPageBuilder::BuildFile(s);
    const std::string& head = PreviewPageBuilder::Template();
    // A match at position 0 makes the template a prefix, so substr(head.size()) below is exactly
    // the appended pieces.
    ASSERT_EQ(file.rfind(head, 0), 0u) << "the file begins with the template";

    const std::string editBody = "      BACKGROUND-COLOR:#FFFFFF;\r\n"
                                 "      COLOR:#445566;\r\n"
                                 "      FONT-SIZE:9pt;\r\n"
                                 "      FONT-WEIGHT:Normal;\r\n"
                                 "      TEXT-DECORATION:UnderLine;\r\n"
                                 "      FONT-FAMILY:宋体,verdana,Arial, Helvetica;\r\n"
                                 "      TEXT-ALIGN:Left;\r\n"
                                 "      BORDER-TOP:1 Hidden #808080;\r\n"
                                 "      BORDER-LEFT:1 Hidden #808080;\r\n"
                                 "      BORDER-RIGHT:1 Hidden #FFFFFF;\r\n"
                                 "      BORDER-BOTTOM:1 Hidden #FFFFFF;\r\n"
                                 "      CURSOR:Text;";
    // The pieces are compared as one string, so whitespace, letter case and order all count. Each
    // piece opens with an empty line and its own style element.
    const std::string expected =
        // 2
        "\r\n<style type=\"text/css\">\r\nbody{\r\n"
        "      SCROLLBAR-FACE-COLOR:#112233;\r\n"
        "      SCROLLBAR-HIGHLIGHT-COLOR:#FFFFFF;\r\n"
        "      SCROLLBAR-SHADOW-COLOR:#808080;\r\n"
        "      SCROLLBAR-3DLIGHT-COLOR:#D4D0C8;\r\n"
        "      SCROLLBAR-ARROW-COLOR:#000000;\r\n"
        "      SCROLLBAR-TRACK-COLOR:#D4D0C8;\r\n"
        "      SCROLLBAR-DARKSHADOW-COLOR:#000000;\r\n"
        "      CURSOR:Url('C:\\a b.cur');\r\n    }\r\n</style>\r\n"
        // 3
        "\r\n<style type=\"text/css\">\r\nINPUT.buttonface\r\n{\r\n"
        "      BACKGROUND:transparent;\r\n"
        "      COLOR:#000000;\r\n"
        "      BORDER-TOP:3 Solid #FFFFFF;\r\n"
        "      BORDER-LEFT:3 Solid #FFFFFF;\r\n"
        "      BORDER-RIGHT:3 Solid #808080;\r\n"
        "      BORDER-BOTTOM:3 Solid #808080;\r\n"
        "      FONT-SIZE:9pt;\r\n"
        "      FONT-FAMILY:黑体;\r\n"
        "      FONT-WEIGHT:Normal;\r\n"
        "      TEXT-DECORATION: None;\r\n"
        "      CURSOR:Default;\r\n}\r\n</style>\r\n"
        // 4 and 5: the same declarations
        "\r\n<style type=\"text/css\">\r\nTEXTAREA.MultiLineText\r\n{\r\n" +
        editBody + "\r\n}\r\n</style>\r\n" +
        "\r\n<style type=\"text/css\">\r\nINPUT.smallInput\r\n{\r\n" + editBody +
        "\r\n}\r\n</style>\r\n" +
        // 6: lower-case start tag, upper-case end tag
        "\r\n<style type=\"text/css\">\r\n"
        "A:link {\r\n      FONT-SIZE:9pt;COLOR:#000000; TEXT-DECORATION:None\r\n}\r\n"
        "A:visited {\r\n      FONT-SIZE:9pt; COLOR:#000000; TEXT-DECORATION:Blink\r\n}\r\n"
        "A:active {\r\n      FONT-SIZE:9pt; COLOR:#000000; TEXT-DECORATION:None\r\n}\r\n"
        "A:hover {\r\n      FONT-SIZE:9pt; COLOR:#0099ff; TEXT-DECORATION:None\r\n}\r\n"
        "</STYLE>\r\n"
        // 7: an empty BackColor leaves nothing after bgcolor=
        "<BODY text=#FF0000 bgcolor=><BODY>\r\n</html>";
    EXPECT_EQ(file.substr(head.size()), expected);
}

TEST(PreviewPage, BodyPieceTakesThePreviewColoursAsTheyStand)
{
    // Each case pairs two preview field texts with the exact tail the file must end with.
    const struct {
        const char* fore;
        const char* back;
        const char* piece;
    } cases[] = {
        {"#000000", "#FFB84D", "<BODY text=#000000 bgcolor=#FFB84D><BODY>\r\n</html>"},
        {"#00", "", "<BODY text=#00 bgcolor=><BODY>\r\n</html>"},
        {"red x=1", "#abc", "<BODY text=red x=1 bgcolor=#abc><BODY>\r\n</html>"},
    };
    // The texts pass through as given: "#00" and "red x=1", space included, are not checked as
    // colours here, unlike the scrollbar emulation.
    for (const auto& c : cases) {
        StyleSettings s;
        s.SetText(Field::PreviewText, c.fore);
        s.SetText(Field::PreviewBackground, c.back);
        const std::string file = PreviewPageBuilder::BuildFile(s);
        const std::string piece = c.piece;
        EXPECT_EQ(file.substr(file.size() - piece.size()), piece) << c.fore << " / " << c.back;
        // The body piece holds two upper-case BODY tags. The template's lower-case body tag is not
        // counted, because Count is case-sensitive.
        EXPECT_EQ(Count(file, "<BODY"), 2u);
    }
}

TEST(PreviewPage, StartUpTextsGiveTheDefaultBody)
{
    // Default StyleSettings hold the start-up texts, whose preview colours are #000000 for text
    // and #FFB84D for the background.
    const std::string file = PreviewPageBuilder::BuildFile(StyleSettings());
    const std::string piece = "<BODY text=#000000 bgcolor=#FFB84D><BODY>\r\n</html>";
    EXPECT_EQ(file.substr(file.size() - piece.size()), piece);
    EXPECT_EQ(Count(file, "\n"), Count(file, "\r\n"));
    // Five style elements are pieces two to six. Four close in lower case, and the link piece
    // closes with the upper-case tag.
    EXPECT_EQ(Count(file, "<style type=\"text/css\">"), 5u);
    EXPECT_EQ(Count(file, "</style>"), 4u);
    EXPECT_EQ(Count(file, "</STYLE>"), 1u);
}

TEST(ScrollbarEmulation, PartsTakeTheirColours)
{
    StyleSettings s;
    s.SetText(Field::ScrollHighlight, "#0000FF");  // 3D light
    s.SetText(Field::Scroll3dLight, "#FFFF00");    // highlight
    s.SetText(Field::ScrollFace, "#FF0000");       // face
    s.SetText(Field::ScrollArrow, "#800000");      // arrow
    s.SetText(Field::ScrollShadow, "#FF00FF");     // shadow
    s.SetText(Field::ScrollDarkShadow, "#00FFFF"); // dark shadow
    s.SetText(Field::ScrollBase, "lime");          // track
    // Hex colours come out in lower case, so #FF0000 becomes #ff0000, while the named colour lime
    // is kept as given.
    const std::string css = PreviewPageBuilder::ScrollbarEmulationCss(s);

    // The scrollbar is 16px each way, and the track colour also fills the bar itself.
    EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar"), "width:16px;height:16px;background-color:lime");
    EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-track,::-webkit-scrollbar-track-piece"),
              "background-color:lime");
    // Top-left edges light (outer) and highlight (inner), bottom-right dark shadow (outer)
    // and shadow (inner), for the thumb and the buttons alike.
    EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-thumb,::-webkit-scrollbar-button"),
              "background-color:#ff0000;border:1px solid;"
              "border-color:#0000ff #00ffff #00ffff #0000ff;"
              "box-shadow:inset 1px 1px 0 #ffff00,inset -1px -1px 0 #ff00ff");
    // All four arrow buttons are checked alike.
    for (const char* button : {"::-webkit-scrollbar-button:vertical:decrement",
                               "::-webkit-scrollbar-button:vertical:increment",
                               "::-webkit-scrollbar-button:horizontal:decrement",
                               "::-webkit-scrollbar-button:horizontal:increment"}) {
        const std::string body = RuleBody(css, button);
        // The arrow colour must appear in exactly two hard stops at 50% against transparent, so
        // the arrow is drawn with gradients and needs no image the policy would block.
        EXPECT_EQ(Count(body, "#800000 50%,transparent 50%"), 2u) << button;
        EXPECT_FALSE(Contains(body, "url(")) << "the content policy refuses images";
    }
    // The corner takes the face colour.
    EXPECT_EQ(RuleBody(css, "::-webkit-scrollbar-corner"), "background-color:#ff0000");
}

TEST(ScrollbarEmulation, ColoursAnEngineWouldIgnoreFallBackToTheSystemColours)
{
    const struct {
        Field field;
        const char* text;
        const char* rule;
        const char* fallback; // the start-up text, which is the classic system colour
    } cases[] = {
        {Field::ScrollFace, "#GG0000", "::-webkit-scrollbar-corner", "background-color:#d4d0c8"},
        {Field::ScrollFace, "", "::-webkit-scrollbar-corner", "background-color:#d4d0c8"},
        {Field::ScrollBase, "D4D0C8x", "::-webkit-scrollbar-track,::-webkit-scrollbar-track-piece",
         "background-color:#d4d0c8"},
        {Field::ScrollBase, "red;}html{display:none",
         "::-webkit-scrollbar-track,::-webkit-scrollbar-track-piece", "background-color:#d4d0c8"},
    };
    // Each text is one an engine would not accept as a colour, and its rule must then hold the
    // start-up colour instead.
    for (const auto& c : cases) {
        StyleSettings s;
        s.SetText(c.field, c.text);
        const std::string css = PreviewPageBuilder::ScrollbarEmulationCss(s);
        EXPECT_EQ(RuleBody(css, c.rule), c.fallback) << c.text;
        // The last case would add an html rule if copied, so no field text may appear in the
        // output.
        EXPECT_FALSE(Contains(css, "html{")) << "field text must never reach the styles";
    }
    // Arrow and edges fall back one by one; the others keep their colours.
    StyleSettings s;
    // "#12" has two hex digits, neither three nor six, so only the arrow falls back to #000000, in
    // both stops of the button. The valid Scroll3dLight value stays and is lower-cased.
    s.SetText(Field::ScrollArrow, "#12");
    s.SetText(Field::Scroll3dLight, "#ABCDEF");
    const std::string css = PreviewPageBuilder::ScrollbarEmulationCss(s);
    EXPECT_EQ(Count(RuleBody(css, "::-webkit-scrollbar-button:vertical:decrement"), "#000000 50%"),
              2u);
    EXPECT_TRUE(Contains(css, "inset 1px 1px 0 #abcdef"));
}

} // namespace
} // namespace lumetrix
