#include "PickerWindow.h"

#include "AreaAverage.h"
#include "CrosshairBox.h"
#include "Magnifier.h"
#include "NamedComboBox.h"
#include "PickerChoices.h"
#include "PickerCrosshair.h"
#include "PickerHost.h"
#include "PickerPicture.h"
#include "PickerState.h"
#include "PickerStateMachine.h"
#include "PortalScreen.h"
#include "ScreenPixel.h"
#include "ScreenPortal.h"
#include "UnreadableScreen.h"
#include "icons/IconNames.h"
#include "model/ColorValue.h"
#include "model/Fields.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/WrappedLabel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace lumetrix {

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The value box's copy menu.
QString CopyCaption(ColorTexts::Form form)
{
    switch (form) {
    case ColorTexts::Form::Hex:
        return QStringLiteral("复制 #RRGGBB");
    case ColorTexts::Form::Rgb:
        return QStringLiteral("复制为 rgb()");
    case ColorTexts::Form::Hsl:
        return QStringLiteral("复制为 hsl()");
    case ColorTexts::Form::Oklch:
        return QStringLiteral("复制为 oklch()");
    }
    return {};
}

PickerStateMachine::Choices RememberedChoices()
{
    PickerStateMachine::Choices choices;
    choices.mode = PickerChoices::Automatic() ? PickerStateMachine::Mode::Automatic
                                              : PickerStateMachine::Mode::Drag;
    choices.autoConfirm = PickerChoices::AutoConfirm();
    choices.magnifier = Magnifier::Wanted();
    choices.zoom = PickerChoices::Zoom();
    choices.side = PickerChoices::Side();
    return choices;
}

PickerStateMachine::Key KeyOf(const QKeyEvent& event)
{
    return {event.key(), event.modifiers(), event.isAutoRepeat()};
}

} // namespace

PickerWindow::PickerWindow(PickerHost& host, Field field, std::unique_ptr<ScreenPixel> screen)
    : m_host(host), m_field(field),
      m_screen(screen ? std::move(screen) : ScreenPixel::ForSession()),
      m_portal(dynamic_cast<PortalScreen*>(m_screen.get())),
      m_machine(*this, RememberedChoices(), m_screen->Available())
{
    setObjectName(QStringLiteral("PickerWindow"));
    setWindowTitle(QStringLiteral("全屏拾取颜色..."));
    // No parent window: a window owned by the main window would be minimised with it.
    // Application-modal keeps the main window from taking input all the same.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(SongFontPixels(12));
    setFixedSize(kClientSize);
    BuildForm(m_machine.CurrentChoices());
    Connect();
    PaintFaces();
    m_machine.SetUp();

    // The form's place, on the screen the user is working on.
    const QScreen* working = QGuiApplication::screenAt(QCursor::pos());
    if (!working)
        working = QGuiApplication::primaryScreen();
    if (working)
        move(working->availableGeometry().topLeft() + QPoint(50, 50));
}

void PickerWindow::BuildForm(const PickerStateMachine::Choices& choices)
{
    Place(new QLabel(QStringLiteral("颜色值:"), this), "透明标签1", 5, 2, 41, 12);
    m_hexs = Place(new QLineEdit(this), "Hexs", 4, 15, 152, 20);
    // It shows what was sampled; a colour typed into it would count for nothing.
    m_hexs->setReadOnly(true);
    m_hexs->setAccessibleName(QStringLiteral("颜色值"));
    m_hexs->setToolTip(
        QStringLiteral("按 C、R、H、O 键复制为 #RRGGBB、rgb()、hsl()、oklch() 文本"));
    m_hexs->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two lines 12 px apart, as laid out: the CJK faces' own spacing would cut the second.
    m_hint = Place(new WrappedLabel(QStringLiteral("请在右边单击图标并拖动:"), 12, this),
                   "透明标签2", 160, 12, 72, 24);
    m_faceBoard = Place(new DrawingBoard(this), "画板1", 212, 7, 16, 16);
    m_faceBoard->hide();
    m_p = Place(new CrosshairBox(this), "P", 235, 7, 32, 32);
    m_autoOk = Place(new QCheckBox(QStringLiteral("自动确定"), this), "AutoOK", 4, 44, 96, 16);
    m_autoOk->setChecked(choices.autoConfirm);
    // In the free space beside AutoOK: the form's own controls keep their places.
    m_magnifierBox =
        Place(new QCheckBox(QStringLiteral("放大镜"), this), "Magnifier", 104, 44, 96, 16);
    m_magnifierBox->setChecked(choices.magnifier);
    m_drag = Place(new QRadioButton(QStringLiteral("拖动模式"), this), "Drag", 4, 64, 88, 14);
    m_autoGet = Place(new QRadioButton(QStringLiteral("自动获取颜色值(按F2确定)"), this), "AutoGet",
                      4, 80, 168, 16);
    (choices.mode == PickerStateMachine::Mode::Automatic ? m_autoGet : m_drag)->setChecked(true);
    // In the free space beside Drag, as 放大镜 beside AutoOK.
    m_sideBox = Place(new NamedComboBox(this), "Average", 100, 62, 100, 17);
    for (const int side : PickerChoices::kSides) {
        m_sideBox->addItem(
            side == 1 ? QStringLiteral("1×1 单点") : QStringLiteral("%1×%1 平均").arg(side), side);
    }
    m_sideBox->setCurrentIndex(m_sideBox->findData(choices.side));
    m_sideBox->setAccessibleName(QStringLiteral("取色范围"));
    // The label a screen reader ties to the box; the form has no room to show it.
    auto* sideLabel =
        Place(new QLabel(QStringLiteral("取色范围"), this), "AverageLabel", 100, 62, 100, 17);
    sideLabel->setBuddy(m_sideBox);
    sideLabel->hide();
    m_sideBox->setToolTip(QStringLiteral("取单个像素，或周围像素的平均色(按 1、3、5、9 键选择)"));
    m_cancel = Place(new PictureButton(QStringLiteral("取消"), this), "Cancle", 206, 46, 62, 21);
    m_ok = Place(new PictureButton(QStringLiteral("确定"), this), "Ok", 206, 72, 62, 21);
    m_ok->setEnabled(!choices.autoConfirm);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("时钟1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kAutoInterval);
}

void PickerWindow::Connect()
{
    connect(m_timer, &QTimer::timeout, this, [this] {
        // The wheel's turns over other programs' windows, taken while sampling here.
        if (const int steps = m_screen->TakeWheelSteps())
            m_machine.ChangeZoom(steps);
        m_machine.Tick();
    });
    connect(m_p, &CrosshairBox::LeftPressed, this,
            [this](QPointF global) { m_machine.PressOnCrosshair(PictureSpot(global)); });
    connect(m_p, &CrosshairBox::Moved, this,
            [this](QPointF global) { m_machine.CrosshairMoved(PictureSpot(global)); });
    connect(m_p, &CrosshairBox::LeftReleased, this,
            [this](QPointF global) { m_machine.ReleaseOnCrosshair(PictureSpot(global)); });
    connect(m_p, &CrosshairBox::Wheeled, this, [this](int steps) { m_machine.ChangeZoom(steps); });
    connect(m_sideBox, &QComboBox::activated, this,
            [this](int index) { m_machine.SetSide(m_sideBox->itemData(index).toInt()); });
    connect(m_hexs, &QWidget::customContextMenuRequested, this, &PickerWindow::ShowCopyMenu);
    connect(m_magnifierBox, &QCheckBox::clicked, this,
            [this](bool checked) { m_machine.SetMagnifier(checked); });
    connect(m_autoGet, &QRadioButton::clicked, this, [this](bool selected) {
        if (selected)
            m_machine.ChooseMode(PickerStateMachine::Mode::Automatic);
    });
    connect(m_drag, &QRadioButton::clicked, this, [this](bool selected) {
        if (selected)
            m_machine.ChooseMode(PickerStateMachine::Mode::Drag);
    });
    connect(m_autoOk, &QCheckBox::clicked, this,
            [this](bool checked) { m_machine.SetAutoConfirm(checked); });
    connect(m_ok, &PictureButton::clicked, this, [this] { m_machine.Confirm(); });
    connect(m_cancel, &PictureButton::clicked, this, [this] { m_machine.Cancel(); });
    for (QWidget* control : {static_cast<QWidget*>(m_hexs), static_cast<QWidget*>(m_autoOk),
                             static_cast<QWidget*>(m_magnifierBox), static_cast<QWidget*>(m_drag),
                             static_cast<QWidget*>(m_autoGet), static_cast<QWidget*>(m_sideBox)})
        control->installEventFilter(this);
}

PickerWindow::~PickerWindow()
{
    if (!m_machine.Left()) {
        m_screen->HoldWheel(false);
        if (!m_pictures.empty() && parentWidget() != nullptr)
            setParent(nullptr);
        m_pictures.clear();
        m_host.RestoreMainWindow();
    }
}

void PickerWindow::Open(PickerHost& host, Field field)
{
    if (Info(field).section != Section::Preview)
        host.Picking().currentSection = Info(field).section;
    host.MinimizeMainWindow();
    PickerWindow window(host, field);
    window.Run();
}

int PickerWindow::Run()
{
    if (m_portal && !m_portal->HasPicture()) {
        // The screen as it is now, before the picker covers any of it.
        ScreenPortal portal;
        const ScreenPortal::Shot shot = portal.TakeScreenshot(kScreenshotTimeout);
        if (shot.outcome == ScreenPortal::Outcome::Done)
            m_portal->SetPicture(shot.picture, ScreenPixel::DesktopGeometry());
        else
            m_pickColorInstead = true;
    }
    if (m_portal && m_portal->HasPicture())
        ShowPicture();
    if (m_pictures.empty()) {
        if (m_pickColorInstead)
            QTimer::singleShot(0, this, &PickerWindow::PickWithPortal);
        return exec();
    }
    // The picture is modal over the main window and the picker is shown on it, as part of
    // its window: so a drag from `P` stays in the picture's window, whose place on the
    // desktop is known (a Wayland client knows no other window's place), and the picture
    // learns where the pointer is at every move.
    setWindowModality(Qt::NonModal);
    PickerPicture* first = m_pictures.front().get();
    setParent(first, Qt::Widget);
    setAutoFillBackground(true);
    const QRect screen = first->Screen()->geometry();
    const QRect available = first->Screen()->availableGeometry();
    move(available.topLeft() - screen.topLeft() + QPoint(50, 50));
    show();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    if (!m_machine.Left())
        loop.exec(QEventLoop::DialogExec);
    return result();
}

void PickerWindow::ShowPicture()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeOne(primary);
        screens.prepend(primary);
    }
    for (QScreen* screen : screens) {
        auto picture = std::make_unique<PickerPicture>(
            *m_portal, screen, [this](const QKeyEvent& event) { return TakeKey(event); });
        PickerPicture* shown = picture.get();
        connect(shown, &PickerPicture::Pressed, this,
                [this](QPoint spot) { m_machine.PressOnPicture(spot); });
        connect(shown, &PickerPicture::Moved, this,
                [this](QPoint spot) { m_machine.PictureMoved(spot); });
        connect(shown, &PickerPicture::Released, this,
                [this](QPoint spot) { m_machine.ReleaseOnPicture(spot); });
        connect(shown, &PickerPicture::Wheeled, this,
                [this](int steps) { m_machine.ChangeZoom(steps); });
        if (m_pictures.empty()) {
            shown->setWindowModality(Qt::ApplicationModal);
        } else {
            shown->winId(); // the native window, to give it its transient parent
            shown->windowHandle()->setTransientParent(m_pictures.front()->windowHandle());
        }
        shown->showFullScreen();
        m_pictures.push_back(std::move(picture));
    }
    m_hint->setText(QStringLiteral("请在画面上的颜色处拖动:"));
}

std::vector<PickerPicture*> PickerWindow::Pictures() const
{
    std::vector<PickerPicture*> pictures;
    for (const auto& picture : m_pictures)
        pictures.push_back(picture.get());
    return pictures;
}

void PickerWindow::PickWithPortal()
{
    // The desktop's own picker: one click gives one colour, confirmed as a release is.
    ScreenPortal portal;
    const ScreenPortal::Pick pick = portal.PickColor(kPickColorTimeout);
    if (m_machine.Left())
        return;
    switch (pick.outcome) {
    case ScreenPortal::Outcome::Done:
        m_machine.Picked(FromQColor(pick.color));
        break;
    case ScreenPortal::Outcome::Refused:
        m_machine.Cancel();
        break;
    case ScreenPortal::Outcome::Failed:
    case ScreenPortal::Outcome::Missing:
        m_portal = nullptr;
        m_screen = std::make_unique<UnreadableScreen>();
        m_machine.ScreenLost();
        break;
    }
}

PickerStateMachine::Reading PickerWindow::Read(const PickerStateMachine::Look& look)
{
    const int radius = look.zoom ? Magnifier::Radius(*look.zoom, look.side) : look.side / 2;
    std::optional<ScreenPixel::Sight> sight = m_screen->Look(radius);
    PickerStateMachine::Reading reading;
    reading.screenReadable = m_screen->Available();
    if (!sight)
        return reading;
    // Found once for the check and the magnifier's place: the screen that shows the pointer.
    const std::optional<ScreenPixel::ScreenPlace> place =
        m_portal ? std::nullopt : ScreenPixel::PlaceOf(*sight);
    if (OverOwnWindow(*sight, place)) {
        reading.overOwnWindow = true;
        return reading;
    }
    reading.color = AreaAverage::Average(sight->area, look.side);
    if (reading.color) {
        m_sight = std::move(sight);
        m_sightPlace = place;
    }
    return reading;
}

bool PickerWindow::OverOwnWindow(const ScreenPixel::Sight& sight,
                                 const std::optional<ScreenPixel::ScreenPlace>& place)
{
    if (m_portal) {
        // The picker is drawn on the picture, and the pointer's place is the picture's pixel.
        if (!m_portal->HasPicture() || !isVisible())
            return false;
        const QRect dialog(mapToGlobal(QPoint(0, 0)), size());
        return m_portal->PicturePart(dialog).contains(QPointF(sight.pointer) + QPointF(0.5, 0.5));
    }
    if (!place)
        return false;
    // Another X screen has its own logical places, which may be the same as these.
    const bool sameDesktop = screen() == nullptr || place->screen == screen() ||
                             screen()->virtualSiblings().contains(place->screen);
    if (!sameDesktop)
        return false;
    if (isVisible() && frameGeometry().contains(place->logical))
        return true;
    if (!m_magnifier || !m_magnifier->Covers(place->logical))
        return false;
    // The pointer went faster than the view: out of its way, showing what it showed.
    m_magnifier->MoveBeside(place->logical, place->screen);
    return true;
}

void PickerWindow::ShowMagnifier(std::int32_t color, int zoom, int side)
{
    if (!m_sight)
        return;
    if (!m_pictures.empty()) {
        for (const auto& picture : m_pictures)
            picture->ShowMagnifier(*m_sight, color, zoom, side);
        return;
    }
    if (!m_magnifier)
        m_magnifier = std::make_unique<MagnifierWindow>();
    // The view is placed in logical pixels, beside the device pixel that was read. The
    // screens' places are known here; asking the server where the pointer is would cost a
    // second trip to it on every sample.
    const QPoint logical = m_sightPlace ? m_sightPlace->logical : QCursor::pos();
    QScreen* onScreen = m_sightPlace ? m_sightPlace->screen : QGuiApplication::screenAt(logical);
    m_magnifier->Show(*m_sight, color, logical, onScreen, zoom, side);
}

void PickerWindow::HideMagnifier()
{
    if (m_magnifier)
        m_magnifier->hide();
    for (const auto& picture : m_pictures)
        picture->HideMagnifier();
}

void PickerWindow::ShowColor(std::int32_t color)
{
    m_host.Picking().sampledColor = color;
    m_p->SetBackground(ToQColor(color));
    // A pixel is never negative, so the conversion has nothing to report.
    const QString text = QString::fromStdString(ColorValue::ToText(color));
    if (m_hexs->text() != text)
        m_hexs->setText(text);
}

void PickerWindow::ShowHint(PickerStateMachine::Hint hint)
{
    switch (hint) {
    case PickerStateMachine::Hint::Unreadable:
        m_hint->setText(QStringLiteral("无法读取屏幕颜色"));
        break;
    case PickerStateMachine::Hint::NothingSampled:
        m_hint->setText(QString::fromUtf8(kNothingSampled));
        break;
    case PickerStateMachine::Hint::NothingToCopy:
        m_hint->setText(QStringLiteral("尚未取色"));
        break;
    }
}

void PickerWindow::ShowMode(PickerStateMachine::Mode mode)
{
    (mode == PickerStateMachine::Mode::Automatic ? m_autoGet : m_drag)->setChecked(true);
}

void PickerWindow::ShowDragging(bool dragging)
{
    m_p->SetPictureShown(!dragging);
    if (dragging) {
        m_p->setCursor(PickerCrosshair::Cursor());
        // Over the picture the pointer is the picture's to report; a grab would take it away.
        if (m_pictures.empty())
            m_p->grabMouse();
    } else if (QWidget::mouseGrabber() == m_p) {
        m_p->releaseMouse();
    }
}

void PickerWindow::SampleOnTimer(bool on)
{
    if (on) {
        m_timer->start();
        m_screen->HoldWheel(true);
    } else {
        m_timer->stop();
        m_screen->HoldWheel(false);
    }
}

bool PickerWindow::MovePointer(QPoint by)
{
    return m_screen->MovePointer(by);
}

void PickerWindow::PlacePointer(QPoint spot)
{
    if (m_portal)
        m_portal->SetPointer(spot);
}

void PickerWindow::ChoicesChanged(const PickerStateMachine::Choices& choices)
{
    PickerChoices::RememberAutomatic(choices.mode == PickerStateMachine::Mode::Automatic);
    PickerChoices::RememberAutoConfirm(choices.autoConfirm);
    Magnifier::Remember(choices.magnifier);
    PickerChoices::RememberZoom(choices.zoom);
    PickerChoices::RememberSide(choices.side);
    m_ok->setEnabled(!choices.autoConfirm);
    m_sideBox->setCurrentIndex(m_sideBox->findData(choices.side));
}

void PickerWindow::Copy(std::int32_t color, ColorTexts::Form form)
{
    const QString text = ColorTexts::Text(color, form);
    QGuiApplication::clipboard()->setText(text);
    const QString shortName =
        form == ColorTexts::Form::Hex
            ? QStringLiteral("#RRGGBB")
            : text.left(text.indexOf(QLatin1Char('('))) + QStringLiteral("()");
    m_hint->setText(QStringLiteral("已复制 %1").arg(shortName));
}

void PickerWindow::ShowCopyMenu(QPoint at)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("CopyMenu"));
    for (const PickerStateMachine::CopyKey& copy : PickerStateMachine::kCopyKeys) {
        QAction* action = menu.addAction(CopyCaption(copy.form),
                                         [this, form = copy.form] { m_machine.CopyAs(form); });
        action->setShortcut(QKeySequence(copy.key));
        action->setEnabled(m_machine.SampledColor().has_value());
    }
    menu.exec(m_hexs->mapToGlobal(at));
}

std::optional<QPoint> PickerWindow::PictureSpot(QPointF global) const
{
    if (!m_portal || !m_portal->HasPicture())
        return std::nullopt;
    // The picker is part of the first picture's window, which saw the fraction.
    if (!m_pictures.empty())
        global = m_pictures.front()->ExactGlobal(global);
    return m_portal->PictureSpot(global);
}

void PickerWindow::Leave()
{
    m_timer->stop();
    m_screen->HoldWheel(false);
    if (QWidget::mouseGrabber() == m_p)
        m_p->releaseMouse();
    HideMagnifier();
    hide();
    // Off the picture before it goes: the picker is not the picture's to delete.
    if (!m_pictures.empty() && parentWidget() != nullptr)
        setParent(nullptr, windowFlags() & ~Qt::WindowType_Mask);
    // Later, as this may run inside one of their own mouse events.
    for (auto& picture : m_pictures) {
        picture->hide();
        picture.release()->deleteLater();
    }
    m_pictures.clear();
    m_host.RestoreMainWindow();
}

void PickerWindow::Apply(std::int32_t color)
{
    m_host.ApplyPickedColor(m_field, color);
}

void PickerWindow::Close(bool accepted)
{
    QDialog::done(accepted ? Accepted : Rejected);
}

void PickerWindow::done(int result)
{
    m_machine.Closing();
    QDialog::done(result);
}

void PickerWindow::PaintFaces()
{
    FaceBoard board = ButtonFaceRenderer::Setup(m_faceBoard, 11.0F, 5.5F);
    // Both icons are drawn at 18 x 18 (the cross is stored 19 wide); rendered at that size
    // they need no scaling on the face.
    const auto faceOf = [](const char* caption, const char* icon) {
        FaceSpec face;
        face.caption = QString::fromUtf8(caption);
        face.icon = IconImage(QString::fromUtf8(icon), QSize(18, 18));
        face.iconWidth = 18;
        face.iconHeight = 18;
        return face;
    };
    ButtonFaceRenderer::PaintFaces(board, m_ok, faceOf("确定", icons::kTick));
    ButtonFaceRenderer::PaintFaces(board, m_cancel, faceOf("取消", icons::kCross));
}

void PickerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activateWindow();
    raise();
    m_hexs->setFocus(Qt::OtherFocusReason);
    m_machine.Shown();
}

void PickerWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_machine.KeyPressed(KeyOf(*event)))
        return;
    // Enter and F2 act on release only.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PickerWindow::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        m_machine.ChangeZoom(steps);
    event->accept();
}

void PickerWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Keys released on the buttons or `P` end up here too; those controls take no keys.
    const QWidget* focus = focusWidget();
    if ((focus == nullptr || focus == this) && m_machine.KeyReleased(KeyOf(*event)))
        return;
    QDialog::keyReleaseEvent(event);
}

bool PickerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The edit box keeps its key releases to itself, so the keys of these controls are
    // taken before they reach them.
    if ((event->type() == QEvent::KeyRelease || event->type() == QEvent::KeyPress) &&
        (watched == m_hexs || watched == m_autoOk || watched == m_magnifierBox ||
         watched == m_drag || watched == m_autoGet || watched == m_sideBox))
        return TakeKey(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool PickerWindow::TakeKey(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return m_machine.KeyPressed(KeyOf(event));
    if (event.type() == QEvent::KeyRelease)
        return m_machine.KeyReleased(KeyOf(event));
    return false;
}

void PickerWindow::changeEvent(QEvent* event)
{
    // Losing the focus gives the mouse back; a drag in progress stays one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() &&
        QWidget::mouseGrabber() == m_p)
        m_p->releaseMouse();
    QDialog::changeEvent(event);
}

} // namespace lumetrix
