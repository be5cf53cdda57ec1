// The preview panel alone, over a plain field store instead of the main window. Its page is
// never shown, so that no build here loads the web engine.
#include "ui/main/pages/PreviewPanel.h"

#include "FieldStore.h"
#include "ui/main/pages/CodeStyleChoice.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <QToolButton>

using namespace lumetrix;
using lumetrix::testing::FieldStore;

namespace {

struct Panel {
    QWidget window;
    QWidget* page = new QWidget(&window);
    QWidget* linkBack = new QWidget(&window);
    FieldStore fields;
    StatusBar state{100, &window};
    CodeStyleChoice style{page, 0, 0, 100, 20};
    PreviewPanel panel{page, linkBack, fields.document, state, style};
};

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PreviewPanelTest : public QObject {
    Q_OBJECT

private slots:
    // The link samples stand on the colour the background field says.
    void LinkSamplesTakeTheBackgroundColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("dark") << "#123456" << QColor(0x12, 0x34, 0x56);
        QTest::newRow("white") << "#FFFFFF" << QColor(255, 255, 255);
        QTest::newRow("black") << "#000000" << QColor(0, 0, 0);
        QTest::newRow("named, as browsers read it") << "maroon" << QColor(128, 0, 0);
        QTest::newRow("short hex") << "#F00" << QColor(255, 0, 0);
        QTest::newRow("transparent shows the page beneath")
            << "transparent" << QApplication::palette().color(QPalette::Window);
        QTest::newRow("no colour to browsers: its number") << "12345" << QColor(0x12, 0x34, 5);
    }

    void LinkSamplesTakeTheBackgroundColour()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        Panel p;
        p.fields.Put(Field::PreviewBackground, text);
        p.panel.ShowLinkBackground();
        QCOMPARE(p.linkBack->palette().color(QPalette::Window), color);
        QCOMPARE(p.fields.writes, 0);
    }

    // Nothing of the preview exists before the first build; closing without one is harmless.
    void NothingBeforeTheFirstBuild()
    {
        Panel p;
        QCOMPARE(p.panel.Host()->parentWidget(), p.page);
        QCOMPARE(p.panel.Host()->objectName(), QStringLiteral("IeHost"));
        p.panel.RemoveFile();
        QVERIFY(p.panel.Controller() == nullptr);
    }

    // Each build writes the file from the field texts of its moment and brings the link
    // samples' background up to date; the view's status goes to panel 0; closing deletes it.
    void BuildWritesTheFileOfTheMoment()
    {
        Panel p;
        p.fields.Put(Field::PreviewBackground, QStringLiteral("#123456"));
        p.panel.Write();
        PreviewController* controller = p.panel.Controller();
        QVERIFY(controller != nullptr);
        QVERIFY(controller->View() == nullptr); // the page was never shown
        const QString path = controller->FilePath();
        QVERIFY(FileText(path).contains("bgcolor=#123456"));
        QCOMPARE(p.linkBack->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));

        p.fields.Put(Field::PreviewBackground, QStringLiteral("#654321"));
        p.panel.Write();
        QCOMPARE(p.panel.Controller(), controller); // one view for the window's life
        QCOMPARE(controller->FilePath(), path);
        QVERIFY(FileText(path).contains("bgcolor=#654321"));
        QCOMPARE(p.linkBack->palette().color(QPalette::Window), QColor(0x65, 0x43, 0x21));

        Q_EMIT controller->StatusText(QStringLiteral("完毕"));
        QCOMPARE(p.state.PanelText(0), QStringLiteral("完毕"));

        p.panel.RemoveFile();
        QVERIFY(!QFile::exists(path));
    }

    // Each entry of the vision menu sets the vision (before the first build too, which takes
    // it over), checks itself alone and says so in panel 0; while a vision other than the
    // normal one is shown, the view's "完毕" names it. The file never changes.
    void VisionMenuSetsTheVisionAndSaysWhich()
    {
        Panel p;
        QToolButton* button = p.panel.VisionButton();
        QCOMPARE(button->objectName(), QStringLiteral("Vision"));
        QCOMPARE(button->parentWidget(), p.page);
        QVERIFY(!button->accessibleName().isEmpty());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        const QList<QAction*> entries = p.panel.VisionMenu()->actions();
        QCOMPARE(entries.size(), int(ColorVision::kAllVisions.size()));

        const struct {
            int entry;
            ColorVision::Vision vision;
            const char* said;
            const char* idle;
        } cases[] = {
            {1, ColorVision::Vision::Protan, "预览按红色盲所见显示。",
             "完毕　（按红色盲所见显示）"},
            {3, ColorVision::Vision::Tritan, "预览按蓝色盲所见显示。",
             "完毕　（按蓝色盲所见显示）"},
            {2, ColorVision::Vision::Deutan, "预览按绿色盲所见显示。",
             "完毕　（按绿色盲所见显示）"},
            {4, ColorVision::Vision::Achroma, "预览按全色盲所见显示。",
             "完毕　（按全色盲所见显示）"},
            {0, ColorVision::Vision::Normal, "预览按正常色觉所见显示。", "完毕"},
        };
        QByteArray file;
        for (const auto& c : cases) {
            entries[c.entry]->trigger();
            QCOMPARE(p.panel.Vision(), c.vision);
            QCOMPARE(p.state.PanelText(0), QString::fromUtf8(c.said));
            for (int i = 0; i < entries.size(); ++i)
                QCOMPARE(entries[i]->isChecked(), i == c.entry);
            if (c.entry == 3) {
                p.panel.Write(); // the controller is made with the vision chosen before
                file = FileText(p.panel.Controller()->FilePath());
            }
            if (p.panel.Controller()) {
                QCOMPARE(p.panel.Controller()->Vision(), c.vision);
                Q_EMIT p.panel.Controller()->StatusText(QStringLiteral("完毕"));
                QCOMPARE(p.state.PanelText(0), QString::fromUtf8(c.idle));
                Q_EMIT p.panel.Controller()->StatusText(QStringLiteral("https://a.example/"));
                QCOMPARE(p.state.PanelText(0), QStringLiteral("https://a.example/"));
                p.panel.Write();
                QCOMPARE(FileText(p.panel.Controller()->FilePath()), file);
            }
        }
    }
};

QTEST_MAIN(PreviewPanelTest)
#include "PreviewPanelTest.moc"
