#pragma once

// The user-interface texts of the four languages.

#include "core/interfaces/IAppStrings.h"

#include <string_view>

namespace vdv {

class AppStrings {
public:
    AppStrings() = delete;

    // The texts of a language code ("nl", "en", "de", "fr"; a region such as "en-GB" is
    // ignored). An unrecognised, empty or missing code gives the Dutch texts.
    static const IAppStrings& VoorTaal(std::string_view taalCode);
};

} // namespace vdv
