#pragma once

#include <QStringList>

namespace lumetrix {

// The scheme files opened or saved last, most recent first, each once; kept in the program's
// settings.
class RecentSchemes final {
public:
    static constexpr int kCount = 8;

    RecentSchemes();

    const QStringList& List() const { return m_paths; }
    void Add(const QString& path);

private:
    QStringList m_paths;
};

} // namespace lumetrix
