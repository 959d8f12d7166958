/*
 * Directs releasing points through the terms of the zodiac and turns the arcs into ages and dates.
 * Bereken prepares the chart once as a Voorbereiding, and for each releaser BerekenVoorLoslater
 * collects the ages at which term boundaries are reached, sorts them and makes a period of each
 * neighbouring pair, with partners and nested rounds if asked for. BepaalLevensduur uses the same
 * preparation and the same arcs, but first has BepaalHyleg choose the releaser and then directs it
 * to the malefics and the Descendant. Angles are in degrees, ages in years from birth and dates in
 * UTC.
 */
#include "services/tijdsheren/CircumambulatieService.h"

#include "core/calculation/DirectieWiskunde.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/calculation/PointCatalog.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/LotFormules.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

// Length in years of a round at levels 1 to 3: one year, 28 days and a twelfth of 28 days, so
// twelve rounds of level 3 fill one of level 2.
constexpr double RondeEenheid[] = {1.0, 28.0 / TijdsheerTijd::JaarDagen, 2.3333333333333335 / TijdsheerTijd::JaarDagen};

bool IsHylegHuis(int huis)
{
    return huis == 1 || huis == 7 || huis == 9 || huis == 10 || huis == 11;
}

} // namespace

// The chart as the directions measure it: moved into the terms' zodiac when sidereal,
// with the obliquity, the right ascension of the Midheaven and the two lots.
struct CircumambulatieService::Voorbereiding {
    // An own copy, because the constructor may shift the longitudes and the caller's positions
    // must stay as they are.
    std::vector<PuntPositie> Posities;
    std::optional<PuntPositie> Zon, Maan;
    // Breedte is the geographic latitude, not that of a planet. Fortuin and Geest stay 0 when the
    // Sun or Moon is missing, so Zon and Maan must be checked before a lot is used.
    double Ascendant = 0, Midhemel = 0, Obliquiteit = 0, Ramc = 0, Fortuin = 0, Geest = 0, Breedte = 0;
    DateTime Geboorte;

    Voorbereiding(std::span<const PuntPositie> posities, const DateTimeOffset& geboorte, bool isDagVoorLots,
                  double ascendant, double midhemel, double breedte, double siderisch, double zodiacOffset)
        : Posities(posities.begin(), posities.end()), Ascendant(ascendant), Midhemel(midhemel), Breedte(breedte),
          Geboorte(geboorte.UtcDateTime())
    {
        // A `siderisch` of 0 means no shift at all, and `zodiacOffset` is then ignored. With 24
        // and 4 the shift is 20, which takes a longitude of 350 to 10.
        if (siderisch != 0.0) {
            const double verschuiving = siderisch - zodiacOffset;
            for (auto& p : Posities) p.Longitude = HoekWiskunde::Normaliseer360(p.Longitude + verschuiving);
            Ascendant = HoekWiskunde::Normaliseer360(Ascendant + verschuiving);
            Midhemel = HoekWiskunde::Normaliseer360(Midhemel + verschuiving);
        }
        // Everything from here on is derived from the shifted values, so the shift has to come
        // first: the right ascension uses the shifted Midheaven, and the lookups and lots use the
        // shifted positions.
        Obliquiteit = HoekWiskunde::GemiddeldeObliquiteit(HoekWiskunde::NaarJulianDag(geboorte));
        Ramc = DirectieWiskunde::EclipticaNaarEquatoriaal(Midhemel, 0.0, Obliquiteit).Ra;
        Zon = PuntPositieExtensions::FindByPunt(Posities, AstroPoint::Zon);
        Maan = PuntPositieExtensions::FindByPunt(Posities, AstroPoint::Maan);
        if (Zon && Maan) {
            // The two lots take the Sun and Moon in opposite order, and night reverses both;
            // Fortune by night therefore has the arguments of Spirit by day.
            Fortuin = isDagVoorLots ? LotFormules::Bereken(Ascendant, Maan->Longitude, Zon->Longitude)
                                    : LotFormules::Bereken(Ascendant, Zon->Longitude, Maan->Longitude);
            Geest = isDagVoorLots ? LotFormules::Bereken(Ascendant, Zon->Longitude, Maan->Longitude)
                                  : LotFormules::Bereken(Ascendant, Maan->Longitude, Zon->Longitude);
        }
    }

    // Longitude and latitude of a releaser.
    std::pair<double, double> Punt(CircumambulatieLoslater l) const
    {
        // Only the Sun and Moon carry a latitude; the angles and lots are taken on the ecliptic. A
        // missing luminary yields 0°, which looks like a real longitude, so callers test for it
        // first.
        switch (l) {
        case CircumambulatieLoslater::Midhemel:
            return {Midhemel, 0};
        case CircumambulatieLoslater::Zon:
            return Zon ? std::pair{Zon->Longitude, Zon->Latitude} : std::pair{0.0, 0.0};
        case CircumambulatieLoslater::Maan:
            return Maan ? std::pair{Maan->Longitude, Maan->Latitude} : std::pair{0.0, 0.0};
        case CircumambulatieLoslater::LotVanFortuin:
            return {Fortuin, 0};
        case CircumambulatieLoslater::LotVanGeest:
            return {Geest, 0};
        default:
            return {Ascendant, 0};
        }
    }

    // The arc of direction from the releaser to a longitude; none where it is undefined.
    std::optional<double> Boog(CircumambulatieLoslater l, DirectieCoordinaat coordinaat, double doel) const
    {
        const auto [lengte, breedte] = Punt(l);
        if (l == CircumambulatieLoslater::Midhemel) {
            // The Midheaven is directed by right ascension alone, whatever the coordinate choice.
            // Normalising keeps the arc from going negative: from a Ramc of 350 a target at 10
            // gives 20, and one at 340 gives 350, nearly a full turn.
            return HoekWiskunde::Normaliseer360(DirectieWiskunde::EclipticaNaarEquatoriaal(doel, 0.0, Obliquiteit).Ra -
                                                Ramc);
        }
        // Mundane directions exist here for the Sun and Moon only; other releasers fall through to
        // the zodiacal arc even when mundane coordinates are chosen.
        if ((l == CircumambulatieLoslater::Zon || l == CircumambulatieLoslater::Maan) &&
            coordinaat != DirectieCoordinaat::InZodiaco) {
            return DirectieWiskunde::BerekenDirectieBoog(coordinaat == DirectieCoordinaat::InMundoMetBreedte, lengte,
                                                         breedte, doel, Breedte, Obliquiteit, Ramc);
        }
        // The releaser's own latitude is not passed on, so it counts only in the mundane branch
        // above; Breedte here is that of the place.
        return DirectieWiskunde::BoogVerschil(lengte, doel, Breedte, Obliquiteit);
    }

    DateTime Op(double jaren) const { return Geboorte + TijdsheerTijd::Jaren(jaren); }
};

namespace {

double Jaren(const CircumambulatieOpties& o, double boog)
{
    // The Placidus key needs the function supplied in the options; without it the key's number
    // goes to BoogNaarJaren like the others.
    if (o.Sleutel == CircumambulatieSleutel::Placidus && o.PlacidusSleutel) return o.PlacidusSleutel(boog);
    return DirectieWiskunde::BoogNaarJaren(AlsGetal(o.Sleutel), boog);
}

AstroPoint Verdeler(const CircumambulatieOpties& o, bool isDag, double lengte)
{
    // Saturn stands in when the table gives no lord for the longitude, so a period always has one.
    return EssentieleDigniteiten::TermHeerser(o.Grenzen, isDag, lengte).value_or(AstroPoint::Saturnus);
}

// 95 gives 5. A longitude exactly on a sign boundary belongs to the next sign, so 60 gives 0 and
// not 30.
double GraadInTeken(double lengte)
{
    return lengte - 30.0 * std::floor(lengte / 30.0);
}

// Gathers the releaser's contacts with the classical planets over the whole span of ages;
// BerekenVoorLoslater divides them over the periods afterwards.
std::vector<PartnerContact> Partners(const CircumambulatieService::Voorbereiding& v, CircumambulatieLoslater l,
                                     const CircumambulatieOpties& o)
{
    std::vector<PartnerContact> contacten;
    const bool luminair = l == CircumambulatieLoslater::Zon || l == CircumambulatieLoslater::Maan;
    const bool inMundo = o.Coordinaat != DirectieCoordinaat::InZodiaco;
    // Mundane rays need all three: the option, mundane coordinates and a luminary as releaser.
    // Otherwise the aspect points are laid out on the ecliptic and each is directed through Boog.
    const bool mundaan = o.Stralen == PartnerStralen::Mundaan && inMundo && luminair;
    const auto [lengte, breedte] = v.Punt(l);
    for (AstroPoint planeet : PointCatalog::KlassiekePlaneten()) {
        const auto positie = PuntPositieExtensions::FindByPunt(v.Posities, planeet);
        if (!positie) continue;
        std::vector<DirectieWiskunde::AspectDrietal> bogen;
        if (mundaan) {
            // Where no directions can be calculated the list stays empty and the planet simply
            // adds no contacts.
            if (auto d = DirectieWiskunde::BerekenAspectDirecties(o.Coordinaat == DirectieCoordinaat::InMundoMetBreedte,
                                                                  lengte, breedte, positie->Longitude, v.Breedte,
                                                                  v.Obliquiteit, v.Ramc))
                bogen = std::move(*d);
        } else {
            for (const auto& punt : DirectieWiskunde::AspectPunten(positie->Longitude)) {
                if (const auto boog = v.Boog(l, o.Coordinaat, punt.Waarde))
                    bogen.push_back({*boog, punt.Aspect, punt.Vlag});
            }
        }
        for (const auto& b : bogen) {
            const double y = Jaren(o, b.Waarde);
            // Written as a negation so that a NaN age is dropped too. An age of 0, an aspect
            // already exact at birth, is no contact either.
            if (!(y > 0.0 && y <= o.MaxLeeftijd)) continue;
            contacten.push_back({planeet, b.Aspect, b.Aspect == AspectType::Conjunctie, b.Vlag, y, v.Op(y)});
        }
    }
    return contacten;
}

// Rounds of 30° per unit of the level over the ages [van, tot); only the active round
// gets the rounds of the next level.
std::vector<CircumambulatiePeriode> Ronden(const CircumambulatieService::Voorbereiding& v, CircumambulatieLoslater l,
                                           const CircumambulatieOpties& o, bool isDag, DateTime referentie,
                                           double start, int niveau, double van, double tot)
{
    std::vector<CircumambulatiePeriode> ronden;
    // Ends the recursion: the active round of level 3 asks for level 4 and gets an empty list.
    if (niveau < 1 || niveau > 3) return ronden;
    const double u = RondeEenheid[niveau - 1];
    // `i` numbers the rounds from birth, not from `van`, at the deeper levels too. With a unit of
    // 1 and ages 2.5 to 4.2 it takes 2, 3 and 4, giving [2.5, 3), [3, 4) and [4, 4.2) at 60°, 90°
    // and 120° from the start. The first and last round are cut to the enclosing period.
    for (double i = std::floor(van / u); i < std::ceil(tot / u); i += 1.0) {
        const double a = std::max(i * u, van);
        const double b = std::min((i + 1.0) * u, tot);
        // Drops a round of which nothing is left after cutting, as rounding in the divisions can
        // produce.
        if (!(a < b)) continue;
        const double punt = HoekWiskunde::Normaliseer360(start + 30.0 * i);
        // A round covers its whole sign, hence 0 to 30, while its divisor is the term lord of the
        // exact point within that sign.
        CircumambulatiePeriode r{.Loslater = l,
                                 .Teken = ZodiacHelper::TekenVan(punt).value_or(Zodiac::Ram),
                                 .Verdeler = Verdeler(o, isDag, punt),
                                 .VanGraad = 0,
                                 .TotGraad = 30,
                                 .Start = v.Op(a),
                                 .Eind = v.Op(b),
                                 .VanLeeftijd = a,
                                 .TotLeeftijd = b};
        // The end is exclusive and each round begins where the one before it ends, so at most one
        // in the list is active.
        r.IsActief = r.Start <= referentie && referentie < r.Eind;
        if (r.IsActief) r.SubPerioden = Ronden(v, l, o, isDag, referentie, start, niveau + 1, a, b);
        ronden.push_back(std::move(r));
    }
    return ronden;
}

// The lots need both luminaries and so appear here and in VraagtMaan; the Ascendant and Midheaven
// need neither.
bool VraagtZon(CircumambulatieLoslater l)
{
    return l == CircumambulatieLoslater::Zon || l == CircumambulatieLoslater::LotVanFortuin ||
           l == CircumambulatieLoslater::LotVanGeest;
}

bool VraagtMaan(CircumambulatieLoslater l)
{
    return l == CircumambulatieLoslater::Maan || l == CircumambulatieLoslater::LotVanFortuin ||
           l == CircumambulatieLoslater::LotVanGeest;
}

} // namespace

CircumambulatieService::CircumambulatieService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<CircumambulatiePeriode> CircumambulatieService::BerekenVoorLoslater(const Voorbereiding& v,
                                                                                CircumambulatieLoslater loslater,
                                                                                const CircumambulatieOpties& opties,
                                                                                bool isDag,
                                                                                DateTime referentieUtc) const
{
    // The terms are read in a zodiac set back by the ayanamsha, while arcs are measured in that of
    // the chart. A releaser at 100 with an ayanamsha of 24 becomes 76, and a boundary found at 80
    // is directed to as 104; the two corrections must stay paired.
    const double s = HoekWiskunde::Normaliseer360(v.Punt(loslater).first - opties.Ayanamsha);
    // The first milestone is the releaser's own place at age 0, so the first period starts at
    // birth, part way through a term.
    std::vector<std::pair<double, double>> mijlpalen = {{s, 0.0}};
    for (double grens : EssentieleDigniteiten::TermGrenzenInBoog(opties.Grenzen, isDag, s, 360.0)) {
        const auto boog = v.Boog(loslater, opties.Coordinaat, HoekWiskunde::Normaliseer360(grens + opties.Ayanamsha));
        // A boundary without an arc yields no milestone, so the stretches on either side of it
        // become one period.
        if (!boog) {
            logger_->Info("[Circumambulatie] Termgrens op " + FormatteerGetal(grens, "F2", Cultuur::Huidig()) +
                          "° overgeslagen (circumpolair) voor loslater " + NaamOfGetal(loslater) + ".");
            continue;
        }
        const double y = Jaren(opties, *boog);
        // Boundaries beyond the maximum age are dropped and nothing is put in their place: the
        // last period ends at the last boundary reached, not at MaxLeeftijd. If none is reached,
        // there are no periods.
        if (y > 0.0 && y <= opties.MaxLeeftijd) mijlpalen.emplace_back(grens, y);
    }
    // Boundaries come in zodiacal order, but their ages need not rise with it. Sorting by age is
    // what makes neighbouring milestones into periods that join without gaps or negative lengths.
    std::stable_sort(mijlpalen.begin(), mijlpalen.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });

    const std::vector<PartnerContact> partners =
        opties.ToonPartners ? Partners(v, loslater, opties) : std::vector<PartnerContact>{};

    std::vector<CircumambulatiePeriode> perioden;
    for (std::size_t i = 0; i + 1 < mijlpalen.size(); ++i) {
        const auto [b1, y1] = mijlpalen[i];
        const auto [b2, y2] = mijlpalen[i + 1];
        // The middle of the stretch decides sign and divisor, since the end points lie on
        // boundaries between two terms. From 76 to 80 the term at 78 is looked up.
        const double midden = HoekWiskunde::Middelpunt(b1, b2);
        CircumambulatiePeriode p{.Loslater = loslater,
                                 .Teken = ZodiacHelper::TekenVan(midden).value_or(Zodiac::Ram),
                                 .Verdeler = Verdeler(opties, isDag, midden),
                                 .VanGraad = GraadInTeken(b1),
                                 .TotGraad = GraadInTeken(b2),
                                 .Start = v.Op(y1),
                                 .Eind = v.Op(y2),
                                 .VanLeeftijd = y1,
                                 .TotLeeftijd = y2};
        p.IsActief = p.Start <= referentieUtc && referentieUtc < p.Eind;
        std::vector<PartnerContact> binnen;
        // The end is exclusive, so a contact that falls exactly on a boundary goes to the later
        // period and is not listed twice. Contacts after the last period are left out.
        for (const auto& c : partners)
            if (y1 <= c.Leeftijd && c.Leeftijd < y2) binnen.push_back(c);
        p.Partners = std::move(binnen);
        // Passes the releaser's starting place and not that of this period, because rounds keep
        // counting from birth across the term boundaries.
        if (opties.ToonGenesteRonden) p.SubPerioden = Ronden(v, loslater, opties, isDag, referentieUtc, s, 1, y1, y2);
        perioden.push_back(std::move(p));
    }
    return perioden;
}

std::vector<CircumambulatiePeriode>
CircumambulatieService::Bereken(std::span<const PuntPositie> posities, const DateTimeOffset& geboorte, bool isDag,
                                bool isDagVoorLots, const CircumambulatieOpties& opties, DateTime referentieUtc,
                                double ascendant, double midhemel, double geografischeBreedte, double siderischeOffset,
                                double zodiacOffset) const
{
    const Voorbereiding v(posities, geboorte, isDagVoorLots, ascendant, midhemel, geografischeBreedte, siderischeOffset,
                          zodiacOffset);
    std::vector<CircumambulatiePeriode> alle;
    for (CircumambulatieLoslater l : opties.Loslaters) {
        // Without this test a releaser with a missing luminary would be directed from 0° and give
        // plausible but meaningless periods.
        if ((VraagtZon(l) && !v.Zon) || (VraagtMaan(l) && !v.Maan)) {
            logger_->Waarschuwing("[Circumambulatie] Loslater " + NaamOfGetal(l) +
                                  " overgeslagen — benodigde luminair ontbreekt.");
            continue;
        }
        auto perioden = BerekenVoorLoslater(v, l, opties, isDag, referentieUtc);
        alle.insert(alle.end(), std::make_move_iterator(perioden.begin()), std::make_move_iterator(perioden.end()));
    }
    // Groups the periods by the number of the releaser, not by the order in the options, and by
    // age within a group.
    std::stable_sort(alle.begin(), alle.end(), [](const CircumambulatiePeriode& a, const CircumambulatiePeriode& b) {
        if (a.Loslater != b.Loslater) return AlsGetal(a.Loslater) < AlsGetal(b.Loslater);
        return a.VanLeeftijd < b.VanLeeftijd;
    });
    return alle;
}

HylegElectie CircumambulatieService::BepaalHyleg(std::span<const PuntPositie> posities, bool isDag, bool isDagVoorLots,
                                                 std::span<const HuisCusp> cusps, int syzygyType,
                                                 double ascendant) const
{
    // The fallback throughout: the light of the sect, used when a luminary or the cusps are
    // missing and when no candidate qualifies.
    const HylegElectie sectLicht = isDag ? HylegElectie{AstroPoint::Zon, CircumambulatieLoslater::Zon, {}}
                                         : HylegElectie{AstroPoint::Maan, CircumambulatieLoslater::Maan, {}};
    const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
    const auto maan = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan);
    // This early return leaves the list of candidates empty; the later ones fill it.
    if (!zon || !maan) {
        logger_->Waarschuwing("[Circumambulatie] BepaalHyleg: Zon of Maan ontbreekt in posities.");
        return sectLicht;
    }
    const double fortuin = isDagVoorLots ? LotFormules::Bereken(ascendant, maan->Longitude, zon->Longitude)
                                         : LotFormules::Bereken(ascendant, zon->Longitude, maan->Longitude);
    // Type 1 puts forward the Lot of Fortune; every other value, unknown ones included, puts
    // forward the Ascendant.
    const std::pair<AstroPoint, double> syzygyPunt =
        syzygyType == 1 ? std::pair{AstroPoint::ParsFortunae, fortuin} : std::pair{AstroPoint::Ascendant, ascendant};

    // The order is the ranking: the light of the sect, the other light, the ruler of the sect
    // light's sign, the syzygy point, and last the Ascendant by day or Fortune by night. The first
    // one in a suitable house wins, so moving a line changes the outcome.
    std::vector<std::pair<AstroPoint, double>> kandidaten;
    const auto& eerste = isDag ? *zon : *maan;
    const auto& tweede = isDag ? *maan : *zon;
    kandidaten.emplace_back(eerste.Punt, eerste.Longitude);
    kandidaten.emplace_back(tweede.Punt, tweede.Longitude);
    if (const auto teken = ZodiacHelper::TekenVan(eerste.Longitude)) {
        if (const auto heer = EssentieleDigniteiten::TraditioneleHeerser(*teken)) {
            // The ruler takes part only if the chart holds its position.
            if (const auto p = PuntPositieExtensions::FindByPunt(posities, *heer))
                kandidaten.emplace_back(p->Punt, p->Longitude);
        }
    }
    kandidaten.push_back(syzygyPunt);
    kandidaten.emplace_back(isDag ? std::pair{AstroPoint::Ascendant, ascendant}
                                  : std::pair{AstroPoint::ParsFortunae, fortuin});

    std::vector<std::pair<AstroPoint, double>> uniek;
    // The same point can come in twice: the Sun by day in Leo is its own ruler, and the Ascendant
    // may be both syzygy point and last candidate. The first keeps its higher rank. NaN is
    // compared separately because it never equals itself.
    for (const auto& k : kandidaten) {
        const bool dubbel = std::any_of(uniek.begin(), uniek.end(), [&](const auto& u) {
            return u.first == k.first && (u.second == k.second || (std::isnan(u.second) && std::isnan(k.second)));
        });
        if (!dubbel) uniek.push_back(k);
    }
    std::vector<AstroPoint> namen;
    for (const auto& [p, l] : uniek) namen.push_back(p);

    HylegElectie uit = sectLicht;
    uit.Kandidaten = namen;
    if (cusps.empty()) {
        logger_->Info("[Circumambulatie] BepaalHyleg: geen huisgegevens beschikbaar — val terug op sect-licht.");
        return uit;
    }
    for (const auto& [p, l] : uniek) {
        if (!IsHylegHuis(HuisHeerschappij::BepaalHuis(cusps, nullptr, l))) continue;
        uit.Hyleg = p;
        // A planet that enters as sign ruler has no releaser of its own, so it is directed from
        // the Ascendant while Hyleg still names the planet.
        uit.AlsLoslater = p == AstroPoint::Zon            ? CircumambulatieLoslater::Zon
                          : p == AstroPoint::Maan         ? CircumambulatieLoslater::Maan
                          : p == AstroPoint::ParsFortunae ? CircumambulatieLoslater::LotVanFortuin
                                                          : CircumambulatieLoslater::Ascendant;
        return uit;
    }
    return uit;
}

LevensduurResultaat CircumambulatieService::BepaalLevensduur(
    std::span<const PuntPositie> posities, const DateTimeOffset& geboorte, bool isDag, bool isDagVoorLots,
    std::span<const HuisCusp> cusps, int syzygyType, double ascendant, double midhemel, double geografischeBreedte,
    double siderischeOffset, double zodiacOffset, const CircumambulatieOpties& opties) const
{
    // The hyleg is judged on the positions as passed in, before the sidereal shift, because the
    // cusps are not shifted either. The arcs below use the shifted copy in `v`.
    LevensduurResultaat uit{.Hyleg = BepaalHyleg(posities, isDag, isDagVoorLots, cusps, syzygyType, ascendant)};
    const Voorbereiding v(posities, geboorte, isDagVoorLots, ascendant, midhemel, geografischeBreedte, siderischeOffset,
                          zodiacOffset);
    if (!v.Zon || !v.Maan) {
        logger_->Waarschuwing("[Circumambulatie] BepaalLevensduur: Zon of Maan ontbreekt — Lot-gebaseerde loslater "
                              "valt terug op 0°.");
    }
    const auto loslater = uit.Hyleg.AlsLoslater;
    // Only a missing releaser ends the calculation. If the other light is the one missing, it goes
    // on with the sect light that BepaalHyleg returned.
    if ((loslater == CircumambulatieLoslater::Zon && !v.Zon) ||
        (loslater == CircumambulatieLoslater::Maan && !v.Maan)) {
        logger_->Waarschuwing("[Circumambulatie] BepaalLevensduur: gekozen hyleg-loslater (sect-licht) ontbreekt in "
                              "posities — leeg resultaat.");
        return uit;
    }

    struct Doel {
        AstroPoint Punt;
        AspectType Aspect;
        double Lengte;
    };
    // Saturn and Mars count by body, both squares and opposition. These sums may fall outside 0 to
    // 360, such as 350 + 90 = 440, and are normalised to 80 just before the arc is taken.
    std::vector<Doel> doelen = {{AstroPoint::Descendant, AspectType::Conjunctie, v.Ascendant + 180.0}};
    for (AstroPoint m : {AstroPoint::Saturnus, AstroPoint::Mars}) {
        const auto p = PuntPositieExtensions::FindByPunt(v.Posities, m);
        if (!p) continue;
        doelen.push_back({m, AspectType::Conjunctie, p->Longitude});
        doelen.push_back({m, AspectType::Kwadrant, p->Longitude - 90.0});
        doelen.push_back({m, AspectType::Kwadrant, p->Longitude + 90.0});
        doelen.push_back({m, AspectType::Oppositie, p->Longitude + 180.0});
    }
    std::vector<AnaretaContact> contacten;
    for (const auto& d : doelen) {
        const auto boog = v.Boog(loslater, opties.Coordinaat, HoekWiskunde::Normaliseer360(d.Lengte));
        if (!boog) continue;
        const double y = Jaren(opties, *boog);
        if (y > 0.0 && y <= opties.MaxLeeftijd) contacten.push_back({d.Punt, d.Aspect, *boog, y});
    }
    // The stable sort leaves contacts of equal age in the order of `doelen`: the Descendant, then
    // Saturn, then Mars.
    std::stable_sort(contacten.begin(), contacten.end(), [](const AnaretaContact& a, const AnaretaContact& b) {
        if (std::isnan(a.Leeftijd)) return !std::isnan(b.Leeftijd);
        if (std::isnan(b.Leeftijd)) return false;
        return a.Leeftijd < b.Leeftijd;
    });
    // Without a contact inside the maximum age, the first anareta and the length of life keep
    // their initial values. The front has to be read before the list is moved into the result.
    if (!contacten.empty()) {
        uit.EersteAnareta = contacten.front();
        uit.LevensduurJaren = contacten.front().Leeftijd;
    }
    uit.AlleContacten = std::move(contacten);
    return uit;
}

} // namespace vdv
