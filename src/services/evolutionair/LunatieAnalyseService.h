#pragma once

// The birth lunation: one of eight phases of 45 degrees of the Moon's elongation from the
// Sun. Stateless; any thread may call it.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/LunatieAnalyse.h"

#include <memory>
#include <optional>
#include <span>

namespace vdv {

class LunatieAnalyseService {
public:
    explicit LunatieAnalyseService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // None, with a warning ("[Lunatie] ..."), when the Sun or the Moon is missing (the Sun
    // is looked for first).
    std::optional<LunatieAnalyse> Bereken(std::span<const PuntPositie> posities) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
