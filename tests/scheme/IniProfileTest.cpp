/*
 * Tests IniProfile, which holds an INI file's bytes in memory, finds values by section and key,
 * and writes one item at a time while leaving every other byte as it was. Section and key names
 * match regardless of ASCII case, and values are trimmed of blanks at both ends when read. The
 * tables cover lookups, in-place writes, and read and update rules modelled on the Windows profile
 * functions, including UTF-16 files. Further tests cover items refused because they cannot stand
 * on one line. The last test uses static helpers that read or write a single item of a file on
 * disk.
 */
#include "scheme/IniProfile.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace lumetrix {
namespace {

using namespace std::string_literals;

// One lookup: a label for failure messages, the whole file text, the names to look for and the
// value expected.
struct FindCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    // std::nullopt means Find must report the key absent, which is different from a present empty
    // value.
    std::optional<std::string> expected;
};

class IniFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(IniFind, FindsTheStoredValue)
{
    const FindCase& c = GetParam();
    const IniProfile profile(c.text);
    // Find gives a value convertible to std::string, or nothing when the section or key is absent.
    const auto found = profile.Find(c.section, c.key);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.what;
    if (found) {
        EXPECT_EQ(std::string(*found), *c.expected) << c.what;
    }
    // Read returns the default only when Find finds nothing; an empty stored value comes back as
    // empty, not as "DEFAULT".
    EXPECT_EQ(profile.Read(c.section, c.key, "DEFAULT"), c.expected.value_or("DEFAULT")) << c.what;
}

// Only the first section of a name counts, even when a later one of a different case holds the
// key. A "[B" line without ']' is not a header, so K still belongs to [A]. A lone CR ends a line,
// NUL and GBK bytes pass through as they are, and a leading UTF-8 mark is skipped. The name
// generator gives each case an index-based name.
INSTANTIATE_TEST_SUITE_P(
    Lookups, IniFind,
    ::testing::Values(
        FindCase{"plain", "[KIND]\r\nVALUE=scroll\r\n", "KIND", "VALUE", "scroll"},
        FindCase{"names ignore ASCII case", "[kind]\r\nvalue=x\r\n", "KIND", "VALUE", "x"},
        FindCase{"blanks around names and '='", " [ KIND ] \r\n\t VALUE = scroll\r\n", "KIND",
                 "VALUE", "scroll"},
        FindCase{"blanks after a value go", "[A]\r\nK=x  \r\n", "A", "K", "x"},
        FindCase{"blanks before a value go", "[A]\r\nK=  x\r\n", "A", "K", "x"},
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
        FindCase{"lone CR ends the value", "[A]\r\nK=1\r2\r\n", "A", "K", "1"},
        FindCase{"NUL bytes are bytes", "[A]\r\nK=a\0b\r\n"s, "A", "K", "a\0b"s},
        FindCase{"GBK bytes untouched", "[A]\r\nK=\xCB\xCE\xCC\xE5\r\n", "A", "K",
                 "\xCB\xCE\xCC\xE5"},
        FindCase{"UTF-8 mark before the first header", "\xEF\xBB\xBF[A]\r\nK=1\r\n", "A", "K", "1"},
        FindCase{"absent section", "[A]\r\nK=1\r\n", "B", "K", std::nullopt},
        FindCase{"empty text", "", "A", "K", std::nullopt}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// One write: the text before, the item written and the exact text expected afterwards.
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
    // Write edits the in-memory text and returns true when the item was accepted.
    ASSERT_TRUE(profile.Write(c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(profile.Text(), c.after) << c.what;
    // The value just written must read back through Find.
    EXPECT_EQ(profile.Find(c.section, c.key).value_or("<absent>"), c.value) << c.what;
}

// A replaced line becomes "key=value", keeping the key's own spelling and indent. A new key goes
// after the section's last non-blank line, and a new section is added at the end with no blank
// line before it. New lines take the file's existing line end. A last line without a line end
// stays that way when replaced, but gets one before anything is appended.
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
        WriteCase{"a lone CR ending the last line stays its line end", "[A]\nX=1\r", "B", "K", "v",
                  "[A]\nX=1\r[B]\nK=v\n"},
        WriteCase{"only the first duplicate key", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "3",
                  "[A]\r\nK=3\r\nK=2\r\n"},
        WriteCase{"UTF-8 mark kept", "\xEF\xBB\xBF[A]\r\nK=1\r\n", "A", "K", "2",
                  "\xEF\xBB\xBF[A]\r\nK=2\r\n"},
        WriteCase{"binary bytes elsewhere kept", "\x01\xFF\r\n[A]\r\nK=1\r\n\xFE"s, "A", "K", "2",
                  "\x01\xFF\r\n[A]\r\nK=2\r\n\xFE"s}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// Each written value must survive a full re-parse of the text, and the write must not disturb the
// other items or sections.
TEST(IniProfileTest, WrittenValuesReadBackAndOtherItemsStay)
{
    // The messy file mixes a key before any section, blanks around '=', a comment, a blank line
    // and a last section [Z] with no keys and no line end.
    const std::string messy = "x=0\n[Other]\nK = keep\n;c\n[COLORSETTING]\nVALUE1 = old\n\n[Z]";
    struct Case {
        std::string written;
        std::string reads; // blanks at the ends are not stored
    };
    // Blanks at the ends are trimmed on reading, so " = " reads as "=" and a lone tab as empty;
    // quotes around the whole value are stripped, so 'Tahoma' reads as Tahoma. Bracket, semicolon,
    // '=', GBK, NUL and high bytes pass through.
    const Case cases[] = {
        {"", ""},
        {" lead", "lead"},
        {"trail ", "trail"},
        {" = ", "="},
        {"[x]", "[x]"},
        {";semi", ";semi"},
        {"a=b", "a=b"},
        {"#D4D0C8", "#D4D0C8"},
        {"\t", ""},
        {"\xCB\xCE\xCC\xE5", "\xCB\xCE\xCC\xE5"},
        {"nul\0in"s, "nul\0in"s},
        {"\xFF\xFE\x80", "\xFF\xFE\x80"},
        {"'Tahoma'", "Tahoma"},
    };
    for (const Case& c : cases) {
        IniProfile profile(messy);
        // VALUE1 already exists and is replaced, while VALUE2 is new and is inserted before the
        // blank line that ends the section.
        ASSERT_TRUE(profile.Write("COLORSETTING", "VALUE1", c.written));
        ASSERT_TRUE(profile.Write("COLORSETTING", "VALUE2", c.written));
        const IniProfile reread(profile.Text());
        EXPECT_EQ(reread.Read("COLORSETTING", "VALUE1", "?"), c.reads);
        EXPECT_EQ(reread.Read("COLORSETTING", "VALUE2", "?"), c.reads);
        EXPECT_EQ(reread.Read("Other", "K", "?"), "keep");
        // [Z] still has no keys, so the inserted line did not spill into the following section.
        EXPECT_EQ(reread.KeyNames("Z").size(), 0U);
        // Section order is kept, and the key before any section creates no section of its own.
        EXPECT_EQ(reread.SectionNames(), (std::vector<std::string>{"Other", "COLORSETTING", "Z"}));
    }
}

using test::Utf16;

// How the Windows profile functions read a file, and what an update then leaves.
struct ProfileCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::optional<std::string> reads; // the value before the update (UTF-8 for UTF-16 files)
    std::string written;
    std::string after;   // the file's bytes after writing
    std::string rereads; // the value read from those bytes
};

class ProfileRules : public ::testing::TestWithParam<ProfileCase> {};

// Constructing from the bytes must keep them exactly. Then the value is read, the write is made
// and its bytes compared, and a fresh profile built from those bytes must read the written value.
TEST_P(ProfileRules, ReadAndUpdateLikeTheProfileFunctions)
{
    const ProfileCase& c = GetParam();
    IniProfile profile(c.file);
    EXPECT_EQ(profile.Text(), c.file) << c.what;
    const auto found = profile.Find(c.section, c.key);
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.reads) << c.what;

    ASSERT_TRUE(profile.Write(c.section, c.key, c.written)) << c.what;
    EXPECT_EQ(profile.Text(), c.after) << c.what;
    EXPECT_EQ(IniProfile(c.after).Read(c.section, c.key, "<absent>"), c.rereads) << c.what;
}

// A ^Z (0x1A) ends the last value. Matching quotes at both ends are stripped on read, yet writing
// the same value leaves the line untouched, and unmatched quotes stay. Lines added to a file with
// mixed line ends take the first line end in the file. UTF-16 files are read and rewritten in
// their own byte order, keeping an unpaired surrogate and an odd last byte. A key line without '='
// has no value but is the line a write replaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileRules,
    ::testing::Values(
        ProfileCase{"a blank an editor leaves after the value", "[KIND]\r\nVALUE=scroll \r\n",
                    "KIND", "VALUE", "scroll", "all", "[KIND]\r\nVALUE=all\r\n", "all"},
        ProfileCase{"tab, vertical tab and form feed around names and values",
                    "[\tKIND\v]\r\n\f VALUE\t=\tscroll\v\f\r\n", "KIND", "VALUE", "scroll", "edit",
                    "[\tKIND\v]\r\n\f VALUE=edit\r\n", "edit"},
        ProfileCase{"^Z ending the last value", "[KIND]\r\nVALUE=scroll\x1A", "KIND", "VALUE",
                    "scroll", "link", "[KIND]\r\nVALUE=link", "link"},
        ProfileCase{"^Z after the last line end", "[KIND]\r\nVALUE=scroll\r\n\x1A", "COLORSETTING",
                    "VALUE1", std::nullopt, "#FFFFFF",
                    "[KIND]\r\nVALUE=scroll\r\n\x1A\r\n[COLORSETTING]\r\nVALUE1=#FFFFFF\r\n",
                    "#FFFFFF"},
        ProfileCase{"double quotes go; the same value keeps its line",
                    "[KIND]\r\nVALUE=\"scroll\"\r\n", "KIND", "VALUE", "scroll", "scroll",
                    "[KIND]\r\nVALUE=\"scroll\"\r\n", "scroll"},
        ProfileCase{"single quotes go", "[COLORSETTING]\r\nVALUE6='Tahoma'\r\n", "COLORSETTING",
                    "VALUE6", "Tahoma", "Arial", "[COLORSETTING]\r\nVALUE6=Arial\r\n", "Arial"},
        ProfileCase{"the same quote inside keeps a font list whole",
                    "[C]\r\nV=\"Times New Roman\", \"Arial\"\r\n", "C", "V",
                    "\"Times New Roman\", \"Arial\"", "\"Times New Roman\", \"Arial\"",
                    "[C]\r\nV=\"Times New Roman\", \"Arial\"\r\n",
                    "\"Times New Roman\", \"Arial\""},
        ProfileCase{"blanks inside quotes stay", "[C]\r\nV=\" \xCB\xCE\xCC\xE5 \"\r\n", "C", "V",
                    " \xCB\xCE\xCC\xE5 ", "\xBA\xDA\xCC\xE5", "[C]\r\nV=\xBA\xDA\xCC\xE5\r\n",
                    "\xBA\xDA\xCC\xE5"},
        ProfileCase{"a lone quote or an unmatched pair stays", "[C]\r\nV=\"x'\r\n", "C", "V",
                    "\"x'", "\"", "[C]\r\nV=\"\r\n", "\""},
        ProfileCase{"CR-only file: a new key ends with CR",
                    "[KIND]\rVALUE=scroll\r[COLORSETTING]\rVALUE1=#FFFFFF\r", "COLORSETTING",
                    "VALUE2", std::nullopt, "#000000",
                    "[KIND]\rVALUE=scroll\r[COLORSETTING]\rVALUE1=#FFFFFF\rVALUE2=#000000\r",
                    "#000000"},
        ProfileCase{"CR-only file: the kind is updated, no second block", "[KIND]\rVALUE=scroll\r",
                    "KIND", "VALUE", "scroll", "all", "[KIND]\rVALUE=all\r", "all"},
        ProfileCase{"CR CR LF is a line end and an empty line",
                    "[KIND]\r\nVALUE=scroll\r\r\n[COLORSETTING]\r\n", "KIND", "VALUE", "scroll",
                    "edit", "[KIND]\r\nVALUE=edit\r\r\n[COLORSETTING]\r\n", "edit"},
        ProfileCase{"mixed line ends: new lines take the first one's", "[A]\nX=1\r\n[B]\rY=2", "B",
                    "K", std::nullopt, "v", "[A]\nX=1\r\n[B]\rY=2\nK=v\n", "v"},
        ProfileCase{"a value is stored without its end blanks", "[A]\r\nK=1\r\n", "A", "K", "1",
                    "  two words\t", "[A]\r\nK=two words\r\n", "two words"},
        ProfileCase{"UTF-16 LE: read, updated in UTF-16", Utf16(u"[KIND]\r\nVALUE=scroll\r\n"),
                    "KIND", "VALUE", "scroll", "all", Utf16(u"[KIND]\r\nVALUE=all\r\n"), "all"},
        ProfileCase{"UTF-16 BE with Chinese",
                    Utf16(u"[COLORSETTING]\r\nVALUE6=\u5B8B\u4F53\r\n", true), "COLORSETTING",
                    "VALUE6", "宋体", "黑体",
                    Utf16(u"[COLORSETTING]\r\nVALUE6=\u9ED1\u4F53\r\n", true), "黑体"},
        ProfileCase{"UTF-16 CR-only with an unpaired surrogate and an odd last byte",
                    Utf16(u"[A]\rX=\xD800!\rK=1\r") + "\x41", "A", "K", "1", "\U0001F600",
                    Utf16(u"[A]\rX=\xD800!\rK=\xD83D\xDE00\r") + "\x41", "\U0001F600"},
        ProfileCase{"UTF-16 new section after a last line without its end", Utf16(u"[A]\r\nX=1"),
                    "B", "K", std::nullopt, "v", Utf16(u"[A]\r\nX=1\r\n[B]\r\nK=v\r\n"), "v"},
        ProfileCase{"UTF-8 mark kept", "\xEF\xBB\xBF[A]\nK=1\n", "A", "K", "1", "2",
                    "\xEF\xBB\xBF[A]\nK=2\n", "2"},
        ProfileCase{"a key line without '=' has no value and hides a later line of that key",
                    "[KIND]\r\n VALUE \r\nVALUE=edit\r\n", "KIND", "VALUE", std::nullopt, "scroll",
                    "[KIND]\r\n VALUE=scroll\r\nVALUE=edit\r\n", "scroll"},
        ProfileCase{"a key line without '=' takes the same value too",
                    "[KIND]\r\nVALUE\r\nVALUE=edit\r\n", "KIND", "VALUE", std::nullopt, "edit",
                    "[KIND]\r\nVALUE=edit\r\nVALUE=edit\r\n", "edit"}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// Utf16 text is detected as little- or big-endian and a leading UTF-8 mark as Utf8Mark; anything
// else, even starting with 0xFF, is treated as GBK.
TEST(IniProfileTest, AUtf16FileRefusesBytesItCannotHold)
{
    const std::string text = Utf16(u"[A]\r\nK=1\r\n");
    IniProfile profile(text);
    EXPECT_EQ(profile.Encoding(), ProfileEncoding::Utf16Le);
    EXPECT_FALSE(profile.Write("A", "K", "\xCB\xCE")); // GBK bytes are no UTF-16 text
    // A refused write leaves the text byte for byte as it was.
    EXPECT_EQ(profile.Text(), text);
    EXPECT_EQ(IniProfile(Utf16(u"", true)).Encoding(), ProfileEncoding::Utf16Be);
    EXPECT_EQ(IniProfile("\xEF\xBB\xBF").Encoding(), ProfileEncoding::Utf8Mark);
    EXPECT_EQ(IniProfile("\xFF[A]").Encoding(), ProfileEncoding::Gbk);
}

TEST(IniProfileTest, RefusesWhatCannotStandOnOneLine)
{
    const std::string text = "[A]\r\nK=1\r\n";
    struct Refused {
        const char* section;
        const char* key;
        const char* value;
    };
    // Refused: values with CR or LF; keys that are empty, start with a blank, ';' or '[', or
    // contain '='; sections that are empty, contain ']' or a line end, or end with a blank.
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
    // ReadItem gives the default when the path does not exist and when it names a directory.
    EXPECT_EQ(IniProfile::ReadItem(path, "A", "K", "dflt"), "dflt");                // no file
    EXPECT_EQ(IniProfile::ReadItem(dir.Path().string(), "A", "K", "dflt"), "dflt"); // directory

    ASSERT_TRUE(IniProfile::WriteItem(path, "A", "K", "1"));
    ASSERT_TRUE(IniProfile::WriteItem(path, "B", "K", "2"));
    // The lower-case names match the existing [A] and K, so this replaces 1 with 3 and keeps the
    // upper-case spelling already in the file, as the bytes below show.
    ASSERT_TRUE(IniProfile::WriteItem(path, "a", "k", "3"));
    EXPECT_EQ(test::ReadBytes(path), "[A]\r\nK=3\r\n[B]\r\nK=2\r\n");
    EXPECT_EQ(IniProfile::ReadItem(path, "B", "K", "dflt"), "2");

    // WriteItem returns a FileResult that tests false on refusal and carries a non-empty reason,
    // and the file on disk is left unchanged.
    const FileResult refused = IniProfile::WriteItem(path, "A", "K", "x\ny");
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.Reason().empty());
    EXPECT_EQ(test::ReadBytes(path), "[A]\r\nK=3\r\n[B]\r\nK=2\r\n");
}

} // namespace
} // namespace lumetrix
