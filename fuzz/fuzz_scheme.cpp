// The INI reader and the scheme reader on any bytes a user could open, with the invariants
// that saving relies on: reading keeps the text exactly, a write changes only its own item,
// reading from a file gives what reading the same bytes in memory gives, and saving what was
// read changes no byte of a file that already holds every item. Each input is also read as
// UTF-16 (behind a byte-order mark), so that both text forms get the same checks.
#include "model/TextCodec.h"
#include "scheme/IniProfile.h"
#include "scheme/SchemeFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using namespace lumetrix;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The input as a file that SchemeFile::Read opens by path, without touching the disk.
const std::string& MemoryFilePath(int& fd)
{
    static int file = ::memfd_create("scheme", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    fd = file;
    return path;
}

void CheckEditKeepsOtherItems(const IniProfile& profile, std::string_view section,
                              std::string_view key, std::string_view value)
{
    IniProfile edited = profile;
    if (!edited.Write(section, key, value)) {
        Check(edited.Text() == profile.Text(), "a refused write changed the text");
        return;
    }
    const IniProfile reread(edited.Text());
    // A value that already stands keeps its line; a new one reads as the profile reads it.
    const bool same = profile.Find(section, key) == value;
    Check(reread.Find(section, key) == (same ? value : IniProfile::ReadsAs(value)),
          "a written value does not read back");
    if (same)
        Check(edited.Text() == profile.Text(), "an unchanged value changed the text");
    for (const std::string& s : profile.SectionNames()) {
        for (const std::string& k : profile.KeyNames(s)) {
            if (SameName(s, section) && SameName(k, key))
                continue;
            Check(reread.Find(s, k) == profile.Find(s, k), "a write changed another item");
        }
    }
}

bool HoldsEveryItem(const IniProfile& profile, SchemeKind kind)
{
    if (!profile.Find(SchemeFile::kKindSection, SchemeFile::kKindKey) ||
        !profile.Find(SchemeFile::kSettingSection, SchemeFile::kForeColorKey) ||
        !profile.Find(SchemeFile::kSettingSection, SchemeFile::kBackColorKey))
        return false;
    for (std::size_t i = 0; i < SchemeFieldsOf(kind).count; ++i) {
        if (!profile.Find(SchemeFile::kSettingSection, SchemeFile::ValueKey(i)))
            return false;
    }
    return true;
}

void CheckAll(std::string_view bytes)
{
    // Decoding keeps every byte, whatever the bytes are.
    Check(TextCodec::ToGbkKeepingBytes(TextCodec::FromGbkKeepingBytes(bytes)) == bytes,
          "GBK decoding lost a byte");
    Check(TextCodec::ToUtf8KeepingBytes(TextCodec::FromUtf8KeepingBytes(bytes)) == bytes,
          "UTF-8 decoding lost a byte");

    const IniProfile profile(bytes);
    Check(profile.Text() == bytes, "reading changed the text");
    for (const std::string& section : profile.SectionNames()) {
        for (const std::string& key : profile.KeyNames(section))
            Check(profile.Find(section, key).has_value(), "a listed key is not found");
    }

    // Edits: an item the file has (chosen by the first byte), and the scheme's own items,
    // with a value taken from the input.
    const std::string_view value = bytes.substr(0, std::min<std::size_t>(bytes.size(), 24));
    const auto sections = profile.SectionNames();
    if (!sections.empty()) {
        const std::string& section =
            sections[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % sections.size()];
        const auto keys = profile.KeyNames(section);
        CheckEditKeepsOtherItems(profile, section, keys.empty() ? "NEWKEY" : keys.back(), value);
        if (!keys.empty()) {
            const auto stored = profile.Find(section, keys.front());
            CheckEditKeepsOtherItems(profile, section, keys.front(), std::string(*stored));
        }
    }
    CheckEditKeepsOtherItems(profile, SchemeFile::kKindSection, SchemeFile::kKindKey, value);
    CheckEditKeepsOtherItems(profile, SchemeFile::kSettingSection, "VALUE1", value);

    // The scheme reader: in memory and through a file, the same contents.
    const SchemeContents contents = SchemeFile::Parse(profile);
    const auto kind = LoadedKind(contents.kind);
    Check(contents.values.size() == (kind ? SchemeFieldsOf(*kind).count : 0),
          "the value list does not fit the kind");

    int fd = -1;
    const std::string& path = MemoryFilePath(fd);
    if (fd >= 0 && ::ftruncate(fd, 0) == 0 &&
        ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
        const SchemeReadResult read = SchemeFile::Read(path);
        Check(read.file.Ok(), "a readable file was reported unreadable");
        Check(read.contents.kind == contents.kind && read.contents.kindText == contents.kindText &&
                  read.contents.values == contents.values &&
                  read.contents.foreColor == contents.foreColor &&
                  read.contents.backColor == contents.backColor,
              "reading the file differs from reading its bytes");
    }

    // Saving what was read and reading it again gives the same texts, and the same bytes
    // where the file already held every item.
    if (kind) {
        StyleSettings settings;
        for (const auto& [field, text] : contents.values)
            settings.SetText(field, text);
        settings.SetText(Field::PreviewText, contents.foreColor);
        settings.SetText(Field::PreviewBackground, contents.backColor);
        IniProfile saved = profile;
        const auto refused = SchemeFile::Update(
            saved, *kind, [&settings](Field field) { return settings.Text(field); });
        Check(!refused, "a text that was read cannot be saved");
        const SchemeContents again = SchemeFile::Parse(IniProfile(saved.Text()));
        Check(again.kind == contents.kind && again.values == contents.values &&
                  again.foreColor == contents.foreColor && again.backColor == contents.backColor,
              "saving and reading again changed the texts");
        if (HoldsEveryItem(profile, *kind))
            Check(saved.Text() == bytes, "saving unedited texts changed the file");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckAll(bytes);
    if (bytes.substr(0, 2) != "\xFF\xFE" && bytes.substr(0, 2) != "\xFE\xFF")
        CheckAll("\xFF\xFE" + std::string(bytes));
    return 0;
}
