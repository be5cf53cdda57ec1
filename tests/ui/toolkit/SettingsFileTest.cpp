// The program's one settings file, and the file dialogs' last folders kept in it.
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/LastFolders.h"
#include "ui/toolkit/ProgramSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumetrix;

class SettingsFileTest final : public QObject {
    Q_OBJECT

private:
    // Every file these tests write lies under this folder, which is removed along with the test
    // object.
    QTemporaryDir m_dir;
    // The folder handed to Qt as XDG_CONFIG_HOME; the program's settings folder is made inside it.
    QString Config() const { return m_dir.filePath(QStringLiteral("config")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Before any settings are read: Qt takes the folder once.
        qputenv("XDG_CONFIG_HOME", Config().toLocal8Bit());
    }

    // Earlier versions kept the picker's choices in Lumetrix.conf: taken over once, without
    // overwriting what the .ini already says, and the old file goes.
    void oneFileTakesOverTheOldOne()
    {
        QVERIFY(QDir().mkpath(Config() + QStringLiteral("/Lumetrix")));
        const QString ini = Config() + QStringLiteral("/Lumetrix/Lumetrix.ini");
        const QString conf = Config() + QStringLiteral("/Lumetrix/Lumetrix.conf");
        {
            // The two QSettings are destroyed when the block closes, which writes both files to
            // disk before Open reads them.
            QSettings old(conf, QSettings::IniFormat);
            old.setValue(QStringLiteral("picker/zoom"), 16);
            old.setValue(QStringLiteral("code/style"), QStringLiteral("classic"));
            QSettings current(ini, QSettings::IniFormat);
            current.setValue(QStringLiteral("code/style"), QStringLiteral("standard"));
        }
        // Worked case: picker/zoom exists only in the .conf, so 16 is carried over; code/style
        // exists in both, so the .ini's "standard" is kept over "classic".
        QSettings settings = ProgramSettings::Open();
        QCOMPARE(QFileInfo(settings.fileName()).absoluteFilePath(),
                 QFileInfo(ini).absoluteFilePath());
        QCOMPARE(settings.value(QStringLiteral("picker/zoom")).toInt(), 16);
        QCOMPARE(settings.value(QStringLiteral("code/style")).toString(),
                 QStringLiteral("standard"));
        QVERIFY(!QFile::exists(conf));
    }

    // Remember takes a file path and stores the folder that holds it, one folder per kind; a kind
    // never remembered reads back as an empty string.
    void lastFolderPerKind()
    {
        const QString schemes = m_dir.filePath(QStringLiteral("schemes"));
        const QString sheets = m_dir.filePath(QStringLiteral("sheets"));
        QVERIFY(QDir().mkpath(schemes) && QDir().mkpath(sheets));
        LastFolders::Remember(FileFolderKind::Schemes, schemes + QStringLiteral("/a.QVN"));
        LastFolders::Remember(FileFolderKind::StyleSheets, sheets + QStringLiteral("/b.css"));
        // Paths given for the None kind are not stored at all.
        LastFolders::Remember(FileFolderKind::None, sheets + QStringLiteral("/c.css"));
        QCOMPARE(LastFolders::Of(FileFolderKind::Schemes), schemes);
        QCOMPARE(LastFolders::Of(FileFolderKind::StyleSheets), sheets);
        // Pointers must still be empty here; the next test sets it, and Qt runs the slots in the
        // order they are declared.
        QCOMPARE(LastFolders::Of(FileFolderKind::Pointers), QString());
        QCOMPARE(LastFolders::Of(FileFolderKind::None), QString());
        // A folder that is gone: the dialog's own start.
        QVERIFY(QDir(sheets).removeRecursively());
        // The stored path is still in the settings, but Of checks that the folder exists and
        // returns empty when it does not.
        QCOMPARE(LastFolders::Of(FileFolderKind::StyleSheets), QString());
    }

    // The real dialog starts in the kind's last folder and remembers the folder chosen.
    void realDialogStartsThereAndRemembers()
    {
        const QString first = m_dir.filePath(QStringLiteral("pointers"));
        // A folder name with a space in it, so the remembered path has to survive a space.
        const QString second = m_dir.filePath(QStringLiteral("more pointers"));
        QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
        LastFolders::Remember(FileFolderKind::Pointers, first + QStringLiteral("/x.cur"));
        QString startedIn;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            startedIn = dialog->directory().absolutePath();
            // A full path in the other folder, so accepting the dialog chooses a file outside the
            // folder it started in.
            dialog->selectFile(second + QStringLiteral("/hand.cur"));
            static_cast<QDialog*>(dialog)->accept(); // public as a QDialog
        });
        QtDialogs dialogs;
        // A save request whose folder kind is Pointers, which is what ties the dialog's starting
        // folder to the folder remembered above.
        const auto chosen = dialogs.SaveFile(nullptr, {QStringLiteral("t"), QStringLiteral("* (*)"),
                                                       QString(), FileFolderKind::Pointers});
        QCOMPARE(startedIn, first);
        QVERIFY(chosen.has_value());
        // What is remembered is the folder of the chosen file, not the folder the dialog started
        // in.
        QCOMPARE(LastFolders::Of(FileFolderKind::Pointers), second);
    }
};

// Runs in its own binary with its own application, not through ToolkitTests.cpp.
QTEST_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
