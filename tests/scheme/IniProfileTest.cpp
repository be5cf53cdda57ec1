#include "scheme/IniProfile.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace lumetrix {
namespace {

using namespace std::string_literals;

struct FindCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

class IniFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(IniFind, FindsTheStoredValue)
{
    const FindCase& c = GetParam();
    const IniProfile profile(c.text);
    const auto found = profile.Find(c.section, c.key);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.what;
    if (found) {
        EXPECT_EQ(std::string(*found), *c.expected) << c.what;
    }
    EXPECT_EQ(profile.Read(c.section, c.key, "DEFAULT"), c.expected.value_or("DEFAULT")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, IniFind,
    ::testing::Values(
        FindCase{"plain", "[KIND]\r\nVALUE=scroll\r\n", "KIND", "VALUE", "scroll"},
        FindCase{"names ignore ASCII case", "[kind]\r\nvalue=x\r\n", "KIND", "VALUE", "x"},
        FindCase{"blanks around names and '='", " [ KIND ] \r\n\t VALUE = scroll\r\n", "KIND",
                 "VALUE", "scroll"},
        FindCase{"trailing blanks of a value stay", "[A]\r\nK=x  \r\n", "A", "K", "x  "},
        FindCase{"leading blanks stay when '=' is tight", "[A]\r\nK=  x\r\n", "A", "K", "  x"},
        FindCase{"value holding '=' and ';'", "[A]\r\nK=a=b;c\r\n", "A", "K", "a=b;c"},
        FindCase{"empty value is present", "[A]\r\nK=\r\n", "A", "K", ""},
        FindCase{"first of duplicate keys", "[A]\r\nK=1\r\nk=2\r\n", "A", "K", "1"},
        FindCase{"first of duplicate sections only", "[A]\r\nX=1\r\n[a]\r\nK=2\r\n", "A", "K",
                 std::nullopt},
        FindCase{"key of another section", "[A]\r\nX=1\r\n[B]\r\nK=2\r\n", "A", "K", std::nullopt},
        FindCase{"key before any section", "K=1\r\n[A]\r\nX=1\r\n", "A", "K", std::nullopt},
        FindCase{"comment line", "[A]\r\n;K=1\r\n", "A", "K", std::nullopt},
        FindCase{"line without '='", "[A]\r\nK\r\n", "A", "K", std::nullopt},
        FindCase{"header without ']' is no header", "[A]\r\n[B\r\nK=1\r\n", "A", "K", "1"},
        FindCase{"text after the header", "[A] ; note\r\nK=1\r\n", "A", "K", "1"},
        FindCase{"LF-only lines", "[A]\nK=1\nL=2\n", "A", "L", "2"},
        FindCase{"last line without line end", "[A]\r\nK=1", "A", "K", "1"},
        FindCase{"lone CR is part of the value", "[A]\r\nK=1\r2\r\n", "A", "K", "1\r2"},
        FindCase{"NUL bytes are bytes", "[A]\r\nK=a\0b\r\n"s, "A", "K", "a\0b"s},
        FindCase{"GBK bytes untouched", "[A]\r\nK=\xCB\xCE\xCC\xE5\r\n", "A", "K",
                 "\xCB\xCE\xCC\xE5"},
        FindCase{"UTF-8 mark before the first header", "\xEF\xBB\xBF[A]\r\nK=1\r\n", "A", "K", "1"},
        FindCase{"absent section", "[A]\r\nK=1\r\n", "B", "K", std::nullopt},
        FindCase{"empty text", "", "A", "K", std::nullopt}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheItem)
{
    const WriteCase& c = GetParam();
    IniProfile profile(c.before);
    ASSERT_TRUE(profile.Write(c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(profile.Text(), c.after) << c.what;
    EXPECT_EQ(profile.Find(c.section, c.key).value_or("<absent>"), c.value) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, IniWrite,
    ::testing::Values(
        WriteCase{"new file", "", "KIND", "VALUE", "scroll", "[KIND]\r\nVALUE=scroll\r\n"},
        WriteCase{"replace in place, other lines kept",
                  "; my notes\r\n\r\n[KIND]\r\nVALUE=all\r\n\r\n[Mine]\r\nx = 1\r\n", "KIND",
                  "VALUE", "scroll",
                  "; my notes\r\n\r\n[KIND]\r\nVALUE=scroll\r\n\r\n[Mine]\r\nx = 1\r\n"},
        WriteCase{"key keeps its spelling and indent", "[kind]\r\n  value = old\r\n", "KIND",
                  "VALUE", "new", "[kind]\r\n  value=new\r\n"},
        WriteCase{"new key before the blank lines ending the section",
                  "[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n", "A", "K", "v",
                  "[A]\r\nX=1\r\nK=v\r\n\r\n[B]\r\nY=2\r\n"},
        WriteCase{"new key into an empty last section", "[A]", "A", "K", "v", "[A]\r\nK=v\r\n"},
        WriteCase{"new section at the end, no blank line", "[A]\r\nX=1\r\n", "B", "K", "v",
                  "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
        WriteCase{"LF-only file stays LF-only", "[A]\nX=1\n", "B", "K", "v",
                  "[A]\nX=1\n[B]\nK=v\n"},
        WriteCase{"replaced last line keeps its missing line end", "[A]\r\nX=1", "A", "X", "2",
                  "[A]\r\nX=2"},
        WriteCase{"line end added before appended lines", "[A]\r\nX=1", "B", "K", "v",
                  "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
        WriteCase{"a lone CR ending the last line stays in its value", "[A]\nX=1\r", "B", "K", "v",
                  "[A]\nX=1\r\r\n[B]\nK=v\n"},
        WriteCase{"only the first duplicate key", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "3",
                  "[A]\r\nK=3\r\nK=2\r\n"},
        WriteCase{"UTF-8 mark kept", "\xEF\xBB\xBF[A]\r\nK=1\r\n", "A", "K", "2",
                  "\xEF\xBB\xBF[A]\r\nK=2\r\n"},
        WriteCase{"binary bytes elsewhere kept", "\x01\xFF\r\n[A]\r\nK=1\r\n\xFE"s, "A", "K", "2",
                  "\x01\xFF\r\n[A]\r\nK=2\r\n\xFE"s}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(IniProfileTest, EveryValueReadsBackExactlyAndOtherItemsStay)
{
    const std::string messy = "x=0\n[Other]\nK = keep\n;c\n[COLORSETTING]\nVALUE1 = old\n\n[Z]";
    const std::string values[] = {"",         " lead",       "trail ",  " = ", "[x]",
                                  ";semi",    "a=b",         "#D4D0C8", "\t",  "\xCB\xCE\xCC\xE5",
                                  "nul\0in"s, "\xFF\xFE\x80"};
    for (const std::string& value : values) {
        IniProfile profile(messy);
        ASSERT_TRUE(profile.Write("COLORSETTING", "VALUE1", value));
        ASSERT_TRUE(profile.Write("COLORSETTING", "VALUE2", value));
        const IniProfile reread(profile.Text());
        EXPECT_EQ(reread.Read("COLORSETTING", "VALUE1", "?"), value);
        EXPECT_EQ(reread.Read("COLORSETTING", "VALUE2", "?"), value);
        EXPECT_EQ(reread.Read("Other", "K", "?"), "keep");
        EXPECT_EQ(reread.KeyNames("Z").size(), 0U);
        EXPECT_EQ(reread.SectionNames(), (std::vector<std::string>{"Other", "COLORSETTING", "Z"}));
    }
}

TEST(IniProfileTest, RefusesWhatCannotStandOnOneLine)
{
    const std::string text = "[A]\r\nK=1\r\n";
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    const Refused cases[] = {
        {"A", "K", "two\nlines"}, {"A", "K", "two\r\nlines"}, {"A", "K", "cr\r"}, {"A", "", "v"},
        {"A", " K", "v"},         {"A", "K=", "v"},           {"A", ";K", "v"},   {"A", "[K", "v"},
        {"", "K", "v"},           {"A]", "K", "v"},           {"A ", "K", "v"},   {"A\n", "K", "v"},
    };
    for (const Refused& c : cases) {
        IniProfile profile(text);
        EXPECT_FALSE(profile.Write(c.section, c.key, c.value))
            << c.section << "/" << c.key << "/" << c.value;
        EXPECT_EQ(profile.Text(), text);
    }
}

TEST(IniProfileTest, SingleItemFileOperations)
{
    const test::TempDir dir;
    const std::string path = dir.File("one.ini");
    EXPECT_EQ(IniProfile::ReadItem(path, "A", "K", "dflt"), "dflt");                // no file
    EXPECT_EQ(IniProfile::ReadItem(dir.Path().string(), "A", "K", "dflt"), "dflt"); // directory

    ASSERT_TRUE(IniProfile::WriteItem(path, "A", "K", "1"));
    ASSERT_TRUE(IniProfile::WriteItem(path, "B", "K", "2"));
    ASSERT_TRUE(IniProfile::WriteItem(path, "a", "k", "3"));
    EXPECT_EQ(test::ReadBytes(path), "[A]\r\nK=3\r\n[B]\r\nK=2\r\n");
    EXPECT_EQ(IniProfile::ReadItem(path, "B", "K", "dflt"), "2");

    const FileResult refused = IniProfile::WriteItem(path, "A", "K", "x\ny");
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.Reason().empty());
    EXPECT_EQ(test::ReadBytes(path), "[A]\r\nK=3\r\n[B]\r\nK=2\r\n");
}

} // namespace
} // namespace lumetrix
