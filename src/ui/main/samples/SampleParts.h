#pragma once

#include "model/Fields.h"

#include <array>
#include <functional>

class QLineEdit;
class QWidget;

namespace lumetrix {

class DrawingBoard;
class HoverLabel;
class StatusBar;

// What the samples draw on, highlight and locate, as the pages made it.
struct SampleParts {
    DrawingBoard* scroll = nullptr;
    DrawingBoard* button = nullptr;
    DrawingBoard* edit = nullptr;
    HoverLabel* buttonCaption = nullptr; // the label over the button's caption ("x")
    HoverLabel* editLetter = nullptr;    // the text box's letter ("XX")
    QWidget* linkBack = nullptr;
    QWidget* scrollPage = nullptr;      // the scrollbar page's picture box
    std::array<HoverLabel*, 4> lines{}; // the link lines from the top
    StatusBar* state = nullptr;
    // The caption and the line edit of each section colour field.
    std::function<HoverLabel*(Field)> caption;
    std::function<QLineEdit*(Field)> field;
};

} // namespace lumetrix
