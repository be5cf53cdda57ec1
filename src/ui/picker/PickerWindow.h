#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace lumetrix {

class CrosshairBox;
class DrawingBoard;
class PickerHost;
class PictureButton;
class ScreenPixel;

// Takes the colour of any pixel of the screen for one field of the main window, named by
// its tag: by dragging from the cross-hair `P`, or every 10 ms until F2 freezes it.
// Confirming hands the last sampled colour to the host; the main window is minimised
// while the picker is open and restored however it closes.
class PickerWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PickerWindow)

public:
    static constexpr int kAutoInterval = 10; // ms between automatic samples
    static constexpr QSize kClientSize{272, 98};

    // `screen` reads the pixels; by default the way this session allows.
    PickerWindow(PickerHost& host, QString tag, std::unique_ptr<ScreenPixel> screen = {});
    ~PickerWindow() override;

    // For a section tag sets currentSection, then minimises the main window and runs the
    // picker; returns when it has closed.
    static void Open(PickerHost& host, const QString& tag);

    const QString& Tag() const { return m_tag; }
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
    void StartDragging();
    void EndDragging();
    void StopAutomatic();
    void SayUnreadable();
    // Hides the window and restores the main window, once per opening.
    void Leave();
    void PaintFaces();

    PickerHost& m_host;
    const QString m_tag;
    std::unique_ptr<ScreenPixel> m_screen;
    bool m_dragging = false;
    bool m_left = false;
    bool m_saidUnreadable = false;
    bool m_sampledHere = false; // a pixel was read in this opening

    QLineEdit* m_hexs;
    QLabel* m_hint;
    DrawingBoard* m_faceBoard;
    CrosshairBox* m_p;
    QCheckBox* m_autoOk;
    QRadioButton* m_drag;
    QRadioButton* m_autoGet;
    PictureButton* m_cancel;
    PictureButton* m_ok;
    QTimer* m_timer;
};

} // namespace lumetrix
