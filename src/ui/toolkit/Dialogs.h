#pragma once

#include "LastFolders.h"
#include "model/MessageIcon.h"

#include <QColor>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace lumetrix {

struct FileDialogRequest {
    QString title;
    QString filter;        // Qt form: "颜色配置文件(Quorvane ) (*.QVN *.qvn)"
    QString defaultSuffix; // without the dot; added when a typed name has none
    // The dialog starts in the folder last used for this kind and remembers the new one.
    FileFolderKind folderKind = FileFolderKind::None;
};

// Where the colour dialog starts: the field's colour, when its text is one, and the colours
// chosen or picked last (most recent first) as its custom colours.
struct ColorDialogStart {
    std::optional<QColor> initial;
    QList<QColor> custom;
    // The dialog's 导入调色板 button (none when empty): asks for a palette file over the
    // dialog and gives the custom colours it becomes, or nothing when none was taken.
    std::function<std::optional<QList<QColor>>(QWidget* dialog)> importPalette = {};
};

// The answer to "the work has unsaved changes".
enum class UnsavedAnswer : std::uint8_t { Save, Discard, Cancel };

// Every modal dialog the program shows, behind one interface so tests can script them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The chosen ColorValue, or -1 when the user cancels.
    virtual std::int32_t ChooseColor(QWidget* parent, const ColorDialogStart& start) = 0;
    // The chosen font's face name. The dialog opens on the first font of fontList (the
    // field's text) that the system has.
    virtual std::optional<QString> ChooseFont(QWidget* parent, const QString& fontList) = 0;
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // title empty: the application's default message-box title.
    virtual void Message(QWidget* parent, const QString& text, const QString& title,
                         MessageIcon icon) = 0;
    // Save, discard or cancel, asked before unsaved work would be lost.
    virtual UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) = 0;
    // Restore or discard the work a previous run left unsaved; true to restore.
    virtual bool AskRestore(QWidget* parent, const QString& text) = 0;
};

// The real dialogs (Qt's colour, font, file dialogs and message boxes).
class QtDialogs final : public Dialogs {
public:
    std::int32_t ChooseColor(QWidget* parent, const ColorDialogStart& start) override;
    std::optional<QString> ChooseFont(QWidget* parent, const QString& fontList) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    void Message(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon) override;
    UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) override;
    bool AskRestore(QWidget* parent, const QString& text) override;

    // The questions' titles and buttons.
    static constexpr const char* kUnsavedTitle = "保存修改...";
    static constexpr const char* kSaveButton = "保存(&S)";
    static constexpr const char* kDiscardButton = "不保存(&N)";
    static constexpr const char* kCancelButton = "取消";
    static constexpr const char* kRestoreTitle = "恢复修改...";
    static constexpr const char* kRestoreButton = "恢复(&R)";
    static constexpr const char* kDropButton = "丢弃(&D)";
    // The colour dialog's palette import and its two answers.
    static constexpr const char* kImportButton = "导入调色板(&I)...";
    static constexpr const char* kImportHint =
        "从GIMP调色板（.gpl）或设计令牌文件（.json）导入自定义颜色。";
    static constexpr const char* kOkButton = "确定";
};

} // namespace lumetrix
