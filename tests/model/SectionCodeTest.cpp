// The code viewer's section texts and the `section` command that prints them.
#include "model/SectionCode.h"

#include "CliCommands.h"
#include "model/CssBuilder.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace lumetrix {
namespace {

// Every field holds "[name]", so each value shows where it went.
StyleSettings MarkedSettings()
{
    // Starts from the start-up texts and overwrites every field, so an exact comparison shows any
    // value that went to the wrong place.
    StyleSettings settings;
    for (const FieldInfo& info : AllFields())
        settings.SetText(info.field, "[" + std::string(info.name) + "]");
    return settings;
}

// The two header texts show up as the comments "<!--HOME-->" and "<!--Email:MAIL-->" under each
// section title.
const CodeHeader kHeader{"HOME", "MAIL"};

// Both edit rules share these twelve declarations. The last one has no line end, so callers add
// "\r\n}" after it.
const std::string kEditBody = "      BACKGROUND-COLOR:[Edit1];\r\n"
                              "      COLOR:[Edit2];\r\n"
                              "      FONT-SIZE:[EditFontSize]pt;\r\n"
                              "      FONT-WEIGHT:[FontCX];\r\n"
                              "      TEXT-DECORATION:[FontSS];\r\n"
                              "      FONT-FAMILY:[FontList];\r\n"
                              "      TEXT-ALIGN:[Align];\r\n"
                              "      BORDER-TOP:[EditLineKD] [EditBK] [Edit3];\r\n"
                              "      BORDER-LEFT:[EditLineKD] [EditBK] [Edit3];\r\n"
                              "      BORDER-RIGHT:[EditLineKD] [EditBK] [Edit4];\r\n"
                              "      BORDER-BOTTOM:[EditLineKD] [EditBK] [Edit4];\r\n"
                              "      CURSOR:[editCursor];";

struct SectionCase {
    Section section;
    const char* word; // what `lumetrix-css section` takes for it
    std::string expected;
};

// Lets gtest name a failing parameter by its command word instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const SectionCase& c)
{
    return out << c.word;
}

// Each expected text ends without a final line end. The Edit text joins two sections with one
// empty line, and the Link text opens with an upper-case STYLE tag.
const SectionCase kSections[] = {
    {Section::Scroll, "Scroll",
     "<!--滚动条设置代码(Scroll Code)-->\r\n"
     "<!--HOME-->\r\n"
     "<!--Email:MAIL-->\r\n"
     "<style type=\"text/css\">\r\n"
     "body{\r\n"
     "      SCROLLBAR-FACE-COLOR:[c1];\r\n"
     "      SCROLLBAR-HIGHLIGHT-COLOR:[b1];\r\n"
     "      SCROLLBAR-SHADOW-COLOR:[e1];\r\n"
     "      SCROLLBAR-3DLIGHT-COLOR:[a1];\r\n"
     "      SCROLLBAR-ARROW-COLOR:[d1];\r\n"
     "      SCROLLBAR-TRACK-COLOR:[h1];\r\n"
     "      SCROLLBAR-DARKSHADOW-COLOR:[f1];\r\n"
     "      CURSOR:[BodyCursor];\r\n"
     "    }\r\n"
     "</style>"},
    {Section::Button, "Button",
     "<!--按钮设置代码(Button Code)-->\r\n"
     "<!--HOME-->\r\n"
     "<!--Email:MAIL-->\r\n"
     "<style type=\"text/css\">\r\n"
     "INPUT.buttonface\r\n"
     "{\r\n"
     "      BACKGROUND:[But1];\r\n"
     "      COLOR:[But2];\r\n"
     "      BORDER-TOP:[LW] [LStyle] [But3];\r\n"
     "      BORDER-LEFT:[LW] [LStyle] [But3];\r\n"
     "      BORDER-RIGHT:[LW] [LStyle] [But4];\r\n"
     "      BORDER-BOTTOM:[LW] [LStyle] [But4];\r\n"
     "      FONT-SIZE:[FontSize]pt;\r\n"
     "      FONT-FAMILY:[FontName];\r\n"
     "      FONT-WEIGHT:[FontWidth];\r\n"
     "      TEXT-DECORATION: [FontHeight];\r\n"
     "      CURSOR:[ButCursor];\r\n"
     "}\r\n"
     "</style>"},
    {Section::Edit, "Edit",
     "<!--多行文本框设置代码(MultiLineEditBox Code)-->\r\n"
     "<!--HOME-->\r\n"
     "<!--Email:MAIL-->\r\n"
     "<style type=\"text/css\">\r\n"
     "TEXTAREA.MultiLineText\r\n"
     "{\r\n" +
         kEditBody +
         "\r\n}\r\n"
         "</style>\r\n"
         "\r\n"
         "<!--单行文本框设置代码(EditBox Code)-->\r\n"
         "<!--HOME-->\r\n"
         "<!--Email:MAIL-->\r\n"
         "<style type=\"text/css\">\r\n"
         "INPUT.smallInput\r\n"
         "{\r\n" +
         kEditBody +
         "\r\n}\r\n"
         "</style>"},
    {Section::Link, "Link",
     "<!--超级链接设置代码(Link Code)-->\r\n"
     "<!--HOME-->\r\n"
     "<!--Email:MAIL-->\r\n"
     "<STYLE TYPE=\"text/css\">\r\n"
     "A:link {\r\n"
     "      FONT-SIZE:[Link2FontSize]pt;COLOR:[Link2]; TEXT-DECORATION:[Link2SS]\r\n"
     "}\r\n"
     "A:visited {\r\n"
     "      FONT-SIZE:[Link4FontSize]pt; COLOR:[Link4]; TEXT-DECORATION:[Link4SS]\r\n"
     "}\r\n"
     "A:active {\r\n"
     "      FONT-SIZE:[Link3FontSize]pt; COLOR:[Link3]; TEXT-DECORATION:[Link3SS]\r\n"
     "}\r\n"
     "A:hover {\r\n"
     "      FONT-SIZE:[Link1FontSize]pt; COLOR:[Link1]; TEXT-DECORATION:[Link1SS]\r\n"
     "}\r\n"
     "</STYLE>"},
};

class SectionText : public testing::TestWithParam<SectionCase> {};

TEST_P(SectionText, PutsEveryFieldInItsPlace)
{
    // The comparison is exact, so every marked field must land in its declaration and nowhere
    // else.
    EXPECT_EQ(SectionCode::Build(GetParam().section, MarkedSettings(), kHeader),
              GetParam().expected);
}

TEST_P(SectionText, UsesCrLfOnlyAndNoFinalLineEnd)
{
    const std::string text = SectionCode::Build(GetParam().section, StyleSettings(), kHeader);
    ASSERT_FALSE(text.empty());
    // ToCrLf must leave the text unchanged; any change would reveal a line end without CR.
    EXPECT_EQ(TextCodec::ToCrLf(text), text) << "a line end without CR";
    // Together with the ASSERT above, the text must have at least one byte and must not end in a
    // line break.
    EXPECT_NE(text.back(), '\n');
}

// Below its header comments the viewer shows the very pieces of the code page.
TEST_P(SectionText, MatchesTheCodePageBelowItsHeaders)
{
    const StyleSettings settings = MarkedSettings();
    const std::string codePage = CssBuilder::BuildCodePage(settings);
    // Each section's header ends with this comment, and after it comes the text that must appear
    // in the code page.
    const std::string_view headerEnd = "<!--Email:MAIL-->";
    std::string rest = SectionCode::Build(GetParam().section, settings, kHeader);
    std::vector<std::string> pieces;
    // Each pass erases everything through a header end, then keeps the text up to the next
    // "\r\n<!--", which opens the following header. For the last piece find gives npos and the
    // rest is kept.
    for (std::size_t at = rest.find(headerEnd); at != std::string::npos;
         at = rest.find(headerEnd)) {
        rest.erase(0, at + headerEnd.size());
        const std::size_t nextHeader = rest.find("\r\n<!--");
        pieces.push_back(rest.substr(0, nextHeader));
    }
    // Edit has two headers and so two pieces; every other section has one.
    ASSERT_EQ(pieces.size(), GetParam().section == Section::Edit ? 2U : 1U);
    for (const std::string& piece : pieces)
        EXPECT_NE(codePage.find(piece), std::string::npos) << piece;
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionText, testing::ValuesIn(kSections));

// The preview colours are no section of the code viewer.
TEST(SectionCodeOfPreview, IsEmptyInEitherStyle)
{
    // Build takes the code style as an optional fourth argument; the Preview section must give an
    // empty text in both styles.
    for (const CodeStyle style : {CodeStyle::Classic, CodeStyle::Standard})
        EXPECT_EQ(SectionCode::Build(Section::Preview, MarkedSettings(), kHeader, style), "");
}

// Splits on CR LF only, and always pushes the last piece, even an empty one. "a\r\nb" gives {"a",
// "b"}, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 2;
    }
}

TEST(SectionHeader, StartUpScrollTextHasTheHeaderThenTheStyleElement)
{
    const std::vector<std::string> lines =
        Lines(SectionCode::Build(Section::Scroll, StyleSettings(), kHeader));
    // Five lines must exist before indexing: three header lines, the style tag and at least the
    // closing tag.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], "<!--滚动条设置代码(Scroll Code)-->");
    EXPECT_EQ(lines[1], "<!--HOME-->");
    EXPECT_EQ(lines[2], "<!--Email:MAIL-->");
    EXPECT_EQ(lines[3], "<style type=\"text/css\">");
    EXPECT_EQ(lines.back(), "</style>");
}

TEST(SectionHeader, EmptySettingsLeaveBareComments)
{
    const CodeHeader empty{"", ""};
    // Empty header texts still leave their comment markers, with nothing between them.
    EXPECT_EQ(SectionCode::SectionHeader("T", empty), "<!--T-->\r\n<!---->\r\n<!--Email:-->");
    for (const SectionCase& section : kSections) {
        const std::vector<std::string> lines =
            Lines(SectionCode::Build(section.section, StyleSettings(), empty));
        ASSERT_GE(lines.size(), 3U) << section.word;
        EXPECT_EQ(lines[1], "<!---->") << section.word;
        EXPECT_EQ(lines[2], "<!--Email:-->") << section.word;
    }
}

TEST(SectionHeader, SettingsAreInsertedAsTheyStand)
{
    // The header texts contain a comment end and a CR LF, and both are copied without change.
    const CodeHeader odd{" 主页 -->x", "a@b\r\n"};
    EXPECT_EQ(SectionCode::SectionHeader("标题", odd),
              "<!--标题-->\r\n<!-- 主页 -->x-->\r\n<!--Email:a@b\r\n-->");
}

TEST(SectionHeader, EditRulesCarryIdenticalDeclarations)
{
    const std::string text = SectionCode::Build(Section::Edit, StyleSettings(), kHeader);
    const std::vector<std::string> lines = Lines(text);
    // Returns lines.size() when the line is absent, which the ASSERT_LT checks below catch.
    const auto find = [&lines](std::string_view line) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line)
                return i;
        }
        return lines.size();
    };
    const std::size_t multi = find("TEXTAREA.MultiLineText");
    const std::size_t single = find("INPUT.smallInput");
    ASSERT_LT(multi, lines.size());
    ASSERT_LT(single, lines.size());
    // "{", twelve declaration lines, "}"
    constexpr long kRuleLines = 14;
    // The single-line rule must come last: its name line, the 14 rule lines, then "</style>".
    ASSERT_EQ(lines.size(), single + 1 + kRuleLines + 1);
    const auto rule = [&lines](std::size_t nameLine) {
        // The cast turns the index into an iterator offset. rule() copies the 14 lines after a
        // name line.
        const auto first = lines.begin() + static_cast<long>(nameLine) + 1;
        return std::vector<std::string>(first, first + kRuleLines);
    };
    const std::vector<std::string> multiRule = rule(multi);
    const std::vector<std::string> singleRule = rule(single);
    EXPECT_EQ(multiRule.front(), "{");
    EXPECT_EQ(multiRule.back(), "}");
    EXPECT_EQ(multiRule, singleRule);
    // Between the rules: the closing tag, one empty line and the three-line header.
    EXPECT_EQ(lines[single - 6], "</style>");
    EXPECT_EQ(lines[single - 5], "");
    EXPECT_EQ(lines[single - 4], "<!--单行文本框设置代码(EditBox Code)-->");
}

// `lumetrix-css section WORD` prints the viewer's text.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun RunCli(const std::vector<std::string>& args)
{
    // The command writes into these streams instead of the process's stdout and stderr, so its
    // output can be compared.
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::Run(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(SectionCommand, PrintsTheViewerTextForEveryWord)
{
    StyleSettings settings;
    settings.SetText(Field::ScrollFace, "#123456");
    settings.SetText(Field::HoverDecoration, "下划线");
    for (const SectionCase& section : kSections) {
        // c1 and Link1SS are the command-line names of ScrollFace and HoverDecoration, as the
        // markers in kSections show. The expected text comes from Build without a header argument.
        const std::string expected = SectionCode::Build(section.section, settings);
        const CliRun utf8 = RunCli({"--encoding", "utf-8", "--set", "c1=#123456", "--set",
                                    "Link1SS=下划线", "section", section.word});
        EXPECT_EQ(utf8.status, 0) << utf8.err;
        EXPECT_EQ(utf8.out, expected) << section.word;
        const CliRun gbk =
            RunCli({"--set", "c1=#123456", "--set", "Link1SS=下划线", "section", section.word});
        EXPECT_EQ(gbk.status, 0) << gbk.err;
        EXPECT_EQ(gbk.out, TextCodec::ToGbk(expected)) << section.word;
    }
}

class SectionCommandUnknownWord : public testing::TestWithParam<const char*> {};

// It prints nothing, as the viewer shows nothing, but says so: a misspelt word in a build
// script is seen.
TEST_P(SectionCommandUnknownWord, PrintsNothingAndSaysSoOnStderr)
{
    // The result must be the same with and without --standard: exit status 0, nothing on stdout,
    // and one line on stderr.
    for (const bool standard : {false, true}) {
        std::vector<std::string> args{"--set", "c1=#123456", "section", GetParam()};
        if (standard)
            args.insert(args.begin(), "--standard");
        const CliRun unknown = RunCli(args);
        EXPECT_EQ(unknown.status, 0) << unknown.err;
        EXPECT_EQ(unknown.out, "") << "standard: " << standard;
        EXPECT_EQ(unknown.err, std::string("lumetrix-css: no section \"") + GetParam() +
                                   "\" (Scroll, Button, Edit or Link): nothing printed\n")
            << "standard: " << standard;
    }
}

// The scheme kind words and the listed section words are not code words, and case counts;
// the preview has no code.
INSTANTIATE_TEST_SUITE_P(Words, SectionCommandUnknownWord,
                         testing::Values("", "scroll", "button", "edit", "link", "all", "SCROLL",
                                         "Scroll ", " Link", "Preview", "preview", "Scroll\r\n"));

TEST(SectionCommand, MissingWordIsAUsageError)
{
    // Without a word, the command must exit with the usage status and write nothing to stdout.
    const CliRun missing = RunCli({"section"});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("section needs WORD"), std::string::npos) << missing.err;
}

} // namespace
} // namespace lumetrix
