// The person picker on in-memory repositories: the folder filter behind PINs, the charts of
// the chosen person, and Ok only with both a person and a chart.
#include "desktop/personen/PersoonKiezerViewModel.h"

#include "desktop/personen/PersonenOpzet.h"
#include "desktop/support/TijdelijkLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using test::Namen;

// Folders Familie with the subfolder Neven, and Kliënten (PIN, locked) with the subfolder
// Oud; Anna and Bram in Familie, Cor in Kliënten, Zeno without a folder.
class PersoonKiezerTest : public ::testing::Test, protected test::PersonenOpzet {
protected:
    void SetUp() override
    {
        // Folders come before persons because each person is stored under the Id its folder
        // received. The third argument on Kliënten is what locks it; Familie and the subfolders
        // are made without one.
        familie = mappen->Maak("Familie");
        mappen->Maak("Neven", familie->Id);
        klienten = mappen->Maak("Kliënten", std::nullopt, "hash");
        mappen->Maak("Oud", klienten->Id);
        anna = personen->Maak("Anna", familie->Id);
        bram = personen->Maak("Bram", familie->Id);
        cor = personen->Maak("Cor", klienten->Id);
        personen->Maak("Zeno");
        GeefDiensten(d);
        // Both callbacks write to members of this fixture, so a test reads the outcome from
        // gekozen and geannuleerd. They must be in d before Maak() builds a view model from it.
        d.OnGekozen = [this](std::shared_ptr<Radix> k) { gekozen.push_back(k); };
        d.OnAnnuleer = [this] { ++geannuleerd; };
    }

    // Runs the queued work until none is left. Until a test calls this, a PIN answer or a chart
    // read is still pending.
    void Draai() { uitvoerder.VoerUitTotRust(); }

    // Returns a view model whose first load has finished, so a test can look up folders at once.
    std::unique_ptr<PersoonKiezerViewModel> Maak()
    {
        auto vm = std::make_unique<PersoonKiezerViewModel>(d);
        vm->Laad();
        Draai();
        return vm;
    }

    PersoonKiezerViewModel::Diensten d;
    std::vector<std::shared_ptr<Radix>> gekozen;
    int geannuleerd = 0;
    std::shared_ptr<PersoonMap> familie, klienten;
    std::shared_ptr<Persoon> anna, bram, cor;
};

TEST_F(PersoonKiezerTest, StartsOnTheEntryWithoutFolderAndALockedFolderOpensOnlyAfterItsPin)
{
    auto vm = Maak();
    // Oud is absent while its parent Kliënten is locked. The two leading spaces mark a subfolder's
    // depth.
    EXPECT_EQ(Namen(vm->mapItems()), (std::vector<std::string>{"(Geen map)", "Familie", "  Neven", "Kliënten"}));
    auto* geen = vm->mapItems()->Op<MapItem>(0);
    EXPECT_TRUE(geen->isSentinel());
    EXPECT_EQ(geen->icoon(), QString());
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 0);
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Zeno"}));

    // No Draai() follows here: a folder without a PIN filters the persons at once.
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Anna", "Bram"}));

    pincodes->Antwoord[klienten->Id] = false;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    // Index 1 is Familie, so a refused PIN puts the selection back on the folder chosen before and
    // leaves its persons listed.
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 1);
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Anna", "Bram"}));

    pincodes->Antwoord[klienten->Id] = true;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(Namen(vm->mapItems()),
              (std::vector<std::string>{"(Geen map)", "Familie", "  Neven", "Kliënten", "  Oud"}));
    // Oud is inserted below its parent, so Kliënten keeps index 3.
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 3);
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Cor"}));
    // One question for each attempt on Kliënten: the refusal is not remembered, and Familie asks
    // nothing.
    EXPECT_EQ(pincodes->Gevraagd, (std::vector<int>{klienten->Id, klienten->Id}));
}

TEST_F(PersoonKiezerTest, OkNeedsAPersonAndAChartAndHandsOnTheChart)
{
    auto annaKaart = kaarten->Maak(anna->Id);
    kaarten->Maak(bram->Id);
    auto vm = Maak();
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    EXPECT_FALSE(vm->okCommand()->canExecute());

    // A quick change of person: only the last one's charts arrive.
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(bram->Id));
    // Both choices are made before Draai(), so Bram's read is still outstanding when Anna is
    // chosen. Each has one chart, so the count alone would not tell them apart; the Id check below
    // does.
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    ASSERT_EQ(vm->horoscopenVanPersoon()->Grootte(), 1u);
    EXPECT_EQ(vm->horoscopenVanPersoon()->Op<KaartRij>(0)->Id(), annaKaart->Id);
    EXPECT_FALSE(vm->okCommand()->canExecute());
    // Calling execute() directly, past the disabled state, must not hand on a chart either.
    vm->okCommand()->execute();
    EXPECT_TRUE(gekozen.empty());

    vm->setGeselecteerdeHoroscoop(vm->horoscopenVanPersoon()->Op<KaartRij>(0));
    EXPECT_TRUE(vm->okCommand()->canExecute());
    vm->okCommand()->execute();
    ASSERT_EQ(gekozen.size(), 1u);
    // Compares pointers: the very object the store made is handed on, not a copy with the same Id.
    EXPECT_EQ(gekozen.front(), annaKaart);

    // Another folder clears the person, the chart and Ok.
    vm->setGeselecteerdMapItem(vm->mapItems()->Op<MapItem>(0));
    EXPECT_EQ(vm->geselecteerdePersoon(), nullptr);
    EXPECT_EQ(vm->geselecteerdeHoroscoop(), nullptr);
    EXPECT_FALSE(vm->okCommand()->canExecute());
    vm->annuleerCommand()->execute();
    EXPECT_EQ(geannuleerd, 1);
}

TEST_F(PersoonKiezerTest, AFailedReadOfTheChartsIsLoggedAsAnError)
{
    test::TijdelijkLog log;
    kaarten->Maak(anna->Id);
    auto vm = Maak();
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    // Set after Maak(), so folders and persons load normally and only the chart read fails. Anna
    // does have a chart, so the empty list below comes from the failure.
    kaarten->Tabel.Faal = true;
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
    EXPECT_NE(log.Tekst().find("[ERROR]"), std::string::npos) << log.Tekst();
    EXPECT_NE(log.Tekst().find("[Personen] Horoscopen van de persoon laden mislukt"), std::string::npos) << log.Tekst();
}

} // namespace
} // namespace vdv
