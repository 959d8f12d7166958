// The aspect patterns screen over hand-placed figures whose aspects the aspect engine finds:
// the order of the kinds, the aspect school (which kinds are made of Ptolemaic aspects only,
// read off each figure's own lines), the rows' texts, the figure drawn on the small wheel,
// the filters and the selection, the point switches, a failed detection, new aspects, the
// copy text and a language switch.
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/aspectpatronen/PatroonFilter.h"
#include "desktop/aspectpatronen/PatroonSoorten.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "services/aspects/AspectEngine.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspecPatroonType;

// Orbs wide enough for the placed figures: majors 7 (opposition 8), sextile 5, the minors 2,
// semi-sextile and quincunx 1.5 and 3.
AspectConfiguration Orbs()
{
    AspectConfiguration c;
    c.IncludeAscMc = false;
    c.Orbs = {{AspectType::Conjunctie, 8.0},   {AspectType::Oppositie, 8.0},      {AspectType::Trigon, 7.0},
              {AspectType::Kwadrant, 7.0},     {AspectType::Sextiel, 5.0},        {AspectType::Quincunx, 3.0},
              {AspectType::SemiKwadrant, 2.0}, {AspectType::SesquiKwadrant, 2.0}, {AspectType::Quintiel, 2.0},
              {AspectType::BiQuintiel, 2.0},   {AspectType::SemiSextiel, 1.5}};
    c.EnabledAspects.clear();
    for (const auto& [type, orb] : c.Orbs) c.EnabledAspects.insert(type);
    return c;
}

std::vector<PuntPositie> Posities(std::initializer_list<std::pair<A, double>> punten)
{
    std::vector<PuntPositie> v;
    for (const auto& [p, lengte] : punten) v.push_back(PuntPositie{p, lengte, 0.0, 1.0, 0.0});
    return v;
}

std::vector<Aspect> AspectenVan(const std::vector<PuntPositie>& posities)
{
    return AspectEngine().CalculateAspects(posities, {}, 0.0, 0.0, Orbs());
}

// Sun 0°, Moon 180°, Mars 90°: an opposition with Mars square to both ends.
const std::vector<PuntPositie> tVierkant = Posities({{A::Zon, 0}, {A::Maan, 180}, {A::Mars, 90}});

class AspectPatronenViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<AspectPatronenViewModel> Scherm(const std::vector<PuntPositie>& posities,
                                                    AspectPatronenViewModel::Detectie detectie = {})
    {
        AspectPatronenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.Aspecten = AspectenVan(posities);
        auto wiel = std::make_shared<ChartRenderData>();
        wiel->Posities = posities;
        wiel->Aspecten = a.Aspecten;
        a.WielData = wiel;
        a.Logger = logger_;
        a.Klembord = &klembord_;
        a.Detecteer = std::move(detectie);
        auto vm = std::make_unique<AspectPatronenViewModel>(std::move(a), pool_);
        pool_.VoerUitTotRust();
        return vm;
    }

    static std::vector<std::string> Namen(const AspectPatronenViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const AspectPatroonRij& r : vm.PatroonLijst()->Als<AspectPatroonRij>())
            uit.push_back(r.Naam.toStdString());
        return uit;
    }
    static std::multiset<T> Soorten(const AspectPatronenViewModel& vm)
    {
        std::multiset<T> uit;
        for (const AspectPatroon& p : vm.ZichtbarePatronen()) uit.insert(p.Type);
        return uit;
    }
    static int Rij(const AspectPatronenViewModel& vm, T type)
    {
        const auto& z = vm.ZichtbarePatronen();
        const auto it = std::find_if(z.begin(), z.end(), [type](const AspectPatroon& p) { return p.Type == type; });
        return it == z.end() ? -1 : static_cast<int>(it - z.begin());
    }
    static PatroonFilter* Filter(const AspectPatronenViewModel& vm, T type)
    {
        for (PatroonFilter* f : vm.FilterLijst()->Als<PatroonFilter>())
            if (f->Type() == type) return f;
        return nullptr;
    }

    test::Taal taal_{"nl"};
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::NepKlembord klembord_;
    testhulp::HandmatigeUitvoerder pool_;
};

// The filter list follows the table of kinds (grand trine, minor grand trine, T-square ...),
// not the values the kinds are stored with (where the T-square is 0 and the grand trine 1).
TEST_F(AspectPatronenViewModelTest, FiltersListEveryKindOnceInTheTableOrder)
{
    const auto vm = Scherm(tVierkant);
    std::vector<std::string> namen;
    for (const PatroonFilter* f : vm->FilterLijst()->Als<PatroonFilter>()) {
        namen.push_back(f->Naam().toStdString());
        EXPECT_TRUE(f->IsAangevinkt());
    }
    const std::vector<std::string> verwacht = {"Grote Driehoek",
                                               "Kleine Driehoek",
                                               "T-Vierkant",
                                               "Groot Vierkant",
                                               "Harde Rechthoek",
                                               "Vlieger",
                                               "Yod (Vinger van God)",
                                               "Boomerang Yod",
                                               "Mystieke Rechthoek",
                                               "Stellium",
                                               "Thor's Hamer",
                                               "Irritatiedriehoek",
                                               "Pythagorische Driehoek",
                                               "Kleine Leerdriehoek",
                                               "Middelgrote Leerdriehoek",
                                               "Grote Leerdriehoek",
                                               "Gouden Yod",
                                               "Wieg (Cradle)",
                                               "Vlinder",
                                               "Dubbele Yod-sleutel",
                                               "Grand Sextile (Davidster)",
                                               "Pentagram",
                                               "Wig (Wedge)",
                                               "Trapezium"};
    EXPECT_EQ(namen, verwacht);
}

// Whether a kind counts as Ptolemaic is read here off the lines of each figure the detector
// reports: Ptolemaic when every line is a sextile, square, trine or opposition (a stellium
// is conjunctions). The trapezium's legs are semi-sextiles and its diagonals quincunxes, so
// the Ptolemaic school must hide it, as it hides the yod, the quintile figures and the others.
TEST_F(AspectPatronenViewModelTest, PtolemaicSchoolKeepsTheFiguresMadeOfPtolemaicAspectsOnly)
{
    struct Geval {
        const char* Naam;
        std::vector<PuntPositie> Posities;
        T Kenmerkend; // a kind the chart must hold
    };
    const std::vector<Geval> gevallen = {
        {"trapezium", Posities({{A::Zon, 0}, {A::Maan, 30}, {A::Mercurius, 150}, {A::Venus, 180}}), T::Trapezium},
        {"t-vierkant", tVierkant, T::TVierkant},
        {"yod", Posities({{A::Zon, 0}, {A::Maan, 60}, {A::Mars, 210}}), T::Yod},
        {"vlieger", Posities({{A::Zon, 60}, {A::Maan, 180}, {A::Mars, 300}, {A::Venus, 0}}), T::Vliegerdelta},
        {"harde rechthoek", Posities({{A::Zon, 0}, {A::Maan, 45}, {A::Mars, 180}, {A::Venus, 225}}), T::HardeRechthoek},
        {"mystieke rechthoek", Posities({{A::Zon, 0}, {A::Maan, 60}, {A::Mars, 180}, {A::Venus, 240}}),
         T::MysticRectangle},
        {"pentagram", Posities({{A::Zon, 0}, {A::Maan, 72}, {A::Mercurius, 144}, {A::Venus, 216}, {A::Mars, 288}}),
         T::Pentagram},
        {"wieg", Posities({{A::Zon, 0}, {A::Maan, 60}, {A::Mars, 120}, {A::Venus, 180}}), T::Wieg},
        {"stellium", Posities({{A::Zon, 10}, {A::Maan, 13}, {A::Mars, 16}}), T::Stellium},
        {"pythagorisch en leerdriehoeken", Posities({{A::Zon, 0}, {A::Maan, 90}, {A::Mars, 210}, {A::Venus, 30}}),
         T::PythagorischeDriehoek},
    };
    const std::set<int> ptolemaeisch = {60, 90, 120, 180};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto vm = Scherm(g.Posities);
        const std::vector<AspectPatroon> alle = vm->ZichtbarePatronen();
        ASSERT_TRUE(
            std::any_of(alle.begin(), alle.end(), [&](const AspectPatroon& p) { return p.Type == g.Kenmerkend; }));
        std::multiset<T> verwacht;
        for (const AspectPatroon& p : alle)
            if (std::all_of(p.Lijnen.begin(), p.Lijnen.end(),
                            [&](const PatroonLijn& l) { return ptolemaeisch.contains(l.Hoek); }))
                verwacht.insert(p.Type);

        vm->SetIsPtolemaeisch(true);
        EXPECT_TRUE(vm->IsPtolemaeisch());
        EXPECT_FALSE(vm->IsHarmonisch());
        EXPECT_EQ(Soorten(*vm), verwacht);
        EXPECT_EQ(pool_.Wachtend(), 0u) << "the school filters without a new detection";

        vm->SetIsHarmonisch(true);
        std::multiset<T> weer;
        for (const AspectPatroon& p : alle) weer.insert(p.Type);
        EXPECT_EQ(Soorten(*vm), weer);
    }
}

TEST_F(AspectPatronenViewModelTest, RowsNameTheKindTheApexAndThePoints)
{
    const auto vm = Scherm(tVierkant);
    ASSERT_EQ(vm->PatroonLijst()->count(), 1);
    const auto rij = vm->PatroonLijst()->at(0).value<AspectPatroonRij>();
    EXPECT_EQ(rij.Naam.toStdString(), "T-Vierkant");
    EXPECT_EQ(rij.ApexTekst.toStdString(), "Mars");
    // The apex first, then the two ends of the opposition.
    EXPECT_EQ(rij.PuntenTekst.toStdString(), "Mars \u2013 Zon \u2013 Maan");
    EXPECT_FALSE(vm->GeenPatronen());
    EXPECT_TRUE(vm->GeenPatroonGeselecteerd());
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Aspectpatronen \u2014 Vera");

    // A figure without a focal point has no apex text.
    const auto trigon = Scherm(Posities({{A::Zon, 0}, {A::Maan, 120}, {A::Mars, 240}}));
    ASSERT_EQ(Namen(*trigon), std::vector<std::string>{"Grote Driehoek"});
    EXPECT_TRUE(trigon->PatroonLijst()->at(0).value<AspectPatroonRij>().ApexTekst.isEmpty());

    // Three points far apart: nothing found, and that is said only once detection is done.
    const auto leeg = Scherm(Posities({{A::Zon, 0}, {A::Maan, 100}, {A::Mars, 215}}));
    EXPECT_TRUE(leeg->GeenPatronen());
}

// The T-square beside a trine of Venus and Jupiter that is no part of it.
TEST_F(AspectPatronenViewModelTest, TheSelectedFigureAloneIsDrawnOnTheWheel)
{
    auto posities = tVierkant;
    posities.push_back(PuntPositie{A::Venus, 200.0, 0.0, 1.0, 0.0});
    posities.push_back(PuntPositie{A::Jupiter, 320.0, 0.0, 1.0, 0.0});
    const auto vm = Scherm(posities);
    const auto basis = vm->WielData();
    ASSERT_GE(Rij(*vm, T::TVierkant), 0);
    EXPECT_FALSE(basis->ToonAlles);

    vm->SetGeselecteerdeIndex(Rij(*vm, T::TVierkant));
    EXPECT_FALSE(vm->GeenPatroonGeselecteerd());
    const ChartRenderData& w = *vm->WielData();
    std::set<std::pair<A, A>> lijnen;
    for (const Aspect& a : w.Aspecten) lijnen.insert({std::min(a.PuntA, a.PuntB), std::max(a.PuntA, a.PuntB)});
    const std::set<std::pair<A, A>> verwacht = {{A::Zon, A::Maan}, {A::Zon, A::Mars}, {A::Maan, A::Mars}};
    EXPECT_EQ(lijnen, verwacht);
    ASSERT_TRUE(w.Markering);
    EXPECT_EQ(std::set<A>(w.Markering->begin(), w.Markering->end()), (std::set<A>{A::Zon, A::Maan, A::Mars}));
    EXPECT_EQ(w.GeselecteerdPunt, A::Mars);
    EXPECT_TRUE(w.ToonAlles) << "the figure is drawn even when the aspect layer is off";

    vm->SelecteerGeenCommand()->execute({});
    EXPECT_TRUE(vm->GeenPatroonGeselecteerd());
    EXPECT_EQ(vm->GeselecteerdeIndex(), -1);
    EXPECT_EQ(vm->WielData(), basis);
}

// Sun 10°, Moon 13°, Mercury 16°: a stellium keeps the chart's aspects and gets its arc from
// the first to the last point along the ring.
TEST_F(AspectPatronenViewModelTest, AStelliumKeepsTheChartsAspectsAndShowsItsArc)
{
    const auto vm = Scherm(Posities({{A::Zon, 10}, {A::Maan, 13}, {A::Mercurius, 16}}));
    ASSERT_EQ(Namen(*vm), std::vector<std::string>{"Stellium"});
    vm->SetGeselecteerdeIndex(0);
    const ChartRenderData& w = *vm->WielData();
    EXPECT_EQ(w.Aspecten.size(), 3u) << "the three conjunctions";
    EXPECT_FALSE(w.ToonAlles);
    ASSERT_TRUE(w.PatroonBogen);
    ASSERT_EQ(w.PatroonBogen->size(), 1u);
    EXPECT_DOUBLE_EQ((*w.PatroonBogen)[0].LonVan, 10.0);
    EXPECT_DOUBLE_EQ((*w.PatroonBogen)[0].LonTot, 16.0);
    EXPECT_FALSE(w.GeselecteerdPunt);
}

// A grand cross gives its own row and its four T-squares.
TEST_F(AspectPatronenViewModelTest, UncheckingAKindHidesItsRowsAndDropsTheSelectionOfOne)
{
    const auto vm = Scherm(Posities({{A::Zon, 0}, {A::Maan, 90}, {A::Mars, 180}, {A::Venus, 270}}));
    EXPECT_EQ(Soorten(*vm), (std::multiset<T>{T::GrootKruis, T::TVierkant, T::TVierkant, T::TVierkant, T::TVierkant}));
    vm->SetGeselecteerdeIndex(Rij(*vm, T::GrootKruis));
    const auto gekozen = vm->WielData();

    // Hiding the T-squares keeps the cross selected, now as the only row.
    Filter(*vm, T::TVierkant)->SetIsAangevinkt(false);
    EXPECT_EQ(Soorten(*vm), std::multiset<T>{T::GrootKruis});
    EXPECT_EQ(vm->GeselecteerdeIndex(), 0);
    EXPECT_EQ(vm->WielData(), gekozen);

    Filter(*vm, T::GrootKruis)->SetIsAangevinkt(false);
    EXPECT_TRUE(vm->GeenPatronen());
    EXPECT_TRUE(vm->GeenPatroonGeselecteerd());
    EXPECT_FALSE(vm->WielData()->Markering) << "back to the whole chart";
    EXPECT_EQ(pool_.Wachtend(), 0u) << "filters need no new detection";

    Filter(*vm, T::TVierkant)->SetIsAangevinkt(true);
    EXPECT_EQ(Soorten(*vm), (std::multiset<T>{T::TVierkant, T::TVierkant, T::TVierkant, T::TVierkant}));
}

// Ceres at 90° makes the T-square with the Sun and the Moon only when the asteroids take part;
// the mean node at 270° the other one only with the lunar node.
TEST_F(AspectPatronenViewModelTest, PointSwitchesFindTheFiguresThroughThosePointsAndTheLastStateWins)
{
    const auto vm = Scherm(Posities({{A::Zon, 0}, {A::Maan, 180}, {A::Ceres, 90}, {A::Knoop, 270}}));
    EXPECT_TRUE(vm->GeenPatronen());
    vm->SetGebruikAsteroiden(true);
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->GeenPatronen()) << "not while the detection runs";
    pool_.VoerUitTotRust();
    ASSERT_EQ(vm->ZichtbarePatronen().size(), 1u);
    EXPECT_EQ(vm->ZichtbarePatronen()[0].Apex, A::Ceres);

    // Switched on and off before either run comes back: the rows are those of the last state.
    vm->SetGebruikMaansknoop(true);
    vm->SetGebruikAsteroiden(false);
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_EQ(vm->ZichtbarePatronen().size(), 1u);
    EXPECT_EQ(vm->ZichtbarePatronen()[0].Apex, A::Knoop);
    EXPECT_TRUE(vm->GebruikMaansknoop());
    EXPECT_FALSE(vm->GebruikAsteroiden());
}

TEST_F(AspectPatronenViewModelTest, AFailedDetectionIsLoggedAndWarnedWhileTheLastRowsStay)
{
    auto faal = std::make_shared<std::atomic<bool>>(false);
    const auto vm =
        Scherm(tVierkant, [faal](std::span<const Aspect> a, std::span<const PuntPositie> p, PatroonPuntKeuze k) {
            if (*faal) throw std::runtime_error("kapot");
            return AspectPatroonZoeker::Detecteer(a, p, k);
        });
    ASSERT_EQ(Namen(*vm), std::vector<std::string>{"T-Vierkant"});
    *faal = true;
    vm->SetGebruikChiron(false);
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->DetectieMislukt());
    EXPECT_EQ(Namen(*vm), std::vector<std::string>{"T-Vierkant"});
    EXPECT_FALSE(vm->GeenPatronen());
    EXPECT_EQ(logger_->Met("ERROR", "[Patronen] Herberekening mislukt").size(), 1u);

    *faal = false;
    vm->SetGebruikChiron(true);
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->DetectieMislukt());
}

// The aspects after a settings change: the Moon's opposition is gone, so is the T-square, and
// the wheel draws the new aspects.
TEST_F(AspectPatronenViewModelTest, NewAspectsAreSearchedAnewAndReachTheWheel)
{
    const auto vm = Scherm(tVierkant);
    vm->SetGeselecteerdeIndex(0);
    std::vector<Aspect> zonder;
    for (const Aspect& a : AspectenVan(tVierkant))
        if (a.Type != AspectType::Oppositie) zonder.push_back(a);
    vm->HerlaadAspecten(zonder);
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->GeenPatronen());
    EXPECT_TRUE(vm->GeenPatroonGeselecteerd());
    EXPECT_EQ(vm->WielData()->Aspecten.size(), 2u);
    EXPECT_EQ(logger_->Met("INFO", "[Patronen] HerlaadAspecten").size(), 1u);
}

TEST_F(AspectPatronenViewModelTest, CopyGivesTheVisibleRowsAsNameTabPoints)
{
    const auto vm = Scherm(Posities({{A::Zon, 0}, {A::Maan, 90}, {A::Mars, 180}, {A::Venus, 270}}));
    Filter(*vm, T::TVierkant)->SetIsAangevinkt(false);
    vm->KopieerCommand()->execute({});
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_EQ(klembord_.Inhoud->toStdString(), "Groot Vierkant\tZon \u2013 Maan \u2013 Mars \u2013 Venus");
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Gekopieerd");
}

TEST_F(AspectPatronenViewModelTest, ALanguageSwitchRenamesRowsFiltersAndTitle)
{
    const auto vm = Scherm(tVierkant);
    vm->SetGeselecteerdeIndex(0);
    LocalizationService::Instance().SetLanguage("en");
    const auto rij = vm->PatroonLijst()->at(0).value<AspectPatroonRij>();
    EXPECT_EQ(rij.Naam.toStdString(), "T-Square");
    EXPECT_EQ(rij.PuntenTekst.toStdString(), "Mars \u2013 Sun \u2013 Moon");
    EXPECT_EQ(Filter(*vm, T::GrootTrigon)->Naam().toStdString(), "Grand Trine");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Aspect Patterns \u2014 Vera");
    EXPECT_EQ(vm->GeselecteerdeIndex(), 0) << "the selection stays";
}

} // namespace
} // namespace vdv
