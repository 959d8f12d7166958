/*
 * Holds two fixed star tables and matches their stars against the points and house cusps of a
 * chart. Both scans walk the tables through VoorElkeSter, look up each star's longitude in the
 * caller's map, measure the distance with UurhoekHelpers::Afstand and keep what falls within the
 * star's orb. The longitudes must be computed beforehand: BenodigdeVasteSterren gives the list to
 * request, and a scan without a map finds nothing. The tables are built on first use and not
 * changed afterwards; the scans keep no other state between calls.
 */
#include "services/uurhoek/VasteSterScanner.h"

#include "core/text/Unicode.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <set>

namespace vdv {

namespace {

using S = VasteSterScanner::VasteSter;

const std::vector<S>& HoofdTabel()
{
    // An empty last field means that the scans fall back on StandaardOrb. Algol at 5.0 and Antares
    // at 2.0 carry a wider orb of their own.
    static const std::vector<S> tabel{
        {"Algol", "Algol", "Saturnus/Mars", 5.0},
        {"Pleiaden", "Alcyone", "Maan/Mars", std::nullopt},
        {"Aldebaran", "Aldebaran", "Mars/Mercurius", std::nullopt},
        {"Rigel", "Rigel", "Jupiter/Mars", std::nullopt},
        {"Betelgeuze", "Betelgeuse", "Mars/Mercurius", std::nullopt},
        {"Sirius", "Sirius", "Jupiter/Mars", std::nullopt},
        {"Castor", "Castor", "Saturnus/Mercurius", std::nullopt},
        {"Pollux", "Pollux", "Mars/Maan", std::nullopt},
        {"Procyon", "Procyon", "Mercurius/Mars", std::nullopt},
        {"Regulus", "Regulus", "Mars/Jupiter", std::nullopt},
        {"Spica", "Spica", "Venus/Mars", std::nullopt},
        {"Arcturus", "Arcturus", "Jupiter/Mars", std::nullopt},
        {"Antares", "Antares", "Mars/Jupiter", 2.0},
        {"Vega", "Vega", "Venus/Mercurius", std::nullopt},
        {"Fomalhaut", "Fomalhaut", "Venus/Mercurius", std::nullopt},
        {"Scheat", "Scheat", "Mars/Mercurius", std::nullopt},
    };
    return tabel;
}

const std::vector<S>& UitgebreideTabel()
{
    // The lambda runs once, on the first call, so the vector can be filled step by step and still
    // end up const.
    static const std::vector<S> tabel = [] {
        const std::pair<const char*, const char*> sterren[] = {
            {"Alpheratz", "Jupiter/Venus"},
            {"Menkar", "Saturnus"},
            {"Baten Kaitos", "Saturnus"},
            {"El Nath", "Mars"},
            {"Mirach", "Venus"},
            {"Hamal", "Mars/Saturnus"},
            {"Schedar", "Saturnus/Venus"},
            {"Bellatrix", "Mars/Mercurius"},
            {"Capella", "Mars/Mercurius"},
            {"Menkalinan", "Mars/Mercurius"},
            {"Alhena", "Mercurius/Venus"},
            {"Wasat", "Saturnus"},
            {"Acubens", "Saturnus/Mercurius"},
            {"Alphard", "Saturnus/Venus"},
            {"Dubhe", "Mars"},
            {"Zosma", "Saturnus/Venus"},
            {"Zavijava", "Mercurius/Mars"},
            {"Vindemiatrix", "Saturnus/Mercurius"},
            {"Denebola", "Saturnus/Venus"},
            {"Algorab", "Mars/Saturnus"},
            {"Alphecca", "Venus/Mercurius"},
            {"Unukalhai", "Saturnus/Mars"},
            {"Rigel Kentaurus", "Venus/Jupiter"},
            {"Agena", "Venus/Jupiter"},
            {"Rastaban", "Saturnus/Venus"},
            {"Sabik", "Saturnus/Venus"},
            {"Ras Alhague", "Saturnus/Venus"},
            {"Lesath", "Mercurius/Mars"},
            {"Acumen", "Mars/Maan"},
            {"Facies", "Zon/Mars"},
            {"Albireo", "Venus/Mercurius"},
            {"Altair", "Mars/Jupiter"},
            {"Deneb Algedi", "Saturnus/Jupiter"},
            {"Sadalsuud", "Saturnus/Mercurius"},
            {"Sadalmelek", "Saturnus/Mercurius"},
            {"Achernar", "Jupiter"},
            {"Markab", "Mars/Mercurius"},
        };
        // The catalogue spells Ras Alhague as one word, and holds two stars called Menkar:
        // the library's name lookup finds lambda Ceti, the Bayer designation finds alpha,
        // the Menkar of tradition.
        const auto catalogusNaam = [](std::string_view naam) -> std::string {
            if (naam == "Ras Alhague") return "Rasalhague";
            if (naam == "Menkar") return ",alCet";
            return std::string(naam);
        };
        std::vector<S> uit;
        // Naam keeps the table's spelling, because ZoekLengte uses it as map key; just the
        // catalogue name is translated. Menkar thus becomes Naam "Menkar" with SwissEphNaam
        // ",alCet". No star here gets an orb of its own.
        for (const auto& [naam, kwaliteit] : sterren)
            uit.push_back(S{naam, catalogusNaam(naam), kwaliteit, std::nullopt});
        return uit;
    }();
    return tabel;
}

// The scan list: the main stars, then the extended ones when asked.
template <class F> void VoorElkeSter(bool uitgebreid, F&& f)
{
    // This order matters beyond the walk itself: the stable sorts in the scans leave equal orbs in
    // the order in which the stars were visited.
    for (const auto& s : HoofdTabel()) f(s);
    if (uitgebreid)
        for (const auto& s : UitgebreideTabel()) f(s);
}

} // namespace

// The span points into the function-local static table, so callers may keep it without owning a
// copy.
std::span<const VasteSterScanner::VasteSter> VasteSterScanner::Hoofdsterren()
{
    return HoofdTabel();
}

std::span<const VasteSterScanner::VasteSter> VasteSterScanner::UitgebreideSterren()
{
    return UitgebreideTabel();
}

std::vector<VasteSterInstelling> VasteSterScanner::BenodigdeVasteSterren()
{
    std::vector<VasteSterInstelling> uit;
    // The catalogue name goes first and the display name second, the reverse of their order in
    // VasteSter. Passing true includes the extended stars, so a later scan with uitgebreid set can
    // find their longitudes too.
    VoorElkeSter(true, [&](const VasteSter& s) { uit.emplace_back(s.SwissEphNaam, s.Naam, true); });
    return uit;
}

std::vector<VasteSterConjunctie> VasteSterScanner::ScanSignificatoren(
    const std::optional<SignificatorInfo>& vrager, const std::optional<SignificatorInfo>& coSignificator,
    const std::optional<SignificatorInfo>& gevraagde, const std::optional<ParsFortunaeInfo>& parsFortunae,
    std::span<const ScanPunt> extraPunten, bool uitgebreid, const SterKaart* sterren)
{
    std::vector<ScanPunt> punten;
    // Pointers avoid copying the optionals into the list. The order decides which name survives:
    // if the querent and the co-significator are the same point, VoegPuntToe keeps the querent's
    // entry and drops the second.
    for (const auto* sig : {&vrager, &coSignificator, &gevraagde})
        if (*sig) VoegPuntToe((*sig)->Punt, (*sig)->Naam, punten, (*sig)->Longitude);
    if (parsFortunae) VoegPuntToe(AstroPoint::ParsFortunae, "Gelukspunt", punten, parsFortunae->Longitude);
    for (const auto& p : extraPunten) VoegPuntToe(p.Punt, p.Naam, punten, p.Longitude);

    std::vector<VasteSterConjunctie> uit;
    VoorElkeSter(uitgebreid, [&](const VasteSter& ster) {
        const auto lengte = ZoekLengte(sterren, ster);
        // Returning from the lambda skips this star and the walk goes on with the next.
        if (!lengte) return;
        const double orb = ster.MaxOrb.value_or(StandaardOrb);
        for (const auto& p : punten) {
            const double d = UurhoekHelpers::Afstand(p.Longitude, *lengte);
            // The limit is inclusive: with the default orb, a distance of 1.0 counts and 1.2 does
            // not, while Algol still counts at 5.0. One star can give several entries, one per
            // point in reach.
            if (d <= orb)
                uit.push_back(VasteSterConjunctie{ster.Naam, ster.Kwaliteit, *lengte, p.Punt, p.Naam, d,
                                                  IsOngunstig(ster.Naam, ster.Kwaliteit),
                                                  KwaliteitPunten(ster.Kwaliteit)});
        }
    });
    // Matches were gathered star by star, so at equal orbs the star earlier in the tables comes
    // first, and for one star the point added earlier.
    std::stable_sort(uit.begin(), uit.end(), [](const auto& a, const auto& b) { return a.Orb < b.Orb; });
    return uit;
}

std::vector<VasteSterHuisCusp> VasteSterScanner::ScanCuspen(std::span<const HuisCusp> huizen, int gevraagdeHuis,
                                                            bool uitgebreid, const SterKaart* sterren)
{
    // The set merges a quesited house that is itself an angle: 7 leaves four houses, 5 makes it
    // five. A number that no cusp carries adds nothing.
    const std::set<int> bekeken{1, 4, 7, 10, gevraagdeHuis};
    std::vector<VasteSterHuisCusp> uit;
    for (const auto& cusp : huizen) {
        if (!bekeken.contains(cusp.Huis)) continue;
        VoorElkeSter(uitgebreid, [&](const VasteSter& ster) {
            const auto lengte = ZoekLengte(sterren, ster);
            if (!lengte) return;
            const double d = UurhoekHelpers::Afstand(cusp.Longitude, *lengte);
            if (d <= ster.MaxOrb.value_or(StandaardOrb))
                uit.push_back(VasteSterHuisCusp{ster.Naam, ster.Kwaliteit, cusp.Huis, d,
                                                IsOngunstig(ster.Naam, ster.Kwaliteit),
                                                KwaliteitPunten(ster.Kwaliteit)});
        });
    }
    // Here the cusps form the outer loop, so equal orbs follow the order of huizen first and the
    // table order second.
    std::stable_sort(uit.begin(), uit.end(), [](const auto& a, const auto& b) { return a.Orb < b.Orb; });
    return uit;
}

// Looks the star up by Naam, not SwissEphNaam, so the map must be keyed by display name. A null
// map and a missing star both give nullopt, which the scans treat alike.
std::optional<double> VasteSterScanner::ZoekLengte(const SterKaart* sterren, const VasteSter& ster)
{
    if (sterren == nullptr) return std::nullopt;
    const auto it = sterren->find(ster.Naam);
    if (it == sterren->end()) return std::nullopt;
    return it->second;
}

bool VasteSterScanner::IsOngunstig(std::string_view naam, std::string_view kwaliteit)
{
    // The substring search finds Saturn in either place, as in "Mars/Saturnus". Algol's table
    // nature already contains it; Scheat ("Mars/Mercurius") and Antares ("Mars/Jupiter") depend on
    // the name test.
    return kwaliteit.find("Saturnus") != std::string_view::npos || naam == "Algol" || naam == "Scheat" ||
           naam == "Antares";
}

// Cuts the text at each slash and matches every piece against the planet names. For "Mars/Maan"
// the slash is at 4, giving "Mars"; begin becomes 5, no further slash is found, and the rest,
// "Maan", is the last piece.
std::optional<Lijst<AstroPoint>> VasteSterScanner::KwaliteitPunten(std::string_view kwaliteit)
{
    std::vector<AstroPoint> punten;
    std::size_t begin = 0;
    while (true) {
        const std::size_t einde = kwaliteit.find('/', begin);
        const std::string_view stuk =
            Trim(kwaliteit.substr(begin, einde == std::string_view::npos ? einde : einde - begin));
        const auto it = std::find_if(UurhoekHelpers::AllePlaneten.begin(), UurhoekHelpers::AllePlaneten.end(),
                                     [stuk](AstroPoint p) { return UurhoekHelpers::PlaneetNamen(p) == stuk; });
        // One unknown piece discards the planets already found, so callers never get a partial
        // list. The scans still report the star, with this field empty.
        if (it == UurhoekHelpers::AllePlaneten.end()) return std::nullopt;
        punten.push_back(*it);
        if (einde == std::string_view::npos) break;
        // After a trailing slash begin equals the text's length, which substr accepts: it yields
        // an empty piece instead of throwing.
        begin = einde + 1;
    }
    return Lijst<AstroPoint>::Nieuw(std::move(punten));
}

void VasteSterScanner::VoegPuntToe(AstroPoint punt, std::string naam, std::vector<ScanPunt>& punten, double longitude)
{
    // Identity is the AstroPoint alone. A later entry with another name or longitude for the same
    // point is dropped, not merged, so callers must add the preferred entry first.
    const bool aanwezig =
        std::any_of(punten.begin(), punten.end(), [punt](const ScanPunt& p) { return p.Punt == punt; });
    if (!aanwezig) punten.push_back(ScanPunt{std::move(naam), longitude, punt});
}

} // namespace vdv
