// The code page: copy, save as a style sheet, the notes slide and the view-source routing.
#include "WindowFixture.h"
#include "model/CssBuilder.h"
#include "model/TextCodec.h"
#include "ui/toolkit/StatusBar.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace lumetrix;

namespace {

using lumetrix::testing::ReadAll;

// Records every top position MoveTo is moved to.
class MoveRecorder final : public QObject {
public:
    // Installs itself as an event filter on the watched widget, so it sees each Move that the
    // widget receives while the recorder exists.
    explicit MoveRecorder(QWidget* watched) : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    QList<int> tops;
    std::function<void()> onMove;

protected:
    // Returns false so the Move still reaches the widget. The top is read after the move, and
    // onMove runs after it is recorded, so tops.size() already counts the current step.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_watched && event->type() == QEvent::Move) {
            tops << m_watched->y();
            if (onMove)
                onMove();
        }
        return false;
    }

private:
    QWidget* m_watched;
};

// Lists every integer from `from` to `to`, both ends included, counting down when `from` is
// larger: Range(309, 4) gives 309, 308, …, 4, which is 306 values, and Range(5, 5) gives just 5.
QList<int> Range(int from, int to)
{
    QList<int> values;
    for (int value = from; from <= to ? value <= to : value >= to; value += from <= to ? 1 : -1)
        values << value;
    return values;
}

} // namespace

class CodePageTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;
    // Made afresh in init, so each test starts with an empty folder and the previous folder goes
    // with its files; CancelledSaveWritesNothing relies on this when it counts files.
    std::unique_ptr<QTemporaryDir> m_dir;

    QPlainTextEdit* Code() const { return m_fixture.Find<QPlainTextEdit>("Code"); }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

private slots:
    void init()
    {
        m_fixture.Create();
        m_dir = std::make_unique<QTemporaryDir>();
        // A known value that no copy produces, so a Copycss click that left the clipboard alone
        // would fail, even in the "empty" row.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    }
    void cleanup() { m_fixture.Destroy(); }

    void CopyTakesTheCodeFromTheFirstComment()
    {
        m_fixture.window->SetCurrentPage(MainWindow::CodePage);
        m_fixture.Click("Copycss");
        const std::string page = CssBuilder::BuildCodePage(StyleSettings());
        // The expected text is the generated code page cut just before its first "<!--", so
        // anything the page holds ahead of that comment is left out.
        const QString expected = QString::fromStdString(page.substr(page.find("<!--")));
        QCOMPARE(Clipboard(), expected);
        QVERIFY(Clipboard().startsWith(QStringLiteral("<!--滚动条设置代码-->")));
        QVERIFY(Clipboard().endsWith(QStringLiteral("</STYLE>")));
        QVERIFY(Clipboard().contains(QStringLiteral("\r\n")));
    }

    void CopyTakesWhatTheBoxHolds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Newlines in the box become CRLF on the clipboard. With no "<!--" the whole text is
        // copied. "<!-x" is not a full opener, so the cut starts at the later "<!--".
        QTest::newRow("no comment: all") << "a{}\nb{}"
                                         << "a{}\r\nb{}";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("first comment of two") << "title\n<!--one-->\nx\n<!--two-->"
                                              << "<!--one-->\r\nx\r\n<!--two-->";
        QTest::newRow("Chinese before the comment") << "代码代码<!--注释-->y"
                                                    << "<!--注释-->y";
        QTest::newRow("broken comment start") << "<!-x <!-- y"
                                              << "<!-- y";
    }

    void CopyTakesWhatTheBoxHolds()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        m_fixture.window->SetCurrentPage(MainWindow::CodePage);
        // Replaces the generated code, which shows that Copy reads the box as it stands rather
        // than rebuilding the code from the fields.
        Code()->setPlainText(text); // as if the user had edited the code
        m_fixture.Click("Copycss");
        QCOMPARE(Clipboard(), expected);
    }

    void SaveWritesTheStyleSheetFromTheFields()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::ScrollHighlight, QStringLiteral("#123456"));
        window.SetCurrentPage(MainWindow::CodePage);
        // The save must ignore this line, because the file is built from the field settings, not
        // from the box.
        Code()->appendPlainText(QStringLiteral("typed by the user"));
        const QString path = m_dir->filePath(QStringLiteral("out.css"));
        // The fake save dialog answers with the queued entries in order; a path means the user
        // chose that file.
        m_fixture.dialogs.saveFiles.push_back(path);
        // Saved so the check below can show that a successful save leaves the status panel
        // unchanged.
        const QString status = window.State()->PanelText(0);
        m_fixture.Click("SaveCss");

        const QByteArray bytes = ReadAll(path);
        QCOMPARE(bytes, QByteArray::fromStdString(
                            TextCodec::ToGbk(CssBuilder::BuildCssFile(window.Settings()))));
        QVERIFY(bytes.contains("SCROLLBAR-3DLIGHT-COLOR:#123456"));
        QVERIFY(bytes.contains("\xcb\xce\xcc\xe5")); // 宋体 in GBK
        QVERIFY(!bytes.contains("typed by the user"));
        QVERIFY(bytes.startsWith("<STYLE TYPE=\"text/css\">\r\n"));
        QVERIFY(bytes.endsWith("</STYLE>"));
        QVERIFY(m_fixture.dialogs.messages.empty());
        QCOMPARE(window.State()->PanelText(0), status);

        QCOMPARE(m_fixture.dialogs.saveRequests.size(), 1U);
        const FileDialogRequest& request = m_fixture.dialogs.saveRequests.front();
        QCOMPARE(request.title, QStringLiteral("保存为CSS文件...."));
        QVERIFY(request.filter.startsWith(QStringLiteral("CSS文件 (")));
        QVERIFY(request.filter.contains(QStringLiteral("*.css")));
        QCOMPARE(request.defaultSuffix, QStringLiteral("CSS"));
    }

    void SaveReplacesAnExistingFile()
    {
        const QString path = m_dir->filePath(QStringLiteral("old.css"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Longer than the new style sheet, so a write that did not truncate would leave
            // trailing 'z' bytes and the full comparison below would fail.
            old.write(QByteArray(20000, 'z'));
        }
        m_fixture.dialogs.saveFiles.push_back(path);
        m_fixture.Click("SaveCss");
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(TextCodec::ToGbk(
                                    CssBuilder::BuildCssFile(m_fixture.window->Settings()))));
    }

    void CancelledSaveWritesNothing()
    {
        // An empty answer stands for a dialog the user cancelled.
        m_fixture.dialogs.saveFiles.push_back(std::nullopt);
        m_fixture.Click("SaveCss");
        QVERIFY(m_fixture.dialogs.messages.empty());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    }

    // A file that cannot be written is reported with its name and the system's reason in
    // Chinese.
    void FailedSaveIsReported_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "no/such/folder/a.css"
                                        << "（文件或文件夹不存在）";
        QTest::newRow("a folder") << "folder.css"
                                  << "（这是一个文件夹）";
    }

    void FailedSaveIsReported()
    {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        // Made in every row, so in the "a folder" row the chosen path is a directory; the final
        // check shows that a failed save does not remove it.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder.css")));
        const QString path = m_dir->filePath(relative);
        m_fixture.dialogs.saveFiles.push_back(path);
        m_fixture.Click("SaveCss");
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        const auto& message = m_fixture.dialogs.messages.front();
        // The message quotes the full path the user chose.
        QVERIFY2(message.text.contains(QLatin1Char('"') + path + QLatin1Char('"')),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QVERIFY(message.text.contains(QStringLiteral("保存失败")));
        QCOMPARE(message.title, QStringLiteral("保存为CSS文件...."));
        QCOMPARE(message.icon, MessageIcon::Error);
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("folder.css"))).isDir());
    }

    void NotesSlideUpAndBackDown()
    {
        auto* notes = m_fixture.Find<QPlainTextEdit>("MoveTo");
        auto* ud = m_fixture.Find<PictureButton>("UD");
        // The notes box sits at 308 before the code page is shown.
        QCOMPARE(notes->y(), 308);
        m_fixture.window->SetCurrentPage(MainWindow::CodePage);
        MoveRecorder recorder(notes);

        m_fixture.Click("UD");
        QVERIFY(ud->isChecked());
        QCOMPARE(notes->y(), 4);
        QCOMPARE(recorder.tops, Range(309, 4)); // one pixel per step, 306 steps
        QCOMPARE(ud->text(), QStringLiteral("说明"));

        recorder.tops.clear();
        m_fixture.Click("UD");
        QVERIFY(!ud->isChecked());
        QCOMPARE(notes->y(), 309);
        // The first step (top 4) is where the box already is, so it moves from the second.
        QCOMPARE(recorder.tops, Range(5, 313) << 309);
        QCOMPARE(ud->text(), QStringLiteral("代码"));
        QCOMPARE(Code()->y(), 4); // the code box never moves
    }

    // The slide lets pending events run between steps; one of them may close the program.
    void WindowDeletedDuringTheSlide()
    {
        m_fixture.window->SetCurrentPage(MainWindow::CodePage);
        auto* notes = m_fixture.Find<QPlainTextEdit>("MoveTo");
        MoveRecorder recorder(notes);
        // The callback clears itself after the tenth recorded top, so only one Destroy is
        // scheduled. The zero timer defers it to the event processing between slide steps, so the
        // window is not deleted from inside the filter.
        recorder.onMove = [this, &recorder] {
            if (recorder.tops.size() == 10) {
                recorder.onMove = nullptr;
                QTimer::singleShot(0, [this] { m_fixture.Destroy(); });
            }
        };
        QPointer<QWidget> ud = m_fixture.Find<QWidget>("UD");
        m_fixture.Click("UD");
        // The QPointer becomes null once the button is deleted, which confirms the window really
        // went away mid-slide.
        QVERIFY(ud.isNull());
        // Fewer than 20 tops shows the slide stopped soon after the window was deleted instead of
        // running all 306 steps.
        QVERIFY(recorder.tops.size() >= 10 && recorder.tops.size() < 20);
    }

    void ReturningToThePageKeepsTheNotesWhereTheyAre()
    {
        MainWindow& window = *m_fixture.window;
        // The slide is run while the scroll page is still current, before switching pages away and
        // back.
        m_fixture.Click("UD");
        window.SetCurrentPage(MainWindow::ScrollPage);
        window.SetCurrentPage(MainWindow::CodePage);
        QCOMPARE(m_fixture.Find<QWidget>("MoveTo")->y(), 4);
        QVERIFY(m_fixture.Find<QAbstractButton>("UD")->isChecked());
        // The generated code keeps its leading blanks and full-width title, so returning to the
        // page did not replace or trim the code box.
        QVERIFY(Code()->toPlainText().startsWith(
            QStringLiteral("                            ＣＳＳ代码")));
    }
};

QTEST_MAIN(CodePageTest)
#include "CodePageTest.moc"
