/*
 * Checks SchemeCommands, which runs the scheme save and open buttons against an editor window and
 * file dialogs. Both fakes write every call into one shared log. This lets the tests check the
 * exact order of dialog, wait pointer, status texts, field changes, page switch and message box.
 * Saves are checked by reading the written file back through SchemeFile::Read. Opens are checked
 * through which fields change, which page is shown, and that refused or unreadable files change
 * nothing. A table test runs each of the nine buttons once and checks its caption, dialog and
 * result.
 */
#include "scheme/SchemeCommands.h"

#include "TempDir.h"
#include "model/StyleSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>

namespace lumetrix {
namespace {

using Log = std::vector<std::string>;

// The editor window as the commands see it; every call goes into the shared log.
class FakeEditor final : public SchemeEditor {
public:
    // The observer logs each change the document reports as "set Name=text", so the log holds
    // changes and not calls.
    explicit FakeEditor(Log& log) : m_log(log)
    {
        document.Observe([this](const StyleDocument::Change& change) {
            m_log.push_back("set " + std::string(Info(change.field).name) + "=" + change.newText);
        });
    }

    StyleDocument& Document() override { return document; }
    // The section is logged as its integer value, which tests compare as a page number, for
    // example 1 after opening a button file.
    void ShowSection(Section section) override
    {
        const int value = static_cast<int>(section);
        m_log.push_back("page " + std::to_string(value));
        page = value;
    }
    // Keeps the last text so tests can check that a cancelled command left the status alone.
    void SetStatusText(std::string_view text) override
    {
        m_log.push_back("status " + std::string(text));
        status = text;
    }
    void SetWaitPointer(bool on) override
    {
        m_log.push_back(on ? "wait on" : "wait off");
        waiting = on;
    }

    StyleDocument document;
    int page = 0;
    // A starting text that no command writes, so any status change shows.
    std::string status = "a hover hint";
    bool waiting = false;

private:
    // Borrowed, so the log must outlive the fake. The fixture declares the log first for that
    // reason.
    Log& m_log;
};

// Answers file dialogs from a queue and records every dialog and box.
class FakeDialogs final : public SchemeDialogs {
public:
    struct Request {
        FileDialogKind kind;
        std::string title, filter, defaultExtension;
    };
    struct Message {
        std::string text, title;
        MessageIcon icon;
    };

    explicit FakeDialogs(Log& log) : m_log(log) {}

    // Logs and records the request, then answers with the next queued path. A queued nullopt acts
    // as a cancelled dialog. An empty queue is a test failure and is also treated as cancelling.
    std::optional<std::string> AskFile(const SchemeFileRequest& request) override
    {
        m_log.push_back(
            std::string(request.kind == FileDialogKind::Save ? "ask save " : "ask open ") +
            std::string(request.title));
        requests.push_back({request.kind, std::string(request.title), std::string(request.filter),
                            std::string(request.defaultExtension)});
        EXPECT_FALSE(answers.empty()) << "unexpected file dialog";
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Only the title goes into the shared log, while the full text and icon are kept in messages
    // for the tests to check.
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override
    {
        m_log.push_back("message " + std::string(title));
        messages.push_back({std::string(text), std::string(title), icon});
    }

    // One entry per dialog expected, in order.
    std::deque<std::optional<std::string>> answers;
    std::vector<Request> requests;
    std::vector<Message> messages;

private:
    Log& m_log;
};

class SchemeCommandsTest : public ::testing::Test {
protected:
    // Runs one command with the dialog answering path (nothing: cancel); the log is cleared
    // first.
    SchemeOutcome Click(SchemeAction action, SchemeKind kind, std::optional<std::string> path)
    {
        // The log is cleared first, so each test sees only this command's calls.
        m_log.clear();
        m_dialogs.answers.push_back(std::move(path));
        // The command is found through the same table the buttons use, not called directly.
        return m_commands.Run(SchemeButtonFor(action, kind));
    }
    bool Logged(const std::string& entry) const
    {
        return std::find(m_log.begin(), m_log.end(), entry) != m_log.end();
    }
    // An entry is counted if it starts with "set ": rfind at position 0 only matches a prefix.
    std::size_t FieldSets() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_log.begin(), m_log.end(),
                          [](const std::string& e) { return e.rfind("set ", 0) == 0; }));
    }
    std::string Status(std::string_view text) const { return "status " + std::string(text); }

    test::TempDir m_dir;
    Log m_log;
    // Members are built in declaration order, so the log exists before the fakes bind to it, and
    // the fakes exist before m_commands takes them.
    FakeEditor m_editor{m_log};
    FakeDialogs m_dialogs{m_log};
    SchemeCommands m_commands{m_editor, m_dialogs};
};

TEST_F(SchemeCommandsTest, CancelledSaveChangesNothing)
{
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::Scroll, std::nullopt),
              SchemeOutcome::Cancelled);
    // A cancelled dialog stops the command before the wait pointer, the status or any file.
    EXPECT_EQ(m_log, Log{"ask save 保存为设置方案文件..."});
    EXPECT_EQ(m_editor.status, "a hover hint");
    EXPECT_EQ(m_dir.Count(), 0U);
}

TEST_F(SchemeCommandsTest, SaveWritesTheFileAndSaysSo)
{
    const std::string path = m_dir.File("mine.QVN");
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::All, path), SchemeOutcome::Done);
    // Order: dialog, wait pointer on, progress text, wait pointer off, final status.
    EXPECT_EQ(m_log,
              (Log{"ask save 保存所有设置方案到文件...", "wait on",
                   Status("请稍候，正在保存文件..."), "wait off", Status("文件保存完成...")}));
    ASSERT_EQ(m_dialogs.requests.size(), 1U);
    EXPECT_EQ(m_dialogs.requests[0].kind, FileDialogKind::Save);
    EXPECT_EQ(m_dialogs.requests[0].filter, "颜色配置文件(Quorvane )|*.QVN");
    // The default extension is passed to the dialog exactly as written, including its asterisk.
    EXPECT_EQ(m_dialogs.requests[0].defaultExtension, "*QVN");
    EXPECT_EQ(SchemeFile::Read(path).contents.kind, SchemeFileKind::All);
}

// The save into the file the work belongs to: no dialog, the same texts, the file's kind
// remembered as after any save or open.
TEST_F(SchemeCommandsTest, SaveToWritesTheFileWithoutADialog)
{
    const std::string path = m_dir.File("mine.QVN");
    // An existing file with a comment line, to see whether the save keeps it.
    test::WriteBytes(path, "; my notes\r\n[KIND]\r\nVALUE=all\r\n");
    // No kind is known before any save or open.
    EXPECT_EQ(m_commands.FileKind(), std::nullopt);
    m_editor.document.Set(Field::LinkColor, "#0A0B0C");
    // The Set above is cleared from the log, so only the save's own entries are compared.
    m_log.clear();
    EXPECT_EQ(m_commands.SaveTo(path, SchemeKind::All), SchemeOutcome::Done);
    EXPECT_EQ(m_log, (Log{"wait on", Status("请稍候，正在保存文件..."), "wait off",
                          Status("文件保存完成...")}));
    EXPECT_TRUE(m_dialogs.requests.empty());
    EXPECT_EQ(m_commands.FileKind(), SchemeKind::All);
    const SchemeReadResult read = SchemeFile::Read(path);
    EXPECT_EQ(read.contents.kind, SchemeFileKind::All);
    // A file of kind All holds kSectionFieldCount values, each matching the document's text for
    // its field.
    ASSERT_EQ(read.contents.values.size(), kSectionFieldCount);
    for (const auto& [field, text] : SchemeFile::OpenedTexts(read.contents))
        EXPECT_EQ(text, m_editor.document.Text(field)) << Info(field).name;
    // The save kept the existing file's leading comment line.
    EXPECT_EQ(test::ReadBytes(path).rfind("; my notes\r\n", 0), 0U);

    // A file that cannot be written is reported, as by the save buttons.
    const std::string folder = m_dir.Path().string();
    // A folder cannot be written, so SaveTo fails and shows the same "save file" message box as
    // the buttons.
    EXPECT_EQ(m_commands.SaveTo(folder, SchemeKind::All), SchemeOutcome::Failed);
    ASSERT_EQ(m_dialogs.messages.size(), 1U);
    EXPECT_EQ(m_dialogs.messages[0].title, "保存文件...");
}

TEST_F(SchemeCommandsTest, SaveCompletesANameWithoutExtension)
{
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::Link, m_dir.File("links")),
              SchemeOutcome::Done);
    EXPECT_EQ(SchemeFile::Read(m_dir.File("links.QVN")).contents.kind, SchemeFileKind::Link);
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::Link, m_dir.File("lower.qvn")),
              SchemeOutcome::Done);
    EXPECT_EQ(SchemeFile::Read(m_dir.File("lower.qvn")).contents.kind, SchemeFileKind::Link);
    // Exactly two files exist: the completed links.QVN and lower.qvn, which was kept as chosen.
    EXPECT_EQ(m_dir.Count(), 2U);

    // Any extension is kept, whatever its case. "a." gains only QVN, with no second dot. A dot in
    // a folder name or at the start of the name does not count as an extension. A path ending in a
    // slash is left as it is.
    const std::pair<const char*, const char*> names[] = {
        {"a", "a.QVN"},  {"a.qvn", "a.qvn"},       {"a.QVN", "a.QVN"},         {"a.txt", "a.txt"},
        {"a.", "a.QVN"}, {"/x.d/a", "/x.d/a.QVN"}, {".hidden", ".hidden.QVN"}, {"/x/", "/x/"},
    };
    for (const auto& [chosen, saved] : names)
        EXPECT_EQ(SchemeCommands::CompleteExtension(chosen), saved) << chosen;
}

TEST_F(SchemeCommandsTest, AFailedSaveIsReportedNotClaimedDone)
{
    const std::string path = m_dir.File("gone/mine.QVN");
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::Button, path), SchemeOutcome::Failed);
    ASSERT_EQ(m_dialogs.messages.size(), 1U);
    const auto& message = m_dialogs.messages[0];
    // The missing folder's ENOENT appears in Chinese inside the message.
    EXPECT_EQ(message.text, "文件:\"" + path + "\"保存失败（文件或文件夹不存在）。");
    EXPECT_EQ(message.title, "保存文件...");
    EXPECT_EQ(message.icon, MessageIcon::Error);
    EXPECT_FALSE(Logged(Status("文件保存完成...")));
    EXPECT_EQ(m_log.back(), Status("文件保存失败..."));
    // The wait pointer is turned off again on failure as well.
    EXPECT_FALSE(m_editor.waiting);
}

TEST_F(SchemeCommandsTest, ALineBreakInAFieldIsNamedAndNothingIsWritten)
{
    // A line break cannot be stored in a scheme line, so the save must refuse.
    m_editor.document.Set(Field::ButtonFonts, "宋体,\nArial");
    const std::string path = m_dir.File("mine.QVN");
    EXPECT_EQ(Click(SchemeAction::Save, SchemeKind::Button, path), SchemeOutcome::Failed);
    ASSERT_EQ(m_dialogs.messages.size(), 1U);
    EXPECT_EQ(m_dialogs.messages[0].text,
              "文件:\"" + path +
                  "\"未保存：字段“字体列表”(FontName)的文本含有换行符，方案文件不能保存换行。");
    EXPECT_EQ(m_log.back(), Status("文件保存失败..."));
    // Nothing was created: the check happens before any write.
    EXPECT_EQ(m_dir.Count(), 0U);
}

TEST_F(SchemeCommandsTest, ButtonFileOpenedFromTheScrollbarPageShowsTheButtonPage)
{
    const std::string path = m_dir.File("button.QVN");
    // Fields 8 to 18 of AllFields get distinct texts, so opening the button file must set exactly
    // these eleven fields.
    for (std::size_t i = 8; i < 19; ++i)
        m_editor.document.Set(AllFields()[i].field, "saved " + std::to_string(i));
    ASSERT_EQ(Click(SchemeAction::Save, SchemeKind::Button, path), SchemeOutcome::Done);
    const StyleSettings saved = m_editor.document.Settings();

    // The document and page are reset so that the open has to bring everything back.
    m_editor.document.Reset(StyleSettings());
    m_editor.page = 0;
    // A button file opened from the scroll page (page 0) brings the button page, page 1, to the
    // front.
    EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Scroll, path), SchemeOutcome::Done);
    EXPECT_EQ(m_editor.document.Settings(), saved);
    EXPECT_EQ(m_editor.page, 1);
    Log expected = {"ask open 打开设置方案文件...", "wait on", Status("请稍候，正在打开文件...")};
    for (std::size_t i = 8; i < 19; ++i)
        expected.push_back("set " + std::string(AllFields()[i].name) + "=saved " +
                           std::to_string(i));
    // The field changes come in AllFields order, followed by the page switch, and the wait pointer
    // goes off before the final status.
    expected.insert(expected.end(), {"page 1", "wait off", Status("文件成功打开...")});
    EXPECT_EQ(m_log, expected);
}

TEST_F(SchemeCommandsTest, AllFileRestoresEverythingAndKeepsThePage)
{
    const std::string path = m_dir.File("all.QVN");
    // Every field gets a text unlike its default, so each one must change when the file is opened.
    for (const FieldInfo& info : AllFields())
        m_editor.document.Set(info.field, "v-" + std::string(info.name));
    ASSERT_EQ(Click(SchemeAction::Save, SchemeKind::All, path), SchemeOutcome::Done);
    const StyleSettings saved = m_editor.document.Settings();

    m_editor.document.Reset(StyleSettings());
    m_editor.page = 2;
    // A file of all sections has no single page, so the current page 2 stays and ShowSection is
    // not called.
    EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Edit, path), SchemeOutcome::Done);
    EXPECT_EQ(m_editor.document.Settings(), saved);
    EXPECT_EQ(m_editor.page, 2);
    EXPECT_FALSE(Logged("page 2"));
    // Both preview colours differed too: every field is set.
    EXPECT_EQ(FieldSets(), kFieldCount);
    EXPECT_EQ(m_log.back(), Status("文件成功打开..."));
}

TEST_F(SchemeCommandsTest, PreviewColourEqualToTheFileIsNotSetAgain)
{
    const std::string path = m_dir.File("scroll.QVN");
    test::WriteBytes(path, "[KIND]\r\nVALUE=scroll\r\n[COLORSETTING]\r\nFORECOLORVALUE=#000000\r\n"
                           "BACKCOLORVALUE=#0000FF\r\n");
    m_editor.page = 3;
    EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Link, path), SchemeOutcome::Done);
    EXPECT_FALSE(Logged("set ForeColor=#000000"));
    EXPECT_TRUE(Logged("set BackColor=#0000FF"));
    // Only what the file changes is a change: the scroll fields already hold their texts.
    EXPECT_EQ(FieldSets(), 1U);
    // A scroll file shows the scroll page, page 0.
    EXPECT_EQ(m_editor.page, 0);
}

// A file that is no scheme is refused whole: not even the preview colours it would give
// (#000000 and #FFB84D where it has none) are taken.
TEST_F(SchemeCommandsTest, AFileThatIsNoSchemeIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        // Bytes for the file. The binary case gives an explicit length of 20 because it contains
        // NUL bytes.
        std::string bytes;
    };
    const Case cases[] = {
        {"notes \"v2\".txt", "just some notes\r\n"},
        {"empty.QVN", ""},
        {"binary.QVN", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8\xFF\0", 20)},
        {"colours only.QVN", "[COLORSETTING]\r\nFORECOLORVALUE=#111111\r\nVALUE1=#222222\r\n"},
    };
    for (const Case& c : cases) {
        const std::string path = m_dir.File(c.name);
        test::WriteBytes(path, c.bytes);
        // Non-default preview colours and scroll highlight make any change by the refused file
        // visible.
        m_editor.document.Set(Field::PreviewText, "#123456");
        m_editor.document.Set(Field::PreviewBackground, "#FFFFFF");
        m_editor.document.Set(Field::ScrollHighlight, "#ABCDEF");
        m_editor.page = 1;
        m_dialogs.messages.clear();

        EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Button, path), SchemeOutcome::NotScheme)
            << c.name;
        ASSERT_EQ(m_dialogs.messages.size(), 1U) << c.name;
        EXPECT_EQ(m_dialogs.messages[0].text,
                  "文件:\"" + path + "\"不是有效的QVN文件，文件类型格式错误。");
        EXPECT_EQ(m_dialogs.messages[0].title, "打开文件...");
        EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(m_log,
                  (Log{"ask open 打开设置方案文件...", "wait on", Status("请稍候，正在打开文件..."),
                       "message 打开文件...", "wait off", Status("文件打开失败...")}))
            << c.name;
        EXPECT_EQ(m_editor.document.Text(Field::PreviewText), "#123456") << c.name;
        EXPECT_EQ(m_editor.document.Text(Field::PreviewBackground), "#FFFFFF") << c.name;
        EXPECT_EQ(m_editor.document.Text(Field::ScrollHighlight), "#ABCDEF") << c.name;
        EXPECT_EQ(m_editor.page, 1) << c.name;
    }
}

TEST_F(SchemeCommandsTest, UnknownKindTakesOnlyThePreviewColours)
{
    const std::string path = m_dir.File("table.QVN");
    // An unknown kind word, with both a scroll value and a preview colour in the file.
    test::WriteBytes(path, "[KIND]\r\nVALUE=table\r\n[COLORSETTING]\r\nVALUE1=#111111\r\n"
                           "FORECOLORVALUE=#222222\r\n");
    m_editor.page = 3;
    EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Scroll, path), SchemeOutcome::Done);
    EXPECT_EQ(FieldSets(), 1U);
    // Only the preview text colour is taken. VALUE1 is ignored, so ScrollHighlight keeps #D4D0C8,
    // and the page stays 3.
    EXPECT_EQ(m_editor.document.Text(Field::PreviewText), "#222222");
    EXPECT_EQ(m_editor.document.Text(Field::ScrollHighlight), "#D4D0C8");
    EXPECT_EQ(m_editor.page, 3);
    EXPECT_EQ(m_log.back(), Status("文件成功打开..."));
}

TEST_F(SchemeCommandsTest, UnreadableFileChangesNoFieldAndSaysWhyInChinese)
{
    // Too large: a scheme with other preview colours that must not be taken either.
    std::string huge = "[KIND]\r\nVALUE=all\r\n[COLORSETTING]\r\nFORECOLORVALUE=#FF0000\r\n"
                       "BACKCOLORVALUE=#00FF00\r\n";
    // Padding with spaces up to one byte over kMaxBytes makes the file too large while it is
    // otherwise a valid scheme.
    huge.resize(SchemeFile::kMaxBytes + 1, ' ');
    test::WriteBytes(m_dir.File("huge.QVN"), huge);
    struct Case {
        std::string path;
        const char* reason;
    };
    // Each case has its own Chinese reason: a folder, a missing file, or more than the 4 MiB
    // limit.
    const Case cases[] = {
        {m_dir.Path().string(), "这是一个文件夹"},
        {m_dir.File("none.QVN"), "文件或文件夹不存在"},
        {m_dir.File("huge.QVN"), "文件过大，超过 4 MiB"},
    };
    for (const Case& c : cases) {
        // Set before each case, so a field taken from the file would show.
        m_editor.document.Set(Field::PreviewText, "#123456");
        m_dialogs.messages.clear();
        EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Edit, c.path), SchemeOutcome::Failed)
            << c.path;
        ASSERT_EQ(m_dialogs.messages.size(), 1U) << c.path;
        EXPECT_EQ(m_dialogs.messages[0].text,
                  "文件:\"" + c.path + "\"无法打开（" + c.reason + "）。");
        EXPECT_EQ(FieldSets(), 0U) << c.path;
        EXPECT_EQ(m_editor.document.Text(Field::PreviewText), "#123456") << c.path;
        EXPECT_FALSE(Logged(Status("文件成功打开..."))) << c.path;
        EXPECT_EQ(m_log.back(), Status("文件打开失败...")) << c.path;
        EXPECT_FALSE(m_editor.waiting) << c.path;
    }

    // Cancelling the open dialog logs nothing beyond the dialog.
    EXPECT_EQ(Click(SchemeAction::Open, SchemeKind::Edit, std::nullopt), SchemeOutcome::Cancelled);
    EXPECT_EQ(m_log, Log{"ask open 打开设置方案文件..."});
}

TEST_F(SchemeCommandsTest, AFileWithoutPermissionIsReportedInChinese)
{
    const std::string path = m_dir.File("secret.QVN");
    test::WriteBytes(path, "[KIND]\r\nVALUE=all\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // As an unprivileged user, the 0444 file cannot be written, and the message gives the reason
    // "no permission" in Chinese.
    EXPECT_TRUE(test::AsUnprivilegedUser(m_dir.Path(), [&] {
        m_log.clear();
        m_dialogs.answers.push_back(path);
        return m_commands.Save(SchemeKind::Scroll, "t") == SchemeOutcome::Failed &&
               m_dialogs.messages.size() == 1 &&
               m_dialogs.messages[0].text == "文件:\"" + path + "\"保存失败（没有权限）。";
    }));
    // The file keeps its bytes.
    EXPECT_EQ(test::ReadBytes(path), "[KIND]\r\nVALUE=all\r\n");
}

struct ButtonCase {
    const char* name;
    SchemeAction action;
    // The page's section, or All for the save-all button.
    SchemeKind kind; // the page's section (All: the save-all button)
    const char* caption;
    const char* title;
    // The kind the button should save, or nothing for an open button.
    std::optional<SchemeKind> saves; // nothing: an open button
};

class SchemeButtonTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(SchemeButtonTest, RunsItsOwnCommand)
{
    const ButtonCase& c = GetParam();
    const SchemeButton& button = SchemeButtonFor(c.action, c.kind);
    EXPECT_EQ(button.caption, c.caption);

    const test::TempDir dir;
    const std::string path = dir.File("file.QVN");
    // Writes a file of kind All with default settings, so open buttons have a scheme to read and
    // save buttons overwrite it.
    ASSERT_TRUE(SchemeFile::Write(path, SchemeKind::All, StyleSettings()).Ok());
    Log log;
    FakeEditor editor(log);
    FakeDialogs dialogs(log);
    dialogs.answers.push_back(path);
    // Fresh commands, editor and dialogs for each button, so no state is carried between cases.
    EXPECT_EQ(SchemeCommands(editor, dialogs).Run(button), SchemeOutcome::Done);
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_EQ(dialogs.requests[0].title, c.title);
    EXPECT_EQ(dialogs.requests[0].kind, c.saves ? FileDialogKind::Save : FileDialogKind::Open);
    const SchemeFileKind kind = SchemeFile::Read(path).contents.kind;
    // SchemeKind is cast to SchemeFileKind, which assumes the two enums hold the same values for
    // these kinds. An open button leaves the file as All.
    EXPECT_EQ(kind, static_cast<SchemeFileKind>(c.saves ? *c.saves : SchemeKind::All));
    EXPECT_EQ(log.back(), c.saves ? "status 文件保存完成..." : "status 文件成功打开...");
}

using A = SchemeAction;
using K = SchemeKind;
// Nine buttons: save and open for each of the four sections, plus save-all. Test names are taken
// from each case's name.
INSTANTIATE_TEST_SUITE_P(NineButtons, SchemeButtonTest,
                         ::testing::Values(ButtonCase{"BodySaveSrc", A::Save, K::Scroll, "保存方案",
                                                      "保存为设置方案文件...", K::Scroll},
                                           ButtonCase{"ButSaveSrc", A::Save, K::Button, "保存方案",
                                                      "保存为设置方案文件...", K::Button},
                                           ButtonCase{"EditSaveSrc", A::Save, K::Edit, "保存方案",
                                                      "保存为设置方案文件...", K::Edit},
                                           ButtonCase{"LinkSaveSrc", A::Save, K::Link, "保存方案",
                                                      "保存为设置方案文件...", K::Link},
                                           ButtonCase{"SaveAll", A::Save, K::All, "保存所有",
                                                      "保存所有设置方案到文件...", K::All},
                                           ButtonCase{"BodyOpenSrc", A::Open, K::Scroll, "打开方案",
                                                      "打开设置方案文件...", std::nullopt},
                                           ButtonCase{"ButOpenSrc", A::Open, K::Button, "打开方案",
                                                      "打开设置方案文件...", std::nullopt},
                                           ButtonCase{"EditOpenSrc", A::Open, K::Edit, "打开方案",
                                                      "打开设置方案文件...", std::nullopt},
                                           ButtonCase{"LinkOpenSrc", A::Open, K::Link, "打开方案",
                                                      "打开设置方案文件...", std::nullopt}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SchemeButtonTable, OneSectionIsBroughtToTheFrontForAFileOfOneSection)
{
    // A file of one section maps to that section's page. All, an unknown kind word and Err give no
    // page, so the current page stays.
    EXPECT_EQ(SectionOfKind(SchemeFileKind::Scroll), Section::Scroll);
    EXPECT_EQ(SectionOfKind(SchemeFileKind::Link), Section::Link);
    EXPECT_EQ(SectionOfKind(SchemeFileKind::All), std::nullopt);
    EXPECT_EQ(SectionOfKind(SchemeFileKind::OtherWord), std::nullopt);
    EXPECT_EQ(SectionOfKind(SchemeFileKind::Err), std::nullopt);
}

} // namespace
} // namespace lumetrix
