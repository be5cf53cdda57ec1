#pragma once

#include "ui/preview/PreviewSurface.h"

#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineProfile;

namespace lumetrix {

class PreviewWebPage;
class RequestGuard;

// The HTML view `Ie`: a profile of its own that keeps nothing, a guard that refuses every
// request but the preview file, a page that never leaves it, and no context menu.
class PreviewView final : public QWebEngineView, public PreviewSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewView)

public:
    explicit PreviewView(QWidget* parent);
    ~PreviewView() override;

    QWidget* Widget() override { return this; }
    QWidget* Frame() override { return m_frame ? m_frame : this; }
    void SetFrame(QWidget* frame) { m_frame = frame; }
    void ShowFile(const QString& path) override;
    void SetApplicationCss(const QString& css) override;
    void SetStatusHandler(TextHandler handler) override { m_onStatus = std::move(handler); }
    void SetLoadHandler(LoadHandler handler) override { m_onLoad = std::move(handler); }
    void SetLinkOpener(UrlHandler opener) override;
    void SetBlockedRequestHandler(UrlHandler handler) override;

    // A script that adds css to the document, for the application's own world.
    static QString StyleScript(const QString& css);

protected:
    void childEvent(QChildEvent* event) override;

private:
    // The window the page is in (the view itself has a window of its own inside it).
    QWidget* MainWindow() const;
    void KeepWindowActive();
    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void RestoreFile();
    void EndRestore();
    void SetStatus(const QString& status);

    QWidget* m_frame = nullptr;
    QWebEngineProfile* m_profile;
    RequestGuard* m_guard;
    PreviewWebPage* m_page;
    QUrl m_file;
    QString m_css;
    bool m_loading = false;
    bool m_ownLoad = false;   // a load of ShowFile has not ended yet
    bool m_shown = false;     // m_file has been shown at least once
    bool m_restoring = false; // the page left the file by itself; it is being shown again
    bool m_windowWasActive = false;
    QString m_hovered;
    TextHandler m_onStatus;
    LoadHandler m_onLoad;
};

} // namespace lumetrix
