/*
 * Checks the field table the model is built on. AllFields() is indexed by the Field enumerator,
 * FieldByName maps each exact name back, and FieldsOf gives each section one contiguous run in
 * writing order. Info(field) carries the field's word list with its start and reset texts, its
 * spin bound, the names its window row uses, and its key in each kind of scheme file.
 * StyleSettings holds one text per field, starting from defaults, reached both by Field and by
 * name. The pinned keys keep existing scheme files readable, and the uniqueness tests cover any
 * field added later.
 */
#include "model/Fields.h"

#include "model/StyleSettings.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace lumetrix {
namespace {

TEST(Fields, EveryFieldIsFoundByItsNameAndIndexMatchesItsEnumerator)
{
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < AllFields().size(); ++i) {
        const FieldInfo& info = AllFields()[i];
        // Because each row's position equals its enumerator, code can reach a field's row by
        // static_cast of the Field alone. The set then catches two rows with one name.
        EXPECT_EQ(static_cast<std::size_t>(info.field), i) << info.name;
        EXPECT_EQ(FieldByName(info.name), info.field) << info.name;
        EXPECT_TRUE(names.insert(info.name).second) << "duplicate " << info.name;
    }
    EXPECT_FALSE(FieldByName("NoSuchField"));
    EXPECT_FALSE(FieldByName("but1")); // names are case-sensitive
}

// The fields are written section by section, in section order, the preview colours last.
// (The scheme keys are columns of the rows, pinned below, not positions.)
TEST(Fields, SectionsLieTogetherInWritingOrder)
{
    // next holds where the following section must begin, so a gap or overlap between sections
    // fails. The last check ties the end to the table's size, leaving no field outside the five
    // sections.
    std::size_t next = 0;
    for (const Section section :
         {Section::Scroll, Section::Button, Section::Edit, Section::Link, Section::Preview}) {
        const SectionRange range = FieldsOf(section);
        EXPECT_EQ(range.first, next) << "section " << static_cast<int>(section);
        EXPECT_GT(range.count, 0U) << "section " << static_cast<int>(section);
        for (std::size_t i = range.first; i < range.first + range.count; ++i)
            EXPECT_EQ(AllFields()[i].section, section) << AllFields()[i].name;
        next = range.first + range.count;
    }
    EXPECT_EQ(next, AllFields().size());
    // kSectionFieldCount must equal the number of fields before the preview colours, that is, the
    // fields of the four editable sections.
    EXPECT_EQ(FieldsOf(Section::Preview).first, kSectionFieldCount);
    EXPECT_EQ(AllFields().front().field, Field::ScrollHighlight);
    EXPECT_EQ(AllFields().back().field, Field::PreviewBackground);
}

// Expected state of one list field: the list it picks from, the 1-based position of the word it
// starts on and that word, and its reset text, which is empty for most of these fields.
struct ListCase {
    Field field;
    const WordList* list;
    int start;
    std::string_view startWord;
    std::string_view reset;
};

TEST(Fields, ListFieldsStartAtTheirWord)
{
    // One list can start at different words for different fields: the pointer list starts at 3 for
    // the page and buttons but at 8 for edit boxes. Only the button and edit style, weight and
    // decoration fields reset to their start word.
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
    // The button and edit backgrounds reset to the CSS keyword transparent rather than to an empty
    // text.
    EXPECT_EQ(Info(Field::ButtonBackground).resetText, "transparent");
    EXPECT_EQ(Info(Field::EditBackground).resetText, "transparent");
}

TEST(Fields, WordListsHoldTheirWordsInOrder)
{
    // At is 1-based: each list's last word sits at its size, so At(5) is the last of the five
    // decoration words and At(17) the last pointer word.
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
    // Button and edit font sizes stop at 100, the link state sizes at 400, and button border width
    // at 30, while edit border width reaches 100.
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
    // Collects every form name of every row across the whole table, so a name used by two rows, or
    // twice within one row, fails.
    std::set<std::string_view> controls;
    for (const FieldInfo& info : AllFields()) {
        const FieldView& view = info.view;
        EXPECT_FALSE(info.label.empty()) << info.name;
        EXPECT_FALSE(view.labelName.empty()) << info.name;
        EXPECT_FALSE(view.spokenName.empty()) << info.name;
        EXPECT_FALSE(view.buttonSubject.empty()) << info.name;
        EXPECT_FALSE(info.schemeKey.empty()) << info.name;
        EXPECT_FALSE(info.sectionSchemeKey.empty()) << info.name;
        // Colour fields need both a select and a get button. Font-list and pointer fields have
        // only a select button, other kinds have neither, and a select hint exists exactly where a
        // select button does.
        const bool colour = info.kind == FieldKind::Colour;
        const bool tool = info.kind == FieldKind::FontList || info.kind == FieldKind::Pointer;
        EXPECT_EQ(!view.selectButton.empty(), colour || tool) << info.name;
        EXPECT_EQ(!view.getButton.empty(), colour) << info.name;
        EXPECT_EQ(!view.selectHint.empty(), tool || colour) << info.name;
        for (const std::string_view name :
             {info.name, view.labelName, view.selectButton, view.getButton}) {
            if (!name.empty()) {
                EXPECT_TRUE(controls.insert(name).second) << "form name twice: " << name;
            }
        }
    }
}

// The keys that scheme files written so far hold, pinned: a field's key in an "all" file and in
// a file of its own section. Files made by earlier versions must keep reading the same. This is
// what the files hold, not a rule on keys: a field added later takes keys no file has used
// (see the next test) and needs no row here.
TEST(Fields, ExistingFieldsKeepTheKeysTheFilesHold)
{
    // Section keys restart at VALUE1 in each section, while all-file keys run on: ButtonBackground
    // is VALUE9 in an all file but VALUE1 in a button file. Scroll fields match in both because
    // that section comes first, and the preview colours keep the same named keys in both.
    const struct {
        Field field;
        std::string_view all, section;
    } kFileKeys[] = {
        {Field::ScrollHighlight, "VALUE1", "VALUE1"},
        {Field::Scroll3dLight, "VALUE2", "VALUE2"},
        {Field::ScrollFace, "VALUE3", "VALUE3"},
        {Field::ScrollArrow, "VALUE4", "VALUE4"},
        {Field::ScrollShadow, "VALUE5", "VALUE5"},
        {Field::ScrollDarkShadow, "VALUE6", "VALUE6"},
        {Field::ScrollBase, "VALUE7", "VALUE7"},
        {Field::PageCursor, "VALUE8", "VALUE8"},
        {Field::ButtonBackground, "VALUE9", "VALUE1"},
        {Field::ButtonText, "VALUE10", "VALUE2"},
        {Field::ButtonTopLeftBorder, "VALUE11", "VALUE3"},
        {Field::ButtonBottomRightBorder, "VALUE12", "VALUE4"},
        {Field::ButtonCursor, "VALUE13", "VALUE5"},
        {Field::ButtonFonts, "VALUE14", "VALUE6"},
        {Field::ButtonFontSize, "VALUE15", "VALUE7"},
        {Field::ButtonBorderWidth, "VALUE16", "VALUE8"},
        {Field::ButtonBorderStyle, "VALUE17", "VALUE9"},
        {Field::ButtonFontWeight, "VALUE18", "VALUE10"},
        {Field::ButtonDecoration, "VALUE19", "VALUE11"},
        {Field::EditBackground, "VALUE20", "VALUE1"},
        {Field::EditText, "VALUE21", "VALUE2"},
        {Field::EditTopLeftBorder, "VALUE22", "VALUE3"},
        {Field::EditBottomRightBorder, "VALUE23", "VALUE4"},
        {Field::EditFontWeight, "VALUE24", "VALUE5"},
        {Field::EditDecoration, "VALUE25", "VALUE6"},
        {Field::EditCursor, "VALUE26", "VALUE7"},
        {Field::EditFonts, "VALUE27", "VALUE8"},
        {Field::EditFontSize, "VALUE28", "VALUE9"},
        {Field::EditBorderWidth, "VALUE29", "VALUE10"},
        {Field::EditBorderStyle, "VALUE30", "VALUE11"},
        {Field::EditAlign, "VALUE31", "VALUE12"},
        {Field::LinkColor, "VALUE32", "VALUE1"},
        {Field::LinkFontSize, "VALUE33", "VALUE2"},
        {Field::LinkDecoration, "VALUE34", "VALUE3"},
        {Field::HoverColor, "VALUE35", "VALUE4"},
        {Field::HoverFontSize, "VALUE36", "VALUE5"},
        {Field::HoverDecoration, "VALUE37", "VALUE6"},
        {Field::ActiveColor, "VALUE38", "VALUE7"},
        {Field::ActiveFontSize, "VALUE39", "VALUE8"},
        {Field::ActiveDecoration, "VALUE40", "VALUE9"},
        {Field::VisitedColor, "VALUE41", "VALUE10"},
        {Field::VisitedFontSize, "VALUE42", "VALUE11"},
        {Field::VisitedDecoration, "VALUE43", "VALUE12"},
        {Field::PreviewText, "FORECOLORVALUE", "FORECOLORVALUE"},
        {Field::PreviewBackground, "BACKCOLORVALUE", "BACKCOLORVALUE"},
    };
    for (const auto& pinned : kFileKeys) {
        const FieldInfo& info = Info(pinned.field);
        EXPECT_EQ(info.schemeKey, pinned.all) << info.name << "'s key in an all file";
        EXPECT_EQ(info.sectionSchemeKey, pinned.section)
            << info.name << "'s key in a file of its section";
    }
}

// Within one file every key stands for one field: the keys of an "all" file are distinct, and
// so are those of each section's file (where the preview colours are written too).
TEST(Fields, NoTwoFieldsShareAKeyInOneFile)
{
    // Maps each key to the first field that took it, so a failure names both fields.
    std::map<std::string_view, std::string_view> all;
    for (const FieldInfo& info : AllFields()) {
        const auto [at, added] = all.emplace(info.schemeKey, info.name);
        EXPECT_TRUE(added) << info.name << " and " << at->second << " share the all-file key "
                           << info.schemeKey;
    }
    // Preview is not looped over on its own. Its fields are added to each of the four section
    // files, so a section key that collides with a preview key fails here too.
    for (const Section section : {Section::Scroll, Section::Button, Section::Edit, Section::Link}) {
        std::map<std::string_view, std::string_view> own;
        for (const SectionRange range : {FieldsOf(section), FieldsOf(Section::Preview)}) {
            for (std::size_t i = range.first; i < range.first + range.count; ++i) {
                const FieldInfo& info = AllFields()[i];
                const auto [at, added] = own.emplace(info.sectionSchemeKey, info.name);
                EXPECT_TRUE(added) << info.name << " and " << at->second
                                   << " share the section-file key " << info.sectionSchemeKey;
            }
        }
    }
    EXPECT_EQ(Info(Field::PreviewText).schemeKey, "FORECOLORVALUE");
    EXPECT_EQ(Info(Field::PreviewBackground).schemeKey, "BACKCOLORVALUE");
}

// A fresh StyleSettings holds the start-up texts. Every field can be set and read back by name,
// unknown names are refused, and the comparison operators look at the texts.
TEST(StyleSettings, DefaultsAreTheStartUpTextsAndNamesReachEveryField)
{
    StyleSettings settings;
    EXPECT_EQ(settings.Text(Field::HoverColor), "#0099ff");
    EXPECT_EQ(settings.Text(Field::PreviewBackground), "#FFB84D");
    EXPECT_EQ(settings.Text(Field::EditFonts), "宋体,verdana,Arial, Helvetica");
    for (const FieldInfo& info : AllFields()) {
        // ASSERT because Find's result is dereferenced two lines down. Each field gets its own
        // name plus "!", so a text that lands on the wrong field shows at once.
        ASSERT_TRUE(settings.SetText(info.name, std::string(info.name) + "!"));
        EXPECT_EQ(settings.Text(info.field), std::string(info.name) + "!");
        EXPECT_EQ(*settings.Find(info.name), std::string(info.name) + "!");
    }
    EXPECT_FALSE(settings.SetText("Nope", "x"));
    EXPECT_EQ(settings.Find("Nope"), nullptr);
    // After every field is rewritten, the settings must differ from a fresh default, so equality
    // compares the stored texts.
    EXPECT_NE(settings, StyleSettings());
}

} // namespace
} // namespace lumetrix
