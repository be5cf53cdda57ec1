#include "scheme/RecoveryText.h"

#include <gtest/gtest.h>
#include <string>

using namespace lumetrix;

namespace {

RecoveredWork Unusual()
{
    RecoveredWork work;
    work.settings.SetText(Field::ButtonFonts, "  Tahoma, \"宋体\"  ");
    work.settings.SetText(Field::EditFonts, "a\\b\nc\rd\\n\\");
    work.settings.SetText(Field::LinkColor, "\xF0\x9D\x84\x9E = €");
    work.settings.SetText(Field::ScrollHighlight, "");
    work.settings.SetText(Field::PreviewBackground, "\xEF\x9E\x80"); // a kept GBK byte
    work.schemePath = "/home/u/方案 1=2.QVN";
    return work;
}

} // namespace

TEST(RecoveryText, KeepsEveryTextExactly)
{
    const RecoveredWork work = Unusual();
    const auto read = RecoveryText::Read(RecoveryText::Write(work));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->settings == work.settings);
    EXPECT_EQ(read->schemePath, work.schemePath);
    for (const FieldInfo& info : AllFields())
        EXPECT_EQ(read->settings.Text(info.field), work.settings.Text(info.field)) << info.name;
}

TEST(RecoveryText, OneLinePerField)
{
    const std::string text = RecoveryText::Write(Unusual());
    std::size_t lines = 0;
    for (const char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, kFieldCount + 2); // the format line, the file, the fields
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// A file that is not whole is no recovery file: nothing of it is offered.
class RecoveryTextDamaged : public ::testing::TestWithParam<int> {};

TEST_P(RecoveryTextDamaged, IsRefused)
{
    std::string text = RecoveryText::Write(Unusual());
    switch (GetParam()) {
    case 0: // cut short in the middle of a line
        text.resize(text.size() - 3);
        break;
    case 1: // a field's line missing
    {
        const std::size_t line = text.find("\nb1=");
        text.erase(line, text.find('\n', line + 1) - line);
        break;
    }
    case 2: // another format
        text.replace(0, text.find('\n'), "Lumetrix recovery 2");
        break;
    case 3: // an escape that was never written
        text.insert(text.find("\na1=") + 4, "\\t");
        break;
    case 4: // a field twice
        text += "a1=#000000\n";
        break;
    case 5: // an unknown name
        text += "nothing=1\n";
        break;
    case 6:
        text.clear();
        break;
    default:
        FAIL();
    }
    EXPECT_FALSE(RecoveryText::Read(text).has_value());
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryTextDamaged, ::testing::Range(0, 7));
