// The question before unsaved work is lost (closing, 打开方案, Ctrl+O, a dropped file, a
// recent scheme) with each answer, and the recovery file: kept while the work is unsaved,
// offered back after the program was killed, gone after a normal end.
#include "../PrivateSettings.h"
#include "WindowFixture.h"
#include "scheme/RecoveryText.h"
#include "scheme/SchemeFile.h"
#include "ui/main/editing/EditingSession.h"
#include "ui/main/editing/RecoveryFile.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/editing/UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

using namespace lumetrix;

namespace {

enum class Trigger { Close, OpenButton, CtrlO, Drop, Recent };

const QString kOwnText = QStringLiteral("#123123");
const QString kFileText = QStringLiteral("#ABCDEF");

// Work that a scheme file could not keep: end blanks, quotes, line breaks, a backslash, a
// character outside GBK, an empty field.
StyleSettings UnusualWork()
{
    StyleSettings work;
    work.SetText(Field::ButtonFonts, "  Tahoma, \"宋体\"  ");
    work.SetText(Field::EditFonts, "a\\b\nc\rd\\n");
    work.SetText(Field::LinkColor, "\xF0\x9D\x84\x9E €");
    work.SetText(Field::ScrollHighlight, "");
    work.SetText(Field::ButtonText, "#ABC123"); // typed
    return work;
}

QStringList RecoveryFiles(const QString& cache)
{
    return QDir(cache + QStringLiteral("/lumetrix"))
        .entryList({QStringLiteral("recovery-*")}, QDir::Files);
}

// The program killed in the middle of its work: run as a child process, it makes the work
// unsaved, waits until the recovery file holds all of it, says "ready" and waits to be killed.
int LeaveWorkAndWait(int argc, char** argv)
{
    QApplication app(argc, argv);
    FakeDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    window.OfferAndKeepRecovery();
    const StyleSettings work = UnusualWork();
    std::vector<std::pair<Field, std::string>> texts;
    for (const Field field :
         {Field::ButtonFonts, Field::EditFonts, Field::LinkColor, Field::ScrollHighlight})
        texts.emplace_back(field, work.Text(field));
    window.Document().SetMany(texts);
    QLineEdit* typed = window.TextField(Field::ButtonText);
    typed->selectAll();
    QTest::keyClicks(typed, QString::fromStdString(work.Text(Field::ButtonText)));
    const QString path = window.Session()->Recovery()->Path();
    const std::string expected = RecoveryText::Write({work, {}});
    if (!QTest::qWaitFor([&] { return testing::ReadAll(path).toStdString() == expected; }, 5000))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class UnsavedChangesTest final : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fx;
    QTemporaryDir m_dir;
    QString m_cache;

    MainWindow& Window() { return *m_fx.window; }
    QString Incoming() const { return m_dir.filePath(QStringLiteral("incoming.QVN")); }

    void Drop(const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QLineEdit* target = Window().TextField(Window().CurrentPage() == MainWindow::ScrollPage
                                                   ? Field::ScrollFace
                                                   : Field::ButtonText);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QTest::qWait(10); // the open follows once the drop has ended
    }

private slots:
    void initTestCase()
    {
        // Remembered choices, recent schemes, colours and folders: a settings file of its own.
        testing::UsePrivateSettings();
        QVERIFY(m_dir.isValid());
        m_cache = m_dir.filePath(QStringLiteral("cache"));
        qputenv("XDG_CACHE_HOME", m_cache.toLocal8Bit());
        StyleSettings incoming;
        incoming.SetText(Field::ButtonText, kFileText.toStdString());
        QVERIFY(SchemeFile::Write(Incoming().toStdString(), SchemeKind::All, incoming).Ok());
    }
    void init() { m_fx.Create(); }
    void cleanup()
    {
        m_fx.Destroy();
        QDir(m_cache + QStringLiteral("/lumetrix")).removeRecursively();
    }

    void questionBeforeWorkIsLost_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveDialogCancelled");
        const std::pair<const char*, Trigger> triggers[] = {
            {"close", Trigger::Close},          {"打开方案", Trigger::OpenButton},
            {"Ctrl+O", Trigger::CtrlO},         {"dropped file", Trigger::Drop},
            {"recent scheme", Trigger::Recent},
        };
        const std::pair<const char*, UnsavedAnswer> answers[] = {
            {"save", UnsavedAnswer::Save},
            {"discard", UnsavedAnswer::Discard},
            {"cancel", UnsavedAnswer::Cancel},
        };
        for (const auto& [triggerName, trigger] : triggers) {
            for (const auto& [answerName, answer] : answers) {
                QTest::addRow("%s, %s", triggerName, answerName)
                    << int(trigger) << int(answer) << false;
            }
            QTest::addRow("%s, save, file dialog cancelled", triggerName)
                << int(trigger) << int(UnsavedAnswer::Save) << true;
        }
    }
    void questionBeforeWorkIsLost()
    {
        QFETCH(int, trigger);
        QFETCH(int, answer);
        QFETCH(bool, saveDialogCancelled);
        const auto how = static_cast<Trigger>(trigger);
        if (how == Trigger::Recent) {
            // The list holds the file once it was opened or saved.
            Window().OpenSchemeFile(Incoming());
        }
        Window().SetFieldText(Field::ButtonText, kOwnText);
        const StyleSettings work = Window().Settings();
        const QString saved = m_dir.filePath(QStringLiteral("saved.QVN"));
        QFile::remove(saved);

        m_fx.dialogs.unsavedAnswers.push_back(static_cast<UnsavedAnswer>(answer));
        const bool saves = answer == int(UnsavedAnswer::Save);
        if (saves)
            m_fx.dialogs.saveFiles.push_back(saveDialogCancelled ? std::nullopt
                                                                 : std::optional(saved));
        const bool goesOn =
            answer == int(UnsavedAnswer::Discard) || (saves && !saveDialogCancelled);
        const bool dialogOpen = how == Trigger::OpenButton || how == Trigger::CtrlO;
        if (goesOn && dialogOpen)
            m_fx.dialogs.openFiles.push_back(Incoming());

        bool closed = false;
        switch (how) {
        case Trigger::Close:
            closed = Window().close();
            break;
        case Trigger::OpenButton:
            m_fx.Click("BodyOpenSrc");
            break;
        case Trigger::CtrlO:
            QTest::keyClick(Window().TextField(Field::ScrollFace), Qt::Key_O, Qt::ControlModifier);
            break;
        case Trigger::Drop:
            Drop(Incoming());
            break;
        case Trigger::Recent: {
            QMenu* menu = Window().Session()->Status().Menu();
            emit menu->aboutToShow();
            QList<QAction*> actions = menu->actions();
            QVERIFY(!actions.isEmpty());
            QVERIFY(actions.first()->text().endsWith(QStringLiteral("incoming.QVN")));
            actions.first()->trigger();
            break;
        }
        }

        // Asked once, naming the file the work came from when there is one.
        QCOMPARE(m_fx.dialogs.unsavedQuestions.size(), 1);
        QCOMPARE(m_fx.dialogs.unsavedQuestions.first(),
                 how == Trigger::Recent ? QString::fromUtf8(EditingSession::kUnsavedNamed)
                                              .arg(QStringLiteral("incoming.QVN"))
                                        : QString::fromUtf8(EditingSession::kUnsavedUnnamed));
        QVERIFY(m_fx.dialogs.unsavedAnswers.empty());
        QVERIFY(m_fx.dialogs.saveFiles.empty());
        QVERIFY(m_fx.dialogs.openFiles.empty());
        // Save is 保存所有: a file that keeps every field.
        QCOMPARE(QFile::exists(saved), saves && !saveDialogCancelled);
        if (QFile::exists(saved)) {
            const SchemeReadResult read = SchemeFile::Read(saved.toStdString());
            QCOMPARE(read.contents.kind, SchemeFileKind::All);
            QString text;
            for (const auto& [field, value] : read.contents.values) {
                if (field == Field::ButtonText)
                    text = QString::fromStdString(value);
            }
            QCOMPARE(text, kOwnText);
        }
        if (!goesOn) {
            // Cancel loses nothing: the work and the window stay, no file dialog was shown.
            QVERIFY(Window().Settings() == work);
            QVERIFY(!closed);
            QVERIFY(Window().isVisible());
            QVERIFY(m_fx.dialogs.openRequests.empty());
            QVERIFY(Window().Session()->History().IsModified());
            return;
        }
        if (how == Trigger::Close) {
            QVERIFY(closed);
            QVERIFY(!Window().isVisible());
        } else {
            QCOMPARE(Window().FieldText(Field::ButtonText), kFileText);
            QVERIFY(!Window().Session()->History().IsModified());
            QCOMPARE(Window().Session()->CurrentFile(), QFileInfo(Incoming()).absoluteFilePath());
        }
    }

    // Nothing unsaved: nothing is asked.
    void noQuestionWithoutChanges()
    {
        m_fx.dialogs.openFiles.push_back(Incoming());
        QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Window().FieldText(Field::ButtonText), kFileText);
        Drop(Incoming());
        QVERIFY(Window().close());
        QVERIFY(m_fx.dialogs.unsavedQuestions.isEmpty());
    }

    void recoveryAfterKill_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restore") << true;
        QTest::newRow("discard") << false;
    }
    void recoveryAfterKill()
    {
        QFETCH(bool, restore);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--leave-work")});
        QVERIFY(child.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] {
                child.waitForReadyRead(100);
                return child.readAllStandardOutput().contains("ready") ||
                       child.state() == QProcess::NotRunning;
            },
            20000));
        QCOMPARE(child.state(), QProcess::Running);
        child.kill(); // SIGKILL: no closing sequence runs
        QVERIFY(child.waitForFinished());
        QCOMPARE(RecoveryFiles(m_cache).size(), 1);

        m_fx.dialogs.restoreAnswers.push_back(restore);
        Window().OfferAndKeepRecovery();
        QCOMPARE(m_fx.dialogs.restoreQuestions.size(), 1);
        QVERIFY(m_fx.dialogs.restoreQuestions.first().contains(
            QString::fromUtf8(SchemeStatus::kUnnamed)));
        // The left-over file goes either way; restored work gets a file of this run's.
        QVERIFY(!RecoveryFiles(m_cache).contains(
            QStringLiteral("recovery-%1.txt").arg(child.processId())));
        if (!restore) {
            QVERIFY(Window().Settings() == StyleSettings());
            QVERIFY(!Window().Session()->History().IsModified());
            QVERIFY(RecoveryFiles(m_cache).isEmpty());
            return;
        }
        const StyleSettings work = UnusualWork();
        for (const FieldInfo& info : AllFields())
            QCOMPARE(QString::fromStdString(Window().Settings().Text(info.field)),
                     QString::fromStdString(work.Text(info.field)));
        QVERIFY(Window().Settings() == work);
        QCOMPARE(Window().TextField(Field::LinkColor)->text(),
                 QString::fromStdString(work.Text(Field::LinkColor)));
        QVERIFY(Window().Session()->History().IsModified());
        // One step: undone, the start-up texts are back.
        Window().Session()->History().Undo();
        QVERIFY(Window().Settings() == StyleSettings());
    }

    void recoveryFileWhileUnsavedOnly_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("saved, then closed") << int(UnsavedAnswer::Save);
        QTest::newRow("closed, discarding") << int(UnsavedAnswer::Discard);
        QTest::newRow("undone to the start") << -1;
        QTest::newRow("ended unasked (TERM)") << -2;
    }
    void recoveryFileWhileUnsavedOnly()
    {
        QFETCH(int, end);
        Window().OfferAndKeepRecovery();
        QVERIFY(m_fx.dialogs.restoreQuestions.isEmpty());
        const QString path = Window().Session()->Recovery()->Path();
        Window().SetFieldText(Field::EditText, QStringLiteral("#456456"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 3000);
        // At most once a second: a change right after a write waits for the second to pass.
        Window().SetFieldText(Field::EditText, QStringLiteral("#789789"));
        QVERIFY(!testing::ReadAll(path).contains("#789789"));
        QTRY_VERIFY_WITH_TIMEOUT(testing::ReadAll(path).contains("#789789"), 3000);

        switch (end) {
        case -1:
            Window().Session()->History().Undo();
            Window().Session()->History().Undo();
            QVERIFY(!QFile::exists(path));
            return;
        case -2:
            Window().SetFieldText(Field::EditText, QStringLiteral("#ABCABC"));
            Window().EndWithoutAsking();
            QVERIFY(Window().close()); // nothing asked: no answer is scripted
            QVERIFY(testing::ReadAll(path).contains("#ABCABC"));
            return;
        default:
            break;
        }
        m_fx.dialogs.unsavedAnswers.push_back(static_cast<UnsavedAnswer>(end));
        if (end == int(UnsavedAnswer::Save))
            m_fx.dialogs.saveFiles.push_back(m_dir.filePath(QStringLiteral("kept.QVN")));
        QVERIFY(Window().close());
        QVERIFY(RecoveryFiles(m_cache).isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--leave-work")
        return LeaveWorkAndWait(argc, argv);
    QApplication app(argc, argv);
    UnsavedChangesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UnsavedChangesTest.moc"
