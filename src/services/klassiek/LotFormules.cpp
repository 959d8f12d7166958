/*
 * Holds the Arabic lot formulas as rows of three terms and turns one row into a longitude for a
 * chart. A row is picked by lot and tradition, its terms are adjusted for the father's lot and the
 * night, each term is resolved against the positions and cusps, and the three longitudes meet in
 * one sum modulo 360. Missing chart data travels as an empty optional and ends the calculation
 * without a result, while a lot without rows throws. The rows live in one shared table, and
 * references handed out point straight into it.
 */
#include "services/klassiek/LotFormules.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/LotBron.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

using L = ArabischLotSoort;
using T = LotTraditie;
using P = AstroPoint;
using B = LotBron;

std::string Bron(LotBron b)
{
    return std::string(LotBronCitaat(b));
}

std::string Samen(LotBron a, LotBron b)
{
    return Bron(a) + "; " + Bron(b);
}

// Row order carries meaning, because ZoekDefinitie falls back on the first row of a lot. A new
// tradition therefore goes below the row that must stay the fallback: Kinderen asked for in
// Firmicus has no row of its own and gets the ArabischLatijns one, with Saturnus, Jupiter and the
// night reversal.
std::vector<LotDefinitie> BouwTabel()
{
    const LotTerm asc = LotTerm::Asc();
    auto van = [](P p) { return LotTerm::Van(p); };
    return {
        {L::Vader, T::ArabischLatijns, asc, van(P::Saturnus), van(P::Zon), true, Samen(B::BiruniHuizen, B::Bonatti)},
        {L::Kinderen, T::ArabischLatijns, asc, van(P::Saturnus), van(P::Jupiter), true,
         Samen(B::BiruniHuizen, B::AbuMashar)},
        {L::Kinderen, T::Hellenistisch, asc, van(P::Saturnus), van(P::Jupiter), false, Bron(B::DorotheusKinderen)},
        {L::Kinderen, T::Vazud, asc, van(P::Jupiter), van(P::Mars), false, Bron(B::LillyVijfdeHuis)},
        {L::Ziekte, T::ArabischLatijns, asc, van(P::Mars), van(P::Saturnus), true, Samen(B::BiruniHuizen, B::Bonatti)},
        {L::Huwelijk, T::ArabischLatijns, asc, van(P::Venus), van(P::Saturnus), false, Bron(B::BiruniHuizen)},
        {L::Huwelijk, T::Firmicus, asc, van(P::Venus), van(P::Saturnus), true, Bron(B::Firmicus)},
        {L::Dood, T::ArabischLatijns, van(P::Saturnus), LotTerm::Cusp(8), van(P::Maan), false,
         Samen(B::BiruniHuizen, B::Bonatti)},
        {L::Reis, T::ArabischLatijns, asc, LotTerm::Cusp(9), LotTerm::Heer(9), false, Bron(B::BiruniHuizen)},
        {L::Reis, T::Davuvi, asc, van(P::Mars), van(P::Saturnus), false, Bron(B::ValensReizen)},
        {L::Reis, T::Firmicus, asc, van(P::Mars), van(P::Zon), false, Bron(B::Firmicus)},
        {L::Carriere, T::ArabischLatijns, asc, van(P::Maan), van(P::Saturnus), false,
         Samen(B::BiruniHuizen, B::Bonatti)},
        {L::Vrienden, T::ArabischLatijns, asc, van(P::Mercurius), van(P::Maan), false, Bron(B::BiruniHuizen)},
        {L::Vrienden, T::Firmicus, asc, van(P::Mercurius), van(P::Jupiter), true, Bron(B::Firmicus)},
        {L::Vijanden, T::ArabischLatijns, asc, van(P::Mars), van(P::Saturnus), false,
         Samen(B::BiruniHuizen, B::Bonatti)},
        {L::Vijanden, T::Hermes, asc, LotTerm::Cusp(12), LotTerm::Heer(12), false, Bron(B::HermesVolgensBiruni)},
        {L::Geest, T::ArabischLatijns, asc, van(P::Zon), van(P::Maan), true, Samen(B::Paulus, B::BiruniHuizen)},
        {L::HuwelijkManDavuvi, T::Davuvi, asc, van(P::Venus), van(P::Zon), false, Bron(B::ValensHuwelijkMan)},
        {L::LiefdeAlBiruni, T::ArabischLatijns, asc, LotTerm::Geest(), LotTerm::Fortuin(), true,
         Bron(B::BiruniPlaneten)},
        {L::Geloof, T::ArabischLatijns, asc, van(P::Mercurius), van(P::Maan), true, Samen(B::BiruniHuizen, B::Bonatti)},
        {L::NoodzaakDavuvi, T::Davuvi, asc, LotTerm::Fortuin(), LotTerm::Geest(), true, Bron(B::ValensNoodzaak)},
        {L::ErosPaulus, T::Hellenistisch, asc, van(P::Venus), LotTerm::Geest(), true, Bron(B::Paulus)},
        {L::NoodzaakPaulus, T::Hellenistisch, asc, LotTerm::Fortuin(), van(P::Mercurius), true, Bron(B::Paulus)},
    };
}

// The longitude is passed on as it stands; a value that is not finite is caught only after the
// final sum.
std::optional<double> Lengte(std::span<const PuntPositie> posities, AstroPoint punt)
{
    PuntPositie p;
    if (!PuntPositieExtensions::TryFindByPunt(posities, punt, p)) return std::nullopt;
    return p.Longitude;
}

// Matches on the house number and not on the index, so the cusps may come in any order and the
// list may be partial.
std::optional<double> Cusp(std::span<const HuisCusp> huizen, int huis)
{
    for (const auto& c : huizen)
        if (c.Huis == huis) return c.Longitude;
    return std::nullopt;
}

// Resolves one term to a longitude. Fortuin and Geest are calculated here from Sun and Moon
// without consulting the table, so a row's NachtOmkeren swaps their places in the sum but does not
// change their own day or night form.
std::optional<double> BerekenTerm(const LotTerm& term, std::span<const PuntPositie> posities,
                                  std::span<const HuisCusp> huizen, bool isDag, double ascendant)
{
    switch (term.Soort) {
    case LotTermSoort::Ascendant:
        return ascendant;
    case LotTermSoort::Punt:
        return Lengte(posities, term.Punt);
    case LotTermSoort::Fortuin:
    case LotTermSoort::Geest: {
        const auto zon = Lengte(posities, AstroPoint::Zon);
        const auto maan = Lengte(posities, AstroPoint::Maan);
        if (!zon || !maan) return std::nullopt;
        // Fortune by day goes from the Sun to the Moon, Spirit the other way; both swap at night.
        const bool zonNaarMaan = (term.Soort == LotTermSoort::Fortuin) == isDag;
        // With ascendant 100, Sun 40 and Moon 70, Fortuin by day is 100 + 70 - 40 = 130 and Geest
        // is 100 + 40 - 70 = 70. At night the two results change places.
        return zonNaarMaan ? LotFormules::Bereken(ascendant, *maan, *zon)
                           : LotFormules::Bereken(ascendant, *zon, *maan);
    }
    case LotTermSoort::Cusp:
        return Cusp(huizen, term.Huis);
    // Goes from cusp to sign to traditional ruler to the place of that ruler, and gives none as
    // soon as one link fails. A cusp at 215 lies in Scorpio, so the term becomes the longitude of
    // Mars.
    case LotTermSoort::HeerVanCusp: {
        const auto cusp = Cusp(huizen, term.Huis);
        if (!cusp) return std::nullopt;
        const auto teken = ZodiacHelper::TekenVan(*cusp);
        if (!teken) return std::nullopt;
        const auto heer = EssentieleDigniteiten::TraditioneleHeerser(*teken);
        if (!heer) return std::nullopt;
        return Lengte(posities, *heer);
    }
    }
    return std::nullopt;
}

} // namespace

// The remainder of fmod keeps the sign of the sum, hence the correction below zero: 10 + 20 - 50 =
// -20 becomes 340, while 350 + 100 - 30 = 420 becomes 60. Finite inputs whose sum overflows also
// end as NaN, since fmod of infinity is NaN and both comparisons are then false.
double LotFormules::Bereken(double basis, double plus, double min) noexcept
{
    if (!std::isfinite(basis) || !std::isfinite(plus) || !std::isfinite(min))
        return std::numeric_limits<double>::quiet_NaN();
    const double som = std::fmod(basis + plus - min, 360.0);
    const double lot = som < 0.0 ? som + 360.0 : som;
    return lot >= 360.0 ? 0.0 : lot; // a tiny negative remainder plus 360 can round to 360
}

const std::vector<LotDefinitie>& LotFormules::Tabel()
{
    // Initialisation of a local static happens once even when threads arrive together, and the
    // vector lives until the program ends, which keeps the references from ZoekDefinitie valid.
    static const std::vector<LotDefinitie> tabel = BouwTabel();
    return tabel;
}

std::vector<LotDefinitie> LotFormules::DefinitiesVoor(ArabischLotSoort lot)
{
    std::vector<LotDefinitie> rijen;
    for (const auto& d : Tabel())
        if (d.Lot == lot) rijen.push_back(d);
    // The sort works on copies, so the table keeps its fallback order. The first row returned here
    // need not be the row ZoekDefinitie falls back on.
    std::stable_sort(rijen.begin(), rijen.end(), [](const LotDefinitie& a, const LotDefinitie& b) {
        return AlsGetal(a.Traditie) < AlsGetal(b.Traditie);
    });
    return rijen;
}

const LotDefinitie& LotFormules::ZoekDefinitie(ArabischLotSoort lot, LotTraditie traditie)
{
    const LotDefinitie* eerste = nullptr;
    for (const auto& d : Tabel()) {
        if (d.Lot != lot) continue;
        if (d.Traditie == traditie) return d;
        // Remembers only the first row of the lot; the loop goes on because an exact tradition may
        // still follow.
        if (!eerste) eerste = &d;
    }
    if (!eerste) throw OngeldigeBewerkingFout("Er is geen formule voor het lot " + NaamOfGetal(lot) + ".");
    return *eerste;
}

std::optional<LotUitkomst> LotFormules::BerekenUitkomst(ArabischLotSoort lot, LotTraditie traditie,
                                                        std::span<const PuntPositie> posities,
                                                        std::span<const HuisCusp> huizen, bool isDag, double ascendant)
{
    const LotDefinitie& definitie = ZoekDefinitie(lot, traditie);
    // The terms are copied next to the definition so that the substitution and the swap below
    // change only these copies.
    LotUitkomst uit{.Definitie = definitie,
                    .Basis = definitie.Basis,
                    .Plus = definitie.Plus,
                    .Min = definitie.Min,
                    .Bron = definitie.Bron};
    bool omkeren = definitie.NachtOmkeren;

    // The father: Saturn under the Sun's beams gives way to Jupiter, with the night reversal.
    if (lot == ArabischLotSoort::Vader) {
        // If Saturn or the Sun is absent the substitution is skipped, and the lot still comes out
        // as none because its own formula needs both.
        const auto saturnus = Lengte(posities, AstroPoint::Saturnus);
        const auto zon = Lengte(posities, AstroPoint::Zon);
        if (saturnus && zon) {
            // The limit is strict, so a distance of exactly 15 keeps Saturn. Only Plus is
            // replaced: with ascendant 10, Sun 110, Saturn 100 and Jupiter 200 the lot is 10 + 200
            // - 110 = 100 by day and 10 + 110 - 200 = -80, thus 280, at night.
            if (AccidenteleWaardigheidService::HoekAfstand(*saturnus, *zon) < 15.0) {
                uit.Plus = LotTerm::Van(AstroPoint::Jupiter);
                omkeren = true;
                uit.Bron = Samen(B::DorotheusVader, B::BiruniHuizen);
                uit.IsTerugval = true;
            }
        }
    }
    // Has to follow the substitution, which writes to Plus; swapping first would make Jupiter
    // replace the Sun instead of Saturn.
    if (omkeren && !isDag) {
        std::swap(uit.Plus, uit.Min);
        uit.Omgekeerd = true;
    }

    const auto basis = BerekenTerm(uit.Basis, posities, huizen, isDag, ascendant);
    const auto plus = BerekenTerm(uit.Plus, posities, huizen, isDag, ascendant);
    const auto min = BerekenTerm(uit.Min, posities, huizen, isDag, ascendant);
    if (!basis || !plus || !min) return std::nullopt;
    uit.Longitude = Bereken(*basis, *plus, *min);
    // A term can be present and still be NaN or infinite, which the optional test above lets
    // through.
    if (!std::isfinite(uit.Longitude)) return std::nullopt;
    return uit;
}

} // namespace vdv
