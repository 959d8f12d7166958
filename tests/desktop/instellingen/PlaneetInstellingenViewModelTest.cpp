// The planet settings on a real settings service: the points sorted into their tabs (an
// unknown one among the computed points, the lunar points in their fixed order), what a save
// writes and in which order, the default button on one tab (the lunar tab with the two
// true-position choices), and a failed save that keeps the screen open and says so.
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"

#include "core/settings/AppSettings.h"
#include "desktop/instellingen/InstellingenOmgeving.h"
#include "desktop/instellingen/PlaneetInstellingRij.h"
#include "desktop/instellingen/VasteSterInstellingRij.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using test::InstellingenOmgeving;
using G = PlaneetInstellingenViewModel::Groep;
using P = AstroPoint;

std::unique_ptr<PlaneetInstellingenViewModel> Maak(InstellingenOmgeving& o)
{
    return std::make_unique<PlaneetInstellingenViewModel>(o.Instellingen, o.TerugNaar(), o.Log, o.Uitvoerder);
}

std::vector<P> Punten(const PlaneetInstellingenViewModel& vm, G groep)
{
    std::vector<P> uit;
    for (const auto* r : vm.Rijen(groep)) uit.push_back(r->Punt());
    return uit;
}

std::vector<P> Punten(const std::vector<PlaneetInstelling>& lijst)
{
    std::vector<P> uit;
    for (const auto& p : lijst) uit.push_back(p.Punt);
    return uit;
}

PlaneetInstellingRij* Rij(const PlaneetInstellingenViewModel& vm, G groep, P punt)
{
    for (auto* r : vm.Rijen(groep))
        if (r->Punt() == punt) return r;
    return nullptr;
}

// A settings file whose objects stand in a mixed order and hold a lot of love, which
// belongs to no named tab.
void GemengdeObjecten(InstellingenOmgeving& o)
{
    o.Instellingen->WerkBij([](AppSettings& s) {
        s.Objecten = std::vector<PlaneetInstelling>{
            {P::WitteMaan, false, 100, 0}, {P::Ascendant, true, 100, 18},
            {P::Ceres, true, 80, 1},       {P::ZwarteMaanGemiddeld, true, 100, 0},
            {P::LotLiefde, true, 100, 0},  {P::Zuidknoop, true, 100, 4},
            {P::Chiron, true, 100, 2},     {P::Knoop, true, 100, 6},
            {P::Eris, false, 100, 0},
        };
    });
}

TEST(PlaneetInstellingenViewModelTest, PointsStandOnTheirTabsAndASaveWritesThemGroupedSoLunarPointsFirst)
{
    InstellingenOmgeving o;
    GemengdeObjecten(o);
    auto vm = Maak(o);
    EXPECT_EQ(Punten(*vm, G::Planeten).size(), 10u);
    EXPECT_EQ(Punten(*vm, G::Maanpunten),
              (std::vector<P>{P::Knoop, P::Zuidknoop, P::ZwarteMaanGemiddeld, P::WitteMaan}));
    EXPECT_EQ(Punten(*vm, G::Asteroiden), (std::vector<P>{P::Ceres}));
    EXPECT_EQ(Punten(*vm, G::Plutoiden), (std::vector<P>{P::Eris}));
    EXPECT_EQ(Punten(*vm, G::Centauren), (std::vector<P>{P::Chiron}));
    EXPECT_EQ(Punten(*vm, G::Hoeken), (std::vector<P>{P::Ascendant}));
    EXPECT_EQ(Punten(*vm, G::BerekendePunten), (std::vector<P>{P::LotLiefde}));

    // Drawn though not used, and an orb reduction and influence of its own.
    auto* ceres = Rij(*vm, G::Asteroiden, P::Ceres);
    ceres->SetGebruikPlaneet(false);
    ceres->SetTonenInTekening(true);
    ceres->SetOrbReductie(55);
    ceres->SetInvloed(2.5);
    vm->SetGebruikWareNode(true);
    vm->SterRijen()[3]->SetTonen(true);
    vm->OpslaanCommand()->execute();
    o.Uitvoerder.VoerUitEnLever();

    ASSERT_EQ(o.Terug, 1);
    const auto s = o.Instellingen->Huidig();
    EXPECT_EQ(Punten(*s->Objecten), (std::vector<P>{P::Knoop, P::Zuidknoop, P::ZwarteMaanGemiddeld, P::WitteMaan,
                                                    P::Chiron, P::Ceres, P::Eris, P::Ascendant, P::LotLiefde}));
    const PlaneetInstelling& c = (*s->Objecten)[5];
    EXPECT_FALSE(c.GebruikPlaneet);
    EXPECT_TRUE(c.TonenInTekening);
    EXPECT_EQ(c.OrbReductie, 55);
    EXPECT_DOUBLE_EQ(c.Invloed, 2.5);
    EXPECT_TRUE(s->GebruikWareNode);
    EXPECT_FALSE(s->GebruikWareZwarteMaan);
    // The fourth default star is Fomalhaut, hidden by default.
    EXPECT_EQ((*s->VasteSterren)[3].SwissEphNaam, "Fomalhaut");
    EXPECT_TRUE((*s->VasteSterren)[3].Tonen);
}

TEST(PlaneetInstellingenViewModelTest, DefaultRestoresTheOpenTabOnly)
{
    InstellingenOmgeving o;
    GemengdeObjecten(o);
    auto vm = Maak(o);
    vm->SetGebruikWareNode(true);
    vm->SetGebruikWareZwarteMaan(true);
    Rij(*vm, G::Planeten, P::Mars)->SetInvloed(1);
    Rij(*vm, G::Asteroiden, P::Ceres)->SetOrbReductie(10);

    struct Geval {
        int Tab;
        G Groep;
        std::vector<P> Punten;
    } gevallen[] = {
        // The defaults' computed points and lunar points, in the defaults' order and by rank.
        {6,
         G::BerekendePunten,
         {P::Vertex, P::AntiVertex, P::EastPoint, P::ParsFortunae, P::NachtPars, P::Caduceuspunt}},
        {3, G::Centauren, {P::Chiron, P::Pholus, P::Nessus}},
    };
    for (const Geval& g : gevallen) {
        vm->SetActiefTabIndex(g.Tab);
        vm->StandaardCommand()->execute();
        EXPECT_EQ(Punten(*vm, g.Groep), g.Punten) << g.Tab;
    }
    // The other tabs kept their edits, the true positions too.
    EXPECT_DOUBLE_EQ(Rij(*vm, G::Planeten, P::Mars)->Invloed(), 1);
    EXPECT_EQ(Rij(*vm, G::Asteroiden, P::Ceres)->OrbReductie(), 10);
    EXPECT_TRUE(vm->GebruikWareNode());

    vm->SetActiefTabIndex(4);
    vm->StandaardCommand()->execute();
    EXPECT_EQ(Punten(*vm, G::Maanpunten), (std::vector<P>{P::Knoop, P::Zuidknoop, P::ZwarteMaanGemiddeld,
                                                          P::ZwarteMaanGecorrigeerd, P::Priapus, P::WitteMaan}));
    EXPECT_FALSE(vm->GebruikWareNode());
    EXPECT_FALSE(vm->GebruikWareZwarteMaan());

    vm->SetActiefTabIndex(0);
    vm->StandaardCommand()->execute();
    // The Sun's default influence is 18, Mars's 8.
    EXPECT_DOUBLE_EQ(Rij(*vm, G::Planeten, P::Zon)->Invloed(), 18);
    EXPECT_DOUBLE_EQ(Rij(*vm, G::Planeten, P::Mars)->Invloed(), 8);

    // Nothing was written.
    EXPECT_EQ(o.Uitvoerder.Wachtend(), 0u);
    EXPECT_EQ(Punten(*o.Instellingen->Huidig()->Objecten).size(), 9u);
}

TEST(PlaneetInstellingenViewModelTest, AFailedSaveKeepsTheScreenWithItsEditsAndSaysWhy)
{
    InstellingenOmgeving o;
    auto vm = Maak(o);
    o.LaatSchrijvenMislukken();
    Rij(*vm, G::Planeten, P::Pluto)->SetGebruikPlaneet(false);

    vm->OpslaanCommand()->execute();
    EXPECT_FALSE(vm->TerugCommand()->canExecute());
    o.Uitvoerder.VoerUitEnLever();

    EXPECT_EQ(o.Terug, 0);
    EXPECT_EQ(vm->foutmelding().toStdString().find("Geen ruimte meer op het apparaat"), std::string::npos)
        << "the system's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    const auto fouten = o.Log->Met("ERROR", "[Planeten] Planeet-instellingen opslaan mislukt");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    EXPECT_TRUE(o.Instellingen->Huidig()->ActievePunten().contains(P::Pluto));
    EXPECT_FALSE(Rij(*vm, G::Planeten, P::Pluto)->GebruikPlaneet());

    // Once the disk takes it again, the same screen saves and leaves.
    o.Instellingen->ZetVoorSchrijfHaak({});
    vm->OpslaanCommand()->execute();
    o.Uitvoerder.VoerUitEnLever();
    EXPECT_EQ(o.Terug, 1);
    EXPECT_FALSE(vm->heeftFoutmelding());
    EXPECT_FALSE(o.Instellingen->Huidig()->ActievePunten().contains(P::Pluto));
}

TEST(PlaneetInstellingenViewModelTest, PointNamesFollowTheLanguageAndStarNamesStayAsStored)
{
    test::Taal taal("en");
    InstellingenOmgeving o;
    auto vm = Maak(o);
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planet settings");
    EXPECT_EQ(Rij(*vm, G::Planeten, P::Saturnus)->Naam().toStdString(), "Saturn");
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(Rij(*vm, G::Planeten, P::Saturnus)->Naam().toStdString(), "Saturne");
    EXPECT_EQ(vm->SterRijen()[0]->Naam().toStdString(), "Aldebaran");
}

} // namespace
} // namespace vdv
