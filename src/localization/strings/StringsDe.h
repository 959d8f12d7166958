#pragma once

#include "catalogus/StringsTeksten.h"

namespace vdv {

// The German texts: the catalogue's, with the gender of "new" per chart type and the
// masculine ordinals before a noun.
class StringsDe final : public StringsDeTeksten {
public:
    std::string NieuweVoor(ChartType type) const override;
    // "Erster" … "Zehnter" for 1 to 10, else the number in the current culture and ".".
    std::string RangtelwoordVoluitVoor(int n) const override;
};

} // namespace vdv
