/*
 * Converts between the editor's field texts and the INI scheme file. A write gathers the kind's
 * fields plus the two preview colours through a callback and refuses any text holding CR or LF. It
 * then loads the existing file for update, stores the kind item and values, and writes the whole
 * profile text in one call. A read takes at most kMaxBytes, parses the profile and falls back to
 * each field's start text for a missing key. Kind words map both ways through one table whose
 * order matches SchemeKind and the first five SchemeFileKind values.
 */
#include "SchemeFile.h"

#include "IniProfile.h"
#include "model/TextCodec.h"

#include <array>

namespace lumetrix {

namespace {

// The one table of kind words, in the order of SchemeFileKind.
constexpr std::array<std::string_view, 5> kKindWords = {"scroll", "button", "edit", "link", "all"};
// Parse lower-cases the kind text before this comparison, so "ERR" and "err" alike mean no kind.
constexpr std::string_view kNoKindWord = "err";
// The fallback for a missing kind item; once lower-cased it matches kNoKindWord, so a file without
// the item reads as Err.
constexpr std::string_view kNoKind = "ERR";

// Changes only A to Z; bytes of GBK or UTF-8 multibyte characters are 0x80 or above and stay as
// they are.
std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The fields a write stores, in writing order: the kind's own, then the preview colours.
std::vector<Field> WrittenFields(SchemeKind kind)
{
    // For a range of n fields the vector holds n + 2 entries, with the two preview fields last.
    // Store depends on this layout to place them under their own keys.
    const SectionRange range = SchemeFieldsOf(kind);
    std::vector<Field> fields;
    fields.reserve(range.count + 2);
    for (std::size_t i = 0; i < range.count; ++i)
        fields.push_back(AllFields()[range.first + i].field);
    fields.push_back(Field::PreviewText);
    fields.push_back(Field::PreviewBackground);
    return fields;
}

// Checks in writing order, so the field reported is the earliest one the file would hold.
std::optional<Field> FirstWithLineBreak(const std::vector<std::pair<Field, std::string>>& texts)
{
    for (const auto& [field, text] : texts) {
        if (text.find_first_of("\r\n") != std::string::npos)
            return field;
    }
    return std::nullopt;
}

std::vector<std::pair<Field, std::string>> Gather(SchemeKind kind,
                                                  const SchemeFile::FieldTexts& texts)
{
    std::vector<std::pair<Field, std::string>> gathered;
    for (const Field field : WrittenFields(kind))
        gathered.emplace_back(field, texts(field));
    return gathered;
}

// A GBK profile is decoded from GBK; every other encoding is read as UTF-8.
std::string Decode(const IniProfile& profile, std::string_view bytes)
{
    if (profile.Encoding() == ProfileEncoding::Gbk)
        return TextCodec::FromGbkKeepingBytes(bytes);
    return TextCodec::FromUtf8KeepingBytes(bytes);
}

std::string Encode(const IniProfile& profile, const std::string& text)
{
    if (profile.Encoding() == ProfileEncoding::Gbk)
        return TextCodec::ToGbkKeepingBytes(text);
    // A UTF-16 file cannot hold loose bytes; such marks stay the characters they are.
    std::string bytes = TextCodec::ToUtf8KeepingBytes(text);
    return profile.CanHold(bytes) ? bytes : text;
}

// The existing kind item is compared through SchemeFileKindFromWord, which ignores letter case, so
// "Scroll" counts as Scroll and is left untouched.
void Store(IniProfile& profile, SchemeKind kind,
           const std::vector<std::pair<Field, std::string>>& texts)
{
    // A kind item that already names the kind keeps its own spelling ("Scroll").
    const auto stored = profile.Find(SchemeFile::kKindSection, SchemeFile::kKindKey);
    if (!stored ||
        SchemeFileKindFromWord(Decode(profile, *stored)) != static_cast<SchemeFileKind>(kind))
        profile.Write(SchemeFile::kKindSection, SchemeFile::kKindKey, SchemeKindWord(kind));
    // Relies on Gather's layout. A kind with three fields writes VALUE1 to VALUE3 and then the two
    // colour keys from entries 3 and 4.
    const std::size_t count = texts.size() - 2;
    for (std::size_t i = 0; i < count; ++i)
        profile.Write(SchemeFile::kSettingSection, SchemeFile::ValueKey(i),
                      Encode(profile, texts[i].second));
    profile.Write(SchemeFile::kSettingSection, SchemeFile::kForeColorKey,
                  Encode(profile, texts[count].second));
    profile.Write(SchemeFile::kSettingSection, SchemeFile::kBackColorKey,
                  Encode(profile, texts[count + 1].second));
}

std::string LineBreakReason(Field field)
{
    return "the text of field " + std::string(Info(field).name) +
           " holds a line break, which a scheme file cannot store";
}

} // namespace

std::string_view SchemeKindWord(SchemeKind kind)
{
    // The enum's value is the table index; All is 4 and gives "all".
    return kKindWords[static_cast<std::size_t>(kind)];
}

// The match is exact and case-sensitive, so callers that accept any case lower-case the word
// first.
std::optional<SchemeKind> SchemeKindFromWord(std::string_view word)
{
    for (std::size_t i = 0; i < kKindWords.size(); ++i) {
        if (kKindWords[i] == word)
            return static_cast<SchemeKind>(i);
    }
    return std::nullopt;
}

SchemeFileKind SchemeFileKindFromWord(std::string_view word)
{
    // For example, "SCROLL" becomes "scroll" and then Scroll, "Err" gives Err, and any other word
    // gives OtherWord.
    const std::string lower = LowerAscii(std::string(word));
    if (lower == kNoKindWord)
        return SchemeFileKind::Err;
    const auto kind = SchemeKindFromWord(lower);
    return kind ? static_cast<SchemeFileKind>(*kind) : SchemeFileKind::OtherWord;
}

std::optional<SchemeKind> LoadedKind(SchemeFileKind kind)
{
    if (kind == SchemeFileKind::OtherWord || kind == SchemeFileKind::Err)
        return std::nullopt;
    // The five kind values share their numbers with SchemeKind, so the cast keeps the kind.
    return static_cast<SchemeKind>(kind);
}

SectionRange SchemeFieldsOf(SchemeKind kind)
{
    // All spans the first kSectionFieldCount entries of AllFields(); a single kind takes its
    // section's range.
    if (kind == SchemeKind::All)
        return {0, kSectionFieldCount};
    return FieldsOf(static_cast<Section>(kind));
}

namespace SchemeFile {

std::string ValueKey(std::size_t position)
{
    // Keys are 1-based: position 0 is "VALUE1".
    return "VALUE" + std::to_string(position + 1);
}

// The colours are read for every file, even one without a kind. Field values are read only for a
// kind that loads, each by its position within the kind's range.
SchemeContents Parse(const IniProfile& profile)
{
    auto read = [&](std::string_view section, std::string_view key, std::string_view fallback) {
        const auto stored = profile.Find(section, key);
        return stored ? Decode(profile, *stored) : std::string(fallback);
    };

    SchemeContents contents;
    contents.kindText = LowerAscii(read(kKindSection, kKindKey, kNoKind));
    contents.kind = SchemeFileKindFromWord(contents.kindText);
    contents.foreColor = read(kSettingSection, kForeColorKey, Info(Field::PreviewText).startText);
    contents.backColor =
        read(kSettingSection, kBackColorKey, Info(Field::PreviewBackground).startText);
    const auto kind = LoadedKind(contents.kind);
    if (!kind)
        return contents;
    const SectionRange range = SchemeFieldsOf(*kind);
    contents.values.reserve(range.count);
    for (std::size_t i = 0; i < range.count; ++i) {
        const FieldInfo& info = AllFields()[range.first + i];
        contents.values.emplace_back(info.field,
                                     read(kSettingSection, ValueKey(i), info.startText));
    }
    return contents;
}

std::optional<Field> Update(IniProfile& profile, SchemeKind kind, const FieldTexts& texts)
{
    const auto gathered = Gather(kind, texts);
    // The line-break check runs before Store, so a refused update leaves the profile unchanged.
    if (const auto field = FirstWithLineBreak(gathered))
        return field;
    Store(profile, kind, gathered);
    return std::nullopt;
}

SchemeWriteResult Write(const std::string& path, SchemeKind kind, const FieldTexts& texts)
{
    SchemeWriteResult result;
    const auto gathered = Gather(kind, texts);
    // A refusal happens before the file is loaded, so nothing on disk is read or written.
    if (const auto field = FirstWithLineBreak(gathered)) {
        result.lineBreakIn = field;
        result.file = FileResult::Failure(LineBreakReason(*field));
        return result;
    }
    IniProfile profile;
    result.file = IniProfile::LoadForUpdate(path, profile);
    // If loading the existing file fails, the result is returned before any store or write.
    if (!result.file)
        return result;
    Store(profile, kind, gathered);
    // The whole profile text goes out in this single write.
    result.file = SafeFile::Write(path, profile.Text());
    return result;
}

SchemeWriteResult Write(const std::string& path, SchemeKind kind, const StyleSettings& settings)
{
    return Write(path, kind, [&settings](Field field) { return settings.Text(field); });
}

SchemeReadResult Read(const std::string& path)
{
    SchemeReadResult result;
    // The size limit is enforced by the read itself. On failure, contents stays default, with kind
    // Err and no values.
    FileBytes file = SafeFile::Read(path, kMaxBytes);
    if (!file.result) {
        result.file = std::move(file.result);
        return result;
    }
    result.contents = Parse(IniProfile(file.bytes));
    return result;
}

} // namespace SchemeFile
} // namespace lumetrix
