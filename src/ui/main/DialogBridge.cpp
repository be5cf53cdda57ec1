/*
 * Carries plain values between the scheme commands' dialog requests and the toolkit's Dialogs.
 * File questions and messages are passed through. The form's filter and default extension are
 * turned into a Qt name filter and a bare suffix.
 */
#include "DialogBridge.h"

#include "ui/toolkit/Dialogs.h"

#include <QStringList>

namespace lumetrix::DialogBridge {

std::optional<QString> AskFile(Dialogs& dialogs, QWidget* parent, bool save, const QString& title,
                               const QString& filter, const QString& suffix)
{
    const FileDialogRequest request{title, filter, suffix};
    return save ? dialogs.SaveFile(parent, request) : dialogs.OpenFile(parent, request);
}

void Message(Dialogs& dialogs, QWidget* parent, const QString& text, const QString& title,
             Icon icon)
{
    // Indexed by the Icon's value, so this order must match the enum: Error, Warning, Information.
    static constexpr MessageIcon kIcons[] = {MessageIcon::Error, MessageIcon::Warning,
                                             MessageIcon::Information};
    dialogs.Message(parent, text, title, kIcons[static_cast<int>(icon)]);
}

QString QtFilter(std::string_view formFilter)
{
    const QString filter =
        QString::fromUtf8(formFilter.data(), static_cast<qsizetype>(formFilter.size()));
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    // With no bar there is no description to split off, so the text is returned as it stands.
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString& pattern : filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << pattern.trimmed();
    // Only the form's own patterns are varied, and variants added here are not visited again.
    // Example: "Scheme|*.QVN;" gives *.QVN; its lower form *.qvn is added and its upper form is
    // already present, giving "Scheme (*.QVN *.qvn)".
    const qsizetype own = patterns.size();
    for (qsizetype i = 0; i < own; ++i) {
        for (const QString& variant : {patterns[i].toLower(), patterns[i].toUpper()}) {
            if (!patterns.contains(variant))
                patterns << variant;
        }
    }
    return filter.left(bar) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

QString Suffix(std::string_view formExtension)
{
    // Strips leading stars and dots in any mix, so "*.CSS" gives "CSS" and "*QVN" gives "QVN". A
    // string of only stars and dots gives an empty suffix.
    while (!formExtension.empty() && (formExtension.front() == '*' || formExtension.front() == '.'))
        formExtension.remove_prefix(1);
    return QString::fromUtf8(formExtension.data(), static_cast<qsizetype>(formExtension.size()));
}

} // namespace lumetrix::DialogBridge
