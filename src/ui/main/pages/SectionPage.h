#pragma once

#include "model/Fields.h"

#include <QRect>
#include <array>
#include <string_view>

class QRadioButton;
class QWidget;

namespace lumetrix {

class DrawingBoard;
class PageKit;
class PictureButton;

// A page of one section of the style sheet: its fields, its sample drawing and the column of
// commands every section page has: save and open a scheme file, view the section's code,
// look at the preview. The window connects the commands by the page's section.
class SectionPage {
public:
    struct Commands {
        PictureButton* save = nullptr;
        PictureButton* open = nullptr;
        PictureButton* viewCode = nullptr;
        PictureButton* look = nullptr;
    };

    virtual ~SectionPage() = default;
    SectionPage(const SectionPage&) = delete;
    SectionPage& operator=(const SectionPage&) = delete;

    Section GetSection() const { return m_section; }
    const Commands& Buttons() const { return m_commands; }
    QWidget* Box() const { return m_box; } // the picture box that holds the page's controls

protected:
    // Makes the page's picture box on `page`.
    SectionPage(Section section, QWidget* page, const char* boxName);

    // The four commands, named prefix + SaveSrc, OpenSrc, GetCode, Look, at their places.
    void BuildCommands(PageKit& kit, const char* prefix, const std::array<QRect, 4>& places);

    // A command button's place.
    static QRect CommandAt(int x, int y);
    // The page's sample drawing at the box's corner: it shows, says what it shows, and takes
    // no input from the keyboard.
    DrawingBoard* SampleBoard(const char* name, int width, int height, std::string_view hint,
                              std::string_view shows) const;
    // The append/replace pair of the page's font tool on the line at y; append is chosen at
    // start and returned.
    QRadioButton* FontChoice(const char* prefix, int y, int replaceX, int replaceWidth) const;

private:
    Section m_section;
    QWidget* m_box;
    Commands m_commands;
};

} // namespace lumetrix
