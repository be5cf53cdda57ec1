#include "model/Fields.h"

#include "model/StyleSettings.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace lumetrix {
namespace {

TEST(Fields, EveryFieldIsFoundByItsNameAndIndexMatchesItsEnumerator)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < AllFields().size(); ++i) {
        const FieldInfo& info = AllFields()[i];
        EXPECT_EQ(static_cast<std::size_t>(info.field), i) << info.name;
        EXPECT_EQ(FieldByName(info.name), info.field) << info.name;
        EXPECT_TRUE(names.insert(info.name).second) << "duplicate " << info.name;
    }
    EXPECT_FALSE(FieldByName("But5"));
    EXPECT_FALSE(FieldByName("but1")); // names are case-sensitive
}

// A scheme file's "all" key is the one-section key plus 0, 8, 19 or 31: the sections must
// sit in the table in that order and size.
TEST(Fields, SectionsLieInSchemeOrder)
{
    const struct {
        Section section;
        std::size_t first, count;
        Field firstField, lastField;
    } expected[] = {
        {Section::Scroll, 0, 8, Field::a1, Field::BodyCursor},
        {Section::Button, 8, 11, Field::But1, Field::FontHeight},
        {Section::Edit, 19, 12, Field::Edit1, Field::Align},
        {Section::Link, 31, 12, Field::Link2, Field::Link4SS},
        {Section::Preview, 43, 2, Field::ForeColor, Field::BackColor},
    };
    for (const auto& e : expected) {
        const SectionRange range = FieldsOf(e.section);
        EXPECT_EQ(range.first, e.first);
        EXPECT_EQ(range.count, e.count);
        EXPECT_EQ(AllFields()[range.first].field, e.firstField);
        EXPECT_EQ(AllFields()[range.first + range.count - 1].field, e.lastField);
        for (std::size_t i = range.first; i < range.first + range.count; ++i)
            EXPECT_EQ(AllFields()[i].section, e.section) << AllFields()[i].name;
    }
}

struct ListCase {
    Field field;
    const WordList* list;
    int start;
    std::string_view startWord;
    std::string_view reset;
};

TEST(Fields, ListFieldsStartAtTheirWord)
{
    const ListCase cases[] = {
        {Field::LStyle, &WordLists::BorderStyle, 2, "Hidden", "Hidden"},
        {Field::EditBK, &WordLists::BorderStyle, 2, "Hidden", "Hidden"},
        {Field::FontWidth, &WordLists::Weight, 1, "Normal", "Normal"},
        {Field::FontCX, &WordLists::Weight, 1, "Normal", "Normal"},
        {Field::FontHeight, &WordLists::Decoration, 1, "None", "None"},
        {Field::FontSS, &WordLists::Decoration, 1, "None", "None"},
        {Field::Align, &WordLists::Align, 1, "Left", ""},
        {Field::BodyCursor, &WordLists::Pointer, 3, "Default", ""},
        {Field::ButCursor, &WordLists::Pointer, 3, "Default", ""},
        {Field::editCursor, &WordLists::Pointer, 8, "Text", ""},
        {Field::Link1SS, &WordLists::Decoration, 1, "None", ""},
        {Field::Link4SS, &WordLists::Decoration, 1, "None", ""},
    };
    for (const ListCase& c : cases) {
        const FieldInfo& info = Info(c.field);
        EXPECT_EQ(info.words, c.list) << info.name;
        EXPECT_EQ(info.startPosition, c.start) << info.name;
        EXPECT_EQ(info.startText, c.startWord) << info.name;
        EXPECT_EQ(info.resetText, c.reset) << info.name;
    }
    EXPECT_EQ(Info(Field::But1).resetText, "transparent");
    EXPECT_EQ(Info(Field::Edit1).resetText, "transparent");
}

TEST(Fields, WordListsHoldTheirWordsInOrder)
{
    EXPECT_EQ(WordLists::Decoration.size, 5);
    EXPECT_EQ(WordLists::Weight.size, 14);
    EXPECT_EQ(WordLists::BorderStyle.size, 10);
    EXPECT_EQ(WordLists::Align.size, 4);
    EXPECT_EQ(WordLists::Pointer.size, 17);
    EXPECT_EQ(WordLists::Decoration.At(5), "Line-Through");
    EXPECT_EQ(WordLists::Weight.At(14), "1000");
    EXPECT_EQ(WordLists::BorderStyle.At(10), "Outset");
    EXPECT_EQ(WordLists::Pointer.At(13), "Ne-Resize");
    EXPECT_EQ(WordLists::Pointer.At(17), "Pointer");
}

TEST(Fields, SpinBounds)
{
    const std::pair<Field, int> bounds[] = {
        {Field::FontSize, 100},      {Field::LW, 30},
        {Field::EditFontSize, 100},  {Field::EditLineKD, 100},
        {Field::Link1FontSize, 400}, {Field::Link2FontSize, 400},
        {Field::Link3FontSize, 400}, {Field::Link4FontSize, 400},
    };
    for (const auto& [field, bound] : bounds)
        EXPECT_EQ(Info(field).spinBound, bound) << Info(field).name;
}

TEST(Fields, ColourTagsNameOneFieldEach)
{
    const std::pair<std::string_view, Field> tags[] = {
        {"aa", Field::a1},          {"hh", Field::h1},          {"butaa", Field::But1},
        {"butdd", Field::But4},     {"editbb", Field::Edit2},   {"linkaa", Field::Link2},
        {"linkbb", Field::Link1},   {"linkcc", Field::Link3},   {"linkdd", Field::Link4},
        {"pkmF", Field::ForeColor}, {"pkmB", Field::BackColor},
    };
    for (const auto& [tag, field] : tags)
        EXPECT_EQ(FieldByColorTag(tag), field) << tag;
    EXPECT_FALSE(FieldByColorTag("gg"));
    EXPECT_FALSE(FieldByColorTag("PKMF"));
    EXPECT_FALSE(FieldByColorTag(""));
}

TEST(StyleSettings, DefaultsAreTheStartUpTextsAndNamesReachEveryField)
{
    StyleSettings settings;
    EXPECT_EQ(settings.Text(Field::Link1), "#0099ff");
    EXPECT_EQ(settings.Text(Field::BackColor), "#FFB84D");
    EXPECT_EQ(settings.Text(Field::FontList), "宋体,verdana,Arial, Helvetica");
    for (const FieldInfo& info : AllFields()) {
        ASSERT_TRUE(settings.SetText(info.name, std::string(info.name) + "!"));
        EXPECT_EQ(settings.Text(info.field), std::string(info.name) + "!");
        EXPECT_EQ(*settings.Find(info.name), std::string(info.name) + "!");
    }
    EXPECT_FALSE(settings.SetText("Nope", "x"));
    EXPECT_EQ(settings.Find("Nope"), nullptr);
    EXPECT_NE(settings, StyleSettings());
}

TEST(SectionKind, WordsRoundTrip)
{
    for (Section s : {Section::Scroll, Section::Button, Section::Edit, Section::Link})
        EXPECT_EQ(SectionFromKindWord(SectionKindWord(s)), s);
    EXPECT_FALSE(SectionFromKindWord("all"));
    EXPECT_FALSE(SectionFromKindWord("Scroll"));
}

} // namespace
} // namespace lumetrix
