// The dignities screen: its rows against cases worked by hand from the dignity tables, the
// Lord of the Geniture with the breakdown that chose it, against the classical services on
// real charts (a day birth, a night birth, a chart with intercepted signs under Placidus),
// the planetary hours of the reference day, the hidden tabs and the remembered tab, the
// screen's settings, and the failure paths.
#include "desktop/heerschap/DigniteitenViewModel.h"

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/heerschap/DigniteitenRijen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/HeerschapTestHulp.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "localization/astro/AstroTeksten.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/AccidenteleWaardigheidService.h"
#include "services/klassiek/AlmutenService.h"
#include "services/klassiek/DigniteitenService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

using testhulp::Gelijk;
using testhulp::GooiendeAnalyzer;

std::shared_ptr<IEphemerisService> Efemeride()
{
    static const auto dienst = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    return dienst;
}

class DigniteitenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<DigniteitenViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<HuisCusp> cusps,
                                                 std::shared_ptr<IEphemerisService> ephemeris = nullptr,
                                                 std::shared_ptr<IPlaneetPatroonAnalyzer> analyzer = nullptr)
    {
        RulershipBaseViewModel::Argumenten a(std::nullopt);
        a.Kaart = omgeving_.Bewijs(radix_);
        a.Posities = std::move(posities);
        a.Huizen = std::move(cusps);
        a.Analyzer = analyzer ? std::move(analyzer) : std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &cache_;
        a.Instellingen = omgeving_.Instellingen;
        a.Logger = logger_;
        a.Dialogen = &dialogen_;
        auto vm = std::make_unique<DigniteitenViewModel>(std::move(a), std::move(ephemeris), std::nullopt, pool_,
                                                         nullptr, [this] { return nu_; });
        pool_.VoerUitTotRust();
        return vm;
    }

    // A chart of the program's own computation for this moment and place.
    ChartBerekeningResultaat Bereken(const DateTimeOffset& moment, double breedte, double lengte)
    {
        radix_->GeboorteTijdUtc = moment;
        radix_->Latitude = breedte;
        radix_->Longitude = lengte;
        AppSettings s;
        ChartAssembler assembler{Efemeride(), std::make_shared<AspectEngine>()};
        return assembler.Build(*radix_, s, AspectConfiguratieBouwer::Bouw(s));
    }

    void Rust() { pool_.VoerUitTotRust(); }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = omgeving_.Kaart("Vera");
    ChartStateCache cache_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::GescripteDialogHost dialogen_;
    testhulp::HandmatigeUitvoerder pool_;
    // Monday 28 December 2026, 10:00 in Amsterdam.
    DateTimeOffset nu_ = DateTimeOffset(2026, 12, 28, 9, 0, 0, TimeSpan::Zero());
};

// Sun 12° Aries, Moon 2° Virgo, Ascendant 2° Libra, MC 20° Taurus, the other planets at 0°
// Aries; equal houses from the Ascendant make it a day chart (the Sun in the 7th).
std::vector<PuntPositie> LordKaart()
{
    return {{A::Zon, 12},    {A::Maan, 152},   {A::Mercurius, 0},   {A::Venus, 0},    {A::Mars, 0},
            {A::Jupiter, 0}, {A::Saturnus, 0}, {A::Ascendant, 182}, {A::Midhemel, 50}};
}

// The Lord of the Geniture is chosen over the Ascendant, Sun, Moon, MC and the day-formula
// Part of Fortune (182 + 152 - 12 = 322: 22° Aquarius), debilities counted. Worked by hand
// from the tables (Egyptian terms, Chaldean faces, Dorothean triplicities), Saturn:
//   Asc 2° Libra: exaltation 4 + air day triplicity 3 + term (Saturn 0-6) 2 = 9
//   Sun 12° Aries: fall -4;  Moon 2° Virgo: 0;  MC 20° Taurus: face (20-30 Saturn) 1
//   Fortune 22° Aquarius: domicile 5 + air day triplicity 3 = 8;  total 14.
// Mercury makes 0 + 2 + 11 + 0 + 0 = 13, so Saturn is the lord, and the breakdown shown is
// this one with its total, not the almuten contributions (positive only, with the syzygy).
TEST_F(DigniteitenViewModelTest, TheLordOfTheGenitureShowsTheScoresThatChoseIt)
{
    auto vm = Scherm(LordKaart(), Gelijk(182));
    ASSERT_FALSE(vm->SectOnbekend());
    EXPECT_EQ(vm->LordOfGenitureTekst(), QStringLiteral("Saturnus"));
    const auto rijen = vm->LordOfGenitureLijst()->Als<AlmutenScoreRij>();
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].Score, QStringLiteral("+14"));
    const QStringList regels = rijen[0].TooltipTekst.split(QLatin1Char('\n'));
    ASSERT_EQ(regels.size(), 7);
    EXPECT_EQ(regels[0], QStringLiteral("Saturnus:"));
    const struct {
        const char* Begin;
        const char* Einde;
    } verwacht[] = {{"  Ascendant ", "Verhoging + Tripliciteit + Termen +9"},
                    {"  Zon ", "Val -4"},
                    {"  Maan ", "\u2014 +0"},
                    {"  Midhemel ", "Gezicht +1"},
                    {"  Gelukspunt ", "Domicilie + Tripliciteit +8"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(regels[i + 1].startsWith(QString::fromUtf8(verwacht[i].Begin))) << regels[i + 1].toStdString();
        EXPECT_TRUE(regels[i + 1].endsWith(QString::fromUtf8(verwacht[i].Einde))) << regels[i + 1].toStdString();
    }
    EXPECT_EQ(regels[6], QStringLiteral("  \u03A3 +14"));

    // A tie (without the MC Saturn and Mercury both make 13) chooses no lord.
    std::vector<PuntPositie> zonderMc = LordKaart();
    zonderMc.pop_back();
    auto gelijk = Scherm(zonderMc, Gelijk(182));
    EXPECT_EQ(gelijk->LordOfGenitureTekst(), QStringLiteral("\u2014"));
    EXPECT_EQ(gelijk->LordOfGenitureLijst()->count(), 0);
}

// The sign table and the almuten of a cusp from the published tables: Aries is ruled by
// Mars, exalts the Sun, has Venus in detriment and Saturn in fall, Sun and Jupiter as its
// fire rulers by day and night; its Egyptian terms are Jupiter 6, Venus 6, Mercury 8, Mars 5,
// Saturn 5, its Ptolemaic ones Jupiter 6, Venus 8, Mercury 7, Mars 5, Saturn 4. At 5° Leo by
// day the Sun holds domicile 5 and the fire day triplicity 3: almuten with 8.
TEST_F(DigniteitenViewModelTest, TheSignTableAndTheCuspAlmutenFollowTheTables)
{
    auto vm =
        Scherm({{A::Zon, 100}, {A::Maan, 200}, {A::Jupiter, 300}, {A::Saturnus, 10}, {A::Ascendant, 125}}, Gelijk(125));
    const auto tekens = vm->WaardighedenLijst()->Als<WaardigheidRij>();
    ASSERT_EQ(tekens.size(), 12u);
    WaardigheidRij ram;
    ram.Teken = QStringLiteral("Ram");
    ram.Domicilie = QStringLiteral("Mars");
    ram.Verhoging = QStringLiteral("Zon");
    ram.Vernietiging = QStringLiteral("Venus");
    ram.Val = QStringLiteral("Saturnus");
    ram.TriplicDag = QStringLiteral("Zon");
    ram.TriplicNacht = QStringLiteral("Jupiter");
    ram.Termen = QStringLiteral("Jupiter 0\u20136\u00B0 | Venus 6\u201312\u00B0 | Mercurius 12\u201320\u00B0 | "
                                "Mars 20\u201325\u00B0 | Saturnus 25\u201330\u00B0");
    EXPECT_EQ(tekens[0], ram);
    const auto cusps = vm->AlmutenPerCuspLijst()->Als<AlmutenCuspDisplayRij>();
    ASSERT_EQ(cusps.size(), 12u);
    EXPECT_EQ(cusps[0].AlmutenNaam, QStringLiteral("Zon"));
    EXPECT_EQ(cusps[0].Score, QStringLiteral("+8"));
    EXPECT_FALSE(cusps[0].Interpretatie.isEmpty());

    // Modern rulers give Scorpio to Pluto; the detriment in Taurus stays Mars's.
    vm->SetGebruikModerneHeersers(true);
    vm->SetGebruikPtolemaeischeTermen(true);
    Rust();
    const auto modern = vm->WaardighedenLijst()->Als<WaardigheidRij>();
    EXPECT_EQ(modern[7].Domicilie, QStringLiteral("Pluto"));
    EXPECT_EQ(modern[1].Vernietiging, QStringLiteral("Mars"));
    EXPECT_EQ(modern[0].Termen,
              QStringLiteral("Jupiter 0\u20136\u00B0 | Venus 6\u201314\u00B0 | Mercurius 14\u201321\u00B0 | "
                             "Mars 21\u201326\u00B0 | Saturnus 26\u201330\u00B0"));
}

// The day chart of 21 June 1990 at noon in Amsterdam, the night chart of 23:00 the same day,
// and one of Tromsø where Placidus leaves signs without a cusp: the screen shows what the
// classical services give for their positions.
TEST_F(DigniteitenViewModelTest, RealChartsShowWhatTheClassicalServicesGive)
{
    struct Geval {
        const char* Naam;
        DateTimeOffset Moment;
        double Breedte;
        double Lengte;
        bool Dag;
        bool Onderschept; // Placidus leaves a sign without a cusp (asserted)
    };
    const Geval gevallen[] = {
        {"dag", DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero()), 52.37, 4.90, true, false},
        {"nacht", DateTimeOffset(1990, 6, 21, 23, 0, 0, TimeSpan::Zero()), 52.37, 4.90, false, false},
        {"onderschept", DateTimeOffset(1985, 1, 10, 6, 0, 0, TimeSpan::Zero()), 69.65, 18.96, false, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto kaart = Bereken(g.Moment, g.Breedte, g.Lengte);
        const auto& p = kaart.ActievePosities.Vector();
        const auto& h = kaart.Huizen.Vector();
        if (g.Onderschept) {
            ASSERT_FALSE(HuisHeerschappij::TelCuspenPerTeken(h).first.empty());
        }
        auto vm = Scherm(p, h);
        ASSERT_FALSE(vm->SectOnbekend());
        const HeersersInstellingen resolver = vm->MaakResolver();
        const auto essentieel = resolver.Essentieel;

        const auto cusps = DigniteitenService().BerekenCuspScores(h, p, g.Dag, essentieel);
        const auto cuspRijen = vm->AlmutenPerCuspLijst()->Als<AlmutenCuspDisplayRij>();
        ASSERT_EQ(cuspRijen.size(), cusps.size());
        for (std::size_t i = 0; i < cusps.size(); ++i) {
            EXPECT_EQ(cuspRijen[i].AlmutenNaam.toStdString(), AstroTeksten::PuntNaam(*cusps[i].AlmutenPunt));
            EXPECT_EQ(cuspRijen[i].Score, EssentieleScoreTekst(cusps[i].AlmutenScore));
        }

        const auto huis = DigniteitenService().BerekenAlmutenHuisHeersers(p, h, g.Dag, resolver);
        const auto huisRijen = vm->HuisHeersersAlmutenLijst()->Als<HuisHeerserAlmutenDisplayRij>();
        ASSERT_EQ(huisRijen.size(), huis.size());
        for (std::size_t i = 0; i < huis.size(); ++i) {
            EXPECT_EQ(huisRijen[i].EssentieelScore, EssentieleScoreTekst(huis[i].EssentieelScore));
            EXPECT_EQ(huisRijen[i].AlmutenNaam.toStdString(),
                      huis[i].AlmutenCusp ? AstroTeksten::PuntNaam(*huis[i].AlmutenCusp) : "\u2014");
        }

        const auto accidenteel =
            AccidenteleWaardigheidService::BerekenVoorPlaneten(p, h, g.Dag, false, false, false, false);
        const auto accRijen = vm->AccidenteelLijst()->Als<AccidenteelRij>();
        ASSERT_EQ(accRijen.size(), accidenteel.size());
        for (std::size_t i = 0; i < accidenteel.size(); ++i) {
            EXPECT_EQ(accRijen[i].Punt, accidenteel[i].Punt);
            EXPECT_EQ(accRijen[i].Score, GetekendeScore(accidenteel[i].Score));
            EXPECT_EQ(accRijen[i].Huis.toInt(), accidenteel[i].HuisNummer);
        }

        // The Almuten Figuris of the Ibn Ezra set (the day formula of Fortune by day), highest first.
        const auto figuris =
            AlmutenService().BerekenFiguris(p, h, g.Dag, g.Dag, resolver.Almuten, essentieel, false, false, 0.0);
        ASSERT_TRUE(figuris.has_value());
        const auto figurisRijen = vm->AlmutenFigurisLijst()->Als<AlmutenScoreRij>();
        ASSERT_EQ(figurisRijen.size(), figuris->ScorePerKandidaat->size());
        EXPECT_EQ(figurisRijen.front().Punt, figuris->Winnaar);
        EXPECT_EQ(figurisRijen.front().Score, GetekendeScore(figuris->WinnaarScore));
        EXPECT_FALSE(figurisRijen.front().Interpretatie.isEmpty());
        for (const AlmutenScoreRij& r : figurisRijen)
            EXPECT_EQ(r.Score, GetekendeScore(figuris->ScorePerKandidaat->at(r.Punt)));

        const auto heer = AlmutenService().BerekenLordOfGeniture(p, g.Dag, std::nullopt, essentieel);
        EXPECT_EQ(vm->LordOfGenitureTekst().toStdString(), heer ? AstroTeksten::PuntNaam(*heer) : "\u2014");
    }
}

// 21 June 1990 was a Thursday: its first hour is Jupiter's, the following hours go down the
// Chaldean order (Mars, Sun, Venus, …), the night begins with the hour after the twelfth.
TEST_F(DigniteitenViewModelTest, ThePlanetaryHoursAreThoseOfTheReferenceDay)
{
    const auto kaart = Bereken(DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero()), 52.37, 4.90);
    auto vm = Scherm(kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), Efemeride());
    // Today in the chart's zone: the hours of the day running now (Monday: the Moon's).
    EXPECT_FALSE(vm->HeeftReferentieDatum());
    EXPECT_EQ(vm->PlanetaireUrenPeilmoment(), nu_);
    ASSERT_EQ(vm->PlanetaireUren()->size(), 24u);
    EXPECT_EQ(vm->PlanetaireUren()->front().Planeet, A::Maan);
    ASSERT_TRUE(vm->GeboorteDagMomenten().has_value());
    const auto geboorteDag = vm->GeboorteDagMomenten();

    vm->SetReferentieDatum(QDate(1990, 6, 21));
    EXPECT_TRUE(vm->HeeftReferentieDatum());
    // Noon of that date in Amsterdam (summer time) is 10:00 universal time.
    EXPECT_EQ(vm->PlanetaireUrenPeilmoment(), DateTimeOffset(1990, 6, 21, 10, 0, 0, TimeSpan::Zero()));
    vm->TriggerHerberekening();
    Rust();
    const auto& uren = *vm->PlanetaireUren();
    ASSERT_EQ(uren.size(), 24u);
    const A verwacht[] = {A::Jupiter, A::Mars, A::Zon, A::Venus, A::Mercurius, A::Maan, A::Saturnus};
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uren[static_cast<std::size_t>(i)].Planeet, verwacht[i % 7]);
        EXPECT_EQ(uren[static_cast<std::size_t>(i)].IsDagUur, i < 12);
    }
    // Sunrise in Amsterdam on the longest day is near 03:18 universal time.
    EXPECT_NEAR(uren.front().Start.ToUnixTimeSeconds(),
                DateTimeOffset(1990, 6, 21, 3, 18, 0, TimeSpan::Zero()).ToUnixTimeSeconds(), 180);
    // The birth's day was fetched once.
    EXPECT_EQ(vm->GeboorteDagMomenten(), geboorteDag);

    vm->ResetReferentieDatumCommand()->execute();
    EXPECT_FALSE(vm->HeeftReferentieDatum());
}

TEST_F(DigniteitenViewModelTest, HidingTheSelectedTabGoesBackToTheFirstAndTheTabIsKeptUnderTheScreensKey)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Maan, 200}, {A::Ascendant, 10}};
    struct Geval {
        int Tab;
        void (DigniteitenViewModel::*Zet)(bool);
    };
    const Geval gevallen[] = {{DigniteitenViewModel::AccidenteelTab, &DigniteitenViewModel::SetToonAccidenteel},
                              {DigniteitenViewModel::AlmutenPerCuspTab, &DigniteitenViewModel::SetToonAlmutenPerCusp},
                              {DigniteitenViewModel::LordOfGenitureTab, &DigniteitenViewModel::SetToonLordOfGeniture}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Tab);
        auto vm = Scherm(posities, Gelijk(10));
        vm->SetActieveTabIndex(g.Tab);
        ((*vm).*g.Zet)(false);
        EXPECT_EQ(vm->ActieveTabIndex(), 0);
        ((*vm).*g.Zet)(true);
        vm->SetActieveTabIndex(5);
        ((*vm).*g.Zet)(false);
        EXPECT_EQ(vm->ActieveTabIndex(), 5);
        ((*vm).*g.Zet)(true);
        Rust();
    }
    EXPECT_EQ(cache_.GetSchermTabIndex("Digniteiten"), 5);
    test::Taal en("en");
    auto opnieuw = Scherm(posities, Gelijk(10));
    EXPECT_EQ(opnieuw->ActieveTabIndex(), 5);
}

TEST_F(DigniteitenViewModelTest, OptionsAreWrittenAfterConstructionOnly)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Maan, 200}, {A::Ascendant, 10}};
    const auto voor = omgeving_.Instellingen->Huidig();
    auto vm = Scherm(posities, Gelijk(10));
    EXPECT_EQ(omgeving_.Instellingen->Huidig(), voor);

    vm->SetToonAccidenteel(false);
    vm->SetAlmutenSetIndex(7); // not a set: Ibn Ezra's
    vm->SetAlmutenSetIndex(1);
    vm->SetGebruikDebilities(false);
    vm->SetToonIbnEzraBonusModifiers(true);
    vm->SetGezichtenWeergaveIndex(static_cast<int>(GezichtenWeergave::Ring));
    Rust();
    const auto& d = *omgeving_.Instellingen->Huidig()->HeersersDigniteiten;
    EXPECT_FALSE(d.Almuten->ToonAccidenteel);
    EXPECT_EQ(d.Almuten->Set, AlmutenSignificatorenSet::Vazud5Punts);
    EXPECT_TRUE(d.Almuten->ToonIbnEzraBonusModifiers);
    EXPECT_FALSE(d.GebruikDebilities);
    EXPECT_EQ(d.Essentieel->Gezichten, GezichtenWeergave::Ring);
    EXPECT_FALSE(vm->ToontGezichtenTabel());
    EXPECT_TRUE(vm->ToontGezichtenRing());
    EXPECT_EQ(logger_->Met("INFO", "[Digniteiten] ToonAccidenteel=False").size(), 1u);

    // A second screen reads them back.
    auto opnieuw = Scherm(posities, Gelijk(10));
    EXPECT_FALSE(opnieuw->ToonAccidenteel());
    EXPECT_EQ(opnieuw->AlmutenSetIndex(), 1);
    EXPECT_EQ(opnieuw->Weergave(), GezichtenWeergave::Ring);
}

// The canvases draw in the accessibility palette of the settings: as the screen opens, and
// after the settings change while it is open.
TEST_F(DigniteitenViewModelTest, TheCanvasesTakeTheAccessibilityPaletteOfTheSettings)
{
    omgeving_.Instellingen->WerkBij([](AppSettings& s) {
        s.Toegankelijkheid = ToegankelijkheidsInstellingen{.KleurenblindModus = KleurenblindModus::Tritanopia};
    });
    auto vm = Scherm({{A::Zon, 100}, {A::Maan, 200}, {A::Ascendant, 10}}, Gelijk(10));
    EXPECT_EQ(vm->KleurenblindModusWaarde(), 3);
    EXPECT_FALSE(vm->HoogContrast());

    QSignalSpy gemeld(vm.get(), &RulershipBaseViewModel::toegankelijkheidChanged);
    omgeving_.Instellingen->WerkBij([](AppSettings& s) {
        s.Toegankelijkheid =
            ToegankelijkheidsInstellingen{.KleurenblindModus = KleurenblindModus::Geen, .HoogContrast = true};
    });
    QCoreApplication::processEvents(); // the change comes queued
    EXPECT_GE(gemeld.count(), 1);
    EXPECT_EQ(vm->KleurenblindModusWaarde(), 0);
    EXPECT_TRUE(vm->HoogContrast());
}

TEST_F(DigniteitenViewModelTest, WithoutTheSectTheSectTablesStayEmptyAndAFailedRunIsShown)
{
    auto vm = Scherm({{A::Maan, 100}, {A::Mars, 20}, {A::Ascendant, 10}}, Gelijk(10));
    EXPECT_TRUE(vm->SectOnbekend());
    EXPECT_EQ(vm->WaardighedenLijst()->count(), 12);
    EXPECT_EQ(vm->GezichtenSegmenten()->size(), 36u);
    for (const WaardeLijst* lijst : {vm->AccidenteelLijst(), vm->HuisHeersersAlmutenLijst(), vm->AlmutenPerCuspLijst(),
                                     vm->AlmutenFigurisLijst(), vm->LordOfGenitureLijst()})
        EXPECT_EQ(lijst->count(), 0);
    EXPECT_EQ(vm->LordOfGenitureTekst(), QStringLiteral("\u2014"));
    EXPECT_FALSE(vm->heeftFoutmelding());

    auto kapot = Scherm({{A::Zon, 100}, {A::Ascendant, 10}}, Gelijk(10), nullptr, std::make_shared<GooiendeAnalyzer>());
    EXPECT_TRUE(kapot->heeftFoutmelding());
    EXPECT_EQ(kapot->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    EXPECT_EQ(logger_->Met("ERROR", "[Digniteiten] HerberekenAsync mislukt").size(), 1u);
    EXPECT_FALSE(kapot->IsBezig());
}

} // namespace
} // namespace vdv
