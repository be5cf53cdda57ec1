// Saving and opening scheme files through the nine buttons, with scripted dialogs.
#include "WindowFixture.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace lumetrix;

namespace {

// Exact texts that panel 0 must show after a successful save and after a successful open; Status()
// is compared against them character for character.
const QString kSaved = QStringLiteral("文件保存完成...");
const QString kOpened = QStringLiteral("文件成功打开...");

} // namespace

// Each test gets a fresh main window and temporary directory from init(). Scripted dialog answers
// are queued on the fixture's dialogs before the click that uses them. Each dialog the window
// opens takes the next queued answer, and the request it made is recorded for the checks.
class SchemeButtonsTest : public QObject {
    Q_OBJECT

private:
    // Created in init() and destroyed in cleanup(), so field values, the current page and any
    // unused queued answers never carry over from one test to the next.
    testing::WindowFixture m_fixture;
    // Recreated for each test; replacing the unique_ptr deletes the previous temporary directory
    // together with the scheme files written into it.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Panel 0 of the window's status bar, where a successful save or open reports its result.
    QString Status() const { return m_fixture.window->State()->PanelText(0); }
    QString Path(const char* name) const { return m_dir->filePath(QString::fromUtf8(name)); }

    // The path is queued before the click because the save dialog the button opens takes its
    // answer from this queue at once; queued afterwards, that dialog would find no answer.
    void Save(const char* button, const QString& path)
    {
        m_fixture.dialogs.saveFiles.push_back(path);
        m_fixture.Click(button);
    }
    void Open(const char* button, const QString& path)
    {
        m_fixture.dialogs.openFiles.push_back(path);
        m_fixture.Click(button);
    }

private slots:
    void init()
    {
        m_fixture.Create();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        m_fixture.Destroy();
        // Checked after every test, so any command that shows the wait pointer has to restore it
        // on every path, including refused files and cancelled dialogs.
        QVERIFY(QApplication::overrideCursor() == nullptr); // the wait pointer is gone
    }

    void SavedSectionOpensFromAnyPageAndShowsItsPage()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::ButtonBackground, QStringLiteral("#123456"));
        window.SetFieldText(Field::ButtonFonts, QStringLiteral("Tahoma, 宋体"));
        // ScrollHighlight belongs to another section, so after the open it shows that a section
        // file carries only its own section's fields.
        window.SetFieldText(Field::ScrollHighlight, QStringLiteral("#ABCDEF"));
        const QString path = Path("button.QVN");
        Save("ButSaveSrc", path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(Status(), kSaved);

        window.SetFieldText(Field::ButtonBackground, QStringLiteral("#000000"));
        window.SetFieldText(Field::ButtonFonts, QStringLiteral("x"));
        // The changes since the save are not kept.
        m_fixture.dialogs.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        // The open button of page 0 reads a button-section file, so an open button accepts a
        // section from any page; the single Discard answer handles the question about the edits
        // made since the save.
        Open("BodyOpenSrc", path);
        // Exactly one unsaved-changes question is asked, because the two fields were changed after
        // the save.
        QCOMPARE(m_fixture.dialogs.unsavedQuestions.size(), 1);
        QCOMPARE(window.FieldText(Field::ButtonBackground), QStringLiteral("#123456"));
        QCOMPARE(window.FieldText(Field::ButtonFonts), QStringLiteral("Tahoma, 宋体"));
        QCOMPARE(window.FieldText(Field::ScrollHighlight),
                 QStringLiteral("#ABCDEF")); // not in the file
        QCOMPARE(window.CurrentPage(), 1);
        QCOMPARE(Status(), kOpened);
    }

    void SaveAllRestoresEverythingAndKeepsThePage()
    {
        MainWindow& window = *m_fixture.window;
        // Mirrors every field value in a StyleSettings, so the window's settings can be compared
        // as a whole before the save and after the open.
        StyleSettings changed;
        for (const FieldInfo& info : AllFields()) {
            // Gives each field its own text: the field numbered 3 gets "v3". A restore that swaps
            // two fields therefore cannot pass.
            const QString text = QStringLiteral("v%1").arg(int(info.field));
            window.SetFieldText(info.field, text);
            changed.SetText(info.field, text.toStdString());
        }
        // Confirms that SetFieldText and StyleSettings::SetText agree before anything is saved, so
        // the final comparison tests only the save and the open.
        QVERIFY(window.Settings() == changed);
        const QString path = Path("all.QVN");
        Save("SaveAll", path);

        for (const FieldInfo& info : AllFields())
            window.SetFieldText(info.field, QString());
        // Page 2 is set before opening; a whole-scheme file keeps the current page, whereas a
        // section file brings its own page to the front.
        window.SetCurrentPage(2);
        m_fixture.dialogs.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        Open("EditOpenSrc", path);
        QVERIFY(window.Settings() == changed);
        QCOMPARE(window.CurrentPage(), 2);
        QCOMPARE(Status(), kOpened);
    }

    void DialogsCarryTheSchemeSettings_data()
    {
        // Each of the nine rows gives a button, whether it saves (and so which answer queue and
        // request list to use), and the title its dialog must carry.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::newRow("BodySaveSrc") << "BodySaveSrc" << true << "保存为设置方案文件...";
        QTest::newRow("ButSaveSrc") << "ButSaveSrc" << true << "保存为设置方案文件...";
        QTest::newRow("EditSaveSrc") << "EditSaveSrc" << true << "保存为设置方案文件...";
        QTest::newRow("LinkSaveSrc") << "LinkSaveSrc" << true << "保存为设置方案文件...";
        QTest::newRow("SaveAll") << "SaveAll" << true << "保存所有设置方案到文件...";
        QTest::newRow("BodyOpenSrc") << "BodyOpenSrc" << false << "打开设置方案文件...";
        QTest::newRow("ButOpenSrc") << "ButOpenSrc" << false << "打开设置方案文件...";
        QTest::newRow("EditOpenSrc") << "EditOpenSrc" << false << "打开设置方案文件...";
        QTest::newRow("LinkOpenSrc") << "LinkOpenSrc" << false << "打开设置方案文件...";
    }

    // Cancelling changes nothing, the status panel included.
    void DialogsCarryTheSchemeSettings()
    {
        QFETCH(QString, button);
        QFETCH(bool, save);
        QFETCH(QString, title);
        const QString status = Status();
        const int page = m_fixture.window->CurrentPage();
        (save ? m_fixture.dialogs.saveFiles : m_fixture.dialogs.openFiles).push_back(std::nullopt);
        m_fixture.Click(button.toUtf8().constData());
        const auto& requests =
            save ? m_fixture.dialogs.saveRequests : m_fixture.dialogs.openRequests;
        // Exactly one request, so one click opens exactly one dialog.
        QCOMPARE(requests.size(), 1U);
        QCOMPARE(requests.front().title, title);
        QCOMPARE(requests.front().filter, QStringLiteral("颜色配置文件(Quorvane ) (*.QVN *.qvn)"));
        QCOMPARE(requests.front().defaultSuffix, QStringLiteral("QVN"));
        QCOMPARE(Status(), status);
        QVERIFY(m_fixture.dialogs.messages.empty());
        // The fixture starts with default settings, and a cancelled dialog must write none of
        // them.
        QVERIFY(m_fixture.window->Settings() == StyleSettings());
        // A cancelled command leaves the window on the page that holds the clicked button; no
        // section page is brought forward.
        QCOMPARE(m_fixture.window->CurrentPage(),
                 m_fixture.PageOf(m_fixture.Find(button.toUtf8().constData())));
        (void)page;
    }

    void OpeningAFileThatIsNoSchemeTellsTheUser()
    {
        MainWindow& window = *m_fixture.window;
        const QString path = Path("notes.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("just text\n");
        }
        window.SetFieldText(Field::PreviewBackground, QStringLiteral("#111111"));
        window.SetFieldText(Field::ScrollHighlight, QStringLiteral("#222222"));
        window.SetCurrentPage(3);
        // Two fields were changed, so the open first asks about unsaved changes; Discard lets it
        // go on to read the file.
        m_fixture.dialogs.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        Open("LinkOpenSrc", path);
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        const auto& message = m_fixture.dialogs.messages.front();
        // The error text quotes the full path between the two fixed parts.
        QCOMPARE(message.text, QStringLiteral("文件:\"") + path +
                                   QStringLiteral("\"不是有效的QVN文件，文件类型格式错误。"));
        QCOMPARE(message.title, QStringLiteral("打开文件..."));
        QCOMPARE(message.icon, MessageIcon::Error);
        // A refused file changes nothing, not even the preview colours it would give.
        QCOMPARE(window.FieldText(Field::PreviewBackground), QStringLiteral("#111111"));
        QCOMPARE(window.FieldText(Field::PreviewText), QStringLiteral("#000000"));
        QCOMPARE(window.FieldText(Field::ScrollHighlight), QStringLiteral("#222222"));
        QCOMPARE(window.CurrentPage(), 3);
    }
    // "lumetrix FILE": the same command without the dialog.
    void FileGivenAtStartOpensLikeTheOpenButtons()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::EditText, QStringLiteral("#0A0B0C"));
        const QString path = Path("edit.qvn");
        Save("EditSaveSrc", path);
        window.SetFieldText(Field::EditText, QStringLiteral("#FFFFFF"));
        window.SetCurrentPage(0);

        // OpenSchemeFile takes the path directly. It gives the same result as an open button, but
        // no open dialog request is recorded.
        window.OpenSchemeFile(path);
        QCOMPARE(window.FieldText(Field::EditText), QStringLiteral("#0A0B0C"));
        // Page 2 holds the edit section, which EditSaveSrc wrote, so opening its file brings that
        // page forward from page 0.
        QCOMPARE(window.CurrentPage(), 2);
        QCOMPARE(Status(), kOpened);
        QCOMPARE(m_fixture.dialogs.openRequests.size(), 0U);

        // A path that does not exist produces a single message naming it and leaves the field that
        // was just restored unchanged.
        window.OpenSchemeFile(Path("missing.QVN"));
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        QVERIFY(m_fixture.dialogs.messages.front().text.contains(Path("missing.QVN")));
        QCOMPARE(window.FieldText(Field::EditText), QStringLiteral("#0A0B0C"));
    }
};

// QTEST_MAIN creates the QApplication that the override-cursor checks and the widgets need, then
// runs every private slot as a test.
QTEST_MAIN(SchemeButtonsTest)
#include "SchemeButtonsTest.moc"
