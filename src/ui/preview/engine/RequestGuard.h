#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <functional>

namespace lumetrix {

// Refuses every request of the view except the one for the preview file itself.
class RequestGuard final : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestGuard)

public:
    explicit RequestGuard(QObject* parent);

    void SetAllowedFile(const QUrl& file) { m_allowed = file; }
    void SetBlockedHandler(std::function<void(const QUrl&)> handler)
    {
        m_onBlocked = std::move(handler);
    }

    // The file itself, with or without a fragment; nothing else.
    static bool IsSameFile(const QUrl& url, const QUrl& file);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QUrl m_allowed;
    std::function<void(const QUrl&)> m_onBlocked;
};

} // namespace lumetrix
