#pragma once

// The three triplicity lords of the Ascendant's sign as rulers of the three thirds of an
// assumed length of life: youth, adulthood and old age.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/TripliciteitTijdsheerResultaat.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <span>

namespace vdv {

class TripliciteitTijdsherenService {
public:
    explicit TripliciteitTijdsherenService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // None without a cusp of house 1. A length of life that is not a finite number of at
    // least 3 years is an ArgumentBuitenBereikFout. The positions are not used.
    std::optional<TripliciteitTijdsheerResultaat> Bereken(std::span<const PuntPositie> posities,
                                                          std::span<const HuisCusp> cusps, bool isDag,
                                                          DateTime geboorteUtc, DateTime referentieUtc,
                                                          double levensduurJaren) const;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
