#pragma once

#include <string>

namespace vdv {

// One language of the user interface: its code as SetLanguage takes it and its name in
// that language.
struct LanguageOption {
    std::string Code;
    std::string DisplayName;

    friend bool operator==(const LanguageOption&, const LanguageOption&) = default;
};

} // namespace vdv
