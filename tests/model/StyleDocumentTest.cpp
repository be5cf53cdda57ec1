// The style document: the one store of the texts, and what its observers hear.
#include "model/StyleDocument.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lumetrix {
namespace {

struct Heard {
    std::vector<StyleDocument::Change> changes;
    std::vector<std::size_t> edits; // the size of each edit heard
};

Heard& Listen(StyleDocument& document, Heard& heard)
{
    document.Observe([&heard](const StyleDocument::Change& c) { heard.changes.push_back(c); });
    document.ObserveEdits(
        [&heard](const StyleDocument::Edit& e) { heard.edits.push_back(e.size()); });
    return heard;
}

TEST(StyleDocument, StartsWithTheStartUpTextsAndTellsEachRealChangeOnce)
{
    StyleDocument document;
    Heard heard;
    Listen(document, heard);
    EXPECT_EQ(document.Settings(), StyleSettings());

    EXPECT_TRUE(document.Set(Field::ButtonText, "#123456"));
    EXPECT_FALSE(document.Set(Field::ButtonText, "#123456")); // the same text: nobody hears
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0].field, Field::ButtonText);
    EXPECT_EQ(heard.changes[0].oldText, "#000000");
    EXPECT_EQ(heard.changes[0].newText, "#123456");
    EXPECT_EQ(heard.edits, std::vector<std::size_t>{1});
    EXPECT_EQ(document.Text(Field::ButtonText), "#123456");
}

// A view that writes the text it was told back into the document (a bound control echoing
// its own setText) must not make a second notification.
TEST(StyleDocument, AnObserverWritingTheTextBackCausesNoEcho)
{
    StyleDocument document;
    int told = 0;
    document.Observe([&](const StyleDocument::Change& c) {
        ++told;
        document.Set(c.field, c.newText);
    });
    document.Set(Field::LinkColor, "red");
    EXPECT_EQ(told, 1);
}

// Opening a file is one edit: every text is in place before anyone hears, each changed field
// is heard once in writing order, unchanged and returned-to texts are not heard at all.
TEST(StyleDocument, SetManyIsOneEdit)
{
    StyleDocument document;
    Heard heard;
    Listen(document, heard);
    std::vector<std::string> seenDuring;
    document.Observe([&](const StyleDocument::Change&) {
        seenDuring.push_back(document.Text(Field::ScrollFace) + "|" +
                             document.Text(Field::PreviewText));
    });

    const StyleDocument::Edit edit = document.SetMany({
        {Field::PreviewText, "#111111"},
        {Field::ScrollFace, "#222222"},
        {Field::ButtonText, "#000000"}, // already so
        {Field::LinkColor, "#333333"},
        {Field::LinkColor, "#000000"}, // and back again
    });
    ASSERT_EQ(edit.size(), 2u);
    EXPECT_EQ(edit[0].field, Field::ScrollFace);
    EXPECT_EQ(edit[1].field, Field::PreviewText);
    EXPECT_EQ(heard.changes.size(), 2u);
    EXPECT_EQ(heard.edits, std::vector<std::size_t>{2});
    EXPECT_EQ(seenDuring, (std::vector<std::string>{"#222222|#111111", "#222222|#111111"}));

    EXPECT_TRUE(document.SetMany({{Field::LinkColor, "#000000"}}).empty());
    EXPECT_EQ(heard.edits.size(), 1u); // an edit that changes nothing is not told
}

TEST(StyleDocument, ResetSetsEveryFieldAsOneEdit)
{
    StyleDocument document;
    document.Set(Field::ButtonText, "red");
    document.Set(Field::EditFonts, "Arial");
    Heard heard;
    Listen(document, heard);
    document.Reset(StyleSettings());
    EXPECT_EQ(document.Settings(), StyleSettings());
    EXPECT_EQ(heard.changes.size(), 2u);
    EXPECT_EQ(heard.edits, std::vector<std::size_t>{2});
}

} // namespace
} // namespace lumetrix
