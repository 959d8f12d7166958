#pragma once

// Raised by the house members of the ephemeris service when the library cannot compute
// houses at all. A replaced house system is no failure; HuizenResultaat reports it.

#include <stdexcept>
#include <string>

namespace vdv {

class HuizenBerekeningException : public std::runtime_error {
public:
    explicit HuizenBerekeningException(const std::string& bericht) : std::runtime_error(bericht) {}
};

} // namespace vdv
