#pragma once

#include "model/ColorVision.h"

#include <QString>
#include <QUrl>

namespace lumetrix {

class LivePage;

// The scripts the program runs in the preview page, all in the application's own world: the
// page's content policy does not reach them, and nothing the page holds can see them, call
// them or undo what they do. Texts travel as string literals, never as markup.
namespace PageScripts {

// A JavaScript string literal that stays one inside any script text.
QString JsString(const QString& text);

// The values of an SVG feColorMatrix (4 x 5, row by row) for the vision's matrix; empty for
// normal vision, which needs no filter.
QString FilterValues(ColorVision::Vision vision);

// Run at every load of the page, once it is parsed: lays the program's style sheet (the
// scrollbar emulation) over the page, shows it through the vision's filter and leaves, in
// the application's world, what an update in place needs.
QString LoadScript(const QString& css, ColorVision::Vision vision);

// Puts a new build into the page shown now, made from `shown`: the style elements' texts
// that differ, the body colours and the program's style sheet (null: unchanged). Answers
// true when done; false (nothing changed) when the page shown is not the file or not the
// document of that markup.
QString UpdateScript(const QUrl& file, const LivePage& shown, const LivePage& page,
                     const QString* css);

// Shows the page through the vision's filter, or without one. Answers false when the page
// shown was not prepared by LoadScript.
QString VisionScript(ColorVision::Vision vision);

} // namespace PageScripts
} // namespace lumetrix
