/*
 * Tests how SchemeFile reads and writes scheme files (.QVN). New files from start-up texts are
 * compared with golden files in the test data. Each kind gets a round trip with a distinct text
 * per field. Parse tables feed hand-made bytes with mixed line ends, quoting, GBK, UTF-8 and
 * UTF-16 marks, and bytes that are no character. In-place updates must keep every byte they do not
 * own. Helpers build the expected field/text pairs from SchemeFieldsOf and StyleSettings, so
 * expectations follow the field table rather than fixed positions. Write takes either a
 * StyleSettings or a callable from Field to text; the callable form also checks which fields are
 * asked and in what order.
 */
#include "scheme/SchemeFile.h"

#include "TempDir.h"
#include "model/CssBuilder.h"
#include "model/StyleSettings.h"
#include "model/TextCodec.h"
#include "scheme/IniProfile.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>

namespace lumetrix {
namespace {

using namespace std::string_literals;
using Pairs = std::vector<std::pair<Field, std::string>>;

// Reads a file's bytes from the directory named by LUMETRIX_TEST_DATA, where the golden files
// live.
std::string Data(const char* name)
{
    return test::ReadBytes(std::string(LUMETRIX_TEST_DATA) + "/" + name);
}

// The text a file gave a field, by the field (not by its place in the file: a field added to a
// section moves the others). A field the reader did not give fails the test, named.
std::string ValueOf(const SchemeContents& contents, Field field)
{
    // A linear search that returns the first pair with the field, so a duplicated field would show
    // only its first text.
    for (const auto& [f, text] : contents.values) {
        if (f == field)
            return text;
    }
    // ADD_FAILURE records the failure but lets the test go on; the empty text returned then also
    // fails the caller's comparison.
    ADD_FAILURE() << Info(field).name << " has no value among those read";
    return {};
}

// What a failed comparison with a golden file says after the file's name.
constexpr const char* kRegenerate =
    " differs; a change meant to change it writes every golden file anew with "
    "scripts/regenerate-golden (then read the diff)";

// Every field a text of its own, with blanks and Chinese, so that a mixed-up key shows.
StyleSettings DistinctSettings()
{
    // Start from the start-up texts so that every field not in AllFields() keeps its default.
    StyleSettings settings;
    // A field named X gets "值 X 宋体, x": a blank, a comma and non-ASCII characters in every value,
    // and a name that differs per field.
    for (const FieldInfo& info : AllFields())
        settings.SetText(info.field, "值 " + std::string(info.name) + " 宋体, x");
    return settings;
}

// Expected values of a kind's file, in the order Read is expected to return them, with each
// field's text taken from settings.
Pairs PairsOf(SchemeKind kind, const StyleSettings& settings)
{
    Pairs pairs;
    // The kind's fields form one contiguous range of AllFields(), from first for count entries.
    const SectionRange range = SchemeFieldsOf(kind);
    for (std::size_t i = range.first; i < range.first + range.count; ++i)
        pairs.emplace_back(AllFields()[i].field, settings.Text(AllFields()[i].field));
    return pairs;
}

// Each test gets a fresh temporary directory, so file counts and leftovers start from an empty
// directory.
class SchemeFileTest : public ::testing::Test {
protected:
    // The default name is used by tests that need only one scheme file.
    std::string Path(const char* name = "scheme.QVN") const { return m_dir.File(name); }

    // Count() on this directory lets tests check that a write created, or left behind, no other
    // file.
    test::TempDir m_dir;
};

// The file must match the golden bytes exactly, including key order, line ends and encoding.
TEST_F(SchemeFileTest, NewFilesFromStartUpTextsMatchTheGoldenFiles)
{
    // A default-built StyleSettings holds each field's start-up text.
    const StyleSettings defaults;
    ASSERT_TRUE(SchemeFile::Write(Path("scroll.QVN"), SchemeKind::Scroll, defaults).Ok());
    EXPECT_EQ(test::ReadBytes(Path("scroll.QVN")), Data("scroll-defaults.QVN"))
        << "scroll-defaults.QVN" << kRegenerate;
    ASSERT_TRUE(SchemeFile::Write(Path("all.QVN"), SchemeKind::All, defaults).Ok());
    EXPECT_EQ(test::ReadBytes(Path("all.QVN")), Data("all-defaults.QVN"))
        << "all-defaults.QVN" << kRegenerate;
}

// Runs once for each SchemeKind listed in the instantiation below.
class SchemeRoundTrip : public ::testing::TestWithParam<SchemeKind> {};

TEST_P(SchemeRoundTrip, ReadGivesBackWhatWasWritten)
{
    // A directory per run, since the fixture's directory is not part of this parameterised test.
    const test::TempDir dir;
    const std::string path = dir.File("trip.QVN");
    const SchemeKind kind = GetParam();
    const StyleSettings settings = DistinctSettings();
    ASSERT_TRUE(SchemeFile::Write(path, kind, settings).Ok());

    const SchemeReadResult read = SchemeFile::Read(path);
    ASSERT_TRUE(read.file);
    // Compares the kind Read reports with the kind written; the cast works only while the five
    // SchemeKind values line up with SchemeFileKind's.
    EXPECT_EQ(read.contents.kind, static_cast<SchemeFileKind>(kind));
    // Preview colours are not among the pairs; Read gives them as foreColor and backColor.
    EXPECT_EQ(read.contents.foreColor, settings.Text(Field::PreviewText));
    EXPECT_EQ(read.contents.backColor, settings.Text(Field::PreviewBackground));
    // Every field of the kind must come back with its own text, in table order, with nothing
    // extra.
    EXPECT_EQ(read.contents.values, PairsOf(kind, settings));
}

// Test names use SchemeKindWord, so a failure names the kind word instead of an index.
INSTANTIATE_TEST_SUITE_P(Kinds, SchemeRoundTrip,
                         ::testing::Values(SchemeKind::Scroll, SchemeKind::Button, SchemeKind::Edit,
                                           SchemeKind::Link, SchemeKind::All),
                         [](const auto& p) { return std::string(SchemeKindWord(p.param)); });

// Checks a few concrete start-up texts alongside the full pair list, so a changed default shows by
// name.
TEST_F(SchemeFileTest, ButtonFileFromStartUpTextsReadsBack)
{
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Button, StyleSettings()).Ok());
    const SchemeContents contents = SchemeFile::Read(Path()).contents;
    EXPECT_EQ(contents.kind, SchemeFileKind::Button);
    EXPECT_EQ(contents.values, PairsOf(SchemeKind::Button, StyleSettings()));
    EXPECT_EQ(ValueOf(contents, Field::ButtonFonts), "宋体,verdana,Arial, Helvetica");
    EXPECT_EQ(contents.foreColor, "#000000");
    EXPECT_EQ(contents.backColor, "#FFB84D");
}

// One Read case: raw file bytes and everything Read is expected to report for them.
struct ParseCase {
    // Label streamed into every failure message of the case.
    const char* what;
    // Bytes written as the file, exactly as given, NULs included.
    std::string file;
    SchemeFileKind kind;
    // Expected kind text as Read reports it: lower case for known words ("Link" gives "link"),
    // "err" when no kind is found, otherwise the word as written.
    std::string kindText;
    // Expected preview colours; cases without the key expect the start-up texts "#000000" and
    // "#FFB84D".
    const char* foreColor;
    const char* backColor;
    Pairs values; // empty: no pairs
};

class SchemeParse : public ::testing::TestWithParam<ParseCase> {};

// Writes each case's bytes raw and checks every reported part of the contents.
TEST_P(SchemeParse, ReadsTheFileAsTheFormatSays)
{
    const ParseCase& c = GetParam();
    const test::TempDir dir;
    const std::string path = dir.File("case.QVN");
    // WriteBytes takes a std::string, so cases built with the s suffix keep their embedded NULs.
    test::WriteBytes(path, c.file);
    const SchemeReadResult read = SchemeFile::Read(path);
    ASSERT_TRUE(read.file) << c.what;
    EXPECT_EQ(read.contents.kind, c.kind) << c.what;
    EXPECT_EQ(read.contents.kindText, c.kindText) << c.what;
    EXPECT_EQ(read.contents.foreColor, c.foreColor) << c.what;
    EXPECT_EQ(read.contents.backColor, c.backColor) << c.what;
    // An empty expectation means Read must give no field values at all, as for files without a
    // usable kind.
    if (c.values.empty()) {
        EXPECT_TRUE(read.contents.values.empty()) << c.what;
    } else {
        EXPECT_EQ(read.contents.values, c.values) << c.what;
    }
}

// Link start-up texts with one field's text replaced; the first parse case expects "#123456" from
// VALUE4 under HoverColor.
Pairs LinkDefaultsWith(Field field, std::string text)
{
    // Begins from every Link field at its start-up text, because Read fills keys a file lacks from
    // the defaults.
    Pairs pairs = PairsOf(SchemeKind::Link, StyleSettings());
    // Every pair with the field is replaced; with a field outside Link's range the defaults come
    // back unchanged.
    for (auto& pair : pairs) {
        if (pair.first == field)
            pair.second = std::move(text);
    }
    return pairs;
}

// The button file of the "missing key" case: every key it lacks (VALUE5, ButCursor, and the
// keys of fields newer than the file) falls back to its field's start-up text.
Pairs ButtonFromFile()
{
    // Fields of the keys the case's file does give, each with the text that file holds for it.
    const std::map<Field, std::string> inFile = {{Field::ButtonBackground, "#111111"},
                                                 {Field::ButtonText, "#222222"},
                                                 {Field::ButtonTopLeftBorder, "#333333"},
                                                 {Field::ButtonBottomRightBorder, "#444444"},
                                                 {Field::ButtonFonts, "黑体"},
                                                 {Field::ButtonFontSize, "12"},
                                                 {Field::ButtonBorderWidth, "2"},
                                                 {Field::ButtonBorderStyle, "Solid"},
                                                 {Field::ButtonFontWeight, "Bold"},
                                                 {Field::ButtonDecoration, "UnderLine"}};
    // The defaults give both the order and the texts of the keys the file leaves out.
    Pairs pairs = PairsOf(SchemeKind::Button, StyleSettings());
    for (auto& [field, text] : pairs) {
        // A field in the map takes the file's text; any other keeps its start-up text.
        if (const auto given = inFile.find(field); given != inFile.end())
            text = given->second;
    }
    return pairs;
}

// Cases are named caseN by index, so the what text in the messages tells them apart; files with no
// kind, or an unknown one, still report their preview colours but no field values.
INSTANTIATE_TEST_SUITE_P(
    Files, SchemeParse,
    ::testing::Values(
        ParseCase{"kind in any case",
                  "[KIND]\r\nVALUE=Link\r\n[COLORSETTING]\r\nVALUE4=#123456\r\n",
                  SchemeFileKind::Link, "link", "#000000", "#FFB84D",
                  LinkDefaultsWith(Field::HoverColor, "#123456")},
        ParseCase{"no KIND section: colours still read",
                  "[COLORSETTING]\r\nFORECOLORVALUE=#FF0000\r\nVALUE1=#ABCDEF\r\n",
                  SchemeFileKind::Err,
                  "err",
                  "#FF0000",
                  "#FFB84D",
                  {}},
        ParseCase{"ERR is no kind",
                  "[KIND]\r\nVALUE=ERR\r\n",
                  SchemeFileKind::Err,
                  "err",
                  "#000000",
                  "#FFB84D",
                  {}},
        ParseCase{"unknown kind word: colours only",
                  "[KIND]\r\nVALUE=table\r\n[COLORSETTING]\r\nVALUE1=x\r\n"
                  "BACKCOLORVALUE=#00FF00\r\n",
                  SchemeFileKind::OtherWord,
                  "table",
                  "#000000",
                  "#00FF00",
                  {}},
        ParseCase{"missing key takes its default",
                  "[KIND]\r\nVALUE=button\r\n[COLORSETTING]\r\nVALUE1=#111111\r\n"
                  "VALUE2=#222222\r\nVALUE3=#333333\r\nVALUE4=#444444\r\n"
                  "VALUE6=\xBA\xDA\xCC\xE5\r\nVALUE7=12\r\nVALUE8=2\r\nVALUE9=Solid\r\n"
                  "VALUE10=Bold\r\nVALUE11=UnderLine\r\n",
                  SchemeFileKind::Button, "button", "#000000", "#FFB84D", ButtonFromFile()},
        ParseCase{"hand-written layout",
                  "\r\n[ kind ]\nvalue = scroll\n[colorsetting]\n"
                  "  value8 = Hand\nforecolorvalue = #0000FF\n",
                  SchemeFileKind::Scroll, "scroll", "#0000FF", "#FFB84D",
                  Pairs{{Field::ScrollHighlight, "#D4D0C8"},
                        {Field::Scroll3dLight, "#FFFFFF"},
                        {Field::ScrollFace, "#D4D0C8"},
                        {Field::ScrollArrow, "#000000"},
                        {Field::ScrollShadow, "#808080"},
                        {Field::ScrollDarkShadow, "#000000"},
                        {Field::ScrollBase, "#D4D0C8"},
                        {Field::PageCursor, "Hand"}}},
        ParseCase{"a byte that is no GBK character shows as its private-use mark",
                  "[KIND]\r\nVALUE=all\r\n[COLORSETTING]\r\nFORECOLORVALUE=\x81\r\n",
                  SchemeFileKind::All, "all", "\uF781", "#FFB84D",
                  PairsOf(SchemeKind::All, StyleSettings())},
        ParseCase{"GBK value that starts with the bytes of a UTF-8 mark",
                  "[KIND]\r\nVALUE=all\r\n[COLORSETTING]\r\nBACKCOLORVALUE=\xEF\xBB\xBF\xCB\r\n",
                  SchemeFileKind::All, "all", "#000000", "锘克",
                  PairsOf(SchemeKind::All, StyleSettings())},
        ParseCase{"NUL inside the kind word",
                  "[KIND]\r\nVALUE=scr\0oll\r\n"s,
                  SchemeFileKind::OtherWord,
                  "scr\0oll"s,
                  "#000000",
                  "#FFB84D",
                  {}},
        ParseCase{"UTF-8 file with its mark",
                  "\xEF\xBB\xBF[KIND]\r\nVALUE=edit\r\n[COLORSETTING]\r\nVALUE8=宋体\r\n",
                  SchemeFileKind::Edit, "edit", "#000000", "#FFB84D",
                  [] {
                      // Every Edit field at its start-up text except the one the file sets.
                      Pairs pairs = PairsOf(SchemeKind::Edit, StyleSettings());
                      // Index 7 is the eighth Edit field, key VALUE8, which the test further down
                      // reads as EditFonts; the file gives it UTF-8 text behind the mark.
                      pairs[7].second = "宋体";
                      return pairs;
                  }()},
        ParseCase{"a kind line without '=' before the kind: no kind, as Windows reads it",
                  "[KIND]\r\nVALUE\r\nVALUE=edit\r\n",
                  SchemeFileKind::Err,
                  "err",
                  "#000000",
                  "#FFB84D",
                  {}},
        ParseCase{"empty file", "", SchemeFileKind::Err, "err", "#000000", "#FFB84D", {}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

using test::Utf16;

// Files as people make them: each reads as the same scroll scheme.
struct SameSchemeCase {
    // Label streamed into every failure message of the case.
    const char* what;
    // File bytes that must read as the one scroll scheme and be written back unchanged.
    std::string file;
};

// Every case must give the same scroll scheme, and a save with nothing edited must reproduce its
// bytes exactly.
class SchemeFilesAsMade : public ::testing::TestWithParam<SameSchemeCase> {};

TEST_P(SchemeFilesAsMade, ReadLikeTheWindowsProgramAndSurviveASave)
{
    const SameSchemeCase& c = GetParam();
    const test::TempDir dir;
    const std::string path = dir.File("made.QVN");
    test::WriteBytes(path, c.file);
    const SchemeReadResult read = SchemeFile::Read(path);
    ASSERT_TRUE(read.file) << c.what;
    EXPECT_EQ(read.contents.kind, SchemeFileKind::Scroll) << c.what;
    EXPECT_EQ(read.contents.foreColor, "#0000FF") << c.what;
    // All scroll fields are present in every case, so no key was lost to a line-end or encoding
    // quirk.
    EXPECT_EQ(read.contents.values.size(), SchemeFieldsOf(SchemeKind::Scroll).count) << c.what;
    EXPECT_EQ(ValueOf(read.contents, Field::ScrollHighlight), "#010203") << c.what;
    // VALUE8 must give 宋体 whether the file held it as GBK, UTF-8 or UTF-16.
    EXPECT_EQ(ValueOf(read.contents, Field::PageCursor), "宋体") << c.what;

    // Saved again with nothing edited: every byte stays, the line ends and encoding too.
    const auto text = [&read](Field field) {
        // The preview fields are not among the pairs and come from the two colours Read reports.
        if (field == Field::PreviewText)
            return read.contents.foreColor;
        if (field == Field::PreviewBackground)
            return read.contents.backColor;
        for (const auto& [f, t] : read.contents.values) {
            if (f == field)
                return t;
        }
        // A field Read did not give would write "?" and make the byte comparison below fail.
        return std::string("?");
    };
    // The callable form of Write asks the lambda for each text instead of a StyleSettings.
    ASSERT_TRUE(SchemeFile::Write(path, SchemeKind::Scroll, text).Ok()) << c.what;
    // Byte equality means the write kept line ends, quotes, padding, a trailing ^Z, encoding and
    // undecodable bytes.
    EXPECT_EQ(test::ReadBytes(path), c.file) << c.what;
}

// A complete scroll scheme in the given line ends; VALUE8 holds 宋体 in GBK.
std::string ScrollFile(std::string_view end, std::string_view kind = "scroll")
{
    // Builds the [KIND] and [COLORSETTING] sections with VALUE1 set to "#010203"; the kind
    // parameter lets cases vary the kind line.
    std::string text = JoinTexts(
        {"[KIND]", end, "VALUE=", kind, end, "[COLORSETTING]", end, "VALUE1=#010203", end});
    // VALUE2 to VALUE7 all hold "#FFFFFF".
    for (int i = 2; i <= 7; ++i)
        text += JoinTexts({"VALUE", std::to_string(i), "=#FFFFFF", end});
    // Closes with VALUE8, then the two preview colours, each line ended with end.
    return JoinTexts({text, "VALUE8=\xCB\xCE\xCC\xE5", end, "FORECOLORVALUE=#0000FF", end,
                      "BACKCOLORVALUE=#FFB84D", end});
}

// The same scheme as UTF-16 (宋体 as its own characters), with one value replaced.
std::string ScrollFile16(std::u16string_view end, bool bigEndian,
                         std::u16string_view value2 = u"#FFFFFF")
{
    // The first line(u"") call appends only the line end after this section header.
    std::u16string text = u"[KIND]";
    // Appends the part and then the chosen line end, so every line, the last one too, ends with
    // end.
    auto line = [&](std::u16string_view part) {
        text.append(part).append(end);
    };
    line(u"");
    line(u"VALUE=scroll");
    line(u"[COLORSETTING]");
    line(u"VALUE1=#010203");
    // value2 lets a case put an unpaired surrogate or a private-use character into VALUE2.
    line(std::u16string(u"VALUE2=").append(value2));
    for (const char16_t* item : {u"VALUE3=#FFFFFF", u"VALUE4=#FFFFFF", u"VALUE5=#FFFFFF",
                                 u"VALUE6=#FFFFFF", u"VALUE7=#FFFFFF", u"VALUE8=\u5B8B\u4F53",
                                 u"FORECOLORVALUE=#0000FF", u"BACKCOLORVALUE=#FFB84D"})
        line(item);
    // Utf16 encodes the text in the chosen byte order.
    return Utf16(text, bigEndian);
}

// Replaces the first occurrence of from. from must occur: find would return npos and replace would
// throw std::out_of_range.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Variants of the same scroll scheme: four line ends, kind quoting and case, quoted and padded
// values, UTF-16 in both byte orders, and bytes that fit no encoding.
INSTANTIATE_TEST_SUITE_P(
    Files, SchemeFilesAsMade,
    ::testing::Values(
        SameSchemeCase{"CR LF", ScrollFile("\r\n")}, SameSchemeCase{"LF only", ScrollFile("\n")},
        SameSchemeCase{"CR only", ScrollFile("\r")},
        SameSchemeCase{"CR CR LF", ScrollFile("\r\r\n")},
        SameSchemeCase{"kind in quotes with a stray blank", ScrollFile("\r\n", "\"scroll\" ")},
        SameSchemeCase{"kind in capitals", ScrollFile("\r\n", "Scroll")},
        SameSchemeCase{
            "quoted and padded values, ^Z at the end",
            Replaced(Replaced(Replaced(ScrollFile("\r\n"), "VALUE1=#010203", "VALUE1 = '#010203'"),
                              "VALUE8=\xCB\xCE\xCC\xE5", "VALUE8=\"\xCB\xCE\xCC\xE5\""),
                     "FORECOLORVALUE=#0000FF", "FORECOLORVALUE=#0000FF \t") +
                "\x1A"},
        SameSchemeCase{"UTF-16 LE, CR LF", ScrollFile16(u"\r\n", false)},
        SameSchemeCase{"UTF-16 BE, CR only, an unpaired surrogate",
                       ScrollFile16(u"\r", true, u"\xDC00#")},
        SameSchemeCase{"UTF-16 LE, a character that looks like a byte mark",
                       ScrollFile16(u"\n", false, u"\xF780")},
        SameSchemeCase{"bytes that are no GBK in a value",
                       Replaced(ScrollFile("\r\n"), "VALUE2=#FFFFFF", "VALUE2=\x80\xFF#\x81")},
        SameSchemeCase{"GBK bytes of a character that looks like a byte mark",
                       Replaced(ScrollFile("\r\n"), "VALUE2=#FFFFFF", "VALUE2=\x83\x39\xD8\x37")},
        SameSchemeCase{"UTF-8 mark and bytes that are no UTF-8",
                       "\xEF\xBB\xBF" +
                           Replaced(Replaced(ScrollFile("\n"), "\xCB\xCE\xCC\xE5", "宋体"),
                                    "VALUE2=#FFFFFF", "VALUE2=\xC3(\xEF\x9E\x80")}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// Bytes that form no character show as marks, U+F700 plus the byte, and are written back as that
// byte.
TEST_F(SchemeFileTest, BytesThatAreNoCharacterShowAsMarksAndAreWrittenBack)
{
    test::WriteBytes(Path(),
                     "[KIND]\r\nVALUE=edit\r\n[COLORSETTING]\r\nVALUE8=\x80\xCB\xCE\xFF\r\n");
    const SchemeContents contents = SchemeFile::Read(Path()).contents;
    EXPECT_EQ(ValueOf(contents, Field::EditFonts), "\uF780宋\uF7FF");

    // Edited around the marks: the marks go back as their bytes, the rest as GBK.
    StyleSettings settings;
    // Appends a character to the text as read, marks included, so the write must handle marks and
    // real text together.
    settings.SetText(Field::EditFonts, ValueOf(contents, Field::EditFonts) + "体");
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Edit, settings).Ok());
    // The four original bytes come back unchanged, followed by the GBK bytes of the appended
    // character.
    EXPECT_EQ(IniProfile(test::ReadBytes(Path())).Read("COLORSETTING", "VALUE8", "?"),
              "\x80\xCB\xCE\xFF\xCC\xE5");
}

// The file holds only [KIND] as UTF-16, so the whole [COLORSETTING] section is added in UTF-16
// with CR LF.
TEST_F(SchemeFileTest, AnEditedUtf16FileStaysUtf16)
{
    test::WriteBytes(Path(), Utf16(u"[KIND]\r\nVALUE=link\r\n"));
    StyleSettings settings;
    settings.SetText(Field::ScrollHighlight, "#ABCDEF");
    // The blanks around the value are not written: VALUE8 comes out as the bare two characters.
    settings.SetText(Field::PageCursor, " 宋体 ");
    // Every field not set here is written with its start-up text, and the kind word changes from
    // link to scroll.
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Scroll, settings).Ok());
    EXPECT_EQ(test::ReadBytes(Path()),
              Utf16(u"[KIND]\r\nVALUE=scroll\r\n[COLORSETTING]\r\nVALUE1=#ABCDEF\r\n"
                    u"VALUE2=#FFFFFF\r\nVALUE3=#D4D0C8\r\nVALUE4=#000000\r\nVALUE5=#808080\r\n"
                    u"VALUE6=#000000\r\nVALUE7=#D4D0C8\r\nVALUE8=\u5B8B\u4F53\r\n"
                    u"FORECOLORVALUE=#000000\r\nBACKCOLORVALUE=#FFB84D\r\n"));
}

// In an all file, keys are numbered across the whole field table: VALUE9, VALUE20, VALUE32 and
// VALUE43 land on the fields checked below.
TEST_F(SchemeFileTest, AllFileKeysFollowTheFieldTable)
{
    test::WriteBytes(Path(), "[KIND]\r\nVALUE=all\r\n[COLORSETTING]\r\nVALUE9=but1\r\n"
                             "VALUE20=edit1\r\nVALUE32=link2\r\nVALUE43=link4ss\r\n");
    const SchemeContents contents = SchemeFile::Read(Path()).contents;
    // An all file gives every field, kSectionFieldCount of them, even though the file sets only
    // four keys.
    ASSERT_EQ(contents.values.size(), kSectionFieldCount);
    const auto valueOf = [&contents](Field field) {
        for (const auto& [read, text] : contents.values) {
            if (read == field)
                return text;
        }
        // The sentinel makes a missing field fail with a visible text instead of an empty one.
        return std::string("(missing)");
    };
    EXPECT_EQ(valueOf(Field::ButtonBackground), "but1");
    EXPECT_EQ(valueOf(Field::EditBackground), "edit1");
    EXPECT_EQ(valueOf(Field::LinkColor), "link2");
    EXPECT_EQ(valueOf(Field::VisitedDecoration), "link4ss");
}

// Writing a scroll scheme over an all file changes only the kind and the scroll keys; the other
// items keep their bytes.
TEST_F(SchemeFileTest, ScrollSavedOverAnAllFileKeepsTheOtherItems)
{
    test::WriteBytes(Path(), Data("all-defaults.QVN"));
    StyleSettings settings;
    settings.SetText(Field::ScrollHighlight, "#010203");
    // ButtonBackground is not a scroll field, so the write must not put this text into the file.
    settings.SetText(Field::ButtonBackground, "#NOT-WRITTEN");
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Scroll, settings).Ok());

    std::string expected = Data("all-defaults.QVN");
    // 9 is the length of "VALUE=all".
    expected.replace(expected.find("VALUE=all"), 9, "VALUE=scroll");
    // 14 is the length of "VALUE1=#D4D0C8"; only this key's text differs from the defaults.
    expected.replace(expected.find("VALUE1=#D4D0C8"), 14, "VALUE1=#010203");
    EXPECT_EQ(test::ReadBytes(Path()), expected);

    const SchemeContents contents = SchemeFile::Read(Path()).contents;
    EXPECT_EQ(contents.kind, SchemeFileKind::Scroll);
    // Read as a scroll file it gives only the 8 scroll fields, even though the other keys are
    // still in the file.
    EXPECT_EQ(contents.values.size(), 8U);
    // VALUE9 still holds the golden file's text, not "#NOT-WRITTEN".
    EXPECT_EQ(IniProfile(test::ReadBytes(Path())).Read("COLORSETTING", "VALUE9", "?"), "#D4D0C8");
}

// Comments, other sections, the unknown key VALUE99, the case of section and key names, LF line
// ends and the binary tail all stay unchanged.
TEST_F(SchemeFileTest, UpdatesAnExistingFileInPlace)
{
    const std::string before = "; saved by hand\n[Notes]\nwho = me\n\n[kind]\nvalue = edit\n\n"
                               "[ColorSetting]\nVALUE1 = #FFFFFF\nVALUE99=kept\n\n[Tail]\n"
                               "\xFF\xFE binary \x01\n";
    test::WriteBytes(Path(), before);
    StyleSettings settings;
    settings.SetText(Field::EditBackground, "#ABCDEF");
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Edit, settings).Ok());

    // VALUE1 is rewritten in place without its blanks; missing keys are added after the last
    // existing line of the section.
    const std::string after = test::ReadBytes(Path());
    // The kind item already names the kind and keeps its line as it stands.
    std::string expected = "; saved by hand\n[Notes]\nwho = me\n\n[kind]\nvalue = edit\n\n"
                           "[ColorSetting]\nVALUE1=#ABCDEF\nVALUE99=kept\n";
    const SectionRange edit = FieldsOf(Section::Edit);
    // Starts at 1 because VALUE1 is already in the file; the appended keys are VALUE2 up to
    // VALUE<count>.
    for (std::size_t i = 1; i < edit.count; ++i)
        expected += "VALUE" + std::to_string(i + 1) + "=" +
                    TextCodec::ToGbk(settings.Text(AllFields()[edit.first + i].field)) + "\n";
    // The preview colours come last in the section, before the blank line that separates it from
    // the [Tail] section.
    expected += "FORECOLORVALUE=#000000\nBACKCOLORVALUE=#FFB84D\n\n[Tail]\n\xFF\xFE binary \x01\n";
    EXPECT_EQ(after, expected);
    // The directory still holds just the one file, so the write left no other file beside it.
    EXPECT_EQ(m_dir.Count(), 1U);
}

// The kind as Windows' profile functions take it: the first line of [KIND] whose text up to
// its '=' (or whole, without one) is VALUE; a line without '=' holds no value.
std::string KindAsWindowsReadsIt(const std::string& bytes)
{
    // A model of the Windows reading, used to check that Read and a save agree with it.
    std::istringstream lines(bytes);
    bool inKind = false;
    for (std::string line; std::getline(lines, line);) {
        // getline splits at LF only, so a CR left at the end of a CR LF line is removed here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Only the exact upper-case header counts as the kind section in this model.
            inKind = line == "[KIND]";
            continue;
        }
        const auto equals = line.find('=');
        // With no '=' the substring is the whole line, so a bare "VALUE" line matches and gives
        // "ERR".
        if (inKind && line.substr(0, equals) == "VALUE")
            return equals == std::string::npos ? "ERR" : line.substr(equals + 1);
    }
    // No VALUE line in [KIND] gives "ERR" as well.
    return "ERR";
}

// "[KIND]\r\nVALUE\r\nVALUE=edit" reads as no kind; the save must overwrite that first VALUE line
// so that the model then reads "scroll".
TEST_F(SchemeFileTest, AKindLineWithoutValueIsTheOneASaveReplaces)
{
    test::WriteBytes(Path(), "[KIND]\r\nVALUE\r\nVALUE=edit\r\n");
    EXPECT_EQ(SchemeFile::Read(Path()).contents.kind,
              SchemeFileKindFromWord(KindAsWindowsReadsIt(test::ReadBytes(Path()))));

    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Scroll, StyleSettings()).Ok());
    const std::string saved = test::ReadBytes(Path());
    EXPECT_EQ(KindAsWindowsReadsIt(saved), "scroll") << saved;
    EXPECT_EQ(SchemeFile::Read(Path()).contents.kind, SchemeFileKind::Scroll);
}

// A file that begins with the UTF-8 mark keeps it, and the new value is written as UTF-8 with the
// file's CR LF.
TEST_F(SchemeFileTest, WritingIntoAUtf8FileKeepsItUtf8)
{
    test::WriteBytes(Path(), "\xEF\xBB\xBF[KIND]\r\nVALUE=link\r\n");
    StyleSettings settings;
    settings.SetText(Field::EditFonts, "微软雅黑");
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Edit, settings).Ok());
    const std::string bytes = test::ReadBytes(Path());
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("VALUE8=微软雅黑\r\n"), std::string::npos);
    EXPECT_EQ(ValueOf(SchemeFile::Read(Path()).contents, Field::EditFonts), "微软雅黑");
}

// The callable is asked once per field: the kind's fields in PairsOf order, then PreviewText and
// PreviewBackground.
TEST_F(SchemeFileTest, FieldsAreAskedOnceEachInWritingOrder)
{
    std::vector<Field> asked;
    ASSERT_TRUE(SchemeFile::Write(Path(), SchemeKind::Button, [&asked](Field field) {
                    asked.push_back(field);
                    // Returning each field's start-up text keeps the write itself valid.
                    return std::string(Info(field).startText);
                }).Ok());
    std::vector<Field> expected;
    for (const auto& pair : PairsOf(SchemeKind::Button, StyleSettings()))
        expected.push_back(pair.first);
    expected.push_back(Field::PreviewText);
    expected.push_back(Field::PreviewBackground);
    EXPECT_EQ(asked, expected);
}

// A line break in any field refuses the whole write; it neither creates a new file nor changes an
// existing one.
TEST_F(SchemeFileTest, ALineBreakInAFieldWritesNothing)
{
    // CR LF, LF alone and CR alone each count as a line break.
    for (const char* text : {"a\r\nb", "a\nb", "a\r"}) {
        StyleSettings settings;
        settings.SetText(Field::ButtonBorderStyle, text);
        const SchemeWriteResult fresh =
            SchemeFile::Write(Path("new.QVN"), SchemeKind::Button, settings);
        EXPECT_FALSE(fresh.Ok());
        EXPECT_EQ(fresh.lineBreakIn, Field::ButtonBorderStyle);
        // The reason text must contain "LStyle".
        EXPECT_NE(fresh.file.Reason().find("LStyle"), std::string::npos) << fresh.file.Reason();
        // Nothing was created, not even an empty file.
        EXPECT_EQ(m_dir.Count(), 0U);
    }
    test::WriteBytes(Path(), Data("all-defaults.QVN"));
    StyleSettings settings;
    settings.SetText(Field::ScrollHighlight, "#000001");
    // Only PreviewBackground is invalid; the valid ScrollHighlight change must not be written
    // either.
    settings.SetText(Field::PreviewBackground, "#FF\nFF");
    const SchemeWriteResult over = SchemeFile::Write(Path(), SchemeKind::All, settings);
    EXPECT_EQ(over.lineBreakIn, Field::PreviewBackground);
    // The existing file keeps the golden bytes exactly.
    EXPECT_EQ(test::ReadBytes(Path()), Data("all-defaults.QVN"));

    // Update works on a profile in memory; it returns the field that holds the break and leaves
    // the profile text as it was.
    IniProfile profile("[A]\r\n");
    EXPECT_EQ(SchemeFile::Update(profile, SchemeKind::All,
                                 [&settings](Field field) { return settings.Text(field); }),
              Field::PreviewBackground);
    EXPECT_EQ(profile.Text(), "[A]\r\n");
}

// Each failure reports its errno or a reason, and no existing file is changed.
TEST_F(SchemeFileTest, WriteFailuresAreReportedAndLoseNothing)
{
    const StyleSettings settings;
    SchemeWriteResult result = SchemeFile::Write(Path("missing/x.QVN"), SchemeKind::All, settings);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.file.Error(), ENOENT);

    // The directory path itself is given as the file.
    result = SchemeFile::Write(m_dir.Path().string(), SchemeKind::All, settings);
    EXPECT_EQ(result.file.Error(), EISDIR);

    // Too large to be a scheme file: refused, not cut down to its first megabytes.
    const std::string big(SchemeFile::kMaxBytes + 1, 'x');
    test::WriteBytes(Path("big.QVN"), big);
    result = SchemeFile::Write(Path("big.QVN"), SchemeKind::All, settings);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.file.Reason().empty());
    EXPECT_EQ(test::ReadBytes(Path("big.QVN")), big);

    const std::string locked = Path("locked.QVN");
    test::WriteBytes(locked, "[KIND]\r\nVALUE=all\r\n");
    // Read-only mode; the write runs through AsUnprivilegedUser because a privileged process could
    // write the file anyway.
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    EXPECT_TRUE(test::AsUnprivilegedUser(m_dir.Path(), [&] {
        const SchemeWriteResult denied = SchemeFile::Write(locked, SchemeKind::Scroll, settings);
        // The reason text must be the system's message for EACCES.
        return denied.file.Error() == EACCES && denied.file.Reason() == std::strerror(EACCES);
    }));
    EXPECT_EQ(test::ReadBytes(locked), "[KIND]\r\nVALUE=all\r\n");
}

// Read copes with arbitrary bytes, files that are too large, and paths it cannot read.
TEST_F(SchemeFileTest, ReadSurvivesWhateverCanBeChosen)
{
    // Readable but no scheme: read as a file without items.
    std::mt19937 random(7);
    // 64 KiB from a generator seeded with 7, so every run gets the same bytes.
    std::string binary(64 * 1024, '\0');
    for (char& c : binary)
        c = static_cast<char>(random());
    binary += "\r\n[KIND]\r\nVALUE=all\r\n"; // items after the NULs still count
    test::WriteBytes(Path("binary"), binary);
    SchemeReadResult read = SchemeFile::Read(Path("binary"));
    EXPECT_TRUE(read.file);
    EXPECT_EQ(read.contents.kind, SchemeFileKind::All);

    // Too large: reported as such, with nothing read.
    std::string huge = "[KIND]\r\nVALUE=all\r\n[COLORSETTING]\r\nFORECOLORVALUE=#123456\r\n";
    // A valid scheme padded with blanks to one byte over kMaxBytes is refused as a whole, not read
    // up to the limit.
    huge.resize(SchemeFile::kMaxBytes + 1, ' ');
    test::WriteBytes(Path("huge"), huge);
    read = SchemeFile::Read(Path("huge"));
    EXPECT_FALSE(read.file);
    EXPECT_EQ(read.file.Fault(), FileFault::TooLarge);
    // Both reason texts name the limit as 4 MiB.
    EXPECT_EQ(read.file.Reason(), "larger than 4 MiB");
    EXPECT_EQ(read.file.ChineseReason(), "文件过大，超过 4 MiB");
    EXPECT_EQ(read.contents.kind, SchemeFileKind::Err);
    EXPECT_TRUE(read.contents.values.empty());

    // Not readable at all: the system's reason.
    read = SchemeFile::Read(m_dir.Path().string());
    EXPECT_EQ(read.file.Error(), EISDIR);
    EXPECT_EQ(read.contents.kind, SchemeFileKind::Err);
    // A missing file reports the system's text for ENOENT.
    read = SchemeFile::Read(Path("none"));
    EXPECT_EQ(read.file.Reason(), std::strerror(ENOENT));

    test::WriteBytes(Path("secret"), Data("scroll-defaults.QVN"));
    // Mode 0 removes read permission; like the write test above, it runs unprivileged so that the
    // permission applies.
    ASSERT_EQ(::chmod(Path("secret").c_str(), 0), 0);
    EXPECT_TRUE(test::AsUnprivilegedUser(
        m_dir.Path(), [&] { return SchemeFile::Read(Path("secret")).file.Error() == EACCES; }));
}

} // namespace
} // namespace lumetrix
