#pragma once

#include "catalogus/StringsTeksten.h"

namespace vdv {

// The French texts: the catalogue's, with the gender of "new" per chart type and the
// first lunar return written "1re" rather than the numeric "1e".
class StringsFr final : public StringsFrTeksten {
public:
    std::string NieuweVoor(ChartType type) const override;
    std::string LunaarEerste() const override;
};

} // namespace vdv
