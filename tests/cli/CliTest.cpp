/*
 * Drives the command-line front end through cli::Run in process and checks each run's exit code,
 * stdout and stderr against fixed text or against the model functions the commands wrap. RunCli
 * gives every call fresh string streams, so nothing printed by one run is seen by the next. Scheme
 * tests share a per-test TempDir from CliSchemeTest. They write scheme files with write-scheme and
 * feed them back through --scheme or read-scheme, so later calls in a test depend on files its
 * earlier calls made. Parameterised suites cover contrast --check, contrast-fix and the usage and
 * I/O failures, with each case supplying its own test name.
 */
#include "../scheme/TempDir.h"
#include "CliCommands.h"
#include "model/CodeStyle.h"
#include "model/Contrast.h"
#include "model/Fields.h"
#include "model/LightnessFix.h"
#include "model/PreviewPageBuilder.h"
#include "model/SectionCode.h"
#include "model/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

// Everything one Run call hands back: the exit code and the whole text written to each of the two
// streams.
struct CliResult {
    int code;
    std::string out;
    std::string err;
};

// Runs the command in this process rather than spawning a program. Each call gets its own pair of
// streams, so output never carries over between calls.
CliResult RunCli(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// LUMETRIX_TEST_DATA is tests/cli/data. Two parent_path steps give tests/cli and then tests, and
// the file is looked up in tests/scheme/data/name.
std::string Golden(const char* name)
{
    // The scheme tests' golden files, beside this folder (LUMETRIX_TEST_DATA is tests/cli/data).
    return test::ReadBytes(
        (fs::path(LUMETRIX_TEST_DATA).parent_path().parent_path() / "scheme" / "data" / name)
            .string());
}

// Counts newline characters, so a last line without a trailing newline is not counted and empty
// text gives 0.
std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// gtest builds a new fixture object for each test, so each test has its own m_dir. Path only joins
// a name onto that directory and creates nothing.
class CliSchemeTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_dir.File(name); }

    test::TempDir m_dir;
};

TEST_F(CliSchemeTest, WriteSchemeWritesTheFileFromTheSettings)
{
    // With no --set, the file must come out byte for byte as the shared golden file, and a
    // successful write-scheme prints nothing at all.
    const CliResult result = RunCli({"write-scheme", "scroll", Path("s.QVN")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(test::ReadBytes(Path("s.QVN")), Golden("scroll-defaults.QVN"))
        << "scroll-defaults.QVN differs; scripts/regenerate-golden writes it anew";

    // The font name is a UTF-8 literal here. The file must hold it converted to GBK, with CRLF
    // line ends and the colour key in upper case.
    ASSERT_EQ(RunCli({"--set", "FontName=黑体", "--set", "BackColor=#0000FF", "write-scheme",
                      "button", Path("b.QVN")})
                  .code,
              0);
    const std::string bytes = test::ReadBytes(Path("b.QVN"));
    EXPECT_NE(bytes.find("VALUE6=\xBA\xDA\xCC\xE5\r\n"), std::string::npos); // GBK in the file
    EXPECT_NE(bytes.find("BACKCOLORVALUE=#0000FF\r\n"), std::string::npos);
}

TEST_F(CliSchemeTest, ReadSchemePrintsThePairsInTheChosenEncoding)
{
    ASSERT_EQ(RunCli({"--set", "FontList=黑体", "write-scheme", "edit", Path("e.QVN")}).code, 0);
    // In UTF-8 the listing starts with the kind, then each field of the edit section with its
    // text: the one --set value, and start-up texts for the rest.
    const std::string expected = "kind=edit\nForeColor=#000000\nBackColor=#FFB84D\n"
                                 "Edit1=#FFFFFF\nEdit2=#000000\nEdit3=#808080\nEdit4=#FFFFFF\n"
                                 "FontCX=Normal\nFontSS=None\neditCursor=Text\nFontList=黑体\n"
                                 "EditFontSize=9\nEditLineKD=1\nEditBK=Hidden\nAlign=Left\n";
    CliResult result = RunCli({"--encoding", "utf-8", "read-scheme", Path("e.QVN")});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, expected);

    // Without --encoding the same listing comes out in GBK, so the FontList line carries the same
    // GBK bytes the file stores.
    result = RunCli({"read-scheme", Path("e.QVN")});
    EXPECT_EQ(result.out.find("FontList=\xBA\xDA\xCC\xE5\n") != std::string::npos, true);
}

// A file with no kind item is no scheme file: read-scheme refuses it as --scheme does, with
// the same line naming the file, and prints nothing.
TEST_F(CliSchemeTest, ReadSchemeAndSchemeOptionRefuseAFileThatIsNoScheme)
{
    // An empty file, a binary file and a file with only a colour section. The binary bytes are
    // given with an explicit length of 20 because the literal holds NUL bytes, where the plain
    // const char* constructor would stop.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty.QVN", ""},
        {"binary.QVN", std::string("\x7F"
                                   "ELF\x02\x01\x01\0\0\0\xFF\xFE[KIND]\0\x89PNG",
                                   20)},
        {"colours-only.QVN", "[COLORSETTING]\r\nFORECOLORVALUE=#FF0000\r\n"},
    };
    for (const auto& file : files) {
        const std::string path = Path(file.name);
        test::WriteBytes(path, file.bytes);
        // The refusal is one line and names the path exactly as given on the command line.
        const std::string refusal =
            "lumetrix-css: " + path + " is not a scheme file (it has no [KIND] VALUE item)\n";
        // Both entry points, the read-scheme command and the --scheme option, must give the same
        // exit code, print nothing to stdout and write the same single stderr line.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"read-scheme", path},
              std::vector<std::string>{"--scheme", path, "css"}}) {
            const CliResult result = RunCli(args);
            EXPECT_EQ(result.code, cli::kExitUsage) << file.name << ' ' << args[0];
            EXPECT_EQ(result.out, "") << file.name << ' ' << args[0];
            EXPECT_EQ(result.err, refusal) << file.name << ' ' << args[0];
        }
    }
}

TEST_F(CliSchemeTest, SchemeOptionLoadsTheFileBeforeTheSets)
{
    // Sets fields from several sections, so the "all" file has something other than start-up texts
    // to round-trip.
    ASSERT_EQ(RunCli({"--set", "a1=#010101", "--set", "Link1=#020202", "--set", "Link1SS=Blink",
                      "--set", "ForeColor=#030303", "write-scheme", "all", Path("all.QVN")})
                  .code,
              0);
    // Loading and saving again gives the same file.
    ASSERT_EQ(RunCli({"--scheme", Path("all.QVN"), "write-scheme", "all", Path("copy.QVN")}).code,
              0);
    // Loading and writing again must reproduce the file byte for byte.
    EXPECT_EQ(test::ReadBytes(Path("copy.QVN")), test::ReadBytes(Path("all.QVN")));

    // A one-section file leaves the other fields at their start-up texts.
    ASSERT_EQ(RunCli({"--set", "Link1=#445566", "write-scheme", "link", Path("link.QVN")}).code, 0);
    ASSERT_EQ(RunCli({"--scheme", Path("link.QVN"), "write-scheme", "all", Path("out.QVN")}).code,
              0);
    const std::string out = test::ReadBytes(Path("out.QVN"));
    EXPECT_NE(out.find("VALUE1=#D4D0C8\r\n"), std::string::npos);
    EXPECT_NE(out.find("VALUE35=#445566\r\n"), std::string::npos);

    // --set wins over the file.
    ASSERT_EQ(RunCli({"--scheme", Path("all.QVN"), "--set", "a1=#ABCDEF", "write-scheme", "scroll",
                      Path("mixed.QVN")})
                  .code,
              0);
    const std::string mixed = test::ReadBytes(Path("mixed.QVN"));
    EXPECT_NE(mixed.find("VALUE1=#ABCDEF\r\n"), std::string::npos);
    EXPECT_NE(mixed.find("FORECOLORVALUE=#030303\r\n"), std::string::npos);

    // The css command sees the loaded scheme too: Link1's #020202 from all.QVN appears in its
    // output.
    const CliResult code = RunCli({"--encoding", "utf-8", "--scheme", Path("all.QVN"), "css"});
    EXPECT_EQ(code.code, 0);
    EXPECT_NE(code.out.find("#020202"), std::string::npos);
}

// The standard CSS file names the encoding it is printed in, as its very first bytes; the
// classic file stays as the old program wrote it.
TEST(CliStandard, StandardCssFileNamesTheEncodingItIsPrintedIn)
{
    // start is the beginning expected of the output. An empty start means no @charset may appear
    // anywhere.
    const struct {
        std::vector<std::string> args;
        const char* start; // of the output's bytes; empty: no @charset anywhere
    } cases[] = {
        {{"--standard", "css"}, "@charset \"GBK\";\r\nbody{"},
        {{"--standard", "--encoding", "gbk", "css"}, "@charset \"GBK\";\r\nbody{"},
        {{"--encoding", "utf-8", "--standard", "css"}, "@charset \"UTF-8\";\r\nbody{"},
        {{"css"}, ""},
        {{"--encoding", "utf-8", "css"}, ""},
        {{"--standard", "code-page"}, ""},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli(c.args);
        ASSERT_EQ(result.code, 0) << result.err;
        // rfind(start, 0) looks for start only at offset 0, so a result of 0 means the output
        // begins with it.
        const std::string start = c.start;
        if (start.empty())
            EXPECT_EQ(result.out.find("@charset"), std::string::npos) << c.args.back();
        else
            EXPECT_EQ(result.out.rfind(start, 0), 0u) << result.out.substr(0, 40);
    }
}

// The four code commands and the model text each must print, in both styles.
struct CodeCommand {
    std::vector<std::string> args;
    // A plain function pointer. The captureless lambdas in the table below convert to it.
    std::string (*text)(const StyleSettings&, CodeStyle);
};

// `fields` names each field's section with a lower-case word, the preview colours included.
TEST(CliFields, ListsEachFieldWithItsSectionKindAndStartText)
{
    // Each field gives one newline-ended line with four tab-separated columns: name, section word,
    // kind and start-up text. So the line count must equal AllFields().size().
    const CliResult result = RunCli({"--encoding", "utf-8", "fields"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(Lines(result.out), AllFields().size());
    // The leading newline lets every expected line, the first one included, be matched as a whole
    // line from its start.
    const std::string listing = "\n" + result.out;
    for (const char* line : {"a1\tscroll\tcolour\t#D4D0C8\n", "But1\tbutton\tcolour\t#D4D0C8\n",
                             "LW\tbutton\twidth\t1\n", "editCursor\tedit\tpointer\tText\n",
                             "Link1SS\tlink\tword\tNone\n", "ForeColor\tpreview\tcolour\t#000000\n",
                             "BackColor\tpreview\tcolour\t#FFB84D\n"})
        EXPECT_NE(listing.find(std::string("\n") + line), std::string::npos) << line;
    // No field is left without a section word.
    EXPECT_EQ(result.out.find("\t\t"), std::string::npos) << result.out;
}

TEST(CliStandard, StandardOptionSwitchesTheFourCodeCommands)
{
    const CodeCommand commands[] = {
        {{"code-page"},
         [](const StyleSettings& s, CodeStyle c) {
             return BuildCodePage(s, c);
         }},
        {{"css"},
         [](const StyleSettings& s, CodeStyle c) {
             return BuildCssFile(s, c);
         }},
        {{"section", "Scroll"},
         [](const StyleSettings& s, CodeStyle c) {
             return SectionCode::Build(Section::Scroll, s, {}, c);
         }},
        {{"preview"},
         [](const StyleSettings& s, CodeStyle c) {
             return PreviewPageBuilder::BuildFile(s, c);
         }},
    };
    // The expected texts are built from this object. The test relies on --set BodyCursor=Hand
    // setting the same field as Field::PageCursor here.
    StyleSettings settings;
    settings.SetText(Field::PageCursor, "Hand");
    for (const CodeCommand& command : commands) {
        // classic is the --set followed by the command. standard is the same list with --standard
        // put in front.
        std::vector<std::string> classic{"--set", "BodyCursor=Hand"};
        classic.insert(classic.end(), command.args.begin(), command.args.end());
        std::vector<std::string> standard{"--standard"};
        standard.insert(standard.end(), classic.begin(), classic.end());

        const CliResult plain = RunCli(classic);
        const CliResult modern = RunCli(standard);
        ASSERT_EQ(plain.code, 0) << plain.err;
        ASSERT_EQ(modern.code, 0) << modern.err;
        // The commands print GBK by default, so the model's text is converted before the
        // comparison.
        EXPECT_EQ(plain.out, TextCodec::ToGbk(command.text(settings, CodeStyle::Classic)))
            << command.args[0];
        EXPECT_EQ(modern.out, TextCodec::ToGbk(command.text(settings, CodeStyle::Standard)))
            << command.args[0];
        // In the standard style the Hand cursor is written as cursor:pointer, and the classic
        // CURSOR:Hand must not remain.
        EXPECT_NE(modern.out.find("cursor:pointer;"), std::string::npos) << command.args[0];
        EXPECT_EQ(modern.out.find("CURSOR:Hand"), std::string::npos) << command.args[0];
    }
}

TEST_F(CliSchemeTest, ContrastPrintsOneLinePerPairFromTheSchemeAndTheSets)
{
    // With nothing set, each line is a pair name, the two colours, the ratio, the rating, a number
    // and the pair's category, separated by tabs.
    const CliResult startUp = RunCli({"contrast"});
    ASSERT_EQ(startUp.code, 0) << startUp.err;
    // The reading pairs first, their first five columns as before.
    EXPECT_EQ(startUp.out.substr(0, startUp.out.find("Link1/ForeColor")),
              "But2/But1\t#000000\t#D4D0C8\t13.65:1\tAAA\t78.9\ttext\n"
              "Edit2/Edit1\t#000000\t#FFFFFF\t21.00:1\tAAA\t106.0\ttext\n"
              "Link1/BackColor\t#0099FF\t#FFB84D\t1.74:1\tfail\t22.9\ttext\n"
              "Link2/BackColor\t#000000\t#FFB84D\t12.21:1\tAAA\t73.1\ttext\n"
              "Link3/BackColor\t#000000\t#FFB84D\t12.21:1\tAAA\t73.1\ttext\n"
              "Link4/BackColor\t#000000\t#FFB84D\t12.21:1\tAAA\t73.1\ttext\n"
              "ForeColor/BackColor\t#000000\t#FFB84D\t12.21:1\tAAA\t73.1\ttext\n");
    // At start-up Link2 and ForeColor are both #000000, so the pair rates 1.00:1 and fails.
    EXPECT_NE(startUp.out.find("Link2/ForeColor\t#000000\t#000000\t1.00:1\tfail\t0.0\t"
                               "link-vs-text\n"),
              std::string::npos)
        << startUp.out;

    // The scheme sets the page background; a --set after it changes one link colour.
    ASSERT_EQ(RunCli({"--set", "BackColor=#FFFFFF", "write-scheme", "link", Path("l.QVN")}).code,
              0);
    // The scheme makes the page white. Then #777777 on white gives 4.47:1, just under 4.5, which
    // rates AA-large and not fail.
    const CliResult result = RunCli({"--scheme", Path("l.QVN"), "--set", "Link4=#777777", "--set",
                                     "Edit1=transparent", "contrast"});
    ASSERT_EQ(result.code, 0) << result.err;
    // Edit1 set to transparent is rated against the white page beneath it, so black Edit2 still
    // gives 21.00:1.
    EXPECT_NE(result.out.find("Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\t"),
              std::string::npos)
        << result.out;
    // The transparent box shows the page beneath it.
    EXPECT_NE(result.out.find("Edit2/Edit1\t#000000\t#FFFFFF\t21.00:1\tAAA\t106.0\ttext\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("ForeColor/BackColor\t#000000\t#FFFFFF\t21.00:1\tAAA\t"),
              std::string::npos)
        << result.out;
}

// Every pair passes as most readers see it; the red arrows on the near-black face do not
// for a protanope (worked out apart: 4.07:1 normally, 2.55:1 through the matrix).
const std::vector<std::string> kReadableScheme = {
    "--set", "BackColor=#FFFFFF", "--set", "Link1=#0000EE",     "--set", "Link1SS=UnderLine",
    "--set", "Link2SS=UnderLine", "--set", "Link3SS=UnderLine", "--set", "Link4SS=UnderLine",
    "--set", "d1=#FF0000",        "--set", "c1=#202020"};

// Takes args by value and returns the extended copy, so the shared kReadableScheme is never
// altered.
std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliContrast, VisionRatesTheColoursAsSeen)
{
    // The normal run is the reference for the protan run: the same pairs in the same count, only
    // with colours as seen.
    const CliResult normal = RunCli(With(kReadableScheme, {"contrast"}));
    const CliResult protan = RunCli(With(kReadableScheme, {"contrast", "--vision", "protan"}));
    ASSERT_EQ(protan.code, 0) << protan.err;
    EXPECT_NE(normal.out.find("d1/c1\t#FF0000\t#202020\t4.07:1\tAA\t"), std::string::npos)
        << normal.out;
    // Through the protan matrix the red arrow #FF0000 is shown as #6D5F00, which is 2.55:1 on
    // #202020 and so fails the 3:1 non-text bar.
    EXPECT_NE(protan.out.find("d1/c1\t#6D5F00\t#202020\t2.55:1\tfail\t-18.2\tnon-text\n"),
              std::string::npos)
        << protan.out;
    EXPECT_EQ(Lines(protan.out), Lines(normal.out));
}

// One --check run: its arguments, the exit code expected, and the complete stderr text. stdout
// must stay empty.
struct CheckCase {
    const char* name;
    std::vector<std::string> args;
    int code;
    std::string err; // the whole of stderr
};

// Lets gtest print a case by its name instead of dumping the raw struct bytes.
std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
    return out << c.name;
}

class CliContrastCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CliContrastCheck, ExitsOneWhenAPairFailsInAnyVisionGiven)
{
    // With --check the command prints nothing to stdout. Each failing pair adds one stderr line
    // naming its ratio, the bar it misses, its category and the vision.
    const CheckCase& c = GetParam();
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
}

// The bars in the messages are 4.5:1 for text and 3:1 for link-vs-text and non-text. --vision may
// come before or after --check, and each vision given is checked.
INSTANTIATE_TEST_SUITE_P(
    Visions, CliContrastCheck,
    ::testing::Values(
        CheckCase{"StartUpColours",
                  {"contrast", "--check"},
                  cli::kExitFailed,
                  "lumetrix-css: Link1/BackColor 1.74:1 is below 4.5:1 (text, normal)\n"
                  "lumetrix-css: Link2/ForeColor 1.00:1 is below 3:1 (link-vs-text, normal)\n"
                  "lumetrix-css: Link3/ForeColor 1.00:1 is below 3:1 (link-vs-text, normal)\n"
                  "lumetrix-css: Link4/ForeColor 1.00:1 is below 3:1 (link-vs-text, normal)\n"},
        CheckCase{"ReadableScheme", With(kReadableScheme, {"contrast", "--check"}), 0, ""},
        CheckCase{"ReadableForTheOtherVisions",
                  With(kReadableScheme,
                       {"contrast", "--check", "--vision", "deutan", "--vision", "tritan"}),
                  0, ""},
        CheckCase{"FailsForOneVisionOfSeveral",
                  With(kReadableScheme, {"contrast", "--vision", "normal", "--check", "--vision",
                                         "protan", "--vision", "achroma"}),
                  cli::kExitFailed, "lumetrix-css: d1/c1 2.55:1 is below 3:1 (non-text, protan)\n"},
        // A transparent button face shows the page: text of the page's colour is invisible.
        CheckCase{"InvisibleOnATransparentFace",
                  With(kReadableScheme, {"--set", "But1=transparent", "--set", "But2=#FFFFFF",
                                         "contrast", "--check"}),
                  cli::kExitFailed,
                  "lumetrix-css: But2/But1 1.00:1 is below 4.5:1 (text, normal)\n"}),
    [](const auto& p) { return p.param.name; });

// The three contrast-fix arguments, and the ratio as a number for checking the result.
struct FixCase {
    const char* name;
    std::vector<std::string> args; // FOREGROUND BACKGROUND RATIO
    double target;
};

std::ostream& operator<<(std::ostream& out, const FixCase& c)
{
    return out << c.name;
}

class CliContrastFix : public ::testing::TestWithParam<FixCase> {};

// The command prints the window's fix: the colour of the foreground's hue nearest in
// lightness that reaches the ratio.
TEST_P(CliContrastFix, PrintsTheSmallestFix)
{
    const FixCase& c = GetParam();
    const CliResult result = RunCli(With({"contrast-fix"}, c.args));
    ASSERT_EQ(result.code, 0) << result.err;
    // The background is resolved over the canvas and the foreground over that result, so a
    // translucent foreground such as rgba(0,0,255,0.3) is rated as it is shown on white.
    const auto back = Contrast::ShownOver(c.args[1], Contrast::kCanvas);
    const auto fore = Contrast::ShownOver(c.args[0], *back);
    // The expected colour comes from the same model call. The command must print exactly its hex
    // form, and that colour must itself reach the target.
    const auto fixed = Contrast::SmallestFix(*fore, *back, c.target);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(result.out, Contrast::ToHex(*fixed) + "\n");
    EXPECT_GE(Contrast::Ratio(*fixed, *back), c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CliContrastFix,
    ::testing::Values(FixCase{"HoverLinkOnOrange", {"#0099ff", "#FFB84D", "4.5"}, 4.5},
                      FixCase{"RatioWrittenWithItsOne", {"red", "white", "7:1"}, 7},
                      FixCase{"NonTextMark", {"#D4D0C8", "#FFB84D", "3"}, 3},
                      FixCase{"TranslucentForeground", {"rgba(0,0,255,0.3)", "#FFF", "4.5"}, 4.5}),
    [](const auto& p) { return p.param.name; });

TEST(CliContrast, FixLeavesAReadableColourAndRefusesAnUnreachableRatio)
{
    // Black on #FFB84D already gives 12.21:1, above 4.5, so the foreground is printed unchanged.
    const CliResult readable = RunCli({"contrast-fix", "black", "#FFB84D", "4.5"});
    EXPECT_EQ(readable.code, 0);
    EXPECT_EQ(readable.out, "#000000\n");
    // Light grey on black reads already: printed as it is.
    EXPECT_EQ(RunCli({"contrast-fix", "#C8C8C8", "#000000", "4.5"}).out, "#C8C8C8\n");

    // On #808080 not even the extremes reach 7:1: black gives 5.31:1 and white 3.94:1. So the
    // command fails with kExitFailed, not a usage error, and names both best ratios.
    const CliResult none = RunCli({"contrast-fix", "#FF0000", "#808080", "7"});
    EXPECT_EQ(none.code, cli::kExitFailed);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "lumetrix-css: no colour reaches 7:1 against #808080 (black reaches "
                        "5.31:1, white 3.94:1)\n");
}

// what labels the case in failure messages only. The gtest name comes from the case index.
struct FailureCase {
    const char* what;
    std::vector<std::string> args; // "DIR" stands for the test's directory
    std::string message;           // expected stderr, "DIR" replaced likewise
    bool usage;                    // a usage error adds the --help hint
};

class CliFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CliFailure, ExitsWithOneClearLineAndWritesNothing)
{
    const FailureCase& c = GetParam();
    // A directory for this case alone, holding one file, notes.txt. A Count of 1 afterwards shows
    // the failing run created nothing.
    const test::TempDir dir;
    test::WriteBytes(dir.File("notes.txt"), "just notes\r\n");
    // Replaces every DIR in the text with the directory's path, both in the arguments and in the
    // expected message.
    auto place = [&dir](std::string text) {
        for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR"))
            text.replace(at, 3, dir.Path().string());
        return text;
    };
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(place(arg));

    const CliResult result = RunCli(args);
    EXPECT_EQ(result.code, cli::kExitUsage) << c.what;
    EXPECT_EQ(result.out, "") << c.what;
    // Only the first stderr line is compared exactly. A usage error adds a second line, the --help
    // hint, which is counted just below.
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
              "lumetrix-css: " + place(c.message) + "\n")
        << c.what;
    EXPECT_EQ(Lines(result.err), c.usage ? 2U : 1U) << c.what;
    EXPECT_EQ(dir.Count(), 1U) << c.what << ": something was written";
}

// The I/O cases build their expected text with strerror, so the reason matches the platform's own
// wording. The names use the index because gtest allows only letters, digits and underscores in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliFailure,
    ::testing::Values(
        FailureCase{"unknown kind",
                    {"write-scheme", "table", "DIR/t.QVN"},
                    "unknown scheme kind: table (scroll, button, edit, link or all)",
                    true},
        FailureCase{"kind words are lower-case",
                    {"write-scheme", "Scroll", "DIR/t.QVN"},
                    "unknown scheme kind: Scroll (scroll, button, edit, link or all)",
                    true},
        FailureCase{"write-scheme needs a path",
                    {"write-scheme", "all"},
                    "write-scheme needs KIND PATH",
                    true},
        FailureCase{"not a scheme file",
                    {"--scheme", "DIR/notes.txt", "-o", "DIR/out.css", "css"},
                    "DIR/notes.txt is not a scheme file (it has no [KIND] VALUE item)",
                    false},
        FailureCase{"missing scheme file",
                    {"--scheme", "DIR/none.QVN", "-o", "DIR/out.css", "css"},
                    "cannot read DIR/none.QVN: " + std::string(std::strerror(ENOENT)),
                    false},
        FailureCase{"scheme path is a directory",
                    {"--scheme", "DIR", "write-scheme", "all", "DIR/x.QVN"},
                    "cannot read DIR: " + std::string(std::strerror(EISDIR)),
                    false},
        FailureCase{"read-scheme of a missing file",
                    {"read-scheme", "DIR/none.QVN"},
                    "cannot read DIR/none.QVN: " + std::string(std::strerror(ENOENT)),
                    false},
        FailureCase{"write-scheme into a directory",
                    {"write-scheme", "all", "DIR"},
                    "cannot write DIR: " + std::string(std::strerror(EISDIR)),
                    false},
        FailureCase{"line break in a field",
                    {"--set", "FontName=a\nb", "write-scheme", "button", "DIR/b.QVN"},
                    "cannot write DIR/b.QVN: the text of field FontName holds a line break, "
                    "which a scheme file cannot store",
                    false},
        FailureCase{"-o with a command that prints nothing",
                    {"-o", "DIR/keep.css", "write-scheme", "scroll", "DIR/x.QVN"},
                    "-o is for commands that print output; write-scheme prints nothing",
                    true},
        FailureCase{"unknown vision",
                    {"contrast", "--vision", "blue"},
                    "unknown vision: blue (normal, protan, deutan, tritan or achroma)",
                    true},
        FailureCase{"two visions without --check",
                    {"contrast", "--vision", "protan", "--vision", "deutan"},
                    "--vision is given once, or more than once with --check",
                    true},
        FailureCase{
            "--vision without its mode", {"contrast", "--vision"}, "--vision needs a value", true},
        FailureCase{"an option contrast does not know",
                    {"contrast", "--strict"},
                    "unknown option of contrast: --strict",
                    true},
        FailureCase{"--check for another command",
                    {"css", "--check"},
                    "unexpected argument: --check",
                    true},
        FailureCase{"contrast-fix of a text that is no colour",
                    {"contrast-fix", "ButtonText", "#FFFFFF", "4.5"},
                    "not a colour: ButtonText",
                    true},
        FailureCase{"contrast-fix on a transparent background",
                    {"contrast-fix", "#000000", "transparent", "4.5"},
                    "not a colour: transparent",
                    true},
        FailureCase{"contrast-fix beyond 21:1",
                    {"contrast-fix", "#000000", "#FFFFFF", "22"},
                    "not a contrast ratio from 1 to 21: 22",
                    true},
        FailureCase{"contrast-fix ratio that is no number",
                    {"contrast-fix", "#000000", "#FFFFFF", "AA"},
                    "not a contrast ratio from 1 to 21: AA",
                    true},
        FailureCase{"contrast-fix needs three arguments",
                    {"contrast-fix", "#000000", "#FFFFFF"},
                    "contrast-fix needs FOREGROUND BACKGROUND RATIO",
                    true},
        FailureCase{"-o into a missing folder",
                    {"-o", "DIR/no/out.css", "css"},
                    "cannot write DIR/no/out.css: " + std::string(std::strerror(ENOENT)),
                    false}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(CliSchemeTest, OnlyAPrintingCommandThatSucceedsTouchesTheOutputFile)
{
    // An existing output file that every refused run must leave byte for byte as it was.
    const std::string keep = Path("keep.css");
    test::WriteBytes(keep, "body { color: red; }\r\n");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // Each command here fails with a usage code: -o with a non-printing command, a missing input
    // file, or an unknown command.
    const Case untouched[] = {
        {{"-o", keep, "write-scheme", "scroll", Path("x.QVN")}, cli::kExitUsage},
        {{"-o", keep, "read-scheme", Path("none.QVN")}, cli::kExitUsage},
        {{"-o", keep, "--scheme", Path("none.QVN"), "css"}, cli::kExitUsage},
        {{"-o", keep, "color-text", "x"}, cli::kExitUsage},
    };
    for (const Case& c : untouched) {
        EXPECT_EQ(RunCli(c.args).code, c.code) << c.args[2];
        EXPECT_EQ(test::ReadBytes(keep), "body { color: red; }\r\n") << c.args[2];
    }
    // The -o refusal comes before write-scheme acts, so its target file is never made.
    EXPECT_FALSE(fs::exists(Path("x.QVN")));

    // A printing command that succeeds replaces the file with exactly what it would have printed
    // to stdout.
    ASSERT_EQ(RunCli({"-o", keep, "css"}).code, 0);
    EXPECT_EQ(test::ReadBytes(keep), RunCli({"css"}).out);
}

TEST_F(CliSchemeTest, ATooLargeFileIsReportedAsSuchInEnglish)
{
    // A valid kind header padded with spaces to 4 MiB plus one byte, one byte over the limit the
    // message names.
    std::string huge = "[KIND]\r\nVALUE=all\r\n";
    huge.resize(4 * 1024 * 1024 + 1, ' ');
    test::WriteBytes(Path("huge.QVN"), huge);
    const CliResult result = RunCli({"read-scheme", Path("huge.QVN")});
    EXPECT_EQ(result.code, cli::kExitUsage);
    EXPECT_EQ(result.err,
              "lumetrix-css: cannot read " + Path("huge.QVN") + ": larger than 4 MiB\n");
}

TEST_F(CliSchemeTest, OutputFileIsReplacedWholeThroughItsLink)
{
    // A large target with mode 0604, reached through a relative symlink.
    test::WriteBytes(Path("real.css"), std::string(100000, 'x'));
    ASSERT_EQ(::chmod(Path("real.css").c_str(), 0604), 0);
    fs::create_symlink("real.css", m_dir.Path() / "link.css");

    // After the run the link is still a link, the target holds the new CSS in full with no
    // leftover bytes, its mode is still 0604, and the directory holds only the target and the
    // link.
    const CliResult result = RunCli({"-o", Path("link.css"), "css"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "link.css"));
    const std::string css = test::ReadBytes(Path("real.css"));
    EXPECT_EQ(css, RunCli({"css"}).out);
    struct stat status {};
    ASSERT_EQ(::stat(Path("real.css").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604U);
    EXPECT_EQ(m_dir.Count(), 2U);
}

} // namespace
} // namespace lumetrix

namespace lumetrix {
namespace {

// export: every format in UTF-8 whatever --encoding says, the fields left out named on
// stderr, the palette named after the scheme file.
TEST_F(CliSchemeTest, ExportWritesEachFormatInUtf8)
{
    // The scheme file name has a space and non-ASCII characters. The gpl palette must take its
    // Name from that file name without the extension.
    ASSERT_EQ(RunCli({"--set", "c1=#102030", "write-scheme", "all", Path("网站 配色.QVN")}).code,
              0);
    struct Case {
        std::string format;
        std::string has; // a line the output holds, in UTF-8
    };
    // c1's #102030 is exported as scrollbar-face. In gpl it appears as decimal channels: 0x10,
    // 0x20 and 0x30 give 16, 32 and 48.
    const std::vector<Case> cases = {
        {"css-vars", "  --scrollbar-face:#102030;\r\n"},
        {"css-vars-code", "      scrollbar-color:var(--scrollbar-face) var(--scrollbar-track);"},
        {"css-vars-code", "      font-family:宋体,verdana,Arial, Helvetica;"},
        {"dtcg", "      \"$description\": \"滚动条3D表面颜色\"\n"},
        {"gpl", "Name: 网站 配色\n"},
        {"gpl", " 16  32  48\tscrollbar-face\n"},
    };
    for (const Case& c : cases) {
        // Both encodings must give the same UTF-8 text with an empty stderr, since export ignores
        // --encoding.
        for (const char* encoding : {"gbk", "utf-8"}) {
            const CliResult result = RunCli(
                {"--scheme", Path("网站 配色.QVN"), "--encoding", encoding, "export", c.format});
            EXPECT_EQ(result.code, 0) << c.format << result.err;
            EXPECT_EQ(result.err, "");
            EXPECT_NE(result.out.find(c.has), std::string::npos) << c.format << ":\n" << result.out;
        }
    }
    // With -o the export goes to the file and nothing is printed to stdout.
    const CliResult written = RunCli({"-o", Path("site.tokens.json"), "export", "dtcg"});
    EXPECT_EQ(written.code, 0);
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(test::ReadBytes(Path("site.tokens.json")), RunCli({"export", "dtcg"}).out);
}

TEST(CliExport, NamesTheFieldsAFormatLeavesOut)
{
    // "#12345" has five hex digits, so it is no colour. gpl also cannot hold a transparent entry.
    // Each dropped field gets its own stderr line, and the exit code stays 0.
    const CliResult result =
        RunCli({"--set", "But1=transparent", "--set", "d1=#12345", "export", "gpl"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err,
              "lumetrix-css: export gpl: d1 (scrollbar-arrow) left out: \"#12345\" is not an "
              "opaque sRGB colour\n"
              "lumetrix-css: export gpl: But1 (button-background) left out: \"transparent\" is "
              "not an opaque sRGB colour\n");
    EXPECT_EQ(result.out.find("scrollbar-arrow"), std::string::npos);
    EXPECT_NE(result.out.find("scrollbar-face"), std::string::npos);

    // css-vars can hold transparent, so it keeps the value as written and reports nothing.
    const CliResult css = RunCli({"--set", "But1=transparent", "export", "css-vars"});
    EXPECT_EQ(css.err, "");
    EXPECT_NE(css.out.find("  --button-background:transparent;\r\n"), std::string::npos);
}

TEST(CliExport, RefusesAnUnknownFormat)
{
    // An unknown format is a usage error: a line listing the known formats followed by the --help
    // hint, and nothing on stdout. export with no format at all fails the same way.
    const CliResult result = RunCli({"export", "ase"});
    EXPECT_EQ(result.code, cli::kExitUsage);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "lumetrix-css: unknown export format: ase (css-vars, css-vars-code, "
                          "dtcg, gpl)\nTry 'lumetrix-css --help'.\n");
    EXPECT_EQ(RunCli({"export"}).code, cli::kExitUsage);
}

} // namespace
} // namespace lumetrix
