/*
 * Builds a fixed-size, application-modal about dialog with absolute geometry. It holds a logo, a
 * title over a rule, a wrapped notice and credit lines placed row by row below kFirstLine, and two
 * hyperlink labels that share one opener, which defaults to QDesktopServices. The OK button's face
 * is painted through a hidden DrawingBoard once every child exists. The dialog has no parent, so
 * it is centred over the main window by hand.
 */
#include "AboutWindow.h"

#include "Placement.h"
#include "Version.h"
#include "icons/IconNames.h"
#include "model/ProductSettings.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/FocusRing.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Utf8.h"
#include "ui/toolkit/WrappedLabel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPixmap>

namespace lumetrix {

namespace {

// Plain text format makes the credit texts show literally, even when they hold markup characters.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(at);
    return label;
}

QFrame* AddLine(QWidget* parent, const char* name, const QRect& at)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(at);
    return line;
}

// The credit labels were laid out for shorter texts; they grow to the right to fit ours.
void FitWidth(QLabel* label)
{
    // Only grows the label and keeps its height; the sizeHint width is used when it is wider than
    // the laid-out width.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

} // namespace

// The dialog gets no parent here; mainWindow is used only for centring.
AboutWindow::AboutWindow(const QWidget* mainWindow, LinkOpener opener) : QDialog(nullptr)
{
    setObjectName(QStringLiteral("AboutWindow"));
    const QString name = QStringLiteral("Lumetrix(V%1)").arg(QString::fromUtf8(kShortVersion));
    setWindowTitle(name);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowModality(Qt::ApplicationModal);
    setFont(SongFontPoints(9));
    // An empty opener falls back to the desktop handler for both links.
    if (!opener)
        opener = [](const QUrl& target) {
            return QDesktopServices::openUrl(target);
        };

    constexpr QSize kLogoSize(88, 31);
    QLabel* logo = AddLabel(this, "图片框1", {}, {4, 3, 88, 32});
    logo->setPixmap(QPixmap::fromImage(IconImage(QString::fromUtf8(icons::kLogo), kLogoSize)));
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    logo->setAccessibleName(QStringLiteral("Lumetrix 标志"));

    QLabel* title = AddLabel(this, "透明标签1", name, {115, 12, 135, 16});
    title->setFont(SongFontPixels(14));
    AddLine(this, "外形框1", {115, 28, 135, 2});

    // Below the title: the notice in three lines, the separator clear of its last line, then
    // one line of text every kLine pixels, each as tall as the font's line, down to the
    // window's bottom edge. A link takes the focus ring's width more on every side.
    constexpr int kLine = 18;
    constexpr int kFirstLine = 80;
    // Row 2 at x 7 gives a rectangle at y 80 + 2 × 18 = 116 with height 18. linkAt widens that by
    // FocusRing::kWidth on the left and right and by 1 pixel on top and bottom.
    const auto lineAt = [](int x, int row, int width) {
        return QRect(x, kFirstLine + row * kLine, width, kLine);
    };
    const auto linkAt = [&lineAt](int x, int row, int width) {
        return lineAt(x, row, width).adjusted(-FocusRing::kWidth, -1, FocusRing::kWidth, 1);
    };

    auto* notice = new WrappedLabel(
        QStringLiteral("    由于程序中按钮众多所以没有一一测试,如果在使用中发现什么错误请通知我"
                       "(说明错误点),我将在新版本中给予更正.多谢合作."),
        12, this);
    notice->setObjectName(QStringLiteral("透明标签2"));
    notice->setGeometry(8, 37, 260, 36);
    AddLine(this, "外形框3", {7, 75, 257, 3});

    FitWidth(AddLabel(this, "透明标签3", QStringLiteral("作者:") + Utf8(ProductSettings::MakerName),
                      lineAt(7, 0, 57)));

    // The board is hidden and serves only as the surface PaintFaces draws the OK face on.
    m_board = new DrawingBoard(this);
    m_board->setObjectName(QStringLiteral("画板1"));
    m_board->setGeometry(160, 88, 16, 16);
    m_board->hide();

    FitWidth(AddLabel(this, "透明标签4",
                      QStringLiteral("IM:") + Utf8(ProductSettings::MakerMessenger),
                      lineAt(8, 1, 80)));

    const QString email = Utf8(ProductSettings::MakerEmail);
    auto* mail = new HyperlinkLabel(QStringLiteral("邮箱:") + email,
                                    QUrl(QStringLiteral("mailto:") + email), opener, this);
    mail->setObjectName(QStringLiteral("超级链接框1"));
    mail->setGeometry(linkAt(7, 2, 127));
    mail->setCursor(Qt::PointingHandCursor);
    FitWidth(mail);

    m_ok = new PictureButton(QStringLiteral("确定"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setGeometry(203, 129, 64, 24);
    connect(m_ok, &PictureButton::clicked, this, &AboutWindow::accept);

    const QUrl homepage(Utf8(ProductSettings::MakerHomepage));
    // The web label takes the opener by move, so the mail label, built earlier, must be given its
    // copy before this point.
    auto* web = new HyperlinkLabel(QStringLiteral("主页:") + homepage.host(), homepage,
                                   std::move(opener), this);
    web->setObjectName(QStringLiteral("超级链接框2"));
    web->setGeometry(linkAt(7, 3, 138));
    FitWidth(web);

    FitWidth(
        AddLabel(this, "透明标签5", Utf8(ProductSettings::OwnershipNotice), lineAt(6, 4, 242)));

    // Centring comes after every child is placed and is skipped without a main window.
    if (mainWindow)
        CentreWindowOver(*this, *mainWindow);
    PaintFaces();
    // The web label copies the pointing cursor set on the mail label, so both links show the same
    // cursor.
    web->setCursor(mail->cursor());
}

// Needs m_board and m_ok, so it runs only after the constructor has created both. It draws the OK
// face with the 16-pixel exit icon.
void AboutWindow::PaintFaces()
{
    constexpr int kIconSize = 16;
    FaceBoard board = ButtonFaceRenderer::Setup(m_board, 11.0F, 5.5F);
    FaceSpec ok;
    ok.caption = QStringLiteral("确定");
    ok.icon = IconImage(QString::fromUtf8(icons::kDoorExit), QSize(kIconSize, kIconSize));
    ok.iconWidth = kIconSize;
    ok.iconHeight = kIconSize;
    ButtonFaceRenderer::PaintFaces(board, m_ok, ok);
}

} // namespace lumetrix
