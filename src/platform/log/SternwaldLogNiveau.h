#pragma once

// The levels of a log message, in the order the minimum-level test compares; a line
// writes them as "INFO", "WARN" and "ERROR".

#include "core/base/Enum.h"

#include <string_view>

namespace vdv {

#define VDV_STERNWALDLOGNIVEAU_LEDEN(X) X(Info, 0) X(Waarschuwing, 1) X(Fout, 2)
VDV_ENUM(SternwaldLogNiveau, VDV_STERNWALDLOGNIVEAU_LEDEN)

constexpr std::string_view NiveauNaam(SternwaldLogNiveau niveau) noexcept
{
    switch (niveau) {
    case SternwaldLogNiveau::Info:
        return "INFO";
    case SternwaldLogNiveau::Waarschuwing:
        return "WARN";
    case SternwaldLogNiveau::Fout:
        return "ERROR";
    }
    return "ERROR";
}

} // namespace vdv
