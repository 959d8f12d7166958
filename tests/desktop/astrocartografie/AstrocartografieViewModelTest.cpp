// The astrocartography screen: the lines of the birth moment with a switch per planet, the
// comparison overlay, a composite chart without a natal map, a failure shown as a text of
// the catalogue and logged, a superseded computation that publishes nothing, the selected
// line's explanation, and the cyclocartography date with its slider and animation.
#include "desktop/astrocartografie/AstrocartografieViewModel.h"

#include "desktop/astrocartografie/AstrocartoPlaneetToggle.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/ephemeris/DoorgeefEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// The real ephemeris, failing on demand with an engine message no screen may show.
class AcgEfemeride final : public test::DoorgeefEfemeride {
public:
    using DoorgeefEfemeride::DoorgeefEfemeride;
    std::atomic<bool> Faal{false};
    std::atomic<int> Lijnberekeningen{0};

    std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset& t, std::span<const AstroPoint> p,
                                                              std::stop_token ct) override
    {
        ++Lijnberekeningen;
        if (Faal) throw std::runtime_error("swe_calc: interne motorfout 42");
        return Echt().BerekenAstrocartografie(t, p, ct);
    }
    std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double lon, const DateTimeOffset& vanaf, ZodiacSystem z,
                                             Ayanamsa a, double o, std::stop_token ct) override
    {
        return Echt().FindReturn(punt, lon, vanaf, z, a, o, ct);
    }
    double BerekenGstGraden(const DateTimeOffset& t, std::stop_token ct) override
    {
        return Echt().BerekenGstGraden(t, ct);
    }
};

class AstrocartografieViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kaart_->Label = "Proefkaart";
        kaart_->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        kaart_->Latitude = 52.37;
        kaart_->Longitude = 4.90;
    }

    std::unique_ptr<AstrocartografieViewModel> Maak()
    {
        AstrocartografieViewModel::Argumenten a;
        a.Efemeride = efemeride_;
        a.Kaart = kaart_;
        a.Logger = logger_;
        a.Zone = KaartTijdzone::AlleenUtc(nullptr);
        a.Nu = DateTimeOffset(2026, 3, 1, 0, 0, 0, TimeSpan::Zero());
        return std::make_unique<AstrocartografieViewModel>(std::move(a), pool_);
    }

    static std::vector<AstrocartoPlaneetToggle*> Toggles(const AstrocartografieViewModel& vm)
    {
        return vm.PlaneetToggles()->Als<AstrocartoPlaneetToggle>();
    }

    test::Taal taal_{"nl"};
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<AcgEfemeride> efemeride_ = std::make_shared<AcgEfemeride>(logger_);
    std::shared_ptr<Radix> kaart_ = std::make_shared<Radix>();
    HandmatigeUitvoerder pool_;
};

TEST_F(AstrocartografieViewModelTest, RadixlijnenMetEenSchakelaarPerPlaneet)
{
    auto vm = Maak();
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Astrocartografie — Proefkaart"));
    EXPECT_EQ(vm->DetailTekst(), QStringLiteral("Klik op een lijn voor uitleg."));
    vm->Herlaad();
    EXPECT_TRUE(vm->IsBezig());
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->Status(), AstrocartografieViewModel::StatusSoort::Geen);
    // Four lines for each of the ten planets and Chiron, one switch each, in that order.
    ASSERT_EQ(vm->ZichtbareLijnen()->size(), 44U);
    const auto toggles = Toggles(*vm);
    ASSERT_EQ(toggles.size(), 11U);
    EXPECT_EQ(toggles.front()->Naam(), QStringLiteral("Zon"));
    EXPECT_EQ(toggles.back()->Punt(), AstroPoint::Chiron);
    EXPECT_FALSE(vm->Parans()->empty());
    EXPECT_FALSE(vm->OverlayLijnen());
    EXPECT_FALSE(vm->CcgLijnen());

    // Mars off: its four lines go, the parans are found anew on a runner of their own.
    toggles[4]->SetZichtbaar(false);
    EXPECT_EQ(vm->ZichtbareLijnen()->size(), 40U);
    EXPECT_EQ(pool_.Wachtend(), 1U);
    pool_.VoerUitEnLever();
    for (const Paran& p : *vm->Parans()) {
        EXPECT_NE(p.PuntA, AstroPoint::Mars);
        EXPECT_NE(p.PuntB, AstroPoint::Mars);
    }

    // A clicked line is explained; a click beside every line shows the hint again.
    const auto& lijnen = *vm->ZichtbareLijnen();
    const auto venusMc = std::find_if(lijnen.begin(), lijnen.end(), [](const auto& l) {
        return l.Punt == AstroPoint::Venus && l.Type == LijnType::MC;
    });
    ASSERT_NE(venusMc, lijnen.end());
    vm->SelecteerLijn(static_cast<int>(venusMc - lijnen.begin()));
    EXPECT_EQ(vm->GeselecteerdeLijnIndex(), static_cast<int>(venusMc - lijnen.begin()));
    EXPECT_TRUE(vm->DetailKop().startsWith(QStringLiteral("Venus — "))) << vm->DetailKop().toStdString();
    EXPECT_NE(vm->DetailTekst(), QStringLiteral("Klik op een lijn voor uitleg."));
    vm->SelecteerLijn(-1);
    EXPECT_EQ(vm->GeselecteerdeLijnIndex(), -1);
    EXPECT_EQ(vm->DetailTekst(), QStringLiteral("Klik op een lijn voor uitleg."));

    // After the next computation every planet shows again.
    vm->Herlaad();
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->ZichtbareLijnen()->size(), 44U);
    EXPECT_TRUE(Toggles(*vm)[4]->Zichtbaar());
}

TEST_F(AstrocartografieViewModelTest, EenVervangenBerekeningPubliceertNiets)
{
    auto vm = Maak();
    vm->Herlaad(); // natal
    vm->SetBronModus(AstrocartografieBronModus::Vergelijken);
    EXPECT_TRUE(vm->HerlaadGepland()); // 250 ms after the last change
    vm->SetSolaarJaar(2027);
    EXPECT_EQ(pool_.Wachtend(), 1U); // still only the first
    vm->Herlaad();                   // the wait over: the comparison of 2027
    EXPECT_FALSE(vm->HerlaadGepland());
    ASSERT_EQ(pool_.Wachtend(), 2U);
    // The first fails on its way, but it was superseded: nothing of it shows or is logged.
    efemeride_->Faal = true;
    pool_.Neem()();
    efemeride_->Faal = false;
    HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_EQ(vm->Status(), AstrocartografieViewModel::StatusSoort::Geen);
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(logger_->Met("ERROR").empty());
    ASSERT_TRUE(vm->OverlayLijnen());
    EXPECT_EQ(vm->OverlayLijnen()->size(), 44U);
    EXPECT_EQ(vm->ZichtbareLijnen()->size(), 44U);
    // The solar return of 2027: the Sun, at about 29°52' Gemini at birth (three and a half hours
    // before the solstice of 1990), comes back to it on 21 June 2027; shown in the chart's zone.
    ASSERT_TRUE(vm->GebruiktMoment());
    EXPECT_EQ(vm->GebruiktMoment()->ToUniversalTime().Year(), 2027);
    EXPECT_EQ(vm->GebruiktMoment()->ToUniversalTime().Month(), 6);
    EXPECT_NEAR(vm->GebruiktMoment()->ToUniversalTime().Day(), 21, 1);
    EXPECT_TRUE(vm->GebruiktMomentTekst().contains(QStringLiteral("juni 2027")))
        << vm->GebruiktMomentTekst().toStdString();
}

TEST_F(AstrocartografieViewModelTest, EenFoutIsEenTekstVanDeCatalogusEnStaatInHetLog)
{
    auto vm = Maak();
    vm->Herlaad();
    pool_.VoerUitEnLever();
    ASSERT_EQ(vm->ZichtbareLijnen()->size(), 44U);
    efemeride_->Faal = true;
    vm->Herlaad();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(),
              QStringLiteral("De kaart van dit moment kon niet worden berekend. Het logbestand bevat de details."));
    EXPECT_FALSE(vm->StatusTekst().contains(QStringLiteral("motorfout")));
    EXPECT_EQ(logger_->Met("ERROR", "[Astrocarto] laden mislukt").size(), 1U);
    // The lines of before do not stay under the failed inputs.
    EXPECT_TRUE(vm->ZichtbareLijnen()->empty());
    EXPECT_TRUE(vm->Parans()->empty());
    test::Taal en("en");
    EXPECT_EQ(vm->StatusTekst(),
              QStringLiteral("The chart of this moment could not be computed. The log file holds the details."));
}

TEST_F(AstrocartografieViewModelTest, EenComposietkaartHeeftGeenRadixkaart)
{
    kaart_->Type = ChartType::Composiet;
    auto vm = Maak();
    vm->Herlaad();
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->Status(), AstrocartografieViewModel::StatusSoort::NietBeschikbaarComposiet);
    EXPECT_TRUE(
        vm->StatusTekst().startsWith(QStringLiteral("Astrocartografie is niet beschikbaar voor een composietkaart")));
    EXPECT_TRUE(vm->ZichtbareLijnen()->empty());
    EXPECT_TRUE(vm->Parans()->empty());
    EXPECT_TRUE(logger_->Met("ERROR").empty());
}

TEST_F(AstrocartografieViewModelTest, CcgDatumSchuifEnAnimatie)
{
    auto vm = Maak();
    const DateTimeOffset geboorte = kaart_->GeboorteTijdUtc;
    // 1 March 2026 is 13 036.5 days after noon of 21 June 1990 (hand count: 35 years to
    // 21 June 2025 hold 12 784 days with 9 leap days, then 252.5 days to midnight of 1 March).
    EXPECT_NEAR(vm->CcgSliderWaarde(), 13036.5, 1e-9);
    EXPECT_EQ(vm->CcgDatumTekst(), QStringLiteral("1 maart 2026"));
    vm->SetCcgSliderWaarde(0.0);
    EXPECT_EQ(vm->CcgDatum(), geboorte);
    EXPECT_EQ(vm->CcgLeeftijdTekst(), QStringLiteral("leeftijd 0,0j"));
    EXPECT_FALSE(vm->HerlaadGepland()); // outside cyclocartography the date computes nothing

    vm->SetBronModus(AstrocartografieBronModus::Ccg);
    vm->Herlaad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->CcgLijnen());
    EXPECT_EQ(vm->ZichtbareLijnen()->size(), 40U); // no Chiron
    EXPECT_EQ(Toggles(*vm).size(), 10U);

    // 0.5 days a second: a step of a twentieth, 36 minutes; the date moves, the lines wait.
    vm->SetCcgSnelheidIndex(0);
    vm->StartCcg();
    EXPECT_TRUE(vm->CcgSpeelt());
    vm->CcgStap();
    EXPECT_EQ(vm->CcgDatum(), geboorte.AddMinutes(36));
    EXPECT_NEAR(vm->CcgSliderWaarde(), 0.025, 1e-9);
    EXPECT_TRUE(vm->HerlaadGepland());
    EXPECT_EQ(pool_.Wachtend(), 0U);
    // Another source stops playing.
    vm->SetBronModus(AstrocartografieBronModus::Nataal);
    EXPECT_FALSE(vm->CcgSpeelt());

    // At the end bound, 120 years after birth, the animation stops there.
    vm->SetCcgSliderWaarde(vm->CcgSliderMax());
    vm->StartCcg();
    vm->CcgStap();
    EXPECT_EQ(vm->CcgDatum(), geboorte.AddYears(120));
    EXPECT_FALSE(vm->CcgSpeelt());
    EXPECT_EQ(vm->CcgSnelheidOpties().front(), QStringLiteral("0,5 d/s"));
}

// While the cyclocartography plays the map follows it: the computation a tick planned is not
// put off by the next tick. Before, every tick (each 50 ms) began the wait of 250 ms anew, and
// nothing was computed until the animation stopped. On the animation's own timers and the real
// clock: the test waits for the computation to be handed to the pool.
TEST_F(AstrocartografieViewModelTest, WhileTheCyclocartographyPlaysTheLinesFollowTheDate)
{
    auto vm = Maak();
    vm->SetBronModus(AstrocartografieBronModus::Ccg);
    vm->Herlaad();
    pool_.VoerUitEnLever();
    const LijnenPtr eerste = vm->CcgLijnen();
    ASSERT_TRUE(eerste);
    vm->SetCcgSnelheidIndex(3);
    vm->StartCcg();
    QElapsedTimer klok;
    klok.start();
    while (pool_.Wachtend() == 0 && klok.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GT(pool_.Wachtend(), 0U);
    EXPECT_TRUE(vm->CcgSpeelt());
    pool_.VoerUitEnLever();
    EXPECT_NE(vm->CcgLijnen(), eerste);
    vm->StopCcg();
}

// A selected line stays selected through every new computation (another source, year or
// date), by its point and angle: the map highlights the same line in the new lines and
// draws only that planet's parans.
TEST_F(AstrocartografieViewModelTest, DeKeuzeBlijftNaEenNieuweBerekening)
{
    auto vm = Maak();
    vm->Herlaad();
    pool_.VoerUitEnLever();
    const auto venusMc = [&] {
        const auto& l = *vm->ZichtbareLijnen();
        const auto it = std::find_if(
            l.begin(), l.end(), [](const auto& x) { return x.Punt == AstroPoint::Venus && x.Type == LijnType::MC; });
        return it == l.end() ? -1 : static_cast<int>(it - l.begin());
    };
    vm->SelecteerLijn(venusMc());
    ASSERT_GE(vm->GeselecteerdeLijnIndex(), 0);
    const auto nieuw = [&](const std::function<void()>& wijzig) {
        wijzig();
        vm->Herlaad();
        pool_.VoerUitEnLever();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> wijzigingen{
        {"solar return", [&] { vm->SetBronModus(AstrocartografieBronModus::Solaar); }},
        {"another year", [&] { vm->SetSolaarJaar(2031); }},
        {"cyclocartography", [&] { vm->SetBronModus(AstrocartografieBronModus::Ccg); }},
        {"another date", [&] { vm->SetCcgDatum(vm->CcgDatum().AddDays(40)); }},
    };
    for (const auto& [wat, wijzig] : wijzigingen) {
        SCOPED_TRACE(wat);
        nieuw(wijzig);
        const int index = vm->GeselecteerdeLijnIndex();
        ASSERT_GE(index, 0);
        EXPECT_EQ(index, venusMc());
        EXPECT_TRUE(vm->DetailKop().startsWith(QStringLiteral("Venus — "))) << vm->DetailKop().toStdString();
    }
    // Selecting the line of the new computation again is no change of the selection.
    int gewijzigd = 0;
    QObject::connect(vm.get(), &AstrocartografieViewModel::geselecteerdeLijnChanged, [&] { ++gewijzigd; });
    vm->SelecteerLijn(venusMc());
    EXPECT_EQ(gewijzigd, 0);
}

// In cyclocartography a new date computes only the day's own lines: the natal lines and
// their parans are those of the first computation, the same lists.
TEST_F(AstrocartografieViewModelTest, CcgDatumStapRekentAlleenDeLijnenVanDeDag)
{
    auto vm = Maak();
    vm->SetBronModus(AstrocartografieBronModus::Ccg);
    vm->Herlaad();
    pool_.VoerUitEnLever();
    ASSERT_TRUE(vm->CcgLijnen());
    const LijnenPtr natal = vm->ZichtbareLijnen();
    const ParansPtr parans = vm->Parans();
    const LijnenPtr dag = vm->CcgLijnen();
    const int berekeningen = efemeride_->Lijnberekeningen.load();
    for (int stap = 1; stap <= 3; ++stap) {
        vm->SetCcgDatum(vm->CcgDatum().AddDays(1.5 * stap));
        vm->Herlaad();
        pool_.VoerUitEnLever();
    }
    EXPECT_EQ(efemeride_->Lijnberekeningen.load(), berekeningen);
    EXPECT_EQ(vm->ZichtbareLijnen(), natal);
    EXPECT_EQ(vm->Parans(), parans);
    EXPECT_NE(vm->CcgLijnen(), dag);
}

} // namespace
} // namespace vdv
