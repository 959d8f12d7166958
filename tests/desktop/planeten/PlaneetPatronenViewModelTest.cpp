// The planet patterns screen on small charts worked out by hand: a bucket (nine planets every
// 7° from 0° Aries, Pluto alone at 10° Virgo, 104° clear of the group and 200° on the other
// side), the same chart under the strict handle and with the classic set, a bundle whose gap
// ends at 29.7° Aries, too few planets, a planet without a longitude; the degree texts, the
// wheel, the copy text and a language switch.
#include "desktop/planeten/PlaneetPatronenViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;

// Sun to Neptune at 0°, 7°, … 56° (five in Aries, four in Taurus), Pluto at 160°.
std::vector<PuntPositie> Emmer()
{
    std::vector<PuntPositie> p;
    for (int i = 0; i < 9; ++i) p.push_back({static_cast<A>(i), 7.0 * i});
    p.push_back({A::Pluto, 160.0});
    return p;
}

class PlaneetPatronenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<PlaneetPatronenViewModel> Scherm(std::vector<PuntPositie> posities, bool metWiel = true)
    {
        PlaneetPatronenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Posities = posities;
        if (metWiel) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            a.WielData = wiel;
        }
        a.Logger = logger_;
        a.Klembord = &klembord_;
        auto vm = std::make_unique<PlaneetPatronenViewModel>(std::move(a));
        vm->Herbereken();
        return vm;
    }

    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
};

TEST(PlaneetPatronenLengte, HeleGradenUitDeEneOpmaakMetOverdracht)
{
    test::Taal taal{"nl"};
    const IAppStrings& t = LocalizationService::Instance().Strings();
    struct Geval {
        double lengte;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {95.4, "5° Kreeft"},
        {29.4, "29° Ram"},
        // 29.7° of Aries is nearer 30° than 29°: the whole degree is Taurus's first.
        {29.7, "0° Stier"},
        // 29°59'59.6" of Virgo.
        {179.0 + 59.0 / 60 + 59.6 / 3600, "0° Weegschaal"},
        {359.7, "0° Ram"},
        {-0.2, "0° Ram"},
        {std::numeric_limits<double>::quiet_NaN(), "\u2014"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.lengte);
        EXPECT_EQ(PlaneetPatronenViewModel::FormatLongitude(g.lengte, t).toStdString(), g.tekst);
    }
}

TEST_F(PlaneetPatronenViewModelTest, EenEmmerMetZijnHengselEnDeTellingen)
{
    const auto vm = Scherm(Emmer());
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "De Emmer");
    ASSERT_TRUE(vm->HeeftFocuspunt());
    EXPECT_EQ(vm->FocuspuntLabel().toStdString(), "Hengsel");
    EXPECT_EQ(vm->FocuspuntNaam().toStdString(), "Pluto");
    EXPECT_EQ(vm->BezetteBoogTekst().toStdString(), "160°");
    // The largest gap runs from Pluto (10° Virgo) to the Sun (0° Aries).
    EXPECT_EQ(vm->LeegSegmentTekst().toStdString(), "200° (10° Maagd – 0° Ram)");
    EXPECT_EQ(vm->BetrokkenPlanetenTekst().toStdString(),
              "Zon, Maan, Mercurius, Venus, Mars, Jupiter, Saturnus, Uranus, Neptunus, Pluto");
    // Aries five (fire, cardinal), Taurus four (earth, fixed), Virgo one (earth, mutable).
    EXPECT_EQ((std::vector<int>{vm->ElemVuur(), vm->ElemAarde(), vm->ElemLucht(), vm->ElemWater()}),
              (std::vector<int>{5, 5, 0, 0}));
    EXPECT_EQ((std::vector<int>{vm->ModHoofd(), vm->ModVast(), vm->ModBeweeglijk()}), (std::vector<int>{5, 4, 1}));
    EXPECT_TRUE(vm->HeeftVerdeling());

    // The wheel: the gap as one dashed arc, the ten planets marked.
    ASSERT_TRUE(vm->WielData()->PatroonBogen);
    ASSERT_EQ(vm->WielData()->PatroonBogen->size(), 1u);
    EXPECT_EQ(vm->WielData()->PatroonBogen->at(0), (PatroonBoog{160.0, 0.0, PatroonBoogStijl::Leegte}));
    ASSERT_TRUE(vm->WielData()->Markering);
    EXPECT_EQ(vm->WielData()->Markering->size(), 10u);

    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_EQ(klembord_.Inhoud->toStdString(),
              "Vera\nPlaneetpatroon: De Emmer\n\n" + vm->Omschrijving().toStdString() +
                  "\nHengsel: Pluto\nBezette boog: 160°\nBetrokken planeten: Zon, Maan, Mercurius, Venus, Mars, "
                  "Jupiter, Saturnus, Uranus, Neptunus, Pluto");
}

TEST_F(PlaneetPatronenViewModelTest, DeSchakelaarsKlasserenOpnieuw)
{
    const auto vm = Scherm(Emmer());
    int gewijzigd = 0;
    QObject::connect(vm.get(), &PlaneetPatronenViewModel::patroonChanged, [&] { ++gewijzigd; });

    // 104° is clear of the 90° threshold, not of the strict 120°: a bowl without a handle.
    vm->SetGebruikStrengHengsel(true);
    EXPECT_EQ(gewijzigd, 1);
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "De Kom");
    EXPECT_FALSE(vm->HeeftFocuspunt());
    EXPECT_TRUE(vm->FocuspuntLabel().isEmpty());
    vm->SetGebruikStrengHengsel(true);
    EXPECT_EQ(gewijzigd, 1);
    vm->SetGebruikStrengHengsel(false);

    // The seven classical planets alone lie within 42°: a bundle, counted over them only.
    vm->SetGebruikKlassiekeSet(true);
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "De Bundel");
    EXPECT_EQ(vm->BetrokkenPlanetenTekst().toStdString(), "Zon, Maan, Mercurius, Venus, Mars, Jupiter, Saturnus");
    EXPECT_EQ((std::vector<int>{vm->ElemVuur(), vm->ElemAarde(), vm->ModHoofd(), vm->ModVast(), vm->ModBeweeglijk()}),
              (std::vector<int>{5, 2, 5, 2, 0}));
    EXPECT_EQ(vm->WielData()->Markering->size(), 7u);
}

TEST_F(PlaneetPatronenViewModelTest, EenGatDatOp29Komma7GradenEindigtLeestAlsNulGradenVanHetVolgendeTeken)
{
    // Ten planets every 6° from 29.7° (29°42' Aries) to 83.7° (23°42' Gemini): a bundle of 54°.
    std::vector<PuntPositie> p;
    for (int i = 0; i < 10; ++i) p.push_back({static_cast<A>(i), 29.7 + 6.0 * i});
    const auto vm = Scherm(p);
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "De Bundel");
    EXPECT_EQ(vm->BezetteBoogTekst().toStdString(), "54°");
    EXPECT_EQ(vm->LeegSegmentTekst().toStdString(), "306° (24° Tweelingen – 0° Stier)");
}

TEST_F(PlaneetPatronenViewModelTest, TeWeinigPlanetenIsOnbepaaldZonderBogen)
{
    const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 100.0}, {A::Mars, 200.0}});
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "Onbepaald");
    EXPECT_EQ(vm->Omschrijving().toStdString(),
              "Te weinig planeten beschikbaar voor een betrouwbare Jones-classificatie.");
    EXPECT_FALSE(vm->HeeftFocuspunt());
    EXPECT_EQ(vm->BezetteBoogTekst().toStdString(), "\u2014");
    EXPECT_EQ(vm->LeegSegmentTekst().toStdString(), "\u2014");
    EXPECT_FALSE(vm->WielData()->PatroonBogen);
    EXPECT_EQ(vm->BetrokkenPlanetenTekst().toStdString(), "Zon, Maan, Mars");
    EXPECT_TRUE(vm->HeeftVerdeling());
    EXPECT_FALSE(vm->heeftFoutmelding());

    // No position at all: nothing classified, nothing counted.
    const auto leeg = Scherm({});
    EXPECT_EQ(leeg->PatroonNaam().toStdString(), "Onbepaald");
    EXPECT_FALSE(leeg->HeeftVerdeling());
    EXPECT_FALSE(leeg->WielData()->Markering);
}

TEST_F(PlaneetPatronenViewModelTest, EenPlaneetZonderLengteLaatHetPatroonMislukken)
{
    auto p = Emmer();
    p[4].Longitude = std::numeric_limits<double>::quiet_NaN(); // Mars
    const auto vm = Scherm(p);
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_TRUE(vm->PatroonNaam().isEmpty());
    EXPECT_FALSE(vm->HeeftVerdeling());
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());
    EXPECT_FALSE(vm->WielData()->PatroonBogen);
    EXPECT_EQ(logger_->Met("ERROR", "[Planeetpatronen] Patroon bepalen mislukt").size(), 1u);
}

TEST_F(PlaneetPatronenViewModelTest, DeTaalWisselVertaaltDeUitkomstEnDeUitleg)
{
    const auto vm = Scherm(Emmer(), false);
    EXPECT_FALSE(vm->HeeftWiel());
    EXPECT_EQ(vm->EducatieLijst()->count(), 11);
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planeetpatronen — Vera");
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(vm->PatroonNaam().toStdString(), "The Bucket");
    EXPECT_EQ(vm->FocuspuntLabel().toStdString(), "Handle");
    EXPECT_EQ(vm->LeegSegmentTekst().toStdString(), "200° (10° Virgo – 0° Aries)");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planet Patterns — Vera");
    EXPECT_EQ(vm->EducatieLijst()->count(), 11);
    LocalizationService::Instance().SetLanguage("fr");
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_NE(klembord_.Inhoud->indexOf(QStringLiteral("Anse\u00A0: Pluton")), -1);
}

} // namespace
} // namespace vdv
