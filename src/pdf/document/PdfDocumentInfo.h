#pragma once

#include <optional>
#include <string>

namespace vdv::pdf {

// The document information texts (UTF-8); an unset text is left out, an empty one is written.
struct PdfDocumentInfo {
    std::optional<std::string> Title;
    std::optional<std::string> Author;
    std::optional<std::string> Subject;
    std::optional<std::string> Keywords;
    std::optional<std::string> Creator;
    std::optional<std::string> Producer;
};

} // namespace vdv::pdf
