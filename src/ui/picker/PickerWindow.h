#pragma once

#include "ColorTexts.h"
#include "PickerStateMachine.h"
#include "ScreenPixel.h"
#include "model/Fields.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace lumetrix {

class CrosshairBox;
class DrawingBoard;
class MagnifierWindow;
class PickerHost;
class PickerPicture;
class PictureButton;
class PortalScreen;

// Takes the colour of any pixel of the screen, or the average of a square of 3, 5 or 9
// device pixels around it, for one field of the main window: by dragging
// from the cross-hair `P`, or every 10 ms until F2 freezes it. Confirming hands the last
// colour sampled in this opening to the host (nothing, and says so, before the first
// sample); Escape cancels. The main window is minimised while the picker is open and
// restored however it closes. Where the screen cannot be read directly, the desktop
// portal's picture of it is shown full screen, with the picker on it, and picked from.
// While picking, a magnifier follows the pointer (zoom by the wheel or +/-), and the arrow
// keys move the pointer by one device pixel (ten with Shift). The value box copies the
// colour as rgb(), hsl() or oklch() text on request; only #RRGGBB goes into a field.
//
// The window is the form and the screen's routes: what happens when is decided by its
// PickerStateMachine, which it tells what the user did and what the screen showed.
class PickerWindow final : public QDialog, private PickerStateMachine::Effects {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerWindow)

public:
    static constexpr int kAutoInterval = 10; // ms between automatic samples
    static constexpr QSize kClientSize{272, 98};
    // Said when a colour is confirmed before anything was sampled in this opening.
    static constexpr const char* kNothingSampled = "尚未取色，未写入颜色";
    // How long the desktop may take to hand over the screen (it may ask the user first),
    // and to let the user click a colour with its own picker.
    static constexpr int kScreenshotTimeout = 60000;
    static constexpr int kPickColorTimeout = 120000;

    // `screen` reads the pixels; by default the way this session allows
    // (ScreenPixel::ForSession).
    PickerWindow(PickerHost& host, Field field, std::unique_ptr<ScreenPixel> screen = {});
    ~PickerWindow() override;

    // For a section colour sets currentSection, then minimises the main window and runs the
    // picker; returns when it has closed.
    static void Open(PickerHost& host, Field field);
    // Runs the picker until it closes, over the portal's picture where that is the route;
    // returns the dialog result.
    int Run();

    // The picture windows of this opening (none unless the portal route has a picture).
    std::vector<PickerPicture*> Pictures() const;
    // The magnifier's own window (X11 and other directly read screens); null until needed.
    MagnifierWindow* MagnifierView() const { return m_magnifier.get(); }
    // Dragging or sampling automatically: the magnifier shows and the arrow keys move.
    bool IsPicking() const { return m_machine.Picking(); }
    // The picker's keys, from wherever they were typed: arrows on press, Enter and F2 on
    // release. True when the key was used.
    bool TakeKey(const QKeyEvent& event);

    Field Target() const { return m_field; }
    bool Dragging() const { return m_machine.Dragging(); }
    int Zoom() const { return m_machine.CurrentChoices().zoom; }
    int Side() const { return m_machine.CurrentChoices().side; }
    const ScreenPixel& Screen() const { return *m_screen; }

    // Reads the pixel under the pointer (or the average of the square around it) into
    // sampledColor, `P` and `Hexs`.
    void Sample() { m_machine.Sample(); }
    void Confirm() { m_machine.Confirm(); }
    void Cancel() { m_machine.Cancel(); }
    // The magnifier's zoom, 4, 8, 16 or 32; `steps` up or down the list.
    void ChangeZoom(int steps) { m_machine.ChangeZoom(steps); }
    // The side of the averaged square: 1, 3, 5 or 9.
    void SetSide(int side) { m_machine.SetSide(side); }
    // Copies the colour sampled in this opening to the clipboard as text of that form.
    bool CopyAs(ColorTexts::Form form) { return m_machine.CopyAs(form); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // PickerStateMachine::Effects
    PickerStateMachine::Reading Read(const PickerStateMachine::Look& look) override;
    void ShowMagnifier(std::int32_t color, int zoom, int side) override;
    void HideMagnifier() override;
    void ShowColor(std::int32_t color) override;
    void ShowHint(PickerStateMachine::Hint hint) override;
    void ShowMode(PickerStateMachine::Mode mode) override;
    void ShowDragging(bool dragging) override;
    void SampleOnTimer(bool on) override;
    bool MovePointer(QPoint by) override;
    void PlacePointer(QPoint spot) override;
    void ChoicesChanged(const PickerStateMachine::Choices& choices) override;
    void Copy(std::int32_t color, ColorTexts::Form form) override;
    void Leave() override;
    void Apply(std::int32_t color) override;
    void Close(bool accepted) override;

    void BuildForm(const PickerStateMachine::Choices& choices);
    void Connect();
    // The pointer's spot on the portal's picture for a global logical place; nothing on
    // other routes.
    std::optional<QPoint> PictureSpot(QPointF global) const;
    // Whether the pointer of a read is over the picker's dialog or its magnifier; one under
    // the magnifier moves it aside.
    bool OverOwnWindow(const ScreenPixel::Sight& sight,
                       const std::optional<ScreenPixel::ScreenPlace>& place);
    void ShowCopyMenu(QPoint at);
    void ShowPicture();
    void PickWithPortal();
    void PaintFaces();

    PickerHost& m_host;
    const Field m_field;
    std::unique_ptr<ScreenPixel> m_screen;
    PortalScreen* m_portal = nullptr; // m_screen, on the portal's route
    bool m_pickColorInstead = false;
    std::optional<ScreenPixel::Sight> m_sight;            // the last read that gave a colour
    std::optional<ScreenPixel::ScreenPlace> m_sightPlace; // where its pointer was
    std::unique_ptr<MagnifierWindow> m_magnifier;
    std::vector<std::unique_ptr<PickerPicture>> m_pictures;

    QLineEdit* m_hexs;
    QLabel* m_hint;
    DrawingBoard* m_faceBoard;
    CrosshairBox* m_p;
    QCheckBox* m_autoOk;
    QCheckBox* m_magnifierBox;
    QComboBox* m_sideBox;
    QRadioButton* m_drag;
    QRadioButton* m_autoGet;
    PictureButton* m_cancel;
    PictureButton* m_ok;
    QTimer* m_timer;
    PickerStateMachine m_machine;
};

} // namespace lumetrix
