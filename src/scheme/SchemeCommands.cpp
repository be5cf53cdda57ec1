#include "SchemeCommands.h"

#include "model/CssBuilder.h"

namespace lumetrix {

namespace {

using namespace SchemeTexts;

constexpr std::string_view kSaveCaption = "保存方案";
constexpr std::string_view kSaveAllCaption = "保存所有";
constexpr std::string_view kOpenCaption = "打开方案";

constexpr std::array<SchemeButton, 9> kButtons = {{
    {"BodySaveSrc", 0, kSaveCaption, SchemeAction::Save, SchemeKind::Scroll, kSaveTitle},
    {"ButSaveSrc", 1, kSaveCaption, SchemeAction::Save, SchemeKind::Button, kSaveTitle},
    {"EditSaveSrc", 2, kSaveCaption, SchemeAction::Save, SchemeKind::Edit, kSaveTitle},
    {"LinkSaveSrc", 3, kSaveCaption, SchemeAction::Save, SchemeKind::Link, kSaveTitle},
    {"SaveAll", 0, kSaveAllCaption, SchemeAction::Save, SchemeKind::All, kSaveAllTitle},
    {"BodyOpenSrc", 0, kOpenCaption, SchemeAction::Open, SchemeKind::All, kOpenTitle},
    {"ButOpenSrc", 1, kOpenCaption, SchemeAction::Open, SchemeKind::All, kOpenTitle},
    {"EditOpenSrc", 2, kOpenCaption, SchemeAction::Open, SchemeKind::All, kOpenTitle},
    {"LinkOpenSrc", 3, kOpenCaption, SchemeAction::Open, SchemeKind::All, kOpenTitle},
}};

std::string_view LabelOf(Field field)
{
    std::string_view label = Info(field).label;
    for (const std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
        if (label.size() >= colon.size() && label.substr(label.size() - colon.size()) == colon)
            label.remove_suffix(colon.size());
    }
    return label;
}

std::string QuotedFile(std::string_view path)
{
    return JoinTexts({"文件:\"", path, "\""});
}

} // namespace

const std::array<SchemeButton, 9>& SchemeButtons()
{
    return kButtons;
}

const SchemeButton* FindSchemeButton(std::string_view name)
{
    for (const SchemeButton& button : kButtons) {
        if (button.name == name)
            return &button;
    }
    return nullptr;
}

std::optional<int> PageOfKind(SchemeFileKind kind)
{
    const auto scheme = LoadedKind(kind);
    if (!scheme || *scheme == SchemeKind::All)
        return std::nullopt;
    return static_cast<int>(*scheme);
}

SchemeCommands::SchemeCommands(SchemeEditor& editor, SchemeDialogs& dialogs)
    : m_editor(editor), m_dialogs(dialogs)
{}

std::string SchemeCommands::CompleteExtension(std::string path)
{
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart == path.size())
        return path;
    std::string_view extension = kDefaultExtension;
    while (!extension.empty() && (extension.front() == '*' || extension.front() == '.'))
        extension.remove_prefix(1);
    const auto dot = path.rfind('.');
    if (dot == path.size() - 1 && dot > nameStart) {
        path += extension; // "name." only lacks the extension itself
    } else if (dot == std::string::npos || dot <= nameStart) {
        path += '.';
        path += extension;
    }
    return path;
}

std::string SchemeCommands::NotSchemeMessage(std::string_view path)
{
    return JoinTexts({QuotedFile(path), "不是有效的QVN文件，文件类型格式错误。"});
}

void SchemeCommands::Finish(std::string_view status)
{
    m_editor.SetWaitPointer(false);
    m_editor.SetStatusText(status);
}

SchemeOutcome SchemeCommands::Save(SchemeKind kind, std::string_view title)
{
    const auto chosen =
        m_dialogs.AskFile({FileDialogKind::Save, title, kFilter, kDefaultExtension});
    if (!chosen)
        return SchemeOutcome::Cancelled;
    const std::string path = CompleteExtension(*chosen);

    m_editor.SetWaitPointer(true);
    m_editor.SetStatusText(kSaving);
    const SchemeWriteResult result =
        SchemeFile::Write(path, kind, [this](Field field) { return m_editor.FieldText(field); });
    if (result.Ok()) {
        Finish(kSaved);
        return SchemeOutcome::Done;
    }

    // A failed save is never shown as done: the user learns which file and why.
    std::string message;
    if (result.lineBreakIn) {
        const Field field = *result.lineBreakIn;
        message = JoinTexts({QuotedFile(path), "未保存：字段“", LabelOf(field), "”(",
                             Info(field).name, ")的文本含有换行符，方案文件不能保存换行。"});
    } else {
        message = JoinTexts({QuotedFile(path), "保存失败（", result.file.ChineseReason(), "）。"});
    }
    m_dialogs.ShowMessage(message, kSaveBoxTitle, MessageIcon::Error);
    Finish(kSaveFailed);
    return SchemeOutcome::Failed;
}

SchemeOutcome SchemeCommands::Open()
{
    const auto chosen =
        m_dialogs.AskFile({FileDialogKind::Open, kOpenTitle, kFilter, kDefaultExtension});
    if (!chosen)
        return SchemeOutcome::Cancelled;
    return OpenFile(*chosen);
}

SchemeOutcome SchemeCommands::OpenFile(const std::string& path)
{
    m_editor.SetWaitPointer(true);
    m_editor.SetStatusText(kOpening);
    const SchemeReadResult read = SchemeFile::Read(path);
    if (!read.file) {
        // Nothing was read (missing, unreadable or too large), so nothing is applied, not
        // even the preview colours.
        m_dialogs.ShowMessage(
            JoinTexts({QuotedFile(path), "无法打开（", read.file.ChineseReason(), "）。"}),
            kOpenBoxTitle, MessageIcon::Error);
        Finish(kOpenFailed);
        return SchemeOutcome::Failed;
    }
    const SchemeContents& contents = read.contents;

    // Untouched when equal, so that no needless preview rebuild follows.
    if (m_editor.FieldText(Field::PreviewText) != contents.foreColor)
        m_editor.SetFieldText(Field::PreviewText, contents.foreColor);
    if (m_editor.FieldText(Field::PreviewBackground) != contents.backColor)
        m_editor.SetFieldText(Field::PreviewBackground, contents.backColor);

    if (contents.kind == SchemeFileKind::Err) {
        m_dialogs.ShowMessage(NotSchemeMessage(path), kOpenBoxTitle, MessageIcon::Error);
        Finish(kOpenFailed);
        return SchemeOutcome::NotScheme;
    }
    for (const auto& [field, text] : contents.values)
        m_editor.SetFieldText(field, text);
    if (const auto page = PageOfKind(contents.kind); page && m_editor.CurrentPage() != *page)
        m_editor.SetCurrentPage(*page);
    Finish(kOpened);
    return SchemeOutcome::Done;
}

SchemeOutcome SchemeCommands::Run(const SchemeButton& button)
{
    if (button.action == SchemeAction::Open)
        return Open();
    return Save(button.kind, button.title);
}

} // namespace lumetrix
