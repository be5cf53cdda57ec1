// The code page: rebuild on showing, copy, save as a style sheet, and the notes slide.
#include "MainWindow.h"
#include "model/CssBuilder.h"
#include "model/TextCodec.h"
#include "scheme/SafeFile.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/PictureButton.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>

namespace lumetrix {

namespace {

const QString kSaveTitle = QStringLiteral("保存为CSS文件....");

// Where MoveTo rests: out of view below the code box, or exactly over it.
constexpr int kNotesShown = 4;
constexpr int kNotesHidden = 309;
constexpr int kNotesSlideEnd = 313;

} // namespace

void MainWindow::RebuildCodePage()
{
    m_code->setPlainText(QString::fromStdString(CssBuilder::BuildCodePage(Settings())));
}

void MainWindow::CopyCode()
{
    const QString text = m_code->toPlainText();
    const qsizetype first = text.indexOf(QStringLiteral("<!--"));
    const QString part = first >= 0 ? text.mid(first) : text;
    // The edit box hands back LF line ends; the code is CR LF everywhere else.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(TextCodec::ToCrLf(part.toStdString())));
}

void MainWindow::SaveCss()
{
    const auto path = m_dialogs.SaveFile(
        this, {kSaveTitle, QStringLiteral("CSS文件 (*.css *.CSS)"), QStringLiteral("CSS")});
    if (!path)
        return;
    const std::string bytes = TextCodec::ToGbk(CssBuilder::BuildCssFile(Settings()));
    // SafeFile leaves the old file whole when a save fails.
    const FileResult result = SafeFile::Write(QFile::encodeName(*path).toStdString(), bytes);
    if (!result) {
        m_dialogs.Message(this,
                          QStringLiteral("文件:\"") + *path + QStringLiteral("\"保存失败（") +
                              QString::fromStdString(result.ChineseReason()) +
                              QStringLiteral("）。"),
                          kSaveTitle, MessageIcon::Error);
    }
}

void MainWindow::SlideNotes()
{
    // Pending events run after every step so that the box is seen to move; they may close
    // the window or start the opposite slide inside this one.
    QPointer<MainWindow> alive(this);
    const auto moveTo = [this, &alive](int top) {
        m_moveTo->move(m_moveTo->x(), top);
        QCoreApplication::processEvents();
        return !alive.isNull();
    };
    if (m_ud->isChecked()) {
        for (int top = kNotesHidden; top >= kNotesShown; --top) {
            if (!moveTo(top))
                return;
        }
    } else {
        for (int top = kNotesShown; top <= kNotesSlideEnd; ++top) {
            if (!moveTo(top))
                return;
        }
        m_moveTo->move(m_moveTo->x(), kNotesHidden);
    }
}

} // namespace lumetrix
