// The recovery file reader on any bytes a killed run could leave, and the writer on any
// texts the fields could hold: what is read writes back to a text that reads the same, and
// every written text reads back exactly, line breaks and backslashes included.
#include "scheme/RecoveryText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lumetrix;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool SameWork(const RecoveredWork& a, const RecoveredWork& b)
{
    if (a.schemePath != b.schemePath)
        return false;
    for (const FieldInfo& info : AllFields()) {
        if (a.settings.Text(info.field) != b.settings.Text(info.field))
            return false;
    }
    return true;
}

void CheckRoundTrip(const RecoveredWork& work, const char* what)
{
    const std::string written = RecoveryText::Write(work);
    const auto reread = RecoveryText::Read(written);
    Check(reread && SameWork(*reread, work), what);
    Check(RecoveryText::Write(*reread) == written, "writing again changed the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto work = RecoveryText::Read(bytes))
        CheckRoundTrip(*work, "what was read does not read back");

    // The bytes as the texts of unsaved work: the path, then the fields, split at each
    // zero byte; the fields the bytes do not reach keep their start-up texts.
    RecoveredWork work;
    std::string_view rest = bytes;
    const auto next = [&rest]() {
        const std::size_t end = rest.find('\0');
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return std::string(part);
    };
    work.schemePath = next();
    for (const FieldInfo& info : AllFields()) {
        if (rest.empty())
            break;
        work.settings.SetText(info.field, next());
    }
    CheckRoundTrip(work, "written work does not read back");

    // A file cut short is no recovery file.
    const std::string written = RecoveryText::Write(work);
    Check(!RecoveryText::Read(std::string_view(written).substr(0, written.size() - 1)),
          "a file cut short was read");
    return 0;
}
