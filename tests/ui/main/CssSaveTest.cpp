// The two style-sheet save buttons, the code page's 保存... and the code viewer's 保存, go
// through one save path; one table runs every outcome over both.
#include "WindowFixture.h"
#include "model/CssBuilder.h"
#include "model/SectionCode.h"
#include "model/TextCodec.h"
#include "ui/dialogs/CodeViewHost.h"
#include "ui/dialogs/CodeViewWindow.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>

using namespace lumetrix;

namespace {

// Gives the viewer settings from its public field, no host window, and the fixture's fake dialogs,
// so the viewer's save requests and messages are recorded like the page's.
class ViewerHost final : public CodeViewHost {
public:
    explicit ViewerHost(FakeDialogs& dialogs) : m_dialogs(dialogs) {}
    // Read anew at each CurrentSettings call, so the expected text is built from the same values.
    StyleSettings settings;

    StyleSettings CurrentSettings() const override { return settings; }
    QWidget* HostWindow() const override { return nullptr; }
    Dialogs& HostDialogs() const override { return m_dialogs; }

private:
    FakeDialogs& m_dialogs;
};

using lumetrix::testing::ReadAll;

enum class Button { CodePage, Viewer };
// Each outcome sets up the target path in its own way before the click.
enum class Outcome { Written, Replaced, Cancelled, MissingFolder, AFolder };

} // namespace

// Needed so QTest::addColumn and QFETCH accept these enums.
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(Outcome)

class CssSaveTest : public QObject {
    Q_OBJECT

private:
    // One save button with what it should write and ask.
    struct Save {
        std::function<void()> click;
        std::function<std::string()> text; // UTF-8, what the file must hold
    };

    testing::WindowFixture m_fixture;
    // Set only for viewer rows; cleanup resets the viewer before the host it was given.
    std::unique_ptr<ViewerHost> m_host;
    std::unique_ptr<CodeViewWindow> m_viewer;

    Save Make(Button button)
    {
        if (button == Button::CodePage) {
            // The window is made here, not in an init, since viewer rows need no window.
            m_fixture.Create();
            // A value away from the defaults, so the saved file shows it came from the fields.
            m_fixture.window->SetFieldText(Field::ScrollHighlight, QStringLiteral("#123456"));
            m_fixture.window->SetCurrentPage(MainWindow::CodePage);
            // Edits in the code box do not reach the file: it is built from the fields.
            m_fixture.Find<QPlainTextEdit>("Code")->appendPlainText(QStringLiteral("typed"));
            // The text lambda is called only after the click, so it builds from the settings as
            // they stand then.
            return {[this] { m_fixture.Click("SaveCss"); },
                    [this] {
                        return CssBuilder::BuildCssFile(m_fixture.window->Settings());
                    }};
        }
        m_host = std::make_unique<ViewerHost>(m_fixture.dialogs);
        // A font list with a Chinese name, so the GBK encoding of the saved file is put to the
        // test.
        m_host->settings.SetText(Field::EditFonts, "黑体,Arial");
        m_viewer = std::make_unique<CodeViewWindow>(Section::Edit, *m_host);
        m_viewer->show();
        // The viewer saves what its code box holds, edits included, with CR LF.
        auto* code = m_viewer->findChild<QPlainTextEdit*>(QStringLiteral("Code"));
        code->appendPlainText(QStringLiteral("/* 改过 */"));
        return {[this] {
                    QTest::mouseClick(m_viewer->findChild<QAbstractButton*>(QStringLiteral("Save")),
                                      Qt::LeftButton);
                },
                [this] {
                    // The viewer's code plus the appended line, joined by CR LF as its save writes
                    // line ends.
                    return SectionCode::Build(Section::Edit, m_host->settings) + "\r\n/* 改过 */";
                }};
    }

private slots:
    void cleanup()
    {
        m_viewer.reset();
        m_host.reset();
        m_fixture.Destroy();
        // A fresh FakeDialogs drops queued answers and records, so no row sees another's.
        m_fixture.dialogs = FakeDialogs();
    }

    void saves_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<Outcome>("outcome");
        const std::pair<const char*, Button> buttons[] = {{"code page", Button::CodePage},
                                                          {"viewer", Button::Viewer}};
        const std::pair<const char*, Outcome> outcomes[] = {
            {"written", Outcome::Written},     {"replaces a file", Outcome::Replaced},
            {"cancelled", Outcome::Cancelled}, {"missing folder", Outcome::MissingFolder},
            {"a folder", Outcome::AFolder},
        };
        // Two buttons times five outcomes gives ten rows, named like "viewer, a folder".
        for (const auto& [buttonName, button] : buttons) {
            for (const auto& [outcomeName, outcome] : outcomes)
                QTest::addRow("%s, %s", buttonName, outcomeName) << button << outcome;
        }
    }

    void saves()
    {
        QFETCH(Button, button);
        QFETCH(Outcome, outcome);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Save save = Make(button);
        // Stops here if building the button already failed a check.
        if (QTest::currentTestFailed())
            return;

        QString path = dir.filePath(QStringLiteral("out.css"));
        if (outcome == Outcome::Replaced) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Twenty thousand bytes, more than the output, so a save that did not shorten the old
            // file would leave bytes that the whole-file comparison catches.
            old.write(QByteArray(20000, 'z'));
        } else if (outcome == Outcome::MissingFolder) {
            // Several missing folders, so the write cannot succeed.
            path = dir.filePath(QStringLiteral("no/such/folder/a.css"));
        } else if (outcome == Outcome::AFolder) {
            // A folder carrying the file's name, so the path points at a directory.
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.css")));
            path = dir.filePath(QStringLiteral("folder.css"));
        }
        FakeDialogs& dialogs = m_fixture.dialogs;
        if (outcome == Outcome::Cancelled)
            dialogs.saveFiles.push_back(std::nullopt);
        else
            dialogs.saveFiles.push_back(path);
        save.click();

        // Each button asks with its own dialog texts.
        QCOMPARE(dialogs.saveRequests.size(), std::size_t{1});
        const FileDialogRequest& request = dialogs.saveRequests.front();
        const bool page = button == Button::CodePage;
        // The page's title ends in four dots and the viewer's in three; filter and default suffix
        // differ the same way.
        QCOMPARE(request.title,
                 page ? QStringLiteral("保存为CSS文件....") : QStringLiteral("保存为CSS文件..."));
        QCOMPARE(request.filter, page ? QStringLiteral("CSS文件 (*.css *.CSS)")
                                      : QStringLiteral("CSS文件 (*.css)"));
        QCOMPARE(request.defaultSuffix, page ? QStringLiteral("CSS") : QStringLiteral("css"));

        switch (outcome) {
        case Outcome::Written:
        case Outcome::Replaced:
            // The file holds the expected UTF-8 text converted to GBK.
            QCOMPARE(ReadAll(path), QByteArray::fromStdString(TextCodec::ToGbk(save.text())));
            QVERIFY(dialogs.messages.empty());
            // Nothing of the temporary file is left beside it.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("out.css")});
            break;
        case Outcome::Cancelled:
            QVERIFY(dialogs.messages.empty());
            QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
            break;
        case Outcome::MissingFolder:
        case Outcome::AFolder: {
            // The file's name and the system's reason, in each button's own words.
            QCOMPARE(dialogs.messages.size(), std::size_t{1});
            const FakeDialogs::MessageRecord& message = dialogs.messages.front();
            const QString before =
                page ? QStringLiteral("文件:\"") + path + QStringLiteral("\"保存失败（")
                     : QStringLiteral("无法保存文件“") + path + QStringLiteral("”：\n");
            const QString after = page ? QStringLiteral("）。") : QString();
            QVERIFY2(message.text.startsWith(before), qPrintable(message.text));
            QVERIFY2(message.text.endsWith(after), qPrintable(message.text));
            // The reason is what lies between before and after: for the page, "文件:\"PATH\"保存失败（"
            // and "）。" leave "文件或文件夹不存在".
            const QString reason =
                message.text.mid(before.size(), message.text.size() - before.size() - after.size());
            QVERIFY2(!reason.isEmpty(), qPrintable(message.text));
            QCOMPARE(reason, outcome == Outcome::MissingFolder
                                 ? QStringLiteral("文件或文件夹不存在")
                                 : QStringLiteral("这是一个文件夹"));
            // The viewer's message has no title and warns; the page's carries the dialog title and
            // reports an error.
            QCOMPARE(message.title, page ? QStringLiteral("保存为CSS文件....") : QString());
            QCOMPARE(message.icon, page ? MessageIcon::Error : MessageIcon::Warning);
            // QDir::Files leaves out directories, so the folder.css directory is not counted; no
            // file was written.
            QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
            break;
        }
        }
    }
};

QTEST_MAIN(CssSaveTest)
#include "CssSaveTest.moc"
