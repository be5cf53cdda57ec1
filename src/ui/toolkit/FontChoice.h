#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lumetrix {

// The name a style sheet can use for a family as the font database and the font dialog give
// it: a family that more than one foundry provides comes as "C059 [UKWN]", which is "C059".
QString FaceName(const QString& family);

// The family the font dialog opens on for a font list such as "宋体,verdana,Arial": the first
// name of the list that one of `families` (the dialog's entries) carries, compared without
// case, quotes or foundry; a name the system has only through a substitution (宋体) counts
// as its substitute. Nothing when the system has none of them.
std::optional<QString> FirstInstalledFont(const QString& fontList, const QStringList& families);

} // namespace lumetrix
