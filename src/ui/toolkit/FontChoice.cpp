/*
 * Picks the first family of a comma-separated font list that is installed. Each entry is stripped
 * of quotes, then compared without case against the families' face names. If that fails, Qt's
 * substitutes for the entry are tried before moving to the next entry.
 */
#include "FontChoice.h"

#include <QFont>

namespace lumetrix {

QString FaceName(const QString& family)
{
    // The database's own form is "family [foundry]"; a family name has no such ending.
    const QString trimmed = family.trimmed();
    const qsizetype open = trimmed.lastIndexOf(QLatin1String(" ["));
    // Requiring open > 0 keeps a name that begins with " [" from becoming empty. "C059 [UKWN]" has
    // open 4 and gives "C059".
    if (open > 0 && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.left(open).trimmed();
    return trimmed;
}

namespace {

QString Unquoted(QString name)
{
    name = name.trimmed();
    // Quotes are removed only when both ends match: 'Arial' becomes Arial, while 'Arial" is kept
    // as it is.
    if (name.size() >= 2 &&
        (name.front() == QLatin1Char('"') || name.front() == QLatin1Char('\'')) &&
        name.back() == name.front())
        name = name.mid(1, name.size() - 2).trimmed();
    return name;
}

std::optional<QString> Find(const QString& name, const QStringList& families)
{
    for (const QString& family : families) {
        // Returns the family in its database form, foundry included, and the first match in the
        // order of families wins.
        if (FaceName(family).compare(name, Qt::CaseInsensitive) == 0)
            return family;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> FirstInstalledFont(const QString& fontList, const QStringList& families)
{
    for (const QString& entry : fontList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = Unquoted(entry);
        // Entries that are blank or only a pair of quotes are passed over.
        if (name.isEmpty())
            continue;
        if (auto family = Find(name, families))
            return family;
        for (const QString& substitute : QFont::substitutes(name)) {
            if (auto family = Find(substitute, families))
                return family;
        }
    }
    return std::nullopt;
}

} // namespace lumetrix
