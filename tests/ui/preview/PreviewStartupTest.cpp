// The web engine stays out of the process until the preview is first built. This binary
// must not link the engine itself, or the check would see it loaded from the start.
#include "ui/preview/PreviewController.h"

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <unistd.h>

namespace lumetrix {
namespace {

bool Mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Processes whose parent is this one (the engine starts its helpers as children).
int ChildProcesses()
{
    int children = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...; comm may hold blanks, so split after its ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && QString::fromLatin1(fields[1]) == self)
            ++children;
    }
    return children;
}

} // namespace

class PreviewStartupTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void engineLoadsOnlyWithTheFirstBuild()
    {
        QWidget host;
        host.resize(421, 297);
        PreviewController controller(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::qWait(200);

        QVERIFY(!Mapped("libQt6WebEngineCore"));
        QVERIFY(QOpenGLContext::globalShareContext() == nullptr);
        QCOMPARE(ChildProcesses(), 0);
        QVERIFY(controller.View() == nullptr);
        QVERIFY(controller.FilePath().isEmpty()); // no file either

        // A build while the page is hidden (a scheme loaded at start) only writes the file.
        host.hide();
        controller.WritePreview(StyleSettings());
        QVERIFY(QFile::exists(controller.FilePath()));
        QTest::qWait(200);
        QVERIFY(!Mapped("libQt6WebEngineCore"));
        QVERIFY(controller.View() == nullptr);

        host.show();
        QSignalSpy loaded(&controller, &PreviewController::LoadFinished);
        controller.WritePreview(StyleSettings());
        QVERIFY(loaded.wait(15000));
        QVERIFY(loaded.last().at(0).toBool());
        QVERIFY(Mapped("libQt6WebEngineCore"));
        QVERIFY(controller.View() != nullptr);
        QVERIFY(ChildProcesses() > 0);
    }
};

} // namespace lumetrix

QTEST_MAIN(lumetrix::PreviewStartupTest)
#include "PreviewStartupTest.moc"
