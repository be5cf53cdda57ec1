// The standard code in a current browser: every declaration written survives the parser, the
// computed styles carry the settings, and the viewport's scrollbar shows the chosen colours.
#include "model/ColorRoles.h"
#include "model/Contrast.h"
#include "model/CssColor.h"
#include "model/CssVarsExport.h"
#include "model/StandardCss.h"
#include "model/TextCodec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace lumetrix {
namespace {

// ---- what the code says: its rules and declarations, read from the text itself ----

struct WrittenRule {
    std::string selector;
    std::vector<std::string> properties;
};

// Returns an empty string when the text is all blanks; otherwise it cuts from the first to the
// last non-blank character, so "  a b \n" gives "a b".
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Each char goes through unsigned char because std::tolower on a negative char is undefined, and
// GBK or UTF-8 bytes above 127 are negative when char is signed.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The style rules of a style sheet in order; grouping rules (@supports) are entered.
std::vector<WrittenRule> RulesOf(const std::string& css)
{
    // Rules come out in text order, and that order has to match the browser's own walk of
    // CSSStyleRule objects: the probe pairs rule i here with want[i] there.
    std::vector<WrittenRule> rules;
    std::size_t pos = 0;
    while (pos < css.size()) {
        const std::size_t open = css.find('{', pos);
        const std::size_t close = css.find('}', pos);
        // A '}' met before the next '{' closes a grouping block. For "@supports (x){a{b:c}}" the
        // '@' head opens the block, "a{b:c}" is read as a plain rule, and the last '}' is skipped
        // here.
        if (close != std::string::npos && (open == std::string::npos || close < open)) {
            pos = close + 1; // end of a grouping rule
            continue;
        }
        // With no '{' left, only trailing text or a statement remains, and neither holds a style
        // rule.
        if (open == std::string::npos)
            break;
        const std::string head = Trimmed(css.substr(pos, open - pos));
        if (!head.empty() && head[0] == '@') {
            // A statement (@charset) ends at its semicolon; a grouping rule opens a block.
            const std::size_t semicolon = css.find(';', pos);
            // When no ';' exists the find gives npos, which is never below open, so the '@' head
            // is taken as a block opener. "@charset "GBK";" before the first rule is passed over
            // by its semicolon.
            pos = semicolon < open ? semicolon + 1 : open + 1;
            continue;
        }
        // The body runs to the first '}' after the brace, so a style rule's body is taken to hold
        // no nested braces.
        const std::size_t end = css.find('}', open);
        WrittenRule rule{head, {}};
        std::string body = css.substr(open + 1, end - open - 1);
        std::size_t start = 0;
        // The <= lets the last declaration count even without a closing ';'. std::min turns npos
        // into body.size(), so start becomes size + 1 and the loop stops. "color:red;
        // font-size:12px" yields "color" and "font-size".
        while (start <= body.size()) {
            const std::size_t semicolon = std::min(body.find(';', start), body.size());
            const std::string declaration = Trimmed(body.substr(start, semicolon - start));
            if (!declaration.empty())
                rule.properties.push_back(
                    Lower(Trimmed(declaration.substr(0, declaration.find(':')))));
            start = semicolon + 1;
        }
        rules.push_back(rule);
        pos = end + 1;
    }
    return rules;
}

// The custom property name of every colour field, as the export writes them.
std::vector<std::pair<Field, std::string>> CustomProperties()
{
    // Fields without a colour role are skipped, so the list follows AllFields order and holds only
    // the fields that have a role.
    std::vector<std::pair<Field, std::string>> names;
    for (const FieldInfo& info : AllFields()) {
        if (const auto role = RoleOf(info.field))
            names.emplace_back(info.field, "--" + role->Name());
    }
    return names;
}

// The contents of every style element of an HTML fragment.
std::string StyleSheetsOf(const std::string& html)
{
    // The lazy group keeps each style element apart. [\s\S] also matches newlines, which '.' does
    // not in the ECMAScript grammar, and icase accepts upper-case tags. Contents are joined in
    // document order with nothing between them.
    static const std::regex style("<style[^>]*>([\\s\\S]*?)</style>", std::regex::icase);
    std::string css;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), style);
         it != std::sregex_iterator(); ++it)
        css += (*it)[1].str();
    return css;
}

// ---- the pages ----

QString Json(const std::vector<WrittenRule>& rules)
{
    // Only property names are sent, as an array of arrays. The probe finds its rule by position
    // alone, so the selector is not needed there.
    QJsonArray list;
    for (const WrittenRule& rule : rules) {
        QJsonArray properties;
        for (const std::string& p : rule.properties)
            properties.append(QString::fromStdString(p));
        list.append(properties);
    }
    // Compact output keeps the array on one line inside the script, where it replaces %1.
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Reports, into #result, the values the parser kept for every written declaration and the
// computed styles of the sample elements.
const char* const kProbe = R"(<script>
const want = %1;
const rules = [];
const walk = list => { for (const r of list) {
  if (r instanceof CSSStyleRule) rules.push(r); else if (r.cssRules) walk(r.cssRules); } };
for (const sheet of document.styleSheets) walk(sheet.cssRules);
const box = ['background-color','color','font-size','font-weight','font-family',
  'text-decoration-line','text-align','cursor'];
for (const side of ['top','right','bottom','left'])
  for (const part of ['width','style','color']) box.push('border-' + side + '-' + part);
const pick = (id, names) => { const s = getComputedStyle(document.getElementById(id));
  return Object.fromEntries(names.map(n => [n, s.getPropertyValue(n)])); };
document.getElementById('result').textContent = JSON.stringify({
  declared: rules.map((r, i) => ({selector: r.selectorText,
    values: (want[i] || []).map(p => r.style.getPropertyValue(p))})),
  root: pick('root', ['scrollbar-color']),
  custom: pick('root', window.customNames || []),
  body: pick('body', ['cursor']),
  button: pick('button', box), multi: pick('multi', box), single: pick('single', box),
  link: pick('link', ['color', 'font-size', 'text-decoration-line']),
  // The colours of the link states no sample can be put in, as an element would take them.
  states: Object.fromEntries(rules.filter(r => /^a:(visited|active|hover)$/i.test(r.selectorText))
    .map(r => { const d = document.createElement('div'); d.style.color = r.style.color;
      document.body.append(d); const c = getComputedStyle(d).color; d.remove();
      return [r.selectorText.toLowerCase(), c]; }))});
</script>)";

// The head is pasted in verbatim, and the element ids match the ones the probe reads. The 2000px
// div makes the page taller than the viewport, so a vertical scrollbar is shown. The probe comes
// after every sample, so those elements exist when it runs.
QString Page(const QString& head, const std::vector<WrittenRule>& rules)
{
    return QStringLiteral("<!DOCTYPE html>\n<html id=\"root\"><head><meta charset=\"utf-8\">\n") +
           head +
           QStringLiteral(
               "\n</head><body id=\"body\">\n"
               "<input type=\"text\" class=\"smallInput\" id=\"single\">\n"
               "<textarea class=\"MultiLineText\" id=\"multi\"></textarea>\n"
               "<input type=\"button\" class=\"buttonface\" id=\"button\" value=\"Button\">\n"
               "<a id=\"link\" href=\"#never-visited\">link</a>\n"
               "<div style=\"height:2000px\"></div>\n<pre id=\"result\"></pre>\n") +
           QString::fromUtf8(kProbe).arg(Json(rules)) + QStringLiteral("</body></html>\n");
}

// An ASSERT failure here marks the test failed but returns only from this helper, so the caller
// goes on with a missing or partial file.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate matters because the test writes all.html and other names more than once within one
    // directory.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QString Chromium()
{
    // A non-empty LUMETRIX_CHROMIUM wins over the PATH search. When no name is found, the result
    // is empty and SetUp fails the test.
    const QString chosen = qEnvironmentVariable("LUMETRIX_CHROMIUM");
    if (!chosen.isEmpty())
        return chosen;
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// Runs headless chromium on a local page; returns its standard output.
QByteArray RunChromium(const QString& profile, const QStringList& extra, const QString& page)
{
    // The profile directory lives in the test's temporary directory, so runs never touch a user
    // profile. The disable flags keep the browser from background network work during the run.
    QStringList args{QStringLiteral("--headless"),
                     QStringLiteral("--disable-gpu"),
                     QStringLiteral("--no-first-run"),
                     QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--disable-component-update"),
                     QStringLiteral("--disable-sync"),
                     QStringLiteral("--user-data-dir=") + profile};
    if (geteuid() == 0)
        args << QStringLiteral("--no-sandbox"); // chromium refuses to start as root otherwise
    args << extra << (QStringLiteral("file://") + page);
    QProcess process;
    process.start(Chromium(), args);
    // The wait is two minutes (120000 ms). On a timeout the process is killed and then reaped
    // before the failure is reported, and an empty result comes back.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "chromium did not finish";
        return {};
    }
    // Only standard output is returned; --dump-dom writes the serialised DOM there. The screenshot
    // run ignores this value.
    return process.readAllStandardOutput();
}

// ---- what the computed styles must be ----

std::string ComputedColor(const std::string& text)
{
    // Writes a setting the way getComputedStyle serialises colours: "rgb(r, g, b)", or "rgba(...)"
    // with alpha rounded to two places when it is below 1. An alpha of 0.5 prints as "0.5" through
    // %g. Text that CssColor cannot read gives a marker no browser value equals, so the comparison
    // fails and shows the text.
    const auto c = CssColor::Read(text);
    if (!c)
        return "<no colour: " + text + ">";
    const auto channel = [](double v) {
        return std::to_string(std::lround(v));
    };
    if (c->a < 1) {
        char alpha[16];
        // Rounding to hundredths before %g turns 0.501 into "0.5" and keeps trailing zeros out of
        // the output.
        std::snprintf(alpha, sizeof alpha, "%g", std::round(c->a * 100) / 100);
        return "rgba(" + channel(c->r) + ", " + channel(c->g) + ", " + channel(c->b) + ", " +
               alpha + ")";
    }
    return "rgb(" + channel(c->r) + ", " + channel(c->g) + ", " + channel(c->b) + ")";
}

std::string Pixels(const std::string& points)
{
    // Converts points to CSS pixels at 96/72. "12" gives 16px, "15" gives 20px and "24" gives
    // 32px; %g prints 16, not 16.000000.
    const double px = std::stod(points) * 4.0 / 3.0;
    char text[32];
    std::snprintf(text, sizeof text, "%gpx", px);
    return text;
}

std::string Weight(const std::string& word)
{
    // bolder and lighter are relative to the parent's weight. The values assume a parent of 400,
    // where bolder computes to 700 and lighter to 100. Numeric text such as "700" passes through
    // unchanged.
    static const std::map<std::string, std::string> words = {
        {"normal", "400"}, {"bold", "700"}, {"bolder", "700"}, {"lighter", "100"}};
    const auto it = words.find(Lower(word));
    return it != words.end() ? it->second : word;
}

std::string BorderWidth(const std::string& width, const std::string& style)
{
    const std::string s = Lower(style);
    // A none or hidden border computes to a zero width whatever width was set. Otherwise the bare
    // number gets "px", so ("3", "Solid") gives "3px".
    return s == "none" || s == "hidden" ? "0px" : width + "px";
}

// Font lists compare without quotes and blanks after commas, as engines serialise freely.
std::string FontList(std::string text)
{
    // Quotes are dropped first, then ", *" becomes ",". "\"Times New Roman\", serif" and "Times
    // New Roman,serif" then compare equal.
    std::string out;
    for (char c : text) {
        if (c != '"' && c != '\'')
            out += c;
    }
    return std::regex_replace(out, std::regex(", *"), ",");
}

// The name serves as the file stem and as the report key; the fields are applied in order over
// default settings.
struct Case {
    const char* name;
    std::vector<std::pair<Field, const char*>> fields;
};

// "startup" sets nothing and so checks the defaults. "solid" mixes colour notations and letter
// case. "doubled" covers double and groove borders, relative weights, a url cursor whose path has
// a space, and CJK font names that must survive GBK.
const Case kCases[] = {
    {"startup", {}},
    {"solid",
     {{Field::ScrollFace, "#C00000"},
      {Field::ScrollBase, "rgb(0, 160, 0)"},
      {Field::PageCursor, "Hand"},
      {Field::ButtonBackground, "navy"},
      {Field::ButtonText, "#FFF"},
      {Field::ButtonTopLeftBorder, "hsl(60, 100%, 50%)"},
      {Field::ButtonBottomRightBorder, "#102030"},
      {Field::ButtonBorderWidth, "3"},
      {Field::ButtonBorderStyle, "Solid"},
      {Field::ButtonFontSize, "12"},
      {Field::ButtonFontWeight, "Bold"},
      {Field::ButtonDecoration, "UnderLine"},
      {Field::ButtonFonts, "Times New Roman, 3ds Font, serif"},
      {Field::ButtonCursor, "Ne-Resize"},
      {Field::EditBackground, "transparent"},
      {Field::EditText, "rgba(10, 20, 30, 0.5)"},
      {Field::EditTopLeftBorder, "teal"},
      {Field::EditBottomRightBorder, "#abcdef"},
      {Field::EditBorderWidth, "2"},
      {Field::EditBorderStyle, "Dashed"},
      {Field::EditAlign, "Center"},
      {Field::EditFontWeight, "700"},
      {Field::EditDecoration, "Line-Through"},
      {Field::EditFontSize, "15"},
      {Field::EditCursor, "Crosshair"},
      {Field::LinkColor, "#0000EE"},
      {Field::LinkFontSize, "24"},
      {Field::LinkDecoration, "OverLine"},
      {Field::HoverColor, "orange"},
      {Field::ActiveColor, "#FF00FF"},
      {Field::VisitedColor, "purple"}}},
    {"doubled",
     {{Field::ButtonBorderStyle, "Double"},
      {Field::ButtonBorderWidth, "6"},
      {Field::ButtonFontWeight, "Lighter"},
      {Field::ButtonDecoration, "Blink"},
      {Field::ButtonCursor, "Url('/tmp/lumetrix pointer.cur')"},
      {Field::EditBorderStyle, "Groove"},
      {Field::EditBorderWidth, "4"},
      {Field::EditAlign, "Justify"},
      {Field::EditFontWeight, "Bolder"},
      {Field::EditFonts, "宋体,黑体"},
      {Field::EditCursor, "Wait"},
      {Field::LinkDecoration, "UnderLine"},
      {Field::LinkColor, "hsl(240 100% 25%)"}}},
};

// Each call builds fresh settings, so both passes over kCases see the same values.
StyleSettings SettingsOf(const Case& c)
{
    StyleSettings s;
    for (const auto& [field, text] : c.fields)
        s.SetText(field, text);
    return s;
}

class StandardCssInBrowser : public testing::Test {
protected:
    void SetUp() override
    {
        // A missing browser fails the test rather than skipping it, so the browser checks cannot
        // pass by being left out.
        if (Chromium().isEmpty())
            GTEST_FAIL() << "chromium is missing: run scripts/install-deps";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Each test gets its own directory, removed with the fixture; the pages, sheets, profile and
    // screenshot all live in it.
    QTemporaryDir m_dir;
};

// Selectors compare in lower case without blanks: engines serialise them their own way.
std::string Selector(const std::string& text)
{
    // All whitespace is removed before lower-casing, so "A:Hover" and "a:hover" compare equal.
    return Lower(std::regex_replace(text, std::regex("\\s+"), ""));
}

void ExpectDeclarationsKept(const QJsonObject& report, const std::vector<WrittenRule>& written,
                            const std::string& where)
{
    const QJsonArray declared = report[QStringLiteral("declared")].toArray();
    // The ASSERT returns before the loop when the counts differ, so every index below is valid in
    // both lists.
    ASSERT_EQ(declared.size(), static_cast<qsizetype>(written.size()))
        << where << ": rules dropped";
    for (qsizetype i = 0; i < declared.size(); ++i) {
        const WrittenRule& rule = written[static_cast<std::size_t>(i)];
        const QJsonObject kept = declared[i].toObject();
        EXPECT_EQ(Selector(kept[QStringLiteral("selector")].toString().toStdString()),
                  Selector(rule.selector))
            << where;
        const QJsonArray values = kept[QStringLiteral("values")].toArray();
        for (std::size_t p = 0; p < rule.properties.size(); ++p) {
            // An empty value means the browser dropped that declaration. A missing index in values
            // also reads as empty and fails here.
            EXPECT_FALSE(values[static_cast<qsizetype>(p)].toString().isEmpty())
                << where << ": " << rule.selector << " dropped " << rule.properties[p];
        }
    }
}

std::string Value(const QJsonObject& report, const char* element, const char* property)
{
    // A missing element or property reads as an undefined JSON value, and its string is empty.
    return report[QString::fromLatin1(element)]
        .toObject()[QString::fromLatin1(property)]
        .toString()
        .toStdString();
}

void ExpectComputedStyles(const QJsonObject& r, const StyleSettings& s, const std::string& where)
{
    const auto text = [&](Field f) {
        return s.Text(f);
    };
    // scrollbar-color computes to the thumb colour, a space, then the track colour, in that order.
    EXPECT_EQ(Value(r, "root", "scrollbar-color"),
              ComputedColor(text(Field::ScrollFace)) + " " + ComputedColor(text(Field::ScrollBase)))
        << where;
    EXPECT_EQ(Value(r, "body", "cursor"), StandardCss::CursorValue(text(Field::PageCursor)))
        << where;

    struct Box {
        const char* id;
        Field back, fore, topLeft, bottomRight, width, style, size, weight, decoration, fonts,
            cursor;
    };
    // The textarea and the text input both take the Edit fields, so both must compute alike.
    const Box boxes[] = {
        {"button", Field::ButtonBackground, Field::ButtonText, Field::ButtonTopLeftBorder,
         Field::ButtonBottomRightBorder, Field::ButtonBorderWidth, Field::ButtonBorderStyle,
         Field::ButtonFontSize, Field::ButtonFontWeight, Field::ButtonDecoration,
         Field::ButtonFonts, Field::ButtonCursor},
        {"multi", Field::EditBackground, Field::EditText, Field::EditTopLeftBorder,
         Field::EditBottomRightBorder, Field::EditBorderWidth, Field::EditBorderStyle,
         Field::EditFontSize, Field::EditFontWeight, Field::EditDecoration, Field::EditFonts,
         Field::EditCursor},
        {"single", Field::EditBackground, Field::EditText, Field::EditTopLeftBorder,
         Field::EditBottomRightBorder, Field::EditBorderWidth, Field::EditBorderStyle,
         Field::EditFontSize, Field::EditFontWeight, Field::EditDecoration, Field::EditFonts,
         Field::EditCursor},
    };
    for (const Box& b : boxes) {
        const std::string at = where + " #" + b.id;
        EXPECT_EQ(Value(r, b.id, "background-color"), ComputedColor(text(b.back))) << at;
        EXPECT_EQ(Value(r, b.id, "color"), ComputedColor(text(b.fore))) << at;
        EXPECT_EQ(Value(r, b.id, "font-size"), Pixels(text(b.size))) << at;
        EXPECT_EQ(Value(r, b.id, "font-weight"), Weight(text(b.weight))) << at;
        EXPECT_EQ(Value(r, b.id, "text-decoration-line"), Lower(text(b.decoration))) << at;
        EXPECT_EQ(FontList(Value(r, b.id, "font-family")), FontList(text(b.fonts))) << at;
        const std::string cursor = Value(r, b.id, "cursor");
        const std::string wanted = StandardCss::CursorValue(text(b.cursor));
        if (wanted.rfind("url(", 0) == 0) {
            EXPECT_EQ(cursor.rfind("url(\"file://", 0), 0u) << at << cursor;
            EXPECT_EQ(cursor.substr(cursor.size() - 6), ", auto") << at;
        } else {
            EXPECT_EQ(cursor, wanted) << at;
        }
        for (const char* side : {"top", "left", "right", "bottom"}) {
            const std::string prefix = std::string("border-") + side;
            // Top and left take the top-left colour, while right and bottom take the bottom-right
            // colour.
            const bool topLeft = side == std::string("top") || side == std::string("left");
            EXPECT_EQ(Value(r, b.id, (prefix + "-style").c_str()), Lower(text(b.style))) << at;
            EXPECT_EQ(Value(r, b.id, (prefix + "-width").c_str()),
                      BorderWidth(text(b.width), text(b.style)))
                << at << side;
            EXPECT_EQ(Value(r, b.id, (prefix + "-color").c_str()),
                      ComputedColor(text(topLeft ? b.topLeft : b.bottomRight)))
                << at << side;
        }
    }
    EXPECT_EQ(Value(r, "multi", "text-align"), Lower(text(Field::EditAlign))) << where;
    EXPECT_EQ(Value(r, "single", "text-align"), Lower(text(Field::EditAlign))) << where;
    EXPECT_EQ(Value(r, "link", "color"), ComputedColor(text(Field::LinkColor))) << where;
    EXPECT_EQ(Value(r, "link", "font-size"), Pixels(text(Field::LinkFontSize))) << where;
    EXPECT_EQ(Value(r, "link", "text-decoration-line"), Lower(text(Field::LinkDecoration)))
        << where;
    // The link states cannot be put onto the sample link, so these colours come from the probe's
    // temporary div, which takes each rule's color.
    EXPECT_EQ(Value(r, "states", "a:visited"), ComputedColor(text(Field::VisitedColor))) << where;
    EXPECT_EQ(Value(r, "states", "a:active"), ComputedColor(text(Field::ActiveColor))) << where;
    EXPECT_EQ(Value(r, "states", "a:hover"), ComputedColor(text(Field::HoverColor))) << where;
}

TEST_F(StandardCssInBrowser, EveryDeclarationIsKeptAndTheComputedStylesCarryTheSettings)
{
    // One browser run for every case: each case is a pair of frames, the code page pasted
    // into a page's head and the CSS file linked from one; the outer page gathers reports.
    QString frames;
    // Keyed "<case>-page" and "<case>-file", the same ids as the frames, so each report meets the
    // rules written for it.
    std::map<std::string, std::vector<WrittenRule>> written;
    for (const Case& c : kCases) {
        const StyleSettings s = SettingsOf(c);
        const std::string codePage = StandardCss::BuildCodePage(s);
        // Only the text from the first "<!--" on is pasted into the page head, which holds the
        // style element that StyleSheetsOf reads.
        const std::string pasted = codePage.substr(codePage.find("<!--"));
        const std::string css = StandardCss::BuildCssFile(s);
        const QString name = QString::fromLatin1(c.name);

        // The rules are read from the pasted part alone, the same sheets the probe walks in that
        // frame.
        written[std::string(c.name) + "-page"] = RulesOf(StyleSheetsOf(pasted));
        written[std::string(c.name) + "-file"] = RulesOf(css);
        WriteFile(
            Path(name + QStringLiteral("-page.html")),
            Page(QString::fromStdString(pasted), written[std::string(c.name) + "-page"]).toUtf8());
        // The file as it is saved, in GBK, linked from a UTF-8 page: its @charset alone
        // keeps the font names.
        WriteFile(Path(name + QStringLiteral(".css")),
                  QByteArray::fromStdString(TextCodec::ToGbk(css)));
        // The CSS file is linked from a UTF-8 page, so its @charset is what tells the browser how
        // to decode the GBK bytes.
        WriteFile(Path(name + QStringLiteral("-file.html")),
                  Page(QStringLiteral("<link rel=\"stylesheet\" href=\"") + name +
                           QStringLiteral(".css\">"),
                       written[std::string(c.name) + "-file"])
                      .toUtf8());
        // Each iframe id equals its file stem, and the outer script uses that id as the report
        // key.
        for (const char* kind : {"-page", "-file"}) {
            const QString id = name + QString::fromLatin1(kind);
            frames += QStringLiteral("<iframe id=\"%1\" src=\"%1.html\"></iframe>\n").arg(id);
        }
    }
    // The window load event waits for every iframe, and each frame's probe has already filled
    // #result by then, so the outer script can parse them all.
    WriteFile(Path(QStringLiteral("all.html")),
              (QStringLiteral("<!DOCTYPE html><html><body>\n") + frames +
               QStringLiteral("<pre id=\"all\"></pre><script>addEventListener('load', () => {"
                              "const all = {}; for (const f of document.querySelectorAll('iframe'))"
                              " all[f.id] = JSON.parse(f.contentDocument.getElementById('result')"
                              ".textContent); document.getElementById('all').textContent ="
                              " JSON.stringify(all); });</script></body></html>\n"))
                  .toUtf8());

    // File pages are separate origins to the browser, and --allow-file-access-from-files lets the
    // outer page read each frame's contentDocument. --dump-dom prints the DOM once loading ends.
    const QByteArray dom = RunChromium(
        Path(QStringLiteral("profile")),
        {QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--dump-dom")},
        Path(QStringLiteral("all.html")));
    // The offset 14 used below is the length of the opening <pre id="all"> tag.
    const qsizetype start = dom.indexOf("<pre id=\"all\">");
    const qsizetype end = dom.indexOf("</pre>", start);
    ASSERT_GE(start, 0) << dom.toStdString();
    QByteArray json = dom.mid(start + 14, end - start - 14);
    // The DOM dump escapes markup characters in text. &amp; is decoded last so that "&amp;lt;"
    // becomes "&lt;" and not "<".
    json.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    QJsonParseError error{};
    const QJsonObject all = QJsonDocument::fromJson(json, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();

    for (const Case& c : kCases) {
        const StyleSettings s = SettingsOf(c);
        for (const char* kind : {"-page", "-file"}) {
            const std::string id = std::string(c.name) + kind;
            ASSERT_TRUE(all.contains(QString::fromStdString(id))) << id;
            const QJsonObject report = all[QString::fromStdString(id)].toObject();
            // More than ten rules must have been read, so the kept check cannot pass on a sheet
            // the reader barely parsed.
            ASSERT_GT(written[id].size(), 10u) << id;
            ExpectDeclarationsKept(report, written[id], id);
            ExpectComputedStyles(report, s, id);
        }
    }
}

TEST_F(StandardCssInBrowser, ViewportScrollbarIsDrawnInTheFaceAndTrackColours)
{
    StyleSettings s;
    s.SetText(Field::ScrollFace, "#C00000"); // face
    s.SetText(Field::ScrollBase, "#00A000"); // track
    const std::string codePage = StandardCss::BuildCodePage(s);
    // An empty rule list gives the probe nothing to check; only the page layout and its scrollbar
    // matter here.
    WriteFile(Path(QStringLiteral("scroll.html")),
              Page(QString::fromStdString(codePage.substr(codePage.find("<!--"))), {}).toUtf8());
    const QString shot = Path(QStringLiteral("scroll.png"));
    // The 400x300 window sets the screenshot size that the pixel counts below rely on.
    RunChromium(Path(QStringLiteral("profile")),
                {QStringLiteral("--window-size=400,300"), QStringLiteral("--screenshot=") + shot},
                Path(QStringLiteral("scroll.html")));
    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    // The column a few pixels inside the right edge crosses the vertical scrollbar: mostly
    // track, with the thumb (and the arrows) in the face colour.
    const int x = image.width() - 6;
    // Counts of pixels in the exact face and track colours along the column.
    int face = 0, track = 0;
    // The bottom 20 rows are left out of the count.
    for (int y = 0; y < image.height() - 20; ++y) {
        // Masking drops the alpha byte, so only the RGB colour is compared.
        const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
        face += pixel == 0xC00000;
        track += pixel == 0x00A000;
    }
    // The track must cover more than a third of the image height, over 100 of 300 rows at this
    // window size. That rules out a scrollbar drawn in default colours.
    EXPECT_GT(track, image.height() / 3) << "track pixels";
    EXPECT_GT(face, 10) << "face pixels";
}

} // namespace
} // namespace lumetrix

namespace lumetrix {
namespace {

// The custom properties loaded into the browser: each computed as written, and the standard
// code that refers to them with var() styles every element exactly as the literal code does.
TEST_F(StandardCssInBrowser, VarFormStylesAsTheLiteralFormWithTheCustomProperties)
{
    std::vector<std::pair<std::string, StyleSettings>> schemes;
    for (const Case& c : kCases)
        schemes.emplace_back(c.name, SettingsOf(c));
    StyleSettings odd; // texts a browser drops or resolves late stay literal, or go through alike
    odd.SetText(Field::ButtonBackground, "ButtonFace");
    odd.SetText(Field::ButtonText, "currentcolor");
    // Five hex digits is not a colour form CSS accepts, so it belongs to the texts a browser
    // drops.
    odd.SetText(Field::ButtonTopLeftBorder, "#12345");
    // An empty text exercises how both forms treat a setting left blank.
    odd.SetText(Field::EditBackground, "");
    odd.SetText(Field::EditText, "  Crimson ");
    // Eight hex digits carry an alpha, so the scrollbar colour is translucent.
    odd.SetText(Field::ScrollFace, "#80ff0080");
    odd.SetText(Field::VisitedColor, "hsla(200, 50%, 40%, 0.7)");
    schemes.emplace_back("odd", odd);

    QStringList names;
    for (const auto& [field, name] : CustomProperties())
        names << QString::fromStdString(name);
    // This script runs before the probe, which reads window.customNames to pick the custom
    // properties from the root.
    const QString customNames = QStringLiteral("<script>window.customNames = ['") +
                                names.join(QStringLiteral("','")) +
                                QStringLiteral("'];</script>\n");

    QString frames;
    for (const auto& [name, s] : schemes) {
        const QString id = QString::fromStdString(name);
        // The literal sheet as the program saves it, in GBK; the export is UTF-8.
        const std::string literal = TextCodec::ToGbk(StandardCss::BuildCssFile(s));
        // The var() export is written as text as is, with no GBK step, so its bytes are UTF-8.
        const std::string vars = CssVarsExport::Code(s).text;
        WriteFile(Path(id + QStringLiteral("-literal.css")), QByteArray::fromStdString(literal));
        WriteFile(Path(id + QStringLiteral("-vars.css")), QByteArray::fromStdString(vars));
        // The two frames of a scheme differ only in the sheet they link, so any difference in what
        // they report comes from the sheets.
        for (const char* kind : {"-literal", "-vars"}) {
            const QString frame = id + QString::fromLatin1(kind);
            WriteFile(Path(frame + QStringLiteral(".html")),
                      Page(customNames + QStringLiteral("<link rel=\"stylesheet\" href=\"") +
                               frame + QStringLiteral(".css\">"),
                           {})
                          .toUtf8());
            frames += QStringLiteral("<iframe id=\"%1\" src=\"%1.html\"></iframe>\n").arg(frame);
        }
    }
    WriteFile(Path(QStringLiteral("all.html")),
              (QStringLiteral("<!DOCTYPE html><html><body>\n") + frames +
               QStringLiteral("<pre id=\"all\"></pre><script>addEventListener('load', () => {"
                              "const all = {}; for (const f of document.querySelectorAll('iframe'))"
                              " all[f.id] = JSON.parse(f.contentDocument.getElementById('result')"
                              ".textContent); document.getElementById('all').textContent ="
                              " JSON.stringify(all); });</script></body></html>\n"))
                  .toUtf8());
    const QByteArray dom = RunChromium(
        Path(QStringLiteral("profile")),
        {QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--dump-dom")},
        Path(QStringLiteral("all.html")));
    const qsizetype start = dom.indexOf("<pre id=\"all\">");
    const qsizetype end = dom.indexOf("</pre>", start);
    ASSERT_GE(start, 0) << dom.toStdString();
    QByteArray json = dom.mid(start + 14, end - start - 14);
    json.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    QJsonParseError error{};
    const QJsonObject all = QJsonDocument::fromJson(json, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();

    // Every property the literal frame reports must read the same in the var() frame. The "custom"
    // entry is not in the element list, so it is compared apart below.
    for (const auto& [name, s] : schemes) {
        const QJsonObject literal = all[QString::fromStdString(name + "-literal")].toObject();
        const QJsonObject vars = all[QString::fromStdString(name + "-vars")].toObject();
        ASSERT_FALSE(literal.isEmpty()) << name;
        ASSERT_FALSE(vars.isEmpty()) << name;
        for (const char* element :
             {"root", "body", "button", "multi", "single", "link", "states"}) {
            const QJsonObject a = literal[QString::fromLatin1(element)].toObject();
            const QJsonObject b = vars[QString::fromLatin1(element)].toObject();
            ASSERT_FALSE(a.isEmpty()) << name << " " << element;
            // Keys come from the literal report, so a property the var() frame alone reports is
            // not checked.
            for (auto it = a.begin(); it != a.end(); ++it) {
                EXPECT_EQ(b[it.key()].toString().toStdString(), it.value().toString().toStdString())
                    << name << " #" << element << " " << it.key().toStdString();
            }
        }
        // The literal form has no properties; the exported ones compute to the text written.
        const QJsonObject custom = vars[QStringLiteral("custom")].toObject();
        for (const auto& [field, property] : CustomProperties()) {
            const QString key = QString::fromStdString(property);
            // The literal sheet defines no custom properties, so each of them reads empty there.
            EXPECT_EQ(literal[QStringLiteral("custom")].toObject()[key].toString(), QString());
            // A text the export leaves out gives no value, and then the property must be absent,
            // which the empty string covers.
            const auto value = CssVarsExport::PropertyValue(s.Text(field));
            // The computed text of a custom property can keep the blank after its colon, so it is
            // trimmed before comparing.
            EXPECT_EQ(custom[key].toString().trimmed().toStdString(), value.value_or(""))
                << name << " " << property;
        }
    }
    // The case of texts no browser reads as a colour is a real one: something was left out.
    EXPECT_FALSE(CssVarsExport::Properties(odd).leftOut.empty());
}

} // namespace
} // namespace lumetrix
