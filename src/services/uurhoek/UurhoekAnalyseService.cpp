/*
 * Runs the complete judgement of a horary chart in one pass and returns it as a single record.
 * Analyseer first settles the shared facts, such as day or night and the house to be judged, then
 * collects the considerations, builds the significators and lets the later steps read what the
 * earlier ones stored. The order therefore matters: a prohibition removes a perfection before the
 * degrees to perfection are picked, and the timing rests on those degrees. A missing position
 * leaves its part of the record unset, while a non-finite Ascendant or a house outside 1 to 12
 * throws. The functions after Analyseer each derive one part from their arguments.
 */
#include "services/uurhoek/UurhoekAnalyseService.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"
#include "services/klassiek/AlmutenService.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/LotFormules.h"
#include "services/uurhoek/AngulaireSeparatieZoeker.h"
#include "services/uurhoek/ArabischePuntenBerekenaar.h"
#include "services/uurhoek/DeclinatieHelpers.h"
#include "services/uurhoek/DispositorKetenBouwer.h"
#include "services/uurhoek/KnoopScanner.h"
#include "services/uurhoek/LichtOverdrachtZoeker.h"
#include "services/uurhoek/NatuurlijkeSignificatoren.h"
#include "services/uurhoek/OmsingelingZoeker.h"
#include "services/uurhoek/ParallelDeclinatieZoeker.h"
#include "services/uurhoek/PerfectieZoeker.h"
#include "services/uurhoek/RadicaliteitChecker.h"
#include "services/uurhoek/SignificatorBouwer.h"
#include "services/uurhoek/TopicHinter.h"
#include "services/uurhoek/UurhoekHelpers.h"
#include "services/uurhoek/VasteSterScanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace vdv {

namespace {

using SignificatorSet = std::array<std::optional<SignificatorInfo>, 5>;

constexpr const char* TekstMaanVoid = "Maan void of course — de zaak komt niet tot stand";
constexpr const char* TekstMaanVoidZacht =
    "Maan void of course — maar in ♋/♉/♐/♓ (Lilly CA p122): zaak kan met vertraging alsnog tot stand komen";
constexpr const char* TekstViaCombusta = "Maan in Via Combusta (15° ♎ – 15° ♏)";
constexpr const char* TekstSaturnusHuis7 = "Saturnus in het 7e huis — astroloog kan zich vergissen (Lilly CA p121)";
// The 9th is the house of astrology itself: Saturn there clouds the astrologer's reading.
constexpr const char* TekstSaturnusHuis9 =
    "Saturnus in het 9e huis — horoscopische analyse kan vertroebeld zijn (9e = huis van de astrologie)";

// Sets the first of the two flags and clears the second, the reverse of the record made for the
// hard void Moon in Analyseer.
RadicaliteitCheck Waarschuwing(std::string tekst, RadicaliteitCheckSoort soort,
                               std::optional<AstroPoint> punt = std::nullopt)
{
    return RadicaliteitCheck{std::move(tekst), true, false, soort, punt, 0.0};
}

// Searches by house number and not by place in the list, so the order of the cusps does not
// matter. The pointer refers to the caller's list and is valid as long as that list is; it is null
// when the house is not there.
const HuisCusp* CuspVan(std::span<const HuisCusp> huizen, int huis)
{
    const auto it = std::find_if(huizen.begin(), huizen.end(), [huis](const HuisCusp& c) { return c.Huis == huis; });
    return it != huizen.end() ? &*it : nullptr;
}

bool IsMalefiek(AstroPoint p)
{
    return p == AstroPoint::Mars || p == AstroPoint::Saturnus;
}

// The Moon's next or previous aspect: the closest major aspect, applying or separating,
// to one of the six other classical planets.
std::optional<std::tuple<AstroPoint, AspectType, double>> MaanAspect(std::span<const Aspect> aspecten, bool applying)
{
    std::optional<std::tuple<AstroPoint, AspectType, double>> beste;
    for (const Aspect& a : aspecten) {
        // The aspect list holds both directions and minor aspects too; what does not fit the
        // question is dropped before the partner is looked at.
        if (a.IsApplying != applying || !UurhoekHelpers::IsHoofdaspect(a.Type)) continue;
        AstroPoint partner{};
        if (a.PuntA == AstroPoint::Maan)
            partner = a.PuntB;
        else if (a.PuntB == AstroPoint::Maan)
            partner = a.PuntA;
        else
            continue;
        if (partner == AstroPoint::Maan || !UurhoekHelpers::IsTraditioneel(partner)) continue;
        // The size of the orb is compared without its sign, so that a negative orb is not taken
        // for the closest one.
        const double orb = std::abs(a.Orb);
        // On equal orbs the planet with the lower enum number wins, which makes the choice between
        // two planets independent of the order of the list.
        if (!beste || orb < std::get<2>(*beste) ||
            (orb == std::get<2>(*beste) && AlsGetal(partner) < AlsGetal(std::get<0>(*beste))))
            beste = std::make_tuple(partner, a.Type, orb);
    }
    return beste;
}

// The prohibition stands before the perfection of querent and quesited: their applying
// perfecting aspects are marked prohibited and no longer perfect.
void WeigerGeprohibeerdePerfectie(std::vector<SignificatorAspect>& aspecten, AstroPoint vrager, AstroPoint gevraagde)
{
    for (auto& s : aspecten) {
        // The pair may be stored either way round, so both orders are compared.
        const bool paar = (s.PuntA == vrager && s.PuntB == gevraagde) || (s.PuntA == gevraagde && s.PuntB == vrager);
        // Aspects of other pairs, such as the Moon with the quesited, keep their perfection.
        // Separating and refrained aspects, and those that did not perfect already, are left as
        // they are.
        if (!paar || !s.IsApplicerand || s.IsRefranatie || !s.HeeftPerfectie) continue;
        s.HeeftPerfectie = false;
        s.IsGeprohibeerd = true;
    }
}

} // namespace

UurhoekAnalyseService::UurhoekAnalyseService() : receptieDetector_(nullptr) {}

std::vector<VasteSterInstelling> UurhoekAnalyseService::BenodigdeVasteSterren()
{
    return VasteSterScanner::BenodigdeVasteSterren();
}

// The Ascendant, cusps and positions are in the zodiac of the chart. The zodiac, ayanamsa and
// offset arguments serve to take longitudes back to the tropical zodiac for the horizon and to
// work out the declinations.
UurhoekAnalyse UurhoekAnalyseService::Analyseer(
    std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
    double asc, int gevraagdeHuis, const std::optional<UurhoekAnalyseOpties>& optiesInvoer,
    std::optional<DateTime> chartTimeUtc, std::optional<double> geoBreedtegraad, std::optional<double> geoLengtegraad,
    std::optional<double> preNatalSyzygyLongitude, const std::map<std::string, double>& vasteSterren,
    const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& dagMomenten,
    std::optional<double> wareObliquiteitGraden, ZodiacSystem zodiac, double ayanamsaGraden, double zodiacOffset)
{
    // Validation and defaults.
    if (!std::isfinite(asc)) throw ArgumentFout("Ascendant moet een eindige waarde zijn.", "asc");
    if (gevraagdeHuis < 1 || gevraagdeHuis > 12)
        throw ArgumentBuitenBereikFout("Gevraagd huis moet tussen 1 en 12 liggen.", "gevraagdeHuis");
    // From here on the wrapped value is used, so the sign, the lots and the checks start from the
    // same Ascendant.
    asc = UurhoekHelpers::Normaliseer(asc);
    const UurhoekAnalyseOpties opties = optiesInvoer.value_or(UurhoekAnalyseOpties{});
    // Serves the declination parallels and the out-of-bounds search further down.
    const double obliquiteit = wareObliquiteitGraden.value_or(StandaardObliquiteit);

    // Too few cusps is an ordinary outcome with its own result, not an exception. The argument
    // checks come first, so a wrong house number throws even when the cusps are incomplete.
    if (huizen.size() < 12) return UurhoekAnalyse::HuizenOnvolledig(gevraagdeHuis);

    UurhoekAnalyse r;
    r.OrigineelGevraagdeHuis = gevraagdeHuis;
    r.AfgeleidVanafHuis = opties.AfgeleidVanafHuis;
    // The options can turn the house asked into another house to be judged. The cusp, its ruler,
    // the lot, the natural significators and the cusp aspects follow the judged house, so the two
    // numbers must not be mixed up.
    const int huis = opties.BeoordeeldHuis(gevraagdeHuis);
    r.GevraagdeHuis = huis;

    const auto positieVan = [posities](AstroPoint p) { return PuntPositieExtensions::FindByPunt(posities, p); };
    const auto maan = positieVan(AstroPoint::Maan);
    const auto zon = positieVan(AstroPoint::Zon);
    // A horary chart has a real moment and place: its angles, taken back to the tropical zodiac,
    // give its horizon.
    const auto midhemel = positieVan(AstroPoint::Midhemel);
    const auto tropisch = [&](double l) {
        return DeclinatieHelpers::TropischeLongitude(l, zodiac, ayanamsaGraden, zodiacOffset);
    };
    // Without a Midheaven there is no horizon, and the day test below gets NaN in its place.
    const std::optional<KaartHorizon> horizon =
        midhemel ? DagNachtBepaling::HorizonUitHoeken(tropisch(asc), tropisch(midhemel->Longitude)) : std::nullopt;
    // A chart without a Sun is treated as a night chart, which carries through to sect, dignities
    // and the Part of Fortune.
    const bool isDag = zon && DagNachtBepaling::IsDagkaart(
                                  zon->Longitude, asc,
                                  midhemel ? midhemel->Longitude : std::numeric_limits<double>::quiet_NaN(), horizon);
    const bool ptol = opties.GebruikPtolemaeischeTripliciteit;
    const bool indisch = opties.GebruikIndischeDecanaten;
    // Binds the Sun, day or night, the lists and the options once, so that the significators are
    // scored on the same footing. The callers differ in role and house alone.
    const auto bouw = [&](const PuntPositie& p, std::string rol, SignificatorRol soort, int rolHuis) {
        return SignificatorBouwer::Bouw(p, std::move(rol), zon, isDag, huizen, posities, ptol, indisch, soort, rolHuis);
    };

    // Considerations before judgement 1 to 7.
    std::vector<RadicaliteitCheck> checks;
    if (auto check = RadicaliteitChecker::CheckAscendant(asc)) {
        // With this option a blocking degree of the Ascendant is turned into a warning. The check
        // stays in the list, so it remains visible in the result.
        if (check->IsProblematisch && opties.OverwegingenBlokkerenNiet) {
            check->IsWaarschuwing = true;
            check->IsProblematisch = false;
        }
        checks.push_back(std::move(*check));
    }
    if (maan) {
        if (RadicaliteitChecker::IsMaanVoidOfCourse(*maan, aspecten, posities, opties.VoCAlleenPlaneten)) {
            // The milder verdict needs both the option and a suitable sign. For a void Moon
            // exactly one of the two flags below becomes true; for a Moon that is not void both
            // are left alone.
            const bool zacht = opties.VoCUitzonderingenKlassiek && RadicaliteitChecker::IsZachteVoCTeken(*maan);
            r.IsZachteVoC = zacht;
            r.IsHardeVoC = !zacht;
            if (zacht)
                checks.push_back(Waarschuwing(TekstMaanVoidZacht, RadicaliteitCheckSoort::MaanVoidOfCourseZacht));
            else
                checks.push_back(
                    RadicaliteitCheck{TekstMaanVoid, false, true, RadicaliteitCheckSoort::MaanVoidOfCourse});
        }
        if (RadicaliteitChecker::IsViaCombusta(&vasteSterren, opties.ViaCombustaIncludeArcturus, maan->Longitude))
            checks.push_back(Waarschuwing(TekstViaCombusta, RadicaliteitCheckSoort::MaanViaCombusta));
        if (auto c = RadicaliteitChecker::CheckMaanLaatsteGraden(*maan)) checks.push_back(std::move(*c));
        if (auto c = RadicaliteitChecker::CheckMaanZon(aspecten)) checks.push_back(std::move(*c));
    }
    if (const auto saturnus = positieVan(AstroPoint::Saturnus)) {
        const auto saturnusHuis = UurhoekHelpers::HuisVan(huizen, saturnus->Longitude);
        // The house is optional, and an empty optional equals no number, so a Saturn without a
        // house gives neither warning.
        if (saturnusHuis == 7)
            checks.push_back(Waarschuwing(TekstSaturnusHuis7, RadicaliteitCheckSoort::SaturnusHuis7));
        if (saturnusHuis == 9)
            checks.push_back(Waarschuwing(TekstSaturnusHuis9, RadicaliteitCheckSoort::SaturnusHuis9));
    }
    if (auto c = RadicaliteitChecker::CheckAscDcZelfdeTeken(huizen, asc)) checks.push_back(std::move(*c));

    // The significators.
    const Zodiac ascTeken = *UurhoekHelpers::TekenVan(asc);
    // The sign of the Ascendant is read without a test because asc was checked to be finite at the
    // start.
    const auto ascHeerser = EssentieleDigniteiten::TraditioneleHeerser(ascTeken);
    // If the ruler has no position the querent stays empty, and the steps that need one test for
    // that.
    if (ascHeerser)
        if (const auto p = positieVan(*ascHeerser))
            r.VragerSignificator = bouw(*p, "Vrager (heerser 1e huis)", SignificatorRol::Vrager, 0);
    if (maan) r.VragerCoSignificator = bouw(*maan, "Medesignificator (Maan)", SignificatorRol::CoSignificator, 0);
    // Even a list of twelve cusps may lack this house number, so the cusp and its sign are both
    // tested before use.
    const HuisCusp* gevraagdeCusp = CuspVan(huizen, huis);
    std::optional<Zodiac> gevraagdTeken;
    if (gevraagdeCusp) gevraagdTeken = UurhoekHelpers::TekenVan(gevraagdeCusp->Longitude);
    if (gevraagdTeken) {
        r.GevraagdeHuisTekenSoort = gevraagdTeken;
        r.GevraagdeHuisTeken =
            std::string(UurhoekHelpers::TekenNamen[static_cast<std::size_t>(AlsGetal(*gevraagdTeken))]);
        if (const auto heerser = EssentieleDigniteiten::TraditioneleHeerser(*gevraagdTeken))
            if (const auto p = positieVan(*heerser))
                r.GevraagdeSignificator = bouw(*p, "Gevraagde (heerser " + std::to_string(huis) + "e huis)",
                                               SignificatorRol::Gevraagde, huis);
    }
    // These are references into the record, not copies. Assigning the fields again further down
    // would change the significators under the steps that follow.
    const auto& vrager = r.VragerSignificator;
    const auto& co = r.VragerCoSignificator;
    const auto& gevraagde = r.GevraagdeSignificator;

    // Considerations 8 and 9.
    if (vrager && gevraagde && vrager->Punt == gevraagde->Punt)
        checks.push_back(Waarschuwing("Vrager en gevraagde zijn dezelfde planeet (" + vrager->Naam +
                                          ") — zelfvraag, geen directe perfectie mogelijk",
                                      RadicaliteitCheckSoort::Zelfvraag, vrager->Punt));
    if (auto c = RadicaliteitChecker::CheckAscHeerserVerbrand(vrager)) checks.push_back(std::move(*c));
    // The list is moved into the record and judged there, so a consideration has to be added
    // before this point to count towards the verdict.
    r.RadicaliteitChecks = Lijst<RadicaliteitCheck>(std::move(checks));
    r.IsRadicaal = RadicaliteitCheck::IsRadicaal(r.RadicaliteitChecks);

    // Modern co-significators and Chiron.
    if (opties.GebruikModerneHeersers) {
        // The role text arrives with an open bracket and is finished here with the planet's name
        // and the closing bracket.
        const auto modern = [&](Zodiac teken, const char* rol,
                                SignificatorRol soort) -> std::optional<SignificatorInfo> {
            const auto heerser = EssentieleDigniteiten::ModerneHeerser(teken);
            // A sign whose modern ruler is also its traditional one gives no extra significator;
            // otherwise the same planet would play two roles for one house.
            if (!heerser || heerser == EssentieleDigniteiten::TraditioneleHeerser(teken)) return std::nullopt;
            const auto p = positieVan(*heerser);
            if (!p) return std::nullopt;
            return bouw(*p, rol + UurhoekHelpers::PlaneetNaam(*heerser) + ")", soort, 0);
        };
        r.ModerneVragerSignificator = modern(ascTeken, "Moderne vrager-co-sig. (", SignificatorRol::ModerneVrager);
        if (gevraagdTeken)
            r.ModerneGevraagdeSignificator =
                modern(*gevraagdTeken, "Moderne gevraagde-co-sig. (", SignificatorRol::ModerneGevraagde);
    }
    if (opties.InclusiefChiron)
        if (const auto p = positieVan(AstroPoint::Chiron))
            r.ChironInfo = bouw(*p, "Chiron (extra punt)", SignificatorRol::Chiron, 0);

    // Copies the five significators for the steps that search the whole group. It has to follow
    // the modern rulers, or their two places would be empty. Chiron is not part of it.
    const SignificatorSet set{vrager, co, gevraagde, r.ModerneVragerSignificator, r.ModerneGevraagdeSignificator};

    // Significator aspects, perfection, light and the degrees to perfection.
    if (vrager && gevraagde) {
        const auto& mv = r.ModerneVragerSignificator;
        const auto& mg = r.ModerneGevraagdeSignificator;
        const auto& chiron = r.ChironInfo;
        // The order counts. The aspects are stored in this order, and the degrees to perfection
        // come from the first one that qualifies, so the querent with the quesited goes before the
        // Moon, the modern rulers and Chiron.
        const std::pair<const std::optional<SignificatorInfo>*, const std::optional<SignificatorInfo>*> paren[] = {
            {&vrager, &gevraagde}, {&co, &gevraagde}, {&mv, &gevraagde}, {&vrager, &mg}, {&co, &mg}, {&mv, &mg},
            {&chiron, &gevraagde}, {&vrager, &chiron}};
        std::vector<SignificatorAspect> alle;
        // Remembers pairs with their aspect type so that none is stored twice. With Cancer rising
        // the Moon is both querent and co-significator, and the first two pairs find the same
        // aspects.
        std::set<std::tuple<int, int, int>> gezien;
        for (const auto& [a, b] : paren) {
            // A pair with an absent member is passed over, as happens with the modern rulers or
            // Chiron when their options are off.
            if (!*a || !*b) continue;
            for (auto& s : PerfectieZoeker::SignificatorAspecten(
                     **a, **b, aspecten, posities, opties.InclusiefMinorAspecten, opties.SoepeleRefranatie,
                     opties.OrbStrategie, opties.VazudOrbKolom)) {
                const int p = AlsGetal(s.PuntA);
                const int q = AlsGetal(s.PuntB);
                // The lower number goes first, so points 3 and 5 give the same key as 5 and 3. The
                // insert reports true for a new key, and just then the aspect is kept; the earlier
                // pair therefore wins.
                if (gezien.insert({std::min(p, q), std::max(p, q), AlsGetal(s.AspectType)}).second)
                    alle.push_back(std::move(s));
            }
        }
        // Prohibition and frustration, judged on the aspects before the prohibition is applied:
        // the querent's co-significator is a significator of the matter, not a third planet.
        std::vector<AstroPoint> geenDerde;
        if (co) geenDerde.push_back(co->Punt);
        r.Prohibitie = LichtOverdrachtZoeker::ZoekProhibitie(*vrager, *gevraagde, alle, aspecten, posities,
                                                             opties.InclusiefBuitenplaneten, opties.InclusiefChiron,
                                                             opties.OrbStrategie, opties.VazudOrbKolom, geenDerde);
        r.Frustratie = LichtOverdrachtZoeker::ZoekFrustratie(*vrager, *gevraagde, alle, aspecten, posities,
                                                             opties.InclusiefBuitenplaneten, opties.InclusiefChiron,
                                                             opties.OrbStrategie, opties.VazudOrbKolom, geenDerde);
        // A prohibited perfection does not happen: the applying aspects of querent and quesited
        // no longer perfect, so neither the perfection flag nor the degrees and the timing
        // below count them.
        if (r.Prohibitie) WeigerGeprohibeerdePerfectie(alle, vrager->Punt, gevraagde->Punt);
        // The list moves into the record here, after the prohibition has been applied. From this
        // line on r.Aspecten is the one to read, as alle has been moved from.
        r.Aspecten = Lijst<SignificatorAspect>(std::move(alle));
        // A perfecting aspect of the Moon, a modern ruler or Chiron is enough as well; it need not
        // be the main pair.
        r.HeeftPerfectie = std::any_of(r.Aspecten.begin(), r.Aspecten.end(),
                                       [](const SignificatorAspect& s) { return s.HeeftPerfectie; });
        // Another planet carrying the light is considered when no aspect perfects by itself.
        // Finding one sets the perfection flag, but it gives no degrees, so such a chart has a
        // perfection without a timing.
        if (!r.HeeftPerfectie) {
            r.Lichtoverdracht = LichtOverdrachtZoeker::Zoek(
                *vrager, *gevraagde, posities, aspecten, opties.InclusiefBuitenplaneten, opties.InclusiefChiron, zon,
                isDag, ptol, indisch, opties.TranslatorStrict, opties.OrbStrategie, opties.VazudOrbKolom);
            r.HeeftPerfectie = r.Lichtoverdracht.has_value();
        }
        for (const auto& s : r.Aspecten) {
            // The first match is taken, not the closest. If the main pair applies at 4° and the
            // Moon at 1°, the 4° is stored because the main pair comes first.
            if (s.IsApplicerand && s.HeeftPerfectie && !s.IsRefranatie && !s.IsAbscisie) {
                r.GradenTotPerfectie = s.Orb;
                break;
            }
        }
    }

    // Mutual reception.
    if (vrager && gevraagde) {
        // The querent's own ruler goes first; the Moon is tried when it has no mutual reception
        // with the quesited.
        r.WederzijdseReceptie = LichtOverdrachtZoeker::ZoekWederzijdseReceptie(*vrager, *gevraagde, isDag);
        if (!r.WederzijdseReceptie && co)
            r.WederzijdseReceptie = LichtOverdrachtZoeker::ZoekWederzijdseReceptie(*co, *gevraagde, isDag);
    }

    // Timing.
    if (r.GradenTotPerfectie && vrager && gevraagde)
        r.TimingIndicatie =
            BouwTimingIndicatie(huizen, opties.TimingVerfijnenPerHuis, opties.TimingVerfijnenPerSnelheid,
                                *r.GradenTotPerfectie, vrager->Longitude, gevraagde->Longitude, vrager->Longitude,
                                gevraagde->Longitude, vrager->Speed, gevraagde->Speed);

    // Part of Fortune.
    const bool uniform = opties.GebruikVazudParsFortunae();
    if (zon && maan) {
        // By night the Sun and the Moon change places in the formula. The uniform option keeps the
        // day order for a night chart too.
        const double lengte = uniform || isDag ? LotFormules::Bereken(asc, maan->Longitude, zon->Longitude)
                                               : LotFormules::Bereken(asc, zon->Longitude, maan->Longitude);
        // House 0 means that no house was found. The fourth value tells whether the day order was
        // used, the last whether the option was on.
        r.ParsFortunae =
            ParsFortunaeInfo{lengte, UurhoekHelpers::TekenNaam(lengte),
                             UurhoekHelpers::HuisVan(huizen, lengte).value_or(0), isDag || uniform, uniform};
    }

    // Fixed stars on the significators.
    std::vector<VasteSterScanner::ScanPunt> extra;
    if (opties.InclusiefBuitenplaneten)
        for (const AstroPoint p : {AstroPoint::Uranus, AstroPoint::Neptunus, AstroPoint::Pluto})
            if (const auto pos = positieVan(p)) extra.push_back({UurhoekHelpers::PlaneetNaam(p), pos->Longitude, p});
    if (opties.InclusiefChiron && r.ChironInfo)
        extra.push_back({"Chiron", r.ChironInfo->Longitude, AstroPoint::Chiron});
    // Reads the Part of Fortune, so that must be worked out first; the node scan below needs it
    // too.
    r.VasteSterConjuncties = VasteSterScanner::ScanSignificatoren(vrager, co, gevraagde, r.ParsFortunae, extra,
                                                                  opties.UitgebreidVasteSterren, &vasteSterren);

    // Besiegement and the nodes.
    r.Omsingelingen = OmsingelingZoeker::Zoek(posities, opties.VazudOrbKolom, set);
    r.KnoopConjuncties = KnoopScanner::Scan(posities, r.ParsFortunae, set);

    // Planetary day and hour.
    std::optional<DateTimeOffset> moment;
    // The parameter is already in UTC, so the moment gets kind Utc and a zero offset. Without a
    // chart time the rulers of day and hour stay unset.
    if (chartTimeUtc)
        moment = DateTimeOffset(DateTime::SpecifyKind(*chartTimeUtc, DateTimeKind::Utc), TimeSpan::Zero());
    if (moment) {
        // Latitude, longitude and the moments of the day are needed together; if one is absent the
        // fallback below gives a day ruler but no hour ruler.
        if (geoBreedtegraad && geoLengtegraad && dagMomenten) {
            r.PlaneetdagHeerser = PlanetaireUrenBerekening::DagHeerser(*moment, dagMomenten->Opkomst, *geoLengtegraad);
            // The day ruler can do with the sunrise alone, while the hour ruler is left unset
            // unless the moments are complete.
            if (dagMomenten->IsCompleet())
                r.PlaneetuurHeerser = PlanetaireUrenBerekening::HeerserVanUur(*moment, *dagMomenten, *geoLengtegraad);
        } else {
            // The weekday of the universal moment: the clock of longitude 0.
            r.PlaneetdagHeerser = PlanetaireUrenBerekening::DagHeerser(*moment, std::nullopt, 0.0);
        }
        // A ruler confirms the question when it is the querent, the quesited or the Moon. Both
        // main significators must be present, so without a quesited even a matching querent
        // confirms nothing. An unset ruler gives false.
        const auto bevestigt = [&](const std::optional<AstroPoint>& heerser) {
            return heerser && vrager && gevraagde &&
                   (*heerser == vrager->Punt || *heerser == gevraagde->Punt || (co && *heerser == co->Punt));
        };
        r.PlaneetuurBevestigt = bevestigt(r.PlaneetuurHeerser);
        r.PlaneetdagBevestigt = bevestigt(r.PlaneetdagHeerser);
    }

    // Almuten of the quesited cusp.
    if (gevraagdeCusp && gevraagdTeken) {
        // The ruler of the sign goes along for comparison, so that the record can show whether the
        // almuten is a different planet.
        const auto almuten = SignificatorBouwer::AlmutenVan(EssentieleDigniteiten::TraditioneleHeerser(*gevraagdTeken),
                                                            posities, isDag, gevraagdeCusp->Longitude);
        r.AlmutenGevraagdeNaam = almuten.Naam;
        r.AlmutenVerschiltVanHeerser = almuten.VerschiltVanHeerser;
        r.AlmutenGevraagde = almuten.Almuten;
    }

    // Lots and the topic of the question as asked.
    r.RelevantLot = ArabischePuntenBerekenaar::RelevantLot(huis, posities, huizen, isDag, opties.LotTradities, asc);
    r.AanvullendeArabischePunten = Lijst<ArabischLot>(
        ArabischePuntenBerekenaar::AanvullendePunten(posities, huizen, isDag, opties.LotTradities, asc));
    const auto hint = TopicHinter::Hint(gevraagdeHuis);
    r.TopicThema = hint.Thema;
    r.TopicAandachtspunten = hint.Aandachtspunten;

    // Natural significators.
    if (opties.GebruikNatuurlijkeSignificatoren) {
        std::vector<NatuurlijkeSignificator> natuurlijk;
        for (const auto& rol : NatuurlijkeSignificatoren::VoorHuis(huis)) {
            const auto p = positieVan(rol.Planeet);
            // A planet that already rules the house asked about is not listed a second time as its
            // natural significator.
            if (!p || (gevraagde && gevraagde->Punt == rol.Planeet)) continue;
            // The full record is built for its dignity and solar phase, and the part that the
            // natural significator needs is copied from it.
            const auto s = bouw(*p, "Natuurlijk (" + rol.Thema + ")", SignificatorRol::Overig, 0);
            natuurlijk.push_back(NatuurlijkeSignificator{s.Punt, s.Naam, rol.Thema, s.TekenNaam, s.WaardigheidsScore,
                                                         s.WaardigheidsLabel, s.IsCombust, s.IsRetrograde, s.Longitude,
                                                         s.Digniteit});
        }
        r.NatuurlijkeSignificatoren = Lijst<NatuurlijkeSignificator>::Nieuw(std::move(natuurlijk));
    }

    // A besiegement softened by a strong reception between Mars and Saturn.
    if (!r.Omsingelingen.empty() && opties.OmsingelingDoorReceptieMitigeren) {
        const auto mars = positieVan(AstroPoint::Mars);
        const auto saturnus = positieVan(AstroPoint::Saturnus);
        if (mars && saturnus) {
            // The reception search works on significator records, so Mars and Saturn are built
            // afresh here even if one of them already is a significator.
            const auto receptie = LichtOverdrachtZoeker::ZoekWederzijdseReceptie(
                bouw(*mars, "Mars", SignificatorRol::Overig, 0),
                bouw(*saturnus, "Saturnus", SignificatorRol::Overig, 0), isDag);
            // Reception by domicile, by exaltation or a mix counts as strong enough. For another
            // type, or none, the flag becomes false.
            r.OmsingelingGemitigeerdDoorReceptie =
                receptie && (receptie->Type == ReceptieType::Domicilie || receptie->Type == ReceptieType::Verhoging ||
                             receptie->Type == ReceptieType::Gemengd);
        }
    }

    // Declination parallels and dispositor chains.
    if (opties.InclusiefDeclinatieParallellen)
        r.DeclinatieParallellen = Lijst<DeclinatieParallel>::Nieuw(ParallelDeclinatieZoeker::Zoek(
            posities, set, zodiac, opties.OrbDeclinatieParallel, obliquiteit, ayanamsaGraden, zodiacOffset));
    std::vector<DispositorKeten> ketens;
    // Absent significators are skipped, so the list can hold fewer than three chains. The order is
    // querent, quesited, Moon.
    for (const auto* sig : {&vrager, &gevraagde, &co})
        if (*sig) ketens.push_back(DispositorKetenBouwer::Bouw(**sig, posities));
    r.DispositorKetens = Lijst<DispositorKeten>::Nieuw(std::move(ketens));

    // The Moon's aspects and the malefics.
    r.MaanVolgendAspect = ZoekMaanVolgendAspect(aspecten);
    r.MaanVorigAspect = ZoekMaanVorigAspect(aspecten);
    // Gets the aspects as they stand after the prohibition, so a prohibited perfection sets no
    // time limit for the malefics.
    r.MalefiekeAspecten = Lijst<MalefiekAspectOpSignificator>::Nieuw(
        ZoekMalefiekeAspecten(aspecten, vrager, gevraagde, r.Aspecten.Vector(), posities));

    // Partial receptions between the two significators.
    r.PartieleRecepties = Lijst<PartieleReceptie>::Nieuw(
        vrager && gevraagde ? LichtOverdrachtZoeker::ZoekPartieleRecepties(vrager, gevraagde, isDag)
                            : std::vector<PartieleReceptie>{});

    // Almuten Figuris.
    if (const auto figuris = AlmutenService(nullptr).BerekenFiguris(
            posities, huizen, isDag, isDag, std::nullopt, std::nullopt, false, preNatalSyzygyLongitude.has_value(),
            preNatalSyzygyLongitude.value_or(0.0), moment, geoBreedtegraad, geoLengtegraad, dagMomenten)) {
        // An absent syzygy was passed as false with 0.0, and the flag keeps that apart from a real
        // 0° Aries. If the calculation returns nothing, the three fields stay unset.
        r.AlmutenFiguris = figuris->Winnaar;
        r.AlmutenFigurisNaam = figuris->WinnaarNaam;
        r.AlmutenFigurisScore = figuris->WinnaarScore;
    }

    // One-way receptions between every two of the seven planets.
    {
        // Holds pointers into the caller's positions, which are not changed while this block runs.
        std::vector<const PuntPositie*> klassiek;
        for (const auto& p : posities)
            if (UurhoekHelpers::IsTraditioneel(p.Punt)) klassiek.push_back(&p);
        const ReceptieDetectorOpties receptieOpties = LichtOverdrachtZoeker::ReceptieOpties(isDag);
        std::vector<PartieleReceptie> breed;
        for (std::size_t i = 0; i < klassiek.size(); ++i) {
            // Starting at i + 1 visits each pair once and never sets a planet against itself:
            // seven planets give 7 * 6 / 2 = 21 pairs.
            for (std::size_t j = i + 1; j < klassiek.size(); ++j) {
                auto gevonden = receptieDetector_.ZoekPartieleRecepties(
                    *klassiek[i], UurhoekHelpers::PlaneetNaam(klassiek[i]->Punt), *klassiek[j],
                    UurhoekHelpers::PlaneetNaam(klassiek[j]->Punt), receptieOpties);
                breed.insert(breed.end(), gevonden.begin(), gevonden.end());
            }
        }
        r.BreedePartieleRecepties = Lijst<PartieleReceptie>::Nieuw(std::move(breed));
    }

    // The Moon's fertility.
    if (maan)
        r.MaanVruchtbaarheid = static_cast<MoonVruchtbaarheidSoort>(RadicaliteitChecker::MaanVruchtbaarheid(*maan));

    // Significators near an angle.
    std::vector<AngulaireSignificator> angulair;
    for (const auto* sig : {&vrager, &co, &gevraagde}) {
        if (!*sig) continue;
        // A significator for which no angle is found adds nothing, so an empty list is a normal
        // result.
        if (const auto beweging = AngulaireSeparatieZoeker::Zoek(**sig, huizen))
            angulair.push_back(AngulaireSignificator{(*sig)->Punt, (*sig)->Naam, beweging->IsNaderend,
                                                     beweging->HoekNaam, beweging->OrbTotHoek, beweging->Hoek});
    }
    r.AngulaireSignificatoren = Lijst<AngulaireSignificator>::Nieuw(std::move(angulair));

    // Uses the judged house, so with a turned question the aspects are to the cusp of the turned
    // house.
    r.SigCuspAspecten =
        Lijst<SignificatorCuspAspect>::Nieuw(BerekenSigCuspAspecten(vrager, co, gevraagde, huis, huizen));
    if (opties.GebruikGelijkheidReceptie) r.GelijkheidReceptie = BepaalGelijkheidReceptie(vrager, gevraagde);
    r.VasteSterrenOpCuspen = Lijst<VasteSterHuisCusp>::Nieuw(
        VasteSterScanner::ScanCuspen(huizen, huis, opties.UitgebreidVasteSterren, &vasteSterren));
    // The Moon waxes while she is less than 180° ahead of the Sun. With the Sun at 350° and the
    // Moon at 20° the difference -330 becomes 30, so she is waxing; exactly 180° counts as not
    // waxing.
    if (zon && maan) r.MaanIsWassend = HoekWiskunde::Normaliseer360(maan->Longitude - zon->Longitude) < 180.0;
    r.OobSignificatoren = Lijst<OobSignificator>::Nieuw(
        DeclinatieHelpers::ZoekBuitenGrenzen(posities, set, zodiac, obliquiteit, ayanamsaGraden, zodiacOffset));
    return r;
}

// Scales the degrees to perfection by house and speed before they are turned into a time. Six
// degrees with both planets angular and one of them retrograde become 6 * 0.7 * 1.2 = 5.04. With
// both refinements off the factor stays 1. The longitudes for the sign and for the house are
// separate arguments, though Analyseer passes the same value for both.
TimingIndicatie UurhoekAnalyseService::BouwTimingIndicatie(std::span<const HuisCusp> huizen, bool perHuis,
                                                           bool perSnelheid, double graden, double vragerLongitudeTeken,
                                                           double gevraagdeLongitudeTeken, double vragerLongitudeHuis,
                                                           double gevraagdeLongitudeHuis, double vragerSnelheid,
                                                           double gevraagdeSnelheid)
{
    double factor = 1.0;
    if (perHuis) {
        // The higher class decides, so the slower house prevails: an angular and a cadent planet
        // give class 2 and factor 1.4, and 0.7 needs both to be angular.
        const int klasse =
            std::max(HuisKlasse(huizen, vragerLongitudeHuis), HuisKlasse(huizen, gevraagdeLongitudeHuis));
        factor = klasse == 0 ? 0.7 : klasse == 2 ? 1.4 : 1.0;
    }
    if (perSnelheid) {
        const double a = std::abs(vragerSnelheid);
        const double b = std::abs(gevraagdeSnelheid);
        // The order of the tests matters. A retrograde planet slows the matter even when both move
        // fast, and the fast case needs both above 2.0, while one planet below 0.05 is enough for
        // the slow case. The sign of the speed is read from the original values, since a and b
        // have lost it.
        if (vragerSnelheid < 0.0 || gevraagdeSnelheid < 0.0)
            factor *= 1.2;
        else if (a > 2.0 && b > 2.0)
            factor *= 0.85;
        else if (std::min(a, b) < 0.05)
            factor *= 1.2;
    }
    // A longitude without a sign falls back to cardinal, so the timing still gets an answer.
    const auto modaliteit = [](double lengte) {
        const auto teken = UurhoekHelpers::TekenVan(lengte);
        return teken ? ZodiacHelper::ModaliteitVan(*teken) : Modaliteit::Cardinaal;
    };
    // The scaled degrees go in here, while the record keeps the unscaled ones in
    // GradenTotPerfectie.
    return UurhoekAnalyse::BepaalTiming(graden * factor, modaliteit(vragerLongitudeTeken),
                                        modaliteit(gevraagdeLongitudeTeken));
}

int UurhoekAnalyseService::TekenKlasse(double longitude)
{
    const auto teken = UurhoekHelpers::TekenVan(longitude);
    if (!teken) return 0;
    switch (ZodiacHelper::ModaliteitVan(*teken)) {
    case Modaliteit::Beweeglijk:
        return 1;
    case Modaliteit::Vast:
        return 2;
    default:
        return 0;
    }
}

// Ranks a house by pace: 0 angular, 1 succedent, 2 cadent. The remainder alone would not do, since
// cadent houses leave 0 and angular ones 1. An unknown house gets the middle class, which by
// itself leaves the timing factor at 1.
int UurhoekAnalyseService::HuisKlasse(std::span<const HuisCusp> huizen, double longitude)
{
    const auto h = UurhoekHelpers::HuisVan(huizen, longitude);
    if (!h) return 1;
    switch (*h % 3) {
    case 1: // 1, 4, 7, 10
        return 0;
    case 0: // 3, 6, 9, 12
        return 2;
    default:
        return 1;
    }
}

std::optional<GelijkheidReceptie>
UurhoekAnalyseService::BepaalGelijkheidReceptie(const std::optional<SignificatorInfo>& a,
                                                const std::optional<SignificatorInfo>& b)
{
    // One planet in both roles would agree with itself in degree, so that case is ruled out first.
    if (!a || !b || a->Punt == b->Punt) return std::nullopt;
    // Compares the degrees within the sign: 12.4° and 72.9° become 12.4 and 12.9, a difference of
    // 0.5. There is no wrap at the sign border, so 29.8 and 0.2 differ by 29.6 and do not match.
    const double verschil = std::abs(std::fmod(a->Longitude, 30.0) - std::fmod(b->Longitude, 30.0));
    // Written as a negation so that a NaN difference is rejected too; exactly 1° still counts.
    if (!(verschil <= 1.0)) return std::nullopt;
    const auto tekenA = UurhoekHelpers::TekenVan(a->Longitude);
    // Two planets close together in one sign have the same degree by being conjunct, and are left
    // out.
    if (!tekenA || tekenA == UurhoekHelpers::TekenVan(b->Longitude)) return std::nullopt;
    return GelijkheidReceptie{a->Punt, a->Naam, b->Punt, b->Naam, verschil};
}

std::optional<MaanVolgendAspect> UurhoekAnalyseService::ZoekMaanVolgendAspect(std::span<const Aspect> aspecten)
{
    // Smallest orb stands for soonest here; the speed of the partner is not weighed. Without a
    // suitable aspect the result is empty.
    const auto beste = MaanAspect(aspecten, true);
    if (!beste) return std::nullopt;
    const auto [punt, type, orb] = *beste;
    return MaanVolgendAspect{punt, UurhoekHelpers::PlaneetNaam(punt), type, orb,
                             UurhoekHelpers::IsGunstigAspect(punt, type)};
}

std::optional<MaanVorigAspect> UurhoekAnalyseService::ZoekMaanVorigAspect(std::span<const Aspect> aspecten)
{
    // Among the separating aspects the smallest orb marks the one most recently left.
    const auto beste = MaanAspect(aspecten, false);
    if (!beste) return std::nullopt;
    const auto [punt, type, orb] = *beste;
    return MaanVorigAspect{punt, UurhoekHelpers::PlaneetNaam(punt), type, orb,
                           UurhoekHelpers::IsGunstigAspect(punt, type)};
}

std::vector<MalefiekAspectOpSignificator> UurhoekAnalyseService::ZoekMalefiekeAspecten(
    std::span<const Aspect> aspecten, const std::optional<SignificatorInfo>& vrager,
    const std::optional<SignificatorInfo>& gevraagde, std::span<const SignificatorAspect> significatorAspecten,
    std::span<const PuntPositie> posities)
{
    // When the significators come together, how long until they do.
    std::optional<double> perfectieTijd;
    if (vrager && gevraagde)
        for (const SignificatorAspect& s : significatorAspecten) {
            const bool paar = (s.PuntA == vrager->Punt && s.PuntB == gevraagde->Punt) ||
                              (s.PuntA == gevraagde->Punt && s.PuntB == vrager->Punt);
            // Leaves out what can no longer bring the pair together, including aspects whose
            // perfection was taken away by a prohibition.
            if (!paar || !s.IsApplicerand || s.IsRefranatie || !s.HeeftPerfectie) continue;
            // Time is compared and not the orb, because a wide aspect between fast planets can
            // perfect before a narrow one between slow planets.
            const double tijd = LichtOverdrachtZoeker::TijdTotPerfectie(s.PuntA, s.PuntB, posities, s.Orb);
            // Keeps the earliest perfection when the pair has more than one.
            if (!perfectieTijd || tijd < *perfectieTijd) perfectieTijd = tijd;
        }
    const auto hard = [](AspectType t) {
        return t == AspectType::Conjunctie || t == AspectType::Kwadrant || t == AspectType::Oppositie;
    };

    std::vector<MalefiekAspectOpSignificator> uit;
    for (const auto* sig : {&vrager, &gevraagde}) {
        // A significator that is itself Mars or Saturn is not examined for affliction by a
        // malefic.
        if (!*sig || IsMalefiek((*sig)->Punt)) continue;
        const AstroPoint punt = (*sig)->Punt;
        // The loop runs over addresses, so comparing them tells which of the two is in hand, even
        // when both hold the same planet.
        const auto& ander = sig == &vrager ? gevraagde : vrager;
        for (const Aspect& a : aspecten) {
            // Contacts by mirror point are left out, as are the sextile and the trine; the
            // conjunction, square and opposition remain.
            if (a.IsSpiegelpunt() || !UurhoekHelpers::IsHoofdaspect(a.Type) || !hard(a.Type)) continue;
            std::optional<AstroPoint> malefiek;
            if (IsMalefiek(a.PuntA) && a.PuntB == punt) malefiek = a.PuntA;
            if (IsMalefiek(a.PuntB) && a.PuntA == punt) malefiek = a.PuntB;
            // When the malefic is the other significator, the aspect is the pair's own contact and
            // not interference from outside.
            if (!malefiek || (ander && ander->Punt == *malefiek)) continue;
            // An applying malefic counts if it arrives before the perfection: at perfection time 3
            // a malefic at 2 is kept and one at 5 dropped. The negated comparison also drops an
            // equal or NaN time. Separating aspects, and charts without a perfection, skip this
            // test.
            if (a.IsApplying && perfectieTijd &&
                !(LichtOverdrachtZoeker::TijdTotPerfectie(a.PuntA, a.PuntB, posities, std::abs(a.Orb)) <
                  *perfectieTijd))
                continue;
            uit.push_back(MalefiekAspectOpSignificator{*malefiek, UurhoekHelpers::PlaneetNaam(*malefiek), punt,
                                                       (*sig)->Naam, a.Type, std::abs(a.Orb), a.IsApplying});
        }
    }
    return uit;
}

std::vector<SignificatorCuspAspect> UurhoekAnalyseService::BerekenSigCuspAspecten(
    const std::optional<SignificatorInfo>& vrager, const std::optional<SignificatorInfo>& maan,
    const std::optional<SignificatorInfo>& gevraagde, int huis, std::span<const HuisCusp> huizen)
{
    // Without the cusp there is nothing to measure against, and the result is an empty list.
    const HuisCusp* cusp = CuspVan(huizen, huis);
    if (cusp == nullptr) return {};
    std::vector<SignificatorCuspAspect> uit;
    for (const auto* sig : {&vrager, &maan, &gevraagde}) {
        if (!*sig) continue;
        const double d = UurhoekHelpers::Afstand((*sig)->Longitude, cusp->Longitude);
        for (const AspectType type : UurhoekHelpers::Hoofdaspecten) {
            // The number behind an aspect type serves as its angle in degrees. A distance of 118.5
            // against a type numbered 120 gives an orb of 1.5.
            const double orb = std::abs(d - static_cast<double>(AlsGetal(type)));
            // The limit is inclusive, so exactly 3° still counts.
            if (orb <= 3.0) uit.push_back(SignificatorCuspAspect{(*sig)->Punt, (*sig)->Naam, huis, type, orb});
        }
    }
    // Closest first. The stable sort keeps equal orbs in the order querent, Moon, quesited, so the
    // same chart gives the same list.
    std::stable_sort(uit.begin(), uit.end(), [](const auto& a, const auto& b) { return a.Orb < b.Orb; });
    return uit;
}

} // namespace vdv
