/*
 * Carries one birth chart through a fixed series of time-lord techniques and collects their
 * results in a single struct. Bereken sorts the cusps once and hands that sorted list to the
 * helpers that need it. The helpers share the result struct: the reference moment is stored in it
 * before they start, and the sect is stored before the bonification reads it. Techniques that need
 * the sect are skipped when it is unknown, leaving their fields empty. The remaining helpers turn
 * the screen's settings into the options of the circumambulation, which runs last.
 */
#include "services/tijdsheren/TijdsherenBerekening.h"

#include "core/base/Enum.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/tijdsheren/AgesOfManService.h"
#include "services/tijdsheren/BonificatieService.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/tijdsheren/CircumambulatieService.h"
#include "services/tijdsheren/DecennialsService.h"
#include "services/tijdsheren/DoryphorieService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "services/tijdsheren/ProfectiesService.h"
#include "services/tijdsheren/QuartersOfMoonService.h"
#include "services/tijdsheren/SectService.h"
#include "services/tijdsheren/TripliciteitTijdsherenService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <algorithm>
#include <cmath>

namespace vdv {

// The stop token is looked at around the sunrise searches and once straight after them. From that
// point the run goes on to its end. A run stopped there still returns the houses, the doryphory,
// the profection and, with the sect known, the sect and bonification.
TijdsherenUitkomst TijdsherenBerekening::Bereken(const TijdsherenInvoer& in, std::stop_token ct)
{
    TijdsherenUitkomst u;
    const std::vector<HuisCusp> cusps = OpHuisVolgorde(in.Huizen);
    const DateTime geboorteUtc = in.Geboorte.UtcDateTime();
    const DateTime referentieUtc = in.Referentie.UtcDateTime();
    // Has to be set before the helpers run, since they read the reference moment from the result
    // and not from the input.
    u.Referentie = referentieUtc;
    // The modern rulers need both the essential settings to be present and their switch to be on;
    // absent settings count as off.
    const bool moderne = in.Resolver.Essentieel && in.Resolver.Essentieel->GebruikModerneHeersers;

    u.Huizen = HuisHeersers(cusps, in.Posities, in.IsDag, in.SectBekend, moderne);
    if (in.SectBekend) BerekenSekte(in, cusps, u);
    u.Doryphorie = DoryphorieService(in.Logger).Bereken(in.Posities, in.IsDag);
    u.Profectie = ProfectiesService(in.Logger).Bereken(geboorteUtc, cusps, in.Resolver, referentieUtc,
                                                       in.Opties.Profecties, in.Opties.ProfectiesHuisSysteem);
    BerekenChronocrators(in, u, ct);
    // The chronocrators may have returned halfway, so their fields can still hold default values
    // here.
    if (ct.stop_requested()) return u;
    if (in.SectBekend) BerekenTijdperken(in, cusps, u);
    BerekenPeriodelijsten(in, u);
    BerekenCircumambulatie(in, cusps, u);
    return u;
}

std::vector<HuisCusp> TijdsherenBerekening::OpHuisVolgorde(std::vector<HuisCusp> cusps)
{
    // A stable sort keeps cusps with the same house number in input order, so a later search for
    // the first cusp of house 1 finds the one that came first in the input.
    std::stable_sort(cusps.begin(), cusps.end(), [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
    return cusps;
}

std::vector<HuisHeerserRijHellenistisch> TijdsherenBerekening::HuisHeersers(const std::vector<HuisCusp>& cusps,
                                                                            const std::vector<PuntPositie>& posities,
                                                                            bool isDag, bool sectBekend,
                                                                            bool moderneHeersers)
{
    std::vector<HuisHeerserRijHellenistisch> uit;
    for (const HuisCusp& c : cusps) {
        // A longitude for which no sign index can be given falls back to index 0, so the row is
        // still made and each cusp keeps its row.
        const auto teken = static_cast<Zodiac>(HoekWiskunde::TekenIndex(c.Longitude).value_or(0));
        const auto heerser = EssentieleDigniteiten::TraditioneleHeerser(teken);
        const auto modern = moderneHeersers ? EssentieleDigniteiten::ModerneHeerser(teken) : std::nullopt;
        // The ruler is tested before it is dereferenced; a sign without a traditional ruler, like
        // a chart without the sect, gives Neutraal.
        const SectStatus sect =
            heerser && sectBekend ? SectService::StatusVan(*heerser, isDag, posities) : SectStatus::Neutraal;
        uit.emplace_back(c.Huis, c.Longitude, teken, heerser, modern, std::nullopt, sect, std::nullopt, false, false);
    }
    return uit;
}

TijdsherenBerekening::Hoeken TijdsherenBerekening::HoekenVan(double ascendant, double midhemel,
                                                             const std::vector<HuisCusp>& cusps)
{
    // Both angles must be exactly 0 to count as missing. An Ascendant of 0.0 with a Midheaven of
    // 270.0 is returned unchanged, since one zero can be a real position.
    Hoeken h{ascendant, midhemel};
    if (ascendant != 0.0 || midhemel != 0.0) return h;
    // The loop does not stop at a match, so with duplicate house numbers the last cusp wins; a
    // house that is not in the list leaves its angle at 0.
    for (const HuisCusp& c : cusps) {
        if (c.Huis == 1) h.Ascendant = c.Longitude;
        if (c.Huis == 10) h.Midhemel = c.Longitude;
    }
    return h;
}

void TijdsherenBerekening::BerekenSekte(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps,
                                        TijdsherenUitkomst& u)
{
    u.Sect = SectService(in.Logger).Bereken(in.Posities, in.IsDag, in.Opties.SectLightOverride, cusps);
    // Without essential settings the orbs come from a default-constructed settings object, so the
    // bonification still runs.
    const EssentieeleInstellingen e = in.Resolver.Essentieel.value_or(EssentieeleInstellingen{});
    u.Bonificatie = BonificatieService(in.Logger).Bereken(in.Posities, in.IsDag, u.Sect, e.AspectOrb, e.VazudOrbKolom);
}

// The planetary day from sunrise where the ephemeris finds one; else the calendar day of
// the chart's wall clock.
void TijdsherenBerekening::BerekenChronocrators(const TijdsherenInvoer& in, TijdsherenUitkomst& u, std::stop_token ct)
{
    // Without an ephemeris the weekday comes from the local date, hence the conversion to the
    // chart's zone: a birth at 23:30 UTC in a zone one hour ahead already falls on the next
    // calendar day. The birth moments in the result stay empty on this path.
    if (!in.Ephemeris) {
        u.ChronoGeboorte =
            ChronocratorService::BerekenVoorKalenderdag(in.Zone.WandklokVanUtc(in.Geboorte.UtcDateTime()));
        u.ChronoHuidig = ChronocratorService::BerekenVoorKalenderdag(in.Zone.WandklokVanUtc(u.Referentie));
        return;
    }
    u.GeboorteMomenten = in.GeboorteMomenten;
    // The birth day is searched only when no earlier run supplied its moments. They go into the
    // result so that the caller can pass them in again when just the reference moment changes.
    if (!u.GeboorteMomenten)
        u.GeboorteMomenten = ChronocratorService::HaalPlanetaireDagMomenten(*in.Ephemeris, in.Geboorte, in.Plaats, ct);
    // Checked between the two searches, so that a stop during the first does not start the second.
    if (ct.stop_requested()) return;
    const auto vandaag = ChronocratorService::HaalPlanetaireDagMomenten(*in.Ephemeris, in.Referentie, in.Plaats, ct);
    const ChronocratorService chrono(in.Logger);
    u.ChronoGeboorte = chrono.Bereken(in.Geboorte, *u.GeboorteMomenten, 0, in.Plaats.Longitude);
    // The reference moment is judged at the same place as the birth, not at a place of its own.
    u.ChronoHuidig = chrono.Bereken(in.Referentie, vandaag, 0, in.Plaats.Longitude);
}

// The triplicity lords and zodiacal releasing, twenty years past the reference moment.
void TijdsherenBerekening::BerekenTijdperken(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps,
                                             TijdsherenUitkomst& u)
{
    const DateTime geboorteUtc = in.Geboorte.UtcDateTime();
    u.Tripl = TripliciteitTijdsherenService(in.Logger).Bereken(in.Posities, cusps, in.IsDag, geboorteUtc, u.Referentie,
                                                               in.Levensduur);
    // The lot takes its own day flag, IsDagVoorLoten, which may differ from the IsDag used for the
    // triplicity lords.
    const double lot =
        ZodiacalReleasingService::BerekenLotLongitude(in.Posities, cusps, in.IsDagVoorLoten, in.Opties.ZRBron);
    // A null pointer means that releasing did not run; a pointer to an empty list means that it
    // ran without a usable lot.
    u.Zr = std::make_shared<const std::vector<ZRPeriode>>(ZodiacalReleasingService(in.Logger).Bereken(
        geboorteUtc, u.Referentie.AddYears(20), in.Opties.ZRNiveauDiepte, in.Opties.ZRLBOpL3L4, lot));
}

// The lists the user switched on: the ages of man, the firdaria five years and the
// decennials five years past the reference moment (both with the sect), the quarters of
// the Moon.
void TijdsherenBerekening::BerekenPeriodelijsten(const TijdsherenInvoer& in, TijdsherenUitkomst& u)
{
    const DateTime geboorteUtc = in.Geboorte.UtcDateTime();
    if (in.ToonLeeftijden) u.Leeftijden = AgesOfManService(in.Logger).Bereken(geboorteUtc, u.Referentie);
    if (in.ToonFirdaria && in.SectBekend)
        u.Firdaria = FirdariaService(in.Logger).Bereken(geboorteUtc, in.IsDag, u.Referentie.AddYears(5));
    if (in.ToonDecennials && in.SectBekend) {
        u.OntbrekendVoorDecennials = DecennialsService::OntbrekendePlaneten(in.Posities);
        // Any setting other than DavuviDertigDagen becomes TropischeMaand, so the service receives
        // one of these two clocks.
        const DecennialsKlok klok = in.Opties.DecennialsKlok == DecennialsKlok::DavuviDertigDagen
                                        ? DecennialsKlok::DavuviDertigDagen
                                        : DecennialsKlok::TropischeMaand;
        // The series starts from the light of the sect, the Sun by day and the Moon by night.
        u.Decennials = DecennialsService(in.Logger).Bereken(in.IsDag ? AstroPoint::Zon : AstroPoint::Maan, in.Posities,
                                                            geboorteUtc, u.Referentie.AddMonths(60), klok);
    }
    if (in.ToonKwartalen) {
        std::function<DateTime()> klok;
        // The wrapper is made only around a clock that is set: a lambda around an empty function
        // would itself look set and throw when called. The clock is copied into it, so it does not
        // depend on the lifetime of the input.
        if (in.Nu) klok = [nu = in.Nu] { return nu().UtcDateTime(); };
        u.Kwartalen = QuartersOfMoonService(klok).Bereken(geboorteUtc, u.Referentie);
    }
}

bool TijdsherenBerekening::CircumambulatieMogelijk(const TijdsherenInstellingen& o, bool sectBekend)
{
    // With the sect known the switch alone decides. Without it, either the Chaldean bounds or the
    // length-of-life mode is enough to block the run.
    return o.CircumambulatieTonen && (sectBekend || (o.CircumambulatieGrenzen != TermenSysteem::Chaldeeuws &&
                                                     o.CircumambulatieModus != CircumambulatieModus::Levensduur));
}

std::vector<CircumambulatieLoslater> TijdsherenBerekening::Loslaters(const TijdsherenInstellingen& o, bool sectBekend)
{
    std::vector<CircumambulatieLoslater> uit;
    const auto& lijst = o.CircumambulatieLoslaters;
    // Walking the enum instead of the user's list gives the fixed order and drops duplicates: a
    // releaser listed twice still comes out once.
    for (const auto& lid : LedenVan<CircumambulatieLoslater>()) {
        if (std::find(lijst.begin(), lijst.end(), lid.Waarde) == lijst.end()) continue;
        const bool lot =
            lid.Waarde == CircumambulatieLoslater::LotVanFortuin || lid.Waarde == CircumambulatieLoslater::LotVanGeest;
        if (!lot || sectBekend) uit.push_back(lid.Waarde);
    }
    return uit;
}

CircumambulatieOpties TijdsherenBerekening::CircumOpties(const TijdsherenInvoer& in, bool sectBekend, double ayanamsa)
{
    const TijdsherenInstellingen& o = in.Opties;
    CircumambulatieOpties opties;
    opties.Loslaters = Loslaters(o, sectBekend);
    opties.Grenzen = o.CircumambulatieGrenzen;
    opties.Sleutel = o.CircumambulatieSleutel;
    opties.Coordinaat = o.CircumambulatieCoordinaat;
    opties.Stralen = o.CircumambulatieStralen;
    opties.Zodiak = in.Zodiak;
    opties.Modus = o.CircumambulatieModus;
    opties.ToonPartners = o.CircumambulatieToonPartners;
    // The comparison is written so that NaN also fails it and ends up at 90.
    opties.MaxLeeftijd = in.MaxLeeftijd > 0.0 ? in.MaxLeeftijd : 90.0;
    opties.Ayanamsha = in.Zodiak == GrensZodiak::Siderisch ? ayanamsa : 0.0;
    opties.ToonGenesteRonden = o.CircumambulatieToonGenesteRonden;
    opties.PlacidusSleutel = in.PlacidusSleutel;
    return opties;
}

void TijdsherenBerekening::BeperkTotLevensduur(CircumambulatieOpties& opties, const LevensduurResultaat& levensduur)
{
    // A length of life of 72.3 years gives 73 + 1 = 74, so a maximum age of 90 drops to 74 while
    // one of 60 stays 60. Without a computed length the maximum is left alone.
    if (levensduur.LevensduurJaren)
        opties.MaxLeeftijd = std::min(opties.MaxLeeftijd, std::ceil(*levensduur.LevensduurJaren) + 1.0);
    // Replaces the user's releasers even when no length of life was found.
    opties.Loslaters = std::vector<CircumambulatieLoslater>{levensduur.Hyleg.AlsLoslater};
}

void TijdsherenBerekening::BerekenCircumambulatie(const TijdsherenInvoer& in, const std::vector<HuisCusp>& cusps,
                                                  TijdsherenUitkomst& u)
{
    if (!CircumambulatieMogelijk(in.Opties, in.SectBekend)) return;
    // The ayanamsa is asked once, where a sidereal zodiac (the chart's or the bounds') needs it.
    double ayanamsa = in.Ayanamsa.value_or(0.0);
    // A value supplied with the input is used as it is and not reported back; the result's field
    // is filled only when this run had to ask.
    if ((in.Siderisch || in.Zodiak == GrensZodiak::Siderisch) && !in.Ayanamsa) {
        ayanamsa = in.AyanamsaBron ? in.AyanamsaBron() : 0.0;
        u.Ayanamsa = ayanamsa;
    }
    // The chart and the bounds each have their own zodiac. A tropical chart with sidereal bounds
    // and an ayanamsa of 24.0 passes 0.0 for the chart and 24.0 in the options.
    const double kaartAyanamsa = in.Siderisch ? ayanamsa : 0.0;
    CircumambulatieOpties opties = CircumOpties(in, in.SectBekend, ayanamsa);
    const CircumambulatieService circum(in.Logger);
    if (in.Opties.CircumambulatieModus == CircumambulatieModus::Levensduur) {
        // The length of life is determined with the full options; these are narrowed afterwards,
        // so that the limits affect the periods below and not the search for the hyleg.
        u.Levensduur = circum.BepaalLevensduur(in.Posities, in.Geboorte, in.IsDag, in.IsDagVoorLoten, cusps,
                                               in.SyzygyType, in.Ascendant, in.Midhemel, in.Plaats.Latitude,
                                               kaartAyanamsa, in.ZodiacOffset, opties);
        BeperkTotLevensduur(opties, *u.Levensduur);
    }
    u.Circum = circum.Bereken(in.Posities, in.Geboorte, in.IsDag, in.IsDagVoorLoten, opties, u.Referentie, in.Ascendant,
                              in.Midhemel, in.Plaats.Latitude, kaartAyanamsa, in.ZodiacOffset);
}

} // namespace vdv
