#pragma once

#include "model/CodeStyle.h"
#include "model/CreditMarquee.h"
#include "model/Fields.h"
#include "model/StyleDocument.h"
#include "model/StyleSettings.h"
#include "ui/main/fields/ListPositions.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/samples/ButtonFaces.h"
#include "ui/toolkit/PictureButton.h"

#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

class QLineEdit;
class QTabWidget;
class QTimer;

namespace lumetrix {

class ButtonPage;
class ColorEdit;
class ColorCommands;
class ColorSamples;
class CodePage;
class ContrastMarks;
class Dialogs;
class DrawingBoard;
class EditPage;
class EditingSession;
class FieldBinder;
class FontPointerTools;
class LinkPage;
class PickerHost;
class PreviewController;
class PreviewPage;
class PreviewPanel;
class SchemeFileButtons;
class ScrollPage;
class SecondaryWindows;
class SectionPage;
class SpinEdit;
class StatusBar;

// The tabbed editor. Its style document is the only store of the style texts: the field
// controls show it and write to it, and every builder reads a snapshot of it (Settings()).
class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    static constexpr int kClientWidth = 438;
    static constexpr int kClientHeight = 372;
    enum Page { ScrollPage, ButtonPage, EditPage, LinkPage, PreviewPage, CodePage };

    // How much of the window the constructor builds. Whole: every page and control. First
    // page first: the tab strip, the first page and the status bar, so that the window can
    // show sooner; the other pages follow right after the first frame is painted, at the
    // first input (a key, a press, the pointer moving in), or at CompleteConstruction(),
    // whichever comes first. Until then the other pages' controls do not exist and the
    // commands are not connected.
    enum class Construction { Whole, FirstPageFirst };

    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr,
                        Construction construction = Construction::Whole);
    ~MainWindow() override;

    void CompleteConstruction();
    bool IsComplete() const { return m_complete; }

    // Fields. Colour fields are ColorEdit, size and width fields numeric SpinEdit, word and
    // pointer fields reporting SpinEdit, font lists QLineEdit. A field of a page not built yet
    // completes the construction first, so every field is there when asked for.
    QWidget* FieldControl(Field field);
    ColorEdit* ColorField(Field field); // nullptr unless a colour field
    SpinEdit* SpinField(Field field);   // nullptr unless a size, width, word or pointer
    QLineEdit* TextField(Field field);  // the line edit of any field
    StyleDocument& Document() { return m_document; }
    const StyleSettings& Settings() const { return m_document.Settings(); }
    // A field's text in the document, and a write to it, which every view follows as it
    // follows typing (for the window's own commands and for scripts and tests).
    QString FieldText(Field field) const { return QString::fromStdString(m_document.Text(field)); }
    void SetFieldText(Field field, const QString& text)
    {
        m_document.Set(field, text.toStdString());
    }

    StatusBar* State() const { return m_state; }
    ColorSamples* Samples() const; // from start-up step 6 on
    QTabWidget* Tab() const { return m_tab; }
    int CurrentPage() const;
    void SetCurrentPage(int page);
    // Brings the page of a section to the front, if it is not there already.
    void ShowSection(Section section);
    // The window as its colour pickers see it, with the picking state it keeps for them.
    PickerHost& AsPickerHost();
    // The preview page behind page 4; nullptr before the first preview build.
    PreviewController* Preview() const;
    // The code the code page, the code viewer, the saved style sheet and the preview write.
    CodeStyle Style() const;
    ContrastMarks* Contrasts() const { return m_contrasts; }

    // A control by its form name; nullptr while its page is not built.
    template <typename T> T* Control(const char* name) const
    {
        return findChild<T*>(QString::fromUtf8(name));
    }
    // The same, for code that cannot go on without it: a name that leads nowhere throws
    // std::logic_error naming it.
    template <typename T> T& RequireControl(const char* name) const
    {
        T* control = Control<T>(name);
        if (control == nullptr)
            ThrowMissingControl(name);
        return *control;
    }

    // Commands that other windows and the command line run.
    void MarqueeTick();
    void WritePreview();
    void OpenCodeView(Section section);
    // Applies a scheme file exactly as the open buttons do, without their dialog.
    void OpenSchemeFile(const QString& path);

    // Undo, unsaved changes and the rest of an editor's habits (EditingSession.h); nullptr
    // until the commands are connected.
    EditingSession* Session() const { return m_session; }
    // The program's start: offers the work a previous run left unsaved, then keeps this
    // run's unsaved work in a recovery file.
    void OfferAndKeepRecovery();
    // The program ends without asking (TERM, HUP): unsaved work stays in the recovery file.
    void EndWithoutAsking();

signals:
    // The rest of the window is built: the first frame is on the screen, or input came first.
    void Completed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[noreturn]] static void ThrowMissingControl(const char* name);

    // The frame: the tab strip with its six pages, the first page, the status bar
    // (MainWindowLayout.cpp); then the other pages.
    void BuildWindow();
    void BuildOtherPages();
    // The section pages built so far, in page order.
    std::vector<SectionPage*> SectionPages() const;

    void ShowFirstPage();
    void StartUp();
    void CloseDown();
    void ConnectCommands();
    void OnPageChanged(int page);
    void ResetCaption();
    // Editing session hooks: the views an undo or redo leaves to the window, and Ctrl+S.
    void FollowReplay(const StyleDocument::Edit& edit);
    void SaveShownPage();

    // The commands behind the controls.
    void StepListField(Field field, int direction);
    void ResetField(Field field);
    // The faces of the buttons on a page, painted when it is first shown.
    void PaintButtonFaces(std::initializer_list<FaceState> states, int page);

    Dialogs& m_dialogs;
    StyleDocument m_document;
    FieldBinder* m_fields; // the fields' controls, bound to the document
    QTabWidget* m_tab = nullptr;
    StatusBar* m_state = nullptr;
    QTimer* m_clock = nullptr;
    DrawingBoard* m_faceBoard = nullptr; // hidden scratch board of the button faces
    // The parts. The colour fields and the tools exist before the first page is built, since
    // its builder hands them their buttons; the panels are made with their pages.
    ColorCommands* m_colors = nullptr;
    FontPointerTools* m_tools = nullptr;
    lumetrix::CodePage* m_codePage = nullptr; // page 5
    SchemeFileButtons* m_schemeButtons = nullptr;
    SecondaryWindows* m_secondary = nullptr;
    ButtonFaces m_faces;
    std::unique_ptr<PageKit> m_kit;
    // The pages' classes; qualified, since the Page enumerators share their names.
    std::unique_ptr<lumetrix::ScrollPage> m_scrollPage;
    std::unique_ptr<lumetrix::ButtonPage> m_buttonPage;
    std::unique_ptr<lumetrix::EditPage> m_editPage;
    std::unique_ptr<lumetrix::LinkPage> m_linkPage;
    std::unique_ptr<lumetrix::PreviewPage> m_previewPage;
    ListPositions m_listPositions;
    CreditMarquee m_marquee;
    ContrastMarks* m_contrasts = nullptr;
    EditingSession* m_session = nullptr;
    bool m_complete = false;
    bool m_completionQueued = false;
    bool m_closed = false;
};

} // namespace lumetrix
