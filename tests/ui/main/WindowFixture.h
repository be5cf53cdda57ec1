#pragma once

#include "ui/main/MainWindow.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/FocusRingStyle.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/PictureButton.h"

#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace lumetrix::testing {

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A main window on the offscreen platform with scripted dialogs. The marquee timer is stopped
// so that tests tick it themselves.
class WindowFixture {
public:
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;

    void Create()
    {
        static const bool fonts = [] {
            InstallProgramFonts();
            InstallFocusRingStyle();
            return true;
        }();
        (void)fonts;
        dialogs = FakeDialogs();
        window = std::make_unique<MainWindow>(dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Clock()->stop();
    }
    void Destroy() { window.reset(); }

    QTimer* Clock() const { return window->findChild<QTimer*>(QStringLiteral("时钟1")); }

    template <typename T = QWidget> T* Find(const char* name) const
    {
        return window->Control<T>(name);
    }

    // The page (tab index) that holds a control.
    int PageOf(const QWidget* control) const
    {
        for (int page = 0; page < window->Tab()->count(); ++page) {
            if (window->Tab()->widget(page)->isAncestorOf(control))
                return page;
        }
        return -1;
    }

    // Clicks a button as the user would: its page in front, then a left click in it.
    void Click(const char* name)
    {
        auto* button = Find<QAbstractButton>(name);
        QVERIFY2(button != nullptr, name);
        const int page = PageOf(button);
        if (page >= 0 && window->CurrentPage() != page)
            window->SetCurrentPage(page);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace lumetrix::testing
