/*
 * Picks the three triplicity rulers of the rising sign, puts them in day or night order and marks
 * the one whose third of life holds the reference moment. The rising sign comes from the first
 * cusp of house 1, and any failed lookup on the way gives an empty result instead of an error.
 */
#include "services/tijdsheren/TripliciteitTijdsherenService.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/values/ZodiacHelper.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <cmath>

namespace vdv {

TripliciteitTijdsherenService::TripliciteitTijdsherenService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::optional<TripliciteitTijdsheerResultaat>
TripliciteitTijdsherenService::Bereken(std::span<const PuntPositie>, std::span<const HuisCusp> cusps, bool isDag,
                                       DateTime geboorteUtc, DateTime referentieUtc, double levensduurJaren) const
{
    // The finiteness test is needed because NaN would pass the comparison with 3.
    if (!std::isfinite(levensduurJaren) || levensduurJaren < 3.0) {
        throw ArgumentBuitenBereikFout(
            "Levensduur moet ≥ 3 jaar zijn (drie evenredige fases vereisen minimaal 1 jaar per fase).",
            "levensduurJaren");
    }
    const HuisCusp* asc = nullptr;
    for (const auto& c : cusps) {
        if (c.Huis == 1) {
            asc = &c;
            break;
        }
    }
    if (!asc) return std::nullopt;
    const auto teken = ZodiacHelper::TekenVan(asc->Longitude);
    if (!teken) return std::nullopt;
    const auto heersers = EssentieleDigniteiten::TriplicititeitsHeersers(*teken);
    if (!heersers) return std::nullopt;

    // Day and night swap the first two lords; the participating lord stays third in both.
    TripliciteitTijdsheerResultaat r{.Primair = isDag ? heersers->Dag : heersers->Nacht,
                                     .Secundair = isDag ? heersers->Nacht : heersers->Dag,
                                     .Participerend = heersers->Participerend};
    const double leeftijd = TijdsheerTijd::InDagen(referentieUtc - geboorteUtc) / TijdsheerTijd::JaarDagen;
    const double derde = levensduurJaren / 3.0;
    // Rounds the labels only. With 80 years the first label reads 27 while the change falls at
    // 26.67.
    const auto jaren = [](double j) { return FormatteerGetal(j, "F0", Cultuur::Huidig()); };
    // A boundary belongs to the later phase: with 90 years, age 30.0 is already adulthood. A
    // reference moment before birth gives a negative age and counts as youth.
    if (leeftijd < derde) {
        r.ActievePeriode = "Jeugd (0–" + jaren(derde) + "j)";
        r.ActievePlaneet = r.Primair;
    } else if (leeftijd < 2.0 * derde) {
        r.ActievePeriode = "Volwassenheid (" + jaren(derde) + "–" + jaren(2.0 * derde) + "j)";
        r.ActievePlaneet = r.Secundair;
    } else {
        r.ActievePeriode = "Ouderdom (" + jaren(2.0 * derde) + "+j)";
        r.ActievePlaneet = r.Participerend;
    }
    return r;
}

} // namespace vdv
