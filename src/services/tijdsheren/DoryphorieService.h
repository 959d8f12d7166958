#pragma once

// The spear-bearers (doryphory) of the Sun and the Moon: the classical planets that rise
// before the Sun within 45° (and clear of its beams), and those close to the Moon.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/DoryphorieResultaat.h"

#include <memory>
#include <span>
#include <vector>

namespace vdv {

class DoryphorieService {
public:
    explicit DoryphorieService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The Sun's entry, then the Moon's, each empty when that light is missing; nothing
    // at all without both. The day flag changes nothing.
    std::vector<DoryphorieResultaat> Bereken(std::span<const PuntPositie> posities, bool isDag) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
