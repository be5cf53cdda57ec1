#include "PickerStateMachine.h"

#include "PickerChoices.h"

namespace lumetrix {

PickerStateMachine::PickerStateMachine(Effects& effects, const Choices& choices,
                                       bool screenReadable)
    : m_effects(effects), m_choices(choices), m_mode(choices.mode), m_readable(screenReadable)
{}

void PickerStateMachine::SetUp()
{
    if (!m_readable)
        SayUnreadable();
}

void PickerStateMachine::Shown()
{
    if (m_mode == Mode::Automatic && !m_sampling && !m_left) {
        m_sampling = true;
        m_effects.SampleOnTimer(true);
    }
}

void PickerStateMachine::ChooseMode(Mode mode)
{
    if (m_left)
        return;
    m_mode = mode;
    if (m_choices.mode != mode) {
        m_choices.mode = mode;
        m_effects.ChoicesChanged(m_choices);
    }
    if (mode == Mode::Automatic) {
        m_sampling = true;
        m_effects.SampleOnTimer(true);
    } else {
        // The mode shown is the mode in force: drag mode samples only while dragging.
        StopSampling();
    }
}

void PickerStateMachine::SetAutoConfirm(bool on)
{
    m_choices.autoConfirm = on;
    m_effects.ChoicesChanged(m_choices);
}

void PickerStateMachine::SetMagnifier(bool on)
{
    m_choices.magnifier = on;
    m_effects.ChoicesChanged(m_choices);
    if (on && Picking())
        Sample();
    else
        m_effects.HideMagnifier();
}

void PickerStateMachine::ChangeZoom(int steps)
{
    const int zoom = PickerChoices::NextZoom(m_choices.zoom, steps);
    if (zoom == m_choices.zoom)
        return;
    m_choices.zoom = zoom;
    m_effects.ChoicesChanged(m_choices);
    if (Picking() && m_choices.magnifier)
        Sample();
}

bool PickerStateMachine::SetSide(int side)
{
    if (!PickerChoices::IsSide(side))
        return false;
    if (side == m_choices.side)
        return true;
    m_choices.side = side;
    m_effects.ChoicesChanged(m_choices);
    if (Picking())
        Sample();
    return true;
}

void PickerStateMachine::PressOnCrosshair(std::optional<QPoint> spot)
{
    if (spot)
        SeePointer(*spot);
    StartDragging();
}

void PickerStateMachine::CrosshairMoved(std::optional<QPoint> spot)
{
    if (!m_dragging)
        return;
    if (spot)
        SeePointer(*spot);
    Sample();
}

void PickerStateMachine::ReleaseOnCrosshair(std::optional<QPoint> spot)
{
    EndDragging(spot);
}

void PickerStateMachine::PressOnPicture(QPoint spot)
{
    SeePointer(spot);
    if (!m_dragging)
        StartDragging();
    Sample();
}

void PickerStateMachine::PictureMoved(QPoint spot)
{
    SeePointer(spot);
    if (m_dragging)
        Sample();
}

void PickerStateMachine::ReleaseOnPicture(QPoint spot)
{
    SeePointer(spot);
    if (!m_dragging)
        return;
    Sample();
    EndDragging(std::nullopt);
}

void PickerStateMachine::Tick()
{
    if (m_sampling)
        Sample();
}

void PickerStateMachine::Sample()
{
    // The square round the pointer comes in the same read as its centre pixel.
    const bool magnify = m_choices.magnifier && Picking();
    Look look;
    look.side = m_choices.side;
    if (magnify)
        look.zoom = m_choices.zoom;
    const Reading reading = m_effects.Read(look);
    if (!reading.screenReadable) {
        m_readable = false;
        SayUnreadable();
    }
    // Nothing is made up, and nothing is taken from the picker's own windows: the last
    // colour stays.
    if (!reading.color)
        return;
    // The view first: the server moves it while this side writes the colour text.
    if (magnify)
        m_effects.ShowMagnifier(*reading.color, m_choices.zoom, m_choices.side);
    ShowColor(*reading.color);
}

bool PickerStateMachine::KeyPressed(const Key& key)
{
    if (m_left)
        return false;
    if (Nudge(key))
        return true;
    const Qt::KeyboardModifiers modifiers =
        key.modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key.key) {
    case Qt::Key_Escape:
        Cancel();
        return true;
    case Qt::Key_1:
    case Qt::Key_3:
    case Qt::Key_5:
    case Qt::Key_9:
        SetSide(key.key - Qt::Key_0);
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
    for (const CopyKey& copy : kCopyKeys) {
        if (key.key == copy.key && !key.modifiers.testFlag(Qt::ShiftModifier)) {
            CopyAs(copy.form);
            return true;
        }
    }
    return false;
}

bool PickerStateMachine::Nudge(const Key& key)
{
    if (!Picking())
        return false;
    const int step = key.modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    switch (key.key) {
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
    if (!m_heldAt)
        m_heldAt = m_realSpot;
    // Read at once: the pointer's own motion event may come later, or not at all.
    if (m_effects.MovePointer(by))
        Sample();
    return true;
}

bool PickerStateMachine::KeyReleased(const Key& key)
{
    if (key.autoRepeat)
        return false;
    switch (key.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Confirm();
        return true;
    case Qt::Key_F2:
        // Freezes the colour in drag mode; the mode chosen for the next opening stays.
        if (!m_left) {
            StopSampling();
            m_mode = Mode::Drag;
            m_effects.ShowMode(Mode::Drag);
        }
        if (m_choices.autoConfirm)
            Confirm();
        return true;
    default:
        return false;
    }
}

bool PickerStateMachine::CopyAs(ColorTexts::Form form)
{
    if (!m_color) {
        m_effects.ShowHint(Hint::NothingToCopy);
        return false;
    }
    m_effects.Copy(*m_color, form);
    return true;
}

void PickerStateMachine::Picked(std::int32_t color)
{
    if (m_left)
        return;
    ShowColor(color);
    if (m_choices.autoConfirm)
        Confirm();
}

void PickerStateMachine::ScreenLost()
{
    m_readable = false;
    SayUnreadable();
}

void PickerStateMachine::Confirm()
{
    if (m_left)
        return;
    // Nothing sampled in this opening: an earlier colour, or the black of program start,
    // would land in the field as if it had been picked. A screen that cannot be read will
    // give none, so the picker closes; otherwise it stays, and says why nothing was written.
    if (!m_color) {
        if (!m_readable) {
            Leave();
            m_effects.Close(false);
        } else {
            m_effects.ShowHint(Hint::NothingSampled);
        }
        return;
    }
    Leave();
    m_effects.Apply(*m_color);
    m_effects.Close(true);
}

void PickerStateMachine::Cancel()
{
    Leave();
    m_effects.Close(false);
}

void PickerStateMachine::Closing()
{
    Leave();
}

void PickerStateMachine::StartDragging()
{
    m_effects.ShowDragging(true);
    m_dragging = true;
}

void PickerStateMachine::EndDragging(std::optional<QPoint> spot)
{
    // The release's own place: the pointer may have moved since the last motion event.
    if (m_dragging && spot) {
        SeePointer(*spot);
        Sample();
    }
    m_effects.ShowDragging(false);
    m_dragging = false;
    if (!Picking())
        m_effects.HideMagnifier();
    if (m_choices.autoConfirm)
        Confirm();
}

void PickerStateMachine::StopSampling()
{
    if (m_sampling) {
        m_sampling = false;
        m_effects.SampleOnTimer(false);
    }
    if (!Picking())
        m_effects.HideMagnifier();
}

void PickerStateMachine::SeePointer(QPoint spot)
{
    m_realSpot = spot;
    // The compositor repeats the pointer's place (on a release, a key's focus change); only
    // a place of its own ends a nudge.
    if (m_heldAt == spot)
        return;
    m_heldAt.reset();
    m_effects.PlacePointer(spot);
}

void PickerStateMachine::SayUnreadable()
{
    if (m_saidUnreadable)
        return;
    m_saidUnreadable = true;
    m_effects.ShowHint(Hint::Unreadable);
}

void PickerStateMachine::Leave()
{
    if (m_left)
        return;
    m_left = true;
    m_sampling = false;
    m_effects.Leave();
}

void PickerStateMachine::ShowColor(std::int32_t color)
{
    m_color = color;
    m_effects.ShowColor(color);
}

} // namespace lumetrix
