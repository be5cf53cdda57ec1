#pragma once

#include "SchemeDialogs.h"
#include "SchemeEditor.h"
#include "SchemeFile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumetrix {

namespace SchemeTexts {
inline constexpr std::string_view kFilter = "颜色配置文件(Quorvane )|*.QVN";
inline constexpr std::string_view kDefaultExtension = "*QVN";
inline constexpr std::string_view kSaveTitle = "保存为设置方案文件...";
inline constexpr std::string_view kSaveAllTitle = "保存所有设置方案到文件...";
inline constexpr std::string_view kOpenTitle = "打开设置方案文件...";
inline constexpr std::string_view kSaving = "请稍候，正在保存文件...";
inline constexpr std::string_view kSaved = "文件保存完成...";
inline constexpr std::string_view kSaveFailed = "文件保存失败...";
inline constexpr std::string_view kOpening = "请稍候，正在打开文件...";
inline constexpr std::string_view kOpened = "文件成功打开...";
inline constexpr std::string_view kOpenFailed = "文件打开失败...";
inline constexpr std::string_view kOpenBoxTitle = "打开文件...";
inline constexpr std::string_view kSaveBoxTitle = "保存文件...";
} // namespace SchemeTexts

enum class SchemeAction : std::uint8_t { Save, Open };

// A scheme command as a button offers it: save one section, save all of them, or open.
struct SchemeButton {
    SchemeAction action;
    SchemeKind kind;          // what a save writes; opening reads any kind (All)
    std::string_view caption; // face caption
    std::string_view title;   // the file dialog's title
};

// The command of each section page's save or open button, and of the save-all button (Save,
// All); the same button on every page.
const SchemeButton& SchemeButtonFor(SchemeAction action, SchemeKind kind);

// The section a loaded kind brings to the front; nothing for "all" and other words.
std::optional<Section> SectionOfKind(SchemeFileKind kind);

enum class SchemeOutcome : std::uint8_t {
    Cancelled, // the dialog was cancelled: nothing changed
    Done,
    Failed,    // the file could not be written or read; the user was told why
    NotScheme, // the file holds no kind item; the user was told so
};

// The save and open commands behind the scheme buttons.
class SchemeCommands final {
public:
    SchemeCommands(SchemeEditor& editor, SchemeDialogs& dialogs);

    SchemeOutcome Save(SchemeKind kind, std::string_view title);
    // Saves into a file the work already belongs to: no dialog.
    SchemeOutcome SaveTo(const std::string& path, SchemeKind kind);
    SchemeOutcome Open();
    // The open command for a file chosen elsewhere (the command line): no dialog.
    SchemeOutcome OpenFile(const std::string& path);
    SchemeOutcome Run(const SchemeButton& button);

    // A chosen name without extension gets ".QVN".
    static std::string CompleteExtension(std::string path);
    static std::string NotSchemeMessage(std::string_view path);

    // The kind of the last file opened or saved; nothing for a file of another kind word.
    std::optional<SchemeKind> FileKind() const { return m_fileKind; }

private:
    void Finish(std::string_view status);

    SchemeEditor& m_editor;
    SchemeDialogs& m_dialogs;
    std::optional<SchemeKind> m_fileKind;
};

} // namespace lumetrix
