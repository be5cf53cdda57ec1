#pragma once

#include <QString>
#include <QWidget>

// What the builders of the main window's pages share: the page geometry and naming a control
// by its form name.
namespace lumetrix::form {

// The page area starts this far below the tab control's top.
inline constexpr int kStripHeight = 21;

template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// A page box: the picture box that fills a page and holds its controls.
inline QWidget* PageBox(QWidget* page, const char* name, int width, int height)
{
    auto* box = Named(new QWidget(page), name);
    box->setGeometry(2, 0, width, height);
    return box;
}

} // namespace lumetrix::form
