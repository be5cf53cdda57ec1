#pragma once

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

class QWidget;

namespace lumetrix {

// What a screen reader says for one control: its name and, after it, its description. An
// empty text leaves the control's own (its caption, or its label for a field).
struct AccessibleText {
    QString control; // form name
    QString name;
    QString description;
};

// The main window's texts: every field named by the label beside it, every icon button by
// what it does for which field, the sample drawings by what they show, and every control
// that has a hover hint described by that hint.
std::vector<AccessibleText> MainWindowAccessibleTexts();

// The hints of one window's controls (Hints.h), as descriptions.
std::vector<AccessibleText> HintDescriptions(std::string_view window);

// Gives the controls below root their texts. Returns the form names that the texts refer to
// but root does not hold.
QStringList ApplyAccessibleTexts(QWidget* root, const std::vector<AccessibleText>& texts);

// Makes each field's label its buddy: the label beside the field, on its row, that shows the
// field's caption. Returns the form names of fields that have no such label.
QStringList TieFieldLabels(QWidget* mainWindow);

// All of the above for a built main window, and the marquee panel kept quiet. A text or a
// label that refers to a control the window lacks is a fault of the program: it stops here
// rather than leave a control silent.
void MakeMainWindowAccessible(QWidget* mainWindow);

} // namespace lumetrix
