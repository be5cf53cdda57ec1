#pragma once

#include "ColorTexts.h"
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
class PickerWindow final : public QDialog {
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
    bool IsPicking() const;
    // The picker's keys, from wherever they were typed: arrows on press, Enter and F2 on
    // release. True when the key was used.
    bool TakeKey(const QKeyEvent& event);

    Field Target() const { return m_field; }
    bool Dragging() const { return m_dragging; }
    int Zoom() const { return m_zoom; }
    int Side() const { return m_side; }
    const ScreenPixel& Screen() const { return *m_screen; }

    // Reads the pixel under the pointer (or the average of the square around it) into
    // sampledColor, `P` and `Hexs`.
    void Sample();
    void Confirm();
    void Cancel();
    // The magnifier's zoom, 4, 8, 16 or 32; `steps` up or down the list.
    void ChangeZoom(int steps);
    // The side of the averaged square: 1, 3, 5 or 9.
    void SetSide(int side);
    // Copies the colour sampled in this opening to the clipboard as text of that form.
    bool CopyAs(ColorTexts::Form form);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter confirms; F2 stops automatic sampling and confirms when AutoOK is checked.
    bool HandleKeyRelease(const QKeyEvent& event);
    // Escape, the arrows, 1/3/5/9, +/- and the copy keys C, R, H, O.
    bool HandleKeyPress(const QKeyEvent& event);
    bool HandleArrow(const QKeyEvent& event);
    // The pointer seen at a global logical place over the portal's picture. A nudge by the
    // arrow keys holds until the pointer really moves from where it was.
    void FollowPointer(QPoint pictureSpot);
    void FollowPointer(QPointF global);
    void ShowCopyMenu(QPoint at);
    void ShowPicture();
    void PickWithPortal();
    void ShowColor(std::int32_t color);
    void ShowMagnifier(const ScreenPixel::Sight& sight, std::int32_t color);
    void HideMagnifier();
    void StartDragging(QPointF global);
    void EndDragging(QPointF global);
    void StopAutomatic();
    void SayUnreadable();
    // Hides the window and restores the main window, once per opening.
    void Leave();
    void PaintFaces();

    PickerHost& m_host;
    const Field m_field;
    std::unique_ptr<ScreenPixel> m_screen;
    PortalScreen* m_portal = nullptr; // m_screen, on the portal's route
    std::optional<QPoint> m_realSpot; // where the pointer was last seen on the picture
    std::optional<QPoint> m_heldAt;   // where it was when the arrow keys nudged it
    int m_zoom;
    int m_side;
    bool m_dragging = false;
    bool m_left = false;
    bool m_saidUnreadable = false;
    bool m_sampledHere = false; // a pixel was read in this opening
    bool m_pickColorInstead = false;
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
};

} // namespace lumetrix
