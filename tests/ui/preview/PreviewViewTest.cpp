// The preview view at work, under a real X server: what the page shows, what it refuses to
// run or load, where links go, the context menu, the scrollbar colours, focus and the file.
#include "model/ColorVision.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"
#include "ui/preview/PreviewController.h"
#include "ui/preview/PreviewSurface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>
#include <sys/stat.h>

namespace lumetrix {
namespace {

constexpr int kLoadTimeout = 15000;

// A preview in a window of its own, with recorders in place of the user's browser.
struct Preview {
    Preview()
    {
        window.resize(421, 297);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        edit = new QLineEdit(&window);
        host = new QWidget(&window);
        host->setFixedSize(421, 297);
        layout->addWidget(edit);
        layout->addWidget(host);
        controller = std::make_unique<PreviewController>(host);
        QObject::connect(controller.get(), &PreviewController::StatusText, controller.get(),
                         [this](const QString& text) { statuses << text; });
        controller->SetLinkOpener([this](const QUrl& url) { opened << url; });
        window.show();
    }

    // Builds and waits until the page shows the build, loaded or updated in place; the first
    // build creates the view. inPlace tells which way it went.
    bool Build(const StyleSettings& settings, bool* inPlace = nullptr)
    {
        QSignalSpy shown(controller.get(), &PreviewController::Shown);
        controller->WritePreview(settings);
        if (!hooked && controller->Surface()) {
            hooked = true;
            controller->Surface()->SetBlockedRequestHandler(
                [this](const QUrl& url) { blocked << url; });
        }
        if (!shown.wait(kLoadTimeout))
            return false;
        if (inPlace)
            *inPlace = shown.last().at(0).toBool();
        return true;
    }

    QWebEngineView* View() const { return qobject_cast<QWebEngineView*>(controller->View()); }

    // The widget that takes the view's input events.
    QWidget* Input() const
    {
        QWidget* proxy = View()->focusProxy();
        return proxy ? proxy : View();
    }

    // Runs js in the application's world, which shares the page's document but none of its
    // scripts (and none of its content policy).
    QVariant Eval(const QString& js) const
    {
        auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
        View()->page()->runJavaScript(js, QWebEngineScript::ApplicationWorld,
                                      [result](const QVariant& value) {
                                          result->first = true;
                                          result->second = value;
                                      });
        if (!QTest::qWaitFor([&] { return result->first; }, kLoadTimeout))
            return QStringLiteral("<no answer>");
        return result->second;
    }

    // Centre of the first element matching selector, in view coordinates, scrolled into view.
    QPoint CentreOf(const char* selector) const
    {
        const QVariantList xy =
            Eval(QStringLiteral("(() => { const e = document.querySelector('%1'); "
                                "e.scrollIntoView({block: 'center'}); "
                                "const r = e.getBoundingClientRect(); "
                                "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                     .arg(QString::fromLatin1(selector)))
                .toList();
        return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    QWidget* host = nullptr;
    std::unique_ptr<PreviewController> controller;
    bool hooked = false;
    QList<QUrl> opened;
    QList<QUrl> blocked;
    QStringList statuses;
};

// A local server that counts every connection made to it.
struct Listener {
    Listener()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
    }
    QString Url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2")
            .arg(server.serverPort())
            .arg(QString::fromLatin1(path));
    }
    QTcpServer server;
    int connections = 0;
};

QMenu* VisibleMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

QString Rgb(int r, int g, int b)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
}

bool Near(QRgb actual, QRgb expected, int tolerance)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// A pixel as the X server shows it: what the view has put on the screen, with nothing of
// the toolkit's own drawing in between.
QRgb ScreenPixel(const QPoint& global)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0);
}

QString Describe(QRgb color)
{
    return QColor(color).name();
}

} // namespace

class PreviewViewTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstBuildCreatesTheViewAndAnOwnerOnlyFile();
    void eachBuildShowsTheNewContentAtTheSameAddress_data();
    void eachBuildShowsTheNewContentAtTheSameAddress();
    void statusTextsGoToThePanel();
    void hostileSchemeRunsNothingAndRequestsNothing();
    void guardRefusesEveryRequestButTheFile();
    void linksOpenOutsideAndNeverMoveTheView();
    void pageStartedNavigationsAreRefusedQuietly_data();
    void pageStartedNavigationsAreRefusedQuietly();
    void rightClickShowsNoMenu();
    void scrollbarTakesTheScrollbarColours();
    void focusStaysInTheFieldWhileTyping();
    void typedTextScrollAndFocusSurviveAColourChange();
    void markupChangesLoadTheFileAgain_data();
    void markupChangesLoadTheFileAgain();
    void visionShowsThePageThroughItsMatrix_data();
    void visionShowsThePageThroughItsMatrix();
    void fileIsGoneAfterClosing();
};

void PreviewViewTest::firstBuildCreatesTheViewAndAnOwnerOnlyFile()
{
    Preview preview;
    QVERIFY(preview.controller->View() == nullptr);
    QVERIFY(preview.controller->FilePath().isEmpty());

    StyleSettings settings;
    settings.SetText(Field::EditFonts, "黑体");
    QVERIFY(preview.Build(settings));

    QWebEngineView* view = preview.View();
    QVERIFY(view);
    QCOMPARE(view->objectName(), QStringLiteral("Ie"));
    // The view has a native window of its own, embedded in the page: it shows exactly where
    // the page's host is, and the host's window stays the one it was.
    QVERIFY(preview.host->isAncestorOf(preview.controller->Surface()->Frame()));
    QTRY_COMPARE(QRect(view->mapToGlobal(QPoint()), view->size()),
                 QRect(preview.host->mapToGlobal(QPoint()), preview.host->size()));
    QCOMPARE(view->size(), QSize(421, 297));
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(view->page()->profile()->isOffTheRecord());
    using S = QWebEngineSettings;
    for (const S::WebAttribute off :
         {S::LocalContentCanAccessRemoteUrls, S::LocalContentCanAccessFileUrls,
          S::FocusOnNavigationEnabled, S::JavascriptCanOpenWindows, S::PluginsEnabled,
          S::NavigateOnDropEnabled, S::DnsPrefetchEnabled})
        QVERIFY2(!view->page()->settings()->testAttribute(off), QByteArray::number(off));

    const QString path = preview.controller->FilePath();
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(st.st_mode & 07777, 0600u);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(),
             TextCodec::ToGbk(PreviewPageBuilder::BuildFile(settings)));

    QCOMPARE(view->url(), QUrl::fromLocalFile(path));
    QCOMPARE(view->title(), QStringLiteral("预览..."));
    // Read the content back from the page: the GBK file was decoded as declared.
    QCOMPARE(preview.Eval(QStringLiteral("document.getElementById('button1').title")).toString(),
             QStringLiteral("按钮预览."));
    QCOMPARE(preview.Eval(QStringLiteral("document.querySelectorAll('style').length")).toInt(),
             5 + 1); // ours plus the application's scrollbar styles
    QCOMPARE(preview
                 .Eval(QStringLiteral("getComputedStyle(document.getElementById('text1'))"
                                      ".fontFamily"))
                 .toString(),
             QStringLiteral("黑体"));
}

void PreviewViewTest::eachBuildShowsTheNewContentAtTheSameAddress_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("js");
    QTest::addColumn<QString>("expected");

    QTest::newRow("button background")
        << "But1"
        << "#123456"
        << "getComputedStyle(document.getElementById('button1')).backgroundColor"
        << Rgb(0x12, 0x34, 0x56);
    QTest::newRow("button weight")
        << "FontWidth"
        << "Bold"
        << "getComputedStyle(document.getElementById('button1')).fontWeight"
        << "700";
    QTest::newRow("button size") << "FontSize"
                                 << "30"
                                 << "getComputedStyle(document.getElementById('button1')).fontSize"
                                 << "40px";
    QTest::newRow("single-line text colour")
        << "Edit2"
        << "#00FF00"
        << "getComputedStyle(document.getElementById('text1')).color" << Rgb(0, 255, 0);
    QTest::newRow("multi-line decoration")
        << "FontSS"
        << "UnderLine"
        << "getComputedStyle(document.getElementById('TEXTAREA1')).textDecorationLine"
        << "underline";
    QTest::newRow("unvisited link colour")
        << "Link2"
        << "#FF0000"
        << "getComputedStyle(document.querySelector('a')).color" << Rgb(255, 0, 0);
    QTest::newRow("page background")
        << "BackColor"
        << "#0000FF"
        << "getComputedStyle(document.body).backgroundColor" << Rgb(0, 0, 255);
    QTest::newRow("page text") << "ForeColor"
                               << "#FF00FF"
                               << "getComputedStyle(document.body).color" << Rgb(255, 0, 255);
}

void PreviewViewTest::eachBuildShowsTheNewContentAtTheSameAddress()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, js);
    QFETCH(QString, expected);

    Preview preview;
    StyleSettings settings;
    QVERIFY(preview.Build(settings));
    const QString path = preview.controller->FilePath();
    const QString before = preview.Eval(js).toString();
    QVERIFY2(before != expected, "the start-up page must differ for the check to mean something");

    QVERIFY(settings.SetText(field.toStdString(), text.toStdString()));
    QVERIFY(preview.Build(settings));
    QCOMPARE(preview.controller->FilePath(), path);
    QCOMPARE(preview.View()->url(), QUrl::fromLocalFile(path));
    QCOMPARE(preview.Eval(js).toString(), expected);
}

void PreviewViewTest::statusTextsGoToThePanel()
{
    QCOMPARE(PreviewController::PanelText(QString()), QStringLiteral("完毕"));
    QCOMPARE(PreviewController::PanelText(QStringLiteral("https://a.example/")),
             QStringLiteral("https://a.example/"));

    Preview preview;
    QVERIFY(preview.Build(StyleSettings()));
    QVERIFY(!preview.statuses.isEmpty());
    QVERIFY2(preview.statuses.first().startsWith(QStringLiteral("正在打开网页 file://")),
             qPrintable(preview.statuses.first()));
    QCOMPARE(preview.statuses.last(), QStringLiteral("完毕"));

    // The address under the pointer, then "完毕" again once it leaves the link.
    const QPoint link = preview.CentreOf("a[href^=\"https\"]");
    QTest::mouseMove(preview.Input(), QPoint(5, 5));
    QTest::mouseMove(preview.Input(), link);
    QTRY_COMPARE(preview.statuses.last(), QStringLiteral("https://lumetrix.example.org/"));
    QTest::mouseMove(preview.Input(), QPoint(5, 5));
    QTRY_COMPARE(preview.statuses.last(), QStringLiteral("完毕"));
}

void PreviewViewTest::hostileSchemeRunsNothingAndRequestsNothing()
{
    Listener listener;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString localCss = dir.filePath(QStringLiteral("local.css"));
    {
        QFile css(localCss);
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("#button1 { width: 7px !important }");
    }
    // Without quotes or blanks, so that it fits every kind of attribute value.
    const QString mark = QStringLiteral("document.documentElement.dataset.ran=%1");

    StyleSettings settings;
    // Texts of a scheme file from someone else: they end the style element and bring
    // scripts, inline handlers, remote and local loads, a refresh, a form and a script link.
    const QString fontList =
        QStringLiteral("x}</style><script>%1</script>").arg(mark.arg(1)) +
        QStringLiteral("<img id=\"remote\" src=\"%1\" onerror='%2'>")
            .arg(listener.Url("img.png"), mark.arg(2)) +
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">").arg(listener.Url("s.css")) +
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">")
            .arg(QUrl::fromLocalFile(localCss).toString()) +
        QStringLiteral("<link rel=\"preconnect\" href=\"%1\">").arg(listener.Url("")) +
        QStringLiteral("<link rel=\"prefetch\" href=\"%1\">").arg(listener.Url("prefetch")) +
        QStringLiteral("<iframe src=\"%1\"></iframe>").arg(listener.Url("frame")) +
        QStringLiteral("<iframe src=\"file:///etc/hostname\"></iframe>") +
        QStringLiteral("<object data=\"%1\"></object>").arg(listener.Url("object")) +
        QStringLiteral("<video src=\"%1\" autoplay></video>").arg(listener.Url("video")) +
        QStringLiteral("<style>@import url(%1); body { background-image: url(%2) }")
            .arg(listener.Url("import.css"), listener.Url("bg.png"));
    settings.SetText(Field::EditFonts, fontList.toStdString());
    settings.SetText(Field::HoverColor,
                     QStringLiteral("red}</STYLE><a id=\"evil\" href=\"javascript:%1\">evil</a>"
                                    "<form action=\"%2\"><button id=\"send\">send</button></form>"
                                    "<style>")
                         .arg(mark.arg(4), listener.Url("form"))
                         .toStdString());
    settings.SetText(Field::PreviewBackground,
                     QStringLiteral("#FFFFFF onload=%1").arg(mark.arg(3)).toStdString());
    settings.SetText(Field::PreviewText,
                     QStringLiteral("#000000><meta http-equiv=\"refresh\" content=\"0;url=%1\"")
                         .arg(listener.Url("refresh"))
                         .toStdString());

    Preview preview;
    QVERIFY(preview.Build(settings));
    const QUrl file = QUrl::fromLocalFile(preview.controller->FilePath());

    // The texts did land in the page, unescaped: the feature.
    QCOMPARE(preview
                 .Eval(QStringLiteral("!!document.getElementById('remote') && "
                                      "!!document.getElementById('evil') && "
                                      "!!document.getElementById('send')"))
                 .toBool(),
             true);
    // The page's own script runs (so scripts as such are not simply switched off) ...
    QCOMPARE(
        preview
            .Eval(QStringLiteral("(() => { const e = new MouseEvent('contextmenu', {bubbles: true, "
                                 "cancelable: true}); document.body.dispatchEvent(e); "
                                 "return e.defaultPrevented; })()"))
            .toBool(),
        true);

    // ... and the user clicks what the texts brought.
    QTest::mouseClick(preview.Input(), Qt::LeftButton, {}, preview.CentreOf("#evil"));
    QTest::mouseClick(preview.Input(), Qt::LeftButton, {}, preview.CentreOf("#send"));
    QTest::qWait(2000); // time for any request, refresh or late script to happen

    QCOMPARE(preview.Eval(QStringLiteral("document.documentElement.getAttribute('data-ran')")),
             QVariant());
    QCOMPARE(listener.connections, 0);
    QCOMPARE(preview.View()->url(), file);
    QCOMPARE(preview.View()->title(), QStringLiteral("预览..."));
    QVERIFY(preview.opened.isEmpty());
    QCOMPARE(preview.Eval(QStringLiteral("document.getElementById('button1').offsetWidth")).toInt(),
             181); // the local style sheet was not read
    QCOMPARE(
        preview.Eval(QStringLiteral("getComputedStyle(document.body).backgroundImage")).toString(),
        QStringLiteral("url(\"%1\")").arg(listener.Url("bg.png"))); // named, never fetched
}

void PreviewViewTest::guardRefusesEveryRequestButTheFile()
{
    // A page without our content policy.
    Listener listener;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("other.css"));
    {
        QFile css(other);
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("p { color: rgb(1, 2, 3) }");
    }
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    {
        QFile html(page);
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write(QStringLiteral("<html><head>"
                                  "<link rel=\"stylesheet\" href=\"%1\">"
                                  "<link rel=\"stylesheet\" href=\"%2\"></head>"
                                  "<body><p id=\"p\">text</p><img src=\"%3\">"
                                  "<script>fetch(\"%4\").catch(() => {});</script>"
                                  "</body></html>")
                       .arg(listener.Url("sheet.css"), QUrl::fromLocalFile(other).toString(),
                            listener.Url("image.png"), listener.Url("fetch"))
                       .toUtf8());
    }

    Preview preview;
    QVERIFY(preview.Build(StyleSettings()));
    QVERIFY(preview.blocked.isEmpty()); // our own page asks for nothing
    // Switch off the settings that keep a local page from remote and local loads, so that
    // only the guard stands in the way.
    QWebEngineSettings* settings = preview.View()->page()->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    QSignalSpy loaded(preview.controller.get(), &PreviewController::LoadFinished);
    preview.controller->Surface()->ShowFile(page);
    QVERIFY(loaded.wait(kLoadTimeout));
    QTest::qWait(1000);

    QCOMPARE(listener.connections, 0);
    for (const QUrl& url : {QUrl(listener.Url("sheet.css")), QUrl(listener.Url("image.png")),
                            QUrl(listener.Url("fetch")), QUrl::fromLocalFile(other)})
        QVERIFY2(preview.blocked.contains(url), qPrintable(url.toString()));
    QCOMPARE(preview.Eval(QStringLiteral("getComputedStyle(document.getElementById('p')).color"))
                 .toString(),
             Rgb(0, 0, 0)); // the other local file was not read
}

void PreviewViewTest::linksOpenOutsideAndNeverMoveTheView()
{
    Listener listener;
    StyleSettings settings;
    // A scheme's text can put links of its own into the page, one of them over the whole view.
    settings.SetText(Field::ActiveColor,
                     QStringLiteral("red}</style><p><a id=\"local\" href=\"file:///etc/hostname\">"
                                    "local</a> <a id=\"here\" href=\"%1\">here</a> "
                                    "<a id=\"query\" href=\"https://lumetrix.example.org/?to=x\">"
                                    "query</a></p><a id=\"over\" href=\"mailto:x@example.com?"
                                    "subject=y\" style=\"position:fixed;left:0;top:0;width:100%;"
                                    "height:100%\"></a><style>")
                         .arg(listener.Url("here"))
                         .toStdString());
    Preview preview;
    QVERIFY(preview.Build(settings));
    const QUrl file = preview.View()->url();
    const QString refused = PreviewController::LinkRefusedText();

    const struct {
        const char* selector;
        QString opened; // empty: nothing may open, and the panel says so
    } clicks[] = {
        {"#over", QString()}, // an ordinary click anywhere lands on it
        {"#here", QString()},
        {"#query", QString()},
        {"#local", QString()},
    };
    for (const auto& click : clicks) {
        preview.opened.clear();
        preview.statuses.clear();
        QTest::mouseClick(preview.Input(), Qt::LeftButton, {}, preview.CentreOf(click.selector));
        QTRY_VERIFY2(preview.statuses.contains(refused), click.selector);
        QTest::qWait(500);
        QVERIFY2(preview.opened.isEmpty(), click.selector);
        // The refusal stays until the user causes the next status (the view's own "完毕"
        // after the click must not wipe it out).
        QCOMPARE(preview.statuses.last(), refused);
        QCOMPARE(preview.View()->url(), file);
    }

    // Without the covering link the page's own sample links open outside.
    QCOMPARE(
        preview.Eval(QStringLiteral("document.getElementById('over').remove(); true")).toBool(),
        true);
    const struct {
        const char* selector;
        QString opened;
    } samples[] = {
        {"a[href^=\"https\"]", QStringLiteral("https://lumetrix.example.org/")}, // target _blank
        {"a[href^=\"mailto:lumetrix\"]", QStringLiteral("mailto:lumetrix@example.org")},
    };
    for (const auto& click : samples) {
        preview.opened.clear();
        QTest::mouseClick(preview.Input(), Qt::LeftButton, {}, preview.CentreOf(click.selector));
        QTRY_COMPARE(preview.opened, QList<QUrl>{QUrl(click.opened)});
        QCOMPARE(preview.View()->url(), file);
    }
    QCOMPARE(listener.connections, 0);
}

void PreviewViewTest::pageStartedNavigationsAreRefusedQuietly_data()
{
    QTest::addColumn<QString>("foreColor");
    QTest::newRow("refresh to itself") << "#000000><meta http-equiv=refresh content=0";
    QTest::newRow("refresh to a web address")
        << "#000000><meta http-equiv=refresh content=\"0;url=http://127.0.0.1:9/\"";
    QTest::newRow("refresh to a blank page")
        << "#000000><meta http-equiv=refresh content=\"0;url=about:blank\"";
    QTest::newRow("refresh to a data address")
        << "#000000><meta http-equiv=refresh content=\"0;url=data:text/html,gone\"";
}

// A colour text can make the page refresh itself; the view stays on the last good build
// (not on the engine's error page) and says nothing about it.
void PreviewViewTest::pageStartedNavigationsAreRefusedQuietly()
{
    QFETCH(QString, foreColor);
    StyleSettings settings;
    settings.SetText(Field::PreviewText, foreColor.toStdString());
    Preview preview;
    QVERIFY(preview.Build(settings));
    const QUrl file = preview.View()->url();
    QSignalSpy loads(preview.controller.get(), &PreviewController::LoadFinished);
    // Every load the engine starts, the program's or not: the page must not keep leaving
    // and coming back (at most once away to a blank page and once back).
    QSignalSpy pageLoads(preview.View()->page(), &QWebEnginePage::loadStarted);
    preview.statuses.clear();
    QTest::qWait(3000);
    QCOMPARE(loads.count(), 0);
    QVERIFY2(pageLoads.count() <= 2, QByteArray::number(pageLoads.count()));
    QCOMPARE(preview.View()->url(), file);
    QCOMPARE(preview.Eval(QStringLiteral("document.title")).toString(), QStringLiteral("预览..."));
    QVERIFY(preview.Eval(QStringLiteral("!!document.getElementById('button1')")).toBool());
    QCOMPARE(preview.statuses.value(preview.statuses.size() - 1, QStringLiteral("完毕")),
             QStringLiteral("完毕"));

    // The program's own builds still show.
    settings.SetText(Field::LinkColor, "#00FF00");
    QVERIFY(preview.Build(settings));
    QTRY_COMPARE_WITH_TIMEOUT(
        preview.Eval(QStringLiteral("getComputedStyle(document.querySelector('a')).color"))
            .toString(),
        Rgb(0, 255, 0), kLoadTimeout);
}

void PreviewViewTest::rightClickShowsNoMenu()
{
    // First show that a right click does open a menu in a plain view, so that the check
    // below can fail.
    {
        QWebEngineProfile profile;
        QWebEngineView plain;
        plain.setPage(new QWebEnginePage(&profile, &plain));
        plain.resize(300, 200);
        plain.show();
        QSignalSpy loaded(&plain, &QWebEngineView::loadFinished);
        plain.setHtml(QStringLiteral("<p>plain</p>"));
        QVERIFY(loaded.wait(kLoadTimeout));
        QWidget* input = plain.focusProxy() ? plain.focusProxy() : &plain;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QTest::mouseClick(input, Qt::RightButton, {}, QPoint(100, 100));
                return QTest::qWaitFor([] { return VisibleMenu() != nullptr; }, 1000);
            }(),
            10000);
        VisibleMenu()->close();
        delete plain.page();
    }

    Preview preview;
    QVERIFY(preview.Build(StyleSettings()));
    for (const QPoint at :
         {QPoint(100, 100), preview.CentreOf("#button1"), preview.CentreOf("a[href^=\"https\"]")}) {
        QTest::mouseClick(preview.Input(), Qt::RightButton, {}, at);
        QTest::qWait(1000);
        QVERIFY2(VisibleMenu() == nullptr, "a context menu opened");
    }
    // The page's own script also swallows right-button presses (button codes 2 and 3).
    QCOMPARE(
        preview
            .Eval(QStringLiteral("[2, 3, 1].map(b => { const e = new MouseEvent('mousedown', "
                                 "{bubbles: true, cancelable: true, buttons: b}); "
                                 "document.body.dispatchEvent(e); return e.defaultPrevented; })"))
            .toList(),
        (QVariantList{true, true, false}));
}

void PreviewViewTest::scrollbarTakesTheScrollbarColours()
{
    Preview preview;
    StyleSettings settings;
    settings.SetText(Field::ScrollHighlight, "#0000FF");  // 3D light: outer top-left edge
    settings.SetText(Field::Scroll3dLight, "#FFFF00");    // highlight: inner top-left edge
    settings.SetText(Field::ScrollFace, "#FF0000");       // face
    settings.SetText(Field::ScrollArrow, "#800080");      // arrow
    settings.SetText(Field::ScrollShadow, "#FF00FF");     // shadow: inner bottom-right edge
    settings.SetText(Field::ScrollDarkShadow, "#00FFFF"); // dark shadow: outer bottom-right edge
    settings.SetText(Field::ScrollBase, "#00FF00");       // track

    const int w = 421;
    const int h = 297;
    struct Probe {
        QPoint at;
        QRgb expected;
        int tolerance;
        const char* what;
    };
    auto check = [&](const std::vector<Probe>& probes) {
        bool all = false;
        QImage image;
        // Painting may trail the end of the load by a frame or two.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                image = preview.View()->grab().toImage();
                all = true;
                for (const Probe& p : probes)
                    all = all && Near(image.pixel(p.at), p.expected, p.tolerance);
                return all;
            },
            5000));
        for (const Probe& p : probes) {
            QVERIFY2(Near(image.pixel(p.at), p.expected, p.tolerance),
                     qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")
                                    .arg(QString::fromLatin1(p.what))
                                    .arg(p.at.x())
                                    .arg(p.at.y())
                                    .arg(Describe(image.pixel(p.at)), Describe(p.expected))));
        }
    };

    QVERIFY(preview.Build(settings));
    QVERIFY(preview.Eval(QStringLiteral("document.documentElement.scrollHeight")).toInt() > h);
    check({
        {{w - 16, 0}, qRgb(0, 0, 255), 8, "up button, outer top-left"},
        {{w - 15, 1}, qRgb(255, 255, 0), 8, "up button, inner top-left"},
        {{w - 1, 15}, qRgb(0, 255, 255), 8, "up button, outer bottom-right"},
        {{w - 2, 14}, qRgb(255, 0, 255), 8, "up button, inner bottom-right"},
        {{w - 8, 3}, qRgb(255, 0, 0), 8, "up button face above the arrow"},
        {{w - 9, 9}, qRgb(128, 0, 128), 40, "up arrow"},
        {{w - 9, h - 9}, qRgb(128, 0, 128), 40, "down arrow"},
        {{w - 8, 16 + 4}, qRgb(255, 0, 0), 8, "thumb face"},
        {{w - 8, h - 16 - 4}, qRgb(0, 255, 0), 8, "track"},
    });

    // A rebuild at the same address takes the new colours ...
    settings.SetText(Field::ScrollFace, "#0080FF");
    QVERIFY(preview.Build(settings));
    if (QTest::currentTestFailed())
        return;
    check({{{w - 8, 16 + 4}, qRgb(0, 0x80, 255), 8, "new thumb face"}});
    if (QTest::currentTestFailed())
        return;

    // ... and a colour an engine would ignore leaves the system colour.
    settings.SetText(Field::ScrollFace, "#GG0000");
    settings.SetText(Field::ScrollBase, "");
    QVERIFY(preview.Build(settings));
    check({{{w - 8, 16 + 4}, qRgb(0xD4, 0xD0, 0xC8), 8, "default thumb face"},
           {{w - 8, h - 16 - 4}, qRgb(0xD4, 0xD0, 0xC8), 8, "default track"}});
}

void PreviewViewTest::focusStaysInTheFieldWhileTyping()
{
    Preview preview;
    StyleSettings settings;
    QObject::connect(preview.edit, &QLineEdit::textChanged, preview.controller.get(),
                     [&](const QString& text) {
                         settings.SetText(Field::PreviewText, text.toStdString());
                         preview.controller->WritePreview(settings);
                     });
    preview.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview.window));
    preview.edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(preview.edit));

    // Each keystroke builds (the first also creates the view) and loads; the field keeps
    // the focus throughout, and every key lands in it.
    const QString typed = QStringLiteral("#FF0000");
    for (const QChar c : typed) {
        QSignalSpy loaded(preview.controller.get(), &PreviewController::Shown);
        QTest::keyClick(preview.edit, c.toLatin1());

        QVERIFY(loaded.wait(kLoadTimeout));
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(preview.edit));
    }
    QCOMPARE(preview.edit->text(), typed);
    QCOMPARE(preview.Eval(QStringLiteral("getComputedStyle(document.body).color")).toString(),
             Rgb(255, 0, 0));
}

// A colour of the page changes while the user works in it: the shown document takes the
// build in place, so what was typed, the focus and the scroll position stay.
void PreviewViewTest::typedTextScrollAndFocusSurviveAColourChange()
{
    Preview preview;
    StyleSettings settings;
    QVERIFY(preview.Build(settings));
    QTest::mouseClick(preview.Input(), Qt::LeftButton, {}, preview.CentreOf("#text1"));
    QTRY_COMPARE(preview.Eval(QStringLiteral("document.activeElement.id")).toString(),
                 QStringLiteral("text1"));
    QTest::keyClicks(preview.Input(), QStringLiteral("hello"));
    QTRY_COMPARE(preview.Eval(QStringLiteral("document.getElementById('text1').value")).toString(),
                 QStringLiteral("hello"));
    QCOMPARE(preview.Eval(QStringLiteral("window.scrollTo(0, 120); window.scrollY")).toInt(), 120);
    QSignalSpy loads(preview.controller.get(), &PreviewController::LoadFinished);

    for (const char* color : {"#FF00FF", "#00A000"}) {
        settings.SetText(Field::PreviewText, color);
        bool inPlace = false;
        QVERIFY(preview.Build(settings, &inPlace));
        QVERIFY(inPlace);
        const QColor expected(QString::fromLatin1(color));
        QCOMPARE(preview.Eval(QStringLiteral("getComputedStyle(document.body).color")).toString(),
                 Rgb(expected.red(), expected.green(), expected.blue()));
        QCOMPARE(preview.Eval(QStringLiteral("document.getElementById('text1').value")).toString(),
                 QStringLiteral("hello"));
        QCOMPARE(preview.Eval(QStringLiteral("window.scrollY")).toInt(), 120);
        QCOMPARE(preview.Eval(QStringLiteral("document.activeElement.id")).toString(),
                 QStringLiteral("text1"));
    }
    // A rule of another section goes in the same way, into its own style element.
    settings.SetText(Field::EditText, "#0000FF");
    QVERIFY(preview.Build(settings));
    QCOMPARE(preview
                 .Eval(QStringLiteral("getComputedStyle(document.getElementById('text1'))"
                                      ".color"))
                 .toString(),
             Rgb(0, 0, 255));
    QCOMPARE(loads.count(), 0);
    // Keys still land in the box after the updates.
    QTest::keyClicks(preview.Input(), QStringLiteral("!"));
    QTRY_COMPARE(preview.Eval(QStringLiteral("document.getElementById('text1').value")).toString(),
                 QStringLiteral("hello!"));
    // The file is still written whole on every build.
    QFile file(preview.controller->FilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(),
             TextCodec::ToGbk(PreviewPageBuilder::BuildFile(settings)));
}

void PreviewViewTest::markupChangesLoadTheFileAgain_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("planted"); // the text puts an element #planted into the page

    QTest::newRow("new colour") << "ForeColor"
                                << "#123456" << true << false;
    QTest::newRow("rule with a remote image")
        << "Link2"
        << "red;background-image:url(http://127.0.0.1:9/x.png)" << true << false;
    QTest::newRow("colour with a blank") << "ForeColor"
                                         << "#000000 onclick=x" << false << false;
    QTest::newRow("empty colour") << "BackColor"
                                  << "" << false << false;
    QTest::newRow("colour with a reference") << "BackColor"
                                             << "#FF0000&amp;" << false << false;
    QTest::newRow("colour that ends the tag") << "ForeColor"
                                              << "#000000><p id=planted>p</p" << false << true;
    QTest::newRow("rule that ends its style element")
        << "FontList"
        << "x}</style><p id=planted>p</p><style>" << false << true;
    QTest::newRow("end tag in capitals with a blank")
        << "Link1"
        << "red}</STYLE ><p id=planted>p</p><style>" << false << true;
}

// A field text that changes the page's markup cannot go in place: the file is loaded again
// (and loaded again once more when the markup is back to normal), so the page shows exactly
// what the file holds, with all the guards of a load.
void PreviewViewTest::markupChangesLoadTheFileAgain()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, inPlace);
    QFETCH(bool, planted);

    Preview preview;
    StyleSettings settings;
    QVERIFY(preview.Build(settings));
    const QString typed = QStringLiteral("document.getElementById('text1').value");
    QCOMPARE(preview.Eval(typed + QStringLiteral(" = 'kept'")).toString(), QStringLiteral("kept"));
    QVERIFY(settings.SetText(field.toStdString(), text.toStdString()));
    bool wentInPlace = !inPlace;
    QVERIFY(preview.Build(settings, &wentInPlace));
    QCOMPARE(wentInPlace, inPlace);
    QCOMPARE(preview.Eval(typed).toString(), inPlace ? QStringLiteral("kept") : QString());
    QCOMPARE(preview.Eval(QStringLiteral("!!document.getElementById('planted')")).toBool(),
             planted);
    // The page is what the file says, a field's attribute included.
    QCOMPARE(preview.Eval(QStringLiteral("document.body.hasAttribute('onclick')")).toBool(),
             text.contains(QStringLiteral("onclick")));

    // Back to a page without the text: loaded again unless the last one went in place.
    QCOMPARE(preview.Eval(typed + QStringLiteral(" = 'again'")).toString(),
             QStringLiteral("again"));
    settings = StyleSettings();
    QVERIFY(preview.Build(settings, &wentInPlace));
    QCOMPARE(wentInPlace, inPlace);
    QVERIFY(!preview.Eval(QStringLiteral("!!document.getElementById('planted')")).toBool());
    QCOMPARE(preview.Eval(typed).toString(), inPlace ? QStringLiteral("again") : QString());
}

void PreviewViewTest::visionShowsThePageThroughItsMatrix_data()
{
    QTest::addColumn<int>("vision");
    for (const ColorVision::Vision vision : ColorVision::kAllVisions)
        QTest::newRow(ColorVision::Word(vision).data()) << int(vision);
}

// A block of known colour (the page's background, away from any text, and the scrollbar's
// thumb) read back from the screen equals the colour through the vision's matrix in linear
// light, within 2/255.
void PreviewViewTest::visionShowsThePageThroughItsMatrix()
{
    QFETCH(int, vision);
    const auto seen = static_cast<ColorVision::Vision>(vision);
    Preview preview;
    StyleSettings settings;
    settings.SetText(Field::PreviewBackground, "#C86432");
    settings.SetText(Field::ScrollFace,
                     "#20C040");         // the scrollbar's face: the engine draws it apart
    preview.controller->SetVision(seen); // before the view exists: the first load brings it
    QVERIFY(preview.Build(settings));

    const auto check = [&](Contrast::Rgb color, QPoint block) {
        const Contrast::Rgb want = ColorVision::Simulate(color, seen);
        const QRgb expected = qRgb(want.r, want.g, want.b);
        QRgb got = 0;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                got = ScreenPixel(preview.View()->mapToGlobal(block));
                return Near(got, expected, 2);
            },
            5000));
        QVERIFY2(Near(got, expected, 2),
                 qPrintable(QStringLiteral("%1 seen as %2, expected %3")
                                .arg(QColor(color.r, color.g, color.b).name(), Describe(got),
                                     Describe(expected))));
    };
    const QPoint page(300, 40);      // right of the first caption, left of the scrollbar
    const QPoint thumb(421 - 8, 20); // the scrollbar's thumb
    check({0xC8, 0x64, 0x32}, page);
    check({0x20, 0xC0, 0x40}, thumb);
    if (QTest::currentTestFailed())
        return;
    // Through an update in place, and after a change of vision on the page shown.
    settings.SetText(Field::PreviewBackground, "#3C8CDC");
    bool inPlace = false;
    QVERIFY(preview.Build(settings, &inPlace));
    QVERIFY(inPlace);
    check({0x3C, 0x8C, 0xDC}, page);
    if (QTest::currentTestFailed())
        return;
    preview.controller->SetVision(ColorVision::Vision::Normal);
    preview.controller->SetVision(seen);
    check({0x3C, 0x8C, 0xDC}, page);
    check({0x20, 0xC0, 0x40}, thumb);
    // Nothing of the vision is in the file.
    QFile file(preview.controller->FilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(),
             TextCodec::ToGbk(PreviewPageBuilder::BuildFile(settings)));
}

void PreviewViewTest::fileIsGoneAfterClosing()
{
    QString path;
    {
        Preview preview;
        QVERIFY(preview.Build(StyleSettings()));
        path = preview.controller->FilePath();
        QVERIFY(QFile::exists(path));
        preview.controller->RemoveFile();
        QVERIFY(!QFile::exists(path));
        // Built again, then the controller goes with its window.
        QVERIFY(preview.Build(StyleSettings()));
        path = preview.controller->FilePath();
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path));
}

} // namespace lumetrix

QTEST_MAIN(lumetrix::PreviewViewTest)
#include "PreviewViewTest.moc"
