#include "PlatformFailure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumetrix {

namespace {

// Why no window system could start, from what the process was given.
QByteArray Why()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!platform.isEmpty())
        return "the window system QT_QPA_PLATFORM=" + platform + " names could not start";
    if (display.isEmpty() && wayland.isEmpty())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    QByteArray why = "cannot reach the display";
    if (!display.isEmpty())
        why += " DISPLAY=" + display;
    if (!wayland.isEmpty())
        why += (display.isEmpty() ? " WAYLAND_DISPLAY=" : " nor WAYLAND_DISPLAY=") + wayland;
    return why;
}

void Report(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lumetrix: cannot show its window: %s\n", Why().constData());
        std::fflush(stderr);
        std::_Exit(1); // no abort, no core: nothing has started yet
    }
    // What the plugins say on the way to that failure (on a start that works, the loader's
    // notes about a plugin it passed over for the next).
    const bool loader = context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0;
    if (loader || message.startsWith(QLatin1String("could not connect to display")))
        return;
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
}

} // namespace

PlatformFailure::PlatformFailure()
{
    qInstallMessageHandler(Report);
}

PlatformFailure::~PlatformFailure()
{
    qInstallMessageHandler(nullptr);
}

} // namespace lumetrix
