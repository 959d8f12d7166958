#pragma once

// Enumerations with a lenient JSON form: reading never fails (anything that is not a
// declared member, null included, reads as the first member) and an undeclared value is
// written as its integer inside a string. Only the two direction methods of the settings
// root have it; every other enumeration uses the standard form.

#include "core/enums/GedirigeerdMcMethode.h"
#include "core/enums/ZonneboogHuizenMethode.h"

#include <type_traits>

namespace vdv::json {

template <class E> struct IsMildeEnum : std::false_type {
};

template <> struct IsMildeEnum<GedirigeerdMcMethode> : std::true_type {
};

template <> struct IsMildeEnum<ZonneboogHuizenMethode> : std::true_type {
};

} // namespace vdv::json
