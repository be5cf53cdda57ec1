#include "PickerWindow.h"

#include "AreaAverage.h"
#include "CrosshairBox.h"
#include "Magnifier.h"
#include "PickerChoices.h"
#include "PickerCrosshair.h"
#include "PickerHost.h"
#include "PickerPicture.h"
#include "PickerState.h"
#include "PointerPlace.h"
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
#include <algorithm>

namespace lumetrix {

namespace {

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

struct CopyForm {
    ColorTexts::Form form;
    Qt::Key key;
    const char* caption;
};

// The value box's copy menu, each with its key.
constexpr CopyForm kCopyForms[] = {
    {ColorTexts::Form::Hex, Qt::Key_C, "复制 #RRGGBB"},
    {ColorTexts::Form::Rgb, Qt::Key_R, "复制为 rgb()"},
    {ColorTexts::Form::Hsl, Qt::Key_H, "复制为 hsl()"},
    {ColorTexts::Form::Oklch, Qt::Key_O, "复制为 oklch()"},
};

} // namespace

PickerWindow::PickerWindow(PickerHost& host, Field field, std::unique_ptr<ScreenPixel> screen)
    : m_host(host), m_field(field),
      m_screen(screen ? std::move(screen) : ScreenPixel::ForSession()),
      m_portal(dynamic_cast<PortalScreen*>(m_screen.get())), m_zoom(PickerChoices::Zoom()),
      m_side(PickerChoices::Side())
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
    m_autoOk->setChecked(PickerChoices::AutoConfirm());
    // In the free space beside AutoOK: the form's own controls keep their places.
    m_magnifierBox =
        Place(new QCheckBox(QStringLiteral("放大镜"), this), "Magnifier", 104, 44, 96, 16);
    m_magnifierBox->setChecked(Magnifier::Wanted());
    m_drag = Place(new QRadioButton(QStringLiteral("拖动模式"), this), "Drag", 4, 64, 88, 14);
    m_autoGet = Place(new QRadioButton(QStringLiteral("自动获取颜色值(按F2确定)"), this), "AutoGet",
                      4, 80, 168, 16);
    (PickerChoices::Automatic() ? m_autoGet : m_drag)->setChecked(true);
    // In the free space beside Drag, as 放大镜 beside AutoOK.
    m_sideBox = Place(new QComboBox(this), "Average", 100, 62, 100, 17);
    for (const int side : PickerChoices::kSides) {
        m_sideBox->addItem(
            side == 1 ? QStringLiteral("1×1 单点") : QStringLiteral("%1×%1 平均").arg(side), side);
    }
    m_sideBox->setCurrentIndex(m_sideBox->findData(m_side));
    m_sideBox->setAccessibleName(QStringLiteral("取色范围"));
    // Qt's combo box on Linux is named by its current item; a screen reader takes what it is
    // for from the label tied to it. The form has no room to show one.
    auto* sideLabel =
        Place(new QLabel(QStringLiteral("取色范围"), this), "AverageLabel", 100, 62, 100, 17);
    sideLabel->setBuddy(m_sideBox);
    sideLabel->hide();
    m_sideBox->setToolTip(QStringLiteral("取单个像素，或周围像素的平均色(按 1、3、5、9 键选择)"));
    m_cancel = Place(new PictureButton(QStringLiteral("取消"), this), "Cancle", 206, 46, 62, 21);
    m_ok = Place(new PictureButton(QStringLiteral("确定"), this), "Ok", 206, 72, 62, 21);
    m_ok->setEnabled(!m_autoOk->isChecked());
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("时钟1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(kAutoInterval);

    connect(m_timer, &QTimer::timeout, this, &PickerWindow::Sample);
    connect(m_p, &CrosshairBox::LeftPressed, this, &PickerWindow::StartDragging);
    connect(m_p, &CrosshairBox::Moved, this, [this](QPointF global) {
        if (!m_dragging)
            return;
        FollowPointer(global);
        Sample();
    });
    connect(m_p, &CrosshairBox::LeftReleased, this, &PickerWindow::EndDragging);
    connect(m_p, &CrosshairBox::Wheeled, this, &PickerWindow::ChangeZoom);
    connect(m_sideBox, &QComboBox::activated, this,
            [this](int index) { SetSide(m_sideBox->itemData(index).toInt()); });
    connect(m_hexs, &QWidget::customContextMenuRequested, this, &PickerWindow::ShowCopyMenu);
    connect(m_magnifierBox, &QCheckBox::clicked, this, [this](bool checked) {
        Magnifier::Remember(checked);
        if (checked && IsPicking())
            Sample();
        else
            HideMagnifier();
    });
    connect(m_autoGet, &QRadioButton::clicked, this, [this](bool selected) {
        if (!selected)
            return;
        PickerChoices::RememberAutomatic(true);
        m_timer->start();
    });
    connect(m_drag, &QRadioButton::clicked, this, [](bool selected) {
        if (selected)
            PickerChoices::RememberAutomatic(false);
    });
    connect(m_autoOk, &QCheckBox::clicked, this, [this](bool checked) {
        PickerChoices::RememberAutoConfirm(checked);
        m_ok->setEnabled(!checked);
    });
    connect(m_ok, &PictureButton::clicked, this, &PickerWindow::Confirm);
    connect(m_cancel, &PictureButton::clicked, this, &PickerWindow::Cancel);
    for (QWidget* control : {static_cast<QWidget*>(m_hexs), static_cast<QWidget*>(m_autoOk),
                             static_cast<QWidget*>(m_magnifierBox), static_cast<QWidget*>(m_drag),
                             static_cast<QWidget*>(m_autoGet), static_cast<QWidget*>(m_sideBox)})
        control->installEventFilter(this);

    PaintFaces();
    if (!m_screen->Available())
        SayUnreadable();

    // The form's place, on the screen the user is working on.
    const QScreen* working = QGuiApplication::screenAt(QCursor::pos());
    if (!working)
        working = QGuiApplication::primaryScreen();
    if (working)
        move(working->availableGeometry().topLeft() + QPoint(50, 50));
}

PickerWindow::~PickerWindow()
{
    if (!m_left) {
        m_left = true;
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
    if (!m_left)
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
        connect(shown, &PickerPicture::Pressed, this, [this](QPoint spot) {
            FollowPointer(spot);
            if (!m_dragging)
                StartDragging({});
            Sample();
        });
        connect(shown, &PickerPicture::Moved, this, [this](QPoint spot) {
            FollowPointer(spot);
            if (m_dragging)
                Sample();
        });
        connect(shown, &PickerPicture::Released, this, [this](QPoint spot) {
            FollowPointer(spot);
            if (!m_dragging)
                return;
            Sample();
            EndDragging({});
        });
        connect(shown, &PickerPicture::Wheeled, this, &PickerWindow::ChangeZoom);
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
    if (m_left)
        return;
    switch (pick.outcome) {
    case ScreenPortal::Outcome::Done:
        ShowColor(FromQColor(pick.color));
        if (m_autoOk->isChecked())
            Confirm();
        break;
    case ScreenPortal::Outcome::Refused:
        Cancel();
        break;
    case ScreenPortal::Outcome::Failed:
    case ScreenPortal::Outcome::Missing:
        m_portal = nullptr;
        m_screen = std::make_unique<UnreadableScreen>();
        SayUnreadable();
        break;
    }
}

bool PickerWindow::IsPicking() const
{
    return m_dragging || m_timer->isActive();
}

void PickerWindow::Sample()
{
    // The square around the pointer comes in the same read as its centre pixel.
    const bool magnify = m_magnifierBox->isChecked() && IsPicking();
    const int radius = magnify ? Magnifier::Radius(m_zoom, m_side) : m_side / 2;
    const std::optional<ScreenPixel::Sight> sight = m_screen->Look(radius);
    const std::optional<std::int32_t> color =
        sight ? AreaAverage::Average(sight->area, m_side) : std::nullopt;
    if (!color) {
        // Nothing is made up: the last colour stays.
        if (!m_screen->Available())
            SayUnreadable();
        return;
    }
    // The view first: the server moves it while this side writes the colour text.
    if (magnify)
        ShowMagnifier(*sight, *color);
    ShowColor(*color);
}

void PickerWindow::ChangeZoom(int steps)
{
    const int zoom = PickerChoices::NextZoom(m_zoom, steps);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    PickerChoices::RememberZoom(zoom);
    if (IsPicking() && m_magnifierBox->isChecked())
        Sample();
}

void PickerWindow::SetSide(int side)
{
    const int index = m_sideBox->findData(side);
    if (index < 0)
        return;
    m_sideBox->setCurrentIndex(index);
    if (side == m_side)
        return;
    m_side = side;
    PickerChoices::RememberSide(side);
    if (IsPicking())
        Sample();
}

bool PickerWindow::CopyAs(ColorTexts::Form form)
{
    if (!m_sampledHere) {
        m_hint->setText(QStringLiteral("尚未取色"));
        return false;
    }
    const QString text = ColorTexts::Text(m_host.Picking().sampledColor, form);
    QGuiApplication::clipboard()->setText(text);
    const QString shortName =
        form == ColorTexts::Form::Hex
            ? QStringLiteral("#RRGGBB")
            : text.left(text.indexOf(QLatin1Char('('))) + QStringLiteral("()");
    m_hint->setText(QStringLiteral("已复制 %1").arg(shortName));
    return true;
}

void PickerWindow::ShowCopyMenu(QPoint at)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("CopyMenu"));
    for (const CopyForm& copy : kCopyForms) {
        QAction* action = menu.addAction(QString::fromUtf8(copy.caption),
                                         [this, form = copy.form] { CopyAs(form); });
        action->setShortcut(QKeySequence(copy.key));
        action->setEnabled(m_sampledHere);
    }
    menu.exec(m_hexs->mapToGlobal(at));
}

void PickerWindow::FollowPointer(QPoint pictureSpot)
{
    if (!m_portal)
        return;
    m_realSpot = pictureSpot;
    // The compositor repeats the pointer's place (on a release, a key's focus change); only
    // a place of its own ends a nudge.
    if (m_heldAt == pictureSpot)
        return;
    m_heldAt.reset();
    m_portal->SetPointer(pictureSpot);
}

void PickerWindow::FollowPointer(QPointF global)
{
    if (!m_portal || !m_portal->HasPicture())
        return;
    // The picker is part of the first picture's window, which saw the fraction.
    if (!m_pictures.empty())
        global = m_pictures.front()->ExactGlobal(global);
    FollowPointer(m_portal->PictureSpot(global));
}

void PickerWindow::ShowColor(std::int32_t color)
{
    m_host.Picking().sampledColor = color;
    m_sampledHere = true;
    m_p->SetBackground(ToQColor(color));
    // A pixel is never negative, so the conversion has nothing to report.
    const QString text = QString::fromStdString(ColorValue::ToText(color));
    if (m_hexs->text() != text)
        m_hexs->setText(text);
}

void PickerWindow::ShowMagnifier(const ScreenPixel::Sight& sight, std::int32_t color)
{
    if (!m_pictures.empty()) {
        for (const auto& picture : m_pictures)
            picture->ShowMagnifier(sight, color, m_zoom, m_side);
        return;
    }
    // The view is placed in logical pixels, beside the device pixel that was read. The
    // screens' places are known here; asking the server where the pointer is would cost a
    // second trip to it on every sample. Each X screen of a server is a desktop of its own,
    // whose screens Qt lists together, in the server's order.
    std::vector<QList<QScreen*>> desktops;
    for (QScreen* screen : QGuiApplication::screens()) {
        const bool listed =
            std::any_of(desktops.begin(), desktops.end(),
                        [&](const QList<QScreen*>& d) { return d.contains(screen); });
        if (!listed)
            desktops.push_back(screen->virtualSiblings());
    }
    const std::size_t desktop = static_cast<std::size_t>(sight.desktop);
    QScreen* onScreen = nullptr;
    std::optional<QPoint> logical;
    for (QScreen* screen :
         desktop < desktops.size() ? desktops[desktop] : QGuiApplication::screens()) {
        if (ScreenPixel::DeviceGeometry(*screen).contains(sight.pointer)) {
            onScreen = screen;
            logical = PointerPlace::LogicalPoint(sight.pointer, screen->geometry(),
                                                 screen->devicePixelRatio())
                          .toPoint();
            break;
        }
    }
    if (!m_magnifier)
        m_magnifier = std::make_unique<MagnifierWindow>();
    if (!logical) {
        logical = QCursor::pos();
        onScreen = QGuiApplication::screenAt(*logical);
    }
    m_magnifier->Show(sight, color, *logical, onScreen, m_zoom, m_side);
}

void PickerWindow::HideMagnifier()
{
    if (m_magnifier)
        m_magnifier->hide();
    for (const auto& picture : m_pictures)
        picture->HideMagnifier();
}

void PickerWindow::Confirm()
{
    if (m_left)
        return;
    // Nothing sampled in this opening: an earlier colour, or the black of program start,
    // would land in the field as if it had been picked. A screen that cannot be read will
    // give none, so the picker closes; otherwise it stays, and says why nothing was written.
    if (!m_sampledHere) {
        if (!m_screen->Available()) {
            Leave();
            QDialog::done(Rejected);
        } else {
            m_hint->setText(QString::fromUtf8(kNothingSampled));
        }
        return;
    }
    Leave();
    m_host.ApplyPickedColor(m_field, m_host.Picking().sampledColor);
    QDialog::done(Accepted);
}

void PickerWindow::Cancel()
{
    reject();
}

void PickerWindow::done(int result)
{
    Leave();
    QDialog::done(result);
}

void PickerWindow::Leave()
{
    if (m_left)
        return;
    m_left = true;
    m_timer->stop();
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

void PickerWindow::StartDragging(QPointF global)
{
    if (!global.isNull())
        FollowPointer(global);
    m_p->SetPictureShown(false);
    m_p->setCursor(PickerCrosshair::Cursor());
    // Over the picture the pointer is the picture's to report; a grab would take it away.
    if (m_pictures.empty())
        m_p->grabMouse();
    m_dragging = true;
}

void PickerWindow::EndDragging(QPointF global)
{
    // The release's own place: the pointer may have moved since the last motion event.
    if (m_dragging && !global.isNull() && m_portal) {
        FollowPointer(global);
        Sample();
    }
    m_p->SetPictureShown(true);
    m_dragging = false;
    if (QWidget::mouseGrabber() == m_p)
        m_p->releaseMouse();
    if (!IsPicking())
        HideMagnifier();
    if (m_autoOk->isChecked())
        Confirm();
}

void PickerWindow::StopAutomatic()
{
    m_timer->stop();
    m_drag->setChecked(true);
    if (!IsPicking())
        HideMagnifier();
}

void PickerWindow::SayUnreadable()
{
    if (m_saidUnreadable)
        return;
    m_saidUnreadable = true;
    m_hint->setText(QStringLiteral("无法读取屏幕颜色"));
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
    // The remembered mode: automatic sampling starts with the opening.
    if (m_autoGet->isChecked() && !m_timer->isActive() && !m_left)
        m_timer->start();
}

void PickerWindow::keyPressEvent(QKeyEvent* event)
{
    if (HandleKeyPress(*event))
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
        ChangeZoom(steps);
    event->accept();
}

void PickerWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Keys released on the buttons or `P` end up here too; those controls take no keys.
    const QWidget* focus = focusWidget();
    if ((focus == nullptr || focus == this) && HandleKeyRelease(*event))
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
        return HandleKeyPress(event);
    if (event.type() == QEvent::KeyRelease)
        return HandleKeyRelease(event);
    return false;
}

bool PickerWindow::HandleKeyPress(const QKeyEvent& event)
{
    if (m_left)
        return false;
    if (HandleArrow(event))
        return true;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    switch (event.key()) {
    case Qt::Key_Escape:
        Cancel();
        return true;
    case Qt::Key_1:
    case Qt::Key_3:
    case Qt::Key_5:
    case Qt::Key_9:
        SetSide(event.key() - Qt::Key_0);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ChangeZoom(1);
        return true;
    case Qt::Key_Minus:
        ChangeZoom(-1);
        return true;
    default:
        break;
    }
    for (const CopyForm& copy : kCopyForms) {
        if (event.key() == copy.key && !event.modifiers().testFlag(Qt::ShiftModifier)) {
            CopyAs(copy.form);
            return true;
        }
    }
    return false;
}

bool PickerWindow::HandleArrow(const QKeyEvent& event)
{
    if (m_left || !IsPicking())
        return false;
    const int step = event.modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    switch (event.key()) {
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, -step};
        break;
    case Qt::Key_Down:
        by = {0, step};
        break;
    default:
        return false;
    }
    // On the picture the real pointer stays where it is: the nudge holds until it moves.
    if (m_portal && !m_heldAt)
        m_heldAt = m_realSpot;
    // Read at once: the pointer's own motion event may come later, or not at all.
    if (m_screen->MovePointer(by))
        Sample();
    return true;
}

bool PickerWindow::HandleKeyRelease(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return false;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Confirm();
        return true;
    case Qt::Key_F2:
        StopAutomatic();
        if (m_autoOk->isChecked())
            Confirm();
        return true;
    default:
        return false;
    }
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
