// The horary analysis as a whole: validation, the considerations before judgement, the
// significators, the derived house, the perfection, reception and timing stages and the
// context findings, on small charts written out here.

#include "UurhoekTestKaart.h"
#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;
using A = AspectType;
using S = RadicaliteitCheckSoort;

// A day chart with equal houses from 10° Aries: Mars rules the 1st, Venus the 7th
// (10° Libra). The Sun in the 10th, above the horizon.
struct Kaart {
    double Asc = 10.0;
    std::vector<PuntPositie> Posities{Pos(P::Zon, 280.0, 1.0),       Pos(P::Maan, 130.0, 13.2),
                                      Pos(P::Mercurius, 265.0, 1.3), Pos(P::Venus, 200.0, 1.2),
                                      Pos(P::Mars, 20.0, 0.6),       Pos(P::Jupiter, 70.0, 0.1),
                                      Pos(P::Saturnus, 320.0, 0.05), Pos(P::Knoop, 340.0, -0.05)};
    std::vector<HuisCusp> Cusps = Huizen(10.0);
    std::vector<Aspect> Aspecten;
    std::map<std::string, double> Sterren;
    std::optional<DateTime> Moment;
    std::optional<double> Breedte, Lengte;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> Dag;

    UurhoekAnalyse Analyseer(int huis, const std::optional<UurhoekAnalyseOpties>& opties = std::nullopt) const
    {
        return UurhoekAnalyseService().Analyseer(Posities, Cusps, Aspecten, Asc, huis, opties, Moment, Breedte, Lengte,
                                                 std::nullopt, Sterren, Dag);
    }
    PuntPositie& Van(P p)
    {
        return *std::find_if(Posities.begin(), Posities.end(), [p](const PuntPositie& x) { return x.Punt == p; });
    }
    void Zonder(P p)
    {
        std::erase_if(Posities, [p](const PuntPositie& x) { return x.Punt == p; });
    }
};

bool Heeft(const UurhoekAnalyse& a, S soort)
{
    return std::any_of(a.RadicaliteitChecks.begin(), a.RadicaliteitChecks.end(),
                       [soort](const RadicaliteitCheck& c) { return c.Soort == soort; });
}

const RadicaliteitCheck& Check(const UurhoekAnalyse& a, S soort)
{
    return *std::find_if(a.RadicaliteitChecks.begin(), a.RadicaliteitChecks.end(),
                         [soort](const RadicaliteitCheck& c) { return c.Soort == soort; });
}

TEST(UurhoekAnalyseService, ValidatieInVolgorde)
{
    Kaart k;
    for (int huis : {0, 13}) {
        try {
            k.Analyseer(huis);
            FAIL() << huis;
        } catch (const ArgumentBuitenBereikFout& e) {
            EXPECT_EQ(e.ParamNaam(), "gevraagdeHuis");
            EXPECT_STREQ(e.what(), "Gevraagd huis moet tussen 1 en 12 liggen.");
        }
    }
    // A non-finite Ascendant is refused before the house is looked at.
    k.Asc = std::nan("");
    try {
        k.Analyseer(13);
        FAIL();
    } catch (const ArgumentBuitenBereikFout&) {
        FAIL() << "the house was checked first";
    } catch (const ArgumentFout& e) {
        EXPECT_EQ(e.ParamNaam(), "asc");
        EXPECT_STREQ(e.what(), "Ascendant moet een eindige waarde zijn.");
    }
    // 362° is 2° Aries: too early; 365° is 5°: fine.
    k.Asc = 362.0;
    EXPECT_TRUE(Heeft(k.Analyseer(7), S::AscTeVroeg));
    k.Asc = 365.0;
    EXPECT_FALSE(Heeft(k.Analyseer(7), S::AscTeVroeg));
}

TEST(UurhoekAnalyseService, OnvolledigeHuizen)
{
    Kaart k;
    k.Cusps.pop_back();
    const auto a = k.Analyseer(5);
    ASSERT_EQ(a.RadicaliteitChecks.size(), 1u);
    EXPECT_EQ(a.RadicaliteitChecks[0].Omschrijving, "Huizenlijst onvolledig — kan kaart niet analyseren");
    EXPECT_TRUE(a.RadicaliteitChecks[0].IsProblematisch);
    EXPECT_FALSE(a.IsRadicaal);
    EXPECT_EQ(a.GevraagdeHuis, 5);
    EXPECT_EQ(a.OrigineelGevraagdeHuis, 5);
    EXPECT_FALSE(a.VragerSignificator || a.ParsFortunae || a.AfgeleidVanafHuis);
    EXPECT_TRUE(a.Aspecten.empty());
}

TEST(UurhoekAnalyseService, AfgeleidHuis)
{
    Kaart k;
    UurhoekAnalyseOpties o;
    o.AfgeleidVanafHuis = 7;
    const auto a = k.Analyseer(5, o);
    EXPECT_EQ(a.GevraagdeHuis, 11);
    EXPECT_EQ(a.OrigineelGevraagdeHuis, 5);
    EXPECT_EQ(a.AfgeleidVanafHuis, 7);
    // 11th cusp 10° Aquarius: Saturn; the topic stays that of the 5th as asked.
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Saturnus);
    EXPECT_EQ(a.GevraagdeSignificator->Rol, "Gevraagde (heerser 11e huis)");
    EXPECT_EQ(a.TopicThema, "Kinderen, liefdesaffaires, speculatie");
    for (int vanaf : {1, 13}) {
        o.AfgeleidVanafHuis = vanaf;
        const auto b = k.Analyseer(5, o);
        EXPECT_EQ(b.GevraagdeHuis, 5);
        EXPECT_EQ(b.AfgeleidVanafHuis, vanaf);
    }
}

TEST(UurhoekAnalyseService, AscendantOpDeGrensEnDeOptieDieNietBlokkeert)
{
    Kaart k;
    k.Asc = 2.9;
    k.Cusps = Huizen(2.9);
    const auto waarschuwing = k.Analyseer(7);
    EXPECT_TRUE(Check(waarschuwing, S::AscTeVroeg).IsWaarschuwing);
    EXPECT_FALSE(Check(waarschuwing, S::AscTeVroeg).IsProblematisch);
    EXPECT_TRUE(waarschuwing.IsRadicaal);
    UurhoekAnalyseOpties o;
    o.OverwegingenBlokkerenNiet = false;
    const auto blokkerend = k.Analyseer(7, o);
    EXPECT_TRUE(Check(blokkerend, S::AscTeVroeg).IsProblematisch);
    EXPECT_FALSE(blokkerend.IsRadicaal);
}

TEST(UurhoekAnalyseService, MaanVoidOfCourseZachtOfHard)
{
    // The Moon at 20° Cancer, her one aspect a trine to Jupiter out of reach before 0° Leo.
    Kaart k;
    k.Van(P::Maan).Longitude = 110.0;
    k.Van(P::Jupiter).Longitude = 0.0; // trine at 0° Leo
    k.Aspecten = {Asp(A::Trigon, P::Maan, P::Jupiter, 10.0, true)};
    const auto zacht = k.Analyseer(7);
    EXPECT_TRUE(zacht.IsZachteVoC);
    EXPECT_FALSE(zacht.IsHardeVoC);
    EXPECT_TRUE(Check(zacht, S::MaanVoidOfCourseZacht).IsWaarschuwing);
    EXPECT_TRUE(zacht.IsRadicaal);
    UurhoekAnalyseOpties o;
    o.VoCUitzonderingenKlassiek = false;
    const auto hard = k.Analyseer(7, o);
    EXPECT_TRUE(hard.IsHardeVoC);
    EXPECT_FALSE(hard.IsZachteVoC);
    EXPECT_EQ(Check(hard, S::MaanVoidOfCourse).Omschrijving, "Maan void of course — de zaak komt niet tot stand");
    EXPECT_FALSE(hard.IsRadicaal);

    // Without the Moon: no Moon checks, no co-significator, neither flag.
    k.Zonder(P::Maan);
    const auto zonder = k.Analyseer(7, o);
    EXPECT_FALSE(zonder.VragerCoSignificator || zonder.IsHardeVoC || zonder.IsZachteVoC);
    EXPECT_FALSE(Heeft(zonder, S::MaanVoidOfCourse));
    EXPECT_EQ(zonder.MaanVruchtbaarheid, MoonVruchtbaarheidSoort::Neutraal);
}

TEST(UurhoekAnalyseService, SaturnusEnDeRadicaliteitsWaarschuwingen)
{
    Kaart k;
    k.Van(P::Saturnus).Longitude = 200.0; // 7th
    EXPECT_TRUE(Heeft(k.Analyseer(7), S::SaturnusHuis7));
    k.Van(P::Saturnus).Longitude = 260.0; // 9th
    const auto negen = k.Analyseer(7);
    EXPECT_EQ(Check(negen, S::SaturnusHuis9).Omschrijving,
              "Saturnus in het 9e huis — horoscopische analyse kan vertroebeld zijn (9e = huis van de astrologie)");
    // The Moon in the Via Combusta, clear of Spica.
    k.Van(P::Maan).Longitude = 210.0;
    k.Sterren = {{"Spica", 204.0}};
    EXPECT_TRUE(Heeft(k.Analyseer(7), S::MaanViaCombusta));
    k.Sterren = {{"Spica", 209.5}};
    EXPECT_FALSE(Heeft(k.Analyseer(7), S::MaanViaCombusta));
}

TEST(UurhoekAnalyseService, DeSignificatoren)
{
    Kaart k;
    const auto a = k.Analyseer(7);
    ASSERT_TRUE(a.VragerSignificator && a.VragerCoSignificator && a.GevraagdeSignificator);
    EXPECT_EQ(a.VragerSignificator->Punt, P::Mars);
    EXPECT_EQ(a.VragerSignificator->Rol, "Vrager (heerser 1e huis)");
    EXPECT_EQ(a.VragerCoSignificator->Rol, "Medesignificator (Maan)");
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Venus);
    EXPECT_EQ(a.GevraagdeSignificator->RolHuis, 7);
    EXPECT_EQ(a.GevraagdeHuisTeken, "Weegschaal");
    EXPECT_EQ(a.GevraagdeHuisTekenSoort, Zodiac::Weegschaal);
    EXPECT_FALSE(Heeft(a, S::Zelfvraag));

    // Asking for the 8th: Scorpio, Mars again; a warning with the planet, still radical.
    const auto zelf = k.Analyseer(8);
    EXPECT_EQ(Check(zelf, S::Zelfvraag).Punt, P::Mars);
    EXPECT_EQ(Check(zelf, S::Zelfvraag).Omschrijving,
              "Vrager en gevraagde zijn dezelfde planeet (Mars) — zelfvraag, geen directe perfectie mogelijk");
    EXPECT_TRUE(zelf.IsRadicaal);

    // Twelve cusps without the one asked for: no quesited at all.
    Kaart zonder7;
    zonder7.Cusps[6].Huis = 6;
    const auto b = zonder7.Analyseer(7);
    EXPECT_FALSE(b.GevraagdeSignificator || b.GevraagdeHuisTeken || b.GevraagdeHuisTekenSoort || b.AlmutenGevraagde);

    // Modern rulers: a Scorpio Ascendant brings Pluto, a Leo Ascendant nothing.
    Kaart schorpioen;
    schorpioen.Asc = 215.0;
    schorpioen.Cusps = Huizen(215.0);
    schorpioen.Posities.push_back(Pos(P::Pluto, 230.0, 0.01));
    UurhoekAnalyseOpties modern;
    modern.GebruikModerneHeersers = true;
    const auto pluto = schorpioen.Analyseer(7, modern);
    ASSERT_TRUE(pluto.ModerneVragerSignificator);
    EXPECT_EQ(pluto.ModerneVragerSignificator->Rol, "Moderne vrager-co-sig. (Pluto)");
    Kaart leeuw;
    leeuw.Asc = 125.0;
    leeuw.Cusps = Huizen(125.0);
    leeuw.Posities.push_back(Pos(P::Uranus, 30.0, 0.01));
    const auto geen = leeuw.Analyseer(7, modern);
    EXPECT_FALSE(geen.ModerneVragerSignificator);
    ASSERT_TRUE(geen.ModerneGevraagdeSignificator); // 7th cusp in Aquarius: Uranus
    EXPECT_EQ(geen.ModerneGevraagdeSignificator->Punt, P::Uranus);
}

TEST(UurhoekAnalyseService, PerfectieLichtEnDeGradenTotPerfectie)
{
    // Mars at 20° Aries applies to an opposition with Venus at 22° Libra (orb 2); the same
    // opposition listed twice, once from each side, is one entry; the Moon's separating
    // sextile to Venus is listed after it without perfecting.
    Kaart k;
    k.Van(P::Venus).Longitude = 202.0;
    k.Van(P::Maan).Longitude = 142.0;
    k.Aspecten = {Asp(A::Oppositie, P::Mars, P::Venus, 2.0, true), Asp(A::Sextiel, P::Maan, P::Venus, 0.5, false),
                  Asp(A::Oppositie, P::Venus, P::Mars, 2.0, true)};
    const auto a = k.Analyseer(7);
    ASSERT_EQ(a.Aspecten.size(), 2u);
    EXPECT_EQ(a.Aspecten[0].PuntA, P::Mars);
    EXPECT_EQ(a.Aspecten[1].PuntA, P::Maan);
    EXPECT_TRUE(a.HeeftPerfectie);
    EXPECT_FALSE(a.Lichtoverdracht);
    EXPECT_EQ(a.GradenTotPerfectie, 2.0);
    // Cardinal signs, angular houses (the 1st and the 7th): 2 x 0.7 = 1.4 days.
    ASSERT_TRUE(a.TimingIndicatie);
    EXPECT_NEAR(a.TimingIndicatie->Aantal, 1.4, 1e-9);
    EXPECT_EQ(a.TimingIndicatie->Eenheid, TimingEenheid::Dagen);

    // No aspect of the pairs perfects: the Moon at 12° Leo separates from a sextile of
    // Venus and applies to a trine of Mars, translating the light.
    Kaart licht;
    licht.Van(P::Venus).Longitude = 190.0;
    licht.Van(P::Maan).Longitude = 132.0;
    licht.Aspecten = {Asp(A::Sextiel, P::Maan, P::Venus, 2.0, false), Asp(A::Trigon, P::Maan, P::Mars, 8.0, true)};
    const auto b = licht.Analyseer(7);
    ASSERT_TRUE(b.Lichtoverdracht);
    EXPECT_EQ(b.Lichtoverdracht->TussenpersoonPunt, P::Maan);
    EXPECT_TRUE(b.Lichtoverdracht->IsTranslatie);
    EXPECT_TRUE(b.HeeftPerfectie);
    EXPECT_FALSE(b.GradenTotPerfectie || b.TimingIndicatie);

    // Were the Moon applying to the quesited instead, that would itself perfect and no
    // light would be looked for.
    licht.Aspecten[0].IsApplying = true;
    const auto c2 = licht.Analyseer(7);
    EXPECT_FALSE(c2.Lichtoverdracht);
    EXPECT_EQ(c2.GradenTotPerfectie, 2.0);
}

// Worked by hand: Mars (ruler of the 1st) at 20° Aries, 0.6°/day, applies to the opposition
// of Venus (ruler of the 7th) at 18° Libra, 1.2°/day: 2° at 0.6°/day apart, 3.33 days.
// Saturn at 21° Capricorn, 0.05°/day, is 1° from his square to Mars, which Mars closes at
// 0.55°/day: 1.82 days, before the opposition. Saturn prohibits it: the matter does not
// perfect, no degrees and no timing are given, and the judgement weighs the prohibition
// without counting the opposition for the matter.
TEST(UurhoekAnalyseService, EenProhibitieVerhindertDePerfectieDieZeVoorgaat)
{
    Kaart k;
    k.Van(P::Venus).Longitude = 198.0;
    k.Van(P::Saturnus).Longitude = 291.0;
    k.Aspecten = {Asp(A::Oppositie, P::Mars, P::Venus, 2.0, true), Asp(A::Kwadrant, P::Saturnus, P::Mars, 1.0, true)};
    const auto a = k.Analyseer(7);
    ASSERT_TRUE(a.Prohibitie);
    EXPECT_EQ(a.Prohibitie->BlokkerendePunt, P::Saturnus);
    EXPECT_EQ(a.Prohibitie->GeblokkeerdePunt, P::Mars);
    EXPECT_TRUE(a.Prohibitie->IsMalefiek);
    ASSERT_EQ(a.Aspecten.size(), 1u);
    EXPECT_TRUE(a.Aspecten[0].IsApplicerand);
    EXPECT_TRUE(a.Aspecten[0].IsGeprohibeerd);
    EXPECT_FALSE(a.Aspecten[0].HeeftPerfectie);
    EXPECT_FALSE(a.HeeftPerfectie);
    EXPECT_FALSE(a.Lichtoverdracht);
    EXPECT_FALSE(a.GradenTotPerfectie);
    EXPECT_FALSE(a.TimingIndicatie);

    const UurhoekOordeelStringsEn en;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, en);
    EXPECT_FALSE(UurhoekOordeelFormatter::KomtTotPerfectie(a));
    const auto bevat = [](const Lijst<UurhoekTestimonie>& l, std::string_view woord) {
        return std::any_of(l.begin(), l.end(), [woord](const UurhoekTestimonie& x) {
            return x.Omschrijving.find(woord) != std::string::npos;
        });
    };
    EXPECT_FALSE(bevat(o.VoorIndicatoren, "Direct aspect"));
    ASSERT_TRUE(bevat(o.TegenIndicatoren, "Prohibition by a malefic"));
    for (const auto& x : o.TegenIndicatoren) {
        if (x.Omschrijving.starts_with("Prohibition")) {
            EXPECT_EQ(x.Gewicht, -6);
        }
    }
    for (const auto& sectie : o.Secties) {
        EXPECT_EQ(sectie.Inhoud.find("Timing"), std::string::npos) << sectie.Label;
    }

    // Saturn's square only after the opposition (3° at 0.55°/day, 5.45 days) prohibits nothing:
    // the opposition perfects in 2° and is timed (cardinal, angular: 2 x 0.7 = 1.4 days).
    k.Van(P::Saturnus).Longitude = 293.0;
    k.Aspecten[1].Orb = 3.0;
    const auto later = k.Analyseer(7);
    EXPECT_FALSE(later.Prohibitie);
    EXPECT_TRUE(later.HeeftPerfectie);
    EXPECT_EQ(later.GradenTotPerfectie, 2.0);
    ASSERT_TRUE(later.TimingIndicatie);
    EXPECT_NEAR(later.TimingIndicatie->Aantal, 1.4, 1e-9);

    // The Moon, the querent's co-significator, trining Mars first (1° at 12.6°/day) is the
    // querent's own significator, not a third planet: no prohibition.
    k.Van(P::Saturnus).Longitude = 320.0;
    k.Van(P::Maan).Longitude = 139.0;
    k.Aspecten = {Asp(A::Oppositie, P::Mars, P::Venus, 2.0, true), Asp(A::Trigon, P::Maan, P::Mars, 1.0, true)};
    const auto maan = k.Analyseer(7);
    EXPECT_FALSE(maan.Prohibitie);
    EXPECT_TRUE(maan.HeeftPerfectie);
    EXPECT_EQ(maan.GradenTotPerfectie, 2.0);
}

TEST(UurhoekAnalyseService, PerfectieZonderGradenAlsNietsNadert)
{
    // A return perfection (separating, one retrograde, one sign) perfects but gives no
    // degrees and no timing.
    Kaart k;
    k.Van(P::Venus).Longitude = 25.0;
    k.Van(P::Venus).Speed = -0.5;
    k.Aspecten = {Asp(A::Conjunctie, P::Mars, P::Venus, 5.0, false)};
    const auto a = k.Analyseer(7);
    ASSERT_EQ(a.Aspecten.size(), 1u);
    EXPECT_TRUE(a.Aspecten[0].IsReturnPerfectie);
    EXPECT_TRUE(a.HeeftPerfectie);
    EXPECT_FALSE(a.GradenTotPerfectie || a.TimingIndicatie);
}

TEST(UurhoekAnalyseService, Timing)
{
    using E = TimingEenheid;
    const auto huizen = Huizen(0.0);
    struct Geval {
        const char* Naam;
        double Vrager, Gevraagde, SnelVrager, SnelGevraagde;
        bool PerSnelheid;
        double Aantal;
        E Eenheid;
    };
    const Geval gevallen[] = {
        // Cardinal 5° Aries (1st) and 5° Capricorn (10th): angular, 3 x 0.7.
        {"cardinal angular", 5.0, 275.0, 1.0, 0.5, false, 2.1, E::Dagen},
        // Retrograde and fast: only the retrograde factor, 3 x 0.7 x 1.2.
        {"retrograde", 5.0, 275.0, -1.0, 2.5, true, 2.52, E::Dagen},
        {"both fast", 5.0, 275.0, 2.5, 2.5, true, 1.785, E::Dagen},
        {"one slow", 5.0, 275.0, 1.0, 0.01, true, 2.52, E::Dagen},
        // A fixed sign (5° Taurus, 2nd) against a cardinal one: months; succedent 1.0.
        {"fixed", 35.0, 95.0, 1.0, 0.5, false, 3.0, E::Maanden},
        // A mutable sign (5° Gemini, 3rd) against a cardinal one: weeks; cadent 1.4.
        {"mutable", 65.0, 5.0, 1.0, 0.5, false, 4.2, E::Weken},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto t =
            UurhoekAnalyseService::BouwTimingIndicatie(huizen, true, g.PerSnelheid, 3.0, g.Vrager, g.Gevraagde,
                                                       g.Vrager, g.Gevraagde, g.SnelVrager, g.SnelGevraagde);
        EXPECT_NEAR(t.Aantal, g.Aantal, 1e-9);
        EXPECT_EQ(t.Eenheid, g.Eenheid);
    }
    // No house for a longitude counts as succedent.
    const auto t = UurhoekAnalyseService::BouwTimingIndicatie(std::span(huizen).first(11), true, false, 3.0, 5.0, 275.0,
                                                              5.0, 275.0, 1.0, 1.0);
    EXPECT_NEAR(t.Aantal, 3.0, 1e-9);
    EXPECT_EQ(t.Eenheid, E::Dagen);
}

TEST(UurhoekAnalyseService, ReceptiesEnOmsingeling)
{
    // Mars at 20° Aries and Venus at 22° Libra are in detriment, but Mars in Libra and
    // Venus in Aries receive each other by domicile.
    Kaart k;
    k.Van(P::Mars).Longitude = 190.0;
    k.Van(P::Venus).Longitude = 20.0;
    const auto a = k.Analyseer(7);
    ASSERT_TRUE(a.WederzijdseReceptie);
    EXPECT_EQ(a.WederzijdseReceptie->Type, ReceptieType::Domicilie);
    EXPECT_FALSE(a.PartieleRecepties->empty());

    // Venus at 10° Libra between Mars at 5° and Saturn at 16° Libra.
    Kaart o;
    o.Van(P::Venus).Longitude = 190.0;
    o.Van(P::Mars).Longitude = 185.0;
    o.Van(P::Saturnus).Longitude = 196.0;
    const auto b = o.Analyseer(7);
    ASSERT_EQ(b.Omsingelingen.size(), 1u);
    EXPECT_EQ(b.Omsingelingen[0].Punt, P::Venus);
    // Saturn receives Mars in Libra by exaltation, Mars nothing of Saturn's: no mutual
    // reception, the besiegement stands.
    EXPECT_FALSE(b.OmsingelingGemitigeerdDoorReceptie);

    // Equality: 10.2° Aries and 10.9° Leo; the same sign or a wrap across the boundary no.
    SignificatorInfo x = Sig(P::Mars, 10.2), y = Sig(P::Zon, 130.9);
    const auto g = UurhoekAnalyseService::BepaalGelijkheidReceptie(x, y);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->GraadVerschil, 0.7, 1e-9);
    EXPECT_FALSE(UurhoekAnalyseService::BepaalGelijkheidReceptie(Sig(P::Mars, 29.9), Sig(P::Zon, 120.1)));
    EXPECT_FALSE(UurhoekAnalyseService::BepaalGelijkheidReceptie(Sig(P::Mars, 10.2), Sig(P::Zon, 10.9)));
    EXPECT_FALSE(UurhoekAnalyseService::BepaalGelijkheidReceptie(Sig(P::Mars, 10.2), Sig(P::Mars, 130.9)));
    EXPECT_FALSE(UurhoekAnalyseService::BepaalGelijkheidReceptie(x, std::nullopt));
}

TEST(UurhoekAnalyseService, OmsingelingVerzachtDoorEenSterkeReceptie)
{
    // Venus at 15° Capricorn between Mars at 10° and Saturn at 20° Capricorn: Mars stands
    // in Saturn's domicile, Saturn in Mars's exaltation, a mixed mutual reception.
    Kaart k;
    k.Van(P::Venus).Longitude = 285.0;
    k.Van(P::Mars).Longitude = 280.0;
    k.Van(P::Saturnus).Longitude = 290.0;
    k.Van(P::Zon).Longitude = 250.0;
    const auto a = k.Analyseer(7);
    ASSERT_EQ(a.Omsingelingen.size(), 1u);
    EXPECT_TRUE(a.OmsingelingGemitigeerdDoorReceptie);
    UurhoekAnalyseOpties o;
    o.OmsingelingDoorReceptieMitigeren = false;
    EXPECT_FALSE(k.Analyseer(7, o).OmsingelingGemitigeerdDoorReceptie);
}

TEST(UurhoekAnalyseService, GelukspuntDagEnNacht)
{
    // The Sun at 100°, 90° past the Ascendant at 10°, is below the horizon: a night chart.
    // The uniform rule still takes Asc + Moon - Sun = 10 + 130 - 100 = 40.
    Kaart k;
    k.Van(P::Zon).Longitude = 100.0;
    const auto a = k.Analyseer(7);
    ASSERT_TRUE(a.ParsFortunae);
    EXPECT_DOUBLE_EQ(a.ParsFortunae->Longitude, 40.0);
    EXPECT_TRUE(a.ParsFortunae->IsDagFormule);
    EXPECT_TRUE(a.ParsFortunae->VazudUniform);
    EXPECT_EQ(a.ParsFortunae->TekenNaam, "Stier");
    EXPECT_EQ(a.ParsFortunae->Huis, 2);
    // The Arabic-Latin tradition turns the formula round at night: 10 + 100 - 130 = 340.
    UurhoekAnalyseOpties o;
    o.LotTradities = UurhoekLotTradities{.Gelukspunt = LotTraditie::ArabischLatijns};
    const auto b = k.Analyseer(7, o);
    EXPECT_DOUBLE_EQ(b.ParsFortunae->Longitude, 340.0);
    EXPECT_FALSE(b.ParsFortunae->IsDagFormule);
    EXPECT_FALSE(b.ParsFortunae->VazudUniform);
}

TEST(UurhoekAnalyseService, PlaneetdagEnPlaneetuur)
{
    // Without a place the day follows the universal weekday in the Chaldean order.
    struct Geval {
        int Dag; // of January 2024: the 7th was a Sunday
        P Heerser;
    };
    for (const Geval g : {Geval{7, P::Zon}, Geval{8, P::Maan}, Geval{9, P::Mars}, Geval{10, P::Mercurius},
                          Geval{11, P::Jupiter}, Geval{12, P::Venus}, Geval{13, P::Saturnus}}) {
        SCOPED_TRACE(g.Dag);
        Kaart k;
        k.Moment = DateTime(2024, 1, g.Dag, 12, 0, 0, DateTimeKind::Utc);
        k.Dag = PlanetaireUrenBerekening::PlanetaireDagMomenten{
            DateTimeOffset(2024, 1, g.Dag, 7, 0, 0, TimeSpan::Zero()),
            DateTimeOffset(2024, 1, g.Dag, 16, 0, 0, TimeSpan::Zero()),
            DateTimeOffset(2024, 1, g.Dag + 1, 7, 0, 0, TimeSpan::Zero())};
        const auto a = k.Analyseer(7);
        EXPECT_EQ(a.PlaneetdagHeerser, g.Heerser);
        EXPECT_FALSE(a.PlaneetuurHeerser);
        // Mars and Venus are the significators, the Moon the co-significator.
        EXPECT_EQ(a.PlaneetdagBevestigt, g.Heerser == P::Mars || g.Heerser == P::Venus || g.Heerser == P::Maan);
    }
    // With a place and a whole day: the day of the sunrise and the hour of the moment.
    // Sunday 7 January 2024, sunrise 07:00, sunset 16:00 UTC at longitude 0: the first
    // hour (of 45 minutes) belongs to the Sun, 07:45 begins Venus's.
    Kaart k;
    k.Moment = DateTime(2024, 1, 7, 7, 50, 0, DateTimeKind::Utc);
    k.Breedte = 51.5;
    k.Lengte = 0.0;
    k.Dag = PlanetaireUrenBerekening::PlanetaireDagMomenten{DateTimeOffset(2024, 1, 7, 7, 0, 0, TimeSpan::Zero()),
                                                            DateTimeOffset(2024, 1, 7, 16, 0, 0, TimeSpan::Zero()),
                                                            DateTimeOffset(2024, 1, 8, 7, 0, 0, TimeSpan::Zero())};
    const auto a = k.Analyseer(7);
    EXPECT_EQ(a.PlaneetdagHeerser, P::Zon);
    EXPECT_EQ(a.PlaneetuurHeerser, P::Venus);
    EXPECT_TRUE(a.PlaneetuurBevestigt);
    EXPECT_FALSE(a.PlaneetdagBevestigt);
    // Without the next sunrise the day still has a ruler, the hour none.
    k.Dag->VolgendeOpkomst.reset();
    const auto b = k.Analyseer(7);
    EXPECT_EQ(b.PlaneetdagHeerser, P::Zon);
    EXPECT_FALSE(b.PlaneetuurHeerser);
    // The hour of the Moon confirms through the co-significator only while both main
    // significators are there: without Venus there is no quesited.
    k.Moment = DateTime(2024, 1, 7, 9, 20, 0, DateTimeKind::Utc); // 4th hour: Sun, Venus, Mercury, Moon
    k.Dag->VolgendeOpkomst = DateTimeOffset(2024, 1, 8, 7, 0, 0, TimeSpan::Zero());
    EXPECT_EQ(k.Analyseer(7).PlaneetuurHeerser, P::Maan);
    EXPECT_TRUE(k.Analyseer(7).PlaneetuurBevestigt);
    k.Zonder(P::Venus);
    EXPECT_FALSE(k.Analyseer(7).PlaneetuurBevestigt);
}

TEST(UurhoekAnalyseService, DeAspectenVanDeMaanEnDeMalefieken)
{
    Kaart k;
    k.Aspecten = {Asp(A::Trigon, P::Maan, P::Venus, 2.0, false),      Asp(A::Kwadrant, P::Mars, P::Maan, -2.0, false),
                  Asp(A::Sextiel, P::Maan, P::Jupiter, 3.0, true),    Asp(A::Kwadrant, P::Maan, P::Saturnus, 1.0, true),
                  Asp(A::Conjunctie, P::Maan, P::Uranus, 0.1, true),  Asp(A::Quincunx, P::Maan, P::Zon, 0.2, true),
                  Asp(A::Kwadrant, P::Saturnus, P::Venus, 0.4, true), Asp(A::Antiscion, P::Mars, P::Venus, 0.3, true)};
    const auto a = k.Analyseer(7);
    // The last: a trine to Venus and a square to Mars at the same absolute orb: Venus.
    ASSERT_TRUE(a.MaanVorigAspect);
    EXPECT_EQ(a.MaanVorigAspect->Punt, P::Venus);
    EXPECT_TRUE(a.MaanVorigAspect->WasPositief);
    // The next: the square to Saturn (Uranus and a quincunx do not count).
    ASSERT_TRUE(a.MaanVolgendAspect);
    EXPECT_EQ(a.MaanVolgendAspect->Punt, P::Saturnus);
    EXPECT_EQ(a.MaanVolgendAspect->PlaneetNaam, "Saturnus");
    EXPECT_FALSE(a.MaanVolgendAspect->IsPositief);
    // Mars is the querent and no malefic aspect of its own; Venus has Saturn's square, which is
    // exact first (0.4 / 1.15 = 0.35 days, Mars's antiscion 0.3 / 0.6 = 0.5), not Mars's
    // antiscion.
    ASSERT_EQ(a.MalefiekeAspecten->size(), 1u);
    EXPECT_EQ((*a.MalefiekeAspecten)[0].MalefiekPunt, P::Saturnus);
    EXPECT_EQ((*a.MalefiekeAspecten)[0].SignificatorPunt, P::Venus);
    EXPECT_TRUE((*a.MalefiekeAspecten)[0].IsApplying);
}

// A malefic blocks a significator by its own aspect, once: the aspect of the two significators
// is their perfection and counts only as that; a trine or sextile of Mars or Saturn blocks
// nothing; and where the significators come together, an applying square blocks only when it
// is exact first (time to exactness = orb / difference of the daily motions).
TEST(UurhoekAnalyseService, EenMalefiekBlokkeertAlleenMetZijnEigenHardeAspectDatEerstPerfecteert)
{
    const std::vector<PuntPositie> posities{Pos(P::Zon, 100.0, 1.0), Pos(P::Venus, 200.0, 1.2),
                                            Pos(P::Mars, 110.0, 0.6), Pos(P::Jupiter, 262.0, 0.1),
                                            Pos(P::Saturnus, 190.0, 0.05)};
    const auto sa = [](P a, P b, A type, double orb) {
        return SignificatorAspect{a,     UurhoekHelpers::PlaneetNaam(a),
                                  b,     UurhoekHelpers::PlaneetNaam(b),
                                  type,  orb,
                                  true,  true,
                                  false, false,
                                  false};
    };
    struct Geval {
        const char* Naam;
        P Vrager, Gevraagde;
        std::vector<Aspect> Aspecten;
        std::vector<SignificatorAspect> Onderling;
        int Aantal;
        bool Naderend;
    };
    const Geval gevallen[] = {
        // Saturn is the quesited: his square to the Sun is the significators' own aspect.
        {"own aspect",
         P::Zon,
         P::Saturnus,
         {Asp(A::Kwadrant, P::Saturnus, P::Zon, 0.6, true)},
         {sa(P::Saturnus, P::Zon, A::Kwadrant, 0.6)},
         0,
         false},
        {"trine of Mars", P::Venus, P::Jupiter, {Asp(A::Trigon, P::Mars, P::Venus, 1.0, true)}, {}, 0, false},
        // Venus sextiles Jupiter in 1.1 / 1.1 = 1 day; Mars squares Venus in 3.0 / 0.6 = 5 days.
        {"square after the perfection",
         P::Venus,
         P::Jupiter,
         {Asp(A::Kwadrant, P::Mars, P::Venus, 3.0, true)},
         {sa(P::Venus, P::Jupiter, A::Sextiel, 1.1)},
         0,
         false},
        // ... and in 0.3 / 0.6 = half a day: before it.
        {"square before the perfection",
         P::Venus,
         P::Jupiter,
         {Asp(A::Kwadrant, P::Mars, P::Venus, 0.3, true)},
         {sa(P::Venus, P::Jupiter, A::Sextiel, 1.1)},
         1,
         true},
        // Without perfection every applying hard aspect blocks.
        {"square without perfection",
         P::Venus,
         P::Jupiter,
         {Asp(A::Kwadrant, P::Mars, P::Venus, 3.0, true)},
         {},
         1,
         true},
        {"separating opposition",
         P::Venus,
         P::Jupiter,
         {Asp(A::Oppositie, P::Saturnus, P::Venus, 2.0, false)},
         {},
         1,
         false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const std::optional<SignificatorInfo> vrager = Sig(g.Vrager, 0.0), gevraagde = Sig(g.Gevraagde, 0.0);
        const auto m =
            UurhoekAnalyseService::ZoekMalefiekeAspecten(g.Aspecten, vrager, gevraagde, g.Onderling, posities);
        ASSERT_EQ(static_cast<int>(m.size()), g.Aantal);
        if (g.Aantal == 1) {
            EXPECT_EQ(m[0].IsApplying, g.Naderend);
        }
    }
}

TEST(UurhoekAnalyseService, AspectenOpDeCuspEnNatuurlijkeSignificatoren)
{
    // The 7th cusp at 10° Libra: Venus 2.5° past it, the Moon at 63.5° from it (left out).
    const std::optional<SignificatorInfo> venus = Sig(P::Venus, 192.5), maan = Sig(P::Maan, 126.5);
    const auto c = UurhoekAnalyseService::BerekenSigCuspAspecten(std::nullopt, maan, venus, 7, Huizen(10.0));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].AspectType, A::Conjunctie);
    EXPECT_DOUBLE_EQ(c[0].Orb, 2.5);
    EXPECT_TRUE(UurhoekAnalyseService::BerekenSigCuspAspecten(std::nullopt, maan, venus, 7, {}).empty());

    // The 7th: Venus (the quesited here, so skipped) and Mars.
    Kaart k;
    const auto a = k.Analyseer(7);
    ASSERT_TRUE(a.NatuurlijkeSignificatoren);
    ASSERT_EQ(a.NatuurlijkeSignificatoren->size(), 1u);
    EXPECT_EQ((*a.NatuurlijkeSignificatoren)[0].Punt, P::Mars);
    EXPECT_EQ((*a.NatuurlijkeSignificatoren)[0].Thema, "open vijand/strijd");
    // The 9th (Jupiter, here the quesited of Sagittarius): an empty list, not none.
    const auto negen = k.Analyseer(9);
    ASSERT_TRUE(negen.NatuurlijkeSignificatoren);
    EXPECT_TRUE(negen.NatuurlijkeSignificatoren->empty());
    UurhoekAnalyseOpties o;
    o.GebruikNatuurlijkeSignificatoren = false;
    EXPECT_FALSE(k.Analyseer(7, o).NatuurlijkeSignificatoren);
}

TEST(UurhoekAnalyseService, ZonderZon)
{
    Kaart k;
    k.Zonder(P::Zon);
    const auto a = k.Analyseer(7);
    EXPECT_FALSE(a.AlmutenFiguris || a.AlmutenFigurisNaam || a.MaanIsWassend || a.ParsFortunae);
    EXPECT_EQ(a.AlmutenFigurisScore, 0);
    // A night chart: Mars, of the night, is in sect.
    EXPECT_TRUE(a.VragerSignificator->IsInSect);
    Kaart dag;
    const auto b = dag.Analyseer(7);
    EXPECT_EQ(b.MaanIsWassend, false); // the Moon 150° behind the Sun
    EXPECT_FALSE(b.VragerSignificator->IsInSect);
}

TEST(UurhoekAnalyseService, BenodigdeVasteSterren)
{
    EXPECT_EQ(UurhoekAnalyseService().BenodigdeVasteSterren().size(), 53u);
}

} // namespace
} // namespace vdv::test
