#pragma once

#include "catalogus/StringsTeksten.h"

namespace vdv {

// The Dutch texts: the catalogue's, with the default bodies of the members written in C++.
class StringsNl final : public StringsNlTeksten {};

} // namespace vdv
