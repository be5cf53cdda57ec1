/*
 * Holds up to kCount different colours, newest first. They are read from the settings key when the
 * object is built. Every Add or Replace writes the whole list back as upper-case hex names.
 */
#include "ui/main/fields/RecentColors.h"

#include "ui/toolkit/ProgramSettings.h"

#include <QStringList>

namespace lumetrix {

namespace {

const QString kKey = QStringLiteral("colors/recent");

} // namespace

RecentColors::RecentColors()
{
    for (const QString& name : ProgramSettings::Open().value(kKey).toStringList()) {
        const QColor color = QColor::fromString(name);
        // Unreadable names, repeats and anything past kCount entries are dropped while loading.
        if (color.isValid() && !m_colors.contains(color) && m_colors.size() < kCount)
            m_colors.append(color);
    }
}

void RecentColors::Add(const QColor& color)
{
    // The colour is converted to the RGB spec, because QColor equality compares specs. Without
    // this, a colour given in another spec would not match its listed twin.
    const QColor opaque = color.toRgb();
    // Removing any earlier copy before prepending moves a chosen colour to the front instead of
    // listing it twice.
    m_colors.removeAll(opaque);
    m_colors.prepend(opaque);
    while (m_colors.size() > kCount)
        m_colors.removeLast();
    Keep();
}

void RecentColors::Replace(const QList<QColor>& colors)
{
    m_colors.clear();
    for (const QColor& color : colors) {
        const QColor opaque = color.toRgb();
        if (!m_colors.contains(opaque) && m_colors.size() < kCount)
            m_colors.append(opaque);
    }
    Keep();
}

void RecentColors::Keep() const
{
    QStringList names;
    for (const QColor& kept : m_colors)
        names << kept.name(QColor::HexRgb).toUpper();
    QSettings settings = ProgramSettings::Open();
    settings.setValue(kKey, names);
}

} // namespace lumetrix
