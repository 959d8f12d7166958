/*
 * Places longitudes in houses and follows sign rulers through a chart. ZoekHuis gives a house or
 * nothing, and BepaalHuis turns nothing into house 1; the functions that place points or rulers go
 * through BepaalHuis without a logger, so their fallback is silent. Rulers come from the local
 * Heerser, which picks the modern or traditional scheme. The reception search builds its pairs
 * here, leaves the judgement to ReceptieDetector and the final form to MutueleReceptieAdapter.
 */
#include "services/klassiek/HuisHeerschappij.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/HuisPlaatsing.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/MutueleReceptieAdapter.h"
#include "services/klassiek/ReceptieDetector.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace vdv {

namespace {

std::optional<AstroPoint> Heerser(Zodiac teken, bool modern)
{
    return modern ? EssentieleDigniteiten::ModerneHeerser(teken) : EssentieleDigniteiten::TraditioneleHeerser(teken);
}

// Uranus, Neptune, Pluto and Chiron.
bool IsBuitenplaneet(AstroPoint p)
{
    return PointCatalog::ModerneLichamen().contains(p);
}

} // namespace

std::optional<int> HuisHeerschappij::ZoekHuis(std::span<const HuisCusp> cusps, double lengte) noexcept
{
    // The function is noexcept, so an exception that got out would end the program. It is turned
    // into "no house", which BepaalHuis then answers with house 1.
    try {
        return HuisPlaatsing::HuisVan(cusps, lengte);
    } catch (...) {
        return std::nullopt; // no memory for the ordered copy
    }
}

int HuisHeerschappij::BepaalHuis(std::span<const HuisCusp> cusps, ISternwaldLogger* logger, double lengte)
{
    if (const auto huis = ZoekHuis(cusps, lengte)) return *huis;
    if (logger != nullptr) {
        logger->Waarschuwing("BepaalHuis: geen huis gevonden voor longitude " +
                             FormatteerGetal(lengte, "F2", Cultuur::Huidig()) + "°, valt terug op huis 1.");
    }
    return 1;
}

std::vector<std::pair<AstroPoint, int>> HuisHeerschappij::PuntenMetHuis(std::span<const PuntPositie> posities,
                                                                        std::span<const HuisCusp> cusps,
                                                                        const std::function<bool(AstroPoint)>& telt)
{
    std::vector<std::pair<AstroPoint, int>> paren;
    for (const PuntPositie& p : posities) {
        if (!telt(p.Punt)) continue;
        int huis = 0;
        // The angles get their house by definition and not from the cusps, since in divisions such
        // as whole signs the Midheaven can fall outside the tenth house.
        switch (p.Punt) {
        case AstroPoint::Ascendant:
            huis = 1;
            break;
        case AstroPoint::Descendant:
            huis = 7;
            break;
        case AstroPoint::Midhemel:
            huis = 10;
            break;
        case AstroPoint::ImumCoeli:
            huis = 4;
            break;
        default:
            huis = BepaalHuis(cusps, nullptr, p.Longitude);
            break;
        }
        // Drops a house number outside 1..12 that the cusps may carry, so callers can use the
        // result as an index from 1 to 12.
        if (huis >= 1 && huis <= 12) paren.emplace_back(p.Punt, huis);
    }
    return paren;
}

std::vector<HuisHeerser> HuisHeerschappij::BerekenHuisHeersers(std::span<const HuisCusp> cusps,
                                                               std::span<const PuntPositie> posities,
                                                               bool moderneHeersers)
{
    std::vector<HuisHeerser> uit;
    uit.reserve(cusps.size());
    for (const auto& cusp : cusps) {
        HuisHeerser h{.Huis = cusp.Huis};
        const auto teken = ZodiacHelper::TekenVan(cusp.Longitude);
        // A cusp without a sign still yields its entry, with the ruler fields left as they were
        // initialised, so the rows keep matching the cusps.
        if (teken) {
            h.CuspTeken = *teken;
            h.KlassiekHeerser = EssentieleDigniteiten::TraditioneleHeerser(*teken);
            h.ModernHeerser = Heerser(*teken, moderneHeersers);
        }
        // Fills longitude and house together, or leaves both untouched when there is no ruler or
        // the ruler is not among the positions.
        auto plaats = [&](const std::optional<AstroPoint>& heerser, std::optional<double>& lengte,
                          std::optional<std::int32_t>& huis) {
            if (!heerser) return;
            const auto positie = PuntPositieExtensions::FindByPunt(posities, *heerser);
            if (!positie) return;
            lengte = positie->Longitude;
            huis = BepaalHuis(cusps, nullptr, positie->Longitude);
        };
        plaats(h.KlassiekHeerser, h.KlassiekLongitude, h.KlassiekInHuis);
        plaats(h.ModernHeerser, h.ModernLongitude, h.ModernInHuis);
        uit.push_back(h);
    }
    return uit;
}

// Sun in Aries and Mars in Leo, started at the Sun, give three steps: Sun ruled by Mars, Mars
// ruled by the Sun, and a closing step for the Sun without ruler. Each round that goes on visits a
// new point, so the walk ends.
std::vector<DispositorStap>
HuisHeerschappij::BerekenDispositorKeten(AstroPoint start, std::span<const PuntPositie> posities, bool moderneHeersers)
{
    std::vector<DispositorStap> keten;
    std::set<AstroPoint> bezocht;
    AstroPoint huidig = start;
    while (true) {
        const auto positie = PuntPositieExtensions::FindByPunt(posities, huidig);
        if (!positie) break;
        const auto teken = ZodiacHelper::TekenVan(positie->Longitude);
        if (!teken) break;
        const auto heerser = Heerser(*teken, moderneHeersers);
        // An empty ruler compares unequal to any point, so a sign without ruler does not count as
        // the point's own sign.
        const bool eigen = heerser == huidig;
        keten.push_back({huidig, *teken, heerser, eigen, false});
        if (eigen || !heerser) break;
        // The ruler is looked up before the current point is recorded. That works because a point
        // ruling itself has already left the loop above.
        if (bezocht.contains(*heerser)) {
            const auto heerserPositie = PuntPositieExtensions::FindByPunt(posities, *heerser);
            const auto heerserTeken =
                heerserPositie ? ZodiacHelper::TekenVan(heerserPositie->Longitude) : std::optional<Zodiac>{};
            keten.push_back({*heerser, heerserTeken.value_or(*teken), std::nullopt, false, true});
            break;
        }
        bezocht.insert(huidig);
        huidig = *heerser;
    }
    return keten;
}

std::pair<std::vector<int>, std::vector<int>> HuisHeerschappij::TelCuspenPerTeken(std::span<const HuisCusp> cusps)
{
    std::array<int, 12> aantal{};
    for (const auto& c : cusps) {
        // Converting NaN or infinity to int is undefined, so such cusps are not counted. When no
        // cusp remains, all twelve signs are reported as having none.
        if (!std::isfinite(c.Longitude)) continue;
        // Cusps at 95° and 118° both give sign 3, which then lands in the second list; 365° gives
        // 12, which wraps to sign 0.
        const int teken = ((static_cast<int>(c.Longitude / 30.0) % 12) + 12) % 12;
        ++aantal[static_cast<std::size_t>(teken)];
    }
    std::pair<std::vector<int>, std::vector<int>> uit;
    for (int t = 0; t < 12; ++t) {
        if (aantal[static_cast<std::size_t>(t)] == 0) uit.first.push_back(t);
        if (aantal[static_cast<std::size_t>(t)] > 1) uit.second.push_back(t);
    }
    return uit;
}

std::vector<MutueleReceptie> HuisHeerschappij::ZoekWederzijdseRecepties(std::span<const PuntPositie> posities,
                                                                        bool metBuitenplaneten, bool isDag,
                                                                        bool ptolemaeischeTermen)
{
    std::vector<PuntPositie> deelnemers;
    for (const auto& p : posities)
        if (metBuitenplaneten || !IsBuitenplaneet(p.Punt)) deelnemers.push_back(p);

    ReceptieDetectorOpties opties;
    opties.IsDag = isDag;
    opties.Termen = ptolemaeischeTermen ? TermenSysteem::Ptolemaeisch : TermenSysteem::Egyptisch;

    const ReceptieDetector detector;
    std::vector<WederzijdseReceptie> gevonden;
    // Points without a finite longitude get -1. Two of them therefore compare as equal below and
    // are passed over, like two points in one sign.
    auto teken = [](double l) { return std::isfinite(l) ? ((static_cast<int>(l / 30.0) % 12) + 12) % 12 : -1; };
    for (std::size_t i = 0; i < deelnemers.size(); ++i) {
        // Starting after `i` tests each pair once and keeps the earlier position as the first
        // partner.
        for (std::size_t j = i + 1; j < deelnemers.size(); ++j) {
            const auto& a = deelnemers[i];
            const auto& b = deelnemers[j];
            if (teken(a.Longitude) == teken(b.Longitude)) continue;
            if (auto r = detector.BepaalWederzijdseReceptie(a, NaamOfGetal(a.Punt), b, NaamOfGetal(b.Punt), opties))
                gevonden.push_back(std::move(*r));
        }
    }
    return MutueleReceptieAdapter::Converteer(gevonden, posities);
}

} // namespace vdv
