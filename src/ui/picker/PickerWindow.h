#pragma once

#include "ScreenPixel.h"
#include "model/Fields.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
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

// Takes the colour of any pixel of the screen for one field of the main window, named by
// its tag: by dragging from the cross-hair `P`, or every 10 ms until F2 freezes it.
// Confirming hands the last sampled colour to the host; the main window is minimised
// while the picker is open and restored however it closes. Where the screen cannot be
// read directly, the desktop portal's picture of it is shown full screen and picked from.
// While picking, a magnifier follows the pointer and the arrow keys move the pointer by
// one device pixel (ten with Shift).
class PickerWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerWindow)

public:
    static constexpr int kAutoInterval = 10; // ms between automatic samples
    static constexpr QSize kClientSize{272, 98};
    // How long the desktop may take to hand over the screen (it may ask the user first),
    // and to let the user click a colour with its own picker.
    static constexpr int kScreenshotTimeout = 60000;
    static constexpr int kPickColorTimeout = 120000;

    // `screen` reads the pixels; by default the way this session allows.
    PickerWindow(PickerHost& host, Field field, std::unique_ptr<ScreenPixel> screen = {});
    ~PickerWindow() override;

    // For a section tag sets currentSection, then minimises the main window and runs the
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

    // Reads the pixel under the pointer into sampledColor, `P` and `Hexs`.
    void Sample();
    void Confirm();
    void Cancel();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter confirms; F2 stops automatic sampling and confirms when AutoOK is checked.
    bool HandleKeyRelease(const QKeyEvent& event);
    bool HandleArrow(const QKeyEvent& event);
    void ShowPicture();
    void PickWithPortal();
    void ShowColor(std::int32_t color);
    void ShowMagnifier(const ScreenPixel::Sight& sight);
    void HideMagnifier();
    void StartDragging();
    void EndDragging();
    void StopAutomatic();
    void SayUnreadable();
    // Hides the window and restores the main window, once per opening.
    void Leave();
    void PaintFaces();

    PickerHost& m_host;
    const Field m_field;
    std::unique_ptr<ScreenPixel> m_screen;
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
    QRadioButton* m_drag;
    QRadioButton* m_autoGet;
    PictureButton* m_cancel;
    PictureButton* m_ok;
    QTimer* m_timer;
};

} // namespace lumetrix
