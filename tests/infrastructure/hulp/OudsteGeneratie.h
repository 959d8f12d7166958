#pragma once

// The oldest generation of the user database (no rows), as the program knows it.

#include "infrastructure/database/OudsteGeneratie.h"

namespace vdv::testhulp {

using vdv::OudsteGeneratie;

} // namespace vdv::testhulp
