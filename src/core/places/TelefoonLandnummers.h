#pragma once

// The international calling code of a country (ITU-T E.164): the digits that follow the
// plus sign of a telephone number there ("31" for the Netherlands, "1" for the United
// States and Canada), by the country's ISO 3166-1 alpha-2 code, upper case.

#include <optional>
#include <string_view>

namespace vdv {

struct TelefoonLandnummers {
    // None for a code the table does not hold.
    static std::optional<std::string_view> Van(std::string_view land);
};

} // namespace vdv
