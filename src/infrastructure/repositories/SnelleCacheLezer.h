#pragma once

// A fast reader for the two cache columns in exactly the compact form the JSON contract
// writes them:
//   Posities: [{"punt":"Zon","longitude":1.5,"latitude":0,"distance":1,"speed":-0.25},...]
//   Huizen:   [{"huis":1,"longitude":30.25},...]
// Loading the person list parses tens of thousands of these; the general JSON reader
// builds a whole tree for each. Any text that deviates from that form in the slightest
// (another key order, a missing key, blanks, escapes, an undeclared point) gives none,
// and the caller reads it with the contract instead, so the result is always the one
// the contract gives.

#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vdv {

class SnelleCacheLezer {
public:
    SnelleCacheLezer() = delete;

    static std::optional<std::vector<PuntPositie>> Posities(std::string_view json);
    static std::optional<std::vector<HuisCusp>> Huizen(std::string_view json);
};

} // namespace vdv
