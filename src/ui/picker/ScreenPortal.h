#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace lumetrix {

// The desktop's screenshot portal (org.freedesktop.portal.Screenshot) over the session bus:
// a picture of the whole screen without asking the user to choose anything, or one colour
// chosen with the desktop's own picker. Each request waits for the portal's answer.
class ScreenPortal final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenPortal)

public:
    enum class Outcome {
        Done,
        Refused, // the user or the desktop said no
        Failed,  // the portal answered with an error, or not in time
        Missing, // no portal on the session bus
    };
    struct Shot {
        Outcome outcome = Outcome::Missing;
        QImage picture;
        QString file;         // where the portal put the picture for this request
        bool removed = false; // and that file is gone again
    };
    struct Pick {
        Outcome outcome = Outcome::Missing;
        QColor color;
    };

    explicit ScreenPortal(QObject* parent = nullptr);
    ~ScreenPortal() override;

    // The interface's version; 0 when the session bus has no screenshot portal.
    static unsigned ScreenshotVersion();

    // The first time, the desktop may ask the user whether Lumetrix may take the screen.
    // The user asked for a colour, not a screenshot: the file the portal named for this
    // request is deleted once read (others may be able to read it: the wlr portal writes
    // /tmp/out.png).
    Shot TakeScreenshot(int timeoutMs);
    // The desktop's own colour picker: one click, one colour.
    Pick PickColor(int timeoutMs);

signals:
    void Answered();

private slots:
    void OnResponse(uint response, const QVariantMap& results);

private:
    // Calls `method` with a fresh request token and waits for its Response signal.
    Outcome Request(const QString& method, QVariantMap options, int timeoutMs);

    bool m_answered = false;
    uint m_response = 2;
    QVariantMap m_results;
};

} // namespace lumetrix
