// lumetrix-subset-font: cuts one face of an OpenType font (or font collection) down to the
// characters that given UTF-8 text files use, plus printable ASCII and the letters fontconfig
// needs to list it under English, and names the result as a family of its own. The build makes
// the interface font with it: loading a few hundred glyphs is far quicker than opening a CJK
// collection of tens of thousands, and the program still falls back to the full face for
// anything else.
//
// usage: lumetrix-subset-font SOURCE FAMILY NEW-FAMILY OUTPUT TEXT-FILE...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct BlobDeleter {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputDeleter {
    void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
using Blob = std::unique_ptr<hb_blob_t, BlobDeleter>;
using Face = std::unique_ptr<hb_face_t, FaceDeleter>;
using Input = std::unique_ptr<hb_subset_input_t, InputDeleter>;

std::string NameOf(hb_face_t* face, hb_ot_name_id_t id)
{
    const hb_language_t english = hb_language_from_string("en", -1);
    unsigned int size = hb_ot_name_get_utf8(face, id, english, nullptr, nullptr) + 1;
    std::string text(size, '\0');
    hb_ot_name_get_utf8(face, id, english, &size, text.data());
    text.resize(size);
    return text;
}

// The face of the collection whose family is `family`, in its regular style.
Face FindFace(hb_blob_t* blob, const std::string& family)
{
    const unsigned int count = hb_face_count(blob);
    for (unsigned int i = 0; i < count; ++i) {
        Face face(hb_face_create(blob, i));
        if (NameOf(face.get(), HB_OT_NAME_ID_FONT_FAMILY) == family &&
            NameOf(face.get(), HB_OT_NAME_ID_FONT_SUBFAMILY) == "Regular")
            return face;
    }
    return nullptr;
}

// Adds the code points of a UTF-8 file; false when it cannot be read or is not UTF-8.
bool AddCharacters(const std::string& path, hb_set_t* unicodes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4 || i + length > text.size()))
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code >= 0x20 && code != 0x7F)
            hb_set_add(unicodes, code);
        i += length;
    }
    return true;
}

std::uint32_t Read32(const Bytes& data, std::size_t at)
{
    return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 |
           std::uint32_t(data[at + 2]) << 8 | data[at + 3];
}

std::uint16_t Read16(const Bytes& data, std::size_t at)
{
    return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
}

void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

std::uint32_t Checksum(const Bytes& table)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < table.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < table.size() ? table[i + k] : 0);
        sum += word;
    }
    return sum;
}

struct Table {
    std::uint32_t tag;
    Bytes data;
};

// The tables of a single-face sfnt file; empty when it is not one.
std::vector<Table> ReadTables(const Bytes& font)
{
    std::vector<Table> tables;
    if (font.size() < 12)
        return tables;
    const std::uint16_t count = Read16(font, 4);
    if (font.size() < 12 + std::size_t(count) * 16)
        return {};
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + std::size_t(i) * 16;
        const std::uint32_t offset = Read32(font, record + 8);
        const std::uint32_t length = Read32(font, record + 12);
        if (std::size_t(offset) + length > font.size())
            return {};
        tables.push_back(
            {Read32(font, record), Bytes(font.begin() + offset, font.begin() + offset + length)});
    }
    return tables;
}

constexpr std::uint32_t Tag(const char (&text)[5])
{
    return std::uint32_t(std::uint8_t(text[0])) << 24 | std::uint32_t(std::uint8_t(text[1])) << 16 |
           std::uint32_t(std::uint8_t(text[2])) << 8 | std::uint8_t(text[3]);
}

Bytes Utf16BigEndian(const std::string& ascii)
{
    Bytes out;
    for (const char c : ascii)
        Put16(out, static_cast<std::uint8_t>(c));
    return out;
}

// The name table again, with the family, full, unique and PostScript names of the new
// family (Windows, English) instead of the old ones; copyright and licence stay.
Bytes RenamedNameTable(const Bytes& old, const std::string& family)
{
    struct Record {
        std::uint16_t platform, encoding, language, id;
        Bytes text;
    };
    std::vector<Record> records;
    const auto replaced = [](std::uint16_t id) {
        return id == 1 || id == 3 || id == 4 || id == 6 || id == 16 || id == 17;
    };
    if (old.size() >= 6) {
        const std::uint16_t count = Read16(old, 2);
        const std::uint16_t strings = Read16(old, 4);
        for (std::uint16_t i = 0; i < count && 6 + std::size_t(i + 1) * 12 <= old.size(); ++i) {
            const std::size_t at = 6 + std::size_t(i) * 12;
            Record record{
                Read16(old, at), Read16(old, at + 2), Read16(old, at + 4), Read16(old, at + 6), {}};
            const std::size_t begin = std::size_t(strings) + Read16(old, at + 10);
            const std::size_t end = begin + Read16(old, at + 8);
            if (replaced(record.id) || end > old.size())
                continue;
            record.text.assign(old.begin() + begin, old.begin() + end);
            records.push_back(std::move(record));
        }
    }
    std::string postScript = family;
    postScript.erase(std::remove(postScript.begin(), postScript.end(), ' '), postScript.end());
    for (const auto& [id, text] : {std::pair<std::uint16_t, std::string>{1, family},
                                   {3, postScript + "-Regular;subset"},
                                   {4, family},
                                   {6, postScript + "-Regular"}})
        records.push_back({3, 1, 0x0409, id, Utf16BigEndian(text)});
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) <
               std::tie(b.platform, b.encoding, b.language, b.id);
    });

    Bytes table;
    Put16(table, 0);
    Put16(table, static_cast<std::uint32_t>(records.size()));
    Put16(table, static_cast<std::uint32_t>(6 + records.size() * 12));
    Bytes strings;
    for (const Record& record : records) {
        Put16(table, record.platform);
        Put16(table, record.encoding);
        Put16(table, record.language);
        Put16(table, record.id);
        Put16(table, static_cast<std::uint32_t>(record.text.size()));
        Put16(table, static_cast<std::uint32_t>(strings.size()));
        strings.insert(strings.end(), record.text.begin(), record.text.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

// An sfnt file of `tables`, with their checksums and the whole file's in 'head'.
Bytes WriteFont(std::uint32_t version, std::vector<Table> tables)
{
    std::sort(tables.begin(), tables.end(),
              [](const Table& a, const Table& b) { return a.tag < b.tag; });
    const auto count = static_cast<std::uint16_t>(tables.size());
    std::uint16_t power = 1;
    std::uint16_t log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    for (Table& table : tables) {
        if (table.tag == Tag("head") && table.data.size() >= 12)
            std::fill(table.data.begin() + 8, table.data.begin() + 12, 0);
    }
    Bytes out;
    Put32(out, version);
    Put16(out, count);
    Put16(out, power * 16);
    Put16(out, log2);
    Put16(out, count * 16 - power * 16);
    std::size_t offset = 12 + std::size_t(count) * 16;
    for (const Table& table : tables) {
        Put32(out, table.tag);
        Put32(out, Checksum(table.data));
        Put32(out, static_cast<std::uint32_t>(offset));
        Put32(out, static_cast<std::uint32_t>(table.data.size()));
        offset += (table.data.size() + 3) / 4 * 4;
    }
    std::size_t head = 0;
    for (const Table& table : tables) {
        if (table.tag == Tag("head"))
            head = out.size();
        out.insert(out.end(), table.data.begin(), table.data.end());
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    if (head != 0) {
        const std::uint32_t adjustment = 0xB1B0AFBA - Checksum(out);
        for (int k = 0; k < 4; ++k)
            out[head + 8 + k] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * k));
    }
    return out;
}

int Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "lumetrix-subset-font: %s%s\n", what, detail.c_str());
    return 1;
}

// Qt counts a face as Latin only if fontconfig lists it under English, which takes a few
// accented letters too (café, naïve, señor). Qt shares one font engine between the Latin and
// the Han parts of a text only for such a face; without them every interface text would load
// two engines of the same font, each with a glyph cache of its own.
void AddEnglishLetters(hb_set_t* unicodes)
{
    const FcCharSet* english = FcLangGetCharSet(reinterpret_cast<const FcChar8*>("en"));
    if (english == nullptr)
        return;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next = 0;
    for (FcChar32 page = FcCharSetFirstPage(english, map, &next); page != FC_CHARSET_DONE;
         page = FcCharSetNextPage(english, map, &next)) {
        for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            for (FcChar32 bit = 0; bit < 32; ++bit) {
                if (map[word] & (1u << bit))
                    hb_set_add(unicodes, page + word * 32 + bit);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: lumetrix-subset-font SOURCE FAMILY NEW-FAMILY OUTPUT "
                             "TEXT-FILE...\n");
        return 2;
    }
    const std::string family = argv[2];
    const std::string newFamily = argv[3];
    Blob blob(hb_blob_create_from_file_or_fail(argv[1]));
    if (!blob)
        return Fail("cannot read ", argv[1]);
    Face face = FindFace(blob.get(), family);
    if (!face)
        return Fail("no regular face of the family ", family);

    Input input(hb_subset_input_create_or_fail());
    if (!input)
        return Fail("out of memory", "");
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (hb_codepoint_t c = 0x20; c < 0x7F; ++c)
        hb_set_add(unicodes, c);
    AddEnglishLetters(unicodes);
    for (int i = 5; i < argc; ++i) {
        if (!AddCharacters(argv[i], unicodes))
            return Fail("cannot read as UTF-8: ", argv[i]);
    }
    // Copyright, licence and its address stay with the font, next to the names.
    hb_set_t* names = hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID);
    for (const hb_codepoint_t id : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 13u, 14u})
        hb_set_add(names, id);

    Face subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset)
        return Fail("subsetting failed for ", family);
    Blob packed(hb_face_reference_blob(subset.get()));
    unsigned int length = 0;
    const char* data = hb_blob_get_data(packed.get(), &length);
    const Bytes font(data, data + length);

    std::vector<Table> tables = ReadTables(font);
    if (tables.empty())
        return Fail("unexpected subset layout for ", family);
    for (Table& table : tables) {
        if (table.tag == Tag("name"))
            table.data = RenamedNameTable(table.data, newFamily);
    }
    const Bytes out = WriteFont(Read32(font, 0), std::move(tables));

    const std::string target = argv[4];
    const std::string temporary = target + ".part";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    file.close();
    if (!file || std::rename(temporary.c_str(), target.c_str()) != 0)
        return Fail("cannot write ", target);
    return 0;
}
