/*
 * Talks to the screenshot portal over the session bus and turns each request into one blocking
 * answer. Request gives every call a fresh handle token, listens on the expected request path,
 * makes the call, then runs a local event loop until OnResponse records the portal's Response or
 * the timeout passes. TakeScreenshot and PickColor read their results from the map OnResponse
 * stored, so each must read it right after its own Request. The object therefore handles one
 * request at a time.
 */
#include "ScreenPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>

namespace lumetrix {

namespace {

Q_LOGGING_CATEGORY(portalLog, "lumetrix.picker.portal")

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

} // namespace

ScreenPortal::ScreenPortal(QObject* parent) : QObject(parent) {}

ScreenPortal::~ScreenPortal() = default;

unsigned ScreenPortal::ScreenshotVersion()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is no portal to ask, reported as version 0.
    if (!bus.isConnected())
        return 0;
    // Reading the property starts the portal if the bus knows how to; that may take a while
    // the first time in a session, as the portal starts its back ends.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    // Waits up to 20 seconds, since the first call may start the portal.
    const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, 20000);
    if (!reply.isValid())
        return 0;
    // A value that does not convert to an unsigned number also gives 0.
    return reply.value().variant().toUInt();
}

ScreenPortal::Shot ScreenPortal::TakeScreenshot(int timeoutMs)
{
    Shot shot;
    shot.outcome = Request(
        QStringLiteral("Screenshot"),
        {{QStringLiteral("interactive"), false}, {QStringLiteral("modal"), true}}, timeoutMs);
    if (shot.outcome != Outcome::Done)
        return shot;
    const QUrl uri(m_results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        qCWarning(portalLog) << "no picture at" << uri;
        shot.outcome = Outcome::Failed;
        return shot;
    }
    shot.file = uri.toLocalFile();
    if (!shot.picture.load(shot.file)) {
        qCWarning(portalLog) << "no picture at" << uri;
        shot.outcome = Outcome::Failed;
    }
    // Only the file named in this request's answer, read or not.
    shot.removed = QFile::remove(shot.file) || !QFile::exists(shot.file);
    if (!shot.removed)
        qCWarning(portalLog) << "could not delete" << shot.file;
    return shot;
}

ScreenPortal::Pick ScreenPortal::PickColor(int timeoutMs)
{
    Pick pick;
    pick.outcome = Request(QStringLiteral("PickColor"), {}, timeoutMs);
    if (pick.outcome != Outcome::Done)
        return pick;
    // The colour comes as three doubles from 0 to 1.
    const QVariant value = m_results.value(QStringLiteral("color"));
    // A missing or malformed colour entry turns an answered request into a failure.
    if (!value.canConvert<QDBusArgument>()) {
        pick.outcome = Outcome::Failed;
        return pick;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    pick.color = QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                                  static_cast<float>(blue));
    // Rebuilding from the 8-bit channels drops the floating-point precision, so the colour holds
    // whole 0 to 255 values.
    pick.color = QColor(pick.color.red(), pick.color.green(), pick.color.blue());
    return pick;
}

ScreenPortal::Outcome ScreenPortal::Request(const QString& method, QVariantMap options,
                                            int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Outcome::Missing;
    // The request's object path is known before the call, so that its answer cannot come
    // before we listen for it.
    static int serial = 0;
    // The serial grows with each request in the process, so no two requests share a token or a
    // path.
    const QString token = QStringLiteral("lumetrix%1").arg(++serial);
    // A unique bus name such as ":1.42" becomes "1_42", the form used in the request path.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    const char* slot = SLOT(OnResponse(uint, QVariantMap));
    // Listening starts before the call, so a Response sent at once is not lost.
    bus.connect(kService, path, kRequest, QStringLiteral("Response"), this, slot);

    m_answered = false;
    // Starting at 2 means that a request left unanswered can never read as done or refused.
    m_response = 2;
    m_results.clear();
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kScreenshot, method);
    call << QString() << options;
    // The call returns only the request's handle; the result comes later in the Response signal.
    const QDBusReply<QDBusObjectPath> handle = bus.call(call, QDBus::Block, timeoutMs);
    if (!handle.isValid()) {
        qCWarning(portalLog) << method << "not called:" << handle.error().message();
        bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, slot);
        const QDBusError::ErrorType error = handle.error().type();
        // Errors showing that the service, interface, method or object is absent mean no usable
        // portal; any other error is a failure.
        return error == QDBusError::ServiceUnknown || error == QDBusError::UnknownInterface ||
                       error == QDBusError::UnknownMethod || error == QDBusError::UnknownObject
                   ? Outcome::Missing
                   : Outcome::Failed;
    }
    // Portals older than the handle token answer on a path of their own choosing.
    if (handle.value().path() != path) {
        bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, slot);
        path = handle.value().path();
        bus.connect(kService, path, kRequest, QStringLiteral("Response"), this, slot);
    }
    // A Response that has already arrived needs no waiting.
    if (!m_answered) {
        QEventLoop wait;
        // This wait runs after the blocking call, so the whole request may take up to twice
        // timeoutMs.
        QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
        connect(this, &ScreenPortal::Answered, &wait, &QEventLoop::quit);
        // Other events are still processed while waiting; user input is held back until the answer
        // comes.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The subscription is dropped whether or not an answer came, so a late Response cannot
    // overwrite the next request's results.
    bus.disconnect(kService, path, kRequest, QStringLiteral("Response"), this, slot);
    if (!m_answered) {
        qCWarning(portalLog) << method << "not answered in" << timeoutMs << "ms";
        return Outcome::Failed;
    }
    if (m_response != 0)
        qCWarning(portalLog) << method << "answered" << m_response;
    // Code 0 is Done, 1 is Refused, and any other code is Failed.
    switch (m_response) {
    case 0:
        return Outcome::Done;
    case 1:
        return Outcome::Refused;
    default:
        return Outcome::Failed;
    }
}

void ScreenPortal::OnResponse(uint response, const QVariantMap& results)
{
    // Results are stored before Answered is emitted, so the waiting loop exits with them already
    // in place.
    m_answered = true;
    m_response = response;
    m_results = results;
    emit Answered();
}

} // namespace lumetrix
