/*
 * Counts completed years, then months within the year, then days within the month, and turns each
 * count into a house and its lord. Each finer level starts from the house and the starting moment
 * of the level above, so the order of the steps is fixed.
 */
#include "services/tijdsheren/ProfectiesService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/values/ZodiacHelper.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

constexpr double MaandDagen = TijdsheerTijd::JaarDagen / 12.0; // 30.436875
constexpr double DagDagen = MaandDagen / 12.0;                 // 2.53640625

// The lord of the sign on the house's own cusp in the quadrant system; in any other system signs
// are counted from the one on cusp 1, and the other cusps are ignored. Without the cusp it needs,
// the result is empty.
std::optional<AstroPoint> Heer(int huis, std::span<const HuisCusp> cusps, ProfectiesSysteem systeem, bool modern)
{
    std::optional<Zodiac> teken;
    if (systeem == ProfectiesSysteem::QuadrantModernExperimenteel) {
        for (const auto& c : cusps) {
            if (c.Huis != huis) continue;
            teken = ZodiacHelper::TekenVan(c.Longitude);
            break;
        }
    } else {
        for (const auto& c : cusps) {
            if (c.Huis != 1) continue;
            if (const auto asc = ZodiacHelper::TekenVan(c.Longitude))
                teken = static_cast<Zodiac>((huis + AlsGetal(*asc) - 1) % 12);
            break;
        }
    }
    if (!teken) return std::nullopt;
    return modern ? EssentieleDigniteiten::ModerneHeerser(*teken) : EssentieleDigniteiten::TraditioneleHeerser(*teken);
}

// Drops the fraction and lifts negative values to 0, so a reference before the birth counts as age
// 0 and house 1.
int Geheel(double waarde)
{
    return static_cast<int>(std::max(0.0, std::trunc(waarde)));
}

} // namespace

ProfectiesService::ProfectiesService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

ProfectieResultaat ProfectiesService::Bereken(DateTime geboorteUtc, std::span<const HuisCusp> cusps,
                                              const HeersersInstellingen& instellingen, DateTime referentieUtc,
                                              ProfectiesResolutie resolutie, ProfectiesSysteem systeem) const
{
    const bool modern = instellingen.Essentieel && instellingen.Essentieel->GebruikModerneHeersers;
    ProfectieResultaat r{.ReferentieDatum = referentieUtc};
    // A year has a fixed 365.2425 days here, so the age changes at multiples of that length and
    // not exactly on the calendar birthday.
    const int leeftijd = Geheel(TijdsheerTijd::InDagen(referentieUtc - geboorteUtc) / TijdsheerTijd::JaarDagen);
    r.Leeftijdsjaar = leeftijd;
    r.GeprofectedHuisJaar = leeftijd % 12 + 1;
    r.JaarHeerser = Heer(r.GeprofectedHuisJaar, cusps, systeem, modern);
    if (resolutie != ProfectiesResolutie::Maand && resolutie != ProfectiesResolutie::Dag) return r;

    const DateTime jaarBegin = geboorteUtc + TijdsheerTijd::Dagen(leeftijd * TijdsheerTijd::JaarDagen);
    const int maanden = Geheel(TijdsheerTijd::InDagen(referentieUtc - jaarBegin) / MaandDagen);
    // At age 30.4 the year's house is 30 % 12 + 1 = 7; 0.4 year is 4 full months, giving (6 + 4) %
    // 12 + 1 = 11.
    r.GeprofectedHuisMaand = (r.GeprofectedHuisJaar - 1 + maanden) % 12 + 1;
    r.MaandHeerser = Heer(*r.GeprofectedHuisMaand, cusps, systeem, modern);
    if (resolutie != ProfectiesResolutie::Dag) return r;

    const DateTime maandBegin = jaarBegin + TijdsheerTijd::Dagen(maanden * MaandDagen);
    const int dagen = Geheel(TijdsheerTijd::InDagen(referentieUtc - maandBegin) / DagDagen);
    // Continuing that example, the remaining 0.8 month holds 9 full days, giving (10 + 9) % 12 + 1
    // = 8.
    r.GeprofectedHuisDag = (*r.GeprofectedHuisMaand - 1 + dagen) % 12 + 1;
    r.DagHeerser = Heer(*r.GeprofectedHuisDag, cusps, systeem, modern);
    return r;
}

} // namespace vdv
