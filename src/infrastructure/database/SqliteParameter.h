#pragma once

// A named statement parameter ("$Tekst", "$id") with its value.

#include "infrastructure/database/SqliteWaarde.h"

#include <string>
#include <vector>

namespace vdv {

struct SqliteParameter {
    std::string Naam;
    SqliteWaarde Waarde;
};

using SqliteParameters = std::vector<SqliteParameter>;

} // namespace vdv
