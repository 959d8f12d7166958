// The horary judgement on the planets' real motion from the chart's moment. Horary charts
// of London (51.5074 N, 0.1278 W), Regiomontanus houses, computed by the program's own chart
// assembly; the moments the judgement must find come from swetest:
//   swetest -b<date> -ut<time> -p<planets> -fPTls -n<count> -s<step>
// (a speed changing sign for a station, the separation passing the exact angle for a
// perfection, its smallest value for a closest approach), read to the step given per case.

#include "UurhoekTestKaart.h"
#include "core/format/Cultuur.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "services/uurhoek/EchteBeweging.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;
using A = AspectType;

constexpr double Breedte = 51.5074;
constexpr double Lengte = -0.1278;

UurhoekAnalyseOpties Opties(AspectOrbStrategie strategie, bool soepel = true)
{
    UurhoekAnalyseOpties o;
    o.OrbStrategie = strategie;
    o.SoepeleRefranatie = soepel;
    return o;
}

const SignificatorAspect* Zoek(const UurhoekAnalyse& a, P x, P y, A type)
{
    for (const auto& s : a.Aspecten)
        if (((s.PuntA == x && s.PuntB == y) || (s.PuntA == y && s.PuntB == x)) && s.AspectType == type) return &s;
    return nullptr;
}

double MinutenVerschil(const DateTime& a, const DateTime& b)
{
    return std::abs((a - b).TotalMinutes());
}

bool Getuigt(const UurhoekOordeel& o, std::string_view deel)
{
    const auto past = [&](const UurhoekTestimonie& t) { return t.Omschrijving.find(deel) != std::string::npos; };
    return std::any_of(o.VoorIndicatoren.begin(), o.VoorIndicatoren.end(), past) ||
           std::any_of(o.TegenIndicatoren.begin(), o.TegenIndicatoren.end(), past);
}

// The judgement's wording in each language.
const UurhoekOordeelStringsNl Nl;
const UurhoekOordeelStringsEn En;
const UurhoekOordeelStringsDe De;
const UurhoekOordeelStringsFr Fr;

enum class Uitkomst { Perfectie, Refranatie, Abscisie, NaderingGestopt };

struct Geval {
    const char* Naam;
    DateTimeOffset Utc;
    int Huis;
    AspectOrbStrategie Strategie;
    P X;
    P Y;
    A Type;
    Uitkomst Verwacht;
    DateTime Moment;       // swetest, universal time
    double Marge;          // minutes
    std::optional<P> Punt; // the planet that stations or leaves its sign
    double Afstand;        // degrees short at the moment
};

UurhoekAnalyse Analyseer(const Geval& g, bool echt, bool soepel = true)
{
    const auto kaart = BerekenEchteKaart(g.Utc, Breedte, Lengte, g.Strategie);
    return Analyseer(kaart, g.Huis, Opties(g.Strategie, soepel), echt);
}

void ControleerUitkomst(const Geval& g, const SignificatorAspect& s)
{
    EXPECT_EQ(s.HeeftPerfectie, g.Verwacht == Uitkomst::Perfectie);
    EXPECT_EQ(s.IsRefranatie, g.Verwacht == Uitkomst::Refranatie);
    EXPECT_EQ(s.IsAbscisie, g.Verwacht == Uitkomst::Abscisie);
    EXPECT_EQ(s.IsNaderingGestopt, g.Verwacht == Uitkomst::NaderingGestopt);
    ASSERT_TRUE(s.Moment);
    EXPECT_LT(MinutenVerschil(*s.Moment, g.Moment), g.Marge) << *s.Moment;
    EXPECT_EQ(s.MomentPunt, g.Punt);
    EXPECT_NEAR(s.AfstandOpMoment, g.Afstand, 0.01);
}

// Four charts whose significators' present speeds, extended in a straight line, tell the
// wrong thing.
//
// 15 January 2024 05:00, house 2: Ascendant 10° Sagittarius (Jupiter, 5°58' Taurus, 0.052°
// a day) and the 2nd cusp 10°32' Capricorn (Saturn, 4°36' Pisces, 0.103° a day), 61.36°
// apart: a sextile applying at 0.05° a day. Jupiter speeds up and Saturn never catches it:
// the separation is smallest on 6 February at 07:00 (60.8095°, hourly) and grows again.
//
// 26 August 2024 06:00, house 7: Mercury (12° Virgo rising), retrograde at 21°52' Leo, and
// Jupiter (12° Pisces on the 7th), 18°19' Gemini: a sextile 3.54° from exact, closing at
// 0.47° a day. Mercury stations direct on 28 August between 21:00 and 21:15 (15-minute
// steps), 2.757° short of it, and moves away: refranation.
//
// 27 November 2024 00:00, house 7: Mercury (13° Virgo rising), just turned retrograde at
// 22°36' Sagittarius (-0.148° a day), opposite Jupiter, retrograde at 17°43' Gemini
// (-0.131°): 4.89° to go at 0.017° a day, further than Mercury's way to the start of its
// sign. Mercury speeds up backwards and the opposition is exact on 4 December at 10:16
// (hourly, between 10:00 and 11:00): a perfection, 7.4 days on.
//
// 7 December 2024 14:00, house 7 (moieties): Venus (7° Taurus rising) at 0°22' Aquarius
// applies to an opposition of Mars (7° Scorpio on the 7th), stationary at 6°10' Leo, exact
// on 12 December at 10:46 (hourly). Mercury, retrograde at 12°25' Sagittarius, applies to a
// trine of Mars at 1.33° a day that would be exact first, but it slows to its station and
// comes no closer than 0.736° (15 December): no prohibition.
TEST(UurhoekEchteBeweging, WaarDeHuidigeSnelhedenIetsAndersZeggen)
{
    const Geval gevallen[] = {
        {"Jupiter-Saturnus", DateTimeOffset(2024, 1, 15, 5, 0, 0, TimeSpan::Zero()), 2, AspectOrbStrategie::Vast,
         P::Jupiter, P::Saturnus, A::Sextiel, Uitkomst::NaderingGestopt, DateTime(2024, 2, 6, 7, 0, 0), 360.0,
         std::nullopt, 0.8095},
        {"Mercurius station", DateTimeOffset(2024, 8, 26, 6, 0, 0, TimeSpan::Zero()), 7, AspectOrbStrategie::Vast,
         P::Mercurius, P::Jupiter, A::Sextiel, Uitkomst::Refranatie, DateTime(2024, 8, 28, 21, 7, 0), 10.0,
         P::Mercurius, 2.757},
        {"perfectie bij station", DateTimeOffset(2024, 11, 27, 0, 0, 0, TimeSpan::Zero()), 7, AspectOrbStrategie::Vast,
         P::Mercurius, P::Jupiter, A::Oppositie, Uitkomst::Perfectie, DateTime(2024, 12, 4, 10, 16, 0), 10.0,
         std::nullopt, 0.0},
        {"geen prohibitie", DateTimeOffset(2024, 12, 7, 14, 0, 0, TimeSpan::Zero()), 7, AspectOrbStrategie::MoietyVazud,
         P::Venus, P::Mars, A::Oppositie, Uitkomst::Perfectie, DateTime(2024, 12, 12, 10, 46, 0), 10.0, std::nullopt,
         0.0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const UurhoekAnalyse a = Analyseer(g, true);
        ASSERT_TRUE(a.VragerSignificator && a.GevraagdeSignificator);
        EXPECT_EQ(a.VragerSignificator->Punt, g.X);
        EXPECT_EQ(a.GevraagdeSignificator->Punt, g.Y);
        const SignificatorAspect* s = Zoek(a, g.X, g.Y, g.Type);
        ASSERT_NE(s, nullptr);
        ControleerUitkomst(g, *s);
        // The count of the timing is the arc the separation closes to the real moment, which
        // for an aspect applying all the way is its orb; no perfection, no timing.
        if (g.Verwacht == Uitkomst::Perfectie) {
            ASSERT_TRUE(a.GradenTotPerfectie);
            EXPECT_DOUBLE_EQ(*a.GradenTotPerfectie, s->Orb);
            EXPECT_TRUE(a.TimingIndicatie);
        }
        if (g.Verwacht == Uitkomst::Refranatie || g.Verwacht == Uitkomst::NaderingGestopt) {
            EXPECT_FALSE(a.TimingIndicatie);
            const auto o = UurhoekOordeelFormatter::MaakOordeel(a, UurhoekOordeelStringsEn(), Opties(g.Strategie));
            EXPECT_FALSE(o.IsPositief);
        }
    }

    // Mercury's trine to Mars never becomes exact: it prohibits nothing, and Venus and Mars
    // perfect.
    const UurhoekAnalyse december = Analyseer(gevallen[3], true);
    EXPECT_FALSE(december.Prohibitie);
    EXPECT_TRUE(december.HeeftPerfectie);

    // The strict reading of refranation reads the station the same way.
    const UurhoekAnalyse streng = Analyseer(gevallen[1], true, false);
    const SignificatorAspect* s = Zoek(streng, P::Mercurius, P::Jupiter, A::Sextiel);
    ASSERT_NE(s, nullptr);
    ControleerUitkomst(gevallen[1], *s);
}

// The judgement names the real moment, in each language: the station of the refranation
// and the day the perfection is exact.
TEST(UurhoekEchteBeweging, HetOordeelNoemtHetEchteMoment)
{
    const auto augustus = BerekenEchteKaart(DateTimeOffset(2024, 8, 26, 6, 0, 0, TimeSpan::Zero()), Breedte, Lengte);
    const UurhoekAnalyse refranatie = Analyseer(augustus, 7, Opties(AspectOrbStrategie::Vast));
    const auto november = BerekenEchteKaart(DateTimeOffset(2024, 11, 27, 0, 0, 0, TimeSpan::Zero()), Breedte, Lengte);
    const UurhoekAnalyse perfectie = Analyseer(november, 7, Opties(AspectOrbStrategie::Vast));

    const struct {
        const IUurhoekOordeelStrings* Strings;
        const char* Cultuur;
        const char* Station;
        const char* Exact;
    } talen[] = {
        {&En, "en-GB",
         "Refranation: Mercury–Jupiter approaches but withdraws (3.5°) — Mercury turns direct on 28 "
         "August 2024, 2.8° short",
         "Direct aspect (opposition): Mercury ↔ Jupiter (4.9°) — exact on 4 December 2024"},
        {&Nl, "nl-NL",
         "Refranatie: Mercurius–Jupiter nadert maar trekt terug (3,5°) — Mercurius wordt direct op 28 "
         "augustus 2024, 2,8° te kort",
         "Direct aspect (oppositie): Mercurius ↔ Jupiter (4,9°) — exact op 4 december 2024"},
        {&De, "de-DE",
         "Refrenation: Merkur–Jupiter nähert sich, zieht sich aber zurück (3,5°) — Merkur wird am 28. "
         "August 2024 direktläufig, 2,8° vor dem exakten Aspekt",
         "Direkter Aspekt (Opposition): Merkur ↔ Jupiter (4,9°) — exakt am 4. Dezember 2024"},
        {&Fr, "fr-FR",
         "Réfrénation\u00A0: Mercure–Jupiter s'approche mais se retire (3,5°) — Mercure redevient direct "
         "le 28 août 2024, à 2,8° de l'exactitude",
         "Aspect direct (opposition)\u00A0: Mercure ↔ Jupiter (4,9°) — exact le 4 décembre 2024"},
    };
    for (const auto& taal : talen) {
        SCOPED_TRACE(taal.Cultuur);
        Cultuur::ZetHuidig(taal.Cultuur);
        EXPECT_TRUE(Getuigt(UurhoekOordeelFormatter::MaakOordeel(refranatie, *taal.Strings), taal.Station));
        EXPECT_TRUE(Getuigt(UurhoekOordeelFormatter::MaakOordeel(perfectie, *taal.Strings), taal.Exact));
    }
    Cultuur::ZetHuidig(Cultuur::Invariant());

    // Dated on the chart zone's wall clock: ten hours ahead (local mean time at 150° east) the
    // station of 21:07 universal time falls on the morning of the 29th.
    const auto oost = KaartTijdzone::VoorZone("", nullptr, 150.0);
    EXPECT_TRUE(Getuigt(UurhoekOordeelFormatter::MaakOordeel(refranatie, En, std::nullopt, &oost),
                        "Mercury turns direct on 29 August 2024"));
}

// Real charts where the present speeds and the ephemeris agree: the same aspects perfect or
// fail, the same verdict; the ephemeris adds the real moment.
//
// Berlin (52.52 N, 13.405 E), 28 September 2019 19:10, house 7 (moieties): the Moon at
// 5°48' Libra applies to a sextile of Jupiter at 17°53' Sagittarius, exact on 29 September
// at 14:27 (hourly, between 14:00 and 15:00).
//
// Amsterdam (52.3676 N, 4.9041 E), 15 March 2023 09:20, house 10 (moieties): the Moon at
// 28°23' Sagittarius applies to a sextile of Saturn at 0°55' Pisces and leaves her sign first,
// at 12:06 (minute steps), 0.918° short: abscission.
//
// London, 1 April 2024 21:00, house 4 (moieties): Ascendant 8°60' Scorpio, Mars at 7°41'
// Pisces; the 4th cusp 23°15' Aquarius, Saturn at 13°42' Pisces. Mars, 0.78° a day, applies
// to the conjunction from 6.0° and joins Saturn on 10 April at 20:36 (hourly, between 20:00
// and 21:00), weeks before it leaves Pisces.
TEST(UurhoekEchteBeweging, WaarBeideMethodenOvereenkomen)
{
    struct Kaart {
        const char* Naam;
        DateTimeOffset Utc;
        double Breedte, Lengte;
        int Huis;
        P X;
        P Y;
        A Type;
        Uitkomst Verwacht;
        DateTime Moment;
        double Marge;
        std::optional<P> Punt;
        double Afstand;
    };
    const Kaart kaarten[] = {
        {"Berlijn", DateTimeOffset(2019, 9, 28, 19, 10, 0, TimeSpan::Zero()), 52.52, 13.405, 7, P::Maan, P::Jupiter,
         A::Sextiel, Uitkomst::Perfectie, DateTime(2019, 9, 29, 14, 27, 0), 10.0, std::nullopt, 0.0},
        {"Amsterdam", DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero()), 52.3676, 4.9041, 10, P::Maan,
         P::Saturnus, A::Sextiel, Uitkomst::Abscisie, DateTime(2023, 3, 15, 12, 6, 0), 3.0, P::Maan, 0.918},
        {"Londen", DateTimeOffset(2024, 4, 1, 21, 0, 0, TimeSpan::Zero()), Breedte, Lengte, 4, P::Mars, P::Saturnus,
         A::Conjunctie, Uitkomst::Perfectie, DateTime(2024, 4, 10, 20, 36, 0), 10.0, std::nullopt, 0.0},
    };
    for (const Kaart& k : kaarten) {
        SCOPED_TRACE(k.Naam);
        const auto kaart = BerekenEchteKaart(k.Utc, k.Breedte, k.Lengte, AspectOrbStrategie::MoietyVazud);
        const auto opties = Opties(AspectOrbStrategie::MoietyVazud);
        const UurhoekAnalyse echt = Analyseer(kaart, k.Huis, opties, true);
        const UurhoekAnalyse snelheden = Analyseer(kaart, k.Huis, opties, false);
        const SignificatorAspect* s = Zoek(echt, k.X, k.Y, k.Type);
        ASSERT_NE(s, nullptr);
        ControleerUitkomst(Geval{k.Naam, k.Utc, k.Huis, AspectOrbStrategie::MoietyVazud, k.X, k.Y, k.Type, k.Verwacht,
                                 k.Moment, k.Marge, k.Punt, k.Afstand},
                           *s);
        ASSERT_EQ(echt.Aspecten.size(), snelheden.Aspecten.size());
        for (std::size_t i = 0; i < echt.Aspecten.size(); ++i) {
            const auto& x = echt.Aspecten[i];
            const auto& y = snelheden.Aspecten[i];
            EXPECT_EQ(std::tuple(x.PuntA, x.PuntB, x.AspectType, x.HeeftPerfectie, x.IsRefranatie, x.IsAbscisie,
                                 x.IsReturnPerfectie, x.IsGeprohibeerd),
                      std::tuple(y.PuntA, y.PuntB, y.AspectType, y.HeeftPerfectie, y.IsRefranatie, y.IsAbscisie,
                                 y.IsReturnPerfectie, y.IsGeprohibeerd));
        }
        EXPECT_EQ(echt.HeeftPerfectie, snelheden.HeeftPerfectie);
        EXPECT_EQ(echt.Prohibitie.has_value(), snelheden.Prohibitie.has_value());
        EXPECT_EQ(echt.GradenTotPerfectie, snelheden.GradenTotPerfectie);
        EXPECT_EQ(echt.TimingIndicatie, snelheden.TimingIndicatie);
        const auto o1 = UurhoekOordeelFormatter::MaakOordeel(echt, En, opties);
        const auto o2 = UurhoekOordeelFormatter::MaakOordeel(snelheden, En, opties);
        EXPECT_EQ(o1.VerdictSoort, o2.VerdictSoort);
        EXPECT_EQ(o1.TotaalGewicht, o2.TotaalGewicht);
    }
}

// The strict reading counts an applying aspect with a retrograde planet as refranation, also
// where the real motion brings it to exactness; the judgement says so and gives that day.
// London, 7 December 2024 14:00 UT: Ascendant 7°12' Taurus (Venus), 7th cusp 7°12' Scorpio
// (Mars). Venus at 0°22' Aquarius applies to an opposition of Mars at 6°10' Leo, retrograde
// since its station the day before (speed -0.008°/day); the opposition is exact on 12 December
// 2024 at 10:46 UT (swetest -b12.12.2024 -ut10:00 -p34 -fTl -n13 -s0.00694444: Venus - Mars
// passes 180° between 10:40 and 10:50).
TEST(UurhoekEchteBeweging, DeStrengeLezingZegtWatZeTelt)
{
    const auto kaart = BerekenEchteKaart(DateTimeOffset(2024, 12, 7, 14, 0, 0, TimeSpan::Zero()), Breedte, Lengte);
    const DateTime exact(2024, 12, 12, 10, 46, 0);

    const UurhoekAnalyse soepel = Analyseer(kaart, 7, Opties(AspectOrbStrategie::Vast));
    const SignificatorAspect* x = Zoek(soepel, P::Venus, P::Mars, A::Oppositie);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->HeeftPerfectie);
    EXPECT_FALSE(x->IsRefranatie || x->IsStrikteRefranatie);
    ASSERT_TRUE(x->Moment);
    EXPECT_LT(MinutenVerschil(*x->Moment, exact), 10.0);

    const UurhoekAnalyse streng = Analyseer(kaart, 7, Opties(AspectOrbStrategie::Vast, false));
    const SignificatorAspect* y = Zoek(streng, P::Venus, P::Mars, A::Oppositie);
    ASSERT_NE(y, nullptr);
    EXPECT_FALSE(y->HeeftPerfectie);
    EXPECT_TRUE(y->IsRefranatie && y->IsStrikteRefranatie);
    ASSERT_TRUE(y->Moment);
    EXPECT_LT(MinutenVerschil(*y->Moment, exact), 10.0);

    const UurhoekOordeelStringsNl nl;
    const UurhoekOordeelStringsEn en;
    const UurhoekOordeelStringsDe de;
    const UurhoekOordeelStringsFr fr;
    const struct {
        const IUurhoekOordeelStrings* Strings;
        const char* Cultuur;
        const char* Getuigenis;
        const char* Terugtrekken;
    } talen[] = {
        {&en, "en-GB",
         "Refranation: Venus–Mars, opposition (5.8°) — a retrograde planet: counted as refranation by the strict "
         "reading; exact on 12 December 2024",
         "Venus–Mars approaches but withdraws"},
        {&nl, "nl-NL",
         "Refranatie: Venus–Mars, oppositie (5,8°) — een retrograde planeet: volgens de strikte lezing als "
         "refranatie geteld; exact op 12 december 2024",
         "Venus–Mars nadert maar trekt terug"},
        {&de, "de-DE",
         "Refrenation: Venus–Mars, Opposition (5,8°) — ein rückläufiger Planet: nach der strengen Lesart als "
         "Refrenation gezählt; exakt am 12. Dezember 2024",
         "Venus–Mars nähert sich, zieht sich aber zurück"},
        {&fr, "fr-FR",
         "Réfrénation\u00A0: Vénus–Mars, opposition (5,8°) — une planète rétrograde\u00A0: comptée comme "
         "réfrénation selon la lecture stricte\u00A0; exact le 12 décembre 2024",
         "Vénus–Mars s'approche mais se retire"},
    };
    for (const auto& taal : talen) {
        SCOPED_TRACE(taal.Cultuur);
        Cultuur::ZetHuidig(taal.Cultuur);
        const UurhoekOordeel o = UurhoekOordeelFormatter::MaakOordeel(streng, *taal.Strings);
        EXPECT_TRUE(Getuigt(o, taal.Getuigenis));
        EXPECT_FALSE(Getuigt(o, taal.Terugtrekken));
    }
    Cultuur::ZetHuidig(Cultuur::Invariant());
}

// The ephemeris files end on 31 December 5399 at 13:33:09 UT (swetest, bisected: the last
// moment at which the Sun, the Moon and the planets up to Pluto all come from the files), and
// the look-ahead of four years stops there. Before, it asked for moments past the files, and
// from 25 December 5399 on every horary judgement failed.
//
// 31 December 5399 10:00 UT, house 9: the Moon at 271.5282° (13.11° a day) applies to a
// conjunction of Mars at 274.4473° (0.67° a day), both in Capricorn, 2.92° apart; at 13:33 UT
// the Moon stands at 273.4646°, Mars at 274.5469°, still 1.08° apart and closing
// (swetest -b31.12.5399 -ut10:00 and -ut13:33 -p14 -fPls): the conjunction would be exact
// some two hours after the files end. The judgement says so, in each language.
TEST(UurhoekEchteBeweging, EenAspectDatPasNaDeEfemerideExactWordtHeetZo)
{
    EXPECT_NO_THROW(
        Analyseer(BerekenEchteKaart(DateTimeOffset(5399, 12, 25, 12, 0, 0, TimeSpan::Zero()), Breedte, Lengte), 7));
    const auto a =
        Analyseer(BerekenEchteKaart(DateTimeOffset(5399, 12, 31, 10, 0, 0, TimeSpan::Zero()), Breedte, Lengte), 9);
    const SignificatorAspect* s = Zoek(a, P::Maan, P::Mars, A::Conjunctie);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsApplicerand);
    EXPECT_NEAR(s->Orb, 2.92, 0.01);
    EXPECT_TRUE(s->IsVoorbijEfemeride);
    EXPECT_FALSE(s->IsRefranatie || s->IsAbscisie || s->IsNaderingGestopt);
    ASSERT_TRUE(s->Moment);
    EXPECT_LT(MinutenVerschil(*s->Moment, DateTime(5399, 12, 31, 13, 33, 9)), 1.0) << *s->Moment;

    const struct {
        const IUurhoekOordeelStrings* Strings;
        const char* Zin;
    } talen[] = {
        {&Nl, "niet binnen de efemeride, die eindigt op 31 december 5399, voordat het aspect exact is"},
        {&En, "not within the ephemeris, which ends on 31 December 5399, before the aspect is exact"},
        {&De, "nicht innerhalb der Ephemeride, die am 31. Dezember 5399 endet, bevor der Aspekt exakt ist"},
        {&Fr, "hors de l'éphéméride, qui s'arrête le 31 décembre 5399, avant que l'aspect ne soit exact"},
    };
    for (const auto& taal : talen) {
        const auto o = UurhoekOordeelFormatter::MaakOordeel(a, *taal.Strings);
        EXPECT_TRUE(Getuigt(o, taal.Zin)) << taal.Zin;
    }
}

// How one aspect's course reads: what it turns into for the judgement.
TEST(UurhoekEchteBeweging, HetVerloopVanEenAspect)
{
    const DateTimeOffset van(2024, 1, 1, 0, 0, 0, TimeSpan::Zero());
    const auto dag = [&](double d) { return van + TimeSpan::FromDays(d); };
    const auto statie = [&](double d, StatieType t, double afwijking) {
        return AspectVerloop::Statie{dag(d), t, afwijking};
    };
    const auto verloop = [&](bool nadert) {
        AspectVerloop v;
        v.PuntA = P::Mercurius;
        v.PuntB = P::Jupiter;
        v.Hoek = 60.0;
        v.Bekend = true;
        v.AfwijkingBegin = 3.0;
        v.Nadert = nadert;
        v.Einde = dag(20.0);
        v.Tekenwissel = P::Mercurius;
        return v;
    };
    using S = EchteBeweging::Soort;
    struct VerloopGeval {
        const char* Naam;
        AspectVerloop Verloop;
        std::optional<S> Soort;
        double Dag;
        std::optional<P> Punt;
        double Afstand;
        double Boog;
    };
    std::vector<VerloopGeval> gevallen;
    {
        auto v = verloop(true);
        v.Exact = dag(5.0);
        v.StatieB = statie(2.0, StatieType::DirectStation, 2.0); // a station on the way changes nothing
        gevallen.push_back({"exact", v, S::Perfectie, 5.0, std::nullopt, 0.0, 3.0});
    }
    {
        auto v = verloop(true);
        v.Dichtst = dag(7.0);
        v.Afwijking = 1.5;
        v.StatieA = statie(6.0, StatieType::DirectStation, 1.6);
        v.StatieB = statie(6.5, StatieType::RetrogradeStation, 1.55);
        gevallen.push_back(
            {"first station before the closest approach", v, S::Refranatie, 6.0, P::Mercurius, 1.6, 0.0});
    }
    {
        // Mercury slows into its station: the two draw apart from day 7, Mercury turns on day 9
        // while still closer than the 3° at the start.
        auto v = verloop(true);
        v.Dichtst = dag(7.0);
        v.Afwijking = 1.5;
        v.StatieA = statie(9.0, StatieType::DirectStation, 2.0);
        gevallen.push_back({"station just after the closest approach", v, S::Refranatie, 9.0, P::Mercurius, 2.0, 0.0});
    }
    {
        auto v = verloop(true);
        v.Dichtst = dag(7.0);
        v.Afwijking = 1.5;
        v.StatieA = statie(15.0, StatieType::DirectStation, 3.5); // once they are apart again: no cause
        gevallen.push_back({"comes no closer", v, S::NaderingGestopt, 7.0, std::nullopt, 1.5, 0.0});
    }
    {
        auto v = verloop(true);
        v.Dichtst = dag(7.0);
        v.Afwijking = 1.5;
        gevallen.push_back({"comes no closer, no station", v, S::NaderingGestopt, 7.0, std::nullopt, 1.5, 0.0});
    }
    {
        auto v = verloop(true);
        v.Afwijking = 0.4;
        gevallen.push_back({"sign change first", v, S::Abscisie, 20.0, P::Mercurius, 0.4, 0.0});
    }
    {
        auto v = verloop(true);
        v.Tekenwissel.reset();
        gevallen.push_back({"still approaching at the horizon", v, std::nullopt, 0.0, std::nullopt, 0.0, 0.0});
    }
    {
        auto v = verloop(false);
        v.GrootsteAfwijking = 4.5;
        v.Exact = dag(12.0);
        gevallen.push_back({"separates and comes back", v, S::Perfectie, 12.0, std::nullopt, 0.0, 6.0});
    }
    {
        auto v = verloop(false);
        v.Afwijking = 5.0;
        gevallen.push_back({"separates for good", v, S::NaderingGestopt, 20.0, std::nullopt, 5.0, 0.0});
    }
    {
        auto v = verloop(true);
        v.Bekend = false;
        v.Exact = dag(5.0);
        gevallen.push_back({"not known", v, std::nullopt, 0.0, std::nullopt, 0.0, 0.0});
    }
    for (const VerloopGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto u = EchteBeweging::Beoordeel(g.Verloop, 3.0);
        ASSERT_EQ(u.has_value(), g.Soort.has_value());
        if (!u) continue;
        EXPECT_EQ(u->Aard, *g.Soort);
        EXPECT_EQ(u->Moment, dag(g.Dag).UtcDateTime());
        EXPECT_EQ(u->Punt, g.Punt);
        EXPECT_DOUBLE_EQ(u->Afstand, g.Afstand);
        if (u->Aard == S::Perfectie) {
            EXPECT_DOUBLE_EQ(u->Boog, g.Boog);
        }
    }
}

} // namespace
} // namespace vdv::test
