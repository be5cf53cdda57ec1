#pragma once

#include "model/ColorVision.h"

#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

namespace lumetrix {

class CodeStyleChoice;
class PreviewController;
class StatusBar;
class StyleDocument;

// Page 4, " 预览": the host of the HTML view, the preview build behind every trigger of the
// page, the view's status in panel 0, the link samples' background (page 3 shows the links
// on the preview background), the choice of colour vision the page is shown with, and the
// preview file's end at closing. The web engine is loaded by the first build only, so a
// window that never previews never loads it.
class PreviewPanel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewPanel)

public:
    // Makes the view's host and the vision button on `page`. `linkBack` is the link samples'
    // area of page 3. A build writes the document's texts in the code page's code style.
    PreviewPanel(QWidget* page, QWidget* linkBack, const StyleDocument& document, StatusBar& state,
                 const CodeStyleChoice& style);

    // Writes the preview file and shows it; the first call creates the view.
    void Write();
    // The link samples take the preview's background colour.
    void ShowLinkBackground();
    // Deletes the preview file, if a build made one (closing).
    void RemoveFile();

    // Shows the page as seen with that colour vision, and says so in panel 0.
    void SetVision(ColorVision::Vision vision);
    ColorVision::Vision Vision() const { return m_vision; }
    // The button that offers the visions (form name "Vision") and its menu.
    QToolButton* VisionButton() const { return m_visionButton; }
    QMenu* VisionMenu() const { return m_visionMenu; }
    // Panel 0's text when the view has nothing to say (its "完毕"), naming the vision shown.
    static QString IdleText(ColorVision::Vision vision);

    QWidget* Host() const { return m_host; }
    // nullptr before the first build.
    PreviewController* Controller() const { return m_controller; }

private:
    void BuildVisionChoice(QWidget* page);
    void ShowStatus(const QString& text);

    QWidget* m_host;
    QWidget* m_linkBack;
    const StyleDocument& m_document;
    StatusBar& m_state;
    const CodeStyleChoice& m_style;
    PreviewController* m_controller = nullptr;
    QToolButton* m_visionButton = nullptr;
    QMenu* m_visionMenu = nullptr;
    ColorVision::Vision m_vision = ColorVision::Vision::Normal;
};

} // namespace lumetrix
