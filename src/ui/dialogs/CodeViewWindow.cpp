/*
 * A modal dialog showing the CSS code of one section, built once from the host's current settings
 * and code style. The code sits in an editable box with LF line ends and no scroll bars. Copy and
 * Save both take the box's text as it is now, edits included, with CR LF restored. Saving goes
 * through SaveCssFile with the host's dialogs.
 */
#include "CodeViewWindow.h"

#include "CodeViewHost.h"
#include "CssSave.h"
#include "Placement.h"
#include "icons/IconNames.h"
#include "model/SectionCode.h"
#include "model/TextCodec.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Hint.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Utf8.h"
#include "ui/toolkit/WrappedLabel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace lumetrix {

namespace {

// The edit box hands back LF-only text; the built text and what leaves the window use CR LF.
QString WithCrLf(const QString& text)
{
    // Round-trips through std::string, which toStdString fills with UTF-8, to reuse the codec's
    // line-end conversion.
    return QString::fromStdString(TextCodec::ToCrLf(text.toStdString()));
}

// Builds a button face with a 16 by 16 icon; the caption is black unless a colour is given.
FaceSpec Face(const char* caption, const char* icon, QColor captionColor = Qt::black)
{
    constexpr int kIconSize = 16;
    FaceSpec inputs;
    inputs.caption = QString::fromUtf8(caption);
    inputs.captionColor = captionColor;
    inputs.icon = IconImage(QString::fromUtf8(icon), QSize(kIconSize, kIconSize));
    inputs.iconWidth = kIconSize;
    inputs.iconHeight = kIconSize;
    return inputs;
}

} // namespace

// The host window becomes the parent and may be null; centring is then skipped.
CodeViewWindow::CodeViewWindow(Section section, CodeViewHost& host)
    : QDialog(host.HostWindow()), m_host(host), m_section(section)
{
    setObjectName(QStringLiteral("CodeViewWindow"));
    setWindowTitle(QStringLiteral("CSS源代码查看..."));
    setFixedSize(kClientWidth, kClientHeight);
    setModal(true);
    setFont(SongFontPoints(9));

    m_label = new WrappedLabel(
        QStringLiteral(
            "    请将下面的代码粘贴到网页文件中的适当位置或保存为CSS文件在网页中进行引用."
            "各人可根据需要对代码进行修改与增加删减。"),
        13, this);
    m_label->setGeometry(5, 3, 390, 27);

    m_code = new QPlainTextEdit(this);
    m_code->setObjectName(QStringLiteral("Code"));
    m_code->setAccessibleName(QStringLiteral("代码"));
    SetHint(m_code, "源代码区。");
    m_code->setGeometry(4, 32, 393, 264);
    m_code->setFont(SongFontPixels(12));
    m_code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_code->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // All three buttons share row 303 and a size of 73 by 23; only x differs.
    const auto button = [this](const char* name, const char* caption, int x,
                               std::string_view hint) {
        auto* created = new PictureButton(QString::fromUtf8(caption), this);
        created->setObjectName(QString::fromUtf8(name));
        created->setGeometry(x, 303, 73, 23);
        SetHint(created, hint);
        return created;
    };
    m_copy = button("Copy", "复制", 5, "复制源代码到系统剪贴板。");
    m_save = button("Save", "保存", 88, "将源代码保存为CSS文件。");
    m_close = button("Close", "关闭", 323, "关闭窗口。");

    m_board = new DrawingBoard(this);
    m_board->setObjectName(QStringLiteral("画板1"));
    m_board->setGeometry(200, 56, 16, 16);

    connect(m_copy, &PictureButton::clicked, this, &CodeViewWindow::CopyCode);
    connect(m_save, &PictureButton::clicked, this, &CodeViewWindow::SaveCode);
    connect(m_close, &PictureButton::clicked, this, &CodeViewWindow::close);

    if (QWidget* owner = host.HostWindow())
        CentreWindowOver(*this, *owner);
    PaintFaces();
    // The built code uses CR LF, and the box is filled with LF only. CodeText adds CR LF back, so
    // an unedited "a\r\nb" is copied or saved as "a\r\nb".
    QString code = BuildSectionCode(m_section);
    m_code->setPlainText(code.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString CodeViewWindow::BuildSectionCode(Section section) const
{
    // The code depends on the host's settings and style at the moment of the call.
    return Utf8(SectionCode::Build(section, m_host.CurrentSettings(), {}, m_host.CurrentStyle()));
}

void CodeViewWindow::PaintFaces()
{
    FaceBoard board = ButtonFaceRenderer::Setup(m_board, 11.0F, 5.5F);
    ButtonFaceRenderer::PaintFaces(board, m_copy, Face("复制", icons::kTwoPages));
    ButtonFaceRenderer::PaintFaces(board, m_close,
                                   Face("关闭", icons::kDoorExit, QColor(0xFF, 0, 0)));
    ButtonFaceRenderer::PaintFaces(board, m_save, Face("保存", icons::kDiskette));
}

QString CodeViewWindow::CodeText() const
{
    return WithCrLf(m_code->toPlainText());
}

void CodeViewWindow::CopyCode()
{
    QGuiApplication::clipboard()->setText(CodeText());
}

// Gives the dialog title, the filter and the default suffix "css", then a message built from the
// path and the failure reason, and the warning icon for that message.
CssSaveForm CodeViewWindow::SaveForm()
{
    return {{QStringLiteral("保存为CSS文件..."), QStringLiteral("CSS文件 (*.css)"),
             QStringLiteral("css")},
            [](const QString& path, const QString& reason) {
                return QStringLiteral("无法保存文件“%1”：\n%2").arg(path, reason);
            },
            QString(),
            MessageIcon::Warning};
}

// The host's dialogs run the file dialog, and this window is passed along as well.
void CodeViewWindow::SaveCode()
{
    // What the code box holds, edits included.
    SaveCssFile(m_host.HostDialogs(), this, SaveForm(), CodeText().toStdString());
}

} // namespace lumetrix
