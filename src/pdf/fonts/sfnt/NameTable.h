#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

#include <optional>
#include <string>

namespace vdv::pdf {

// The names of the "name" table the writer uses, from the Windows Unicode records in US
// English (platform 3, encoding 1, language 0x0409), as UTF-8.
struct NameTable {
    std::optional<std::string> PostScriptName; // name id 6
    std::optional<std::string> FullName;       // name id 4
    std::optional<std::string> FamilyName;     // name id 1

    static NameTable Read(const SfntFont& font);
};

} // namespace vdv::pdf
