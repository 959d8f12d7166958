// The chart data screen on two real charts as the program computes them (Placidus, tropical,
// the positions of the ephemeris), against counts and values worked by hand from swetest; and
// on small hand-made charts for the rules of the rows.
#include "desktop/kaartgegevens/HoroscoopgegevensViewModel.h"

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/kaarttijd/NepTijdzoneService.h"
#include "core/settings/AppSettings.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kaartgegevens/HuisRij.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/DispositorViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

// The nine groups by sign and by house as the screen shows them: percentage and glyphs.
struct Verdeling {
    std::vector<std::string> Pct;  // fire, earth, air, water, cardinal, fixed, mutable, positive, negative
    std::vector<std::string> Symb; // likewise
};

Verdeling PerTeken(const DispositorViewModel& s)
{
    const auto t = [](const QString& q) { return q.toStdString(); };
    return {{t(s.vuurPct()), t(s.aardePct()), t(s.luchtPct()), t(s.waterPct()), t(s.hoofdPct()), t(s.vastPct()),
             t(s.beweeglijkPct()), t(s.positiefPct()), t(s.negatiefPct())},
            {t(s.vuurSymb()), t(s.aardeSymb()), t(s.luchtSymb()), t(s.waterSymb()), t(s.hoofdSymb()), t(s.vastSymb()),
             t(s.beweeglijkSymb()), t(s.positiefSymb()), t(s.negatiefSymb())}};
}

Verdeling PerHuis(const DispositorViewModel& s)
{
    const auto t = [](const QString& q) { return q.toStdString(); };
    return {{t(s.vuurPctO()), t(s.aardePctO()), t(s.luchtPctO()), t(s.waterPctO()), t(s.hoofdPctO()), t(s.vastPctO()),
             t(s.beweeglijkPctO()), t(s.positiefPctO()), t(s.negatiefPctO())},
            {t(s.vuurSymbO()), t(s.aardeSymbO()), t(s.luchtSymbO()), t(s.waterSymbO()), t(s.hoofdSymbO()),
             t(s.vastSymbO()), t(s.beweeglijkSymbO()), t(s.positiefSymbO()), t(s.negatiefSymbO())}};
}

// Glyphs of the ten planets, as the point catalogue gives them.
constexpr const char* Zo = "\u2609";
constexpr const char* Ma = "\u263D";
constexpr const char* Me = "\u263F";
constexpr const char* Ve = "\u2640";
constexpr const char* Mr = "\u2642";
constexpr const char* Ju = "\u2643";
constexpr const char* Sa = "\u2644";
constexpr const char* Ur = "\u2645";
constexpr const char* Ne = "\u2646";
constexpr const char* Pl = "\u2647";

std::string Rij(std::initializer_list<const char*> glyphs)
{
    std::string uit;
    for (const char* g : glyphs) uit += (uit.empty() ? "" : " ") + std::string(g);
    return uit;
}

class HoroscoopgegevensViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<HoroscoopgegevensViewModel> Echt(int jaar, int maand, int dag, int uur, double breedte,
                                                     double lengte, const char* plaats, const char* zone,
                                                     int offsetUren, ChartDisplaySettingsPtr weergave = nullptr)
    {
        // Stored as the program stores a chart: the universal moment with the zone's offset.
        radix_->GeboorteTijdUtc =
            DateTimeOffset(jaar, maand, dag, uur, 0, 0, TimeSpan::Zero()).ToOffset(TimeSpan::FromHours(offsetUren));
        radix_->Latitude = breedte;
        radix_->Longitude = lengte;
        radix_->Plaatsnaam = plaats;
        radix_->TijdzoneId = zone;
        const AppSettings s;
        auto ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        ChartAssembler assembler{ephemeris, std::make_shared<AspectEngine>()};
        const ChartBerekeningResultaat r = assembler.Build(*radix_, s, AspectConfiguratieBouwer::Bouw(s));
        HoroscoopgegevensViewModel::Argumenten a;
        a.Invoer.Kaart = radix_;
        a.Invoer.Posities = r.ActievePosities.Vector();
        a.Invoer.Asc = r.Asc;
        a.Invoer.Mc = r.Mc;
        a.Invoer.Ephemeris = ephemeris;
        a.Astronomie = KaartgegevensBerekening::Bereken(a.Invoer);
        a.Huizen = r.Huizen;
        a.Naam = "Vera";
        a.DisplaySettings = std::move(weergave);
        return std::make_unique<HoroscoopgegevensViewModel>(std::move(a));
    }

    // Every point shown.
    static ChartDisplaySettingsPtr AlleZichtbaar()
    {
        auto alle = std::make_shared<ChartDisplaySettings>();
        alle->PlanetVisible.Leeg();
        return alle;
    }

    // A chart of the given positions and cusps, worked without an ephemeris.
    std::unique_ptr<HoroscoopgegevensViewModel> Hand(std::vector<PuntPositie> posities, std::vector<HuisCusp> cusps,
                                                     ChartDisplaySettingsPtr weergave = nullptr)
    {
        HoroscoopgegevensViewModel::Argumenten a;
        a.Invoer.Kaart = radix_;
        a.Invoer.Posities = std::move(posities);
        a.Invoer.Asc = cusps.empty() ? 0.0 : cusps[0].Longitude;
        a.Invoer.Mc = cusps.size() < 10 ? 0.0 : cusps[9].Longitude;
        a.Astronomie = KaartgegevensBerekening::Bereken(a.Invoer);
        a.Huizen = cusps;
        a.DisplaySettings = std::move(weergave);
        return std::make_unique<HoroscoopgegevensViewModel>(std::move(a));
    }

    static std::vector<PlanetRij> Planeten(const HoroscoopgegevensViewModel& vm)
    {
        return vm.Planeten()->Als<PlanetRij>();
    }
    static const PlanetRij& Van(const std::vector<PlanetRij>& rijen, A punt)
    {
        for (const PlanetRij& r : rijen)
            if (r.Punt == punt) return r;
        throw std::runtime_error("geen rij");
    }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = omgeving_.Kaart("Vera");
};

// swetest -b21.6.1990 -ut12:00 -p0123456789 -house4.90,52.37,P: Sun 89.86 Gemini, Moon 71.77
// Gemini, Mercury 76.78 Gemini, Venus 55.85 Taurus, Mars 15.33 Aries, Jupiter 107.20 Cancer,
// Saturn 293.66, Uranus 277.93 and Neptune 283.56 Capricorn, Pluto 225.29 Scorpio; cusps 183.02,
// 207.07, 237.44, 273.97, 310.05, 339.71, 3.02, 27.07, 57.44, 93.97, 130.05, 159.71: the Sun, Moon
// and Mercury in house 9, Venus 8, Mars 7, Jupiter 10, Saturn, Uranus and Neptune 4, Pluto 2.
TEST_F(HoroscoopgegevensViewModelTest, AmsterdamCountsItsPlanetsBySignAndByHouseAsByHand)
{
    const auto vm = Echt(1990, 6, 21, 12, 52.37, 4.90, "Amsterdam, Nederland", "Europe/Amsterdam", 2);
    const DispositorViewModel& s = *vm->Statistiek();
    // By sign: fire Mars; earth Venus and the three in Capricorn; air the three in Gemini;
    // water Jupiter and Pluto. Cardinal Mars, Jupiter and Capricorn; fixed Venus and Pluto.
    const Verdeling teken = PerTeken(s);
    EXPECT_EQ(teken.Pct, (std::vector<std::string>{"10%", "40%", "30%", "20%", "50%", "20%", "30%", "40%", "60%"}));
    EXPECT_EQ(teken.Symb, (std::vector<std::string>{Rij({Mr}), Rij({Ve, Sa, Ur, Ne}), Rij({Zo, Ma, Me}), Rij({Ju, Pl}),
                                                    Rij({Mr, Ju, Sa, Ur, Ne}), Rij({Ve, Pl}), Rij({Zo, Ma, Me}),
                                                    Rij({Zo, Ma, Me, Mr}), Rij({Ve, Ju, Sa, Ur, Ne, Pl})}));
    EXPECT_DOUBLE_EQ(s.aardeWaarde(), 0.4);
    // By house: fire house 9 (three), earth 2 and 10, air 7, water 4 and 8.
    const Verdeling huis = PerHuis(s);
    EXPECT_EQ(huis.Pct, (std::vector<std::string>{"30%", "20%", "10%", "40%", "50%", "20%", "30%", "40%", "60%"}));
    EXPECT_EQ(huis.Symb[0], Rij({Zo, Ma, Me}));
    EXPECT_EQ(huis.Symb[3], Rij({Ve, Sa, Ur, Ne}));

    // With the angles: the Ascendant 183.02° in Libra (air, cardinal, positive, house 1) and
    // the MC 93.97° in Cancer (water, cardinal, negative, house 10). Twelve points: 1/12
    // truncates to 8%, 4/12 to 33%, 3/12 is 25%.
    vm->Statistiek()->setIncludeAscMc(true);
    const Verdeling hoeken = PerTeken(s);
    EXPECT_EQ(hoeken.Pct, (std::vector<std::string>{"8%", "33%", "33%", "25%", "58%", "16%", "25%", "41%", "58%"}));
    EXPECT_EQ(hoeken.Symb[2], Rij({Zo, Ma, Me, "Asc"}));
    EXPECT_EQ(hoeken.Symb[3], Rij({Ju, Pl, "MC"}));
    EXPECT_EQ(PerHuis(s).Pct[0], "33%"); // houses 9 and 1: four of twelve
    EXPECT_EQ(PerHuis(s).Pct[1], "25%"); // houses 2 and 10 (Pluto, Jupiter, MC)
}

// swetest -b10.3.1985 -ut8:00 -p0123456789m -house18.07,59.33,P: Sun 349.70 Pisces, Moon 215.06
// Scorpio, Mercury 5.71, Venus 22.06 and Mars 26.44 Aries, Jupiter 306.90 Aquarius, Saturn 238.12
// Scorpio, Uranus 257.92 Sagittarius, Neptune 273.43 Capricorn, Pluto 214.45 Scorpio, the mean
// node 51.53 Taurus (the south node opposite, in Scorpio); cusps 83.09, 96.45, 108.87, 123.70,
// 146.29, 192.71, 263.09, 276.45, 288.87, 303.70, 326.29, 12.71: the Sun and Mercury in house 11,
// the Moon, Saturn, Uranus and Pluto 6, Venus and Mars 12, Jupiter 10, Neptune 7.
TEST_F(HoroscoopgegevensViewModelTest, StockholmCountsItsPlanetsAndNodesAsByHand)
{
    const auto vm = Echt(1985, 3, 10, 8, 59.33, 18.07, "Stockholm, Zweden", "Europe/Stockholm", 1);
    const DispositorViewModel& s = *vm->Statistiek();
    EXPECT_EQ(PerTeken(s).Pct,
              (std::vector<std::string>{"40%", "10%", "10%", "40%", "40%", "40%", "20%", "50%", "50%"}));
    EXPECT_EQ(PerTeken(s).Symb[0], Rij({Me, Ve, Mr, Ur}));
    // No planet in a fire house; the sixth house holds four.
    EXPECT_EQ(PerHuis(s).Pct, (std::vector<std::string>{"0%", "50%", "30%", "20%", "20%", "20%", "60%", "30%", "70%"}));
    EXPECT_EQ(PerHuis(s).Symb[0], "");
    EXPECT_DOUBLE_EQ(s.vuurWaardeO(), 0.0);

    // The nodes: the north node in Taurus (earth, house 12: water), the south node in
    // Scorpio (water, house 6: earth). Twelve points: 2/12 earth is 16%, 5/12 water 41%.
    vm->Statistiek()->setIncludeKnoop(true);
    EXPECT_EQ(PerTeken(s).Pct[1], "16%");
    EXPECT_EQ(PerTeken(s).Pct[3], "41%");
    EXPECT_EQ(PerTeken(s).Symb[1], Rij({Ne, "\u260A"}));
    EXPECT_EQ(PerTeken(s).Symb[3], Rij({Zo, Ma, Sa, Pl, "\u260B"}));
    EXPECT_EQ(PerHuis(s).Symb[1], Rij({Ma, Ju, Sa, Ur, Pl, "\u260B"}));
}

// swetest -b21.6.1990 -ut12:00 -fPd: declinations Moon 26.4492, Mars 4.1780, Jupiter 22.5281,
// Uranus -23.5292; the true obliquity 23°26'31" (23.44196°). JD 2448064.0; the ARMC 94.3255°
// (local sidereal time 94.3255 / 15 = 6.28836 h = 06:17:18); Vertex 7.0696° = 7°04'10" Aries.
TEST_F(HoroscoopgegevensViewModelTest, TheDataAndPositionsOfAmsterdamAreTheEphemerisValues)
{
    const auto vm = Echt(1990, 6, 21, 12, 52.37, 4.90, "Amsterdam, Nederland", "Europe/Amsterdam", 2, AlleZichtbaar());
    EXPECT_EQ(vm->JulianDay(), QStringLiteral("2448064,00000000"));
    EXPECT_NEAR(vm->Ramc().replace(u',', u'.').toDouble(), 94.3255, 2e-4);
    EXPECT_EQ(vm->Sterrentijd(), QStringLiteral("06:17:18"));
    EXPECT_EQ(vm->Vertex(), QStringLiteral("07\u00B0 Ram 04' 10\""));
    // zdump -v -c 1990,1991 Europe/Amsterdam: summer time (CEST, +2 h) from 25 March 1990.
    EXPECT_EQ(vm->DatumLokaal(), QStringLiteral("21-06-1990 14:00:00 CEST"));
    EXPECT_EQ(vm->Gmt(), QStringLiteral("21-06-1990 12:00:00"));
    EXPECT_EQ(vm->Breedtegraad().toStdString(), "52\u00B022' Noorderbreedte");
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Horoscoopgegevens \u2014 Vera"));

    const auto rijen = Planeten(*vm);
    const PlanetRij& maan = Van(rijen, A::Maan);
    EXPECT_EQ(maan.Declinatie, QStringLiteral(" 26\u00B027'")); // 0.4492 × 60 = 26.95'
    EXPECT_TRUE(maan.IsOutOfBounds);
    EXPECT_EQ(Van(rijen, A::Uranus).Declinatie, QStringLiteral("-23\u00B032'"));
    EXPECT_TRUE(Van(rijen, A::Uranus).IsOutOfBounds);
    EXPECT_FALSE(Van(rijen, A::Jupiter).IsOutOfBounds);
    EXPECT_FALSE(Van(rijen, A::Mars).IsOutOfBounds);
    // The Sun at the solstice: swetest's declination 23.44203° passes the obliquity 23.44196°
    // by its latitude of a fraction of an arc-second; the Sun sets the bounds and is never out.
    EXPECT_FALSE(Van(rijen, A::Zon).IsOutOfBounds);
    // The Sun at 89.8589°: 29°51'32" Gemini, house 9, hexagram 89.8589 / 5.625 = 15.97 → 16,
    // line (89.8589 - 84.375) / 0.9375 = 5.85 → 6.
    const PlanetRij& zon = Van(rijen, A::Zon);
    EXPECT_EQ(zon.Lengte, QStringLiteral("29\u00B051'32\""));
    EXPECT_EQ(zon.Teken, QStringLiteral("\u264A"));
    EXPECT_EQ(zon.Huis, QStringLiteral("9"));
    EXPECT_EQ(zon.ITjing, QStringLiteral("16/6"));
    EXPECT_EQ(zon.Retrograde, QString());
    // Asc and MC close the table, in their houses (shown because the map hides nothing; the
    // default map hides the angles as points of the wheel).
    ASSERT_GE(rijen.size(), 2u);
    EXPECT_EQ(rijen[rijen.size() - 2].Symbool, QStringLiteral("Asc"));
    EXPECT_EQ(rijen[rijen.size() - 2].Huis, QStringLiteral("1"));
    EXPECT_EQ(rijen.back().Symbool, QStringLiteral("MC"));
    EXPECT_EQ(rijen.back().Huis, QStringLiteral("10"));

    // Houses: cusp 8 at 27.07° Aries (27°03'57"), ruled by Mars; cusp 2 at 207.07° Libra by
    // Venus; cusp 5 at 310.05° Aquarius by Saturn, in modern rulership Uranus.
    const auto huizen = vm->Huizen()->Als<HuisRij>();
    ASSERT_EQ(huizen.size(), 12u);
    EXPECT_EQ(huizen[7].Nummer, 8);
    EXPECT_EQ(huizen[7].Teken, QStringLiteral("\u2648"));
    EXPECT_EQ(huizen[7].HeerserKlassiek, QStringLiteral("Mars"));
    EXPECT_EQ(huizen[4].HeerserKlassiek, QStringLiteral("Saturnus"));
    EXPECT_EQ(huizen[4].HeerserModern, QStringLiteral("Uranus"));
}

TEST_F(HoroscoopgegevensViewModelTest, RowsFollowTheVisibilityMapAndMissingPointsShowADash)
{
    std::vector<HuisCusp> cusps;
    for (int h = 1; h <= 12; ++h) cusps.push_back({h, 30.0 * (h - 1)});
    const std::vector<PuntPositie> posities{
        {A::Zon, 10.0}, {A::Maan, 40.0}, {A::Ascendant, 0.0}, {A::Descendant, 180.0}, {A::ImumCoeli, 90.0}};
    // An empty map shows every point; the angles come only from Asc and MC.
    auto alle = std::make_shared<ChartDisplaySettings>();
    alle->PlanetVisible.Leeg();
    {
        const auto vm = Hand(posities, cusps, alle);
        std::vector<A> punten;
        for (const PlanetRij& r : Planeten(*vm)) punten.push_back(r.Punt);
        EXPECT_EQ(punten, (std::vector<A>{A::Zon, A::Maan, A::Ascendant, A::Midhemel}));
        EXPECT_EQ(vm->Vertex(), QStringLiteral("\u2014"));
        EXPECT_EQ(vm->EastPoint(), QStringLiteral("\u2014"));
        EXPECT_FALSE(vm->HeeftWiel());
    }
    auto zonderZon = std::make_shared<ChartDisplaySettings>();
    zonderZon->PlanetVisible.Leeg();
    zonderZon->PlanetVisible.Zet(A::Zon, false);
    {
        const auto vm = Hand(posities, cusps, zonderZon);
        ASSERT_FALSE(Planeten(*vm).empty());
        EXPECT_EQ(Planeten(*vm).front().Punt, A::Maan);
    }
}

TEST_F(HoroscoopgegevensViewModelTest, WithoutCuspsNoPointHasAHouseAndTheHouseSharesAreNil)
{
    const auto vm = Hand({{A::Zon, 10.0}, {A::Maan, 130.0}, {A::Mars, 250.0}}, {});
    for (const PlanetRij& r : Planeten(*vm)) EXPECT_EQ(r.Huis, QString()) << static_cast<int>(r.Punt);
    EXPECT_EQ(vm->Huizen()->count(), 0);
    const DispositorViewModel& s = *vm->Statistiek();
    EXPECT_EQ(PerHuis(s).Pct, std::vector<std::string>(9, "0%"));
    EXPECT_DOUBLE_EQ(s.vuurWaardeO(), 0.0);
    // By sign all three are fire.
    EXPECT_EQ(s.vuurPct(), QStringLiteral("100%"));
}

TEST_F(HoroscoopgegevensViewModelTest, ADeclinationEqualToTheObliquityIsNotOutOfBounds)
{
    // Without an ephemeris ε is 23.4393° and 90° Aries-distance on the ecliptic reaches it
    // exactly; latitude 1° takes the point beyond (sin δ = sin 1° cos ε + cos 1° sin ε).
    const auto vm = Hand({{A::Zon, 90.0}, {A::Maan, 90.0, 1.0, 0.0, 0.0}}, {});
    EXPECT_FALSE(Van(Planeten(*vm), A::Zon).IsOutOfBounds);
    EXPECT_TRUE(Van(Planeten(*vm), A::Maan).IsOutOfBounds);
}

// swetest -b1.1.2000 -ut12:00 -p0 -sid1: the sidereal Sun (Lahiri, ayanamsa 23°51'11.6") at
// 256.5156962° with latitude 0.0002274°; -fPd: its declination -23.0324303°, which belongs to
// the tropical longitude. Sign, hexagram and house stay those of the sidereal degree shown.
TEST_F(HoroscoopgegevensViewModelTest, ASiderealChartTakesItsDeclinationsFromTheTropicalLongitudes)
{
    radix_->GeboorteTijdUtc = DateTimeOffset(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());
    HoroscoopgegevensViewModel::Argumenten a;
    a.Invoer.Kaart = radix_;
    a.Invoer.Posities = {{A::Zon, 256.5156962, 0.0002274, 1.0, 1.0}};
    a.Invoer.Zodiac = ZodiacSystem::Siderisch;
    a.Invoer.AyanamsaKeuze = Ayanamsa::Lahiri;
    a.Invoer.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    a.Astronomie = KaartgegevensBerekening::Bereken(a.Invoer);
    EXPECT_NEAR(a.Astronomie.AyanamsaGraden, 23.0 + 51.0 / 60 + 11.6009 / 3600, 1e-4);
    EXPECT_NEAR(*a.Astronomie.DeclinatieVan(A::Zon), -23.0324303, 1e-4);
    a.DisplaySettings = AlleZichtbaar();
    const HoroscoopgegevensViewModel vm(std::move(a));
    const std::vector<PlanetRij> planeten = Planeten(vm);
    const PlanetRij& zon = Van(planeten, A::Zon);
    EXPECT_EQ(zon.Declinatie, QStringLiteral("-23\u00B002'"));
    EXPECT_EQ(zon.Teken, QStringLiteral("\u2650")); // 256.5° is Sagittarius, not Capricorn
    // 256.5157 / 5.625 = 45.60: hexagram 46; (256.5157 - 253.125) / 0.9375 = 3.62: line 4.
    EXPECT_EQ(zon.ITjing, QStringLiteral("46/4"));
}

TEST_F(HoroscoopgegevensViewModelTest, ALanguageSwitchRemakesTheTextsFromTheKeptNumbers)
{
    const auto vm = Echt(1990, 6, 21, 12, 52.37, 4.90, "Amsterdam, Nederland", "Europe/Amsterdam", 2);
    EXPECT_EQ(vm->Educatie()->AstroloogItems()->count(), 12);
    EXPECT_EQ(vm->Educatie()->BeginnerItems()->count(), 7);
    {
        test::Taal en("en");
        EXPECT_EQ(vm->JulianDay(), QStringLiteral("2448064.00000000"));
        EXPECT_EQ(vm->DatumLokaal(), QStringLiteral("21/06/1990 14:00:00 CEST"));
        EXPECT_EQ(Van(Planeten(*vm), A::Zon).Naam, QStringLiteral("Sun"));
        EXPECT_EQ(vm->Huizen()->Als<HuisRij>()[7].HeerserKlassiek, QStringLiteral("Mars"));
        EXPECT_EQ(vm->Huizen()->Als<HuisRij>()[4].HeerserKlassiek, QStringLiteral("Saturn"));
        EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Chart data \u2014 Vera"));
        // The kind of chart, not its label.
        EXPECT_EQ(vm->Horoscooptype(), QStringLiteral("Natal chart"));
        // The statistics keep their counts; glyphs have no language.
        EXPECT_EQ(vm->Statistiek()->aardePct(), QStringLiteral("40%"));
        EXPECT_EQ(vm->Educatie()->AstroloogItems()->Op<EducatieRij>(0)->Titel(),
                  QStringLiteral("What does this screen show?"));
    }
    EXPECT_EQ(Van(Planeten(*vm), A::Zon).Naam, QStringLiteral("Zon"));
    EXPECT_EQ(vm->Horoscooptype(), QStringLiteral("Geboortekaart"));
}

TEST(HoroscoopgegevensOpenenTest, TheMenuCommandOpensTheScreenOfTheActiveChartAndGoesBack)
{
    testhulp::HoofdvensterOmgeving o;
    Command* openen = o.Vm->Commando("toonHoroscoopgegevensCommand");
    EXPECT_FALSE(openen->canExecute());
    o.Open(o.Kaarten.Kaart("Anna"));
    ASSERT_TRUE(openen->canExecute());
    openen->execute();
    o.Draai();

    auto* scherm = qobject_cast<HoroscoopgegevensViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Horoscoopgegevens \u2014 Anna"));
    EXPECT_TRUE(scherm->HeeftWiel());
    EXPECT_EQ(scherm->Naam(), QStringLiteral("Anna"));
    EXPECT_GT(scherm->Planeten()->count(), 0);

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

// The local time is the program's time-zone service's: a chart stored at +05:45 in a zone
// only that service knows reads with the zone's abbreviation ("+0545"); the screen's own
// fallback service knows no such zone and would show the bare offset ("UTC+05:45").
TEST(HoroscoopgegevensOpenenTest, TheLocalTimeComesFromTheProgramsTimeZoneService)
{
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) {
        c.RegistreerInstantie<ITimezoneService>(std::make_shared<test::NepTijdzoneService>());
    });
    auto kaart = o.Kaarten.Kaart("Anna");
    kaart->TijdzoneId = "Vast/Kathmandu";
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 18, 15, 0, TimeSpan::FromMinutes(345));
    o.Open(kaart);
    o.Vm->Commando("toonHoroscoopgegevensCommand")->execute();
    o.Draai();

    auto* scherm = qobject_cast<HoroscoopgegevensViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->DatumLokaal(), QStringLiteral("15-06-1990 18:15:00 +0545"));
    EXPECT_EQ(scherm->Gmt(), QStringLiteral("15-06-1990 12:30:00"));
}

} // namespace
} // namespace vdv
