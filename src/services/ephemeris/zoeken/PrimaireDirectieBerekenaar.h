#pragma once

// Primary directions: the natal sky rotated by an arc of right ascension that stands
// for years of life (Naibod key, 0.9856472222222221° a year).
// - Posities: every natal position directed for an age under the Ptolemaic (pure
//   right-ascension), Placidus (semi-arc proportion) or Regiomontanus (position
//   circle) method, back on the ecliptic with the declination kept. A point that is
//   circumpolar at the latitude falls back to the pure rotation; one warning per call
//   gives their number.
// - Tabel: the directions table of the core table mathematics, from tropical longitudes
//   and the true obliquity at birth.
// - WareZonneboogSleutel: an arc-to-age key from the Sun's true daily motion in right
//   ascension over the 135 days after birth; beyond that the Naibod key.

#include "core/enums/Ayanamsa.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/PrimaireDirectieTabelResultaat.h"
#include "core/models/technieken/PrimaireDirectieTabelVerzoek.h"
#include "core/time/DateTimeOffset.h"
#include "services/ephemeris/EphemerisSessionPool.h"

#include <functional>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class PrimaireDirectieBerekenaar {
public:
    static constexpr double NaibodPerJaar = 0.9856472222222221;

    PrimaireDirectieBerekenaar(EphemerisSessionPool& pool, ISternwaldLogger& logger, IEphemerisService& efemeris)
        : pool_(pool), logger_(logger), efemeris_(efemeris)
    {
    }

    // Same order and length as radixPosities; only Longitude changes.
    std::vector<PuntPositie> Posities(std::span<const PuntPositie> radixPosities, double jaren,
                                      const DateTimeOffset& geboorteTijdUtc,
                                      PrimaireDirectieMethode methode = PrimaireDirectieMethode::Ptolemaeisch,
                                      double breedtegraad = 0.0, double ramc = 0.0,
                                      ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                      Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0);

    PrimaireDirectieTabelResultaat Tabel(const PrimaireDirectieTabelVerzoek& verzoek, std::stop_token ct = {});

    // Arc in degrees to age in years.
    std::function<double(double)> WareZonneboogSleutel(const DateTimeOffset& geboorteUtc);

private:
    double WareObliquiteit(const DateTimeOffset& moment);

    EphemerisSessionPool& pool_;
    ISternwaldLogger& logger_;
    IEphemerisService& efemeris_;
};

} // namespace vdv
