#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace lumetrix {

// The page of the view: it may show the preview file and nothing else, and only when the
// program asks for it; what the page itself starts (a refresh, a redirect) goes nowhere. A
// clicked link, in this window or a new one, goes to the link handler, which decides.
class PreviewWebPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewWebPage)

public:
    PreviewWebPage(QWebEngineProfile* profile, QObject* parent);

    void SetAllowedFile(const QUrl& file) { m_allowed = file; }
    void SetLinkOpener(std::function<void(const QUrl&)> opener) { m_opener = std::move(opener); }

    // The navigations the program starts: loading the file and reloading it.
    static bool IsOwnNavigation(NavigationType type);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;

private:
    void OpenOutside(const QUrl& url);

    QUrl m_allowed;
    std::function<void(const QUrl&)> m_opener;
};

} // namespace lumetrix
