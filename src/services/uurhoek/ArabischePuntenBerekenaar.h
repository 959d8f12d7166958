#pragma once

// The Arabic lots of a horary chart: the lot that belongs to the quesited house and the
// eight further lots the judgement lists. Each lot is computed by the lot engine with the
// tradition chosen for it; its name and formula are stored as Dutch text, and the
// judgement later words the lot by its kind in the interface language.

#include "core/enums/ArabischLotSoort.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/UurhoekLotTradities.h"
#include "core/models/uurhoek/ArabischLot.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class ArabischePuntenBerekenaar {
public:
    ArabischePuntenBerekenaar() = delete;

    // The lot of houses 4 to 11 (father, children, sickness, marriage, death, journeys,
    // career, friends); none for houses 1, 2, 3, 12 and any other number.
    static std::optional<ArabischLot> RelevantLot(int huis, std::span<const PuntPositie> posities,
                                                  std::span<const HuisCusp> huizen, bool isDag,
                                                  const std::optional<UurhoekLotTradities>& tradities,
                                                  double ascendant);

    // Spirit, marriage for men, love, faith, the two of necessity, Eros and enemies, in
    // this order, as far as they can be computed.
    static std::vector<ArabischLot> AanvullendePunten(std::span<const PuntPositie> posities,
                                                      std::span<const HuisCusp> huizen, bool isDag,
                                                      const std::optional<UurhoekLotTradities>& tradities,
                                                      double ascendant);

    // None when a term of the formula is missing from the chart.
    static std::optional<ArabischLot> BerekenPunt(ArabischLotSoort soort, std::span<const PuntPositie> posities,
                                                  std::span<const HuisCusp> huizen, bool isDag,
                                                  const std::optional<UurhoekLotTradities>& tradities,
                                                  double ascendant);
};

} // namespace vdv
