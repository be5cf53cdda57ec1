#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string_view>

class QMenu;
class QToolButton;
class QWidget;

namespace lumetrix {

// The scheme file the work belongs to, beside the tab strip: its name, marked with "*" while
// the work has unsaved changes, or 未命名 before any file was opened or saved. Pressed (click,
// Space, Enter), it lists the recent schemes; choosing one asks to open it.
class SchemeStatus final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchemeStatus)

public:
    static constexpr const char* kName = "方案文件";
    static constexpr const char* kUnnamed = "未命名";
    static constexpr const char* kNoRecent = "（没有最近的方案）";
    static constexpr const char* kSpokenName = "当前方案与最近方案";
    static constexpr std::string_view kHint =
        "当前方案文件，*表示有未保存的修改；单击列出最近的方案。";

    // The control is made in `parent` at `place`.
    SchemeStatus(QWidget* parent, const QRect& place);

    void SetFile(const QString& path);
    void SetModified(bool modified);
    void SetRecent(const QStringList& paths);

    QToolButton* Button() const { return m_button; }
    QMenu* Menu() const { return m_menu; }
    // What the control shows.
    QString Shown() const;

Q_SIGNALS:
    void OpenRequested(const QString& path);

private:
    void Show();
    void FillMenu();

    QToolButton* m_button;
    QMenu* m_menu;
    QString m_path;
    QStringList m_recent;
    bool m_modified = false;
};

} // namespace lumetrix
