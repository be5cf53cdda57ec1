// The code viewer and the About window on their own, with a scripted host and dialogs.
#include "model/ProductSettings.h"
#include "model/SectionCode.h"
#include "model/TextCodec.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CodeViewHost.h"
#include "ui/dialogs/CodeViewWindow.h"
#include "ui/dialogs/Placement.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/WrappedLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

using namespace lumetrix;

namespace {

// Scripted host for the viewer: the test fills `settings` before building the window, queues the
// paths the save dialog will answer in `dialogs.saveFiles`, then reads back `dialogs.saveRequests`
// and `dialogs.messages` to see what the viewer asked for and reported.
class FakeHost final : public CodeViewHost {
public:
    // Handed out by value from CurrentSettings, so changing it after the viewer is built changes
    // nothing the viewer already read.
    StyleSettings settings;
    // Null unless a test sets it; codeViewCentresOverItsHost points it at a real widget so the
    // viewer has something to centre over and be parented to.
    QWidget* window = nullptr;
    // Mutable because HostDialogs is const yet must return a non-const reference the viewer can
    // record requests into.
    mutable FakeDialogs dialogs;

    StyleSettings CurrentSettings() const override { return settings; }
    QWidget* HostWindow() const override { return window; }
    Dialogs& HostDialogs() const override { return dialogs; }
};

// fromStdString decodes UTF-8, matching the UTF-8 that SectionCode::Build produces, so built text
// can be compared with what the widgets hold.
QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Gives an empty array when the file cannot be opened, so a missing file fails the byte comparison
// instead of stopping the helper.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Copies bytes without decoding, so GBK output from TextCodec::ToGbk is compared byte for byte
// with the saved file.
QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Types at the end of `Code`, as the user would: one key event per character (the text of
// a Chinese character is what an input method hands over), Return for a line end.
void TypeAtEnd(QPlainTextEdit* code, const QString& text)
{
    // Focus and an end cursor first, so the key events below append to the existing text rather
    // than landing wherever the cursor was.
    code->setFocus();
    code->moveCursor(QTextCursor::End);
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(code, Qt::Key_Return);
            continue;
        }
        // Key_unknown with a text payload makes the edit insert just that text, the same way
        // committed input-method text arrives; Return goes through keyClick so the edit starts a
        // new block.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(code, &press);
        QApplication::sendEvent(code, &release);
    }
}

// Scans every pixel and stops at the first exact match; an empty image gives false.
bool HasPixelOf(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// Needed so QTest::addColumn<Section> and QFETCH can carry the enum through the data tables.
Q_DECLARE_METATYPE(lumetrix::Section)

class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void centreOver_data();
    void centreOver();
    void codeViewShowsTheSection_data();
    void codeViewShowsTheSection();
    void codeViewLayout();
    void codeViewCentresOverItsHost_data();
    void codeViewCentresOverItsHost();
    void copyTakesWhatCodeHolds();
    void saveWritesWhatCodeHolds();
    void saveReplacesAnExistingFile();
    void saveCancelledWritesNothing();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void closeButtonClosesTheViewer();
    void aboutShowsEveryControl_data();
    void aboutShowsEveryControl();
    void aboutLayout();
    void aboutTextsAreWholeAndApart();
    void aboutLinksOpenTheirTargets_data();
    void aboutLinksOpenTheirTargets();
    void aboutCloses_data();
    void aboutCloses();

private:
    // One folder for the whole test object, so files from earlier save tests stay in it; tests
    // that care compare listings taken before and after.
    QTemporaryDir m_dir;
};

void WindowsTest::centreOver_data()
{
    // Every expected point below equals (2 × owner left + owner width − child width) / 2, cut
    // toward zero, and likewise for top and height.
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("child");
    QTest::addColumn<QPoint>("expected");
    // The designed main window (440 × 399) and the two windows opened over it.
    QTest::newRow("viewer") << QRect(50, 50, 440, 399) << QSize(408, 356) << QPoint(66, 71);
    // (100 + 440 − 280) / 2 = 130 and (100 + 399 − 192) / 2 = 103.5, cut to 153 after adding
    // nothing more: (100 + 399 − 192) = 307, 307 / 2 = 153.
    QTest::newRow("about") << QRect(50, 50, 440, 399) << QSize(280, 192) << QPoint(130, 153);
    QTest::newRow("viewer at origin") << QRect(0, 0, 440, 399) << QSize(408, 356) << QPoint(16, 21);
    // A smaller owner: the child starts left of and above the owner's corner.
    QTest::newRow("smaller owner") << QRect(50, 50, 200, 100) << QSize(280, 192) << QPoint(10, 4);
    // Summing before halving matters here: (100 + 201 − 280) / 2 = 10, whereas 50 + (201 − 280) /
    // 2 would give 11.
    QTest::newRow("smaller owner, odd")
        << QRect(50, 50, 201, 101) << QSize(280, 192) << QPoint(10, 4);
    // Negative results are cut toward zero, not rounded down.
    QTest::newRow("negative half") << QRect(0, 0, 201, 101) << QSize(280, 192) << QPoint(-39, -45);
    // (−202 + 441 − 280) / 2 = −41 / 2 = −20 and (−600 + 400 − 193) / 2 = −393 / 2 = −196, both
    // cut toward zero.
    QTest::newRow("owner off screen")
        << QRect(-101, -300, 441, 400) << QSize(280, 193) << QPoint(-20, -196);
    // Equal sizes leave the child exactly on the owner's corner, negative coordinates included.
    QTest::newRow("same size") << QRect(-7, 9, 300, 200) << QSize(300, 200) << QPoint(-7, 9);
}

void WindowsTest::centreOver()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, child);
    QFETCH(QPoint, expected);
    QCOMPARE(CentreOver(owner, child), expected);
}

void WindowsTest::codeViewShowsTheSection_data()
{
    // A section and the first line its code must start with, the Chinese heading comment each
    // section's code opens with.
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("Scroll") << Section::Scroll << "<!--滚动条设置代码(Scroll Code)-->";
    QTest::newRow("Button") << Section::Button << "<!--按钮设置代码(Button Code)-->";
    QTest::newRow("Edit") << Section::Edit << "<!--多行文本框设置代码(MultiLineEditBox Code)-->";
    QTest::newRow("Link") << Section::Link << "<!--超级链接设置代码(Link Code)-->";
    // The preview colours have no code: the viewer opens empty.
    QTest::newRow("Preview") << Section::Preview << "";
}

void WindowsTest::codeViewShowsTheSection()
{
    QFETCH(Section, section);
    QFETCH(QString, firstLine);
    FakeHost host;
    // Two fields given non-default values so the built code differs from a default build.
    host.settings.SetText(Field::ScrollFace, "#ABCDEF");
    host.settings.SetText(Field::ActiveDecoration, "下划线");
    CodeViewWindow viewer(section, host);
    // Built from the same settings the viewer reads, so expected and shown text must agree
    // exactly.
    const std::string expected = SectionCode::Build(section, host.settings);

    QCOMPARE(viewer.ShownSection(), section);
    // The viewer's own build of the section must match the model's builder as well as what it
    // shows.
    QCOMPARE(viewer.BuildSectionCode(section), Utf8(expected));
    // What the box shows is the built text, CR LF restored.
    QCOMPARE(viewer.CodeText(), Utf8(expected));
    // Widgets are looked up by object name, so renaming `Code`, `Copy`, `Save` or `Close` breaks
    // these tests.
    auto* code = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Code"));
    QVERIFY(code);
    // section(..., 0, 0) keeps the text up to the first newline; for Preview the whole box is
    // empty, so the first line is empty too.
    QCOMPARE(code->toPlainText().section(QLatin1Char('\n'), 0, 0), firstLine);

    // The fields are read when the window is made, not later.
    host.settings.SetText(Field::ScrollFace, "#000001");
    QCOMPARE(viewer.CodeText(), Utf8(expected));
}

void WindowsTest::codeViewLayout()
{
    FakeHost host;
    // Scroll is used only to get a window; the layout checks do not depend on the section.
    CodeViewWindow viewer(Section::Scroll, host);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("CSS源代码查看..."));
    QCOMPARE(viewer.size(), QSize(402, 330));
    QVERIFY(viewer.isModal());

    const auto* label = viewer.findChild<WrappedLabel*>();
    QVERIFY(label);
    // Its two lines fit into the label.
    QCOMPARE(label->LineCount(), 2);
    // With two lines the label's 27-pixel height must hold twice the line height.
    QVERIFY(label->LineCount() * label->LineHeight() <= label->height());
    QCOMPARE(
        label->text(),
        QStringLiteral("    请将下面的代码粘贴到网页文件中的适当位置或保存为CSS文件在网页中进行"
                       "引用.各人可根据需要对代码进行修改与增加删减。"));
    QCOMPARE(label->geometry(), QRect(5, 3, 390, 27));

    auto* code = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Code"));
    QVERIFY(code);
    QCOMPARE(code->geometry(), QRect(4, 32, 393, 264));
    QVERIFY(!code->isReadOnly());
    QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(code->font().pixelSize(), 12);
    QCOMPARE(code->accessibleName(), QStringLiteral("代码")); // a screen reader names the box

    const struct {
        const char* name;
        QRect geometry;
        QString caption;
    } buttons[] = {
        {"Copy", {5, 303, 73, 23}, QStringLiteral("复制")},
        {"Save", {88, 303, 73, 23}, QStringLiteral("保存")},
        {"Close", {323, 303, 73, 23}, QStringLiteral("关闭")},
    };
    const QColor red(0xFF, 0, 0);
    for (const auto& expected : buttons) {
        auto* button = viewer.findChild<PictureButton*>(QString::fromUtf8(expected.name));
        QVERIFY2(button, expected.name);
        QCOMPARE(button->geometry(), expected.geometry);
        QCOMPARE(button->text(), expected.caption);
        // Casting 0 to 3 walks the four face states; every face image must match the button's size
        // so none is stretched.
        for (int state = 0; state < 4; ++state) {
            const QImage& face = button->Face(static_cast<FaceState>(state));
            QCOMPARE(face.size(), expected.geometry.size());
        }
        // Only the close caption is drawn in red.
        const bool isClose = QByteArray(expected.name) == "Close";
        // Red is searched as exact opaque 0xFF0000; the test expects it on the Close face and on
        // no other.
        QCOMPARE(HasPixelOf(button->Face(FaceState::Normal), red), isClose);
    }
}

void WindowsTest::codeViewCentresOverItsHost_data()
{
    QTest::addColumn<QRect>("hostGeometry");
    QTest::addColumn<QPoint>("expected");
    // For the 402 × 330 viewer: (100 + 440 − 402) / 2 = 69 and (100 + 399 − 330) / 2 = 84.
    QTest::newRow("larger host") << QRect(50, 50, 440, 399) << QPoint(69, 84);
    // (−20 + 301 − 402) / 2 = −121 / 2 = −60 and (−40 + 101 − 330) / 2 = −269 / 2 = −134, cut
    // toward zero.
    QTest::newRow("smaller host, off screen") << QRect(-10, -20, 301, 101) << QPoint(-60, -134);
}

void WindowsTest::codeViewCentresOverItsHost()
{
    QFETCH(QRect, hostGeometry);
    QFETCH(QPoint, expected);
    QWidget mainWindow;
    mainWindow.setGeometry(hostGeometry);
    FakeHost host;
    host.window = &mainWindow;
    CodeViewWindow viewer(Section::Link, host);
    // The host window becomes the viewer's parent, unlike the About window, which stays unowned.
    QCOMPARE(viewer.parentWidget(), &mainWindow);
    QCOMPARE(viewer.pos(), expected);
    QCOMPARE(viewer.size(), QSize(402, 330));
}

void WindowsTest::copyTakesWhatCodeHolds()
{
    FakeHost host;
    CodeViewWindow viewer(Section::Button, host);
    viewer.show();
    auto* copy = viewer.findChild<PictureButton*>(QStringLiteral("Copy"));
    auto* code = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Code"));
    QVERIFY(copy && code);
    const QString built = Utf8(SectionCode::Build(Section::Button, host.settings));

    // Cleared first so a clipboard left over from an earlier run cannot make the comparison pass.
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), built);

    TypeAtEnd(code, QStringLiteral("x\n/* 我的 */"));
    QTest::mouseClick(copy, Qt::LeftButton);
    // The newline typed as Return comes out of Copy as CR LF, while the typed Chinese characters
    // pass through unchanged.
    QCOMPARE(QApplication::clipboard()->text(), built + QStringLiteral("x\r\n/* 我的 */"));

    // An emptied box must copy an empty string rather than fall back to the built code.
    code->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void WindowsTest::saveWritesWhatCodeHolds()
{
    FakeHost host;
    // A Chinese font name puts characters into the code that GBK encodes as two bytes each.
    host.settings.SetText(Field::EditFonts, "黑体,Arial");
    CodeViewWindow viewer(Section::Edit, host);
    viewer.show();
    auto* save = viewer.findChild<PictureButton*>(QStringLiteral("Save"));
    auto* code = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Code"));
    QVERIFY(save && code);

    // Unedited: the very bytes of the built text, in GBK.
    const QString unedited = m_dir.filePath(QStringLiteral("unedited.css"));
    // Queued before the click: the fake save dialog answers this path on the next request.
    host.dialogs.saveFiles.push_back(unedited);
    QTest::mouseClick(save, Qt::LeftButton);
    const std::string built = SectionCode::Build(Section::Edit, host.settings);
    QCOMPARE(ReadAll(unedited), Bytes(TextCodec::ToGbk(built)));

    // Exactly one dialog request per click, carrying the Chinese title, the CSS filter and the css
    // suffix.
    QCOMPARE(host.dialogs.saveRequests.size(), std::size_t{1});
    const FileDialogRequest& request = host.dialogs.saveRequests.front();
    QCOMPARE(request.title, QStringLiteral("保存为CSS文件..."));
    QCOMPARE(request.filter, QStringLiteral("CSS文件 (*.css)"));
    QCOMPARE(request.defaultSuffix, QStringLiteral("css"));

    // Edited: the user's lines, CR LF, GBK.
    TypeAtEnd(code, QStringLiteral("\n/* 改过 */"));
    const QString edited = m_dir.filePath(QStringLiteral("edited.css"));
    host.dialogs.saveFiles.push_back(edited);
    QTest::mouseClick(save, Qt::LeftButton);
    // The appended line keeps its CR LF when saved and is encoded to GBK together with the
    // unedited text.
    QCOMPARE(ReadAll(edited), Bytes(TextCodec::ToGbk(built + "\r\n/* 改过 */")));
    // No message means neither save reported an error.
    QVERIFY(host.dialogs.messages.empty());
}

void WindowsTest::saveReplacesAnExistingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("existing.css"));
    // 5000 bytes, far more than the new content, so a save that did not truncate would leave
    // trailing z bytes and fail the exact comparison.
    WriteFile(path, QByteArray(5000, 'z'));
    FakeHost host;
    CodeViewWindow viewer(Section::Link, host);
    auto* code = viewer.findChild<QPlainTextEdit*>(QStringLiteral("Code"));
    code->setPlainText(QStringLiteral("A{}\nB{}"));
    host.dialogs.saveFiles.push_back(path);
    // Called directly without showing the window; saving does not need the window on screen.
    viewer.SaveCode();
    // The LF in the box is written as CR LF, giving exactly these eight bytes.
    QCOMPARE(ReadAll(path), QByteArray("A{}\r\nB{}"));
    // Nothing of the temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("existing*")}, QDir::Files),
             QStringList{QStringLiteral("existing.css")});
}

void WindowsTest::saveCancelledWritesNothing()
{
    FakeHost host;
    CodeViewWindow viewer(Section::Scroll, host);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // An empty optional stands for the user cancelling the save dialog.
    host.dialogs.saveFiles.push_back(std::nullopt);
    viewer.SaveCode();
    // The dialog is still asked once; cancelling must only stop the write.
    QCOMPARE(host.dialogs.saveRequests.size(), std::size_t{1});
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(host.dialogs.messages.empty());
}

void WindowsTest::saveFailureIsReported_data()
{
    QTest::addColumn<QString>("path");
    // Parent folders do not exist, so opening the file fails.
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("no/such/folder/a.css"));
    // The temporary folder itself is given as the file to save, so writing to it fails.
    QTest::newRow("a folder") << m_dir.path();
}

void WindowsTest::saveFailureIsReported()
{
    QFETCH(QString, path);
    FakeHost host;
    CodeViewWindow viewer(Section::Scroll, host);
    host.dialogs.saveFiles.push_back(path);
    viewer.SaveCode();
    // Exactly one warning per failed save.
    QCOMPARE(host.dialogs.messages.size(), std::size_t{1});
    const FakeDialogs::MessageRecord& message = host.dialogs.messages.front();
    QCOMPARE(message.icon, MessageIcon::Warning);
    // The file, then the system's reason after it.
    QVERIFY2(message.text.contains(path), qPrintable(message.text));
    // section with end left at −1 keeps everything after the first full-width colon and newline,
    // which must be a non-blank reason.
    const QString reason = message.text.section(QStringLiteral("：\n"), 1);
    QVERIFY2(!reason.trimmed().isEmpty(), qPrintable(message.text));
    // A failed save creates nothing: the folder case is still a folder and the missing path still
    // does not exist.
    QVERIFY(QFileInfo(path).isDir() || !QFile::exists(path));
}

void WindowsTest::closeButtonClosesTheViewer()
{
    FakeHost host;
    CodeViewWindow viewer(Section::Scroll, host);
    viewer.show();
    // Waits until the window is really shown so the click reaches a visible dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::mouseClick(viewer.findChild<PictureButton*>(QStringLiteral("Close")), Qt::LeftButton);
    QVERIFY(!viewer.isVisible());
    // Closing through the button rejects the dialog rather than accepting it.
    QCOMPARE(viewer.result(), int(QDialog::Rejected));
}

void WindowsTest::aboutShowsEveryControl_data()
{
    using namespace ProductSettings;
    // Takes the length from the view, so the ProductSettings constants need not be
    // null-terminated.
    const auto utf8 = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // Labels are found by their object names, which are the form's Chinese control names.
    QTest::newRow("title") << "透明标签1" << QRect(115, 12, 135, 16) << "Lumetrix(V1.0)";
    QTest::newRow("notice")
        << "透明标签2" << QRect(8, 37, 260, 36)
        << "    由于程序中按钮众多所以没有一一测试,如果在使用中发现什么错误请通知我(说明错误点),"
           "我将在新版本中给予更正.多谢合作.";
    QTest::newRow("author") << "透明标签3" << QRect(7, 80, 57, 18)
                            << QStringLiteral("作者:") + utf8(MakerName);
    QTest::newRow("messenger") << "透明标签4" << QRect(8, 98, 80, 18)
                               << QStringLiteral("IM:") + utf8(MakerMessenger);
    QTest::newRow("mail") << "超级链接框1" << QRect(5, 115, 131, 20)
                          << QStringLiteral("邮箱:") + utf8(MakerEmail);
    QTest::newRow("homepage") << "超级链接框2" << QRect(5, 133, 142, 20)
                              << QStringLiteral("主页:lumetrix.example.org");
    // The text comes straight from ProductSettings, so the test follows whatever notice is
    // configured there.
    QTest::newRow("ownership") << "透明标签5" << QRect(6, 152, 242, 18) << utf8(OwnershipNotice);
}

void WindowsTest::aboutShowsEveryControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    AboutWindow about(nullptr);
    about.show();
    const auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    // At its place; a credit label may have grown to the right to fit its text.
    QCOMPARE(label->pos(), place.topLeft());
    QCOMPARE(label->height(), place.height());
    QVERIFY(label->width() >= place.width());
    QVERIFY(label->width() >= label->sizeHint().width() || label->wordWrap());
    // right() is inclusive, so the last pixel column must still be inside the window.
    QVERIFY(label->geometry().right() < about.width());
}

void WindowsTest::aboutLayout()
{
    QWidget mainWindow;
    mainWindow.setGeometry(50, 50, 440, 399);
    AboutWindow about(&mainWindow);
    // The window title is the same product string as the title label.
    QCOMPARE(about.windowTitle(), QStringLiteral("Lumetrix(V1.0)"));
    QCOMPARE(about.size(), QSize(274, 172));
    // No parent, yet the position below still comes from the main window passed in.
    QCOMPARE(about.parentWidget(), nullptr);
    QCOMPARE(about.windowModality(), Qt::ApplicationModal);
    // Centred over the main window without being owned by it.
    QCOMPARE(about.pos(), QPoint(133, 163));

    const auto* notice = about.findChild<WrappedLabel*>(QStringLiteral("透明标签2"));
    QVERIFY(notice);
    // Three lines, twelve pixels apart, as the form has them.
    QCOMPARE(notice->LineCount(), 3);
    QCOMPARE(notice->LineHeight(), 12);

    const auto* title = about.findChild<QLabel*>(QStringLiteral("透明标签1"));
    QVERIFY(title);
    QCOMPARE(title->font().pixelSize(), 14);

    const auto* logo = about.findChild<QLabel*>(QStringLiteral("图片框1"));
    QVERIFY(logo);
    QCOMPARE(logo->geometry(), QRect(4, 3, 88, 32));
    // The label is 88 × 32 while its picture is 88 × 31.
    const QImage picture = logo->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(88, 31));
    // The centre pixel must differ from the corner pixel, so a blank or flat-fill image fails.
    QVERIFY(picture.pixelColor(44, 15) != picture.pixelColor(1, 1)); // not one flat colour
    QCOMPARE(logo->accessibleName(), QStringLiteral("Lumetrix 标志"));

    // Both separators are horizontal lines; the second one is the boundary the next test measures
    // against.
    for (const char* line : {"外形框1", "外形框3"}) {
        const auto* frame = about.findChild<QFrame*>(QString::fromUtf8(line));
        QVERIFY2(frame, line);
        QCOMPARE(frame->frameShape(), QFrame::HLine);
    }
    auto* ok = about.findChild<PictureButton*>(QStringLiteral("ok"));
    QVERIFY(ok);
    QCOMPARE(ok->geometry(), QRect(203, 129, 64, 24));
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    // Normal and Disabled faces must both match the button's 64 × 24 size.
    QCOMPARE(ok->Face(FaceState::Normal).size(), QSize(64, 24));
    QCOMPARE(ok->Face(FaceState::Disabled).size(), QSize(64, 24));
}

// Every line of the About window shows whole: each label at least as tall as its font's line,
// the lines one below the other without overlapping, the notice's last line (its lowest
// descender) above the separator, and all of it inside the window.
void WindowsTest::aboutTextsAreWholeAndApart()
{
    AboutWindow about(nullptr);
    about.show();
    const auto* notice = about.findChild<WrappedLabel*>(QStringLiteral("透明标签2"));
    const auto* separator = about.findChild<QFrame*>(QStringLiteral("外形框3"));
    QVERIFY(notice && separator);
    const QFontMetrics noticeMetrics(notice->font());
    // The last baseline is estimated as 0.86 of a line into the last line: at y 37 with three
    // 12-pixel lines, 37 + 24 + int(10.32) = 71, and 71 plus the font's descent must not pass the
    // separator's top.
    const int lastBaseline = notice->y() + (notice->LineCount() - 1) * notice->LineHeight() +
                             int(notice->LineHeight() * 0.86);
    QVERIFY2(lastBaseline + noticeMetrics.descent() <= separator->y(),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(lastBaseline)
                            .arg(noticeMetrics.descent())
                            .arg(separator->y())));
    // All lines of the notice must also fit within the label's own height.
    QVERIFY(notice->LineCount() * notice->LineHeight() <= notice->height());

    // QRect bottom() is inclusive, so the first free row is one past it; the first credit line
    // must start there or lower.
    int above = separator->geometry().bottom() + 1;
    // Checked in top-to-bottom order, since each label's line must begin where the previous one
    // ended.
    for (const char* name : {"透明标签3", "透明标签4", "超级链接框1", "超级链接框2", "透明标签5"}) {
        const auto* label = about.findChild<QLabel*>(QString::fromUtf8(name));
        QVERIFY2(label, name);
        // Where the label draws its line of text: centred in its contents.
        const QRect contents = label->contentsRect().translated(label->pos());
        const int line = label->fontMetrics().height();
        QVERIFY2(contents.height() >= line, qPrintable(QStringLiteral("%1: %2 < %3")
                                                           .arg(QString::fromUtf8(name))
                                                           .arg(contents.height())
                                                           .arg(line)));
        // A label draws its single line centred vertically in its contents, so the line's top is
        // the spare height halved below the contents' top.
        const int top = contents.top() + (contents.height() - line) / 2;
        QVERIFY2(top >= above, name);
        // The next label's line may start no higher than the end of this one, so overlapping lines
        // fail.
        above = top + line;
        QVERIFY2(above <= about.height(), name);
        QVERIFY2(contents.right() < about.width(), name);
    }
}

void WindowsTest::aboutLinksOpenTheirTargets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("target");
    QTest::newRow("mail") << "超级链接框1" << QUrl(QStringLiteral("mailto:lumetrix@example.org"));
    QTest::newRow("homepage") << "超级链接框2"
                              << QUrl(QStringLiteral("https://lumetrix.example.org"));
}

void WindowsTest::aboutLinksOpenTheirTargets()
{
    QFETCH(QString, name);
    QFETCH(QUrl, target);
    QList<QUrl> opened;
    // The opener is injected so clicks record URLs instead of launching a browser or mail program;
    // returning true reports success.
    AboutWindow about(nullptr, [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    about.show();
    auto* link = about.findChild<QLabel*>(name);
    QVERIFY(link);
    // A pointing hand set explicitly, not inherited, marks the label as a link.
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->testAttribute(Qt::WA_SetCursor));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(opened, QList<QUrl>{target});
    // A right click or a press dragged off the link opens nothing.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    // Released 20 pixels left of the label, outside it, so the press must not count as a click.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, 5));
    QCOMPARE(opened.size(), 1);
    QVERIFY(about.isVisible());

    // Tab reaches the link; Enter and Space open it, and the window stays.
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    // The target is part of the accessible description, so a screen reader can announce where the
    // link goes.
    QVERIFY(link->accessibleDescription().contains(target.toString()));
    about.activateWindow();
    // Tab moves focus only inside the active window, so activation is awaited first.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QWidget* reached = nullptr;
    // Presses Tab at most ten times, from the current focus widget or the window when none has
    // focus, until focus lands on the link.
    for (int step = 0; step < 10 && reached != link; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about,
                        Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    QCOMPARE(reached, link);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    // One mouse click plus Return and Space give three openings of the same target.
    QCOMPARE(opened, (QList<QUrl>{target, target, target}));
    QVERIFY(about.isVisible());
}

void WindowsTest::aboutCloses_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("ok") << true;
    QTest::newRow("close box") << false;
}

void WindowsTest::aboutCloses()
{
    QFETCH(bool, byOk);
    AboutWindow about(nullptr);
    // Runs modally, as the About button does; the click comes from inside the loop.
    QTimer::singleShot(0, &about, [&about, byOk] {
        if (byOk)
            QTest::mouseClick(about.findChild<PictureButton*>(QStringLiteral("ok")),
                              Qt::LeftButton);
        else
            about.close();
    });
    // Both timers use the dialog as context, so neither fires after the dialog is destroyed.
    QTimer::singleShot(5000, &about, [&about] { about.done(99); }); // a stuck loop fails
    const int result = about.exec();
    // Any result but 99 shows the loop ended through the OK button or close box and not through
    // the fallback timer.
    QVERIFY(result != 99);
    QVERIFY(!about.isVisible());
}

// QTEST_MAIN creates the QApplication that widgets, the clipboard and focus changes require.
QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
