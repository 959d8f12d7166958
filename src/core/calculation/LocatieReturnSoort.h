#pragma once

namespace vdv {

// The return a location search judges: the solar return of a year or one of its lunar
// returns (the relocation rules' `soort` 0 and 1).
enum class LocatieReturnSoort {
    Solaar = 0,
    Lunaar = 1,
};

} // namespace vdv
