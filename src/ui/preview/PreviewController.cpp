#include "PreviewController.h"

#include "LivePage.h"
#include "PageScripts.h"
#include "PreviewFile.h"
#include "PreviewSurface.h"
#include "WebEngineSetup.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QtDebug>
#include <cstdlib>

namespace lumetrix {

PreviewController::PreviewController(QWidget* host, QObject* parent,
                                     std::vector<std::string> directories)
    : QObject(parent), m_host(host),
      m_directories(directories.empty() ? PreviewFile::TemporaryDirectories(std::getenv("TMPDIR"))
                                        : std::move(directories)),
      m_opener([](const QUrl& url) { QDesktopServices::openUrl(url); })
{}

PreviewController::~PreviewController()
{
    // The view calls back into this object; it must not outlive it.
    delete m_view.data();
}

QString PreviewController::PanelText(const QString& status)
{
    return status.isEmpty() ? QStringLiteral("完毕") : status;
}

QString PreviewController::NoFolderText()
{
    return QStringLiteral("没有可写的临时文件夹，无法预览。");
}

namespace {

// An address as the engine hands it on: a web address without a path has the path "/".
QUrl Normalized(QUrl url)
{
    if (url.path().isEmpty() && !url.host().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url.adjusted(QUrl::NormalizePathSegments);
}

} // namespace

bool PreviewController::IsSampleLink(const QUrl& url)
{
    // The whole address counts: a sample address with a query or a fragment added is not
    // the sample link.
    const QUrl clicked = Normalized(url);
    for (const std::string& link : PreviewPageBuilder::SampleLinks()) {
        if (Normalized(QUrl(QString::fromStdString(link))) == clicked)
            return true;
    }
    return false;
}

QString PreviewController::LinkRefusedText()
{
    return QStringLiteral("此链接不是预览页自带的链接，未打开。");
}

void PreviewController::OpenLink(const QUrl& url)
{
    if (!IsSampleLink(url)) {
        m_refusalShown = true;
        Q_EMIT StatusText(LinkRefusedText());
        return;
    }
    if (m_opener)
        m_opener(url);
}

QWidget* PreviewController::View() const
{
    return m_view.data();
}

PreviewSurface* PreviewController::Surface() const
{
    return m_view ? m_surface : nullptr;
}

QString PreviewController::FilePath() const
{
    return m_file ? QFile::decodeName(QByteArray::fromStdString(m_file->Path())) : QString();
}

bool PreviewController::EnsureSurface()
{
    if (m_view)
        return true;
    // The view is made when its page is first shown: a build before that (a scheme loaded
    // at start, say) only writes the file, and the engine stays unloaded.
    if (m_engineFailed || !m_host || !m_host->isVisible())
        return false;
    QString error;
    m_surface = WebEngineSetup::CreateSurface(m_host, &error);
    if (!m_surface) {
        m_engineFailed = true; // once is enough to say so
        qWarning().noquote() << "lumetrix: the preview cannot be shown:" << error;
        return false;
    }
    m_view = m_surface->Widget();
    m_surface->SetStatusHandler([this](const QString& status) {
        // The engine clears the address under the pointer once a link is clicked; after a
        // refused link that would replace the refusal at once. It stays until the view has
        // something to say (another link under the pointer, a load) or the next build.
        if (m_refusalShown && status.isEmpty())
            return;
        m_refusalShown = false;
        Q_EMIT StatusText(PanelText(status));
    });
    m_surface->SetLoadHandler([this](bool ok) {
        Q_EMIT LoadFinished(ok);
        if (ok)
            Q_EMIT Shown(false);
    });
    m_surface->SetLinkOpener([this](const QUrl& url) { OpenLink(url); });
    m_surface->SetWindowKeys(m_isWindowKey);
    QLayout* layout = m_host->layout();
    if (!layout) {
        layout = new QVBoxLayout(m_host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(m_surface->Frame());
    m_surface->Frame()->show();
    return true;
}

void PreviewController::WritePreview(const StyleSettings& settings, CodeStyle style)
{
    m_refusalShown = false;
    if (!m_file)
        m_file = std::make_unique<PreviewFile>(m_directories);
    // QDir::tempPath() would give an empty path for a TMPDIR that does not exist, which put
    // the file into the root folder; the file finds its folder itself.
    const std::string page = PreviewPageBuilder::BuildFile(settings, style);
    if (!m_file->Write(TextCodec::ToGbk(page)) && m_file->Path().empty())
        Q_EMIT StatusText(NoFolderText());
    auto live =
        LivePage::Of(page, settings.Text(Field::PreviewText), settings.Text(Field::PreviewBackground));
    m_built = live ? std::make_unique<LivePage>(std::move(*live)) : nullptr;

    // Standard code draws the scrollbar itself; the emulation is for the classic code only.
    m_css = style == CodeStyle::Standard
                ? QString()
                : QString::fromStdString(PreviewPageBuilder::ScrollbarEmulationCss(settings));
    // The first view is made once no mouse button is held: made under the press on the tab
    // that shows its page, it leaves the window with a press that never ends, and the page
    // would not react to the pointer until the next click.
    if (!m_view && m_host && m_host->isVisible() &&
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        if (!m_waitingForRelease) {
            m_waitingForRelease = true;
            qApp->installEventFilter(this);
        }
        return;
    }
    ShowBuild();
}

void PreviewController::ShowBuild()
{
    if (!EnsureSurface())
        return;
    m_surface->SetLoadScript(PageScripts::LoadScript(m_css, m_vision));
    if (m_file->Path().empty())
        return;
    const QString path = FilePath();
    if (!m_built || !m_shown || !m_built->SameMarkup(*m_shown) || !m_surface->ShowsFile(path)) {
        Reload();
        return;
    }
    const QString script = PageScripts::UpdateScript(QUrl::fromLocalFile(path), *m_shown, *m_built,
                                                     m_css == m_shownCss ? nullptr : &m_css);
    *m_shown = *m_built;
    m_shownCss = m_css;
    const QPointer<PreviewController> self(this);
    m_surface->RunScript(script, [self](const QVariant& done) {
        if (!self || !self->m_view || !done.isValid())
            return;
        if (!done.toBool()) {
            // Not the document the last build made after all.
            self->Reload();
            return;
        }
        Q_EMIT self->StatusText(PanelText(self->m_surface->IdleStatus()));
        Q_EMIT self->Shown(true);
    });
}

void PreviewController::Reload()
{
    m_shown = m_built ? std::make_unique<LivePage>(*m_built) : nullptr;
    m_shownCss = m_css;
    m_surface->ShowFile(FilePath());
}

void PreviewController::SetWindowKeys(std::function<bool(int, Qt::KeyboardModifiers)> isWindowKey)
{
    m_isWindowKey = std::move(isWindowKey);
    if (m_view)
        m_surface->SetWindowKeys(m_isWindowKey);
}

QString PreviewController::VisionName(ColorVision::Vision vision)
{
    switch (vision) {
    case ColorVision::Vision::Protan:
        return QStringLiteral("红色盲");
    case ColorVision::Vision::Deutan:
        return QStringLiteral("绿色盲");
    case ColorVision::Vision::Tritan:
        return QStringLiteral("蓝色盲");
    case ColorVision::Vision::Achroma:
        return QStringLiteral("全色盲");
    case ColorVision::Vision::Normal:
        break;
    }
    return QStringLiteral("正常色觉");
}

void PreviewController::SetVision(ColorVision::Vision vision)
{
    if (vision == m_vision)
        return;
    m_vision = vision;
    if (!m_view)
        return; // the first build brings it
    m_surface->SetLoadScript(PageScripts::LoadScript(m_css, m_vision));
    if (!m_surface->ShowsFile(FilePath())) {
        if (!m_file->Path().empty())
            Reload();
        return;
    }
    const QPointer<PreviewController> self(this);
    m_surface->RunScript(PageScripts::VisionScript(vision), [self](const QVariant& done) {
        if (self && self->m_view && done.isValid() && !done.toBool())
            self->Reload();
    });
}

bool PreviewController::eventFilter(QObject* watched, QEvent* event)
{
    if (m_waitingForRelease && event->type() == QEvent::MouseButtonRelease &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
        m_waitingForRelease = false;
        qApp->removeEventFilter(this);
        // After the release has reached its widget.
        QTimer::singleShot(0, this, &PreviewController::ShowBuild);
    }
    return QObject::eventFilter(watched, event);
}

void PreviewController::RemoveFile()
{
    if (m_file)
        m_file->Remove();
}

} // namespace lumetrix
