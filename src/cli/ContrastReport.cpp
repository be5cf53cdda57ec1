/*
 * Turns the ratings of Contrast::RateScheme into the text the contrast command prints: a
 * tab-separated table for one vision, or, for the check, one line per failing pair across several
 * visions. Both keep the order RateScheme returns and add only formatting; marks, levels and kind
 * words come from ContrastPairs.
 */
#include "ContrastReport.h"

#include "model/ColorVision.h"
#include "model/Contrast.h"
#include "model/CssBuilder.h"

#include <cstdio>

namespace lumetrix::cli::ContrastReport {

using ContrastPairs::KindWord;
using ContrastPairs::Level;
using ContrastPairs::Threshold;

std::string Table(const StyleSettings& settings, ColorVision::Vision vision)
{
    std::string text;
    for (const Contrast::Rating& rating : Contrast::RateScheme(settings, vision)) {
        const Contrast::Measure& m = rating.measure;
        // A colour column shows the measured colour in hex, or, when none could be measured, the
        // field's own text in its place.
        const auto column = [&](const std::optional<Contrast::Rgb>& color, Field field) {
            return color ? Contrast::ToHex(*color) : settings.Text(field);
        };
        std::string lc = "n/a";
        // Lc is set only where both colours were measured, so such a pair reads n/a here as in the
        // ratio columns.
        if (rating.apca) {
            char number[32];
            std::snprintf(number, sizeof number, "%.1f", *rating.apca);
            lc = number;
        }
        text += JoinTexts({rating.pair.name, "\t", column(m.fore, rating.fore), "\t",
                           column(m.back, rating.pair.back), "\t",
                           m.ratio ? Contrast::FormatRatio(*m.ratio) + ":1" : "n/a", "\t",
                           m.ratio ? Level(rating.pair.kind, *m.ratio) : "n/a", "\t", lc, "\t",
                           KindWord(rating.pair.kind), "\n"});
    }
    return text;
}

std::string Table(const StyleSettings& settings)
{
    return Table(settings, ColorVision::Vision::Normal);
}

std::vector<std::string> Shortfalls(const StyleSettings& settings,
                                    const std::vector<ColorVision::Vision>& visions)
{
    std::vector<std::string> lines;
    // Visions form the outer loop, so all lines of one vision come before the next; a pair failing
    // in two visions gives two lines.
    for (const ColorVision::Vision vision : visions) {
        for (const Contrast::Rating& rating : Contrast::RateScheme(settings, vision)) {
            if (!rating.Fails())
                continue;
            char mark[16];
            // %g drops trailing zeros: a mark of 4.5 prints as 4.5, and 3.0 as 3.
            std::snprintf(mark, sizeof mark, "%g", Threshold(rating.pair.kind));
            // Fails() is true only with a ratio present, so the ratio is always set here.
            lines.push_back(
                JoinTexts({rating.pair.name, " ", Contrast::FormatRatio(*rating.measure.ratio),
                           ":1 is below ", mark, ":1 (", KindWord(rating.pair.kind), ", ",
                           ColorVision::Word(vision), ")"}));
        }
    }
    return lines;
}

} // namespace lumetrix::cli::ContrastReport
