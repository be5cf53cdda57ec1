#pragma once

#include "HyperlinkLabel.h"

#include <QDialog>

class QLabel;

namespace lumetrix {

class DrawingBoard;
class PictureButton;

// The product title, a notice to the users, the maker's credits with a mail and a web link,
// and `ok`. It changes nothing elsewhere.
class AboutWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutWindow)

public:
    static constexpr int kClientWidth = 274;
    static constexpr int kClientHeight = 172;

    // Opened without an owner window but centred over `mainWindow`. `opener` opens the
    // links; left out, the desktop's mail program and browser do.
    explicit AboutWindow(const QWidget* mainWindow, LinkOpener opener = {});

private:
    void PaintFaces();

    DrawingBoard* m_board = nullptr;
    PictureButton* m_ok = nullptr;
};

} // namespace lumetrix
