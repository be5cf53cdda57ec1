#include "ui/main/MainWindow.h"

#include "Version.h"
#include "model/ColorValue.h"
#include "scheme/SchemeCommands.h"
#include "ui/main/MakerTexts.h"
#include "ui/main/SecondaryWindows.h"
#include "ui/main/access/Accessibility.h"
#include "ui/main/access/EnterKeyButtons.h"
#include "ui/main/access/KeyboardNavigation.h"
#include "ui/main/editing/EditingSession.h"
#include "ui/main/editing/SchemeFileButtons.h"
#include "ui/main/fields/ColorCommands.h"
#include "ui/main/fields/FieldBinder.h"
#include "ui/main/fields/FontPointerTools.h"
#include "ui/main/pages/ButtonPage.h"
#include "ui/main/pages/CodePage.h"
#include "ui/main/pages/CodeStyleChoice.h"
#include "ui/main/pages/EditPage.h"
#include "ui/main/pages/LinkPage.h"
#include "ui/main/pages/PreviewPage.h"
#include "ui/main/pages/PreviewPanel.h"
#include "ui/main/pages/ScrollPage.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/main/samples/ColorTextMarks.h"
#include "ui/main/samples/ContrastMarks.h"
#include "ui/main/samples/SamplePainter.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumetrix {

namespace {

constexpr std::initializer_list<FaceState> kAllFaces = {FaceState::Normal, FaceState::Hot,
                                                        FaceState::Pressed, FaceState::Disabled};

// The About window names the same version with a capital V.
QString Caption()
{
    return QStringLiteral("Lumetrix(v%1)").arg(QString::fromUtf8(kShortVersion));
}

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent, Construction construction)
    : QMainWindow(parent), m_dialogs(dialogs), m_fields(new FieldBinder(this, m_document)),
      m_marquee(MakerTexts::CreditText())
{
    m_colors = new ColorCommands(*this, m_document, m_dialogs, [this] { WritePreview(); });
    m_tools = new FontPointerTools(*this, m_document, m_dialogs);
    m_kit = std::make_unique<PageKit>(*m_fields, m_faces, *m_colors, *m_tools);
    setWindowTitle(Caption());
    BuildWindow();
    ShowFirstPage();
    if (construction == Construction::Whole)
        CompleteConstruction();
    else
        qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    if (!m_closed)
        CloseDown();
    qApp->removeEventFilter(this);
}

// What the first page shows, ready for the first frame: the tab strip's look, the credit,
// the scrollbar sample and the faces of the first page's buttons.
void MainWindow::ShowFirstPage()
{
    // 1. The tab strip is a FlatTabBar (see BuildWindow): flat, hot-tracking selectors that
    // never take the focus.

    // 2-3. The credit's first window goes to panel 0; the ticks go on from byte 2.
    m_state->SetPanelText(0, QString::fromStdString(m_marquee.First()));

    SamplePainter::DrawStart(SampleGeometry::Surface::ScrollBoard, *m_scrollPage->Board());
    PaintButtonFaces({FaceState::Normal}, ScrollPage);
}

void MainWindow::CompleteConstruction()
{
    if (m_complete)
        return;
    m_complete = true;
    qApp->removeEventFilter(this);
    BuildOtherPages();
    ConnectCommands();
    StartUp();
    emit Completed();
}

bool MainWindow::event(QEvent* event)
{
    // The rest of the window is built once the first frame is on the screen.
    if (event->type() == QEvent::Paint && !m_complete && !m_completionQueued) {
        m_completionQueued = true;
        QTimer::singleShot(0, this, &MainWindow::CompleteConstruction);
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Input must find every page, command and button face in place, even input that comes
    // before the first frame.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::MouseMove:
        CompleteConstruction();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The start-up steps that the first page did not need before its first frame.
void MainWindow::StartUp()
{
    // 4. The preview file gets its name from the preview code on the first build: a new,
    // unpredictable name, created owner-only, so nothing can be planted there before.

    // 5-6. The sample drawings.
    SampleParts parts;
    parts.scroll = m_scrollPage->Board();
    parts.button = m_buttonPage->Board();
    parts.edit = m_editPage->Board();
    parts.buttonCaption = m_buttonPage->Caption();
    parts.editLetter = m_editPage->Text();
    parts.linkBack = m_linkPage->Sample();
    parts.scrollPage = m_scrollPage->Box();
    parts.lines = m_linkPage->Lines();
    parts.state = m_state;
    parts.caption = [this](Field field) {
        return qobject_cast<HoverLabel*>(m_fields->Caption(field));
    };
    parts.field = [this](Field field) {
        return m_fields->Edit(field);
    };
    m_colors->DrawSamples(parts);

    // 7. The hover sample and the link sample's background.
    m_linkPage->Lines()[1]->SetTextColor(ToQColor(ColorValue::FromText("#0099FF")));
    m_previewPage->Panel()->ShowLinkBackground();

    // 8. The button faces the shown page did not need for its first frame; the other pages get
    // theirs when they are first shown.
    PaintButtonFaces(kAllFaces, CurrentPage());

    // 9. The usage notes.
    m_codePage->ShowNotes();

    // 10. The tooltips.
    m_secondary->RegisterTooltips();

    // For screen readers and the keyboard alone, once every control exists.
    MakeMainWindowAccessible(this);
    new KeyboardNavigation(this, m_tab);
    new EnterKeyButtons(this);

    connect(m_clock, &QTimer::timeout, this, &MainWindow::MarqueeTick);
    m_clock->start();
}

void MainWindow::PaintButtonFaces(std::initializer_list<FaceState> states, int page)
{
    m_faces.Paint(*m_faceBoard, states, *m_tab->widget(page));
}

void MainWindow::CloseDown()
{
    m_closed = true;
    m_clock->stop();
    if (m_secondary != nullptr)
        m_secondary->RemoveTooltips();
    if (m_previewPage != nullptr)
        m_previewPage->Panel()->RemoveFile();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved work: save, discard or stay.
    if (!m_closed && m_session != nullptr && !m_session->MayClose()) {
        event->ignore();
        return;
    }
    if (!m_closed)
        CloseDown();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        ResetCaption();
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    ResetCaption();
    QMainWindow::resizeEvent(event);
}

void MainWindow::ResetCaption()
{
    setWindowTitle(Caption());
}

void MainWindow::MarqueeTick()
{
    const QString shown = QString::fromStdString(m_marquee.Tick());
    if (isMinimized())
        setWindowTitle(shown);
    m_state->SetPanelText(1, shown);
}

PickerHost& MainWindow::AsPickerHost()
{
    return m_colors->AsPickerHost();
}

ColorSamples* MainWindow::Samples() const
{
    return m_colors->Samples();
}

PreviewController* MainWindow::Preview() const
{
    return m_previewPage != nullptr ? m_previewPage->Panel()->Controller() : nullptr;
}

void MainWindow::WritePreview()
{
    CompleteConstruction();
    m_previewPage->Panel()->Write();
}

int MainWindow::CurrentPage() const
{
    return m_tab->currentIndex();
}

void MainWindow::SetCurrentPage(int page)
{
    m_tab->setCurrentIndex(page);
}

void MainWindow::ShowSection(Section section)
{
    CompleteConstruction();
    QWidget* page = nullptr;
    for (const SectionPage* sectionPage : SectionPages()) {
        if (sectionPage->GetSection() == section)
            page = sectionPage->Box()->parentWidget();
    }
    if (section == Section::Preview)
        page = m_tab->widget(PreviewPage);
    if (page != nullptr && m_tab->currentWidget() != page)
        m_tab->setCurrentWidget(page);
}

void MainWindow::OnPageChanged(int page)
{
    PaintButtonFaces(kAllFaces, page);
    if (page == CodePage)
        m_codePage->Rebuild();
    else if (page == PreviewPage)
        WritePreview();
}

QWidget* MainWindow::FieldControl(Field field)
{
    if (m_fields->Control(field) == nullptr)
        CompleteConstruction();
    return m_fields->Control(field);
}

ColorEdit* MainWindow::ColorField(Field field)
{
    return qobject_cast<ColorEdit*>(FieldControl(field));
}

SpinEdit* MainWindow::SpinField(Field field)
{
    return qobject_cast<SpinEdit*>(FieldControl(field));
}

QLineEdit* MainWindow::TextField(Field field)
{
    FieldControl(field);
    return m_fields->Edit(field);
}

void MainWindow::StepListField(Field field, int direction)
{
    const std::string_view word = m_listPositions.Step(field, direction);
    if (Info(field).words != nullptr)
        SetFieldText(field, Utf8(word));
}

void MainWindow::ResetField(Field field)
{
    const std::string_view word = Info(field).resetText;
    if (!word.empty())
        SetFieldText(field, Utf8(word));
}

CodeStyle MainWindow::Style() const
{
    // Before the code page is built, the choice of the last run.
    return m_codePage ? m_codePage->Style() : CodeStyleChoice::Remembered();
}

void MainWindow::ConnectCommands()
{
    connect(m_tab, &QTabWidget::currentChanged, this, &MainWindow::OnPageChanged);
    m_secondary = new SecondaryWindows(
        *this, m_dialogs, [this] { return Settings(); }, [this] { return Style(); }, *m_state);

    for (const FieldInfo& info : AllFields()) {
        const Field field = info.field;
        QWidget* control = FieldControl(field);
        if (auto* color = qobject_cast<ColorEdit*>(control)) {
            if (!info.resetText.empty())
                connect(color, &ColorEdit::DoubleClicked, this,
                        [this, field] { ResetField(field); });
        } else if (auto* spin = qobject_cast<SpinEdit*>(control)) {
            if (spin->GetMode() == SpinEdit::Mode::Reporting) {
                connect(spin, &SpinEdit::Stepped, this,
                        [this, field](int direction) { StepListField(field, direction); });
            }
            if (!info.resetText.empty())
                connect(spin, &SpinEdit::DoubleClicked, this, [this, field] { ResetField(field); });
        }
    }

    const auto onClick = [this](PictureButton* button, auto action) {
        connect(button, &PictureButton::clicked, this, action);
    };

    // The colour fields' select and get buttons, the font and pointer tools.
    m_colors->Connect();
    m_tools->Connect();

    // Each section page's commands: view its code, look at the preview, save and open.
    m_schemeButtons = new SchemeFileButtons(
        *this, m_document, [this](Section section) { ShowSection(section); }, *m_state, m_dialogs);
    for (const SectionPage* page : SectionPages()) {
        const Section section = page->GetSection();
        const SectionPage::Commands& buttons = page->Buttons();
        onClick(buttons.viewCode, [this, section] { m_secondary->OpenCodeView(section); });
        onClick(buttons.look, [this] {
            // Showing the page builds the preview; on the page already, build it here.
            if (CurrentPage() == PreviewPage)
                WritePreview();
            else
                SetCurrentPage(PreviewPage);
        });
        const auto kind = static_cast<SchemeKind>(section);
        m_schemeButtons->Connect(buttons.save, SchemeButtonFor(SchemeAction::Save, kind));
        m_schemeButtons->Connect(buttons.open, SchemeButtonFor(SchemeAction::Open, kind));
    }
    // The window's own commands on the first page.
    m_schemeButtons->Connect(m_scrollPage->SaveAll(),
                             SchemeButtonFor(SchemeAction::Save, SchemeKind::All));
    onClick(m_scrollPage->About(), [this] { m_secondary->OpenAbout(); });

    // Undo, unsaved changes, recovery, recent schemes, dropped files and the editor's keys;
    // the file it names sits right of the tab strip.
    const int statusX = m_tab->x() + m_tab->tabBar()->sizeHint().width() + 8;
    m_session = new EditingSession(
        {this, centralWidget(), [this](Field field) { return TextField(field); },
         [this](const StyleDocument::Edit& edit) { FollowReplay(edit); },
         [this] {
             SaveShownPage();
         }},
        m_document, m_dialogs, *m_schemeButtons,
        QRect(statusX, 2, kClientWidth - statusX - 2, m_tab->tabBar()->sizeHint().height() - 2));

    // Hard-to-read text colours are marked from the start, with every field in place.
    m_contrasts = new ContrastMarks(
        this, m_document, [this](Field field) { return ColorField(field); }, m_state);
    new ColorTextMarks(
        this, m_document, [this](Field field) { return ColorField(field); }, m_state);
}

void MainWindow::OpenCodeView(Section section)
{
    CompleteConstruction();
    m_secondary->OpenCodeView(section);
}

void MainWindow::OpenSchemeFile(const QString& path)
{
    CompleteConstruction();
    m_schemeButtons->OpenFile(path);
}

void MainWindow::OfferAndKeepRecovery()
{
    CompleteConstruction();
    m_session->KeepRecovery();
    m_session->OfferRecovery();
}

void MainWindow::EndWithoutAsking()
{
    if (m_session != nullptr)
        m_session->EndUnasked();
}

void MainWindow::FollowReplay(const StyleDocument::Edit& edit)
{
    const int page = CurrentPage();
    // The page of what came back, when it is one page's.
    const Section section = Info(edit.front().field).section;
    bool onePage = true;
    bool rebuilt = false;
    for (const StyleDocument::Change& change : edit) {
        onePage = onePage && Info(change.field).section == section;
        rebuilt = rebuilt || Info(change.field).section == Section::Preview;
    }
    if (page == PreviewPage) {
        // A preview colour rebuilds the preview as it changes; any other field here, and
        // its page is shown.
        if (!rebuilt)
            WritePreview();
        if (onePage && section != Section::Preview)
            ShowSection(section);
    } else if (page == CodePage) {
        m_codePage->Rebuild();
    } else if (onePage && section != Section::Preview) {
        ShowSection(section);
    }
}

void MainWindow::SaveShownPage()
{
    const int page = CurrentPage();
    // The preview and code pages have no scheme button of their own: the whole scheme.
    const SchemeKind kind = page <= LinkPage ? static_cast<SchemeKind>(page) : SchemeKind::All;
    m_schemeButtons->Run(SchemeButtonFor(SchemeAction::Save, kind));
}

std::vector<SectionPage*> MainWindow::SectionPages() const
{
    std::vector<SectionPage*> pages;
    for (SectionPage* page : std::initializer_list<SectionPage*>{
             m_scrollPage.get(), m_buttonPage.get(), m_editPage.get(), m_linkPage.get()}) {
        if (page != nullptr)
            pages.push_back(page);
    }
    return pages;
}

void MainWindow::ThrowMissingControl(const char* name)
{
    throw std::logic_error(std::string("main window: no control or command named ") + name);
}

} // namespace lumetrix
