/*
 * Checks that the command line's preview command prints the same page PreviewPageBuilder builds
 * from the matching settings: converted with TextCodec::ToGbk when no encoding is given, unchanged
 * with --encoding utf-8, and in both cases exiting 0 with an empty error stream.
 */
#include "CliCommands.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>
#include <sstream>

namespace lumetrix {
namespace {

TEST(CliPreview, PrintsThePreviewFileText)
{
    StyleSettings settings;
    settings.SetText(Field::PreviewBackground, "#123456");
    settings.SetText(Field::EditFonts, "黑体");
    const std::string utf8 = PreviewPageBuilder::BuildFile(settings);

    // Each --set pair must reach the same fields the settings object above sets directly, or the
    // two pages differ.
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"--set", "BackColor=#123456", "--set", "FontList=黑体", "preview"},
         TextCodec::ToGbk(utf8)},
        {{"--encoding", "utf-8", "--set", "BackColor=#123456", "--set", "FontList=黑体", "preview"},
         utf8},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::Run(c.args, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), c.expected);
        EXPECT_EQ(err.str(), "");
    }
}

} // namespace
} // namespace lumetrix
