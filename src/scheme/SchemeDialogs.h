#pragma once

#include "model/MessageIcon.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumetrix {

enum class FileDialogKind { Open, Save };

struct SchemeFileRequest {
    FileDialogKind kind;
    std::string_view title;
    std::string_view filter;           // "description|pattern"
    std::string_view defaultExtension; // as the form gives it, e.g. "*QVN"
};

// The modal dialogs the scheme commands show.
class SchemeDialogs {
public:
    virtual ~SchemeDialogs() = default;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> AskFile(const SchemeFileRequest& request) = 0;
    // One OK button; returns when the box is closed.
    virtual void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) = 0;
};

} // namespace lumetrix
