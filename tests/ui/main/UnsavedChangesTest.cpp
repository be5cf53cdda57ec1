// The question before unsaved work is lost (closing, 打开方案, Ctrl+O, a dropped file, a
// recent scheme) with each answer, and the recovery file: kept while the work is unsaved,
// offered back after the program was killed, gone after a normal end.
#include "../PrivateSettings.h"
#include "WindowFixture.h"
#include "scheme/RecoveryText.h"
#include "scheme/SchemeCommands.h"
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
// With a file and a text, it opens the file first and types the text into 3D表面.
int LeaveWorkAndWait(int argc, char** argv)
{
    QApplication app(argc, argv);
    FakeDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    // Other killed runs' work is the parent's to offer.
    window.Session()->KeepRecovery();
    RecoveredWork expected{UnusualWork(), {}};
    if (argc > 3) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        window.OpenSchemeFile(file);
        QLineEdit* face = window.TextField(Field::ScrollFace);
        face->selectAll();
        QTest::keyClicks(face, QString::fromLocal8Bit(argv[3]));
        expected = {window.Settings(), QFile::encodeName(file).toStdString()};
    } else {
        const StyleSettings& work = expected.settings;
        std::vector<std::pair<Field, std::string>> texts;
        for (const Field field :
             {Field::ButtonFonts, Field::EditFonts, Field::LinkColor, Field::ScrollHighlight})
            texts.emplace_back(field, work.Text(field));
        window.Document().SetMany(texts);
        QLineEdit* typed = window.TextField(Field::ButtonText);
        typed->selectAll();
        QTest::keyClicks(typed, QString::fromStdString(work.Text(Field::ButtonText)));
    }
    const QString path = window.Session()->Recovery()->Path();
    const std::string written = RecoveryText::Write(expected);
    if (!QTest::qWaitFor([&] { return testing::ReadAll(path).toStdString() == written; }, 5000))
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// Runs the program above and kills it (SIGKILL: no closing sequence runs); its process id.
qint64 KilledRun(const QString& cache, const QStringList& arguments = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--leave-work")} + arguments);
    if (!child.waitForStarted())
        return 0;
    QByteArray said;
    const bool ready = QTest::qWaitFor(
        [&] {
            child.waitForReadyRead(100);
            said += child.readAllStandardOutput();
            return said.contains("ready") || child.state() == QProcess::NotRunning;
        },
        20000);
    if (!ready || child.state() != QProcess::Running || !said.contains("ready"))
        return 0;
    const qint64 pid = child.processId();
    child.kill();
    child.waitForFinished();
    return pid;
}

// What opening a scheme file over the start-up texts gives.
StyleSettings OpenedOverStart(const QString& path)
{
    StyleSettings settings;
    for (const auto& [field, text] :
         SchemeFile::OpenedTexts(SchemeFile::Read(QFile::encodeName(path).toStdString()).contents))
        settings.SetText(field, text);
    return settings;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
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
    QString Shown() { return Window().Session()->Status().Shown(); }
    // A copy of incoming.QVN under another name, for a test to change.
    QString Belonging(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        return QFile::copy(Incoming(), path) ? path : QString();
    }
    QString OwnRecovery() { return Window().Session()->Recovery()->Path(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(Window().TextField(Field::ScrollFace), Qt::Key(key), modifiers);
    }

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
            // Work that belongs to an "all" file is saved into it: no dialog to cancel.
            if (trigger != Trigger::Recent)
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
        // Work that belongs to an "all" file is saved into that file; other work asks where.
        const bool inPlace = how == Trigger::Recent;
        const QString belongs = m_dir.filePath(QStringLiteral("belongs.QVN"));
        if (inPlace) {
            // The list holds the file once it was opened or saved.
            QFile::remove(belongs);
            QVERIFY(QFile::copy(Incoming(), belongs));
            Window().OpenSchemeFile(belongs);
        }
        Window().SetFieldText(Field::ButtonText, kOwnText);
        const StyleSettings work = Window().Settings();
        const QString saved = inPlace ? belongs : m_dir.filePath(QStringLiteral("saved.QVN"));
        if (!inPlace)
            QFile::remove(saved);

        m_fx.dialogs.unsavedAnswers.push_back(static_cast<UnsavedAnswer>(answer));
        const bool saves = answer == int(UnsavedAnswer::Save);
        if (saves && !inPlace)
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
            QVERIFY(actions.first()->text().endsWith(QStringLiteral("belongs.QVN")));
            actions.first()->trigger();
            break;
        }
        }

        // Asked once, naming the file the work came from when there is one.
        QCOMPARE(m_fx.dialogs.unsavedQuestions.size(), 1);
        QCOMPARE(m_fx.dialogs.unsavedQuestions.first(),
                 inPlace ? QString::fromUtf8(EditingSession::kUnsavedNamed)
                               .arg(QStringLiteral("belongs.QVN"))
                         : QString::fromUtf8(EditingSession::kUnsavedUnnamed));
        QVERIFY(m_fx.dialogs.unsavedAnswers.empty());
        QVERIFY(m_fx.dialogs.saveFiles.empty());
        QVERIFY(m_fx.dialogs.openFiles.empty());
        QCOMPARE(m_fx.dialogs.saveRequests.size(), std::size_t(saves && !inPlace));
        // Save is 保存所有: a file that keeps every field.
        QCOMPARE(QFile::exists(saved), inPlace || (saves && !saveDialogCancelled));
        if (saves && !saveDialogCancelled) {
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
            // The file opened; saved in place just before, it holds the work.
            QCOMPARE(Window().FieldText(Field::ButtonText),
                     inPlace && saves ? kOwnText : kFileText);
            QVERIFY(!Window().Session()->History().IsModified());
            QCOMPARE(Window().Session()->CurrentFile(),
                     QFileInfo(inPlace ? belongs : Incoming()).absoluteFilePath());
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
        const qint64 pid = KilledRun(m_cache);
        QVERIFY(pid != 0);
        QCOMPARE(RecoveryFiles(m_cache).size(), 1);

        m_fx.dialogs.restoreAnswers.push_back(restore);
        Window().OfferAndKeepRecovery();
        QCOMPARE(m_fx.dialogs.restoreQuestions.size(), 1);
        QVERIFY(m_fx.dialogs.restoreQuestions.first().contains(
            QString::fromUtf8(SchemeStatus::kUnnamed)));
        // The left-over file goes either way; restored work gets a file of this run's.
        QVERIFY(!RecoveryFiles(m_cache).contains(QStringLiteral("recovery-%1.txt").arg(pid)));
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

    // Work of a scheme file, restored after a kill: the restore is one step over the file's
    // texts as they are on disk now, and the saved mark follows the disk. Unsaved work keeps
    // a recovery file until it is saved or knowingly discarded.
    void recoveryOfAFilesWork_data()
    {
        QTest::addColumn<QString>("disk"); // what became of the file after the kill
        QTest::newRow("file as it was") << QStringLiteral("same");
        QTest::newRow("file changed since") << QStringLiteral("changed");
        QTest::newRow("file holds the work") << QStringLiteral("work");
        QTest::newRow("file gone") << QStringLiteral("gone");
        QTest::newRow("file no longer a scheme") << QStringLiteral("garbage");
    }
    void recoveryOfAFilesWork()
    {
        QFETCH(QString, disk);
        const QString name = QStringLiteral("深色 主题.QVN");
        const QString file = Belonging(name);
        const QString face = QStringLiteral("#00FF00");
        const qint64 pid = KilledRun(m_cache, {file, face});
        QVERIFY(pid != 0);
        const QString leftOver = QStringLiteral("recovery-%1.txt").arg(pid);
        QCOMPARE(RecoveryFiles(m_cache), QStringList{leftOver});
        StyleSettings work = OpenedOverStart(file);
        work.SetText(Field::ScrollFace, face.toStdString());

        if (disk == QStringLiteral("changed")) {
            StyleSettings changed = OpenedOverStart(file);
            changed.SetText(Field::ButtonText, "#FEDCBA");
            QVERIFY(SchemeFile::Write(file.toStdString(), SchemeKind::All, changed).Ok());
        } else if (disk == QStringLiteral("work")) {
            QVERIFY(SchemeFile::Write(file.toStdString(), SchemeKind::All, work).Ok());
        } else if (disk == QStringLiteral("gone")) {
            QVERIFY(QFile::remove(file));
        } else if (disk == QStringLiteral("garbage")) {
            QVERIFY(WriteBytes(file, QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)));
        }
        const bool onDisk = disk != QStringLiteral("gone") && disk != QStringLiteral("garbage");
        const StyleSettings before = onDisk ? OpenedOverStart(file) : StyleSettings();
        const bool unsaved = disk != QStringLiteral("work");

        m_fx.dialogs.restoreAnswers.push_back(true);
        Window().OfferAndKeepRecovery();
        QCOMPARE(m_fx.dialogs.restoreQuestions,
                 QStringList{QString::fromUtf8(EditingSession::kRestoreText).arg(name)});
        QVERIFY(Window().Settings() == work);
        QCOMPARE(Window().Session()->CurrentFile(), file);
        QCOMPARE(Window().Session()->History().IsModified(), unsaved);
        QCOMPARE(Shown(), unsaved ? QStringLiteral("*") + name : name);
        // The left-over goes once the work is on disk or in this run's own file.
        QCOMPARE(RecoveryFiles(m_cache),
                 unsaved ? QStringList{QFileInfo(OwnRecovery()).fileName()} : QStringList());
        if (!unsaved) {
            QVERIFY(Window().close());
            QVERIFY(m_fx.dialogs.unsavedQuestions.isEmpty());
            return;
        }

        // One Ctrl+Z: what the window held before the restore, the file's texts when there is
        // a file to hold them; saved only where that is what the disk holds.
        Key(Qt::Key_Z);
        QVERIFY(Window().Settings() == before);
        QCOMPARE(Window().Session()->History().IsModified(), !onDisk);
        QCOMPARE(Shown(), onDisk ? name : QStringLiteral("*") + name);
        QCOMPARE(QFile::exists(OwnRecovery()), !onDisk);
        Key(Qt::Key_Y);
        QVERIFY(Window().Settings() == work);
        QCOMPARE(Shown(), QStringLiteral("*") + name);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(OwnRecovery()), 3000);
        if (onDisk)
            Key(Qt::Key_Z);

        // Closing asks while the work differs from the file; cancelled, the recovery stays.
        m_fx.dialogs.unsavedAnswers.push_back(UnsavedAnswer::Cancel);
        QCOMPARE(Window().close(), onDisk);
        QCOMPARE(m_fx.dialogs.unsavedQuestions.size(), onDisk ? 0 : 1);
        if (onDisk) {
            m_fx.dialogs.unsavedAnswers.clear();
            QVERIFY(RecoveryFiles(m_cache).isEmpty());
            return;
        }
        QVERIFY(QFile::exists(OwnRecovery()));
        // Knowingly discarded: the recovery goes with it.
        m_fx.dialogs.unsavedAnswers.push_back(UnsavedAnswer::Discard);
        QVERIFY(Window().close());
        QVERIFY(RecoveryFiles(m_cache).isEmpty());
    }

    // Several windows killed: each one's work is offered in turn, and the offer says how many
    // there are. Restoring over work restored before settles that work first.
    void severalRecoveriesAreOfferedInTurn_data()
    {
        QTest::addColumn<bool>("restoreFirst");
        QTest::addColumn<bool>("restoreSecond");
        QTest::addColumn<int>("settle"); // the answer about the first work; -1: not asked
        QTest::newRow("both restored, the first saved") << true << true << int(UnsavedAnswer::Save);
        QTest::newRow("both restored, the first not saved")
            << true << true << int(UnsavedAnswer::Discard);
        QTest::newRow("both restored, cancelled: the second waits")
            << true << true << int(UnsavedAnswer::Cancel);
        QTest::newRow("first discarded, second restored") << false << true << -1;
        QTest::newRow("first restored, second discarded") << true << false << -1;
        QTest::newRow("both discarded") << false << false << -1;
    }
    void severalRecoveriesAreOfferedInTurn()
    {
        QFETCH(bool, restoreFirst);
        QFETCH(bool, restoreSecond);
        QFETCH(int, settle);
        // The older run's work was unnamed; the newer one's (offered first) belongs to a file.
        const qint64 older = KilledRun(m_cache);
        QVERIFY(older != 0);
        const QString file = Belonging(QStringLiteral("B.QVN"));
        const qint64 newer = KilledRun(m_cache, {file, QStringLiteral("#00FF00")});
        QVERIFY(newer != 0);
        StyleSettings fileWork = OpenedOverStart(file);
        fileWork.SetText(Field::ScrollFace, "#00FF00");

        m_fx.dialogs.restoreAnswers = {restoreFirst, restoreSecond};
        if (settle >= 0)
            m_fx.dialogs.unsavedAnswers.push_back(static_cast<UnsavedAnswer>(settle));
        Window().OfferAndKeepRecovery();

        const bool cancelled = settle == int(UnsavedAnswer::Cancel);
        const QString several = QString::fromUtf8(EditingSession::kRestoreOneOfText);
        QCOMPARE(
            m_fx.dialogs.restoreQuestions,
            (QStringList{several.arg(2).arg(1).arg(QStringLiteral("B.QVN")),
                         several.arg(2).arg(2).arg(QString::fromUtf8(SchemeStatus::kUnnamed))}));
        QVERIFY(m_fx.dialogs.restoreAnswers.empty());
        QVERIFY(m_fx.dialogs.unsavedAnswers.empty());
        QCOMPARE(m_fx.dialogs.unsavedQuestions.size(), settle >= 0 ? 1 : 0);
        QVERIFY(m_fx.dialogs.saveRequests.empty()); // B.QVN keeps every field: saved in place

        const bool secondIn = restoreSecond && !cancelled;
        const StyleSettings expected =
            secondIn ? UnusualWork() : (restoreFirst ? fileWork : StyleSettings());
        QVERIFY(Window().Settings() == expected);
        QCOMPARE(Window().Session()->History().IsModified(), restoreFirst || restoreSecond);
        QCOMPARE(Window().Session()->CurrentFile(), secondIn || !restoreFirst ? QString() : file);
        QCOMPARE(OpenedOverStart(file).Text(Field::ScrollFace) == "#00FF00",
                 settle == int(UnsavedAnswer::Save));

        // Only a cancelled one waits for the next start; restored work has this run's file.
        QStringList left = RecoveryFiles(m_cache);
        left.removeAll(QFileInfo(OwnRecovery()).fileName());
        QCOMPARE(left, cancelled ? QStringList{QStringLiteral("recovery-%1.txt").arg(older)}
                                 : QStringList());
        QCOMPARE(QFile::exists(OwnRecovery()), restoreFirst || restoreSecond);
    }

    // Ctrl+S saves into the file the work belongs to when that file keeps every field, with
    // no dialog; a section's file or no file asks as the shown page's 保存方案 does, and
    // Ctrl+Shift+S always asks.
    void saveIntoTheFileOfTheWork_data()
    {
        QTest::addColumn<QString>("belongs");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("asks");
        QTest::newRow("opened all file, Ctrl+S") << QStringLiteral("all") << false << false;
        QTest::newRow("all file saved by 保存所有, Ctrl+S")
            << QStringLiteral("saved all") << false << false;
        QTest::newRow("all file, Ctrl+Shift+S") << QStringLiteral("all") << true << true;
        QTest::newRow("section file, Ctrl+S") << QStringLiteral("scroll") << false << true;
        QTest::newRow("no file, Ctrl+S") << QStringLiteral("none") << false << true;
    }
    void saveIntoTheFileOfTheWork()
    {
        QFETCH(QString, belongs);
        QFETCH(bool, saveAs);
        QFETCH(bool, asks);
        QString file = m_dir.filePath(QStringLiteral("belongs.QVN"));
        QFile::remove(file);
        if (belongs == QStringLiteral("all")) {
            file = Belonging(QStringLiteral("belongs.QVN"));
            Window().OpenSchemeFile(file);
        } else if (belongs == QStringLiteral("saved all")) {
            m_fx.dialogs.saveFiles.push_back(file);
            m_fx.Click("SaveAll");
            m_fx.dialogs.saveRequests.clear();
        } else if (belongs == QStringLiteral("scroll")) {
            QVERIFY(
                SchemeFile::Write(file.toStdString(), SchemeKind::Scroll, StyleSettings()).Ok());
            Window().OpenSchemeFile(file);
        }
        const QByteArray bytesBefore = testing::ReadAll(file);
        Window().SetCurrentPage(MainWindow::ScrollPage);
        Window().SetFieldText(Field::ScrollFace, QStringLiteral("#00FF00"));
        const QString other = m_dir.filePath(QStringLiteral("other.QVN"));
        QFile::remove(other);
        if (asks)
            m_fx.dialogs.saveFiles.push_back(other);

        Key(Qt::Key_S, saveAs ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);

        QCOMPARE(m_fx.dialogs.saveRequests.size(), std::size_t(asks));
        if (asks)
            QCOMPARE(m_fx.dialogs.saveRequests.front().title,
                     QString::fromUtf8(SchemeTexts::kSaveTitle.data(),
                                       qsizetype(SchemeTexts::kSaveTitle.size())));
        const QString target = asks ? other : file;
        QCOMPARE(OpenedOverStart(target).Text(Field::ScrollFace), std::string("#00FF00"));
        if (asks && !bytesBefore.isEmpty())
            QCOMPARE(testing::ReadAll(file), bytesBefore);
        QCOMPARE(Window().Session()->CurrentFile(), QFileInfo(target).absoluteFilePath());
        QVERIFY(!Window().Session()->History().IsModified());
        QVERIFY(!Shown().startsWith(QLatin1Char('*')));
    }

    // A file that is refused changes nothing: not the preview colours, not the saved mark,
    // not the file the work belongs to, and no undo step.
    void aRefusedFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8", 16);
        QTest::newRow("text without a kind") << QByteArray("[COLORSETTING]\r\nVALUE1=#111111\r\n");
    }
    void aRefusedFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        const QString file = m_dir.filePath(QStringLiteral("colours.QVN"));
        StyleSettings mine;
        mine.SetText(Field::PreviewText, "#336699");
        mine.SetText(Field::PreviewBackground, "#FFFFFF");
        QVERIFY(SchemeFile::Write(file.toStdString(), SchemeKind::All, mine).Ok());
        Window().OpenSchemeFile(file);
        const StyleSettings before = Window().Settings();
        QCOMPARE(before.Text(Field::PreviewText), std::string("#336699"));
        const int steps = Window().Session()->History().Count();
        const QString refused = m_dir.filePath(QStringLiteral("refused.QVN"));
        QVERIFY(WriteBytes(refused, bytes));

        m_fx.dialogs.openFiles.push_back(refused);
        Key(Qt::Key_O);
        QCOMPARE(m_fx.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(m_fx.dialogs.messages.front().text,
                 QString::fromStdString(SchemeCommands::NotSchemeMessage(refused.toStdString())));
        QVERIFY(Window().Settings() == before);
        QCOMPARE(Window().FieldText(Field::PreviewBackground), QStringLiteral("#FFFFFF"));
        QVERIFY(!Window().Session()->History().IsModified());
        QCOMPARE(Shown(), QStringLiteral("colours.QVN"));
        QCOMPARE(Window().Session()->History().Count(), steps);
        QCOMPARE(Window().Session()->CurrentFile(), file);
        QVERIFY(Window().close());
        QVERIFY(m_fx.dialogs.unsavedQuestions.isEmpty());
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
