#include "PreviewView.h"

#include "PreviewWebPage.h"
#include "RequestGuard.h"

#include <QApplication>
#include <QChildEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace lumetrix {

namespace {

const QString kLoadScriptName = QStringLiteral("lumetrix-load");
const QString kNoRefreshScriptName = QStringLiteral("lumetrix-no-refresh");

} // namespace

PreviewView::PreviewView(QWidget* parent)
    : QWebEngineView(parent),
      m_profile(new QWebEngineProfile(this)), // no storage name: keeps nothing on disk
      m_guard(new RequestGuard(this)), m_page(new PreviewWebPage(m_profile, this))
{
    setObjectName(QStringLiteral("Ie"));
    setStatusTip(QStringLiteral("预览……。"));
    resize(421, 297);
    setContextMenuPolicy(Qt::NoContextMenu);
    m_profile->setUrlRequestInterceptor(m_guard);
    m_profile->setSpellCheckEnabled(false);
    setPage(m_page);

    connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
        // The engine says it again after a click (a refused link among them) without the
        // pointer having moved: that is no news, and must not wipe out the status the click
        // left.
        if (url == m_hovered)
            return;
        m_hovered = url;
        SetStatus(url);
    });
    connect(m_page, &QWebEnginePage::loadingChanged, this, &PreviewView::OnLoadingChanged);
}

PreviewView::~PreviewView()
{
    m_ending = true;
    // A page must go before its profile; the guard (a later child) goes after the profile.
    delete m_page;
}

void PreviewView::childEvent(QChildEvent* event)
{
    QWebEngineView::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        QMetaObject::invokeMethod(this, &PreviewView::KeepWindowActive, Qt::QueuedConnection);
}

QWidget* PreviewView::MainWindow() const
{
    return m_frame ? m_frame->window() : window();
}

void PreviewView::KeepWindowActive()
{
    // The engine creates its render widget as a window of its own and then moves it in
    // here; in Qt 6.4 that takes the activation from our window, so the keys of the field
    // being typed into would go nowhere. Give back what was taken, and only that.
    QWidget* top = MainWindow();
    if (m_windowWasActive && !QApplication::activeWindow() && top->isVisible())
        top->activateWindow();
}

void PreviewView::SetLinkOpener(UrlHandler opener)
{
    m_page->SetLinkOpener(std::move(opener));
}

void PreviewView::SetBlockedRequestHandler(UrlHandler handler)
{
    m_guard->SetBlockedHandler(std::move(handler));
}

bool PreviewView::ShowsFile(const QString& path) const
{
    return m_shown && !m_loading && !m_restoring && m_file == QUrl::fromLocalFile(path) &&
           RequestGuard::IsSameFile(m_page->url(), m_file);
}

void PreviewView::SetLoadScript(const QString& source)
{
    if (source == m_loadScript)
        return; // unchanged scripts need not travel to the page's process again
    m_loadScript = source;
    // A script of the application's own world: the page's content policy does not reach it
    // and nothing the page holds can see or undo it. It runs on every load.
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(kLoadScriptName))
        scripts.remove(old);
    QWebEngineScript script;
    script.setName(kLoadScriptName);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    scripts.insert(script);
}

void PreviewView::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    // The page calls every callback still waiting when it goes, from inside this view's
    // destructor: the program must not hear of it then.
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [this, done = std::move(done)](const QVariant& value) {
                              if (done && !m_ending)
                                  done(value);
                          });
}

bool PreviewView::focusNextPrevChild(bool next)
{
    // Called by the engine when Tab leaves the page's last element (Shift+Tab its first).
    // The view's own window holds nothing else; the focus goes back to the main window.
    if (m_onLeave) {
        m_onLeave(next);
        return true;
    }
    return QWebEngineView::focusNextPrevChild(next);
}

void PreviewView::ShowFile(const QString& path)
{
    const QUrl file = QUrl::fromLocalFile(path);
    m_windowWasActive = MainWindow()->isActiveWindow();
    m_guard->SetAllowedFile(file);
    m_page->SetAllowedFile(file);
    m_ownLoad = true;
    if (m_restoring)
        EndRestore();
    // A reload keeps the reader's scroll position; it needs the file already shown and no
    // load under way (a new load simply replaces one that is).
    if (file == m_file && m_shown && !m_loading) {
        m_page->triggerAction(QWebEnginePage::Reload);
    } else {
        m_file = file;
        m_shown = false;
        m_page->load(file);
    }
}

void PreviewView::OnLoadingChanged(const QWebEngineLoadingInfo& info)
{
    // Only the loads the program starts are told: a navigation the page starts itself is
    // refused, and its start and end are no news to the user.
    if (!m_ownLoad) {
        const bool ended = info.status() != QWebEngineLoadingInfo::LoadStartedStatus;
        if (ended && m_restoring && RequestGuard::IsSameFile(info.url(), m_file))
            EndRestore();
        else if (ended && m_shown && !m_restoring && !RequestGuard::IsSameFile(info.url(), m_file))
            RestoreFile();
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loading = true;
        SetStatus(QStringLiteral("正在打开网页 ") + info.url().toDisplayString());
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_loading = false; // cut short by the next build, which reports for itself
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: {
        m_loading = false;
        m_ownLoad = false;
        const bool ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        if (ok && RequestGuard::IsSameFile(info.url(), m_file))
            m_shown = true;
        SetStatus(ok ? m_hovered : QStringLiteral("无法显示网页"));
        if (m_onLoad)
            m_onLoad(ok);
        break;
    }
    }
}

// The engine follows a refresh to a blank page without asking the page's navigation check.
// The last build comes back, quietly; the refresh it declares is stopped this time (it waits
// for the end of the load), so it cannot come round again.
void PreviewView::RestoreFile()
{
    m_restoring = true;
    QWebEngineScript noRefresh;
    noRefresh.setName(kNoRefreshScriptName);
    noRefresh.setWorldId(QWebEngineScript::ApplicationWorld);
    noRefresh.setInjectionPoint(QWebEngineScript::DocumentReady);
    noRefresh.setRunsOnSubFrames(false);
    noRefresh.setSourceCode(QStringLiteral("window.stop();"));
    m_page->scripts().insert(noRefresh);
    m_page->load(m_file);
}

void PreviewView::EndRestore()
{
    m_restoring = false;
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& script : scripts.find(kNoRefreshScriptName))
        scripts.remove(script);
}

void PreviewView::SetStatus(const QString& status)
{
    if (m_onStatus)
        m_onStatus(status);
}

} // namespace lumetrix
