#pragma once

#include <QColor>
#include <QList>

namespace lumetrix {

// The last colours chosen in the colour dialog or picked from the screen, most recent first,
// each once. They fill the colour dialog's custom colours and are kept in the program's
// settings, so they survive a restart.
class RecentColors final {
public:
    static constexpr int kCount = 16;

    RecentColors();

    const QList<QColor>& List() const { return m_colors; }
    void Add(const QColor& color);
    // An imported palette takes the place of the list: its first kCount different colours.
    void Replace(const QList<QColor>& colors);

private:
    void Keep() const;

    QList<QColor> m_colors;
};

} // namespace lumetrix
