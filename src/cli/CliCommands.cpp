#include "CliCommands.h"

#include "ContrastReport.h"
#include "Version.h"
#include "model/CodeStyle.h"
#include "model/ColorExport.h"
#include "model/ColorValue.h"
#include "model/ColorVision.h"
#include "model/Contrast.h"
#include "model/CssBuilder.h"
#include "model/CssColor.h"
#include "model/LightnessFix.h"
#include "model/PreviewPageBuilder.h"
#include "model/SectionCode.h"
#include "model/StyleDocument.h"
#include "model/TextCodec.h"
#include "scheme/SafeFile.h"
#include "scheme/SchemeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <string_view>

namespace lumetrix::cli {

namespace {

constexpr std::string_view kProgram = "lumetrix-css";

struct UsageError {
    std::string message;
};

// A command that was understood but could not be carried out (a file error, a file that is
// no scheme): one line on stderr, no usage hint.
struct Failure {
    std::string message;
};

// A command that ran and found something wrong (a pair below its mark, a ratio no colour
// reaches): its message on stderr, exit status 1.
struct Refusal {
    std::string message;
};

struct Context {
    StyleDocument document; // the texts, as the window keeps them
    CodeStyle style = CodeStyle::Classic;
    bool utf8 = false; // the output's encoding: UTF-8, else GBK
    std::ostream* err = nullptr;
    // contrast's own options.
    std::vector<ColorVision::Vision> visions;
    bool check = false;
    int status = 0;
    std::string schemeName; // the --scheme file's name without its folder and extension
};

struct Command {
    std::string_view name;
    std::string_view argument; // shown in the usage; empty: the command takes none
    std::string_view summary;
    bool prints; // false: the command writes its own file and prints nothing (no -o)
    // Returns the UTF-8 text to emit. Document texts carry their own line ends.
    std::function<std::string(Context&, const std::vector<std::string>& arguments)> run;
    std::string_view options = {}; // the command's own, after its name; shown in the usage
    bool utf8Only = false;         // today's formats: UTF-8 whatever --encoding says
};

std::string Line(std::string text)
{
    text += '\n';
    return text;
}

// The sections as the command line names them: in the `fields` listing, and as the WORD of
// `section` (compared exactly, case included; the preview colours have no code of their own).
struct SectionWords {
    Section section;
    std::string_view listed;
    std::string_view code;
};
constexpr SectionWords kSectionWords[] = {
    {Section::Scroll, "scroll", "Scroll"}, {Section::Button, "button", "Button"},
    {Section::Edit, "edit", "Edit"},       {Section::Link, "link", "Link"},
    {Section::Preview, "preview", ""},
};

std::string_view ListedWord(Section section)
{
    for (const SectionWords& words : kSectionWords) {
        if (words.section == section)
            return words.listed;
    }
    return {};
}

// Any other word prints an empty text, as the viewer has none for it, and says so on stderr:
// a misspelt word in a build script would otherwise pass unnoticed.
std::string SectionText(const Context& c, std::string_view word)
{
    for (const SectionWords& words : kSectionWords) {
        if (!words.code.empty() && words.code == word)
            return SectionCode::Build(words.section, c.document.Settings(), {}, c.style);
    }
    *c.err << kProgram << ": no section \"" << word
           << "\" (Scroll, Button, Edit or Link): nothing printed\n";
    return {};
}

std::string FieldsTable()
{
    static constexpr std::string_view kKinds[] = {"colour", "size",      "width",
                                                  "word",   "font-list", "pointer"};
    std::string text;
    for (const FieldInfo& info : AllFields()) {
        text += JoinTexts({info.name, "\t", ListedWord(info.section), "\t",
                           kKinds[static_cast<int>(info.kind)], "\t", info.startText, "\n"});
    }
    return text;
}

// A scheme file as --scheme and read-scheme take it: one that cannot be read, or that has no
// kind item (an empty or a binary file), is refused alike.
SchemeContents ReadSchemeFile(const std::string& path)
{
    SchemeReadResult read = SchemeFile::Read(path);
    if (!read.file)
        throw Failure{"cannot read " + path + ": " + read.file.Reason()};
    if (read.contents.kind == SchemeFileKind::Err)
        throw Failure{path + " is not a scheme file (it has no [KIND] VALUE item)"};
    return std::move(read.contents);
}

// The same order as the open command: preview colours first, then the kind's fields.
void ApplyScheme(StyleDocument& document, const std::string& path)
{
    document.SetMany(SchemeFile::OpenedTexts(ReadSchemeFile(path)));
}

std::string WriteScheme(const Context& c, const std::string& word, const std::string& path)
{
    const auto kind = SchemeKindFromWord(word);
    if (!kind)
        throw UsageError{"unknown scheme kind: " + word + " (scroll, button, edit, link or all)"};
    const SchemeWriteResult result = SchemeFile::Write(path, *kind, c.document.Settings());
    if (!result.Ok())
        throw Failure{"cannot write " + path + ": " + result.file.Reason()};
    return {};
}

std::string PrintScheme(const std::string& path)
{
    const SchemeContents contents = ReadSchemeFile(path);
    std::string text = JoinTexts({"kind=", contents.kindText, "\nForeColor=", contents.foreColor,
                                  "\nBackColor=", contents.backColor, "\n"});
    for (const auto& [field, value] : contents.values)
        text += JoinTexts({Info(field).name, "=", value, "\n"});
    return text;
}

std::int32_t ParseInt32(const std::string& text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (!text.empty() && text[0] == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last)
        throw UsageError{"not a 32-bit whole number: " + text};
    return value;
}

// contrast: the report in one vision; with --check, nothing on stdout, each pair below its
// mark in any vision given on stderr and exit status 1.
std::string ContrastText(Context& c)
{
    if (c.visions.empty())
        c.visions.push_back(ColorVision::Vision::Normal);
    if (!c.check)
        return ContrastReport::Table(c.document.Settings(), c.visions.front());
    for (const std::string& line : ContrastReport::Shortfalls(c.document.Settings(), c.visions)) {
        *c.err << kProgram << ": " << line << '\n';
        c.status = kExitFailed;
    }
    return {};
}

// A colour given on the command line as shown over an opaque one. A transparent colour shows
// nothing of its own, so there is nothing to fix or fix against.
Contrast::Rgb ShownColor(const std::string& text, const Contrast::Rgb& below)
{
    const auto color = CssColor::Read(text);
    if (!color || color->a <= 0)
        throw UsageError{"not a colour: " + text};
    return Contrast::CompositeOver(*color, below);
}

// contrast-fix: the window's fix for one pair. The background lies on a white page and the
// foreground on the background, as the contrast report shows them.
std::string ContrastFix(const std::vector<std::string>& a)
{
    std::string_view ratioText = a[2];
    if (ratioText.size() > 2 && ratioText.substr(ratioText.size() - 2) == ":1")
        ratioText.remove_suffix(2);
    double target = 0;
    const auto [end, ec] =
        std::from_chars(ratioText.data(), ratioText.data() + ratioText.size(), target);
    if (ratioText.empty() || ec != std::errc() || end != ratioText.data() + ratioText.size() ||
        !(target >= 1 && target <= 21))
        throw UsageError{"not a contrast ratio from 1 to 21: " + a[2]};
    const Contrast::Rgb back = ShownColor(a[1], {255, 255, 255});
    const Contrast::Rgb fore = ShownColor(a[0], back);
    const auto fixed = Contrast::SmallestFix(fore, back, target);
    if (!fixed) {
        const double black = Contrast::Ratio({0, 0, 0}, back);
        const double white = Contrast::Ratio({255, 255, 255}, back);
        throw Refusal{
            JoinTexts({"no colour reaches ", ratioText, ":1 against ", Contrast::ToHex(back),
                       " (black reaches ", Contrast::FormatRatio(black), ":1, white ",
                       Contrast::FormatRatio(white), ":1)"})};
    }
    return Line(Contrast::ToHex(*fixed));
}

std::string FormatWords()
{
    std::string words;
    for (const ColorExport::FormatInfo& info : ColorExport::Formats())
        words = JoinTexts({words, words.empty() ? "" : ", ", info.word});
    return words;
}

// export: the colour fields in another program's format; a field the format cannot carry
// is named on stderr and the rest is written.
std::string ExportText(const Context& c, const std::string& word)
{
    const auto format = ColorExport::FormatByWord(word);
    if (!format)
        throw UsageError{"unknown export format: " + word + " (" + FormatWords() + ")"};
    ColorExport::Output output = ColorExport::Write(
        *format, c.document.Settings(), c.schemeName.empty() ? "Lumetrix" : c.schemeName);
    for (const ColorExport::LeftOut& left : output.leftOut)
        *c.err << kProgram << ": export " << word << ": " << ColorExport::Describe(left) << '\n';
    return std::move(output.text);
}

std::string SchemeName(const std::string& path)
{
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"code-page", "", "text of the code page (\"全部代码\")", true,
         [](Context& c, const std::vector<std::string>&) {
             return BuildCodePage(c.document.Settings(), c.style);
         }},
        {"css", "", "the CSS file text", true,
         [](Context& c, const std::vector<std::string>&) {
             return BuildCssFile(c.document.Settings(), c.style, c.utf8 ? "UTF-8" : kGbkCharset);
         }},
        {"section", "WORD",
         "the code-viewer text for Scroll, Button, Edit or Link (any other\n"
         "                        word: empty text, and a note on stderr)",
         true,
         [](Context& c, const std::vector<std::string>& a) {
             return SectionText(c, a[0]);
         }},
        {"preview", "", "the preview page file text", true,
         [](Context& c, const std::vector<std::string>&) {
             return PreviewPageBuilder::BuildFile(c.document.Settings(), c.style);
         }},
        {"contrast", "",
         "every pair of the scheme: FORE/BACK, colours, ratio, level, APCA Lc, kind\n"
         "                        (tab-separated); --vision protan|deutan|tritan|achroma rates\n"
         "                        the colours as seen that way; --check prints the pairs below\n"
         "                        their mark on stderr and exits 1 (--vision then repeatable)",
         true, [](Context& c, const std::vector<std::string>&) { return ContrastText(c); },
         "[--vision MODE]... [--check]"},
        {"contrast-fix", "FOREGROUND BACKGROUND RATIO",
         "#RRGGBB of FOREGROUND's hue and chroma, nearest in OKLCH lightness, that reaches\n"
         "                        RATIO against BACKGROUND (exit 1 when no colour does)",
         true,
         [](Context&, const std::vector<std::string>& a) {
             return ContrastFix(a);
         }},
        {"color-value", "TEXT", "ColorValue of TEXT, in decimal", true,
         [](Context&, const std::vector<std::string>& a) {
             return Line(std::to_string(ColorValue::FromText(a[0])));
         }},
        {"color-text", "NUMBER",
         "ColorText of NUMBER (a negative number prints the notice on stderr first)", true,
         [](Context& c, const std::vector<std::string>& a) {
             const std::int32_t value = ParseInt32(a[0]);
             return Line(ColorValue::ToText(value, [&c](std::string_view notice) {
                 *c.err << TextCodec::ToCrLf(notice) << '\n';
             }));
         }},
        {"write-scheme", "KIND PATH",
         "write a scheme file of KIND (scroll, button, edit, link, all)", false,
         [](Context& c, const std::vector<std::string>& a) {
             return WriteScheme(c, a[0], a[1]);
         }},
        {"read-scheme", "PATH",
         "print kind=, ForeColor=, BackColor=, then FIELD=TEXT for each pair read\n"
         "                        (a file with no kind item is refused, as by --scheme)",
         true,
         [](Context&, const std::vector<std::string>& a) {
             return PrintScheme(a[0]);
         }},
        {"export",
         "FORMAT",
         "the colour fields for other programs, in UTF-8: css-vars\n"
         "                        (custom properties), css-vars-code (those and the standard\n"
         "                        code using var()), dtcg (design tokens) or gpl (GIMP\n"
         "                        palette); fields a format cannot hold are named on stderr",
         true,
         [](Context& c, const std::vector<std::string>& a) { return ExportText(c, a[0]); },
         {},
         true},
        {"fields", "", "every field: name, section, kind, start-up text (tab-separated)", true,
         [](Context&, const std::vector<std::string>&) {
             return FieldsTable();
         }},
    };
    return commands;
}

std::string Usage()
{
    std::string text =
        JoinTexts({"usage: ", kProgram,
                   " [--scheme PATH] [--set FIELD=TEXT]... [--standard] [--encoding gbk|utf-8]\n"
                   "       [-o PATH] COMMAND [ARG]\n       ",
                   kProgram, " --help | --version\n\ncommands:\n"});
    for (const Command& command : Commands()) {
        std::string head = JoinTexts({"  ", command.name, " ", command.argument});
        if (!command.options.empty())
            head = JoinTexts({head, command.argument.empty() ? "" : " ", command.options});
        // A long head puts its summary on the next line, in the summaries' column.
        if (head.size() >= 24)
            head += "\n";
        head.resize(head.size() < 24 ? 24 : head.size() + 24, ' ');
        text += JoinTexts({head, command.summary, "\n"});
    }
    text += "\nThe fields start from their start-up texts; --scheme loads a scheme file first,\n"
            "then each --set sets one field. Output is GBK unless --encoding utf-8 is given.\n"
            "-o PATH puts the printed output into PATH, created or replaced only when the\n"
            "command succeeds; write-scheme prints nothing and takes no -o.\n"
            "--standard writes code-page, css, section and preview in the form today's\n"
            "browsers accept in standards mode instead of the classic code.\n"
            "export writes UTF-8 with the line ends of its format (CR LF for CSS, LF for\n"
            "dtcg and gpl), whatever --encoding says.\n";
    return text;
}

void WriteOutput(const std::string& bytes, const std::string& path, std::ostream& out)
{
    if (path.empty()) {
        out << bytes;
        out.flush();
        return;
    }
    if (const FileResult written = SafeFile::Write(path, bytes); !written)
        throw Failure{"cannot write " + path + ": " + written.Reason()};
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        Context context;
        context.err = &err;
        std::string schemePath;
        std::string outputPath;
        std::vector<std::pair<std::string, std::string>> sets;

        std::size_t i = 0;
        auto value = [&](const std::string& option) -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError{option + " needs a value"};
            return args[++i];
        };
        for (; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--help" || arg == "-h") {
                out << Usage();
                return 0;
            }
            if (arg == "--version") {
                out << kProgram << ' ' << kVersion << '\n';
                return 0;
            }
            if (arg == "--scheme") {
                schemePath = value(arg);
            } else if (arg == "--set") {
                const std::string& pair = value(arg);
                const auto eq = pair.find('=');
                if (eq == std::string::npos)
                    throw UsageError{"--set needs FIELD=TEXT: " + pair};
                sets.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
            } else if (arg == "--standard") {
                context.style = CodeStyle::Standard;
            } else if (arg == "--encoding") {
                const std::string& name = value(arg);
                if (name == "utf-8" || name == "utf8" || name == "UTF-8")
                    context.utf8 = true;
                else if (name != "gbk" && name != "GBK")
                    throw UsageError{"unknown encoding: " + name + " (gbk or utf-8)"};
            } else if (arg == "-o" || arg == "--output") {
                outputPath = value(arg);
            } else if (arg.size() > 1 && arg[0] == '-') {
                throw UsageError{"unknown option: " + arg};
            } else {
                break;
            }
        }
        if (i >= args.size())
            throw UsageError{"missing command"};

        const std::string& name = args[i++];
        const Command* command = nullptr;
        for (const Command& candidate : Commands()) {
            if (candidate.name == name)
                command = &candidate;
        }
        if (!command)
            throw UsageError{"unknown command: " + name};
        // -o names where printed output goes; a command that prints nothing must not empty it.
        if (!outputPath.empty() && !command->prints)
            throw UsageError{
                JoinTexts({"-o is for commands that print output; ", name, " prints nothing"})};

        // The command's own options may stand anywhere after its name.
        std::vector<std::string> rest;
        for (; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (command->options.empty() || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
                rest.push_back(arg);
            } else if (arg == "--vision") {
                const std::string& word = value(arg);
                const auto vision = ColorVision::FromWord(word);
                if (!vision)
                    throw UsageError{"unknown vision: " + word +
                                     " (normal, protan, deutan, tritan or achroma)"};
                context.visions.push_back(*vision);
            } else if (arg == "--check") {
                context.check = true;
            } else {
                throw UsageError{JoinTexts({"unknown option of ", name, ": ", arg})};
            }
        }
        if (context.visions.size() > 1 && !context.check)
            throw UsageError{"--vision is given once, or more than once with --check"};

        const std::size_t wanted =
            command->argument.empty()
                ? 0
                : 1 + std::count(command->argument.begin(), command->argument.end(), ' ');
        if (rest.size() < wanted)
            throw UsageError{JoinTexts({name, " needs ", command->argument})};
        if (rest.size() > wanted)
            throw UsageError{"unexpected argument: " + rest[wanted]};

        if (!schemePath.empty()) {
            ApplyScheme(context.document, schemePath);
            context.schemeName = SchemeName(schemePath);
        }
        for (const auto& [fieldName, text] : sets) {
            const std::optional<Field> field = FieldByName(fieldName);
            if (!field)
                throw UsageError{"unknown field: " + fieldName};
            context.document.Set(*field, text);
        }

        const std::string text = command->run(context, rest);
        WriteOutput(context.utf8 || command->utf8Only ? text : TextCodec::ToGbk(text), outputPath, out);
        return context.status;
    } catch (const UsageError& error) {
        err << kProgram << ": " << error.message << '\n';
        err << "Try '" << kProgram << " --help'.\n";
        return kExitUsage;
    } catch (const Failure& failure) {
        err << kProgram << ": " << failure.message << '\n';
        return kExitUsage;
    } catch (const Refusal& refusal) {
        err << kProgram << ": " << refusal.message << '\n';
        return kExitFailed;
    }
}

} // namespace lumetrix::cli
