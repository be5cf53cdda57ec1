// The unsaved-changes question as a user meets it, under an X server with a window manager
// (openbox, from scripts/install-deps): the title bar's close button, Alt+F4 and 打开方案,
// each answered in the real question box by its keys: save, discard, cancel.
#include "../PrivateSettings.h"
#include "scheme/SchemeFile.h"
#include "ui/main/editing/EditingSession.h"
#include "ui/main/MainWindow.h"
#include "ui/main/editing/UndoHistory.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/PictureButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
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
};

QTEST_MAIN(UnsavedQuestionXTest)
#include "UnsavedQuestionXTest.moc"
