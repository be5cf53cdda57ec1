#pragma once

#include <QObject>

// One test object per widget; ToolkitTests.cpp runs them all in one binary.
QObject* NewDrawingBoardTest();
QObject* NewSpinEditTest();
QObject* NewColorEditTest();
QObject* NewStatusBarTest();
QObject* NewFlatTabBarTest();
QObject* NewPictureButtonTest();
QObject* NewFontChoiceTest();
QObject* NewFocusRingTest();
