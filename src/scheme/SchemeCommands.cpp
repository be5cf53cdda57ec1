/*
 * Runs the scheme save and open commands that the buttons offer. Save asks for a path through the
 * dialogs interface, adds the extension if needed and writes the document's settings with
 * SchemeFile::Write. Open reads a file and applies its preview colours and its kind's fields in
 * one SetMany edit. Once a command gets past its dialog, it turns on the wait pointer and shows a
 * progress status, and each path out of it then goes through Finish. m_fileKind keeps the kind of
 * the last file saved or opened successfully.
 */
#include "SchemeCommands.h"

#include "model/CssBuilder.h"

namespace lumetrix {

namespace {

using namespace SchemeTexts;

constexpr std::string_view kSaveCaption = "保存方案";
constexpr std::string_view kSaveAllCaption = "保存所有";
constexpr std::string_view kOpenCaption = "打开方案";

// There is one save row for each of the four sections, one save-all row and one open row for All.
// SchemeButtonFor depends on a row existing for each (Save, kind) pair and for (Open, All).
constexpr std::array<SchemeButton, 6> kButtons = {{
    {SchemeAction::Save, SchemeKind::Scroll, kSaveCaption, kSaveTitle},
    {SchemeAction::Save, SchemeKind::Button, kSaveCaption, kSaveTitle},
    {SchemeAction::Save, SchemeKind::Edit, kSaveCaption, kSaveTitle},
    {SchemeAction::Save, SchemeKind::Link, kSaveCaption, kSaveTitle},
    {SchemeAction::Save, SchemeKind::All, kSaveAllCaption, kSaveAllTitle},
    {SchemeAction::Open, SchemeKind::All, kOpenCaption, kOpenTitle},
}};

// Strips a trailing ASCII colon and then a trailing full-width colon from the field's label, so
// the label reads cleanly inside the quoted field name of the line-break message.
std::string_view LabelOf(Field field)
{
    std::string_view label = Info(field).label;
    for (const std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
        if (label.size() >= colon.size() && label.substr(label.size() - colon.size()) == colon)
            label.remove_suffix(colon.size());
    }
    return label;
}

// Every error message starts with this text, with the path in double quotes, so the user sees
// which file failed.
std::string QuotedFile(std::string_view path)
{
    return JoinTexts({"文件:\"", path, "\""});
}

} // namespace

const SchemeButton& SchemeButtonFor(SchemeAction action, SchemeKind kind)
{
    // A single open button serves every page, so Open always looks up the All row whatever kind is
    // passed.
    const SchemeKind wanted = action == SchemeAction::Open ? SchemeKind::All : kind;
    for (const SchemeButton& button : kButtons) {
        if (button.action == action && button.kind == wanted)
            return button;
    }
    return kButtons.back(); // every pair of action and kind is in the table
}

// A word that names no kind, Err and All give no section. The four single kinds are cast straight
// to Section, so that cast depends on SchemeKind's first four values following Section's order.
std::optional<Section> SectionOfKind(SchemeFileKind kind)
{
    const auto scheme = LoadedKind(kind);
    if (!scheme || *scheme == SchemeKind::All)
        return std::nullopt;
    return static_cast<Section>(*scheme);
}

SchemeCommands::SchemeCommands(SchemeEditor& editor, SchemeDialogs& dialogs)
    : m_editor(editor), m_dialogs(dialogs)
{}

// Only the part after the last '/' counts as the name, and "*QVN" is trimmed to "QVN". For
// example, "dir/name" becomes "dir/name.QVN" and "dir/name." becomes "dir/name.QVN", while
// "dir/name.txt" is kept. "dir/.hidden" has its dot at the name's start, so it becomes
// "dir/.hidden.QVN". A path ending in '/' is returned as it is.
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

// Ends every command that got past its dialog, so the wait pointer set by SaveTo or OpenFile is
// always turned off again.
void SchemeCommands::Finish(std::string_view status)
{
    m_editor.SetWaitPointer(false);
    m_editor.SetStatusText(status);
}

// A cancelled dialog returns before the pointer or status is touched.
SchemeOutcome SchemeCommands::Save(SchemeKind kind, std::string_view title)
{
    const auto chosen =
        m_dialogs.AskFile({FileDialogKind::Save, title, kFilter, kDefaultExtension});
    if (!chosen)
        return SchemeOutcome::Cancelled;
    return SaveTo(CompleteExtension(*chosen), kind);
}

// m_fileKind changes only after a successful write; a failed save keeps the kind from before.
SchemeOutcome SchemeCommands::SaveTo(const std::string& path, SchemeKind kind)
{
    m_editor.SetWaitPointer(true);
    m_editor.SetStatusText(kSaving);
    const SchemeWriteResult result = SchemeFile::Write(path, kind, m_editor.Document().Settings());
    if (result.Ok()) {
        m_fileKind = kind;
        Finish(kSaved);
        return SchemeOutcome::Done;
    }

    // A failed save is never shown as done: the user learns which file and why.
    std::string message;
    // lineBreakIn is set only when Write refused the texts before touching the file; any other
    // failure carries the file's own reason.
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

// There are three outcomes. A file that could not be read gives Failed, and a file without a kind
// item gives NotScheme. A file naming an unknown kind word still opens, but Parse gives it no
// field values, so only the preview colours are applied.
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
    if (contents.kind == SchemeFileKind::Err) {
        // A refused file changes nothing, not even the preview colours it would give.
        m_dialogs.ShowMessage(NotSchemeMessage(path), kOpenBoxTitle, MessageIcon::Error);
        Finish(kOpenFailed);
        return SchemeOutcome::NotScheme;
    }

    // One edit: the preview colours and the kind's fields. A text that is already there
    // changes nothing, so no needless rebuild follows.
    m_editor.Document().SetMany(SchemeFile::OpenedTexts(contents));
    // This becomes empty for an unknown kind word, so FileKind then reports no kind.
    m_fileKind = LoadedKind(contents.kind);
    if (const auto section = SectionOfKind(contents.kind))
        m_editor.ShowSection(*section);
    Finish(kOpened);
    return SchemeOutcome::Done;
}

// A save uses the button's own kind and dialog title; an open ignores both.
SchemeOutcome SchemeCommands::Run(const SchemeButton& button)
{
    if (button.action == SchemeAction::Open)
        return Open();
    return Save(button.kind, button.title);
}

} // namespace lumetrix
