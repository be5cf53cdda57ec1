#include "PreviewWebPage.h"

#include "RequestGuard.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace lumetrix {

PreviewWebPage::PreviewWebPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    using S = QWebEngineSettings;
    QWebEngineSettings* s = settings();
    // The page's own script must run; the content policy keeps every other script out.
    s->setAttribute(S::JavascriptEnabled, true);
    for (const S::WebAttribute off : {S::JavascriptCanOpenWindows,
                                      S::JavascriptCanAccessClipboard,
                                      S::JavascriptCanPaste,
                                      S::LocalContentCanAccessRemoteUrls,
                                      S::LocalContentCanAccessFileUrls,
                                      S::LocalStorageEnabled,
                                      S::PluginsEnabled,
                                      S::PdfViewerEnabled,
                                      S::HyperlinkAuditingEnabled,
                                      S::DnsPrefetchEnabled,
                                      S::FocusOnNavigationEnabled,
                                      S::NavigateOnDropEnabled,
                                      S::AllowRunningInsecureContent,
                                      S::AllowGeolocationOnInsecureOrigins,
                                      S::AllowWindowActivationFromJavaScript,
                                      S::ScreenCaptureEnabled,
                                      S::WebGLEnabled,
                                      S::FullScreenSupportEnabled,
                                      S::AutoLoadIconsForPage,
                                      S::TouchIconsEnabled})
        s->setAttribute(off, false);

    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) {
                // No new window ever opens here; a link the user clicked opens outside.
                if (request.isUserInitiated())
                    OpenOutside(request.requestedUrl());
            });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool PreviewWebPage::IsOwnNavigation(NavigationType type)
{
    return type == NavigationTypeTyped || type == NavigationTypeReload;
}

void PreviewWebPage::OpenOutside(const QUrl& url)
{
    if (url.isValid() && m_opener)
        m_opener(url);
}

bool PreviewWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return false;
    // A refresh or redirect the page starts, even to the file itself, would end on the
    // engine's error page; refused, the view stays on the last good build.
    if (RequestGuard::IsSameFile(url, m_allowed) && IsOwnNavigation(type))
        return true;
    if (type == NavigationTypeLinkClicked)
        OpenOutside(url);
    return false;
}

QStringList PreviewWebPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&)
{
    return {}; // a file input of a scheme's text gets no file
}

void PreviewWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                              const QString&)
{
    // What the page refused (a scheme's scripts and loads) is no news to the user's terminal.
}

} // namespace lumetrix
