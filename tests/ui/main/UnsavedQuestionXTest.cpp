// The unsaved-changes question as a user meets it, under an X server with a window manager
// (openbox, from scripts/install-deps): the title bar's close button, Alt+F4 and 打开方案,
// each answered in the real question box by its keys: save, discard, cancel. Also by keys: a
// restored work undone and the window closed, Ctrl+S into the work's file, and Ctrl+O on a
// file that is no scheme.
#include "../PrivateSettings.h"
#include "scheme/RecoveryText.h"
#include "scheme/SchemeFile.h"
#include "ui/main/MainWindow.h"
#include "ui/main/editing/EditingSession.h"
#include "ui/main/editing/RecoveryFile.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/editing/UndoHistory.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/PictureButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace lumetrix;

namespace {

constexpr int kTimeout = 15000;

// The question in Qt's real box; every other dialog scripted.
class RealQuestion final : public Dialogs {
public:
    FakeDialogs fake;
    QtDialogs real;
    int asked = 0;

    std::int32_t ChooseColor(QWidget* parent, const ColorDialogStart& start) override
    {
        return fake.ChooseColor(parent, start);
    }
    std::optional<QString> ChooseFont(QWidget* parent, const QString& fonts) override
    {
        return fake.ChooseFont(parent, fonts);
    }
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override
    {
        return fake.OpenFile(parent, request);
    }
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override
    {
        return fake.SaveFile(parent, request);
    }
    void Message(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon) override
    {
        fake.Message(parent, text, title, icon);
    }
    UnsavedAnswer AskUnsaved(QWidget* parent, const QString& text) override
    {
        ++asked;
        return real.AskUnsaved(parent, text);
    }
    bool AskRestore(QWidget* parent, const QString& text) override
    {
        return real.AskRestore(parent, text);
    }
};

bool XDoTool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool Click(const QPoint& global)
{
    // --sync waits for the pointer to move: it must not be there already.
    return XDoTool({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("mousemove"), QStringLiteral("--sync"),
                    QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

bool Key(const QString& key)
{
    return XDoTool({QStringLiteral("key"), key});
}

enum class Way { CloseButton, AltF4, OpenButton };

// What opening a scheme file over the start-up texts gives.
StyleSettings OpenedOverStart(const QString& path)
{
    StyleSettings settings;
    for (const auto& [field, text] :
         SchemeFile::OpenedTexts(SchemeFile::Read(QFile::encodeName(path).toStdString()).contents))
        settings.SetText(field, text);
    return settings;
}

// Answers each message box that comes up with the next of its keys, as a user would, and
// keeps the boxes' texts.
class BoxAnswerer final {
public:
    explicit BoxAnswerer(QStringList keys) : m_keys(std::move(keys))
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isActiveWindow() || box == m_last || m_keys.isEmpty())
                return;
            m_last = box;
            texts << box->text();
            Key(m_keys.takeFirst());
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
    QStringList m_keys;
    QPointer<QMessageBox> m_last;
};

} // namespace

class UnsavedQuestionXTest final : public QObject {
    Q_OBJECT

private:
    QProcess m_manager;
    QTemporaryDir m_dir;
    std::unique_ptr<RealQuestion> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

    QString Incoming() const { return m_dir.filePath(QStringLiteral("incoming.QVN")); }

private slots:
    void initTestCase()
    {
        // Remembered choices, recent schemes, colours and folders: a settings file of its own.
        testing::UsePrivateSettings();
        InstallProgramFonts();
        QVERIFY(m_dir.isValid());
        StyleSettings incoming;
        incoming.SetText(Field::ButtonText, "#ABCDEF");
        QVERIFY(SchemeFile::Write(Incoming().toStdString(), SchemeKind::All, incoming).Ok());
        m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(m_manager.waitForStarted(), "openbox (scripts/install-deps test)");
        // Windows shown before the manager runs would stay unframed.
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                QProcess xprop;
                xprop.start(QStringLiteral("xprop"),
                            {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
                return xprop.waitForFinished() && xprop.readAll().contains("window id");
            }(),
            kTimeout);
    }
    void cleanupTestCase()
    {
        m_manager.kill();
        m_manager.waitForFinished();
    }
    void init()
    {
        m_dialogs = std::make_unique<RealQuestion>();
        m_window = std::make_unique<MainWindow>(*m_dialogs);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Framed by the window manager, then active.
        QTRY_VERIFY_WITH_TIMEOUT(m_window->frameGeometry() != m_window->geometry(), kTimeout);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void answeredInTheRealBox_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("answer");
        const std::pair<const char*, Way> ways[] = {
            {"close button", Way::CloseButton},
            {"Alt+F4", Way::AltF4},
            {"打开方案", Way::OpenButton},
        };
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s, save (Alt+S)", name)
                << int(way) << QStringLiteral("alt+s") << int(UnsavedAnswer::Save);
            QTest::addRow("%s, discard (Alt+N)", name)
                << int(way) << QStringLiteral("alt+n") << int(UnsavedAnswer::Discard);
            QTest::addRow("%s, cancel (Escape)", name)
                << int(way) << QStringLiteral("Escape") << int(UnsavedAnswer::Cancel);
        }
    }
    void answeredInTheRealBox()
    {
        QFETCH(int, way);
        QFETCH(QString, key);
        QFETCH(int, answer);
        MainWindow& window = *m_window;
        window.SetFieldText(Field::ButtonText, QStringLiteral("#123123"));
        const StyleSettings work = window.Settings();
        const QString saved = m_dir.filePath(QStringLiteral("saved.QVN"));
        QFile::remove(saved);
        if (answer == int(UnsavedAnswer::Save))
            m_dialogs->fake.saveFiles.push_back(saved);
        if (way == int(Way::OpenButton) && answer != int(UnsavedAnswer::Cancel))
            m_dialogs->fake.openFiles.push_back(Incoming());

        // The box runs its own loop: it is answered from a timer, by its keys, as a user would.
        QString question;
        QString title;
        QTimer answerer;
        answerer.setInterval(50);
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isActiveWindow())
                return;
            answerer.stop();
            question = box->text();
            title = box->windowTitle();
            Key(key);
        });
        answerer.start();

        bool closeCalled = false;
        const QRect frame = window.frameGeometry();
        const int titleHeight = window.geometry().top() - frame.top();
        switch (static_cast<Way>(way)) {
        case Way::CloseButton:
            // openbox puts the close button at the right end of the title bar.
            QVERIFY(
                Click(QPoint(frame.right() - titleHeight / 2 - 2, frame.top() + titleHeight / 2)));
            closeCalled = true;
            break;
        case Way::AltF4:
            QVERIFY(Key(QStringLiteral("alt+F4")));
            closeCalled = true;
            break;
        case Way::OpenButton: {
            auto* open = window.findChild<PictureButton*>(QStringLiteral("BodyOpenSrc"));
            QVERIFY(open != nullptr);
            QVERIFY(Click(open->mapToGlobal(open->rect().center())));
            break;
        }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), kTimeout);
        QCOMPARE(question, QString::fromUtf8(EditingSession::kUnsavedUnnamed));
        QCOMPARE(title, QString::fromUtf8(QtDialogs::kUnsavedTitle));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kTimeout);
        QTest::qWait(200);
        QCOMPARE(m_dialogs->asked, 1);

        QCOMPARE(QFile::exists(saved), answer == int(UnsavedAnswer::Save));
        if (answer == int(UnsavedAnswer::Cancel)) {
            QVERIFY(window.isVisible());
            QVERIFY(window.Settings() == work);
            QVERIFY(window.Session()->History().IsModified());
            QVERIFY(m_dialogs->fake.openRequests.empty());
            return;
        }
        if (closeCalled) {
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kTimeout);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(window.FieldText(Field::ButtonText),
                                      QStringLiteral("#ABCDEF"), kTimeout);
            QVERIFY(!window.Session()->History().IsModified());
        }
    }

    // The work of a killed run restored, then one Ctrl+Z and Alt+F4, all by keys: back at the
    // file's texts the window closes without a question; with the file gone the work still
    // differs from any file, so the real box asks, and cancelled, the recovery stays.
    void restoredUndoneAndClosedByKeys_data()
    {
        QTest::addColumn<bool>("fileGone");
        QTest::newRow("file on disk") << false;
        QTest::newRow("file gone") << true;
    }
    void restoredUndoneAndClosedByKeys()
    {
        QFETCH(bool, fileGone);
        MainWindow& window = *m_window;
        QTemporaryDir cache;
        QVERIFY(cache.isValid());
        const QByteArray userCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        const auto restoreCache = qScopeGuard([&userCache] {
            if (userCache.isEmpty())
                qunsetenv("XDG_CACHE_HOME");
            else
                qputenv("XDG_CACHE_HOME", userCache);
        });
        const QString file = m_dir.filePath(QStringLiteral("深色 主题.QVN"));
        QFile::remove(file);
        QVERIFY(QFile::copy(Incoming(), file));
        StyleSettings work = OpenedOverStart(file);
        work.SetText(Field::ScrollFace, "#00FF00");
        // Left by a run that cannot be running (above the kernel's largest process id).
        QVERIFY(QDir().mkpath(cache.filePath(QStringLiteral("lumetrix"))));
        const QString leftOver = cache.filePath(QStringLiteral("lumetrix/recovery-4194305.txt"));
        {
            QFile out(leftOver);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(
                RecoveryText::Write({work, QFile::encodeName(file).toStdString()})));
        }
        if (fileGone)
            QVERIFY(QFile::remove(file));
        const StyleSettings before = fileGone ? StyleSettings() : OpenedOverStart(file);

        BoxAnswerer answerer({QStringLiteral("alt+r"), QStringLiteral("Escape")});
        window.OfferAndKeepRecovery();
        QCOMPARE(answerer.texts, QStringList{QString::fromUtf8(EditingSession::kRestoreText)
                                                 .arg(QStringLiteral("深色 主题.QVN"))});
        QVERIFY(window.Settings() == work);
        QVERIFY(!QFile::exists(leftOver));
        const QString own = window.Session()->Recovery()->Path();
        QVERIFY(QFile::exists(own));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QVERIFY(Key(QStringLiteral("ctrl+z")));
        QTRY_VERIFY_WITH_TIMEOUT(window.Settings() == before, kTimeout);
        QCOMPARE(window.Session()->Status().Shown(),
                 (fileGone ? QStringLiteral("*") : QString()) + QStringLiteral("深色 主题.QVN"));
        QCOMPARE(QFile::exists(own), fileGone);

        QVERIFY(Key(QStringLiteral("alt+F4")));
        if (!fileGone) {
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kTimeout);
            QCOMPARE(m_dialogs->asked, 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 2, kTimeout);
        QCOMPARE(
            answerer.texts.last(),
            QString::fromUtf8(EditingSession::kUnsavedNamed).arg(QStringLiteral("深色 主题.QVN")));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kTimeout);
        QTest::qWait(200);
        QVERIFY(window.isVisible());
        QVERIFY(QFile::exists(own));
        QVERIFY(window.Settings() == before);
        // Closed without asking by the test's own end: the recovery is the next start's.
        window.EndWithoutAsking();
    }

    // Ctrl+S into the "all" file the work came from, typed on the keyboard: no dialog, the
    // file holds the work, the mark goes; Ctrl+Shift+S asks all the same.
    void ctrlSSavesIntoTheFileByKeys()
    {
        MainWindow& window = *m_window;
        const QString file = m_dir.filePath(QStringLiteral("mine.QVN"));
        QFile::remove(file);
        QVERIFY(QFile::copy(Incoming(), file));
        window.OpenSchemeFile(file);
        window.SetFieldText(Field::ScrollFace, QStringLiteral("#00FF00"));
        QCOMPARE(window.Session()->Status().Shown(), QStringLiteral("*mine.QVN"));

        QVERIFY(Key(QStringLiteral("ctrl+s")));
        QTRY_COMPARE_WITH_TIMEOUT(OpenedOverStart(file).Text(Field::ScrollFace),
                                  std::string("#00FF00"), kTimeout);
        QVERIFY(m_dialogs->fake.saveRequests.empty());
        QCOMPARE(window.Session()->Status().Shown(), QStringLiteral("mine.QVN"));

        const QString other = m_dir.filePath(QStringLiteral("other.QVN"));
        m_dialogs->fake.saveFiles.push_back(other);
        QVERIFY(Key(QStringLiteral("ctrl+shift+s")));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->fake.saveRequests.size(), std::size_t(1), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(window.Session()->CurrentFile(), other, kTimeout);
    }

    // Ctrl+O, typed, on a file that is no scheme: the message, and nothing else changes.
    void ctrlOOnARefusedFileByKeys()
    {
        MainWindow& window = *m_window;
        const QString refused = m_dir.filePath(QStringLiteral("empty.QVN"));
        {
            QFile out(refused);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        window.SetFieldText(Field::PreviewText, QStringLiteral("#336699"));
        const StyleSettings before = window.Settings();
        const int steps = window.Session()->History().Count();
        // The question about the unsaved colour, then the open dialog.
        BoxAnswerer answerer({QStringLiteral("alt+n")});
        m_dialogs->fake.openFiles.push_back(refused);
        QVERIFY(Key(QStringLiteral("ctrl+o")));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->fake.messages.size(), std::size_t(1), kTimeout);
        QVERIFY(
            m_dialogs->fake.messages.front().text.contains(QStringLiteral("不是有效的QVN文件")));
        QVERIFY(window.Settings() == before);
        QCOMPARE(window.Session()->History().Count(), steps);
        QCOMPARE(window.Session()->Status().Shown(),
                 QStringLiteral("*") + QString::fromUtf8(SchemeStatus::kUnnamed));
        window.EndWithoutAsking();
    }
};

QTEST_MAIN(UnsavedQuestionXTest)
#include "UnsavedQuestionXTest.moc"
