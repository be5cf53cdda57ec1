#pragma once

#include "model/StyleSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumetrix {

// What a recovery file keeps of unsaved work: every field's text exactly as it stood (end
// blanks, line breaks and characters outside GBK included, which a scheme file would not
// keep) and the scheme file the work came from.
struct RecoveredWork {
    StyleSettings settings;
    std::string schemePath; // empty: none
};

// The recovery file's text: a first line naming the format, then `file=` and one line per
// field, `form name=text`, in UTF-8 with backslash, CR and LF escaped.
class RecoveryText final {
public:
    RecoveryText() = delete;

    static std::string Write(const RecoveredWork& work);
    // Nothing unless the text is a whole recovery file: its first line and every field.
    static std::optional<RecoveredWork> Read(std::string_view text);
};

} // namespace lumetrix
