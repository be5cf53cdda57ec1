#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace lumetrix {

class Dialogs;

// The toolkit's dialogs and the scheme commands' dialogs use types of the same names, so no
// file can see both; these calls carry plain values from one side to the other.
namespace DialogBridge {

enum class Icon { Error, Warning, Information };

std::optional<QString> AskFile(Dialogs& dialogs, QWidget* parent, bool save, const QString& title,
                               const QString& filter, const QString& suffix);
void Message(Dialogs& dialogs, QWidget* parent, const QString& text, const QString& title,
             Icon icon);

// "description|*.a;*.b;" (the form's filter) as a Qt name filter; patterns match either case.
QString QtFilter(std::string_view formFilter);
// "*QVN" or "*.CSS" (the form's default extension) as a suffix without the dot.
QString Suffix(std::string_view formExtension);

} // namespace DialogBridge
} // namespace lumetrix
