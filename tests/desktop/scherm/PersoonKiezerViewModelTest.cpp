// The person picker on in-memory repositories: the folder filter behind PINs, the charts of
// the chosen person, and Ok only with both a person and a chart.
#include "desktop/scherm/PersoonKiezerViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/personen/PersonenOpzet.h"
#include "desktop/support/TijdelijkLog.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace vdv {
namespace {

using test::Namen;

class GooiendePincodes final : public IPincodeDialogService {
public:
    std::optional<std::string> VraagNieuwePincode(int, std::stop_token) override { return std::nullopt; }
    bool VerifieerPincode(PersoonMap&, std::stop_token) override { throw IoFout("dialoog kapot"); }
    bool BevestigMetPincode(PersoonMap&, std::stop_token) override { throw IoFout("dialoog kapot"); }
    bool StelPincodeIn(int, std::stop_token) override { return false; }
};

// Folders Familie with the subfolder Neven, and Kliënten (PIN, locked) with the subfolder
// Oud; Ada Bakker, Bram Bakker and Anna de Wit in Familie, Cor in Kliënten, Zeno Aalders
// without a folder.
class PersoonKiezerTest : public ::testing::Test, protected test::PersonenOpzet {
protected:
    void SetUp() override
    {
        familie = mappen->Maak("Familie");
        mappen->Maak("Neven", familie->Id);
        klienten = mappen->Maak("Kliënten", std::nullopt, "hash");
        mappen->Maak("Oud", klienten->Id);
        anna = test::MaakPersoon(*personen, "Anna", "de Wit", familie->Id);
        bram = test::MaakPersoon(*personen, "Bram", "Bakker", familie->Id);
        cor = personen->Maak("Cor", klienten->Id);
        test::MaakPersoon(*personen, "Zeno", "Aalders", std::nullopt);
        ada = test::MaakPersoon(*personen, "Ada", "Bakker", familie->Id);
        GeefDiensten(d);
        d.OnGekozen = [this](std::shared_ptr<Radix> k) { gekozen.push_back(k); };
        d.OnAnnuleer = [this] { ++geannuleerd; };
    }

    void Draai() { uitvoerder.VoerUitTotRust(); }

    std::unique_ptr<PersoonKiezerViewModel> Maak()
    {
        auto vm = std::make_unique<PersoonKiezerViewModel>(d);
        EXPECT_TRUE(vm->isBezig());
        vm->Laad();
        Draai();
        EXPECT_FALSE(vm->isBezig());
        return vm;
    }

    PersoonKiezerViewModel::Diensten d;
    std::vector<std::shared_ptr<Radix>> gekozen;
    int geannuleerd = 0;
    std::shared_ptr<PersoonMap> familie, klienten;
    std::shared_ptr<Persoon> anna, bram, cor, ada;
};

// Sorted by last name, then first name, letters before case and accents: Aalders, Bakker
// (Ada, Bram), de Wit; Cor is in a locked folder.
TEST_F(PersoonKiezerTest, AllPersonsListsThoseOfOpenFoldersAndALockedFolderOpensOnlyAfterItsPin)
{
    auto vm = Maak();
    EXPECT_EQ(Namen(vm->mapItems()), (std::vector<std::string>{"(Alle personen)", "Familie", "  Neven", "Kliënten"}));
    auto* alle = vm->mapItems()->Op<MapItem>(0);
    EXPECT_TRUE(alle->isSentinel());
    EXPECT_EQ(alle->icoon(), QString());
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 0);
    EXPECT_EQ(Namen(vm->personen()),
              (std::vector<std::string>{"Zeno Aalders", "Ada Bakker", "Bram Bakker", "Anna de Wit"}));

    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Ada Bakker", "Bram Bakker", "Anna de Wit"}));

    pincodes->Antwoord[klienten->Id] = false;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 1);
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Ada Bakker", "Bram Bakker", "Anna de Wit"}));

    pincodes->Antwoord[klienten->Id] = true;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(Namen(vm->mapItems()),
              (std::vector<std::string>{"(Alle personen)", "Familie", "  Neven", "Kliënten", "  Oud"}));
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 3);
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Cor"}));
    EXPECT_EQ(pincodes->Gevraagd, (std::vector<int>{klienten->Id, klienten->Id}));

    // Open now, its person is among all persons too: without a last name, before the others.
    vm->setGeselecteerdMapItem(vm->mapItems()->Op<MapItem>(0));
    EXPECT_EQ(Namen(vm->personen()),
              (std::vector<std::string>{"Cor", "Zeno Aalders", "Ada Bakker", "Bram Bakker", "Anna de Wit"}));
}

// Without a session a folder with a PIN is closed, not open: its persons appear only after
// its PIN, and its subfolders stay hidden until then.
TEST_F(PersoonKiezerTest, WithoutASessionAFolderWithAPinStaysClosedUntilItsPin)
{
    d.Sessie = nullptr;
    auto vm = Maak();
    EXPECT_EQ(Namen(vm->mapItems()).back(), "Kliënten");
    for (const auto& naam : Namen(vm->personen())) EXPECT_NE(naam, "Cor");

    pincodes->Antwoord[klienten->Id] = false;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(pincodes->Gevraagd, (std::vector<int>{klienten->Id}));
    for (const auto& naam : Namen(vm->personen())) EXPECT_NE(naam, "Cor");

    pincodes->Antwoord[klienten->Id] = true;
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(Namen(vm->personen()), (std::vector<std::string>{"Cor"}));
    EXPECT_EQ(Namen(vm->mapItems()).back(), "  Oud");
}

TEST_F(PersoonKiezerTest, OkNeedsAPersonAndAChartAndHandsOnTheChart)
{
    auto annaKaart = kaarten->Maak(anna->Id);
    kaarten->Maak(bram->Id);
    auto vm = Maak();
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    EXPECT_FALSE(vm->okCommand()->canExecute());

    // A quick change of person: only the last one's charts arrive, the first of them chosen.
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(bram->Id));
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    ASSERT_EQ(vm->horoscopenVanPersoon()->Grootte(), 1u);
    EXPECT_EQ(vm->horoscopenVanPersoon()->Op<KaartRij>(0)->Id(), annaKaart->Id);
    EXPECT_EQ(vm->geselecteerdeHoroscoopIndex(), 0);
    EXPECT_TRUE(vm->okCommand()->canExecute());
    vm->okCommand()->execute();
    ASSERT_EQ(gekozen.size(), 1u);
    EXPECT_EQ(gekozen.front(), annaKaart);

    // A person without charts: nothing to confirm.
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(ada->Id));
    Draai();
    EXPECT_EQ(vm->geselecteerdeHoroscoop(), nullptr);
    EXPECT_FALSE(vm->okCommand()->canExecute());

    // Another folder clears the person, the chart and Ok.
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    vm->setGeselecteerdMapItem(vm->mapItems()->Op<MapItem>(0));
    EXPECT_EQ(vm->geselecteerdePersoon(), nullptr);
    EXPECT_EQ(vm->geselecteerdeHoroscoop(), nullptr);
    EXPECT_FALSE(vm->okCommand()->canExecute());
    vm->annuleerCommand()->execute();
    EXPECT_EQ(geannuleerd, 1);
}

// With a chart loader Ok releases the chosen chart first: refused, the picker stays as it is;
// released, the person and the proof go to the caller, and the stored-chart callback is not used.
TEST_F(PersoonKiezerTest, WithALoaderOkHandsOverThePersonAndTheReleasedChart)
{
    auto annaKaart = kaarten->Maak(anna->Id);
    std::vector<int> gevraagd;
    std::function<void(PersoonKiezerViewModel::Bewijs)> antwoord;
    d.LaadKaart = [&](int id, std::function<void(PersoonKiezerViewModel::Bewijs)> klaar) {
        gevraagd.push_back(id);
        antwoord = std::move(klaar);
    };
    std::vector<std::pair<std::shared_ptr<Persoon>, PersoonKiezerViewModel::Bewijs>> bevestigd;
    d.OnBevestigd = [&](std::shared_ptr<Persoon> p, PersoonKiezerViewModel::Bewijs b) {
        bevestigd.emplace_back(std::move(p), std::move(b));
    };
    auto vm = Maak();
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();

    vm->okCommand()->execute();
    EXPECT_EQ(gevraagd, (std::vector<int>{annaKaart->Id}));
    // While the chart is being released, Ok waits.
    EXPECT_FALSE(vm->okCommand()->canExecute());
    antwoord(nullptr);
    EXPECT_TRUE(bevestigd.empty());
    EXPECT_TRUE(vm->okCommand()->canExecute());
    EXPECT_EQ(vm->geselecteerdeHoroscoopIndex(), 0);

    vm->okCommand()->execute();
    auto bewijs = VrijgegevenKaart::VraagAan(annaKaart, kaarten, personen, mappen, sessie, *pincodes, nullptr);
    ASSERT_NE(bewijs, nullptr);
    antwoord(bewijs);
    ASSERT_EQ(bevestigd.size(), 1u);
    EXPECT_EQ(bevestigd.front().first, anna);
    EXPECT_EQ(bevestigd.front().second, bewijs);
    EXPECT_TRUE(gekozen.empty());
}

TEST_F(PersoonKiezerTest, NatalChartsOnlyLeavesOutEveryOtherKindOfChart)
{
    auto geboorte = kaarten->Maak(anna->Id);
    kaarten->Maak(anna->Id, geboorte->Id, geboorte->Id); // a composite
    kaarten->Maak(bram->Id, geboorte->Id, geboorte->Id);
    d.AlleenGeboortekaarten = true;
    auto vm = Maak();
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    ASSERT_EQ(vm->horoscopenVanPersoon()->Grootte(), 1u);
    EXPECT_EQ(vm->horoscopenVanPersoon()->Op<KaartRij>(0)->Id(), geboorte->Id);

    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(bram->Id));
    Draai();
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
    EXPECT_FALSE(vm->okCommand()->canExecute());
}

TEST_F(PersoonKiezerTest, TheTitleNamesWhatTheSecondChartIsFor)
{
    const struct {
        std::optional<ChartType> doel;
        const char* nl;
    } gevallen[] = {
        {std::nullopt, "Kies 2e persoon voor buitenring"},
        {ChartType::Composiet, "Kies 2e persoon voor composiet-horoscoop"},
        {ChartType::Combine, "Kies 2e persoon voor Davison-horoscoop"},
        {ChartType::Synastrie, "Kies 2e persoon voor Synastrie"},
    };
    for (const auto& g : gevallen) {
        d.DoelType = g.doel;
        PersoonKiezerViewModel vm(d);
        EXPECT_EQ(vm.SchermTitel().toStdString(), g.nl);
    }
}

TEST_F(PersoonKiezerTest, AFailedReadOfTheChartsIsLoggedAsAnError)
{
    test::TijdelijkLog log;
    kaarten->Maak(anna->Id);
    auto vm = Maak();
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(familie->Id));
    kaarten->Tabel.Faal = true;
    vm->setGeselecteerdePersoon(vm->ZoekPersoonRij(anna->Id));
    Draai();
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
    EXPECT_NE(log.Tekst().find("[ERROR]"), std::string::npos) << log.Tekst();
    EXPECT_NE(log.Tekst().find("[Personen] LaadHoroscopenAsync mislukt"), std::string::npos) << log.Tekst();
}

// The PIN dialog itself fails: logged, and the folder choice stays where it was.
TEST_F(PersoonKiezerTest, AFailedPinQuestionIsLoggedAndKeepsTheChoice)
{
    test::TijdelijkLog log;
    d.PincodeDialogs = std::make_shared<GooiendePincodes>();
    auto vm = Maak();
    vm->setGeselecteerdMapItem(vm->ZoekMapItem(klienten->Id));
    Draai();
    EXPECT_EQ(vm->geselecteerdMapItemIndex(), 0);
    EXPECT_NE(log.Tekst().find("[ERROR]"), std::string::npos) << log.Tekst();
    EXPECT_NE(log.Tekst().find("[Personen] VerifieerEnFilterAsync mislukt"), std::string::npos) << log.Tekst();
}

} // namespace
} // namespace vdv
