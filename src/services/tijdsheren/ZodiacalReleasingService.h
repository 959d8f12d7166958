#pragma once

// Zodiacal releasing from the Lot of Spirit or of Fortune: from the lot's sign the signs
// follow in zodiacal order, each for its years (Capricorn 27, the other signs their
// planet's minor years), with sub-periods of the same kind down to a chosen level and the
// loosing of the bond (a jump to the opposite sign) once a sub-level has gone through all
// twelve signs.

#include "core/enums/ZodiacalReleasingBron.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/ZRPeriode.h"
#include "core/time/DateTime.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

class ZodiacalReleasingService {
public:
    explicit ZodiacalReleasingService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The lot's longitude by the day or night formula; NaN (with a warning) without the
    // Ascendant, the Sun or the Moon. The cusps are not used.
    static double BerekenLotLongitude(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps,
                                      bool isDag, ZodiacalReleasingBron bron, ISternwaldLogger* logger = nullptr);

    // The level-1 periods from the start until one reaches the end (the last may end
    // after it), each with its sub-periods down to `diepsteNiveau`. The loosing of the
    // bond happens on level 2, and on levels 3 and 4 only when `lbOpNiveau3En4`. A NaN
    // lot gives no timeline and a warning.
    std::vector<ZRPeriode> Bereken(DateTime startUtc, DateTime eindUtc, int diepsteNiveau, bool lbOpNiveau3En4,
                                   double lotLongitude) const;

    // The first period with Start <= moment < Eind.
    static std::optional<ZRPeriode> ZoekActievePeriode(std::span<const ZRPeriode> perioden, DateTime moment);

    // Days of one "year" of the sign table on a level: 365.2425, 30, 2.5, 5 hours, else 1.
    static double NiveauEenheid(int niveau) noexcept;

private:
    std::vector<ZRPeriode> SubPerioden(int niveau, int diepste, bool lbOpNiveau3En4, int ouderTeken, DateTime start,
                                       DateTime eind) const;

    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
