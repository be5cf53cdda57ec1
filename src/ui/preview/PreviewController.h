#pragma once

#include "model/CodeStyle.h"
#include "model/ColorVision.h"
#include "model/StyleSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace lumetrix {

class LivePage;
class PreviewFile;
class PreviewSurface;

// The preview page behind page 4: writes the file from a snapshot of the fields and shows
// it in the view `Ie`, which it creates inside the host on the first build.
class PreviewController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewController)

public:
    // The file goes to the first of directories where it can be created; by default the
    // temporary folder TMPDIR names, then /tmp.
    explicit PreviewController(QWidget* host, QObject* parent = nullptr,
                               std::vector<std::string> directories = {});
    ~PreviewController() override;

    // Writes the whole file and makes the view show it, even at an unchanged address. A file
    // that cannot be written is not reported; the view is still pointed at its path. The
    // view is created by the first build while the host is visible.
    // Standard code is shown as a current browser shows it, without the scrollbar emulation.
    // When the new page differs from the one shown only in its style texts and body colours,
    // the shown document takes them in place (what the user typed into the page, its focus
    // and scroll position stay); any other change, the first build, or a page no longer
    // showing the file, loads the file again. Whichever way, Shown follows.
    void WritePreview(const StyleSettings& settings, CodeStyle style = CodeStyle::Classic);

    // Shows the page as a reader with that colour vision sees it (a filter the program lays
    // over the page; the file does not change).
    void SetVision(ColorVision::Vision vision);
    ColorVision::Vision Vision() const { return m_vision; }
    // The vision's name in the program's words ("红色盲" ...).
    static QString VisionName(ColorVision::Vision vision);

    // Deletes the file (closing the program).
    void RemoveFile();

    // Where a clicked sample link of the page goes; by default the desktop's handler for the
    // address (browser, mail program).
    void SetLinkOpener(std::function<void(const QUrl&)> opener) { m_opener = std::move(opener); }
    // Only the page's own sample links leave the view: a link that a scheme's texts put in
    // the page may lie over the whole preview, and an ordinary click must not hand its
    // address to the desktop.
    static bool IsSampleLink(const QUrl& url);
    // Said in the status panel for any other link.
    static QString LinkRefusedText();

    // Keys that stay with the window while the page holds the keyboard (switching pages).
    void SetWindowKeys(std::function<bool(int key, Qt::KeyboardModifiers)> isWindowKey);

    // The view `Ie`, or nullptr before the first build (or when the engine cannot load).
    QWidget* View() const;
    PreviewSurface* Surface() const;
    // Empty before the first build.
    QString FilePath() const;

    // The status panel's text for a status text of the view: itself, or "完毕" when empty.
    static QString PanelText(const QString& status);
    // Said in the status panel when no folder takes the preview file.
    static QString NoFolderText();

Q_SIGNALS:
    // Text for status panel 0.
    void StatusText(const QString& text);
    void LoadFinished(bool ok);
    // A build is on the page: loaded, or taken in place.
    void Shown(bool inPlace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EnsureSurface();
    void ShowBuild();
    void Reload();
    void OpenLink(const QUrl& url);

    QPointer<QWidget> m_host;
    std::vector<std::string> m_directories;
    std::unique_ptr<PreviewFile> m_file;
    QPointer<QWidget> m_view;
    PreviewSurface* m_surface = nullptr; // valid while m_view lives
    bool m_engineFailed = false;
    bool m_waitingForRelease = false;
    bool m_refusalShown = false;       // panel 0 says a link was refused
    QString m_css;                     // of the last build
    std::unique_ptr<LivePage> m_built; // the last build, when it can be updated in place
    std::unique_ptr<LivePage> m_shown; // what the shown document was made from
    QString m_shownCss;                // and the program's style sheet in it
    ColorVision::Vision m_vision = ColorVision::Vision::Normal;
    std::function<void(const QUrl&)> m_opener;
    std::function<bool(int, Qt::KeyboardModifiers)> m_isWindowKey;
};

} // namespace lumetrix
