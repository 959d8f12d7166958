#pragma once

#include "core/enums/DigniteitType.h"
#include "core/enums/ReceptieType.h"

#include <cstdint>

namespace vdv {

// The one strength scale of receptions, used for grouped receptions and the edges of the
// reception network: domicile 5, exaltation 4 (a mixed reception too), triplicity 3,
// term 2, face 1. An undeclared value has no strength.
constexpr std::int32_t ReceptieSterkte(ReceptieType type) noexcept
{
    switch (type) {
    case ReceptieType::Domicilie:
        return 5;
    case ReceptieType::Verhoging:
        return 4;
    case ReceptieType::Gemengd:
        return 4;
    case ReceptieType::Tripliciteit:
        return 3;
    case ReceptieType::Term:
        return 2;
    case ReceptieType::Gezicht:
        return 1;
    }
    return 0;
}

constexpr std::int32_t ReceptieSterkte(DigniteitType type) noexcept
{
    switch (type) {
    case DigniteitType::Domicilie:
        return 5;
    case DigniteitType::Verhoging:
        return 4;
    case DigniteitType::Tripliciteit:
        return 3;
    case DigniteitType::Term:
        return 2;
    case DigniteitType::Gezicht:
        return 1;
    }
    return 0;
}

} // namespace vdv
