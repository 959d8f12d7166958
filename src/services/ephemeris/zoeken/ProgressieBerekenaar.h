#pragma once

// Progressions and the solar arc. A progression maps each year of age to a fixed span
// of ephemeris time after birth (secondary 1 day, tertiary 12.368266262204719 days,
// minor 27.32166 days per year) and computes the positions at that moment. The solar
// arc moves every natal longitude by the distance the tropical Sun travels in the
// secondary span, whatever the zodiac of the natal positions.
//
// The progressed moment is the birth moment plus the whole days as whole days of ticks
// plus the fraction of a day truncated to whole ticks, on the birth moment's clock.

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositie.h"
#include "core/time/DateTimeOffset.h"

#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

class ProgressieBerekenaar {
public:
    static constexpr double DagenPerJaarSecundair = 1.0;
    static constexpr double DagenPerJaarTertiair = 12.368266262204719;
    static constexpr double DagenPerJaarMinEen = 27.32166;
    // The largest day count a moment can move (the span of years 1 to 9999).
    static constexpr double MaxDagen = 3652058.0;

    explicit ProgressieBerekenaar(IEphemerisService& efemeris) : efemeris_(efemeris) {}

    // geboorte + leeftijdJaren × dagenPerJaar days. ArgumentBuitenBereikFout for a day
    // count beyond ±MaxDagen (or not a number) and for a moment outside years 1..9999.
    static DateTimeOffset ProgressiefMoment(const DateTimeOffset& geboorte, double leeftijdJaren, double dagenPerJaar);

    std::vector<PuntPositie> Progressies(const DateTimeOffset& geboorteTijdUtc, double leeftijdJaren,
                                         double dagenPerJaar, std::span<const AstroPoint> punten,
                                         ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                         Ayanamsa ayanamsa = Ayanamsa::Lahiri, double zodiacOffset = 0.0,
                                         std::stop_token ct = {});

    // The natal positions with every longitude advanced by the arc; unchanged when the
    // Sun could not be computed at birth or at the progressed moment.
    std::vector<PuntPositie> SolaireArc(const DateTimeOffset& geboorteTijdUtc,
                                        std::span<const PuntPositie> radixPosities, double jaren,
                                        std::stop_token ct = {});

private:
    IEphemerisService& efemeris_;
};

} // namespace vdv
