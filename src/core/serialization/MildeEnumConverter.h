#pragma once

// The lenient value form of GedirigeerdMcMethode and ZonneboogHuizenMethode as a
// converter of its own (GedirigeerdMcMethodeConverter, ZonneboogHuizenMethodeConverter):
//   Lees: a text is a member name in any letter case with white space around it, a
//         decimal integer with an optional sign, or a comma-separated list of names
//         (their values OR-ed); a number must be a 32-bit integer. Whatever does not give
//         a declared member, and every other token (null, true, false, an object or an
//         array, which the tree holds whole and so is skipped whole), reads as the first
//         member. Never fails.
//   Schrijf: the member name as text; an undeclared value as its integer inside a text.
// The contract uses this form wherever the two types occur (see IsMildeEnum).

#include "core/serialization/JsonVorm.h"

namespace vdv {

template <class E> class MildeEnumConverter {
public:
    static_assert(json::IsMildeEnum<E>::value, "only for the enumerations with the lenient form");
    E Lees(const JsonBoom& waarde) const { return json::Vorm<E>::LeesMildeEnum(waarde); }
    void Schrijf(JsonSchrijver& w, E waarde) const { json::Vorm<E>::Schrijf(w, waarde); }
};

using GedirigeerdMcMethodeConverter = MildeEnumConverter<GedirigeerdMcMethode>;
using ZonneboogHuizenMethodeConverter = MildeEnumConverter<ZonneboogHuizenMethode>;

} // namespace vdv
