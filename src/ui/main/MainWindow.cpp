#include "MainWindow.h"

#include "Accessibility.h"
#include "ColorButtons.h"
#include "ColorSamples.h"
#include "KeyboardNavigation.h"
#include "Settings.h"
#include "UsageNotes.h"
#include "model/ColorValue.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace lumetrix {

namespace {

const QString kCaption = QStringLiteral("Lumetrix(v1.0)");

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent, Construction construction)
    : QMainWindow(parent), m_dialogs(dialogs), m_marquee(MainSettings::CreditText())
{
    setWindowTitle(kCaption);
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

    if (auto* scroll = Control<DrawingBoard>("画板1"))
        ColorSamples::DrawScrollStart(*scroll);
    PaintButtonFaces({FaceState::Normal});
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
    DrawSamples();

    // 7. The hover sample and the link sample's background.
    if (auto* hover = Control<HoverLabel>("L1"))
        hover->SetTextColor(ToQColor(ColorValue::FromText("#0099FF")));
    if (auto* back = Control<QWidget>("LinkBack")) {
        QPalette palette = back->palette();
        palette.setColor(QPalette::Window,
                         ToQColor(ColorValue::FromText(FieldText(Field::BackColor).toStdString())));
        back->setPalette(palette);
    }

    // 8. The button faces the first page did not need for its first frame.
    PaintButtonFaces();

    // 9. The usage notes.
    m_moveTo->setPlainText(QString::fromStdString(UsageNotes()));

    // 10. The tooltips.
    RegisterTooltips();

    // For screen readers and the keyboard alone, once every control exists.
    MakeMainWindowAccessible(this);
    new KeyboardNavigation(this, m_tab);

    connect(m_clock, &QTimer::timeout, this, &MainWindow::MarqueeTick);
    m_clock->start();
}

void MainWindow::CloseDown()
{
    m_closed = true;
    m_clock->stop();
    RemoveTooltips();
    DeletePreviewFile();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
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
    setWindowTitle(kCaption);
}

void MainWindow::MarqueeTick()
{
    const QString shown = QString::fromStdString(m_marquee.Tick());
    if (isMinimized())
        setWindowTitle(shown);
    m_state->SetPanelText(1, shown);
}

int MainWindow::CurrentPage() const
{
    return m_tab->currentIndex();
}

void MainWindow::SetCurrentPage(int page)
{
    m_tab->setCurrentIndex(page);
}

void MainWindow::OnPageChanged(int page)
{
    if (page == CodePage)
        RebuildCodePage();
    else if (page == PreviewPage)
        WritePreview();
}

ColorEdit* MainWindow::ColorField(Field field) const
{
    return qobject_cast<ColorEdit*>(FieldControl(field));
}

SpinEdit* MainWindow::SpinField(Field field) const
{
    return qobject_cast<SpinEdit*>(FieldControl(field));
}

QLineEdit* MainWindow::TextField(Field field) const
{
    QWidget* control = FieldControl(field);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    return control->findChild<QLineEdit*>();
}

QString MainWindow::FieldText(Field field) const
{
    return TextField(field)->text();
}

void MainWindow::SetFieldText(Field field, const QString& text)
{
    QLineEdit* edit = TextField(field);
    edit->setText(text);
    // A written text is shown from its start, as an edit box shows a text it is given.
    edit->setCursorPosition(0);
}

StyleSettings MainWindow::Settings() const
{
    StyleSettings settings;
    for (const FieldInfo& info : AllFields())
        settings.SetText(info.field, FieldText(info.field).toStdString());
    return settings;
}

void MainWindow::StepListField(Field field, int direction)
{
    const std::string_view word = m_listPositions.Step(field, direction);
    if (Info(field).words != nullptr)
        SetFieldText(field, QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
}

void MainWindow::ResetField(Field field)
{
    const std::string_view word = Info(field).resetText;
    if (!word.empty())
        SetFieldText(field, QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
}

void MainWindow::ConnectCommands()
{
    connect(m_tab, &QTabWidget::currentChanged, this, &MainWindow::OnPageChanged);

    for (const FieldInfo& info : AllFields()) {
        const Field field = info.field;
        QWidget* control = FieldControl(field);
        if (auto* color = qobject_cast<ColorEdit*>(control)) {
            if (info.section == Section::Preview) {
                // Every keystroke rebuilds the preview; the focus goes back to the field.
                connect(color, &QLineEdit::textChanged, this, [this, color] {
                    WritePreview();
                    color->setFocus();
                });
            } else {
                connect(color, &QLineEdit::textChanged, this,
                        [this, field] { ColorFieldChanged(field); });
            }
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

    const auto onClick = [this](const char* name, auto action) {
        if (auto* button = Control<PictureButton>(name))
            connect(button, &PictureButton::clicked, this, action);
    };

    // Colour-dialog and picker buttons, by the tag of their field.
    for (const auto& row : kColorButtons) {
        const Field field = row.field;
        const std::string_view tag = Info(field).colorTag;
        const QString tagText = QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
        onClick(row.select, [this, field] { ChooseColorFor(field); });
        onClick(row.get, [this, tagText] { OpenPicker(tagText); });
    }

    // View source, preview and About.
    static constexpr struct {
        const char *code, *look, *word;
    } kSections[] = {
        {"BodyGetCode", "BodyLook", "Scroll"},
        {"ButGetCode", "ButLook", "Button"},
        {"EditGetCode", "EditLook", "Edit"},
        {"LinkGetCode", "LinkLook", "Link"},
    };
    for (const auto& row : kSections) {
        const QString word = QString::fromUtf8(row.word);
        onClick(row.code, [this, word] { OpenCodeView(word); });
        onClick(row.look, [this] {
            // Showing the page builds the preview; on the page already, build it here.
            if (CurrentPage() == PreviewPage)
                WritePreview();
            else
                SetCurrentPage(PreviewPage);
        });
    }
    onClick("About", [this] { OpenAbout(); });

    // Code page.
    onClick("Copycss", [this] { CopyCode(); });
    onClick("SaveCss", [this] { SaveCss(); });
    connect(m_ud, &PictureButton::toggled, this, [this](bool pressed) {
        m_ud->setText(pressed ? QStringLiteral("说明") : QStringLiteral("代码"));
    });
    onClick("UD", [this] { SlideNotes(); });

    // Font and pointer tools.
    onClick("ButFont", [this] { ChooseFontInto(Field::FontName); });
    onClick("EditFont", [this] { ChooseFontInto(Field::FontList); });
    static constexpr struct {
        const char* radio;
        Field target;
    } kRadios[] = {{"ButAdd", Field::FontName},
                   {"ButRelpAll", Field::FontName},
                   {"EditAdd", Field::FontList},
                   {"EditRelpAll", Field::FontList}};
    for (const auto& row : kRadios) {
        const Field target = row.target;
        if (auto* radio = Control<QAbstractButton>(row.radio))
            connect(radio, &QAbstractButton::clicked, this,
                    [this, target] { FieldControl(target)->setFocus(); });
    }
    onClick("BodyCust", [this] { ChoosePointerInto(Field::BodyCursor); });
    onClick("ButCust", [this] { ChoosePointerInto(Field::ButCursor); });
    onClick("EditCust", [this] { ChoosePointerInto(Field::editCursor); });

    // Scheme buttons.
    for (const char* name : {"BodySaveSrc", "ButSaveSrc", "EditSaveSrc", "LinkSaveSrc", "SaveAll",
                             "BodyOpenSrc", "ButOpenSrc", "EditOpenSrc", "LinkOpenSrc"}) {
        const QString buttonName = QString::fromUtf8(name);
        onClick(name, [this, buttonName] { RunSchemeButton(buttonName); });
    }
}

} // namespace lumetrix
