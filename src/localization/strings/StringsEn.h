#pragma once

#include "catalogus/StringsTeksten.h"

namespace vdv {

// The English texts: the catalogue's, with the default bodies of the members written in C++.
class StringsEn final : public StringsEnTeksten {};

} // namespace vdv
