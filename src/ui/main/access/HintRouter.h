#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace lumetrix {

// Writes the hint of a control (its status tip, given where it is made) at every mouse
// movement over it: over the main window's controls and over those of a code viewer opened
// from it. Every movement writes it again, which Qt's own status tips, shown on entering
// only, would not. Moving over a control
// without a hint writes nothing, also when the control lies on one that has a hint.
//
// It watches the application's events, so the movements over controls that take no
// movements themselves and over controls made later (the preview view) are seen too.
class HintRouter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintRouter)

public:
    using Sink = std::function<void(const QString& hint)>;

    HintRouter(QWidget* mainWindow, Sink sink);
    ~HintRouter() override;

    // The control a widget belongs to: itself, or the nearest ancestor with a form name. Qt's
    // own inner widgets (unnamed or "qt_" names) and the pages of a tab control are parts of
    // the control around them.
    static QWidget* OwningControl(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::string_view> WindowName(const QWidget* window) const;

    QPointer<QWidget> m_mainWindow;
    Sink m_sink;
};

} // namespace lumetrix
