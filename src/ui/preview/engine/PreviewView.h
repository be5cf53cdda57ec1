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
    bool ShowsFile(const QString& path) const override;
    void SetLoadScript(const QString& script) override;
    void RunScript(const QString& script, std::function<void(const QVariant&)> done) override;
    QString IdleStatus() const override { return m_hovered; }
    void SetWindowKeys(std::function<bool(int key, Qt::KeyboardModifiers)> isWindowKey) override
    {
        m_isWindowKey = std::move(isWindowKey);
    }
    void SetStatusHandler(TextHandler handler) override { m_onStatus = std::move(handler); }
    void SetLoadHandler(LoadHandler handler) override { m_onLoad = std::move(handler); }
    void SetLinkOpener(UrlHandler opener) override;
    void SetBlockedRequestHandler(UrlHandler handler) override;

    bool IsWindowKey(int key, Qt::KeyboardModifiers modifiers) const
    {
        return m_isWindowKey && m_isWindowKey(key, modifiers);
    }
    // Where Tab past the page's last focusable element (or Shift+Tab before its first) goes:
    // the engine hands the focus on through the view.
    void SetFocusLeaves(std::function<void(bool forward)> leave) { m_onLeave = std::move(leave); }

protected:
    void childEvent(QChildEvent* event) override;
    bool focusNextPrevChild(bool next) override;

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
    QString m_loadScript;
    bool m_loading = false;
    bool m_ownLoad = false;   // a load of ShowFile has not ended yet
    bool m_shown = false;     // m_file has been shown at least once
    bool m_restoring = false; // the page left the file by itself; it is being shown again
    bool m_windowWasActive = false;
    bool m_ending = false; // in the destructor
    QString m_hovered;
    TextHandler m_onStatus;
    LoadHandler m_onLoad;
    std::function<bool(int, Qt::KeyboardModifiers)> m_isWindowKey;
    std::function<void(bool)> m_onLeave;
};

} // namespace lumetrix
