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
        {Section::Scroll, 0, 8, Field::ScrollHighlight, Field::PageCursor},
        {Section::Button, 8, 11, Field::ButtonBackground, Field::ButtonDecoration},
        {Section::Edit, 19, 12, Field::EditBackground, Field::EditAlign},
        {Section::Link, 31, 12, Field::LinkColor, Field::VisitedDecoration},
        {Section::Preview, 43, 2, Field::PreviewText, Field::PreviewBackground},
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
        {Field::ButtonBorderStyle, &WordLists::BorderStyle, 2, "Hidden", "Hidden"},
        {Field::EditBorderStyle, &WordLists::BorderStyle, 2, "Hidden", "Hidden"},
        {Field::ButtonFontWeight, &WordLists::Weight, 1, "Normal", "Normal"},
        {Field::EditFontWeight, &WordLists::Weight, 1, "Normal", "Normal"},
        {Field::ButtonDecoration, &WordLists::Decoration, 1, "None", "None"},
        {Field::EditDecoration, &WordLists::Decoration, 1, "None", "None"},
        {Field::EditAlign, &WordLists::Align, 1, "Left", ""},
        {Field::PageCursor, &WordLists::Pointer, 3, "Default", ""},
        {Field::ButtonCursor, &WordLists::Pointer, 3, "Default", ""},
        {Field::EditCursor, &WordLists::Pointer, 8, "Text", ""},
        {Field::HoverDecoration, &WordLists::Decoration, 1, "None", ""},
        {Field::VisitedDecoration, &WordLists::Decoration, 1, "None", ""},
    };
    for (const ListCase& c : cases) {
        const FieldInfo& info = Info(c.field);
        EXPECT_EQ(info.words, c.list) << info.name;
        EXPECT_EQ(info.startPosition, c.start) << info.name;
        EXPECT_EQ(info.startText, c.startWord) << info.name;
        EXPECT_EQ(info.resetText, c.reset) << info.name;
    }
    EXPECT_EQ(Info(Field::ButtonBackground).resetText, "transparent");
    EXPECT_EQ(Info(Field::EditBackground).resetText, "transparent");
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
        {Field::ButtonFontSize, 100},  {Field::ButtonBorderWidth, 30}, {Field::EditFontSize, 100},
        {Field::EditBorderWidth, 100}, {Field::HoverFontSize, 400},    {Field::LinkFontSize, 400},
        {Field::ActiveFontSize, 400},  {Field::VisitedFontSize, 400},
    };
    for (const auto& [field, bound] : bounds)
        EXPECT_EQ(Info(field).spinBound, bound) << Info(field).name;
}

// What the window needs of every field's row: a caption and its form name, what a screen
// reader calls the field and its buttons, and the buttons a field of its kind has.
TEST(Fields, EveryRowIsComplete)
{
    std::set<std::string_view> controls;
    for (const FieldInfo& info : AllFields()) {
        const FieldView& view = info.view;
        EXPECT_FALSE(info.label.empty()) << info.name;
        EXPECT_FALSE(view.labelName.empty()) << info.name;
        EXPECT_FALSE(view.spokenName.empty()) << info.name;
        EXPECT_FALSE(view.buttonSubject.empty()) << info.name;
        EXPECT_FALSE(info.schemeKey.empty()) << info.name;
        EXPECT_FALSE(info.sectionSchemeKey.empty()) << info.name;
        const bool colour = info.kind == FieldKind::Colour;
        const bool tool = info.kind == FieldKind::FontList || info.kind == FieldKind::Pointer;
        EXPECT_EQ(!view.selectButton.empty(), colour || tool) << info.name;
        EXPECT_EQ(!view.getButton.empty(), colour) << info.name;
        EXPECT_EQ(!view.selectHint.empty(), tool || colour)
            << info.name;
        for (const std::string_view name :
             {info.name, view.labelName, view.selectButton, view.getButton}) {
            if (!name.empty()) {
                EXPECT_TRUE(controls.insert(name).second) << "form name twice: " << name;
            }
        }
    }
}

// The keys are the files' own: an "all" file numbers every section field from VALUE1 in
// writing order, a one-section file its own fields from VALUE1; the preview colours have
// keys of their own in both. Files written by earlier versions must keep reading the same.
TEST(Fields, SchemeKeysAreTheFilesKeys)
{
    std::set<std::string_view> all;
    for (const Section section :
         {Section::Scroll, Section::Button, Section::Edit, Section::Link, Section::Preview}) {
        std::set<std::string_view> own;
        const SectionRange range = FieldsOf(section);
        for (std::size_t i = range.first; i < range.first + range.count; ++i) {
            const FieldInfo& info = AllFields()[i];
            EXPECT_TRUE(all.insert(info.schemeKey).second) << info.name;
            EXPECT_TRUE(own.insert(info.sectionSchemeKey).second) << info.name;
            if (section == Section::Preview) {
                EXPECT_EQ(info.schemeKey, info.sectionSchemeKey) << info.name;
                continue;
            }
            EXPECT_EQ(info.schemeKey, "VALUE" + std::to_string(i + 1)) << info.name;
            EXPECT_EQ(info.sectionSchemeKey, "VALUE" + std::to_string(i - range.first + 1))
                << info.name;
        }
    }
    EXPECT_EQ(Info(Field::PreviewText).schemeKey, "FORECOLORVALUE");
    EXPECT_EQ(Info(Field::PreviewBackground).schemeKey, "BACKCOLORVALUE");
}

TEST(StyleSettings, DefaultsAreTheStartUpTextsAndNamesReachEveryField)
{
    StyleSettings settings;
    EXPECT_EQ(settings.Text(Field::HoverColor), "#0099ff");
    EXPECT_EQ(settings.Text(Field::PreviewBackground), "#FFB84D");
    EXPECT_EQ(settings.Text(Field::EditFonts), "宋体,verdana,Arial, Helvetica");
    for (const FieldInfo& info : AllFields()) {
        ASSERT_TRUE(settings.SetText(info.name, std::string(info.name) + "!"));
        EXPECT_EQ(settings.Text(info.field), std::string(info.name) + "!");
        EXPECT_EQ(*settings.Find(info.name), std::string(info.name) + "!");
    }
    EXPECT_FALSE(settings.SetText("Nope", "x"));
    EXPECT_EQ(settings.Find("Nope"), nullptr);
    EXPECT_NE(settings, StyleSettings());
}

} // namespace
} // namespace lumetrix
