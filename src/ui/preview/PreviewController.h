#pragma once

#include "model/CodeStyle.h"
#include "model/StyleSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace lumetrix {

class PreviewFile;
class PreviewSurface;

// The preview page behind page 4: writes the file from a snapshot of the fields and shows
// it in the view `Ie`, which it creates inside the host on the first build.
class PreviewController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewController)

public:
    explicit PreviewController(QWidget* host, QObject* parent = nullptr);
    ~PreviewController() override;

    // Writes the whole file and makes the view show it, even at an unchanged address. A file
    // that cannot be written is not reported; the view is still pointed at its path. The
    // view is created by the first build while the host is visible.
    // Standard code is shown as a current browser shows it, without the scrollbar emulation.
    void WritePreview(const StyleSettings& settings, CodeStyle style = CodeStyle::Classic);

    // Deletes the file (closing the program).
    void RemoveFile();

    // The view `Ie`, or nullptr before the first build (or when the engine cannot load).
    QWidget* View() const;
    PreviewSurface* Surface() const;
    // Empty before the first build.
    QString FilePath() const;

    // The status panel's text for a status text of the view: itself, or "完毕" when empty.
    static QString PanelText(const QString& status);

Q_SIGNALS:
    // Text for status panel 0.
    void StatusText(const QString& text);
    void LoadFinished(bool ok);

private:
    bool EnsureSurface();

    QPointer<QWidget> m_host;
    std::unique_ptr<PreviewFile> m_file;
    QPointer<QWidget> m_view;
    PreviewSurface* m_surface = nullptr; // valid while m_view lives
    bool m_engineFailed = false;
};

} // namespace lumetrix
