// The pair table: every colour field has its part in the pairs the page shows, and the
// pairs the page shows with some settings are rows of the table.
#include "model/ContrastPairs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace lumetrix {
namespace {

using ContrastPairs::RoleOf;

// A new colour field must be drawn on something, or under something, or carry a reason why
// no reader needs to tell it from anything.
TEST(ContrastPairs, EveryColourFieldHasARole)
{
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::Colour)
            continue;
        EXPECT_TRUE(RoleOf(info.field))
            << "colour field " << info.name
            << " takes part in no contrast pair: add it to a row of ContrastPairs' table, or "
               "to its unpaired list with the reason";
    }
}

TEST(ContrastPairs, OnlyColourFieldsHaveRoles)
{
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::Colour) {
            EXPECT_FALSE(RoleOf(info.field)) << info.name;
        }
    }
}

// An unpaired field that later joins a pair would keep a reason that is no longer true.
TEST(ContrastPairs, AnUnpairedFieldStandsInNoRow)
{
    for (const FieldInfo& info : AllFields()) {
        const auto role = RoleOf(info.field);
        if (!role || role->unpaired.empty())
            continue;
        EXPECT_TRUE(role->foreIn.empty() && role->backIn.empty() && role->underIn.empty())
            << info.name << " is listed as unpaired but stands in a pair";
    }
}

TEST(ContrastPairs, RolesReadTheTable)
{
    const struct {
        Field field;
        std::size_t fore, back, under;
    } cases[] = {
        {Field::ButtonText, 1, 0, 0},
        {Field::ButtonBackground, 0, 2, 1}, // its text and its borders; under the borders
        {Field::ButtonTopLeftBorder, 2, 0, 0},
        {Field::PreviewText, 1, 4, 0},       // read on the page; the links told from it
        {Field::PreviewBackground, 0, 7, 0}, // five texts and two kinds of border
        {Field::LinkColor, 2, 0, 0},
        {Field::ScrollFace, 1, 1, 1},
        {Field::ScrollBase, 0, 1, 0},
        {Field::Scroll3dLight, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto role = RoleOf(c.field);
        ASSERT_TRUE(role) << Info(c.field).name;
        EXPECT_EQ(role->foreIn.size(), c.fore) << Info(c.field).name;
        EXPECT_EQ(role->backIn.size(), c.back) << Info(c.field).name;
        EXPECT_EQ(role->underIn.size(), c.under) << Info(c.field).name;
    }
    EXPECT_FALSE(RoleOf(Field::Scroll3dLight)->unpaired.empty());
}

// With every border drawn and no link underlined, the page shows every row, in its order.
TEST(ContrastPairs, SchemePairsAreTheRowsThePageShows)
{
    StyleSettings s;
    s.SetText(Field::ButtonBorderStyle, "Solid");
    s.SetText(Field::EditBorderStyle, "Solid");
    for (const Field decoration : {Field::LinkDecoration, Field::HoverDecoration,
                                   Field::ActiveDecoration, Field::VisitedDecoration})
        s.SetText(decoration, "None");
    const auto pairs = ContrastPairs::SchemePairs(s);
    const auto& rows = ContrastPairs::Table();
    ASSERT_EQ(pairs.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(pairs[i].fores, rows[i].fores) << pairs[i].name;
        EXPECT_EQ(pairs[i].back, rows[i].back) << pairs[i].name;
        EXPECT_EQ(pairs[i].under, rows[i].under) << pairs[i].name;
    }
    // The reading pairs are the text rows, first.
    const auto& reading = ContrastPairs::ReadingPairs();
    ASSERT_EQ(reading.size(), 7U);
    for (std::size_t i = 0; i < reading.size(); ++i) {
        EXPECT_EQ(reading[i].fore, rows[i].fores.front());
        EXPECT_EQ(reading[i].back, rows[i].back);
    }
}

} // namespace
} // namespace lumetrix
