/*
 * Checks how a chart is put together from positions, houses, aspects, mirror points and fixed
 * stars. Most tests use a fake ephemeris and a fake aspect engine that record what they were
 * asked. A test changes the chart or the settings, builds, and then reads both the result and
 * those records. The records pile up within a test, so the latest call is at the back. Composite
 * charts take another path, from stored positions, and are refused with a reason when their stored
 * frame does not fit. The last fixture uses the real ephemeris service and aspect engine, to check
 * what happens when a file is missing or a house system fails.
 */
#include "services/chart/ChartAssembler.h"

#include "NepEfemeride.h"
#include "TestKaart.h"
#include "core/calculation/ComposietNietBeschikbaarException.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vdv::test {
namespace {

class ChartAssemblerTest : public ::testing::Test {
protected:
    // Gives the fake nine points on different longitudes, with the Sun on 10 degrees. Both
    // variants of the nodes and several of the Black Moon are among them, so a test can see which
    // ones are dropped. The star list is emptied, so stars appear only where a test adds them.
    void SetUp() override
    {
        for (AstroPoint p : {AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Knoop, AstroPoint::NoordknoopWaar,
                             AstroPoint::Zuidknoop, AstroPoint::ZuidknoopWaar, AstroPoint::ZwarteMaanGemiddeld,
                             AstroPoint::ZwarteMaanWaar, AstroPoint::ZwarteMaanGecorrigeerd})
            efemeride->posities.push_back(PuntPositie{p, 10.0 + 10.0 * static_cast<int>(p)});
        radix.GeboorteTijdUtc = DateTimeOffset(1980, 3, 1, 8, 0, 0, TimeSpan::Zero());
        instellingen.VasteSterren = std::vector<VasteSterInstelling>{};
    }
    // The settings are passed anew on each call, so a test can change them between two builds
    // without making another assembler.
    ChartBerekeningResultaat Bouw(std::optional<DateTimeOffset> moment = std::nullopt)
    {
        return assembler.Build(radix, instellingen, AspectConfiguration{}, moment);
    }
    static bool Heeft(const ChartBerekeningResultaat& r, AstroPoint p)
    {
        return std::any_of(r.ActievePosities.begin(), r.ActievePosities.end(),
                           [&](const PuntPositie& q) { return q.Punt == p; });
    }

    // The fakes are shared with the assembler and declared before it, because it is built from
    // them. A test can therefore still change their answers, and read their records, after
    // construction.
    std::shared_ptr<NepEfemeride> efemeride = std::make_shared<NepEfemeride>();
    std::shared_ptr<NepAspectEngine> aspecten = std::make_shared<NepAspectEngine>();
    ChartAssembler assembler{efemeride, aspecten};
    Radix radix;
    AppSettings instellingen;
};

TEST_F(ChartAssemblerTest, GeboortekaartMetHoekenEnDelenAchterDePosities)
{
    const auto r = Bouw();
    EXPECT_DOUBLE_EQ(r.Asc, 15.0);
    EXPECT_DOUBLE_EQ(r.Mc, 285.0);
    EXPECT_EQ(r.Huizen.size(), 12u);
    // Angles and calculated parts come after the positions of the ephemeris, with the Midheaven
    // last.
    EXPECT_EQ(r.ActievePosities.back().Punt, AstroPoint::Midhemel);
    // Nine is the number of points the fake was given; the angles and parts added later do not
    // count as read from files.
    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 9);
    EXPECT_FALSE(r.IsHarmonischeComposiet);
    EXPECT_TRUE(r.Spiegelpunten.empty());
    EXPECT_TRUE(r.Aspecten.ZelfdeInhoud(Lijst<Aspect>(aspecten->aspecten)));
    // The aspects see the active positions, angles included.
    ASSERT_EQ(aspecten->gezien.size(), 1u);
    EXPECT_EQ(aspecten->gezien[0].size(), r.ActievePosities.size());
}

TEST_F(ChartAssemblerTest, OngebruikteKnoopEnZwarteMaanVariantenVallenWeg)
{
    // This setting concerns the nodes alone: both mean nodes go and both true ones stay, while the
    // Black Moon remains on its mean variant.
    instellingen.GebruikWareNode = true;
    auto r = Bouw();
    EXPECT_FALSE(Heeft(r, AstroPoint::Knoop));
    EXPECT_FALSE(Heeft(r, AstroPoint::Zuidknoop));
    EXPECT_TRUE(Heeft(r, AstroPoint::NoordknoopWaar));
    EXPECT_TRUE(Heeft(r, AstroPoint::ZuidknoopWaar));
    EXPECT_TRUE(Heeft(r, AstroPoint::ZwarteMaanGemiddeld));
    EXPECT_FALSE(Heeft(r, AstroPoint::ZwarteMaanWaar));

    instellingen.GebruikWareNode = false;
    instellingen.GebruikWareZwarteMaan = true;
    r = Bouw();
    EXPECT_TRUE(Heeft(r, AstroPoint::Knoop));
    EXPECT_FALSE(Heeft(r, AstroPoint::NoordknoopWaar));
    EXPECT_FALSE(Heeft(r, AstroPoint::ZwarteMaanGemiddeld));
    EXPECT_TRUE(Heeft(r, AstroPoint::ZwarteMaanWaar));
    EXPECT_TRUE(Heeft(r, AstroPoint::ZwarteMaanGecorrigeerd)); // never dropped
}

TEST_F(ChartAssemblerTest, HarmonischMetWaardeNulIsDeGeboortekaart)
{
    radix.Type = ChartType::Harmonisch;
    radix.DirectieWaarde = 0.0;
    const auto r = Bouw();
    // A value of 0 leaves the longitudes alone. Multiplying by it would put the Sun on 0; here it
    // stays on 10, and a value of 2 moves it to 20.
    EXPECT_DOUBLE_EQ(r.ActievePosities[0].Longitude, 10.0);
    radix.DirectieWaarde = 2.0;
    EXPECT_DOUBLE_EQ(Bouw().ActievePosities[0].Longitude, 20.0);
}

TEST_F(ChartAssemblerTest, MomentOverschrijvingAlleenVoorGetransformeerdeSoorten)
{
    const DateTimeOffset ander(2020, 1, 1, 0, 0, 0, TimeSpan::Zero());
    // For a birth chart the other moment is ignored, both for the positions and for the houses.
    // For a progression it must reach both, or the two would belong to different moments.
    Bouw(ander);
    EXPECT_EQ(efemeride->positieMomenten.back(), radix.GeboorteTijdUtc);
    EXPECT_EQ(efemeride->huisMomenten.back(), radix.GeboorteTijdUtc);

    radix.Type = ChartType::SecundaireProgressie;
    radix.DirectieWaarde = 0.0;
    Bouw(ander);
    EXPECT_EQ(efemeride->positieMomenten.back(), ander);
    EXPECT_EQ(efemeride->huisMomenten.back(), ander);
}

TEST_F(ChartAssemblerTest, DirectiemethodeUitTekstOfPtolemaeisch)
{
    radix.Type = ChartType::PrimaireDirectie;
    radix.DirectieWaarde = 5.0;
    // A method is recognised by its exact name or by its number, so "2" gives Regiomontanus. Case
    // matters: "placidus" is not recognised and falls back to Ptolemaeisch. The first entry spells
    // out std::pair because the element type of the list is deduced from it.
    for (auto [tekst, methode] : {std::pair{"Placidus", PrimaireDirectieMethode::Placidus},
                                  {"2", PrimaireDirectieMethode::Regiomontanus},
                                  {"placidus", PrimaireDirectieMethode::Ptolemaeisch},
                                  {"", PrimaireDirectieMethode::Ptolemaeisch}}) {
        radix.DirectieMethode = tekst;
        Bouw();
        EXPECT_EQ(efemeride->methodes.back(), methode) << tekst;
    }
    // The transformation's houses replace the birth houses.
    EXPECT_DOUBLE_EQ(Bouw().Asc, 40.0);
}

TEST_F(ChartAssemblerTest, SpiegelpuntenAchterDeGewoneAspecten)
{
    instellingen.Spiegelpunten = SpiegelpuntInstellingen{SpiegelpuntModus::KreeftSteenbok};
    auto r = Bouw();
    EXPECT_EQ(aspecten->spiegelAanroepen, 1);
    EXPECT_DOUBLE_EQ(aspecten->spiegelAyanamsa.back(), 0.0); // tropical: no ayanamsa
    // The engine was called but found no mirror aspects, so the ordinary ones come through
    // unchanged.
    EXPECT_TRUE(r.Aspecten.ZelfdeInhoud(Lijst<Aspect>(aspecten->aspecten)));

    aspecten->spiegels = {Aspect{AspectType::Antiscion, AstroPoint::Zon, AstroPoint::Maan, 0.0, 0.4}};
    instellingen.ZodiacSysteem = ZodiacSystem::Siderisch;
    // In the sidereal zodiac the engine is given the ayanamsa, here 24 degrees. The mirror aspect
    // it returns appears twice in the result: behind the ordinary aspect in the full list, and in
    // a list of its own.
    r = Bouw();
    EXPECT_DOUBLE_EQ(aspecten->spiegelAyanamsa.back(), 24.0);
    ASSERT_EQ(r.Aspecten.size(), 2u);
    EXPECT_EQ(r.Aspecten[1].Type, AspectType::Antiscion);
    EXPECT_EQ(r.Spiegelpunten.size(), 1u);

    instellingen.Spiegelpunten = SpiegelpuntInstellingen{SpiegelpuntModus::Geen};
    r = Bouw();
    // The count stays at the 2 of the earlier builds, so with this mode the engine is not called
    // at all, rather than called and its answer thrown away.
    EXPECT_EQ(aspecten->spiegelAanroepen, 2);
    EXPECT_TRUE(r.Spiegelpunten.empty());
}

TEST_F(ChartAssemblerTest, VasteSterrenAlleenVoorGetoondeSterren)
{
    instellingen.VasteSterren = std::vector<VasteSterInstelling>{{"Aldebaran", "Aldebaran", false}};
    // With no star marked as shown, the ephemeris is not asked for stars. Once Regulus is added as
    // shown, Aldebaran still stays out of the result.
    EXPECT_TRUE(Bouw().VasteSterren.empty());
    EXPECT_EQ(efemeride->sterAanroepen, 0);
    instellingen.VasteSterren->push_back({"Regulus", "Regulus", true});
    const auto r = Bouw();
    ASSERT_EQ(r.VasteSterren.size(), 1u);
    EXPECT_EQ(r.VasteSterren[0].Naam, "Regulus");
}

TEST_F(ChartAssemblerTest, ZonneboogZonderZonKomtAlsFoutBijDeAanroeper)
{
    radix.Type = ChartType::SolaireArc;
    radix.DirectieWaarde = 30.0;
    // Without a progressed Sun there is no arc to add. The build fails with an exception and does
    // not fall back to an arc of zero.
    efemeride->zonGeprogresseerd = std::nullopt;
    EXPECT_THROW(Bouw(), OngeldigeBewerkingFout);
}

class ComposietTest : public ChartAssemblerTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls the most derived SetUp, so the base version has to be called here or
        // the fake would have no points.
        ChartAssemblerTest::SetUp();
        radix.Type = ChartType::Composiet;
        // The stored Sun is on 33 and the fake's on 10, so the two sources can be told apart.
        radix.Posities = Lijst<PuntPositie>{PuntPositie{AstroPoint::Zon, 33.0}, PuntPositie{AstroPoint::Knoop, 44.0},
                                            PuntPositie{AstroPoint::NoordknoopWaar, 45.0}};
        radix.Huizen = Lijst<HuisCusp>(TwaalfCusps(5.0));
        radix.Asc = 5.0;
        radix.Mc = 275.0;
        // These fields record the frame in which the composite was stored. They fit the settings
        // as they stand; the refusal test changes them one at a time.
        radix.ComposietZodiacSysteem = ZodiacSystem::Tropisch;
        radix.ComposietAyanamsa = Ayanamsa::Lahiri;
        radix.ComposietZodiacOffset = 0.0;
        radix.ComposietHarmonischeFactor = 1;
    }
    // Turns a refusal into its reason, and a build that succeeds into Vertrouwd. Exceptions of
    // another type pass through and fail the test.
    ComposietVertrouwenReden Reden()
    {
        try {
            Bouw();
        } catch (const ComposietNietBeschikbaarException& e) {
            return e.Reden();
        }
        return ComposietVertrouwenReden::Vertrouwd;
    }
};

TEST_F(ComposietTest, WordtUitDeOpgeslagenStandenGebouwd)
{
    const auto r = Bouw();
    // Three points are stored and one is dropped. Two remain, which also shows that the angles are
    // not added as points, as they are in a birth chart.
    EXPECT_EQ(r.ActievePosities.size(), 2u); // the true node is not in use
    EXPECT_DOUBLE_EQ(r.Asc, 5.0);
    EXPECT_EQ(r.Herkomst, PositieHerkomst{});
    // The ephemeris was not asked for positions, and for that reason the origin above is still the
    // default one.
    EXPECT_TRUE(efemeride->positieMomenten.empty());
    EXPECT_EQ(aspecten->spiegelAanroepen, 0);
    EXPECT_FALSE(r.IsHarmonischeComposiet);
    radix.ComposietHarmonischeFactor = 4;
    EXPECT_TRUE(Bouw().IsHarmonischeComposiet);
}

TEST_F(ComposietTest, WeigertZonderContextOfInEenAnderKader)
{
    radix.ComposietZodiacSysteem = ZodiacSystem::Siderisch;
    EXPECT_EQ(Reden(), ComposietVertrouwenReden::KaderAfwijkend);
    // Put back first, so that the missing Ascendant is the one thing wrong in the next check.
    radix.ComposietZodiacSysteem = ZodiacSystem::Tropisch;
    radix.Asc = std::nullopt;
    EXPECT_EQ(Reden(), ComposietVertrouwenReden::GeenContext);
    try {
        Bouw();
        // Without this line the test would also pass if the build did not throw.
        FAIL();
    } catch (const ComposietNietBeschikbaarException& e) {
        EXPECT_STREQ(e.what(), "Composietkaart niet beschikbaar: GeenContext");
    }
}

// With the library itself, on the distribution's files alone: they have no file for Nessus
// (se07066s.se1), Eros (se00433s.se1) or Lilith (se01181s.se1).
class ChartAssemblerMetEfemeride : public EfemerideTest {
protected:
    void SetUp() override
    {
        EfemerideTest::SetUp();
        instellingen.VasteSterren = std::vector<VasteSterInstelling>{};
    }
    ChartBerekeningResultaat Bouw(const Radix& r) { return assembler.Build(r, instellingen, AspectConfiguration{}); }
    // Marks a point as used in the settings of this test. The loop takes the entries by reference,
    // since a changed copy would be lost; a point that is not in the list changes nothing.
    void Gebruik(AstroPoint punt)
    {
        for (PlaneetInstelling& o : *instellingen.Objecten)
            if (o.Punt == punt) o.GebruikPlaneet = true;
    }

    std::shared_ptr<EphemerisService> efemeride = std::make_shared<EphemerisService>(DebianEphe, logger_);
    ChartAssembler assembler{efemeride, std::make_shared<AspectEngine>()};
    AppSettings instellingen;
};

TEST_F(ChartAssemblerMetEfemeride, EenOngebruiktPuntZonderBestandWaarschuwtNiemand)
{
    const Radix amsterdam = Kaart(DateTimeOffset(1985, 5, 15, 18, 30, 0, TimeSpan::Zero()), 52.3676, 4.9041);
    const auto standaard = Bouw(amsterdam);
    // Nessus is not in use by default, so its file is not looked for: there is no failure to count
    // and no file to name.
    EXPECT_EQ(standaard.Herkomst.AantalMislukt, 0);
    EXPECT_EQ(standaard.Herkomst.GezochteBestanden, std::nullopt);
    EXPECT_FALSE(PuntPositieExtensions::FindByPunt(standaard.ActievePosities, AstroPoint::Nessus).has_value());

    // Enabled without its file: the warning names it.
    Gebruik(AstroPoint::Nessus);
    const auto metNessus = Bouw(amsterdam);
    EXPECT_EQ(metNessus.Herkomst.AantalMislukt, 1);
    EXPECT_EQ(metNessus.Herkomst.GezochteBestanden, std::optional<std::string>("se07066s.se1"));

    // Shown on the wheel, though unused in the lists: computed, and missed.
    instellingen = AppSettings{};
    instellingen.VasteSterren = std::vector<VasteSterInstelling>{};
    instellingen.WielWeergave->PlanetVisible.Zet(AstroPoint::Lilith, true);
    const auto metLilith = Bouw(amsterdam);
    EXPECT_EQ(metLilith.Herkomst.AantalMislukt, 1);
    EXPECT_EQ(metLilith.Herkomst.GezochteBestanden, std::optional<std::string>("se01181s.se1"));
}

TEST_F(ChartAssemblerMetEfemeride, DeDelenVanEenMiddernachtzonkaartVolgenDeZonBovenDeHorizon)
{
    // Tromsø 20.6.2024 22:00 UT: Sun 90.0457118, Moon 255.9782070, Ascendant 48.8768630, the Sun
    // 3.45° up (swetest -p01 -house18.96,69.65,P -fPlh): a day chart, Asc + Moon - Sun.
    const auto r = Bouw(Kaart(DateTimeOffset(2024, 6, 20, 22, 0, 0, TimeSpan::Zero()), 69.65, 18.96));
    const auto fortuna = PuntPositieExtensions::FindByPunt(r.ActievePosities, AstroPoint::ParsFortunae);
    ASSERT_TRUE(fortuna.has_value());
    // The sum is 214.8093582. The night formula, Ascendant + Sun - Moon, would give 242.9445308
    // after adding 360, far outside the tolerance, so the test shows that the Sun's height decides
    // and not the late hour.
    EXPECT_NEAR(fortuna->Longitude, 48.8768630 + 255.9782070 - 90.0457118, 1e-5);
    // Placidus does not exist there ("error: House method Placidus failed, Porphyry calculated
    // instead" in swetest): the houses fell back, and the result says so.
    EXPECT_TRUE(r.HuizenTeruggevallen);
    // The counterpart at 52 degrees north, where Placidus does exist, so the flag must stay off.
    EXPECT_FALSE(
        Bouw(Kaart(DateTimeOffset(1985, 5, 15, 18, 30, 0, TimeSpan::Zero()), 52.3676, 4.9041)).HuizenTeruggevallen);
}

} // namespace
} // namespace vdv::test
