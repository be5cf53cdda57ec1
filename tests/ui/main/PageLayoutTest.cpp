// The pages' layout as a whole: every field on its section's page, no two controls of a page
// over each other, and every control of a section page inside its picture box.
#include "WindowFixture.h"
#include "ui/main/samples/ContrastMarks.h"

#include <QTabWidget>

using namespace lumetrix;

namespace {

// The part of a widget its ancestors up to `page` leave visible, in the page's coordinates.
QRect SeenPart(const QWidget* widget, const QWidget* page)
{
    QRect seen(widget->mapTo(page, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent != page;
         parent = parent->parentWidget())
        seen &= QRect(parent->mapTo(page, QPoint(0, 0)), parent->size());
    return seen;
}

QString Describe(const QWidget* widget, const QWidget* page)
{
    const QRect r(widget->mapTo(page, QPoint(0, 0)), widget->size());
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The controls a page shows: its visible widgets, not Qt's own parts of a control.
QList<const QWidget*> ShownControls(const QWidget* page)
{
    QList<const QWidget*> controls;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A contrast mark is shown over the corner of its field's caption on purpose.
        if (qobject_cast<const ContrastMark*>(widget))
            continue;
        bool inner = false;
        for (const QWidget* parent = widget->parentWidget(); parent != page && !inner;
             parent = parent->parentWidget())
            inner = parent->objectName().startsWith(QLatin1String("qt_"));
        if (!inner && !SeenPart(widget, page).isEmpty())
            controls.append(widget);
    }
    return controls;
}

} // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.Create(); }
    void cleanupTestCase() { m_fixture.Destroy(); }

    // A field missing from its page's columns, or placed on another page, is named.
    void EveryFieldLiesOnItsSectionsPage()
    {
        for (const FieldInfo& info : AllFields()) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            const QWidget* control = m_fixture.Find(name.toUtf8().constData());
            QVERIFY2(control != nullptr, qPrintable(name + QStringLiteral(" has no place")));
            const int page = info.section == Section::Preview ? MainWindow::PreviewPage
                                                              : static_cast<int>(info.section);
            QVERIFY2(m_fixture.PageOf(control) == page,
                     qPrintable(QStringLiteral("%1 lies on page %2, not on page %3")
                                    .arg(name)
                                    .arg(m_fixture.PageOf(control))
                                    .arg(page)));
        }
    }

    void NoTwoControlsOfAPageOverlap_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < m_fixture.window->Tab()->count(); ++page)
            QTest::newRow(qPrintable(m_fixture.window->Tab()->tabText(page))) << page;
    }

    // Siblings and cousins only: a control's own parts lie inside it.
    void NoTwoControlsOfAPageOverlap()
    {
        QFETCH(int, page);
        const QWidget* tab = m_fixture.window->Tab()->widget(page);
        const QList<const QWidget*> controls = ShownControls(tab);
        QVERIFY2(!controls.isEmpty(), "the page shows no control");
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget* a = controls[i];
                const QWidget* b = controls[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                QVERIFY2(
                    !SeenPart(a, tab).intersects(SeenPart(b, tab)),
                    qPrintable(
                        QStringLiteral("%1 overlaps %2").arg(Describe(a, tab), Describe(b, tab))));
            }
        }
    }

    // A column that grew past the bottom would be cut off by the box.
    void SectionPageControlsLieInsideTheirBox_data()
    {
        QTest::addColumn<QString>("box");
        for (const char* box : {"图片框1", "图片框2", "图片框3", "图片框4"})
            QTest::newRow(box) << QString::fromUtf8(box);
    }

    void SectionPageControlsLieInsideTheirBox()
    {
        QFETCH(QString, box);
        const QWidget* frame = m_fixture.window->findChild<QWidget*>(box);
        QVERIFY(frame != nullptr);
        for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(frame->rect().contains(control->geometry()),
                     qPrintable(QStringLiteral("%1 leaves %2 (%3x%4)")
                                    .arg(Describe(control, frame), box)
                                    .arg(frame->width())
                                    .arg(frame->height())));
        }
    }
};

QTEST_MAIN(PageLayoutTest)
#include "PageLayoutTest.moc"
