// The outer ring from the menu: the person picker lists the natal charts of other persons,
// the chosen chart is released after its folder's PIN and drawn around the active chart in
// its chart screen, ready to be stored as a synastry; a refused PIN or Cancel leaves the
// chart screen as it was.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"
#include "desktop/weergave/KaartRij.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// Chooses Bert's chart in the picker the way the user does: his folder (its PIN is given),
// Bert, his one natal chart.
void KiesBert(HoofdvensterOmgeving& o, PersoonKiezerViewModel& kiezer, int mapId, int persoonId)
{
    kiezer.setGeselecteerdMapItem(kiezer.ZoekMapItem(mapId));
    o.Draai();
    kiezer.setGeselecteerdePersoon(kiezer.ZoekPersoonRij(persoonId));
    o.Draai();
    ASSERT_EQ(kiezer.horoscopenVanPersoon()->count(), 1) << "natal charts only";
    kiezer.setGeselecteerdeHoroscoop(kiezer.horoscopenVanPersoon()->at(0));
}

TEST(BuitenRingOpenenTest, TheChosenChartBecomesTheOuterRingOnlyWhenItsPinIsGiven)
{
    struct Geval {
        const char* naam;
        const char* commando;
        // The session locks after the folder was opened in the picker (as its time-out does),
        // so Ok asks the PIN again, and the user refuses it.
        bool vergrendeldEnGeweigerd;
    };
    for (const Geval& g : {Geval{"outer ring, folder opened in the picker", "combineerBuitenRingCommand", false},
                           Geval{"synastry, folder opened in the picker", "toonSynastrieCommand", false},
                           Geval{"outer ring, PIN refused at Ok", "combineerBuitenRingCommand", true}}) {
        SCOPED_TRACE(g.naam);
        HoofdvensterOmgeving o;
        const auto anna = o.Kaarten.Kaart("Anna");
        const auto map = o.Kaarten.Mappen->Maak("Familie", std::nullopt, "pbkdf2$1000$c2FsdA==$a2V5");
        const auto bert = o.Kaarten.Kaart("Bert", ChartType::Geboortekaart, map->Id);
        o.Kaarten.Kaarten->Maak(bert->PersoonId)->Type = ChartType::ZonneReturn; // not listed
        ASSERT_EQ(o.Open(anna), true);
        const auto kaartScherm = o.ChartScherm();
        ASSERT_NE(kaartScherm, nullptr);

        Command* c = o.Vm->Commando(g.commando);
        ASSERT_TRUE(c->canExecute());
        c->execute();
        o.Draai();
        auto* kiezer = qobject_cast<PersoonKiezerViewModel*>(o.Vm->currentView());
        ASSERT_NE(kiezer, nullptr);
        EXPECT_EQ(kiezer->SchermTitel(), QStringLiteral("Kies 2e persoon voor buitenring"));
        KiesBert(o, *kiezer, map->Id, bert->PersoonId);
        o.Kaarten.Orchestrator->Pincodes.Gevraagd.clear();
        if (g.vergrendeldEnGeweigerd) {
            o.Kaarten.Sessie->Vergrendel(map->Id);
            o.Kaarten.Orchestrator->Pincodes.Antwoord[map->Id] = false;
        }
        kiezer->okCommand()->execute();
        o.Draai();

        EXPECT_EQ(o.Kaarten.Orchestrator->Pincodes.Gevraagd,
                  g.vergrendeldEnGeweigerd ? std::vector<int>{map->Id} : std::vector<int>{});
        EXPECT_FALSE(o.Vm->isBezig());
        if (!g.vergrendeldEnGeweigerd) {
            const auto scherm = o.ChartScherm();
            ASSERT_NE(scherm, nullptr);
            EXPECT_EQ(scherm->Kaart()->Id, anna->Id);
            EXPECT_TRUE(scherm->heeftBuitenRing());
            EXPECT_EQ(scherm->buitenRingLabelTonen(), QStringLiteral("Bert"));
            EXPECT_TRUE(scherm->kanSynastrieOpslaan());
        } else {
            EXPECT_FALSE(kaartScherm->heeftBuitenRing());
            EXPECT_FALSE(kaartScherm->kanSynastrieOpslaan());
        }
    }
}

TEST(BuitenRingOpenenTest, CancelReturnsToTheChartWithoutARing)
{
    HoofdvensterOmgeving o;
    ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
    o.Vm->Commando("combineerBuitenRingCommand")->execute();
    o.Draai();
    auto* kiezer = qobject_cast<PersoonKiezerViewModel*>(o.Vm->currentView());
    ASSERT_NE(kiezer, nullptr);
    kiezer->annuleerCommand()->execute();
    o.Draai();
    // The chart screen of the active chart, computed again.
    ASSERT_NE(o.ChartScherm(), nullptr);
    EXPECT_EQ(o.ChartScherm()->Kaart()->Label, "Anna");
    EXPECT_FALSE(o.ChartScherm()->heeftBuitenRing());
}

} // namespace
} // namespace vdv
