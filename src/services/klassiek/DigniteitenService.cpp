/*
 * Fills two tables that run over the house cusps: one row per cusp with its rulers, its almuten
 * and the traditional ruler's own score, and one ranked list of planet scores per cusp. Scoring is
 * left to AlmutenService in both. The first table narrows the settings before scoring, the second
 * passes them on as received, so the two can score one planet differently at the same degree. A
 * cusp without a sign still gets its entry, with Ram filled in.
 */
#include "services/klassiek/DigniteitenService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

int Score(AstroPoint planeet, bool isDag, const std::optional<EssentieeleInstellingen>& instellingen, double lengte)
{
    return AlmutenService::Score(planeet, isDag, instellingen, lengte).Score;
}

} // namespace

DigniteitenService::DigniteitenService(std::shared_ptr<ISternwaldLogger> logger) : almuten_(std::move(logger)) {}

std::vector<HuisHeerserRijAlmuten>
DigniteitenService::BerekenAlmutenHuisHeersers(std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps,
                                               bool isDag, const HeersersInstellingen& instellingen) const
{
    const EssentieeleInstellingen scherm = instellingen.Essentieel.value_or(EssentieeleInstellingen{});
    EssentieeleInstellingen voorAlmuten;
    // Just these two choices are copied; other fields keep their defaults whatever the screen
    // says. The modern-ruler switch is read from scherm below.
    voorAlmuten.Decanaten = scherm.Decanaten;
    voorAlmuten.Termen =
        scherm.Termen == TermenSysteem::Ptolemaeisch ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;

    std::vector<HuisHeerserRijAlmuten> rijen;
    rijen.reserve(cusps.size());
    for (const auto& cusp : cusps) {
        const auto teken = ZodiacHelper::TekenVan(cusp.Longitude);
        std::optional<AstroPoint> klassiek, modern;
        if (teken) {
            klassiek = EssentieleDigniteiten::TraditioneleHeerser(*teken);
            if (scherm.GebruikModerneHeersers) modern = EssentieleDigniteiten::ModerneHeerser(*teken);
        }
        const auto almuten = almuten_.BepaalAlmuten(posities, isDag, voorAlmuten, cusp.Longitude);
        int score = 0;
        if (klassiek) {
            if (const auto positie = PuntPositieExtensions::FindByPunt(posities, *klassiek);
                positie && std::isfinite(positie->Longitude)) {
                // The ruler is scored at its own longitude, not at the cusp's. The score stays 0
                // when the ruler is missing from the positions, so 0 doesn't prove that it was
                // scored.
                score = Score(*klassiek, isDag, voorAlmuten, positie->Longitude);
            }
        }
        rijen.emplace_back(cusp.Huis, cusp.Longitude, teken.value_or(Zodiac::Ram), klassiek, modern, almuten, score);
    }
    return rijen;
}

std::vector<AlmutenCuspDetail>
DigniteitenService::BerekenCuspScores(std::span<const HuisCusp> cusps, std::span<const PuntPositie> posities,
                                      bool isDag, const std::optional<EssentieeleInstellingen>& instellingen) const
{
    std::vector<AstroPoint> kandidaten;
    for (AstroPoint p : PointCatalog::KlassiekePlaneten())
        if (PuntPositieExtensions::FindByPunt(posities, p)) kandidaten.push_back(p);

    std::vector<AlmutenCuspDetail> details;
    details.reserve(cusps.size());
    for (const auto& cusp : cusps) {
        AlmutenCuspDetail d{.HuisNummer = cusp.Huis,
                            .CuspLongitude = cusp.Longitude,
                            .CuspTeken = ZodiacHelper::TekenVan(cusp.Longitude).value_or(Zodiac::Ram)};
        if (std::isfinite(cusp.Longitude)) {
            std::vector<CuspDigniteitScore> scores;
            // Starting at the lowest int lets a negative score win: with -5 and -2 the second
            // planet is named.
            int beste = std::numeric_limits<int>::min();
            for (AstroPoint p : kandidaten) {
                const int s = Score(p, isDag, instellingen, cusp.Longitude);
                scores.push_back({p, s});
                if (s > beste) {
                    beste = s;
                    d.AlmutenPunt = p;
                    d.AlmutenScore = s;
                }
            }
            // Equal scores keep candidate order, as does the strict comparison above, so the front
            // entry is the named almuten: 3, 5, 5 names the second planet and sorts to second,
            // third, first.
            std::stable_sort(
                scores.begin(), scores.end(),
                [](const CuspDigniteitScore& a, const CuspDigniteitScore& b) { return a.Score > b.Score; });
            d.AlleScores = std::move(scores);
        }
        details.push_back(std::move(d));
    }
    return details;
}

} // namespace vdv
