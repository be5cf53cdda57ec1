/*
 * Shows a framed tooltip with an icon, a bold shared title and a per-control text for each
 * registered control, in place of Qt's plain tooltip. Add installs this object as an event filter
 * on the control; a ToolTip event then builds a fresh top-level frame near the pointer, and
 * leaving, hiding, clicking, scrolling or a 10-second single-shot timer close it. Only one frame
 * exists at a time, tracked in m_shown and tied to its control through a "control" property.
 */
#include "ui/main/access/TitledTooltips.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace lumetrix {

namespace {

constexpr int kShowMilliseconds = 10000;
constexpr int kIconSize = 16;

// Information and None both map to the information pixmap; None shows no icon at all because Show
// skips setting it.
QStyle::StandardPixmap IconPixmap(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

QLabel* AddLabel(QFrame* tip, const char* name, const QString& text)
{
    auto* label = new QLabel(text, tip);
    label->setObjectName(QString::fromUtf8(name));
    // Plain text, so tooltip texts are never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::ToolTipText);
    return label;
}

} // namespace

TitledTooltips::TitledTooltips(QObject* parent) : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShowMilliseconds);
    connect(&m_hideTimer, &QTimer::timeout, this, &TitledTooltips::Hide);
}

TitledTooltips::~TitledTooltips()
{
    Hide();
    // Controls already destroyed have null pointers and are skipped.
    for (const Tip& tip : m_tips) {
        if (tip.control)
            tip.control->removeEventFilter(this);
    }
}

void TitledTooltips::Add(QWidget* control, const QString& text)
{
    if (!control)
        return;
    // Adding a control twice replaces its text instead of keeping two entries.
    Remove(control);
    QString shown = text;
    // The table joins lines with CR LF; a single LF gives the label one break per line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_tips.push_back({control, shown});
    control->installEventFilter(this);
}

void TitledTooltips::Remove(QWidget* control)
{
    if (!control)
        return;
    const auto tip = std::find_if(m_tips.begin(), m_tips.end(),
                                  [control](const Tip& t) { return t.control == control; });
    if (tip == m_tips.end())
        return;
    // The frame on screen is closed first when it belongs to this control.
    if (m_shown && m_shown->property("control").value<QObject*>() == control)
        Hide();
    control->removeEventFilter(this);
    m_tips.erase(tip);
}

void TitledTooltips::SetTitle(const QString& title, MessageIcon icon)
{
    m_title = title;
    m_icon = icon;
}

std::optional<QString> TitledTooltips::Text(const QWidget* control) const
{
    if (const Tip* tip = Find(control))
        return tip->text;
    return std::nullopt;
}

QFrame* TitledTooltips::Shown() const
{
    return m_shown && m_shown->isVisible() ? m_shown.data() : nullptr;
}

const TitledTooltips::Tip* TitledTooltips::Find(const QObject* control) const
{
    for (const Tip& tip : m_tips) {
        // A destroyed control leaves a null pointer, which must not match a null lookup.
        if (tip.control && tip.control == control)
            return &tip;
    }
    return nullptr;
}

bool TitledTooltips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (const Tip* tip = Find(watched)) {
            Show(*tip, static_cast<QHelpEvent*>(event)->globalPos());
            return true; // no plain tooltip on top of ours
        }
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        // Only the frame of the watched control is closed; events on other controls leave it.
        if (m_shown && m_shown->property("control").value<QObject*>() == watched)
            Hide();
        break;
    default:
        break;
    }
    // False, so the control still handles these events itself.
    return false;
}

void TitledTooltips::Show(const Tip& tip, const QPoint& globalPointer)
{
    Hide();
    // No parent: the frame is its own tooltip window; with WA_DeleteOnClose, closing it deletes
    // it.
    auto* frame = new QFrame(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    frame->setObjectName(QStringLiteral("TitledTooltip"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Remove and eventFilter compare this property with a control to know whose frame is shown.
    frame->setProperty("control", QVariant::fromValue<QObject*>(tip.control.data()));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setBackgroundRole(QPalette::ToolTipBase);
    frame->setAutoFillBackground(true);
    frame->setFont(tip.control->font());

    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setHorizontalSpacing(4);
    auto* icon = AddLabel(frame, "TooltipIcon", {});
    if (m_icon != MessageIcon::None)
        icon->setPixmap(frame->style()->standardIcon(IconPixmap(m_icon)).pixmap(kIconSize));
    QLabel* title = AddLabel(frame, "TooltipTitle", m_title);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(icon, 0, 0);
    layout->addWidget(title, 0, 1);
    // The text spans both columns under icon and title.
    layout->addWidget(AddLabel(frame, "TooltipText", tip.text), 1, 0, 1, 2);
    layout->setColumnStretch(1, 1); // the title stays beside the icon
    frame->adjustSize();

    // Below and beside the pointer, inside the screen.
    QPoint at = globalPointer + QPoint(2, 20);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPointer)) {
        const QRect area = screen->availableGeometry();
        // The std::max keeps clamp's upper bound at or above its lower when the frame is larger
        // than the area; e.g. area x 0 to 1919 and a 300-wide frame put a pointer at 1800 at 1619.
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - frame->width())));
        at.setY(
            std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - frame->height())));
    }
    frame->move(at);
    frame->show();
    m_shown = frame;
    // Each show restarts the 10-second timer.
    m_hideTimer.start();
}

void TitledTooltips::Hide()
{
    m_hideTimer.stop();
    if (m_shown)
        m_shown->close(); // deletes it
    m_shown = nullptr;
}

} // namespace lumetrix
