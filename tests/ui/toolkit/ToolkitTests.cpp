/*
 * Runs each toolkit test object one after another in a single QApplication, and exits with 1 if
 * any of them reported a failure.
 */
#include "ToolkitTests.h"

#include <QApplication>
#include <QTest>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    for (QObject* (*make)() :
         {NewDrawingBoardTest, NewSpinEditTest, NewColorEditTest, NewStatusBarTest,
          NewFlatTabBarTest, NewPictureButtonTest, NewFontChoiceTest, NewFocusRingTest}) {
        const std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
