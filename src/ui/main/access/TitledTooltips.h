#pragma once

#include "model/MessageIcon.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

class QFrame;
class QWidget;

namespace lumetrix {

// Tooltips that share one title with an icon, shown when the pointer rests on a registered
// control (Qt's own tooltips have neither title nor icon).
class TitledTooltips final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitledTooltips)

public:
    explicit TitledTooltips(QObject* parent = nullptr);
    ~TitledTooltips() override;

    // `text` may hold CR LF line ends.
    void Add(QWidget* control, const QString& text);
    void Remove(QWidget* control);
    void SetTitle(const QString& title, MessageIcon icon);

    std::optional<QString> Text(const QWidget* control) const;
    QString Title() const { return m_title; }
    MessageIcon Icon() const { return m_icon; }
    int Count() const { return static_cast<int>(m_tips.size()); }

    // The tooltip shown now, or nullptr.
    QFrame* Shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tip {
        QPointer<QWidget> control;
        QString text;
    };

    const Tip* Find(const QObject* control) const;
    void Show(const Tip& tip, const QPoint& globalPointer);
    void Hide();

    std::vector<Tip> m_tips;
    QString m_title;
    MessageIcon m_icon = MessageIcon::None;
    QPointer<QFrame> m_shown;
    QTimer m_hideTimer;
};

} // namespace lumetrix
