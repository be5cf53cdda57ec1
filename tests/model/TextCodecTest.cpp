/*
 * Tests TextCodec's conversions between the program's UTF-8 text and GBK bytes. Characters outside
 * GBK go out in their GB18030 four-byte form, and decoding never fails but puts U+FFFD in place of
 * bad bytes. A UTF-8 byte order mark switches decoding to UTF-8. Lengths and slices are counted in
 * GBK bytes, and line ends can be turned into CRLF. The "keeping bytes" pair maps each undecodable
 * byte to U+F700 plus its value and writes it back unchanged.
 */
#include "model/TextCodec.h"

#include <gtest/gtest.h>

namespace lumetrix {
namespace {

TEST(TextCodec, ChineseGoesOutAsGbk)
{
    EXPECT_EQ(TextCodec::ToGbk("宋体"), "\xCB\xCE\xCC\xE5");
    // Full-width Latin letters are in GBK too, so each becomes a two-byte pair like the Chinese
    // characters after them.
    EXPECT_EQ(TextCodec::ToGbk("ＣＳＳ代码"), "\xA3\xC3\xA3\xD3\xA3\xD3\xB4\xFA\xC2\xEB");
    EXPECT_EQ(TextCodec::ToGbk("plain ASCII\r\n"), "plain ASCII\r\n");
}

TEST(TextCodec, CharactersOutsideGbkAreKeptAsGb18030)
{
    const std::string text = "a😀宋€b";
    const std::string bytes = TextCodec::ToGbk(text);
    // 1 + 4 (the emoji in its four-byte form) + 2 + 2 + 1
    EXPECT_EQ(bytes.size(), 10u);
    // Offset 5 is right after the one-byte 'a' and the four-byte emoji, so these two bytes are the
    // Chinese character.
    EXPECT_EQ(bytes.substr(5, 2), "\xCB\xCE");
    // Decoding the bytes gives back the original text, so the GB18030 forms round-trip.
    EXPECT_EQ(TextCodec::FromGbk(bytes), text);
}

TEST(TextCodec, DecodingNeverFails)
{
    // A lone lead byte, an invalid pair and a NUL byte.
    const std::string decoded = TextCodec::FromGbk(std::string("A\x81", 2) + "\xFF\xFF" +
                                                   std::string(1, '\0') + "\xCB\xCE");
    EXPECT_EQ(decoded.substr(0, 1), "A");
    // Each bad sequence turns into the UTF-8 bytes of U+FFFD rather than being dropped or stopping
    // the decode.
    EXPECT_NE(decoded.find("\xEF\xBF\xBD"), std::string::npos);
    // Decoding gets back in step after the bad bytes and the NUL, so the last valid pair still
    // comes out as its character.
    EXPECT_EQ(decoded.substr(decoded.size() - 3), "宋");
}

TEST(TextCodec, ByteOrderMarkMeansUtf8)
{
    // The mark itself is dropped and the rest is read as UTF-8.
    EXPECT_EQ(TextCodec::FromGbk("\xEF\xBB\xBF宋体"), "宋体");
    // Bytes after the mark that are no UTF-8 do not pass through as they are.
    EXPECT_EQ(TextCodec::FromGbk("\xEF\xBB\xBF"
                                 "a\xCB\xCE"
                                 "b\xC0\xAF"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextCodec, LengthCountsGbkBytes)
{
    EXPECT_EQ(TextCodec::GbkLength(""), 0u);
    // ASCII counts one byte and each Chinese character two: 2×2 + 3 dots = 7, and 4×2 = 8; the
    // emoji counts 4, its GB18030 length.
    EXPECT_EQ(TextCodec::GbkLength("关于..."), 7u);
    EXPECT_EQ(TextCodec::GbkLength("保存所有"), 8u);
    EXPECT_EQ(TextCodec::GbkLength("😀"), 4u);
}

struct SliceCase {
    const char* text;
    std::size_t start, count;
    const char* expected;
};

// Start and count are GBK byte positions; a character cut by either edge becomes a space, and a
// slice that runs past the end is shortened, not padded.
TEST(TextCodec, SliceCutsByGbkBytesAndBlanksHalfCharacters)
{
    const SliceCase cases[] = {
        {"Quorvane  作者", 0, 8, "Quorvane"},
        {"Quorvane  作者", 8, 4, "  作"},
        {"Quorvane  作者", 9, 4, " 作 "}, // the trailing half of 者 is cut
        {"Quorvane  作者", 11, 4, " 者"}, // leading half of 作 cut; past the end
        {"abc", 5, 3, ""},
        {"", 0, 24, ""},
    };
    for (const SliceCase& c : cases)
        EXPECT_EQ(TextCodec::GbkSlice(c.text, c.start, c.count), c.expected)
            << c.text << " @" << c.start << "+" << c.count;
}

TEST(TextCodec, CrLfLineEnds)
{
    // A lone LF becomes CRLF, an existing CRLF is not doubled, and text without LF is unchanged.
    EXPECT_EQ(TextCodec::ToCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(TextCodec::ToCrLf("\n"), "\r\n");
    EXPECT_EQ(TextCodec::ToCrLf("no end"), "no end");
}

// Each case decodes the bytes, compares the text, then encodes that text back and must get exactly
// the original bytes.
TEST(TextCodec, KeepingBytesShowsEveryLooseByteAsItsMarkAndWritesItBack)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8; // the file's text is UTF-8, not GBK
        std::string text;
    };
    const Case cases[] = {
        {"GBK as characters", "\xCB\xCE\xCC\xE5 x", false, "宋体 x"},
        {"bytes that start no GBK character",
         "\x80"
         "a\xFF",
         false,
         "\uF780"
         "a\uF7FF"},
        {"a lead byte without its trail", "\xCB", false, "\uF7CB"},
        {"a lead byte before ASCII", "\x81 ", false, "\uF781 "},
        {"GB18030 form of a mark character", "\x83\x39\xD8\x37", false,
         "\uF783"
         "9\uF7D8"
         "7"},
        {"a UTF-8 mark inside GBK text", "\xEF\xBB\xBF", false, "锘\uF7BF"},
        {"UTF-8 as characters", "宋体", true, "宋体"},
        {"bytes that are no UTF-8", "\xC3(\xFF", true, "\uF7C3(\uF7FF"},
        {"UTF-8 of a mark character", "\xEF\x9E\x80", true, "\uF7EF\uF79E\uF780"},
        {"a surrogate in three bytes", "\xED\xA0\x80", true, "\uF7ED\uF7A0\uF780"},
    };
    for (const Case& c : cases) {
        const std::string text = c.utf8 ? TextCodec::FromUtf8KeepingBytes(c.bytes)
                                        : TextCodec::FromGbkKeepingBytes(c.bytes);
        EXPECT_EQ(text, c.text) << c.what;
        // The round trip holds even for the mark-range cases: a mark written back is its raw byte,
        // not the encoding of the mark character.
        EXPECT_EQ(c.utf8 ? TextCodec::ToUtf8KeepingBytes(text) : TextCodec::ToGbkKeepingBytes(text),
                  c.bytes)
            << c.what;
    }
    // A typed character outside GBK still goes out in its GB18030 form.
    EXPECT_EQ(TextCodec::ToGbkKeepingBytes("\u20AC\uF780"), "\xA2\xE3\x80");
}

} // namespace
} // namespace lumetrix
