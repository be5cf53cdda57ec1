#pragma once

#include "ButtonFaces.h"
#include "ListFields.h"
#include "WindowFields.h"
#include "model/CodeStyle.h"
#include "model/CreditMarquee.h"
#include "model/Fields.h"
#include "model/StyleSettings.h"
#include "ui/toolkit/PictureButton.h"

#include <QMainWindow>
#include <QString>
#include <array>

class QLineEdit;
class QTabWidget;
class QTimer;

namespace lumetrix {

class ColorEdit;
class ColorFields;
class ColorSamples;
class CodePanel;
class ContrastMarks;
class Dialogs;
class DrawingBoard;
class EditingSession;
class FontPointerTools;
class HoverLabel;
class PickerHost;
class PreviewController;
class PreviewPanel;
class SchemeFileButtons;
class SecondaryWindows;
class SpinEdit;
class StatusBar;

// The tabbed editor. Its style document is the only store of the style texts: the field
// controls show it and write to it, and every builder reads a snapshot of it (Settings()).
class MainWindow final : public QMainWindow, public WindowFields {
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
    StyleDocument& Document() override { return m_document; }
    const StyleSettings& Settings() const { return m_document.Settings(); }

    StatusBar* State() const { return m_state; }
    ColorSamples* Samples() const; // from start-up step 6 on
    QTabWidget* Tab() const { return m_tab; }
    int CurrentPage() const override;
    void SetCurrentPage(int page) override;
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

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    static std::size_t SectionIndex(Section section) { return static_cast<std::size_t>(section); }
    [[noreturn]] static void ThrowMissingControl(const char* name);

    // Layout (MainWindowLayout.cpp): one function per page. The builders keep a typed handle
    // to every control that the commands use; form names are used only to name controls.
    void BuildWindow();
    void BuildOtherPages();
    void BuildScrollPage(QWidget* page);
    void BuildButtonPage(QWidget* page);
    void BuildEditPage(QWidget* page);
    QWidget* BuildLinkPage(QWidget* page); // returns the link samples' area
    void BuildPreviewPage(QWidget* page, QWidget* linkBack);
    void BuildCodePage(QWidget* page);
    QWidget* CreateField(Field field, QWidget* parent, int x, int y, int width);
    // Shows a document change in the field's control and in the views that draw the field.
    void ShowChange(const StyleDocument::Change& change);
    void FollowChange(const StyleDocument::Change& change);
    void CreateSchemeColumn(QWidget* box, Section section, const char* prefix);
    PictureButton* CreateButton(QWidget* parent, const char* name, const char* caption, QRect place,
                                ButtonFace face);
    void CreateColorRow(QWidget* parent, Field field, const char* label, const char* select,
                        const char* get, int x, int y, int labelWidth);
    void CreateColorButtons(QWidget* parent, Field field, const char* select, const char* get,
                            int x, int y);
    PictureButton* CreateToolButton(QWidget* parent, const char* name, int x, int y,
                                    ButtonFace face);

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
    void PaintButtonFaces(std::initializer_list<FaceState> states);

    // The buttons of a section page's command column (and of page 0's command rows).
    struct SectionButtons {
        PictureButton* save = nullptr;
        PictureButton* open = nullptr;
        PictureButton* viewCode = nullptr;
        PictureButton* look = nullptr;
    };

    Dialogs& m_dialogs;
    StyleDocument m_document;
    QTabWidget* m_tab = nullptr;
    StatusBar* m_state = nullptr;
    QTimer* m_clock = nullptr;
    DrawingBoard* m_scrollBoard = nullptr;
    DrawingBoard* m_faceBoard = nullptr; // hidden scratch board of the button faces
    HoverLabel* m_hoverLine = nullptr;   // L1, the link line in its hover colour
    // The parts. The colour fields and the tools exist before the first page is built, since
    // its builder hands them their buttons; the panels are made with their pages.
    ColorFields* m_colorFields = nullptr;
    FontPointerTools* m_tools = nullptr;
    PreviewPanel* m_previewPanel = nullptr;
    CodePanel* m_codePanel = nullptr;
    SchemeFileButtons* m_schemeButtons = nullptr;
    SecondaryWindows* m_secondary = nullptr;
    PictureButton* m_saveAll = nullptr;
    PictureButton* m_about = nullptr;
    std::array<QWidget*, kFieldCount> m_fields{};
    std::array<SectionButtons, 4> m_sectionButtons{}; // Scroll, Button, Edit, Link
    ButtonFaces m_faces;
    ListPositions m_listPositions;
    CreditMarquee m_marquee;
    ContrastMarks* m_contrasts = nullptr;
    EditingSession* m_session = nullptr;
    bool m_complete = false;
    bool m_completionQueued = false;
    bool m_closed = false;
};

} // namespace lumetrix
