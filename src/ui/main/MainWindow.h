#pragma once

#include "ListFields.h"
#include "model/CodeStyle.h"
#include "model/CreditMarquee.h"
#include "model/Fields.h"
#include "model/StyleSettings.h"
#include "ui/toolkit/PictureButton.h"

#include <QMainWindow>
#include <QString>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace lumetrix {

class CodeStyleChoice;
class ColorEdit;
class ContrastMarks;
class Dialogs;
class PreviewController;
class SpinEdit;
class StatusBar;
class ColorSamples;

// The tabbed editor. Its field controls are the only store of the style texts; every
// builder reads a snapshot of them (Settings()) at the moment it runs.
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
    // pointer fields reporting SpinEdit, font lists QLineEdit.
    QWidget* FieldControl(Field field) const { return m_fields[Index(field)]; }
    ColorEdit* ColorField(Field field) const; // nullptr unless a colour field
    SpinEdit* SpinField(Field field) const;   // nullptr unless a size, width, word or pointer
    QLineEdit* TextField(Field field) const;  // the line edit of any field
    QString FieldText(Field field) const;
    // Same effects as typing the text: the field's change handling runs.
    void SetFieldText(Field field, const QString& text);
    StyleSettings Settings() const; // snapshot of all fields

    StatusBar* State() const { return m_state; }
    ColorSamples* Samples() const { return m_samples; } // from start-up step 6 on
    Dialogs& GetDialogs() const { return m_dialogs; }
    QTabWidget* Tab() const { return m_tab; }
    int CurrentPage() const;
    void SetCurrentPage(int page);
    const CreditMarquee& Marquee() const { return m_marquee; }
    // The preview page behind page 4; nullptr before the first preview build.
    PreviewController* Preview() const { return m_preview; }
    // The code the code page, the code viewer, the saved style sheet and the preview write.
    CodeStyle Style() const;
    CodeStyleChoice* StyleChoice() const { return m_styleChoice; }
    ContrastMarks* Contrasts() const { return m_contrasts; }

    // A control by its form name.
    template <typename T> T* Control(const char* name) const
    {
        return findChild<T*>(QString::fromUtf8(name));
    }

    // Commands behind the controls, public so that tests and other windows can run them.
    void MarqueeTick();
    void RebuildCodePage();
    void CopyCode();
    void SaveCss();
    void SlideNotes(); // after UD has flipped its state
    void StepListField(Field field, int direction);
    void ResetField(Field field);
    void ChooseFontInto(Field fontList);
    void ChoosePointerInto(Field pointerField);
    void RunSchemeButton(const QString& name);
    // Applies a scheme file exactly as the open buttons do, without their dialog.
    void OpenSchemeFile(const QString& path);

    // The start-up, closing and button steps that the other parts of the window provide.
    void DrawSamples();
    void ColorFieldChanged(Field field);
    void PaintButtonFaces();
    void PaintButtonFaces(std::initializer_list<FaceState> states);
    void RegisterTooltips();
    void RemoveTooltips();
    void WritePreview();
    void OpenPicker(const QString& tag);
    void ChooseColorFor(Field field);
    void OpenCodeView(const QString& sectionWord);
    void OpenAbout();
    void DeletePreviewFile();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

    // Layout (MainWindowLayout.cpp): one function per page.
    void BuildWindow();
    void BuildOtherPages();
    void BuildScrollPage(QWidget* page);
    void BuildButtonPage(QWidget* page);
    void BuildEditPage(QWidget* page);
    void BuildLinkPage(QWidget* page);
    void BuildPreviewPage(QWidget* page);
    void BuildCodePage(QWidget* page);
    QWidget* CreateField(Field field, QWidget* parent, int x, int y, int width);
    void CreateSchemeColumn(QWidget* box, const char* prefix);
    PictureButton* CreateButton(QWidget* parent, const char* name, const char* caption, int x,
                                int y, int width, int height);
    void CreateColorRow(QWidget* parent, Field field, const char* label, const char* select,
                        const char* get, int x, int y, int labelWidth);

    void ShowFirstPage();
    void StartUp();
    void CloseDown();
    void ConnectCommands();
    void OnPageChanged(int page);
    void ResetCaption();

    Dialogs& m_dialogs;
    QTabWidget* m_tab = nullptr;
    StatusBar* m_state = nullptr;
    ColorSamples* m_samples = nullptr;
    QTimer* m_clock = nullptr;
    QPlainTextEdit* m_code = nullptr;
    QPlainTextEdit* m_moveTo = nullptr;
    PictureButton* m_ud = nullptr;
    std::array<QWidget*, kFieldCount> m_fields{};
    ListPositions m_listPositions;
    CreditMarquee m_marquee;
    PreviewController* m_preview = nullptr;
    CodeStyleChoice* m_styleChoice = nullptr;
    ContrastMarks* m_contrasts = nullptr;
    bool m_complete = false;
    bool m_completionQueued = false;
    bool m_closed = false;
};

} // namespace lumetrix
