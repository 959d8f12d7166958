// The time-lords screen: profections and firdaria worked by hand from the tables of the
// techniques, the sect of the house rulers, real day, night and southern charts against the
// time-lord services, the simulation moment, the releasing drill-down, the settings written
// back, overlapping runs and a failed run.
#include "desktop/heerschap/TijdsherenViewModel.h"

#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/HeerschapTestHulp.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"
#include "services/tijdsheren/CircumambulatieService.h"
#include "services/tijdsheren/DecennialsService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "services/tijdsheren/ProfectiesService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"
#include "support/VastleggendeLogger.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>

namespace vdv {
namespace {

using A = AstroPoint;

using testhulp::Gelijk;
using testhulp::GooiendeAnalyzer;

constexpr double JaarDagen = 365.2425;

// Birth of the test chart: 15 June 1990, 14:30 in Amsterdam (12:30 UTC).
DateTimeOffset Geboorte()
{
    return DateTimeOffset(1990, 6, 15, 12, 30, 0, TimeSpan::Zero());
}

DateTimeOffset NaJaren(double jaren, double extraDagen = 0)
{
    return Geboorte().AddDays(jaren * JaarDagen + extraDagen);
}

// A moment after the birth as Qt's own time-zone data dates it in Amsterdam: the
// independent measure of the dates the screen writes.
std::string AmsterdamseDatum(double jaren, const char* formaat)
{
    const QDateTime geboorte(QDate(1990, 6, 15), QTime(12, 30), Qt::UTC);
    const auto ms = static_cast<qint64>(jaren * JaarDagen * 86'400'000.0);
    return geboorte.addMSecs(ms).toTimeZone(QTimeZone("Europe/Amsterdam")).toString(formaat).toStdString();
}

// A real chart: its moment and place, and whether it is a day chart (swetest's Sun above
// the horizon).
struct EchteKaart {
    const char* Naam;
    DateTimeOffset Moment;
    double Breedte, Lengte;
    const char* Zone;
    bool IsDag;
};
const EchteKaart AmsterdamDag{
    "Amsterdam dag", DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero()), 52.37, 4.89, "Europe/Amsterdam", true};
const EchteKaart AmsterdamNacht{
    "Amsterdam nacht", DateTimeOffset(1990, 6, 21, 23, 0, 0, TimeSpan::Zero()), 52.37, 4.89, "Europe/Amsterdam", false};
const EchteKaart BuenosAiresNacht{"Buenos Aires nacht",
                                  DateTimeOffset(1978, 11, 20, 3, 0, 0, TimeSpan::Zero()),
                                  -34.60,
                                  -58.38,
                                  "America/Argentina/Buenos_Aires",
                                  false};
const EchteKaart StockholmDag{
    "Stockholm dag", DateTimeOffset(1985, 3, 10, 8, 0, 0, TimeSpan::Zero()), 59.33, 18.07, "Europe/Stockholm", true};

class TijdsherenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<TijdsherenViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<HuisCusp> cusps,
                                                DateTimeOffset nu,
                                                std::shared_ptr<IPlaneetPatroonAnalyzer> analyzer = nullptr,
                                                std::optional<KaartHorizon> horizon = std::nullopt)
    {
        RulershipBaseViewModel::Argumenten a(horizon);
        a.Kaart = omgeving_.Bewijs(radix_);
        a.Posities = std::move(posities);
        a.Huizen = std::move(cusps);
        a.Analyzer = analyzer ? std::move(analyzer) : std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &cache_;
        a.Instellingen = omgeving_.Instellingen;
        a.Logger = logger_;
        TijdsherenViewModel::Eigen eigen;
        eigen.Nu = [nu] { return nu; };
        auto vm = std::make_unique<TijdsherenViewModel>(std::move(a), std::move(eigen), pool_);
        pool_.VoerUitTotRust();
        return vm;
    }

    // A day chart on hand-made positions: the Ascendant at 15° Aries, the Sun in Capricorn
    // in the tenth house, equal houses.
    std::vector<PuntPositie> DagPosities() const
    {
        return {{A::Zon, 280},     {A::Maan, 100},     {A::Mercurius, 265}, {A::Venus, 300},   {A::Mars, 20},
                {A::Jupiter, 130}, {A::Saturnus, 250}, {A::Ascendant, 15},  {A::Midhemel, 285}};
    }

    void Rust() { pool_.VoerUitTotRust(); }

    // The chart as the program computes it, on the test chart's record.
    ChartBerekeningResultaat Bereken(const EchteKaart& g)
    {
        radix_->GeboorteTijdUtc = g.Moment;
        radix_->Latitude = g.Breedte;
        radix_->Longitude = g.Lengte;
        radix_->TijdzoneId = g.Zone;
        AppSettings s;
        ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                 std::make_shared<AspectEngine>()};
        auto kaart = assembler.Build(*radix_, s, AspectConfiguratieBouwer::Bouw(s));
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(kaart.ActievePosities.Vector(), std::nullopt), g.IsDag) << g.Naam;
        return kaart;
    }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = [this] {
        auto r = omgeving_.Kaart("Vera");
        r->GeboorteTijdUtc = Geboorte();
        return r;
    }();
    ChartStateCache cache_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::HandmatigeUitvoerder pool_;
};

// Annual profection counts one sign per completed year from the Ascendant's: at age N the
// house N mod 12 + 1 and the domicile lord of Aries + N signs (Aries Mars, Taurus Venus,
// Gemini Mercury, Cancer Moon, Leo Sun, Virgo Mercury, Libra Venus, Scorpio Mars,
// Sagittarius Jupiter, Capricorn Saturn, Aquarius Saturn, Pisces Jupiter).
TEST_F(TijdsherenViewModelTest, ProfectionsOfAges0To40FollowTheSignsFromTheAscendant)
{
    const char* heersers[] = {"Mars",  "Venus", "Mercurius", "Maan",     "Zon",      "Mercurius",
                              "Venus", "Mars",  "Jupiter",   "Saturnus", "Saturnus", "Jupiter"};
    for (int leeftijd = 0; leeftijd <= 40; ++leeftijd) {
        SCOPED_TRACE(leeftijd);
        auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(leeftijd, 100));
        EXPECT_EQ(vm->ProfectieLeeftijdsjaar().toStdString(), std::to_string(leeftijd));
        EXPECT_EQ(vm->ProfectieHuisJaar().toStdString(), "H" + std::to_string(leeftijd % 12 + 1));
        EXPECT_EQ(vm->ProfectieJaarHeerser().toStdString(), heersers[leeftijd % 12]);
        // Annual profections only.
        EXPECT_EQ(vm->ProfectieHuisMaand(), QStringLiteral("\u2014"));
        EXPECT_EQ(vm->ProfectieDagHeerser(), QStringLiteral("\u2014"));
    }
}

// The diurnal firdaria from the table: Sun 10, Venus 8, Mercury 13, Moon 9, Saturn 11 years
// (of 365.2425 days). At 40 years and 100 days the list runs to five years later: the periods
// that start before 45 years are the first five, and Saturn's (40 to 51) is in force.
TEST_F(TijdsherenViewModelTest, DiurnalFirdariaWorkedByHand)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(40, 100));
    vm->SetToonFirdaria(true);
    Rust();
    const auto rijen = vm->FirdariaRijen()->Als<TijdsherenPeriodeRij>();
    struct Verwacht {
        const char* Planeet;
        double Van, Tot;
    };
    const Verwacht verwacht[] = {
        {"Zon", 0, 10}, {"Venus", 10, 18}, {"Mercurius", 18, 31}, {"Maan", 31, 40}, {"Saturnus", 40, 51}};
    ASSERT_EQ(rijen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(verwacht[i].Planeet);
        EXPECT_EQ(rijen[i].Planeet.toStdString(), verwacht[i].Planeet);
        EXPECT_EQ(rijen[i].Start.toStdString(), AmsterdamseDatum(verwacht[i].Van, "dd-MM-yyyy"));
        EXPECT_EQ(rijen[i].Eind.toStdString(), AmsterdamseDatum(verwacht[i].Tot, "dd-MM-yyyy"));
        EXPECT_EQ(rijen[i].IsActief, i == 4);
    }
    // Ten years after 12:30 UTC less a day's fraction: 14 June 2000 22:42 UTC, already the
    // 15th in Amsterdam.
    EXPECT_EQ(rijen[1].Start, QStringLiteral("15-06-2000"));
    // Switched off, the list is emptied by the next run.
    vm->SetToonFirdaria(false);
    Rust();
    EXPECT_EQ(vm->FirdariaRijen()->count(), 0);
}

// By day the Sun, Jupiter and Saturn are of the sect and the Moon, Venus and Mars are not;
// Mercury at 265° rises before the Sun at 280° (a morning star), so it joins the day sect.
TEST_F(TijdsherenViewModelTest, HouseRulersShowTheSectOfTheirRuler)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    const auto rijen = vm->HuisHeersersHellenistisch()->Als<HuisHeerserHellenistischDisplayRij>();
    ASSERT_EQ(rijen.size(), 12u);
    const QString in = QStringLiteral("\u2605"), uit = QStringLiteral("\u2715");
    // Houses from Aries: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter,
    // Saturn, Saturn, Jupiter.
    const QString verwacht[] = {uit, uit, in, uit, in, in, uit, uit, in, in, in, in};
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rijen[i].SectSymbool, verwacht[i]);
    }
    EXPECT_EQ(rijen[0].KlassiekNaam, QStringLiteral("Mars"));
    EXPECT_EQ(vm->SectLightTekst(), QStringLiteral("Zon (dag)"));
    // A reading for each planet of either sect; none for a point of neither (the angles).
    const auto sect = vm->SectRijen()->Als<SectPlanetDisplayRij>();
    ASSERT_EQ(sect.size(), 9u);
    for (const auto& r : sect) {
        SCOPED_TRACE(r.Planeet.toStdString());
        EXPECT_EQ(r.Interpretatie.isEmpty(), r.Status == QStringLiteral("\u2013"));
    }
    EXPECT_EQ(sect[7].Planeet, QStringLiteral("Ascendant"));
    EXPECT_TRUE(sect[7].Interpretatie.isEmpty());
    // The night chart: the Sun below the horizon turns the sects round.
    auto nacht =
        Scherm({{A::Zon, 100}, {A::Maan, 200}, {A::Mars, 20}, {A::Ascendant, 15}}, Gelijk(15), NaJaren(30, 10));
    const auto nachtRijen = nacht->HuisHeersersHellenistisch()->Als<HuisHeerserHellenistischDisplayRij>();
    EXPECT_EQ(nachtRijen[0].SectSymbool, in);  // Mars by night
    EXPECT_EQ(nachtRijen[4].SectSymbool, uit); // the Sun by night
    EXPECT_EQ(nacht->SectLightTekst(), QStringLiteral("Maan (nacht)"));
}

// The third of life is named with the bounds of the chosen span: 90 years give thirds of
// 30, 75 years thirds of 25.
TEST_F(TijdsherenViewModelTest, TriplicityLordsNameTheirThirdOfTheChosenSpan)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(40, 100));
    // Aries is of fire: by day the Sun, by night Jupiter, and Saturn participating.
    EXPECT_EQ(vm->TriplPrimairTekst(), QStringLiteral("Zon"));
    EXPECT_EQ(vm->TriplSecundairTekst(), QStringLiteral("Jupiter"));
    EXPECT_EQ(vm->TriplPartTekst(), QStringLiteral("Saturnus"));
    EXPECT_EQ(vm->TriplActieveTekst(), QStringLiteral("Volwassenheid (30\u201360j): Jupiter"));
    vm->SetTripliciteitLevensduurJaren(75);
    Rust();
    EXPECT_EQ(vm->TriplActieveTekst(), QStringLiteral("Volwassenheid (25\u201350j): Jupiter"));
    {
        test::Taal en("en");
        EXPECT_EQ(vm->TriplPeriodeNaam("Ouderdom (50+j)"), QStringLiteral("Old age (50+y)"));
        EXPECT_EQ(vm->TriplPeriodeNaam("iets anders"), QStringLiteral("Unknown"));
    }
    // French puts a no-break space before the colon (the span of 75 years is kept in the settings).
    test::Taal fr("fr");
    auto frans = Scherm(DagPosities(), Gelijk(15), NaJaren(40, 100));
    EXPECT_EQ(frans->TriplActieveTekst(), QStringLiteral("\u00C2ge adulte (25\u201350 ans)\u00A0: Jupiter"));
}

// The ages of man in the interface's language, the one in force marked.
TEST_F(TijdsherenViewModelTest, AgesOfManWithTheirYears)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    EXPECT_EQ(vm->AgesOfManRijen()->count(), 0); // off by default
    vm->SetToonAgesOfMan(true);
    Rust();
    const auto rijen = vm->AgesOfManRijen()->Als<AgeOfManDisplayRij>();
    ASSERT_EQ(rijen.size(), 7u);
    const char* jaren[] = {"0\u20134j",   "4\u201314j",  "14\u201322j", "22\u201341j",
                           "41\u201356j", "56\u201368j", "68+j"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(rijen[i].Jaren.toStdString(), jaren[i]);
        EXPECT_EQ(rijen[i].IsActief, i == 3); // 30 years: the Sun's age
    }
    EXPECT_EQ(rijen[3].Planeet, QStringLiteral("Zon"));
    test::Taal en("en");
    Rust();
    const auto engels = vm->AgesOfManRijen()->Als<AgeOfManDisplayRij>();
    EXPECT_EQ(engels[3].Naam, QStringLiteral("Prime of life"));
    EXPECT_EQ(engels[6].Jaren, QStringLiteral("68+y"));
}

// The chosen day is worked at the current time when it is today in the chart's zone, else
// at local noon: 12:00 in Amsterdam in summer is 10:00 UTC, in winter 11:00 UTC.
TEST_F(TijdsherenViewModelTest, TheSimulationMomentIsNowTodayAndLocalNoonOnAnotherDay)
{
    const DateTimeOffset nu(2024, 7, 3, 21, 15, 0, TimeSpan::Zero());
    auto vm = Scherm(DagPosities(), Gelijk(15), nu);
    EXPECT_EQ(vm->SimulatieDatum(), QDate(2024, 7, 3));
    EXPECT_FALSE(vm->HeeftSimulatieDatum());
    EXPECT_EQ(vm->HuidigSimulatieMoment().UtcTicks(), nu.UtcTicks());
    vm->SetSimulatieDatum(QDate(2024, 8, 1));
    EXPECT_TRUE(vm->HeeftSimulatieDatum());
    EXPECT_EQ(vm->HuidigSimulatieMoment().UtcTicks(),
              DateTimeOffset(2024, 8, 1, 10, 0, 0, TimeSpan::Zero()).UtcTicks());
    vm->SetSimulatieDatum(QDate(2024, 1, 15));
    EXPECT_EQ(vm->HuidigSimulatieMoment().UtcTicks(),
              DateTimeOffset(2024, 1, 15, 11, 0, 0, TimeSpan::Zero()).UtcTicks());
    vm->ResetSimulatieDatum();
    EXPECT_FALSE(vm->HeeftSimulatieDatum());
}

// Each option the screen stores comes back from the settings file in a screen opened afterwards.
TEST_F(TijdsherenViewModelTest, EveryStoredOptionComesBackInTheNextScreen)
{
    struct Geval {
        const char* Naam;
        std::function<void(TijdsherenViewModel&)> Zet;
        std::function<bool(const TijdsherenViewModel&)> IsGezet;
    };
    const std::vector<Geval> gevallen = {
        {"bron", [](auto& vm) { vm.SetZrBronIndex(1); }, [](const auto& vm) { return vm.ZrBronIndex() == 1; }},
        {"diepte", [](auto& vm) { vm.SetZrNiveauDiepte(4); }, [](const auto& vm) { return vm.ZrNiveauDiepte() == 4; }},
        {"zrTonen", [](auto& vm) { vm.SetZrTonen(false); }, [](const auto& vm) { return !vm.ZrTonen(); }},
        {"profecties", [](auto& vm) { vm.SetProfectiesSysteemIndex(1); },
         [](const auto& vm) { return vm.ProfectiesSysteemIndex() == 1 && vm.ProfectiesIsQuadrant(); }},
        {"aggregaat", [](auto& vm) { vm.SetToonSectAggregaatScore(true); },
         [](const auto& vm) { return vm.ToonSectAggregaatScore(); }},
        {"levensfasen", [](auto& vm) { vm.SetToonAgesOfMan(true); },
         [](const auto& vm) { return vm.ToonAgesOfMan() && vm.AgesOfManRijen()->count() == 7; }},
        {"firdaria", [](auto& vm) { vm.SetToonFirdaria(true); },
         [](const auto& vm) { return vm.ToonFirdaria() && vm.FirdariaRijen()->count() > 0; }},
        {"decennials", [](auto& vm) { vm.SetToonDecennials(true); },
         [](const auto& vm) { return vm.ToonDecennials() && vm.DecennialsRijen()->count() > 0; }},
        {"sekteTab", [](auto& vm) { vm.SetToonSekteTab(false); }, [](const auto& vm) { return !vm.ToonSekteTab(); }},
        {"klok", [](auto& vm) { vm.SetDecennialsDavuviKlok(false); },
         [](const auto& vm) { return !vm.DecennialsDavuviKlok(); }},
        {"levensduur", [](auto& vm) { vm.SetTripliciteitLevensduurJaren(84); },
         [](const auto& vm) { return vm.TripliciteitLevensduurJaren() == 84.0; }},
        {"circumTonen", [](auto& vm) { vm.SetToonCircumambulatie(true); },
         [](const auto& vm) { return vm.ToonCircumambulatie(); }},
        {"circumGrenzen", [](auto& vm) { vm.SetCircumGrenzen(2); },
         [](const auto& vm) { return vm.CircumGrenzen() == 2; }},
        {"circumSleutel", [](auto& vm) { vm.SetCircumSleutel(1); },
         [](const auto& vm) { return vm.CircumSleutel() == 1; }},
        {"circumCoordinaat", [](auto& vm) { vm.SetCircumCoordinaat(2); },
         [](const auto& vm) { return vm.CircumCoordinaat() == 2; }},
        {"circumStralen", [](auto& vm) { vm.SetCircumStralen(1); },
         [](const auto& vm) { return vm.CircumStralen() == 1; }},
        {"circumModus", [](auto& vm) { vm.SetCircumModus(1); }, [](const auto& vm) { return vm.CircumModus() == 1; }},
        {"circumPartners", [](auto& vm) { vm.SetCircumToonPartners(false); },
         [](const auto& vm) { return !vm.CircumToonPartners(); }},
        {"circumGenesteRonden", [](auto& vm) { vm.SetCircumToonGenesteRonden(true); },
         [](const auto& vm) { return vm.CircumToonGenesteRonden(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        testhulp::KaartOmgeving eigen;
        std::swap(omgeving_.Instellingen, eigen.Instellingen);
        {
            auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
            EXPECT_FALSE(g.IsGezet(*vm));
            g.Zet(*vm);
            Rust();
            EXPECT_TRUE(g.IsGezet(*vm));
        }
        // The next screen reads the settings file again, as the next start of the program does.
        omgeving_.Instellingen = std::make_shared<AppSettingsService>(eigen.Platform);
        auto weer = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
        EXPECT_TRUE(g.IsGezet(*weer));
        std::swap(omgeving_.Instellingen, eigen.Instellingen);
    }
}

// The sect in one number, shown while its switch is on. The day chart of DagPosities (equal
// houses from 15° Aries) has the Sun, Jupiter and Saturn in sect, and Mercury at 265°,
// rising before the Sun at 280° (a morning star), too; the Moon, Venus and Mars are against
// it. By day a planet in sect is in hayyiz in a masculine sign above the horizon (houses 7
// to 12): the Sun in Capricorn is in a feminine sign, Jupiter at 130° (Leo) in the fourth
// house below the horizon, Mercury at 265° (Sagittarius) in the ninth and Saturn at 250°
// (Sagittarius) in the eighth are both in hayyiz. 4 in sect + 2 in hayyiz − 3 = +3.
TEST_F(TijdsherenViewModelTest, TheAggregateSectScoreShowsWhileItsSwitchIsOn)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    EXPECT_EQ(vm->SectAggregaatTekst(), QString()) << "off by default";
    vm->SetToonSectAggregaatScore(true);
    EXPECT_EQ(vm->SectAggregaatTekst(),
              QStringLiteral("Totale sektescore: +3 (4 in sekte, waarvan 2 in hayyiz; 3 contra sekte)"));
    Rust();
    EXPECT_EQ(vm->SectAggregaatTekst(),
              QStringLiteral("Totale sektescore: +3 (4 in sekte, waarvan 2 in hayyiz; 3 contra sekte)"));
    {
        test::Taal en("en");
        Rust();
        EXPECT_EQ(vm->SectAggregaatTekst(),
                  QStringLiteral("Aggregate sect score: +3 (4 in sect, 2 of them in hayyiz; 3 contrary to sect)"));
    }
    Rust();
    vm->SetToonSectAggregaatScore(false);
    EXPECT_EQ(vm->SectAggregaatTekst(), QString());
    Rust();
    // Without the sect (no Ascendant) there is nothing to add up.
    auto zonder = Scherm({{A::Zon, 280}, {A::Maan, 100}}, {}, NaJaren(30, 10));
    zonder->SetToonSectAggregaatScore(true);
    Rust();
    EXPECT_EQ(zonder->SectAggregaatTekst(), QString());
}

// The preset shown follows the options it compares at once, not only once the change is
// written: a change of one of them leaves the preset; a change of an option no preset
// compares (circumambulation) keeps it.
TEST_F(TijdsherenViewModelTest, ThePresetShownFollowsTheOptionsItCompares)
{
    const struct {
        const char* Naam;
        std::function<void(TijdsherenViewModel&)> Zet;
        bool BlijftBrennan;
    } gevallen[] = {
        {"diepte", [](auto& vm) { vm.SetZrNiveauDiepte(4); }, false},
        {"zrTonen", [](auto& vm) { vm.SetZrTonen(false); }, false},
        {"bron", [](auto& vm) { vm.SetZrBronIndex(1); }, false},
        {"profecties", [](auto& vm) { vm.SetProfectiesSysteemIndex(1); }, false},
        {"aggregaat", [](auto& vm) { vm.SetToonSectAggregaatScore(true); }, false},
        {"firdaria", [](auto& vm) { vm.SetToonFirdaria(true); }, false},
        {"klok", [](auto& vm) { vm.SetDecennialsDavuviKlok(false); }, false},
        {"circumambulatie", [](auto& vm) { vm.SetToonCircumambulatie(true); }, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        testhulp::KaartOmgeving eigen;
        std::swap(omgeving_.Instellingen, eigen.Instellingen);
        auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
        vm->LaadPreset(HeersersPresetNaam::BrennanHellenistisch);
        Rust();
        ASSERT_TRUE(vm->IsPresetBrennan());
        g.Zet(*vm);
        EXPECT_EQ(vm->IsPresetBrennan(), g.BlijftBrennan) << "at once";
        EXPECT_EQ(vm->IsAangepastPreset(), !g.BlijftBrennan);
        Rust();
        EXPECT_EQ(vm->IsPresetBrennan(), g.BlijftBrennan) << "once written";
        std::swap(omgeving_.Instellingen, eigen.Instellingen);
    }
}

// Hiding the sect tab while it is shown moves to the first tab; another tab stays.
TEST_F(TijdsherenViewModelTest, HidingTheSectTabLeavesIt)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    vm->SetActieveTabIndex(3);
    vm->SetToonSekteTab(false);
    EXPECT_EQ(vm->ActieveTabIndex(), 3);
    vm->SetToonSekteTab(true);
    vm->SetActieveTabIndex(TijdsherenViewModel::SekteTab);
    vm->SetToonSekteTab(false);
    EXPECT_EQ(vm->ActieveTabIndex(), 0);
    Rust();
}

// Two runs overlap (the date changed while the first one ran): whichever finishes first,
// only the newer one's rows are shown, and the screen is busy until that one is done.
TEST_F(TijdsherenViewModelTest, OnlyTheNewestOfOverlappingRunsPublishes)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(40, 100));
    // 40 years: the fifth house, Leo, the Sun. A day in the 20th year: the ninth, Sagittarius.
    const QDate twintig(2010, 9, 1);
    vm->SetSimulatieDatum(QDate(2003, 9, 1)); // 13 years: the second house
    vm->TriggerHerberekening();
    vm->SetSimulatieDatum(twintig);
    vm->TriggerHerberekening();
    ASSERT_EQ(pool_.Wachtend(), 2u);
    auto ouder = pool_.Neem();
    auto nieuwer = pool_.Neem();
    std::thread(nieuwer).join();
    testhulp::HandmatigeUitvoerder::Lever();
    EXPECT_EQ(vm->ProfectieHuisJaar(), QStringLiteral("H9"));
    EXPECT_EQ(vm->ProfectieJaarHeerser(), QStringLiteral("Jupiter"));
    EXPECT_FALSE(vm->IsBezig());
    std::thread(ouder).join();
    testhulp::HandmatigeUitvoerder::Lever();
    EXPECT_EQ(vm->ProfectieHuisJaar(), QStringLiteral("H9"));
    EXPECT_FALSE(vm->IsBezig());
    Rust();
}

// A night chart: the Sun at 10° Cancer below the horizon of an Ascendant at 5° Aries, the Moon
// at 10° Taurus. The Lot of Spirit by night is Asc + Moon - Sun = 305° (Aquarius), by day
// Asc + Sun - Moon = 65° (Gemini). A birth or horary chart releases from the night lot; a
// composite, which has no moment of its own, from the day lot.
TEST_F(TijdsherenViewModelTest, OnlyACompositeTakesTheDayLotAtNight)
{
    const std::vector<PuntPositie> nacht{{A::Zon, 100}, {A::Maan, 40}, {A::Ascendant, 5}, {A::Midhemel, 275}};
    const struct {
        ChartType Type;
        const char* Teken;
    } gevallen[] = {
        {ChartType::Geboortekaart, "Waterman"}, {ChartType::Horary, "Waterman"}, {ChartType::Composiet, "Tweelingen"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.Type));
        radix_->Type = g.Type;
        auto vm = Scherm(nacht, Gelijk(5), NaJaren(30, 10));
        const auto l1 = vm->ZrPeriodeRijen()->Als<ZRPeriodeDisplayRij>();
        ASSERT_FALSE(l1.empty());
        EXPECT_EQ(l1.front().Teken, QString::fromUtf8(g.Teken));
    }
}

// The level-1 period in force is chosen with its level-2 periods listed and the one in force
// chosen; a period in the future lists its sub-periods and chooses none; a recalculation
// whose period in force keeps its sign keeps the user's choice.
TEST_F(TijdsherenViewModelTest, ReleasingDrillDown)
{
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    const auto l1 = vm->ZrPeriodeRijen()->Als<ZRPeriodeDisplayRij>();
    ASSERT_FALSE(l1.empty());
    const auto actief = std::find_if(l1.begin(), l1.end(), [](const auto& r) { return r.IsActief; });
    ASSERT_NE(actief, l1.end());
    EXPECT_EQ(vm->GeselecteerdeL1Index(), actief - l1.begin());
    EXPECT_TRUE(vm->HeeftZRL2());
    EXPECT_GE(vm->GeselecteerdeL2Index(), 0);
    EXPECT_TRUE(vm->HeeftZRL3());
    EXPECT_FALSE(vm->GeselecteerdeL1Interpretatie().isEmpty());

    const int toekomst = static_cast<int>(actief - l1.begin()) + 1;
    ASSERT_LT(toekomst, static_cast<int>(l1.size()));
    vm->SetGeselecteerdeL1Index(toekomst);
    EXPECT_TRUE(vm->HeeftZRL2());
    EXPECT_EQ(vm->GeselecteerdeL2Index(), -1);
    EXPECT_FALSE(vm->HeeftZRL3());
    // The user's future choice goes once the period in force is recalculated with its sign.
    vm->SetGeselecteerdeL1Index(static_cast<int>(actief - l1.begin()));
    vm->SetGeselecteerdeL2Index(0);
    vm->SetSimulatieDatum(vm->SimulatieDatum().addDays(1));
    vm->TriggerHerberekening();
    Rust();
    EXPECT_EQ(vm->GeselecteerdeL1Index(), actief - l1.begin());
    EXPECT_EQ(vm->GeselecteerdeL2Index(), 0);
}

// Real charts as the program computes them: a day and a night chart of Amsterdam and a
// night chart of Buenos Aires. The screen shows what the time-lord services give: the
// profected sign's lord for every age to 40, the firdaria, the releasing from the Lot of
// Spirit to the third level, and the decennials.
TEST_F(TijdsherenViewModelTest, RealChartsShowWhatTheTimeLordServicesGive)
{
    const EchteKaart gevallen[] = {AmsterdamDag, AmsterdamNacht, BuenosAiresNacht};
    for (const EchteKaart& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto kaart = Bereken(g);
        const auto& posities = kaart.ActievePosities.Vector();
        const auto& cusps = kaart.Huizen.Vector();
        const DateTime geboorte = g.Moment.UtcDateTime();
        HeersersInstellingen standaard;
        for (int leeftijd = 0; leeftijd <= 40; ++leeftijd) {
            const DateTimeOffset nu = g.Moment.AddDays(leeftijd * JaarDagen + 50);
            auto vm = Scherm(posities, cusps, nu);
            const auto p =
                ProfectiesService().Bereken(geboorte, cusps, standaard, nu.UtcDateTime(), ProfectiesResolutie::Jaar,
                                            ProfectiesSysteem::WholeSignTraditioneel);
            ASSERT_TRUE(p.JaarHeerser);
            EXPECT_EQ(vm->ProfectieLeeftijdsjaar().toInt(), leeftijd);
            EXPECT_EQ(vm->ProfectieJaarHeerser().toStdString(), AstroTeksten::PuntNaam(*p.JaarHeerser));
            if (leeftijd != 40) continue;

            vm->SetToonFirdaria(true);
            vm->SetToonDecennials(true);
            Rust();
            const auto firdaria = FirdariaService().Bereken(geboorte, g.IsDag, nu.UtcDateTime().AddYears(5));
            const auto fRijen = vm->FirdariaRijen()->Als<TijdsherenPeriodeRij>();
            ASSERT_EQ(fRijen.size(), firdaria.size());
            for (std::size_t i = 0; i < firdaria.size(); ++i)
                EXPECT_EQ(fRijen[i].Planeet.toStdString(), AstroTeksten::PuntNaam(firdaria[i].Planeet));
            // By night the Moon opens the firdaria and the decennials.
            EXPECT_EQ(fRijen.front().Planeet, g.IsDag ? QStringLiteral("Zon") : QStringLiteral("Maan"));

            const auto decennials =
                DecennialsService().Bereken(g.IsDag ? A::Zon : A::Maan, posities, geboorte,
                                            nu.UtcDateTime().AddMonths(60), DecennialsKlok::DavuviDertigDagen);
            const auto dRijen = vm->DecennialsRijen()->Als<TijdsherenPeriodeRij>();
            ASSERT_EQ(dRijen.size(), std::min<std::size_t>(decennials.size(), 20));
            for (std::size_t i = 0; i < dRijen.size(); ++i)
                EXPECT_EQ(dRijen[i].Planeet.toStdString(), AstroTeksten::PuntNaam(decennials[i].Planeet));
            EXPECT_EQ(dRijen.front().Planeet, g.IsDag ? QStringLiteral("Zon") : QStringLiteral("Maan"));

            const double lot = ZodiacalReleasingService::BerekenLotLongitude(posities, cusps, g.IsDag,
                                                                             ZodiacalReleasingBron::LotVanGeest);
            const auto lijn =
                ZodiacalReleasingService().Bereken(geboorte, nu.UtcDateTime().AddYears(20), 3, false, lot);
            const auto l1 = vm->ZrPeriodeRijen()->Als<ZRPeriodeDisplayRij>();
            ASSERT_EQ(l1.size(), std::min<std::size_t>(lijn.size(), 30));
            // The first period is the lot's own sign.
            EXPECT_EQ(static_cast<int>(lijn.front().Teken), static_cast<int>(lot / 30.0));
            for (std::size_t i = 0; i < l1.size(); ++i) {
                EXPECT_EQ(l1[i].Teken.toStdString(), AstroTeksten::TekenNaam(lijn[i].Teken));
                EXPECT_EQ(l1[i].RawPeriode.Start, lijn[i].Start);
            }
            const auto actief1 = ZodiacalReleasingService::ZoekActievePeriode(lijn, nu.UtcDateTime());
            ASSERT_TRUE(actief1);
            const auto actief2 =
                ZodiacalReleasingService::ZoekActievePeriode(actief1->SubPeriodes.Vector(), nu.UtcDateTime());
            ASSERT_TRUE(actief2);
            const auto l2 = vm->ZrL2Rijen()->Als<ZRPeriodeDisplayRij>();
            ASSERT_EQ(l2.size(), actief1->SubPeriodes.size());
            ASSERT_GE(vm->GeselecteerdeL2Index(), 0);
            EXPECT_EQ(l2[static_cast<std::size_t>(vm->GeselecteerdeL2Index())].RawPeriode.Start, actief2->Start);
            const auto l3 = vm->ZrL3Rijen()->Als<ZRPeriodeDisplayRij>();
            ASSERT_EQ(l3.size(), actief2->SubPeriodes.size());
            for (std::size_t i = 0; i < l3.size(); ++i)
                EXPECT_EQ(l3[i].Teken.toStdString(), AstroTeksten::TekenNaam(actief2->SubPeriodes[i].Teken));
            EXPECT_TRUE(vm->ZrActieveL3Tekst().startsWith(QString::fromStdString(AstroTeksten::TekenNaam(
                ZodiacalReleasingService::ZoekActievePeriode(actief2->SubPeriodes.Vector(), nu.UtcDateTime())
                    ->Teken))));
        }
    }
}

// Without the Sun the sect is unknown: the sect-bound sections stay empty and a failing
// computation is logged and shown.
TEST_F(TijdsherenViewModelTest, WithoutTheSectAndAfterAFailedRun)
{
    auto vm = Scherm({{A::Maan, 100}, {A::Mars, 20}, {A::Ascendant, 15}}, Gelijk(15), NaJaren(30, 10));
    EXPECT_TRUE(vm->SectOnbekend());
    EXPECT_EQ(vm->SectRijen()->count(), 0);
    EXPECT_EQ(vm->ZrPeriodeRijen()->count(), 0);
    EXPECT_EQ(vm->SectLightTekst(), QStringLiteral("\u2014"));
    EXPECT_EQ(vm->TriplActieveTekst(), QStringLiteral("\u2014"));
    EXPECT_EQ(vm->HuisHeersersHellenistisch()->count(), 12);

    auto kapot = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10), std::make_shared<GooiendeAnalyzer>());
    EXPECT_TRUE(kapot->heeftFoutmelding());
    EXPECT_EQ(kapot->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    EXPECT_EQ(logger_->Met("ERROR", "[Tijdsheren] HerberekenAsync mislukt").size(), 1u);
    EXPECT_FALSE(kapot->IsBezig());
}

// Ages as whole years and months, the months rounded and a twelfth month carried.
TEST_F(TijdsherenViewModelTest, CircumambulationAgesInYearsAndMonths)
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    struct Geval {
        double Jaren;
        const char* Tekst;
        const char* JarenDeel;
        const char* MaandenDeel;
    };
    // 0.5 × 12 = 6 months; 0.99 × 12 = 11.88, which rounds to 12 and carries; 0.04 × 12 = 0.48.
    const Geval gevallen[] = {
        {12.5, "12j 06m", "12j", "6m"}, {12.99, "13j 00m", "13j", ""}, {3.04, "3j 00m", "3j", ""}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Jaren);
        EXPECT_EQ(CircumambulatiePeriodeRij::FormatLeeftijd(g.Jaren, t).toStdString(), g.Tekst);
        const auto [jaren, maanden] = CircumambulatiePeriodeRij::SplitLeeftijd(g.Jaren, t);
        EXPECT_EQ(jaren.toStdString(), g.JarenDeel);
        EXPECT_EQ(maanden.toStdString(), g.MaandenDeel);
    }
}

// The releasers are stored in their fixed order with what the stored list held beyond them;
// a maximum age of 0 is kept on the screen and stored as 90.
TEST_F(TijdsherenViewModelTest, CircumambulationOptionsAreStoredAsTheirRulesSay)
{
    const auto opgeslagen = [this] {
        return omgeving_.Instellingen->Huidig()
            ->HeersersTijdsheren.value_or(HeersersInstellingen{})
            .Tijdsheren.value_or(TijdsherenInstellingen{});
    };
    using L = CircumambulatieLoslater;
    auto vm = Scherm(DagPosities(), Gelijk(15), NaJaren(30, 10));
    // The default list: Ascendant, Sun, Moon, Fortune. The Midheaven joins in its place.
    vm->zetCircumLoslater(1, true);
    Rust();
    EXPECT_EQ(opgeslagen().CircumambulatieLoslaters.AlsLijst().Vector(),
              (std::vector<L>{L::Ascendant, L::Midhemel, L::Zon, L::Maan, L::LotVanFortuin}));
    for (int i : {0, 1, 2, 3, 4}) vm->zetCircumLoslater(i, false);
    Rust();
    EXPECT_TRUE(opgeslagen().CircumambulatieLoslaters.empty());
    vm->zetCircumLoslater(3, true);
    Rust();
    EXPECT_EQ(opgeslagen().CircumambulatieLoslaters.AlsLijst().Vector(), (std::vector<L>{L::Maan}));

    vm->SetCircumMaxLeeftijd(0);
    Rust();
    EXPECT_EQ(vm->CircumMaxLeeftijd(), 0.0);
    EXPECT_EQ(static_cast<double>(opgeslagen().CircumambulatieMaxLeeftijd), 90.0);
}

// Real charts against the circumambulation service, in both modes: a day chart of Stockholm,
// the noon and a night chart of Amsterdam and a night chart of Buenos Aires (south of the
// equator, where the long and short ascensions change places). Every row of the screen is the
// service's period, nested rounds after their period, in the service's order; in the mode of
// the length of life the hyleg's periods up to one year past the estimate.
TEST_F(TijdsherenViewModelTest, CircumambulationOfRealChartsShowsWhatTheServiceGives)
{
    const EchteKaart gevallen[] = {StockholmDag, AmsterdamDag, AmsterdamNacht, BuenosAiresNacht};
    using L = CircumambulatieLoslater;
    const DateTimeOffset nu(2026, 3, 1, 12, 0, 0, TimeSpan::Zero());
    const CircumambulatieService dienst;
    for (const EchteKaart& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto kaart = Bereken(g);
        const auto& posities = kaart.ActievePosities.Vector();
        const auto& cusps = kaart.Huizen.Vector();
        cache_.ZetActieveAsc(kaart.Asc);
        cache_.ZetActieveMc(kaart.Mc);
        auto vm = Scherm(posities, cusps, nu);
        vm->SetToonCircumambulatie(true);
        vm->SetCircumModus(0);
        for (int i = 0; i < 6; ++i) vm->zetCircumLoslater(i, true);
        vm->SetCircumToonGenesteRonden(true);
        Rust();

        CircumambulatieOpties opties;
        opties.Loslaters = std::vector<L>{L::Ascendant, L::Midhemel, L::Zon, L::Maan, L::LotVanFortuin, L::LotVanGeest};
        opties.ToonPartners = true;
        opties.ToonGenesteRonden = true;
        opties.MaxLeeftijd = 90.0;
        // The rows as the screen lists them: each period, then its nested rounds, a level deeper.
        const auto plat = [](const std::vector<CircumambulatiePeriode>& perioden) {
            std::vector<std::pair<CircumambulatiePeriode, int>> uit;
            const std::function<void(const CircumambulatiePeriode&, int)> voeg = [&](const CircumambulatiePeriode& p,
                                                                                     int diepte) {
                uit.emplace_back(p, diepte);
                for (const auto& sub : p.SubPerioden) voeg(sub, diepte + 1);
            };
            for (const auto& p : perioden) voeg(p, 0);
            return uit;
        };
        const auto vergelijk = [&](const std::vector<CircumambulatiePeriode>& perioden) {
            const auto verwacht = plat(perioden);
            const auto rijen = vm->CircumambulatiePerioden()->Als<CircumambulatiePeriodeRij>();
            ASSERT_EQ(rijen.size(), verwacht.size());
            ASSERT_FALSE(rijen.empty());
            for (std::size_t i = 0; i < rijen.size(); ++i) {
                const auto& [p, diepte] = verwacht[i];
                EXPECT_EQ(rijen[i].Loslater, p.Loslater);
                EXPECT_EQ(rijen[i].Verdeler, p.Verdeler);
                EXPECT_EQ(rijen[i].Teken, static_cast<int>(p.Teken));
                EXPECT_EQ(rijen[i].VanLeeftijd, p.VanLeeftijd);
                EXPECT_EQ(rijen[i].TotLeeftijd, p.TotLeeftijd);
                EXPECT_EQ(rijen[i].IsActief, p.IsActief);
                EXPECT_EQ(rijen[i].Diepte, diepte);
                EXPECT_EQ(rijen[i].Partners.size(), static_cast<qsizetype>(p.Partners.size()));
            }
        };
        vergelijk(dienst.Bereken(posities, g.Moment, g.IsDag, g.IsDag, opties, nu.UtcDateTime(), kaart.Asc, kaart.Mc,
                                 g.Breedte, 0.0, 0.0));
        // Every releaser is directed, the lots too: the sect is known.
        for (L l : opties.Loslaters.Vector())
            EXPECT_TRUE(std::ranges::any_of(vm->CircumambulatiePerioden()->Als<CircumambulatiePeriodeRij>(),
                                            [l](const CircumambulatiePeriodeRij& r) { return r.Loslater == l; }))
                << static_cast<int>(l);
        EXPECT_TRUE(vm->HylegSuggestie().isEmpty());

        vm->SetCircumModus(1);
        Rust();
        const auto levensduur = dienst.BepaalLevensduur(posities, g.Moment, g.IsDag, g.IsDag, cusps, 0, kaart.Asc,
                                                        kaart.Mc, g.Breedte, 0.0, 0.0, opties);
        CircumambulatieOpties hyleg = opties;
        hyleg.Modus = CircumambulatieModus::Levensduur;
        hyleg.Loslaters = std::vector<L>{levensduur.Hyleg.AlsLoslater};
        if (levensduur.LevensduurJaren)
            hyleg.MaxLeeftijd = std::min(90.0, std::ceil(*levensduur.LevensduurJaren) + 1.0);
        vergelijk(dienst.Bereken(posities, g.Moment, g.IsDag, g.IsDag, hyleg, nu.UtcDateTime(), kaart.Asc, kaart.Mc,
                                 g.Breedte, 0.0, 0.0));
        EXPECT_TRUE(
            vm->HylegSuggestie().contains(QString::fromStdString(AstroTeksten::PuntNaam(levensduur.Hyleg.Hyleg))));
        vm->SetCircumModus(0);
        Rust();
    }
}

// The Ascendant of the Stockholm day chart (10 March 1985, 08:00 UT, 59°19'48" N) through the
// Egyptian bounds at one year to the degree, worked by hand. swetest gives the Ascendant
// 83.0850749° (23°05' Gemini), the ARMC 306.0108354° and the mean obliquity 23°26'28.34". A
// degree λ of the ecliptic rises with its oblique ascension under the pole of the birthplace,
// OA = α − asin(tan φ · tan δ), its right ascension α and declination δ from λ and the
// obliquity; the Ascendant's own is the ARMC + 90°. The age at a boundary of the bounds is
// OA(boundary) − OA(Ascendant). The Egyptian bounds from 23° Gemini on, after Ptolemy's table:
// Gemini Mars to 24°, Saturn to 30°; Cancer Mars to 7°, Venus to 13°, Mercury to 19°, Jupiter
// to 26°, Saturn to 30°; Leo Jupiter to 6°, Venus to 11°, Saturn to 18°, Mercury to 24°. Leo
// 24° rises 86.4 years on and Virgo 6° after 90, so the last period ends at Leo 24°.
TEST_F(TijdsherenViewModelTest, TheAscendantThroughTheBoundsWorkedByHand)
{
    const auto kaart = Bereken(StockholmDag);
    const double ascendant = 83.0850749;
    ASSERT_NEAR(kaart.Asc, ascendant, 1e-3);

    constexpr double rad = std::numbers::pi / 180.0;
    const double obliquiteit = (23.0 + 26.0 / 60.0 + 28.3436 / 3600.0) * rad;
    const double pool = 59.33 * rad;
    const auto schuineAscensie = [&](double lengte) {
        const double l = lengte * rad;
        const double alfa = std::atan2(std::sin(l) * std::cos(obliquiteit), std::cos(l)) / rad;
        const double delta = std::asin(std::sin(l) * std::sin(obliquiteit));
        const double verschil = std::asin(std::tan(pool) * std::tan(delta)) / rad;
        return std::fmod(alfa - verschil + 720.0, 360.0);
    };
    // The formula agrees with swetest's angles: the Ascendant rises with the ARMC + 90°.
    ASSERT_NEAR(schuineAscensie(ascendant), 306.0108354 + 90.0 - 360.0, 0.01);
    const auto leeftijd = [&](double lengte) {
        return std::fmod(schuineAscensie(lengte) - schuineAscensie(ascendant) + 360.0, 360.0);
    };

    struct Grens {
        double Van;
        AstroPoint Heer;
        Zodiac Teken;
    };
    const Grens grenzen[] = {
        {ascendant, A::Mars, Zodiac::Tweelingen},
        {84, A::Saturnus, Zodiac::Tweelingen},
        {90, A::Mars, Zodiac::Kreeft},
        {97, A::Venus, Zodiac::Kreeft},
        {103, A::Mercurius, Zodiac::Kreeft},
        {109, A::Jupiter, Zodiac::Kreeft},
        {116, A::Saturnus, Zodiac::Kreeft},
        {120, A::Jupiter, Zodiac::Leeuw},
        {126, A::Venus, Zodiac::Leeuw},
        {131, A::Saturnus, Zodiac::Leeuw},
        {138, A::Mercurius, Zodiac::Leeuw},
    };
    const double einde = 144.0; // Leo 24°

    cache_.ZetActieveAsc(kaart.Asc);
    cache_.ZetActieveMc(kaart.Mc);
    auto vm = Scherm(kaart.ActievePosities.Vector(), kaart.Huizen.Vector(),
                     DateTimeOffset(2026, 3, 1, 12, 0, 0, TimeSpan::Zero()));
    vm->SetToonCircumambulatie(true);
    vm->SetCircumModus(0);
    vm->SetCircumGrenzen(static_cast<int>(TermenSysteem::Egyptisch));
    vm->SetCircumSleutel(static_cast<int>(CircumambulatieSleutel::Ptolemeisch));
    vm->SetCircumMaxLeeftijd(90.0);
    vm->zetCircumLoslater(0, true);
    for (int i = 1; i < 6; ++i) vm->zetCircumLoslater(i, false);
    Rust();

    const auto rijen = vm->CircumambulatiePerioden()->Als<CircumambulatiePeriodeRij>();
    ASSERT_EQ(rijen.size(), std::size(grenzen));
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(i);
        const double van = i == 0 ? 0.0 : leeftijd(grenzen[i].Van);
        const double tot = leeftijd(i + 1 < std::size(grenzen) ? grenzen[i + 1].Van : einde);
        EXPECT_EQ(rijen[i].Loslater, CircumambulatieLoslater::Ascendant);
        EXPECT_EQ(rijen[i].Verdeler, grenzen[i].Heer);
        EXPECT_EQ(rijen[i].Teken, static_cast<int>(grenzen[i].Teken));
        EXPECT_NEAR(rijen[i].VanLeeftijd, van, 0.01);
        EXPECT_NEAR(rijen[i].TotLeeftijd, tot, 0.01);
    }
    // In March 2026 the native is 41: the Ascendant is in the bounds of Jupiter in Cancer until
    // 41.8 years.
    EXPECT_TRUE(rijen[5].IsActief);
    EXPECT_EQ(std::ranges::count_if(rijen, [](const CircumambulatiePeriodeRij& r) { return r.IsActief; }), 1);
}

// Without the sect the lots are not directed; the ayanamsa is asked once.
TEST_F(TijdsherenViewModelTest, WithoutTheSectTheLotsAreNotDirectedAndTheAyanamsaIsAskedOnce)
{
    int gevraagd = 0;
    // Sidereal bounds, as the program's zodiac is sidereal.
    omgeving_.Instellingen->WerkBij([](AppSettings& s) { s.ZodiacSysteem = ZodiacSystem::Siderisch; });
    RulershipBaseViewModel::Argumenten a(std::nullopt);
    a.Kaart = omgeving_.Bewijs(radix_);
    a.Posities = std::vector<PuntPositie>{{A::Maan, 100}, {A::Mars, 20}, {A::Ascendant, 15}};
    a.Huizen = Gelijk(15);
    a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
    a.Cache = &cache_;
    a.Instellingen = omgeving_.Instellingen;
    TijdsherenViewModel::Eigen eigen;
    eigen.Nu = [] { return NaJaren(30, 10); };
    eigen.Ayanamsa = [&gevraagd] {
        ++gevraagd;
        return 24.0;
    };
    auto vm = std::make_unique<TijdsherenViewModel>(std::move(a), std::move(eigen), pool_);
    Rust();
    vm->SetToonCircumambulatie(true);
    vm->zetCircumLoslater(5, true);
    Rust();
    const auto rijen = vm->CircumambulatiePerioden()->Als<CircumambulatiePeriodeRij>();
    ASSERT_FALSE(rijen.empty());
    for (const auto& r : rijen) {
        EXPECT_NE(r.Loslater, CircumambulatieLoslater::LotVanFortuin);
        EXPECT_NE(r.Loslater, CircumambulatieLoslater::LotVanGeest);
    }
    EXPECT_EQ(vm->CircumZodiak(), 1);
    vm->SetSimulatieDatum(vm->SimulatieDatum().addDays(3));
    vm->TriggerHerberekening();
    Rust();
    EXPECT_EQ(gevraagd, 1);
    // Chaldean bounds need the sect: nothing is listed.
    vm->SetCircumGrenzen(3);
    Rust();
    EXPECT_EQ(vm->CircumambulatiePerioden()->count(), 0);
}

} // namespace
} // namespace vdv
