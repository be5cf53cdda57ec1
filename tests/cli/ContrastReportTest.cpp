// The contrast command's report: one line per pair of the scheme, each rated by its kind's
// mark, as the page shows the colours.
#include "ContrastReport.h"

#include "model/ColorVision.h"
#include "model/Contrast.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace lumetrix {
namespace {

namespace ContrastReport = cli::ContrastReport;

TEST(ContrastReport, ReportHasOneTabSeparatedLinePerPair)
{
    StyleSettings s;
    s.SetText(Field::ButtonText, "#FFFFFF");
    s.SetText(Field::ButtonBackground, "black");
    s.SetText(Field::EditBackground, "transparent");
    s.SetText(Field::ActiveColor, "#12");
    s.SetText(Field::PreviewBackground, "#FFFFFF");
    s.SetText(Field::PreviewText, "#767676");
    s.SetText(Field::HoverColor, "#0099ff");
    s.SetText(Field::LinkColor, "#000000");
    s.SetText(Field::VisitedColor, "#777777");
    // The first five columns as before; then APCA's Lc and the kind. Links that are not
    // underlined are also rated against the page text.
    EXPECT_EQ(ContrastReport::Table(s),
              "But2/But1\t#FFFFFF\t#000000\t21.00:1\tAAA\t-107.9\ttext\n"
              "Edit2/Edit1\t#000000\t#FFFFFF\t21.00:1\tAAA\t106.0\ttext\n"
              "Link1/BackColor\t#0099FF\t#FFFFFF\t2.99:1\tfail\t55.9\ttext\n"
              "Link2/BackColor\t#000000\t#FFFFFF\t21.00:1\tAAA\t106.0\ttext\n"
              "Link3/BackColor\t#12\t#FFFFFF\tn/a\tn/a\tn/a\ttext\n"
              "Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\t71.1\ttext\n"
              "ForeColor/BackColor\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"
              "Link1/ForeColor\t#0099FF\t#767676\t1.51:1\tfail\t-15.0\tlink-vs-text\n"
              "Link2/ForeColor\t#000000\t#767676\t4.62:1\tA\t32.5\tlink-vs-text\n"
              "Link3/ForeColor\t#12\t#767676\tn/a\tn/a\tn/a\tlink-vs-text\n"
              "Link4/ForeColor\t#777777\t#767676\t1.01:1\tfail\t0.0\tlink-vs-text\n"
              "c1+a1+f1/h1\t#000000\t#D4D0C8\t13.65:1\tAA\t78.9\tnon-text\n"
              "d1/c1\t#000000\t#D4D0C8\t13.65:1\tAA\t78.9\tnon-text\n");
}

// One row per kind of pair and mark. The expected ratios and Lc values were worked out apart
// from this code (WCAG 2 luminance, APCA 0.0.98G-4g and the protanopia matrix in Python).
struct SchemeCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> sets;
    const char* line; // the report's line for the pair, whole
};

std::ostream& operator<<(std::ostream& out, const SchemeCase& c)
{
    return out << c.name;
}

class SchemePair : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemePair, IsRatedByItsKindsMark)
{
    const SchemeCase& c = GetParam();
    StyleSettings s;
    for (const auto& [field, text] : c.sets)
        s.SetText(field, text);
    const std::string report = "\n" + ContrastReport::Table(s); // every line after a line end
    const std::string line = c.line;
    const std::string name = line.substr(0, line.find('\t') + 1);
    const std::size_t at = report.find("\n" + name);
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_EQ(report.substr(at + 1, line.size()), line) << report;
}

using F = Field;
INSTANTIATE_TEST_SUITE_P(
    Kinds, SchemePair,
    testing::Values(
        SchemeCase{"TextAA",
                   {{F::EditText, "#767676"}, {F::EditBackground, "#FFFFFF"}},
                   "Edit2/Edit1\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"},
        SchemeCase{"TextAAA",
                   {{F::EditText, "#595959"}, {F::EditBackground, "#FFFFFF"}},
                   "Edit2/Edit1\t#595959\t#FFFFFF\t7.00:1\tAAA\t84.3\ttext\n"},
        SchemeCase{"TextBelowAAPassesOnlyIfLarge",
                   {{F::VisitedColor, "#777777"}, {F::PreviewBackground, "#FFFFFF"}},
                   "Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\t71.1\ttext\n"},
        SchemeCase{"LargeBySizeAA",
                   {{F::HoverColor, "#949494"},
                    {F::HoverFontSize, "18"},
                    {F::PreviewBackground, "#FFFFFF"}},
                   "Link1/BackColor\t#949494\t#FFFFFF\t3.03:1\tAA\t57.1\tlarge-text\n"},
        SchemeCase{"LargeBySizeFails",
                   {{F::HoverColor, "#959595"},
                    {F::HoverFontSize, "18"},
                    {F::PreviewBackground, "#FFFFFF"}},
                   "Link1/BackColor\t#959595\t#FFFFFF\t2.99:1\tfail\t56.6\tlarge-text\n"},
        SchemeCase{"LargeByBoldAt14AAA",
                   {{F::ButtonText, "#767676"},
                    {F::ButtonBackground, "#FFFFFF"},
                    {F::ButtonFontSize, "14"},
                    {F::ButtonFontWeight, "Bold"}},
                   "But2/But1\t#767676\t#FFFFFF\t4.54:1\tAAA\t71.6\tlarge-text\n"},
        SchemeCase{"At14TooLightForLarge",
                   {{F::ButtonText, "#767676"},
                    {F::ButtonBackground, "#FFFFFF"},
                    {F::ButtonFontSize, "14"},
                    {F::ButtonFontWeight, "600"}},
                   "But2/But1\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"},
        // Of the two 3D edges, the one that shows best counts.
        SchemeCase{"BorderAgainstFace",
                   {{F::ButtonBorderStyle, "Solid"},
                    {F::ButtonBackground, "#D4D0C8"},
                    {F::ButtonTopLeftBorder, "#A0A0A0"},
                    {F::ButtonBottomRightBorder, "#6E6E6E"}},
                   "But3+But4/But1\t#6E6E6E\t#D4D0C8\t3.31:1\tAA\t48.1\tnon-text\n"},
        SchemeCase{"BorderAgainstFaceFails",
                   {{F::ButtonBorderStyle, "Solid"},
                    {F::ButtonBackground, "#D4D0C8"},
                    {F::ButtonTopLeftBorder, "#A0A0A0"},
                    {F::ButtonBottomRightBorder, "#7A7A7A"}},
                   "But3+But4/But1\t#7A7A7A\t#D4D0C8\t2.79:1\tfail\t42.6\tnon-text\n"},
        // A half-transparent edge shows over the box's white face, against the orange page.
        SchemeCase{"TranslucentBorderAgainstThePage",
                   {{F::EditBorderStyle, "Dashed"},
                    {F::EditBackground, "#FFFFFF"},
                    {F::EditTopLeftBorder, "rgba(0,0,0,0.5)"},
                    {F::EditBottomRightBorder, "#FFFFFF"}},
                   "Edit3+Edit4/BackColor\t#808080\t#FFB84D\t2.29:1\tfail\t33.9\tnon-text\n"},
        // The face matches the track; the outer dark edge shows the thumb.
        SchemeCase{"ThumbByItsOuterEdge",
                   {{F::ScrollFace, "#D4D0C8"},
                    {F::ScrollBase, "#D4D0C8"},
                    {F::ScrollHighlight, "#D4D0C8"},
                    {F::ScrollDarkShadow, "#6E6E6E"}},
                   "c1+a1+f1/h1\t#6E6E6E\t#D4D0C8\t3.31:1\tAA\t48.1\tnon-text\n"},
        SchemeCase{"ArrowsOnTheFace",
                   {{F::ScrollArrow, "#7A7A7A"}, {F::ScrollFace, "#D4D0C8"}},
                   "d1/c1\t#7A7A7A\t#D4D0C8\t2.79:1\tfail\t42.6\tnon-text\n"},
        SchemeCase{"LinkAmongTextFails",
                   {{F::LinkColor, "#0000EE"}, {F::PreviewText, "#000000"}},
                   "Link2/ForeColor\t#0000EE\t#000000\t2.23:1\tfail\t-14.0\tlink-vs-text\n"},
        SchemeCase{"LinkAmongTextPasses",
                   {{F::ActiveColor, "#0099FF"}, {F::PreviewText, "#000000"}},
                   "Link3/ForeColor\t#0099FF\t#000000\t7.00:1\tA\t-45.9\tlink-vs-text\n"}),
    [](const testing::TestParamInfo<SchemeCase>& param) { return param.param.name; });

TEST(ContrastReport, PairsThePageDoesNotShowAreLeftOut)
{
    StyleSettings s;
    // The start-up borders are hidden: a button or box named by its text needs no outline.
    const std::string startUp = ContrastReport::Table(s);
    EXPECT_EQ(startUp.find("But3+But4"), std::string::npos) << startUp;
    EXPECT_EQ(startUp.find("Edit3+Edit4"), std::string::npos) << startUp;
    s.SetText(Field::ButtonBorderStyle, "solid");
    s.SetText(Field::ButtonBorderWidth, "0");
    EXPECT_EQ(ContrastReport::Table(s).find("But3+But4"), std::string::npos);
    s.SetText(Field::ButtonBorderWidth, "2");
    EXPECT_NE(ContrastReport::Table(s).find("But3+But4/But1\t"), std::string::npos);
    EXPECT_NE(ContrastReport::Table(s).find("But3+But4/BackColor\t"), std::string::npos);
    // An underlined link is told from the text by its underline.
    EXPECT_NE(startUp.find("Link2/ForeColor\t"), std::string::npos) << startUp;
    s.SetText(Field::LinkDecoration, "UnderLine");
    EXPECT_EQ(ContrastReport::Table(s).find("Link2/ForeColor"), std::string::npos);
}

TEST(ContrastReport, RatesTheColoursAsSeenThroughAnotherVision)
{
    StyleSettings s;
    s.SetText(Field::ButtonText, "#FF0000");
    s.SetText(Field::ButtonBackground, "#FFFFFF");
    const std::string normal = ContrastReport::Table(s, ColorVision::Vision::Normal);
    const std::string protan = ContrastReport::Table(s, ColorVision::Vision::Protan);
    EXPECT_EQ(normal.substr(0, normal.find('\n') + 1),
              "But2/But1\t#FF0000\t#FFFFFF\t3.99:1\tAA-large\t64.1\ttext\n");
    // Red is dark olive to a protanope: it reads better on white than it looks.
    EXPECT_EQ(protan.substr(0, protan.find('\n') + 1),
              "But2/But1\t#6D5F00\t#FFFFFF\t6.38:1\tAA\t81.6\ttext\n");
    std::size_t failing = 0;
    for (const Contrast::Rating& rating : Contrast::RateScheme(s, ColorVision::Vision::Protan))
        failing += rating.Fails() && rating.pair.name == "But2/But1";
    EXPECT_EQ(failing, 0U);
}

} // namespace
} // namespace lumetrix
