#pragma once

#include "ColorTexts.h"

#include <QPoint>
#include <Qt>
#include <cstdint>
#include <optional>

namespace lumetrix {

// One opening of the picker as state, without a window or a screen: whether it samples on
// its timer or while dragging, what the last sample in this opening found, where an arrow
// key's nudge holds the pointer, the zoom and the averaged square, and whether it has
// confirmed or cancelled. It is told what the user did (pointer places, buttons, keys, wheel
// steps) and what each read of the screen found, and tells its `Effects` what to read, what
// to show and what to write. The window builds the form and reads the screen around it.
class PickerStateMachine final {
public:
    enum class Mode { Drag, Automatic };
    // What the hint line says besides its form text.
    enum class Hint { Unreadable, NothingSampled, NothingToCopy };

    // What the user chose, kept between openings.
    struct Choices {
        Mode mode = Mode::Drag;
        bool autoConfirm = true;
        bool magnifier = true;
        int zoom = 8; // 4, 8, 16 or 32
        int side = 1; // the averaged square: 1, 3, 5 or 9 device pixels
    };

    // One read of the screen to make: the colour of the `side` square round the pointer and,
    // when the magnifier shows, the pixels it shows at `zoom`.
    struct Look {
        int side = 1;
        std::optional<int> zoom;
    };

    // What a read found. No colour when the screen gave no pixel or when the pointer is over
    // one of the picker's own windows (its dialog or the magnifier), whose pixels are never
    // a colour the user pointed at.
    struct Reading {
        std::optional<std::int32_t> color;
        bool overOwnWindow = false;
        bool screenReadable = true;
    };

    struct Key {
        int key = 0; // Qt::Key
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat = false;
    };

    // The keys that copy the colour as text.
    struct CopyKey {
        ColorTexts::Form form;
        Qt::Key key;
    };
    static constexpr CopyKey kCopyKeys[] = {{ColorTexts::Form::Hex, Qt::Key_C},
                                            {ColorTexts::Form::Rgb, Qt::Key_R},
                                            {ColorTexts::Form::Hsl, Qt::Key_H},
                                            {ColorTexts::Form::Oklch, Qt::Key_O}};

    // What the machine asks of the window, the screen and the main window.
    class Effects {
    public:
        virtual ~Effects() = default;

        virtual Reading Read(const Look& look) = 0;
        // The pixels of the last read beside the pointer, framed round the averaged square.
        virtual void ShowMagnifier(std::int32_t color, int zoom, int side) = 0;
        virtual void HideMagnifier() = 0;
        // In `P`, in `Hexs` and as the run's sampledColor.
        virtual void ShowColor(std::int32_t color) = 0;
        virtual void ShowHint(Hint hint) = 0;
        virtual void ShowMode(Mode mode) = 0;
        // `P` without its picture, the cross-hair as the pointer and the mouse held, or back.
        virtual void ShowDragging(bool dragging) = 0;
        // Samples every 10 ms, and takes the wheel's turns wherever the pointer is.
        virtual void SampleOnTimer(bool on) = 0;
        // Moves the pointer by device pixels; false where it cannot be moved.
        virtual bool MovePointer(QPoint by) = 0;
        // Where the pointer is on the portal's picture, read from there on.
        virtual void PlacePointer(QPoint spot) = 0;
        // Shows the choices in the form and keeps them for the next opening.
        virtual void ChoicesChanged(const Choices& choices) = 0;
        virtual void Copy(std::int32_t color, ColorTexts::Form form) = 0;
        // Hides the picker and what it shows and restores the main window.
        virtual void Leave() = 0;
        virtual void Apply(std::int32_t color) = 0;
        virtual void Close(bool accepted) = 0;

    protected:
        Effects() = default;
        Effects(const Effects&) = default;
        Effects& operator=(const Effects&) = default;
    };

    PickerStateMachine(Effects& effects, const Choices& choices, bool screenReadable);

    // The window has been set up, and then shown: the remembered mode starts with it.
    void SetUp();
    void Shown();

    void ChooseMode(Mode mode);
    void SetAutoConfirm(bool on);
    void SetMagnifier(bool on);
    // `steps` along the zooms 4, 8, 16, 32 (kept at the ends).
    void ChangeZoom(int steps);
    // False when `side` is not one of the offered squares.
    bool SetSide(int side);

    // The cross-hair box `P`; with the portal's picture, the pointer's spot on it.
    void PressOnCrosshair(std::optional<QPoint> spot);
    void CrosshairMoved(std::optional<QPoint> spot);
    void ReleaseOnCrosshair(std::optional<QPoint> spot);
    // The portal's picture, at the spot under the pointer.
    void PressOnPicture(QPoint spot);
    void PictureMoved(QPoint spot);
    void ReleaseOnPicture(QPoint spot);
    void Tick();
    void Sample();

    // Arrows and the keys of the choices on press, Enter and F2 on release; true when used.
    bool KeyPressed(const Key& key);
    bool KeyReleased(const Key& key);
    bool CopyAs(ColorTexts::Form form);

    // The desktop's own picker gave a colour, or the screen can no longer be read.
    void Picked(std::int32_t color);
    void ScreenLost();

    void Confirm();
    void Cancel();
    // The window closes some other way (its close box, its destruction).
    void Closing();

    Mode CurrentMode() const { return m_mode; }
    const Choices& CurrentChoices() const { return m_choices; }
    bool Dragging() const { return m_dragging; }
    bool SamplingOnTimer() const { return m_sampling; }
    // Dragging or sampling on the timer: the magnifier shows and the arrow keys move.
    bool Picking() const { return m_dragging || m_sampling; }
    std::optional<std::int32_t> SampledColor() const { return m_color; }
    bool Left() const { return m_left; }

private:
    void StartDragging();
    void EndDragging(std::optional<QPoint> spot);
    void StopSampling();
    void SeePointer(QPoint spot);
    bool Nudge(const Key& key);
    void SayUnreadable();
    void Leave();
    void ShowColor(std::int32_t color);

    Effects& m_effects;
    Choices m_choices; // as chosen, and remembered
    Mode m_mode;       // in force and shown: F2 returns to drag mode without choosing it
    bool m_readable;
    bool m_sampling = false;
    bool m_dragging = false;
    bool m_left = false;
    bool m_saidUnreadable = false;
    std::optional<std::int32_t> m_color; // sampled in this opening
    std::optional<QPoint> m_realSpot;    // where the pointer was last seen on the picture
    std::optional<QPoint> m_heldAt;      // where it was when the arrow keys nudged it
};

} // namespace lumetrix
