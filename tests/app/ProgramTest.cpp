// The lumetrix program started as a user starts it: a signal from the system ends it through
// its closing sequence, the preview file finds a folder when TMPDIR names none, and Qt's own
// texts are Chinese.
#include "app/QtTranslations.h"
#include "model/Fields.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

constexpr int kTimeout = 20000;

// A scroll-section scheme whose preview background differs from the start-up one, so that
// opening it at start writes the preview file.
QString WriteScheme(const QString& folder, bool valid)
{
    const QString path = folder + QStringLiteral("/start.QVN");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(valid ? "[KIND]\r\nVALUE=scroll\r\n[COLORSETTING]\r\nVALUE1=#D4D0C8\r\n"
                       "VALUE2=#FFFFFF\r\nVALUE3=#D4D0C8\r\nVALUE4=#000000\r\nVALUE5=#808080\r\n"
                       "VALUE6=#000000\r\nVALUE7=#D4D0C8\r\nVALUE8=Default\r\n"
                       "FORECOLORVALUE=#000000\r\nBACKCOLORVALUE=#00FF00\r\n"
                     : "not a scheme\r\n");
    return path;
}

// The preview file the running program holds open, found through its open files.
QString OpenPreviewFile(qint64 pid)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd :
         fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (QFileInfo(target).fileName().startsWith(QLatin1String("lumetrix-preview-")))
            return target;
    }
    return {};
}

struct Program {
    QProcess process;

    void Start(const QString& tmpDir, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tmpDir);
        // Work a real run left unsaved is not the test's to be offered.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), tmpDir + QStringLiteral("-cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(LUMETRIX_PROGRAM), arguments);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

} // namespace

class ProgramTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalEndsTheProgramAsAClose_data();
    void signalEndsTheProgramAsAClose();
    void signalClosesAModalMessageFirst();
    void previewFileFallsBackToTmp();
    void previewFileOfAKilledRunGoesAtTheNextStart();
    void qtTextsAreChinese();
    void withoutADisplay_data();
    void withoutADisplay();
    void oneFileIsOpened();
    void signalDuringTheRestoreQuestionKeepsTheWork();
};

void ProgramTest::signalEndsTheProgramAsAClose_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("TERM") << SIGTERM;
    QTest::newRow("INT") << SIGINT;
    QTest::newRow("HUP") << SIGHUP;
}

// A logout, a shutdown or Ctrl+C: the preview file is removed and the exit code is 0.
void ProgramTest::signalEndsTheProgramAsAClose()
{
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tmp = folder.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    const QString scheme = WriteScheme(folder.path(), true);

    Program program;
    program.Start(tmp, {scheme});
    QVERIFY(program.process.waitForStarted(kTimeout));
    const auto previewFiles = [&tmp] {
        return QDir(tmp).entryList({QStringLiteral("lumetrix-preview-*")}, QDir::Files);
    };
    QTRY_COMPARE_WITH_TIMEOUT(previewFiles().size(), 1, kTimeout);

    QCOMPARE(::kill(static_cast<pid_t>(program.process.processId()), signalNumber), 0);
    QVERIFY(program.process.waitForFinished(kTimeout));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    QCOMPARE(previewFiles(), QStringList());
}

// A message box of the program (an unreadable scheme at start) runs an event loop of its
// own; the signal still ends the program.
void ProgramTest::signalClosesAModalMessageFirst()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Program program;
    program.Start(folder.path(), {WriteScheme(folder.path(), false)});
    QVERIFY(program.process.waitForStarted(kTimeout));
    QTest::qWait(3000); // the message comes from the event loop once the window is up
    QCOMPARE(::kill(static_cast<pid_t>(program.process.processId()), SIGTERM), 0);
    QVERIFY(program.process.waitForFinished(kTimeout));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
}

// TMPDIR names a folder that does not exist: the preview file goes to /tmp, not to /.
void ProgramTest::previewFileFallsBackToTmp()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Program program;
    program.Start(folder.filePath(QStringLiteral("no-such-folder")),
                  {WriteScheme(folder.path(), true)});
    QVERIFY(program.process.waitForStarted(kTimeout));
    QString preview;
    QTRY_VERIFY_WITH_TIMEOUT(!(preview = OpenPreviewFile(program.process.processId())).isEmpty(),
                             kTimeout);
    QCOMPARE(QFileInfo(preview).absolutePath(), QStringLiteral("/tmp"));

    QCOMPARE(::kill(static_cast<pid_t>(program.process.processId()), SIGTERM), 0);
    QVERIFY(program.process.waitForFinished(kTimeout));
    QVERIFY(!QFileInfo::exists(preview));
}

// A run killed with SIGKILL leaves its preview file; the next start removes it, while the
// file of a run that still runs, started before it, stays.
void ProgramTest::previewFileOfAKilledRunGoesAtTheNextStart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tmp = folder.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    const QString scheme = WriteScheme(folder.path(), true);
    const auto previewOf = [](Program& program) {
        QString preview;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(
                !(preview = OpenPreviewFile(program.process.processId())).isEmpty(), kTimeout);
        }();
        return preview;
    };

    Program killed;
    killed.Start(tmp, {scheme});
    QVERIFY(killed.process.waitForStarted(kTimeout));
    const QString left = previewOf(killed);
    QVERIFY(!left.isEmpty());
    killed.process.kill();
    QVERIFY(killed.process.waitForFinished(kTimeout));
    QVERIFY(QFileInfo::exists(left));

    Program running;
    running.Start(tmp, {scheme});
    QVERIFY(running.process.waitForStarted(kTimeout));
    const QString runningPreview = previewOf(running);
    QVERIFY(!runningPreview.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(left), kTimeout);

    Program next;
    next.Start(tmp, {scheme});
    QVERIFY(next.process.waitForStarted(kTimeout));
    const QString nextPreview = previewOf(next);
    QVERIFY(!nextPreview.isEmpty());
    QVERIFY(QFileInfo::exists(runningPreview));
    QCOMPARE(QDir(tmp).entryList({QStringLiteral("lumetrix-preview-*")}, QDir::Files).size(), 2);

    for (Program* program : {&running, &next}) {
        QCOMPARE(::kill(static_cast<pid_t>(program->process.processId()), SIGTERM), 0);
        QVERIFY(program->process.waitForFinished(kTimeout));
    }
    QVERIFY(QDir(tmp).entryList({QStringLiteral("lumetrix-preview-*")}, QDir::Files).isEmpty());
}

// Qt's dialogs speak Chinese whatever the system's language.
void ProgramTest::qtTextsAreChinese()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto fontDialogTitle = [] {
        return QCoreApplication::translate("QFontDialog", "Select Font");
    };
    QCOMPARE(fontDialogTitle(), QStringLiteral("Select Font"));
    QVERIFY(lumetrix::InstallQtTranslations(*QCoreApplication::instance()));
    for (const auto& [context, english] :
         {std::pair{"QFontDialog", "Select Font"}, std::pair{"QPlatformTheme", "Cancel"},
          std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "Files of type:"},
          std::pair{"QPlatformTheme", "OK"}}) {
        const QString translated = QCoreApplication::translate(context, english);
        QVERIFY2(translated != QString::fromLatin1(english), english);
        const bool han = std::any_of(translated.cbegin(), translated.cend(), [](QChar c) {
            return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        });
        QVERIFY2(han, qPrintable(translated));
    }
}

void ProgramTest::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // empty: DISPLAY unset
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");   // the start of stdout
    QTest::addColumn<QString>("error"); // all of stderr
    const QString usage = QStringLiteral("Usage: ") + QStringLiteral(LUMETRIX_PROGRAM);
    const QString version = QStringLiteral("Lumetrix ");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QString() << 0 << usage
                            << QString();
    QTest::newRow("-h after a file") << QStringList{QStringLiteral("a.QVN"), QStringLiteral("-h")}
                                     << QString() << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QString() << 0
                               << version << QString();
    QTest::newRow("--version, display unreachable")
        << QStringList{QStringLiteral("--version")} << QStringLiteral(":9731") << 0 << version
        << QString();
    QTest::newRow("no display")
        << QStringList{} << QString() << 1 << QString()
        << QStringLiteral("lumetrix: cannot show its window: no display: neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set\n");
    QTest::newRow("display unreachable")
        << QStringList{QStringLiteral("a.QVN")} << QStringLiteral(":9731") << 1 << QString()
        << QStringLiteral("lumetrix: cannot show its window: cannot reach the display "
                          "DISPLAY=:9731\n");
}

// --help and --version print and end without any window system; any other start without
// one says why in one line and ends with an exit code, not with a core dump.
void ProgramTest::withoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LUMETRIX_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(kTimeout));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), error);
}

// Two files named: the first is opened, and the program says that the other is not.
void ProgramTest::oneFileIsOpened()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString scheme = WriteScheme(folder.path(), true);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    // Work a real run left unsaved would be offered first, and the file opened only after.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LUMETRIX_PROGRAM),
                  {scheme, folder.filePath(QStringLiteral("b.QVN"))});
    QVERIFY(process.waitForStarted(kTimeout));
    const QByteArray said = (QStringLiteral("\nlumetrix: one scheme file is opened at a time: ") +
                             scheme + QStringLiteral(" (1 more not opened)\n"))
                                .toLocal8Bit();
    QByteArray error = "\n"; // so that the line is found whole, at the start too
    QTRY_VERIFY2_WITH_TIMEOUT((error += process.readAllStandardError()).contains(said),
                              error.constData(), kTimeout);
    // The first file is the one opened: its preview is written.
    QTRY_COMPARE_WITH_TIMEOUT(
        QDir(folder.path()).entryList({QStringLiteral("lumetrix-preview-*")}, QDir::Files).size(),
        1, kTimeout);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
    QVERIFY(process.waitForFinished(kTimeout));
    QCOMPARE(process.exitCode(), 0);
}

// Work left by a run that was killed is offered at the next start; a TERM while the question
// is open ends the program without an answer, and the work is in this run's recovery file.
void ProgramTest::signalDuringTheRestoreQuestionKeepsTheWork()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString tmp = folder.filePath(QStringLiteral("tmp"));
    const QString cache = tmp + QStringLiteral("-cache/lumetrix");
    QVERIFY(QDir().mkpath(tmp));
    QVERIFY(QDir().mkpath(cache));
    // Named after a process that cannot exist (above the kernel's largest pid).
    const QString leftOver = cache + QStringLiteral("/recovery-4194305.txt");
    QByteArray work = "Lumetrix recovery 1\nfile=\n";
    QProcess fields;
    fields.start(QStringLiteral(LUMETRIX_CSS), {QStringLiteral("fields")});
    QVERIFY(fields.waitForFinished(kTimeout));
    const QList<QByteArray> lines = fields.readAllStandardOutput().split('\n');
    int count = 0;
    for (const QByteArray& line : lines) {
        const QByteArray name = line.split('\t').value(0).trimmed();
        if (name.isEmpty())
            continue;
        // Every field's text, one with end blanks and an escaped line break.
        work += name + (count++ == 0 ? "=  a\\nb  \n" : "=#0A0B0C\n");
    }
    QCOMPARE(count, static_cast<int>(lumetrix::kFieldCount));
    {
        QFile file(leftOver);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(work);
    }

    Program program;
    program.Start(tmp, {});
    QVERIFY(program.process.waitForStarted(kTimeout));
    const qint64 pid = program.process.processId();
    // The question stands until the left-over file is gone and this run's file is written.
    QTest::qWait(3000);
    QVERIFY(QFile::exists(leftOver));
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    QVERIFY(program.process.waitForFinished(kTimeout));
    QCOMPARE(program.process.exitCode(), 0);
    QVERIFY(!QFile::exists(leftOver));
    const QString kept = cache + QStringLiteral("/recovery-%1.txt").arg(pid);
    QFile file(kept);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kept));
    QCOMPARE(file.readAll(), work);
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
