/*
 * Keeps the list of recent schemes in the program's settings: the constructor reads the list once,
 * and Add moves a path to the front and writes the whole list back.
 */
#include "ui/main/editing/RecentSchemes.h"

#include "ui/toolkit/ProgramSettings.h"

#include <QFileInfo>

namespace lumetrix {

namespace {

const QString kKey = QStringLiteral("schemes/recent");

} // namespace

RecentSchemes::RecentSchemes()
{
    for (const QString& path : ProgramSettings::Open().value(kKey).toStringList()) {
        // Empty and repeated entries are dropped and reading stops at kCount, so a hand-edited
        // setting cannot make the list grow past its limit.
        if (!path.isEmpty() && !m_paths.contains(path) && m_paths.size() < kCount)
            m_paths.append(path);
    }
}

void RecentSchemes::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the absolute form first keeps each path once; the cut after it keeps at most kCount
    // entries.
    m_paths.removeAll(absolute);
    m_paths.prepend(absolute);
    while (m_paths.size() > kCount)
        m_paths.removeLast();
    QSettings settings = ProgramSettings::Open();
    settings.setValue(kKey, m_paths);
}

} // namespace lumetrix
