/*
 * Builds a timeline of sign periods from the longitude of a lot, with shorter periods nested
 * inside each one down to the requested level. BerekenLotLongitude supplies the longitude, Bereken
 * lays out the main periods from the start moment, and SubPerioden calls itself to fill each
 * period from its own sign onwards. An unknown lot travels between the first two as NaN and ends
 * in an empty timeline.
 */
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/KlassiekeJaren.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/klassiek/LotFormules.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <cmath>
#include <limits>

namespace vdv {

namespace {

// These caps also end the loops when a sign yields 0 years: such a period has no length, so the
// moment would never reach the end.
constexpr int MaxHoofdPerioden = 200;
constexpr int MaxSubPerioden = 150;

int JarenVan(int teken)
{
    return KlassiekeJaren::JarenVan(static_cast<Zodiac>(teken)).value_or(0);
}

// The twelve sign years together (211), computed once from the table.
int TotaalJaren()
{
    static const int totaal = [] {
        int t = 0;
        for (const auto& [teken, jaren] : KlassiekeJaren::Tekens()) t += jaren;
        return t;
    }();
    return totaal;
}

AstroPoint Heerser(int teken)
{
    return EssentieleDigniteiten::TraditioneleHeerser(static_cast<Zodiac>(teken)).value_or(AstroPoint::Saturnus);
}

} // namespace

ZodiacalReleasingService::ZodiacalReleasingService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

// Days per sign year at each level. From level 2 down each unit is a twelfth of the one above: 30
// days, 2.5 days, and 0.2083 days or 5 hours. Level 1 uses the full year of 365.2425 days, so its
// twelfth is not exactly 30.
double ZodiacalReleasingService::NiveauEenheid(int niveau) noexcept
{
    switch (niveau) {
    case 1:
        return TijdsheerTijd::JaarDagen;
    case 2:
        return 30.0;
    case 3:
        return 2.5;
    case 4:
        return 0.20833333333333334;
    default:
        return 1.0;
    }
}

double ZodiacalReleasingService::BerekenLotLongitude(std::span<const PuntPositie> posities, std::span<const HuisCusp>,
                                                     bool isDag, ZodiacalReleasingBron bron, ISternwaldLogger* logger)
{
    const auto asc = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Ascendant);
    const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
    const auto maan = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan);
    if (!asc || !zon || !maan) {
        (logger ? *logger : NullSternwaldLogger::Instance())
            .Waarschuwing("[Heersers] Ware Ascendant, Zon of Maan ontbreekt in de posities — Zodiacal-Releasing-Lot "
                          "kon niet berekend worden, valt terug op double.NaN");
        // NaN and not 0, because 0 would be a valid longitude and would start the releasing in the
        // first sign.
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Fortune goes from the Sun to the Moon by day, Spirit from the Moon to the Sun; both turn round at night.
    const bool zonNaarMaan = (bron == ZodiacalReleasingBron::LotVanFortuin) == isDag;
    return zonNaarMaan ? LotFormules::Bereken(asc->Longitude, maan->Longitude, zon->Longitude)
                       : LotFormules::Bereken(asc->Longitude, zon->Longitude, maan->Longitude);
}

std::vector<ZRPeriode> ZodiacalReleasingService::Bereken(DateTime startUtc, DateTime eindUtc, int diepsteNiveau,
                                                         bool lbOpNiveau3En4, double lotLongitude) const
{
    std::vector<ZRPeriode> perioden;
    if (!std::isfinite(lotLongitude)) {
        logger_->Waarschuwing("[Heersers] Lot-longitude is onbekend (NaN) — Zodiacal-Releasing-tijdlijn wordt "
                              "overgeslagen in plaats van een verzonnen startteken te gebruiken");
        return perioden;
    }
    // A lot at 275.0 gives 9.17, truncated to index 9; exactly 360.0 gives 12, which the remainder
    // turns into 0.
    int teken = static_cast<int>(std::trunc(lotLongitude / 30.0)) % 12;
    if (teken < 0) teken += 12;
    DateTime huidig = startUtc;
    while (huidig < eindUtc && static_cast<int>(perioden.size()) < MaxHoofdPerioden) {
        // A main period keeps its full length, so the last one may run past eindUtc; its
        // sub-periods fill it completely.
        const DateTime tot = huidig + TijdsheerTijd::Dagen(JarenVan(teken) * NiveauEenheid(1));
        Lijst<ZRPeriode> sub;
        if (diepsteNiveau >= 2) sub = SubPerioden(2, diepsteNiveau, lbOpNiveau3En4, teken, huidig, tot);
        perioden.push_back({static_cast<Zodiac>(teken), Heerser(teken), huidig, tot, 1, false, std::move(sub)});
        huidig = tot;
        teken = (teken + 1) % 12;
    }
    return perioden;
}

std::vector<ZRPeriode> ZodiacalReleasingService::SubPerioden(int niveau, int diepste, bool lbOpNiveau3En4,
                                                             int ouderTeken, DateTime start, DateTime eind) const
{
    const double eenheid = NiveauEenheid(niveau);
    // Loosing is possible only when the parent outlasts a full round of the signs. On level 2 that
    // round is 211 × 30 = 6330 days: a parent of 18 years (6574 days) exceeds it, one of 17 years
    // (6209 days) does not.
    const bool loslatingMogelijk =
        TijdsheerTijd::InDagen(eind - start) > TotaalJaren() * eenheid && (niveau == 2 || lbOpNiveau3En4);
    std::vector<ZRPeriode> perioden;
    DateTime huidig = start;
    int teken = ouderTeken;
    int aantal = 0;
    bool losgelaten = false;
    while (huidig < eind && static_cast<int>(perioden.size()) < MaxSubPerioden) {
        // True at most once per parent, at the thirteenth sub-period, when the sequence would
        // otherwise return to the parent's sign.
        const bool loslating = loslatingMogelijk && !losgelaten && aantal > 0 && aantal % 12 == 0;
        if (loslating) {
            // Jumps to the opposite sign: from parent index 3 the sequence goes on at 9, then 10
            // and 11. Only this first period after the jump carries the loosing flag.
            teken = (ouderTeken + 6) % 12;
            losgelaten = true;
        }
        DateTime tot = huidig + TijdsheerTijd::Dagen(JarenVan(teken) * eenheid);
        // Cut off at the parent's end before the recursion, so that deeper levels also stay within
        // the parent.
        if (tot > eind) tot = eind;
        Lijst<ZRPeriode> sub;
        if (niveau < diepste) sub = SubPerioden(niveau + 1, diepste, lbOpNiveau3En4, teken, huidig, tot);
        perioden.push_back(
            {static_cast<Zodiac>(teken), Heerser(teken), huidig, tot, niveau, loslating, std::move(sub)});
        huidig = tot;
        teken = (teken + 1) % 12;
        ++aantal;
    }
    return perioden;
}

std::optional<ZRPeriode> ZodiacalReleasingService::ZoekActievePeriode(std::span<const ZRPeriode> perioden,
                                                                      DateTime moment)
{
    // The start is included and the end is not, so a moment on a shared boundary belongs to the
    // later period. Nested periods are not searched; a deeper level needs a call with its own
    // list.
    for (const auto& p : perioden)
        if (p.Start <= moment && moment < p.Eind) return p;
    return std::nullopt;
}

} // namespace vdv
