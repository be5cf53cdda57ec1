#include "PreviewController.h"

#include "PreviewFile.h"
#include "PreviewSurface.h"
#include "WebEngineSetup.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <QtDebug>

namespace lumetrix {

PreviewController::PreviewController(QWidget* host, QObject* parent) : QObject(parent), m_host(host)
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
    m_surface->SetStatusHandler(
        [this](const QString& status) { Q_EMIT StatusText(PanelText(status)); });
    m_surface->SetLoadHandler([this](bool ok) { Q_EMIT LoadFinished(ok); });
    QLayout* layout = m_host->layout();
    if (!layout) {
        layout = new QVBoxLayout(m_host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(m_view);
    m_view->show();
    return true;
}

void PreviewController::WritePreview(const StyleSettings& settings, CodeStyle style)
{
    if (!m_file)
        m_file = std::make_unique<PreviewFile>(QFile::encodeName(QDir::tempPath()).toStdString());
    m_file->Write(TextCodec::ToGbk(PreviewPageBuilder::BuildFile(settings, style)));

    if (!EnsureSurface())
        return;
    m_surface->SetApplicationCss(
        style == CodeStyle::Standard
            ? QString()
            : QString::fromStdString(PreviewPageBuilder::ScrollbarEmulationCss(settings)));
    if (!m_file->Path().empty())
        m_surface->ShowFile(FilePath());
}

void PreviewController::RemoveFile()
{
    if (m_file)
        m_file->Remove();
}

} // namespace lumetrix
