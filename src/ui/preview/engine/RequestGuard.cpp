/*
 * Blocks every request of the view except one for the allowed file (any fragment ignored), and
 * reports each blocked URL to the handler if one is set.
 */
#include "RequestGuard.h"

namespace lumetrix {

RequestGuard::RequestGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

bool RequestGuard::IsSameFile(const QUrl& url, const QUrl& file)
{
    // An invalid allowed file matches nothing, so before SetAllowedFile every request is blocked.
    return file.isValid() && url.isLocalFile() && url.adjusted(QUrl::RemoveFragment) == file;
}

void RequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    // Qt 6 calls this on the user-interface thread.
    if (IsSameFile(info.requestUrl(), m_allowed))
        return;
    info.block(true);
    if (m_onBlocked)
        m_onBlocked(info.requestUrl());
}

} // namespace lumetrix
