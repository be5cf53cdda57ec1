#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

namespace lumetrix {

// Opens a link target (a web address or a mailto: address) in the user's program for it.
using LinkOpener = std::function<bool(const QUrl&)>;

// A caption that opens its target when clicked, shown in link colours. Tab reaches it as it
// reaches a browser's link, with a focus ring (FocusRing) round the caption, which keeps
// that much room inside the label; Enter or Space then opens it.
class HyperlinkLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HyperlinkLabel)

public:
    HyperlinkLabel(const QString& caption, const QUrl& target, LinkOpener opener,
                   QWidget* parent = nullptr);

    const QUrl& Target() const { return m_target; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_target;
    LinkOpener m_opener;
};

} // namespace lumetrix
