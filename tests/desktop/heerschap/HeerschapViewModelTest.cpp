// The rulership screen: its rows against hand-worked cases from the rulership tables and
// against the classical services on real charts, the remembered tab, the screen's
// settings and presets (written in the order they were made), the question before a
// personal preset goes, and a failed computation.
#include "desktop/heerschap/HeerschapViewModel.h"

#include "core/settings/AppSettings.h"
#include "core/settings/HeersersPresets.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/TextInvoerDialogViewModel.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/HeerschapTestHulp.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/HeerschapRijen.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "services/settings/AppSettingsService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace vdv {
namespace {

using A = AstroPoint;

using testhulp::Gelijk;
using testhulp::GooiendeAnalyzer;

std::vector<HuisCusp> Cusps(std::initializer_list<double> lengtes)
{
    std::vector<HuisCusp> c;
    int h = 1;
    for (double l : lengtes) c.push_back({h++, l});
    return c;
}

class HeerschapViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<HeerschapViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<HuisCusp> cusps,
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
        auto vm = std::make_unique<HeerschapViewModel>(std::move(a), nullptr, std::nullopt, pool_);
        pool_.VoerUitTotRust();
        return vm;
    }

    // Runs the waiting work (computations and settings writes) to the end.
    void Rust() { pool_.VoerUitTotRust(); }
    // The same, but whatever waits at once runs last first, as a pool of several workers may
    // finish it.
    void RustOmgekeerd()
    {
        while (pool_.Wachtend() > 0) {
            std::vector<std::function<void()>> werk;
            while (pool_.Wachtend() > 0) werk.push_back(pool_.Neem());
            for (auto it = werk.rbegin(); it != werk.rend(); ++it) std::thread(*it).join();
            testhulp::HandmatigeUitvoerder::Lever();
        }
    }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = omgeving_.Kaart("Vera");
    ChartStateCache cache_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::GescripteDialogHost dialogen_;
    testhulp::HandmatigeUitvoerder pool_;
};

// Worked by hand from the table of domiciles: Sun in Leo, Mercury in Gemini and Saturn in
// Aquarius rule their own signs; the Moon in Aries is disposed by Mars, Mars in Pisces by
// Jupiter, Jupiter in Capricorn by Saturn; Venus in Leo by the Sun. Venus at 10° Aries and
// Mars at 10° Taurus stand in each other's domicile.
TEST_F(HeerschapViewModelTest, DispositorChainsAndReceptionsFollowTheRulershipTables)
{
    struct Geval {
        const char* Naam;
        std::vector<PuntPositie> Posities;
        std::vector<std::string> Keten; // point names in row order
        std::string Samenvatting;
        std::vector<std::string> Wederzijds;
    };
    const std::vector<Geval> gevallen = {
        {"ketens",
         {{A::Zon, 130},
          {A::Maan, 10},
          {A::Mercurius, 70},
          {A::Venus, 135},
          {A::Mars, 340},
          {A::Jupiter, 280},
          {A::Saturnus, 310}},
         {"Zon", "Maan", "Mars", "Jupiter", "Saturnus", "Mercurius", "Venus"},
         "\u2713 Zon, Saturnus, Mercurius",
         {}},
        {"wederzijds",
         {{A::Zon, 130},
          {A::Maan, 100},
          {A::Mercurius, 160},
          {A::Venus, 10},
          {A::Mars, 40},
          {A::Jupiter, 250},
          {A::Saturnus, 290}},
         {"Zon", "Maan", "Mercurius", "Venus", "Mars", "Jupiter", "Saturnus"},
         "\u2713 Zon, Maan, Mercurius, Jupiter, Saturnus",
         {"Venus \u2194 Mars"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        std::vector<PuntPositie> posities = g.Posities;
        posities.push_back({A::Ascendant, 200});
        auto vm = Scherm(posities, Gelijk(200));
        std::vector<std::string> namen;
        for (const DispositorRij& r : vm->DispositorLijst()->Als<DispositorRij>())
            namen.push_back(r.Planeet.toStdString());
        EXPECT_EQ(namen, g.Keten);
        EXPECT_EQ(vm->EindHeersersSamenvatting().toStdString(), g.Samenvatting);
        // Receptions by domicile; lighter dignities may join others.
        std::vector<std::string> paren;
        for (const auto& r : vm->WederzijdseLijst()->Als<GegroepeerdeReceptieRij>()) {
            EXPECT_FALSE(r.Interpretatie.isEmpty());
            if (r.TypeLabel == QStringLiteral("Domicilie")) paren.push_back(r.PaarLabel.toStdString());
        }
        EXPECT_EQ(paren, g.Wederzijds);
    }
}

// Aries and Libra hold no cusp, Taurus and Scorpio two each; equal houses intercept nothing.
TEST_F(HeerschapViewModelTest, InterceptedAndDuplicatedSignsInTheirOrder)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Ascendant, 350}};
    auto vm = Scherm(posities, Cusps({350, 35, 55, 80, 100, 130, 170, 215, 235, 260, 280, 310}));
    EXPECT_EQ(vm->OnderschepteTekensLijst()->Als<QString>(),
              (std::vector<QString>{
                  QStringLiteral("\u2195 Ram (onderschept)"), QStringLiteral("\u2195 Weegschaal (onderschept)"),
                  QStringLiteral("\u2194 Stier (gedupliceerd)"), QStringLiteral("\u2194 Schorpioen (gedupliceerd)")}));
    EXPECT_TRUE(vm->HeeftOnderschepteTekens());
    {
        test::Taal en("en");
        EXPECT_EQ(vm->OnderschepteTekensLijst()->Als<QString>().front(), QStringLiteral("\u2195 Aries (intercepted)"));
    }
    auto gelijk = Scherm(posities, Gelijk(350));
    EXPECT_FALSE(gelijk->HeeftOnderschepteTekens());
}

// The day chart of 21 June 1990 at noon and a night chart of the same day, as the program
// computes them: the screen shows what the classical services give for their positions.
TEST_F(HeerschapViewModelTest, RealChartsShowWhatTheClassicalServicesGive)
{
    for (int uur : {12, 23}) {
        SCOPED_TRACE(uur);
        radix_->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, uur, 0, 0, TimeSpan::Zero());
        AppSettings s;
        ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                 std::make_shared<AspectEngine>()};
        const auto kaart = assembler.Build(*radix_, s, AspectConfiguratieBouwer::Bouw(s));
        auto vm = Scherm(kaart.ActievePosities.Vector(), kaart.Huizen.Vector());
        // The Sun at 0° Cancer stands above Amsterdam's horizon at noon and below it at 23:00.
        EXPECT_EQ(DagNachtBepaling::IsDagkaart(kaart.ActievePosities.Vector(), std::nullopt), uur == 12);
        EXPECT_FALSE(vm->SectOnbekend());

        const HeersersInstellingen resolver = vm->MaakResolver();
        const auto huis = HeerschapService().BerekenKlassiekeHuisHeersers(
            kaart.ActievePosities.Vector(), kaart.Huizen.Vector(), uur == 12, uur == 12, resolver, false, 0.0);
        const auto rijen = vm->HuisHeersersLijst()->Als<HuisHeerserKlassiekDisplayRij>();
        ASSERT_EQ(rijen.size(), huis.size());
        for (std::size_t i = 0; i < huis.size(); ++i) {
            EXPECT_EQ(rijen[i].Huis.toInt(), huis[i].HuisNummer);
            EXPECT_EQ(rijen[i].KlassiekNaam.toStdString(), AstroTeksten::PuntNaam(*huis[i].KlassiekHeerser));
            EXPECT_EQ(rijen[i].AlmutenNaam.toStdString(),
                      huis[i].AlmutenCusp ? AstroTeksten::PuntNaam(*huis[i].AlmutenCusp) : "\u2014");
        }

        std::set<A> verwacht;
        for (int p = 0; p <= 6; ++p)
            for (const auto& stap :
                 HuisHeerschappij::BerekenDispositorKeten(static_cast<A>(p), kaart.ActievePosities.Vector(), false))
                verwacht.insert(stap.Punt);
        std::set<A> getoond;
        for (const DispositorRij& r : vm->DispositorLijst()->Als<DispositorRij>()) getoond.insert(r.Punt);
        EXPECT_EQ(getoond, verwacht);

        // The receptions of the points the wheel shows (a point missing from the map is shown).
        const ChartDisplaySettings weergave;
        std::vector<PuntPositie> zichtbaar;
        std::map<A, std::string> namen;
        for (const auto& p : kaart.ActievePosities) {
            const bool* z = weergave.PlanetVisible.Zoek(p.Punt);
            if (z != nullptr && !*z) continue;
            zichtbaar.push_back(p);
            namen[p.Punt] = AstroTeksten::PuntNaam(p.Punt);
        }
        const auto recepties = HeerschapService().GroepeerRecepties(zichtbaar, uur == 12, resolver, &namen, true);
        std::vector<std::string> verwachteParen;
        for (const auto& r : recepties) verwachteParen.push_back(r.NaamA + " \u2194 " + r.NaamB);
        std::vector<std::string> getoondeParen;
        for (const auto* lijst : {vm->WederzijdseLijst(), vm->EenzijdigeLijst()})
            for (const auto& r : lijst->Als<GegroepeerdeReceptieRij>())
                getoondeParen.push_back(r.PaarLabel.toStdString());
        std::sort(verwachteParen.begin(), verwachteParen.end());
        std::sort(getoondeParen.begin(), getoondeParen.end());
        EXPECT_EQ(getoondeParen, verwachteParen);
    }
}

TEST_F(HeerschapViewModelTest, TheTabIsRememberedUnderTheScreensKeyAcrossALanguageSwitch)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Ascendant, 10}};
    {
        auto vm = Scherm(posities, Gelijk(10));
        vm->SetActieveTabIndex(3);
    }
    EXPECT_EQ(cache_.GetSchermTabIndex("Heerschap"), 3);
    test::Taal en("en");
    auto opnieuw = Scherm(posities, Gelijk(10));
    EXPECT_EQ(opnieuw->ActieveTabIndex(), 3);

    // Hiding the intercepted-signs tab leaves it when it was shown, and only then.
    opnieuw->SetActieveTabIndex(HeerschapViewModel::OnderschepteTekensTab);
    opnieuw->SetToonOnderschepteTekens(false);
    EXPECT_EQ(opnieuw->ActieveTabIndex(), 0);
    opnieuw->SetToonOnderschepteTekens(true);
    opnieuw->SetActieveTabIndex(2);
    opnieuw->SetToonOnderschepteTekens(false);
    EXPECT_EQ(opnieuw->ActieveTabIndex(), 2);
}

// The chart-type line names the kind of chart (not the chart's label) with the colon as each
// language writes it, and follows a language switch.
TEST_F(HeerschapViewModelTest, TheChartTypeLineNamesTheKindWithTheLanguagesColon)
{
    radix_->Label = "Radix";
    radix_->Type = ChartType::ZonneReturn;
    auto vm = Scherm({{A::Zon, 100}, {A::Ascendant, 10}}, Gelijk(10));
    const struct {
        const char* taal;
        const char* regel;
    } gevallen[] = {
        {"nl", "Horoscooptype: Solaar"},
        {"en", "Chart type: Solar return"},
        {"fr", "Type de thème\u00A0: Révolution solaire"},
    };
    for (const auto& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(vm->HoroscooptypeRegel(), QString::fromUtf8(g.regel)) << g.taal;
    }
}

TEST_F(HeerschapViewModelTest, OptionsAreWrittenAfterConstructionOnlyAndAPresetLandsWhole)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Maan, 200}, {A::Ascendant, 10}};
    const auto voor = omgeving_.Instellingen->Huidig();
    auto vm = Scherm(posities, Gelijk(10));
    EXPECT_EQ(omgeving_.Instellingen->Huidig(), voor); // reading the options wrote nothing

    vm->SetGebruikModerneHeersers(true);
    vm->SetRefranatieStrict(true);
    Rust();
    EXPECT_TRUE(omgeving_.Instellingen->Huidig()->HeersersHeerschap->Essentieel->GebruikModerneHeersers);
    EXPECT_TRUE(omgeving_.Instellingen->Huidig()->HeersersHeerschap->RefranatieStrict);
    EXPECT_TRUE(vm->IsAangepastPreset());

    // A change, then a preset: the option writes of the load and the whole record land after
    // the change, whatever order the pool finishes its work in.
    const auto& vazud = HeersersPresets::Definitie(HeersersPresetNaam::VazudStrikteHoraire);
    vm->SetRefranatieStrict(!vazud.RefranatieStrict);
    vm->SetGekozenDecanatenIndex(2);
    vm->LaadPreset(HeersersPresetNaam::VazudStrikteHoraire);
    EXPECT_EQ(vm->HuidigePreset(), 2);
    EXPECT_TRUE(vm->IsPresetVazud());
    RustOmgekeerd();
    EXPECT_TRUE(
        HeersersPresets::InstellingenGelijkAanPreset(*omgeving_.Instellingen->Huidig()->HeersersHeerschap, vazud));
    EXPECT_EQ(omgeving_.Instellingen->Huidig()->HeersersHeerschap->RefranatieStrict, vazud.RefranatieStrict);
}

TEST_F(HeerschapViewModelTest, APersonalPresetIsDeletedOnlyAfterAYes)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Ascendant, 10}};
    omgeving_.Instellingen->BewaarAangepastPreset("Mijn stelsel", HeersersInstellingen{});
    auto vm = Scherm(posities, Gelijk(10));
    ASSERT_EQ(vm->PersoonlijkePresetsLijst()->count(), 1);

    dialogen_.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).nee(); };
    vm->VerwijderPersoonlijkePresetCommand()->execute(QStringLiteral("Mijn stelsel"));
    Rust();
    ASSERT_NE(dialogen_.Laatste<BevestigDialogViewModel>(), nullptr);
    EXPECT_TRUE(dialogen_.Laatste<BevestigDialogViewModel>()->vraag().contains(QStringLiteral("Mijn stelsel")));
    EXPECT_EQ(vm->PersoonlijkePresetsLijst()->count(), 1);
    EXPECT_EQ(omgeving_.Instellingen->Huidig()->Heersers->AangepastePresets->size(), 1u);

    dialogen_.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); };
    vm->VerwijderPersoonlijkePresetCommand()->execute(QStringLiteral("Mijn stelsel"));
    Rust();
    EXPECT_EQ(vm->PersoonlijkePresetsLijst()->count(), 0);
    EXPECT_EQ(omgeving_.Instellingen->Huidig()->Heersers->AangepastePresets->size(), 0u);
}

TEST_F(HeerschapViewModelTest, SavingUnderAnExistingNameReplacesItAndRenamingToItsOwnNameDoesNothing)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Ascendant, 10}};
    auto vm = Scherm(posities, Gelijk(10));
    dialogen_.Antwoord = [](DialoogViewModel& d) {
        auto& invoer = static_cast<TextInvoerDialogViewModel&>(d);
        invoer.setInvoer(QStringLiteral("  Horair  "));
        invoer.ok();
    };
    vm->SlaPresetOpCommand()->execute();
    Rust();
    vm->SetGebruikPtolemaeischeTermen(true);
    vm->SlaPresetOpCommand()->execute();
    Rust();
    EXPECT_EQ(vm->PersoonlijkePresetsLijst()->Als<QString>(), (std::vector<QString>{QStringLiteral("Horair")}));
    const auto opgeslagen = omgeving_.Instellingen->Huidig()->Heersers->AangepastePresets->Vector();
    ASSERT_EQ(opgeslagen.size(), 1u);
    EXPECT_EQ(opgeslagen[0].Instellingen->Essentieel->Termen, TermenSysteem::Ptolemaeisch);

    vm->HernoemPersoonlijkePresetNaar(QStringLiteral("Horair"), QStringLiteral("Horair"));
    vm->HernoemPersoonlijkePresetNaar(QStringLiteral("Horair"), QStringLiteral("   "));
    Rust();
    EXPECT_EQ(omgeving_.Instellingen->Huidig()->Heersers->AangepastePresets->Vector()[0].GewijzigdOp, std::nullopt);
    vm->HernoemPersoonlijkePresetNaar(QStringLiteral("Horair"), QStringLiteral("Lilly"));
    Rust();
    EXPECT_EQ(vm->PersoonlijkePresetsLijst()->Als<QString>(), (std::vector<QString>{QStringLiteral("Lilly")}));
}

// A name longer than the name field takes (60 characters) is neither shown nor saved, for a
// renamed preset as for a new one; 60 characters outside the basic plane are a name.
TEST_F(HeerschapViewModelTest, APresetNameLongerThanTheNameFieldIsRefused)
{
    const std::vector<PuntPositie> posities{{A::Zon, 100}, {A::Ascendant, 10}};
    auto vm = Scherm(posities, Gelijk(10));
    const QString zestig = QString::fromUtf8(std::string(58, 'a') + "\U0001D4D0\U0001D4D1");
    ASSERT_EQ(zestig.toUcs4().size(), 60);
    vm->VoegPersoonlijkePresetToe(QStringLiteral("Lilly"), HeersersInstellingen{});
    Rust();
    const auto namen = [&] {
        std::vector<std::string> uit;
        for (const auto& p : omgeving_.Instellingen->Huidig()->Heersers->AangepastePresets->Vector())
            uit.push_back(p.Naam.value_or("?"));
        return uit;
    };
    for (const QString& teLang : {zestig + QStringLiteral("x"), QString(5'000'000, QLatin1Char('x'))}) {
        vm->HernoemPersoonlijkePresetNaar(QStringLiteral("Lilly"), teLang);
        vm->VoegPersoonlijkePresetToe(teLang, HeersersInstellingen{});
        Rust();
        EXPECT_EQ(vm->PersoonlijkePresetsLijst()->Als<QString>(), (std::vector<QString>{QStringLiteral("Lilly")}));
        EXPECT_EQ(namen(), (std::vector<std::string>{"Lilly"}));
    }
    vm->HernoemPersoonlijkePresetNaar(QStringLiteral("Lilly"), zestig);
    Rust();
    EXPECT_EQ(vm->PersoonlijkePresetsLijst()->Als<QString>(), (std::vector<QString>{zestig}));
    EXPECT_EQ(namen(), (std::vector<std::string>{zestig.toStdString()}));
}

// Equal houses from 20° Pisces: the 1st is Pisces (Jupiter, at 10° Sagittarius in the 9th,
// 20° Scorpio to 20° Sagittarius, and moving backwards), the 11th Capricorn (Saturn, missing
// from the chart), the 6th Leo (the Sun, at 10° Leo in the 5th).
TEST_F(HeerschapViewModelTest, HouseRulerRowsShowWhereTheRulerStandsOrADash)
{
    const std::vector<PuntPositie> posities{{A::Zon, 130},      {A::Maan, 100}, {A::Mercurius, 150},
                                            {A::Venus, 60},     {A::Mars, 10},  {A::Jupiter, 250, 0, 5, -0.1},
                                            {A::Ascendant, 350}};
    auto vm = Scherm(posities, Gelijk(350));
    const auto rijen = vm->HuisHeersersLijst()->Als<HuisHeerserKlassiekDisplayRij>();
    ASSERT_EQ(rijen.size(), 12u);
    struct Verwacht {
        int Huis;
        const char* Heerser;
        const char* InHuis;
        bool Retrograde;
    };
    for (const Verwacht& v : {Verwacht{1, "Jupiter", "H9", true}, Verwacht{6, "Zon", "H5", false},
                              Verwacht{11, "Saturnus", "\u2014", false}}) {
        SCOPED_TRACE(v.Huis);
        const auto& r = rijen[static_cast<std::size_t>(v.Huis - 1)];
        EXPECT_EQ(r.KlassiekNaam.toStdString(), v.Heerser);
        EXPECT_EQ(r.KlassiekInHuis.toStdString(), v.InHuis);
        EXPECT_EQ(r.HeerserIsRetrograde, v.Retrograde);
        EXPECT_EQ(r.KlassiekPos == QStringLiteral("\u2014"), v.Huis == 11);
        EXPECT_EQ(r.Interpretatie.isEmpty(), v.Huis == 11);
    }
}

TEST_F(HeerschapViewModelTest, WithoutTheSunTheHouseRulersStayEmptyAndAFailedRunIsShown)
{
    const std::vector<PuntPositie> zonderZon{{A::Maan, 100}, {A::Mars, 20}, {A::Ascendant, 10}};
    auto vm = Scherm(zonderZon, Gelijk(10));
    EXPECT_TRUE(vm->SectOnbekend());
    EXPECT_EQ(logger_->Met("WARN", "[Heersers] Zon en/of ware Ascendant ontbreken").size(), 1u);
    EXPECT_EQ(vm->HuisHeersersLijst()->count(), 0);
    EXPECT_GT(vm->DispositorLijst()->count(), 0);

    auto kapot = Scherm({{A::Zon, 100}, {A::Ascendant, 10}}, Gelijk(10), std::make_shared<GooiendeAnalyzer>());
    EXPECT_TRUE(kapot->heeftFoutmelding());
    EXPECT_EQ(kapot->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    EXPECT_EQ(logger_->Met("ERROR", "[Heerschap] HerberekenAsync mislukt").size(), 1u);
    EXPECT_FALSE(kapot->IsBezig());
}

} // namespace
} // namespace vdv
