/*
 * Makes a symbol record from a degree index, refusing a bad index before the sign is derived from
 * it.
 */
#include "core/models/analyse/SabianSymbool.h"

#include "core/base/Fouten.h"

#include <utility>

namespace vdv {

SabianSymbool SabianSymbool::VoorIndex(int index, std::string beeld, std::string duiding)
{
    if (index < 0 || index > 359) throw ArgumentBuitenBereikFout("De graadindex moet tussen 0 en 359 liggen.", "index");
    // Index 45 gives sign value 1 and degree 16; the range check keeps the cast within 0..11.
    return SabianSymbool{index, static_cast<Zodiac>(index / 30), index % 30 + 1, std::move(beeld), std::move(duiding)};
}

} // namespace vdv
