// The side bar on in-memory repositories: groups and search, locked folders, choosing a
// person and opening its chart, and deleting a person.
#include "desktop/personen/PersonenLijstViewModel.h"

#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/personen/PersonenOpzet.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/TijdelijkLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using test::Namen;
using testhulp::GescripteDialogHost;

// Folders: Familie (open) with the subfolder Neven, which has the subfolder Verre neven;
// Kliënten, locked by a PIN, with the subfolder Oud; and persons outside every folder.
class PersonenLijstTest : public ::testing::Test, protected test::PersonenOpzet {
protected:
    void SetUp() override
    {
        familie = mappen->Maak("Familie");
        neven = mappen->Maak("Neven", familie->Id);
        verre = mappen->Maak("Verre neven", neven->Id);
        klienten = mappen->Maak("Kliënten", std::nullopt, "hash");
        oud = mappen->Maak("Oud", klienten->Id);

        johanna = Persoon("Johanna", "Visser", familie->Id);
        piet = Persoon("Piet", "de Boer", familie->Id);
        karel = Persoon("Karel", "Anker", neven->Id);
        diederik = Persoon("Diederik", "Ver", verre->Id);
        anneke = Persoon("Anneke", "Smit", klienten->Id);
        hanna = Persoon("Hanna", "Oud", oud->Id);
        zwerver = Persoon("Zeno", "Zwerver", std::nullopt);

        GeefDiensten(d);
        d.OnOpenKaart = [this](int id) { geopend.push_back(id); };
        d.DialogHost = &host;
    }

    std::shared_ptr<vdv::Persoon> Persoon(std::string voor, std::string achter, std::optional<int> map)
    {
        return test::MaakPersoon(*personen, std::move(voor), std::move(achter), map);
    }

    std::unique_ptr<PersonenLijstViewModel> Maak(int debounce = 0)
    {
        auto vm = std::make_unique<PersonenLijstViewModel>(d);
        vm->setZoekDebounceMs(debounce);
        vm->Laad();
        uitvoerder.VoerUitEnLever();
        return vm;
    }

    MapGroep* Groep(PersonenLijstViewModel& vm, const std::shared_ptr<PersoonMap>& map)
    {
        return vm.ZoekGroep(map ? std::optional<int>(map->Id) : std::nullopt);
    }

    GescripteDialogHost host;
    PersonenLijstViewModel::Diensten d;
    std::vector<int> geopend;

    std::shared_ptr<PersoonMap> familie, neven, verre, klienten, oud;
    std::shared_ptr<vdv::Persoon> johanna, piet, karel, diederik, anneke, hanna, zwerver;
};

TEST_F(PersonenLijstTest, GroupsListTwoLevelsOfFoldersWithTheirPersonsByLastName)
{
    auto vm = Maak();
    // The group without folder first, then the top folders by name.
    EXPECT_EQ(Namen(vm->groepen()), (std::vector<std::string>{"[(Geen map)]", "[Familie]", "[Kliënten]"}));
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()), (std::vector<std::string>{"Piet de Boer", "Johanna Visser"}));
    EXPECT_EQ(Namen(Groep(*vm, familie)->subgroepen()), (std::vector<std::string>{"[Neven]"}));
    // A subfolder of a subfolder gets no group.
    EXPECT_EQ(Groep(*vm, verre), nullptr);
    EXPECT_EQ(vm->GeefMapLabel(verre->Id), QStringLiteral("Neven · Verre neven"));
    EXPECT_EQ(vm->GeefMapLabel(neven->Id), QStringLiteral("Familie · Neven"));
    EXPECT_EQ(vm->GeefMapLabel(std::nullopt), QStringLiteral("(Geen map)"));
    EXPECT_EQ(vm->GeefMapLabel(999), QString());

    // Closed groups show only their headers; opening one shows its rows and subgroups.
    EXPECT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[(Geen map)]", "[Familie]", "[Kliënten]"}));
    vm->WisselGroep(Groep(*vm, familie));
    vm->WisselGroep(Groep(*vm, neven));
    EXPECT_EQ(Namen(vm->regels()),
              (std::vector<std::string>{"[(Geen map)]", "[Familie]", "Piet de Boer", "Johanna Visser", "[Neven]",
                                        "Karel Anker", "[Kliënten]"}));
}

TEST_F(PersonenLijstTest, SearchIgnoresCaseAndNeverListsPersonsBehindALockedFolder)
{
    Persoon("Émile", "Ørsted", neven->Id);
    auto vm = Maak();
    vm->setZoekterm(QStringLiteral("  ANN "));
    EXPECT_TRUE(vm->isZoekActief());
    // Johanna (Familie) matches in the middle of her name; Anneke (Kliënten, locked) and
    // Hanna (below Kliënten) never show in the results.
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Johanna Visser"}));
    EXPECT_EQ(vm->zoekresultaten()->Op<PersoonRij>(0)->mapLabel(), QStringLiteral("Familie"));
    // The groups are filtered too; the group without folder has no match and goes, the
    // folder groups stay, also when empty.
    EXPECT_EQ(Namen(vm->groepen()), (std::vector<std::string>{"[Familie]", "[Kliënten]"}));
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()), (std::vector<std::string>{"Johanna Visser"}));
    EXPECT_EQ(Namen(Groep(*vm, klienten)->personen()), (std::vector<std::string>{"Anneke Smit"}));
    EXPECT_FALSE(Groep(*vm, klienten)->isOpen());

    // A person two levels down is found by searching, with the path of its folder.
    vm->setZoekterm(QStringLiteral("diederik"));
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Diederik Ver"}));
    EXPECT_EQ(vm->zoekresultaten()->Op<PersoonRij>(0)->mapLabel(), QStringLiteral("Neven · Verre neven"));

    // Letters beyond ASCII compare without case too (É and é, Ø and ø).
    vm->setZoekterm(QStringLiteral("éMILE øR"));
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Émile Ørsted"}));
    EXPECT_EQ(Namen(Groep(*vm, neven)->personen()), (std::vector<std::string>{"Émile Ørsted"}));

    vm->setZoekterm(QString());
    EXPECT_FALSE(vm->isZoekActief());
    EXPECT_TRUE(vm->zoekresultaten()->IsLeeg());
    EXPECT_EQ(vm->groepen()->Grootte(), 3u);
}

// While a search runs the folder tree is hidden and holds its headers alone; a reload meanwhile
// shows the finds among the persons read anew, with their folders as they are now.
TEST_F(PersonenLijstTest, WhileSearchingTheTreeHoldsItsHeadersAndAReloadShowsTheNewFinds)
{
    auto vm = Maak();
    vm->WisselGroep(Groep(*vm, familie));
    ASSERT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[(Geen map)]", "[Familie]", "Piet de Boer",
                                                             "Johanna Visser", "[Neven]", "[Kliënten]"}));
    vm->setZoekterm(QStringLiteral("hann"));
    EXPECT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[Familie]", "[Kliënten]"}));
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Johanna Visser"}));

    Persoon("Hannes", "Bakker", familie->Id);
    familie->Naam = "Gezin";
    vm->Laad();
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Hannes Bakker", "Johanna Visser"}));
    for (auto* rij : vm->zoekresultaten()->Als<PersoonRij>()) EXPECT_EQ(rij->mapLabel(), QStringLiteral("Gezin"));
    EXPECT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[Gezin]", "[Kliënten]"}));

    vm->setZoekterm(QString());
    EXPECT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[(Geen map)]", "[Gezin]", "Hannes Bakker", "Piet de Boer",
                                                             "Johanna Visser", "[Neven]", "[Kliënten]"}));
}

TEST_F(PersonenLijstTest, TheSearchWaitsForTheDebounceAndOnlySpacesIsNoSearch)
{
    auto vm = Maak(20);
    vm->setZoekterm(QStringLiteral("piet"));
    EXPECT_TRUE(vm->zoekWachtend());
    EXPECT_TRUE(vm->zoekresultaten()->IsLeeg());
    // Each change restarts the wait; only the last text is searched.
    vm->setZoekterm(QStringLiteral("   "));
    EXPECT_FALSE(vm->isZoekActief());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vm->zoekWachtend(); }));
    EXPECT_TRUE(vm->zoekresultaten()->IsLeeg());
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()), (std::vector<std::string>{"Piet de Boer", "Johanna Visser"}));
    EXPECT_EQ(vm->groepen()->Grootte(), 3u);

    // Clearing the text needs no wait.
    vm->setZoekterm(QStringLiteral("zeno"));
    vm->setZoekterm(QString());
    EXPECT_FALSE(vm->zoekWachtend());
}

TEST_F(PersonenLijstTest, RowsLastAcrossSearchesShowTheSelectionAndGoWithTheirPerson)
{
    auto vm = Maak();
    const QPointer<PersoonRij> inGroep = Groep(*vm, familie)->personen()->Op<PersoonRij>(1);
    ASSERT_EQ(inGroep->naam(), QStringLiteral("Johanna Visser"));
    vm->setZoekterm(QStringLiteral("hanna"));
    const QPointer<PersoonRij> gevonden = vm->zoekresultaten()->Op<PersoonRij>(0);
    ASSERT_EQ(gevonden->naam(), QStringLiteral("Johanna Visser"));

    // Other searches and clearing the box show the same rows again.
    vm->setZoekterm(QStringLiteral("zeno"));
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()), (std::vector<std::string>{}));
    vm->setZoekterm(QStringLiteral("hanna"));
    EXPECT_EQ(vm->zoekresultaten()->at(0), gevonden.data());
    vm->setZoekterm(QString());
    EXPECT_EQ(Groep(*vm, familie)->personen()->at(1), inGroep.data());

    // A row first made after the choice shows the chosen person as chosen, and only it.
    vm->KiesPersoon(piet);
    uitvoerder.VoerUitEnLever();
    vm->setZoekterm(QStringLiteral("e"));
    std::vector<std::string> gekozen;
    for (auto* rij : vm->zoekresultaten()->Als<PersoonRij>())
        if (rij->isGeselecteerd()) gekozen.push_back(rij->naam().toStdString());
    EXPECT_EQ(gekozen, (std::vector<std::string>{"Piet de Boer"}));
    EXPECT_FALSE(gevonden->isGeselecteerd());

    // Deleting Johanna takes both of her rows; the others stay.
    vm->setZoekterm(QString());
    const QPointer<PersoonRij> pietInGroep = Groep(*vm, familie)->personen()->Op<PersoonRij>(0);
    host.Antwoord = [](DialoogViewModel& dialoog) { dynamic_cast<BevestigDialogViewModel&>(dialoog).ja(); };
    vm->VerwijderPersoon(johanna);
    uitvoerder.VoerUitEnLever();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(inGroep.isNull());
    EXPECT_TRUE(gevonden.isNull());
    ASSERT_FALSE(pietInGroep.isNull());
    EXPECT_EQ(Groep(*vm, familie)->personen()->at(0), pietInGroep.data());
    EXPECT_TRUE(pietInGroep->isGeselecteerd());
}

TEST_F(PersonenLijstTest, ALockedFolderOpensOnlyAfterItsPinAndThenKeepsItsState)
{
    auto vm = Maak();
    MapGroep* groep = Groep(*vm, klienten);
    ASSERT_NE(groep, nullptr);
    EXPECT_TRUE(groep->isVergrendeld());

    pincodes->Antwoord[klienten->Id] = false;
    vm->WisselGroep(groep);
    uitvoerder.VoerUitEnLever();
    EXPECT_TRUE(Groep(*vm, klienten)->isVergrendeld());
    EXPECT_FALSE(Groep(*vm, klienten)->isOpen());

    pincodes->Antwoord[klienten->Id] = true;
    vm->WisselGroep(Groep(*vm, klienten));
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(pincodes->Gevraagd, (std::vector<int>{klienten->Id, klienten->Id}));
    groep = Groep(*vm, klienten);
    EXPECT_TRUE(groep->isOntgrendeld());
    EXPECT_FALSE(groep->isVergrendeld());
    EXPECT_TRUE(groep->isOpen());
    // Unlocked, its persons are found by searching.
    vm->setZoekterm(QStringLiteral("hanna"));
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Hanna Oud", "Johanna Visser"}));
    vm->setZoekterm(QString());

    // A reload keeps it open while it stays unlocked ...
    vm->Laad();
    uitvoerder.VoerUitEnLever();
    EXPECT_TRUE(Groep(*vm, klienten)->isOpen());
    // ... and closes it once the session locks it again, whatever it was before.
    sessie->Vergrendel(klienten->Id);
    vm->HerlaadGroepen();
    EXPECT_FALSE(Groep(*vm, klienten)->isOpen());
    EXPECT_TRUE(Groep(*vm, klienten)->isVergrendeld());
}

TEST_F(PersonenLijstTest, ChoosingAPersonDuringASearchOpensItsFoldersAndItsFirstNatalChart)
{
    auto composiet = kaarten->Maak(karel->Id, 900, 901); // lowest id, but not a natal chart
    auto tweede = kaarten->Maak(karel->Id);              // natal
    auto eerste = kaarten->Maak(karel->Id);              // natal, higher id
    auto zonne = kaarten->Maak(karel->Id);
    zonne->Type = ChartType::ZonneReturn;
    auto vm = Maak();
    vm->setZoekterm(QStringLiteral("karel"));
    ASSERT_EQ(vm->zoekresultaten()->Grootte(), 1u);

    vm->kiesPersoonCommand()->execute(QVariant::fromValue<QObject*>(vm->zoekresultaten()->at(0)));
    uitvoerder.VoerUitEnLever();

    EXPECT_EQ(vm->GeselecteerdePersoon(), karel);
    EXPECT_EQ(vm->geselecteerdePersoonNaam(), QStringLiteral("Karel Anker"));
    EXPECT_TRUE(vm->toonHoroscopen());
    // Natal charts first, then the others, each part by id.
    std::vector<int> ids;
    for (auto* rij : vm->horoscopenVanPersoon()->Als<KaartRij>()) ids.push_back(rij->Id());
    EXPECT_EQ(ids, (std::vector<int>{tweede->Id, eerste->Id, composiet->Id, zonne->Id}));
    EXPECT_EQ(geopend, (std::vector<int>{tweede->Id}));

    EXPECT_FALSE(vm->isZoekActief());
    EXPECT_TRUE(Groep(*vm, neven)->isOpen());
    EXPECT_TRUE(Groep(*vm, familie)->isOpen());
    bool gemarkeerd = false;
    for (auto* rij : Groep(*vm, neven)->personen()->Als<PersoonRij>()) gemarkeerd |= rij->isGeselecteerd();
    EXPECT_TRUE(gemarkeerd);

    // The close button hides the panel; the rows stay.
    vm->SluitHoroscopen();
    EXPECT_FALSE(vm->toonHoroscopen());
    EXPECT_EQ(vm->horoscopenVanPersoon()->Grootte(), 4u);
}

// The chosen person renamed elsewhere (persons management writes the name and the side bar
// reads its persons anew): the name above its charts and its row follow at once.
TEST_F(PersonenLijstTest, AReloadShowsTheNewNameOfTheChosenPerson)
{
    kaarten->Maak(karel->Id);
    auto vm = Maak();
    vm->VolgPersoon(karel->Id, {});
    uitvoerder.VoerUitEnLever();
    ASSERT_EQ(vm->geselecteerdePersoonNaam(), QStringLiteral("Karel Anker"));

    auto hernoemd = std::make_shared<vdv::Persoon>(*karel);
    hernoemd->Voornaam = "Carel";
    personen->Tabel.Voeg(hernoemd); // read anew, as the database hands out a new record
    QSignalSpy naam(vm.get(), &PersonenLijstViewModel::geselecteerdePersoonChanged);
    vm->Laad();
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(vm->geselecteerdePersoonNaam(), QStringLiteral("Carel Anker"));
    EXPECT_GE(naam.count(), 1);
    EXPECT_EQ(vm->GeselecteerdePersoon()->Id, karel->Id);
    bool gemarkeerd = false;
    for (auto* rij : Groep(*vm, neven)->personen()->Als<PersoonRij>())
        if (rij->persoonId() == karel->Id) {
            EXPECT_EQ(rij->naam(), QStringLiteral("Carel Anker"));
            gemarkeerd = rij->isGeselecteerd();
        }
    EXPECT_TRUE(gemarkeerd) << "still the chosen row";
}

TEST_F(PersonenLijstTest, APersonWithoutChartsOpensNothingAndLateRowsOfAnEarlierChoiceAreDropped)
{
    kaarten->Maak(johanna->Id);
    auto vanPiet = kaarten->Maak(piet->Id);
    auto vm = Maak();

    vm->KiesPersoon(zwerver);
    uitvoerder.VoerUitEnLever();
    EXPECT_FALSE(vm->toonHoroscopen());
    EXPECT_TRUE(geopend.empty());

    // Johanna's rows are still being read when Piet is chosen.
    vm->KiesPersoon(johanna);
    vm->KiesPersoon(piet);
    uitvoerder.VoerUitEnLever();
    ASSERT_EQ(vm->horoscopenVanPersoon()->Grootte(), 1u);
    EXPECT_EQ(vm->horoscopenVanPersoon()->Op<KaartRij>(0)->Id(), vanPiet->Id);
    EXPECT_EQ(geopend, (std::vector<int>{vanPiet->Id}));
}

TEST_F(PersonenLijstTest, ReloadingTheChartsOfAPersonWhoseFolderLockedAgainUnselects)
{
    sessie->Ontgrendel(klienten->Id);
    kaarten->Maak(anneke->Id);
    auto vm = Maak();
    vm->KiesPersoon(anneke);
    uitvoerder.VoerUitEnLever();
    ASSERT_TRUE(vm->toonHoroscopen());

    vm->HerlaadHoroscopenVanGeselecteerde(johanna->Id); // another person: nothing happens
    EXPECT_EQ(vm->GeselecteerdePersoon(), anneke);

    sessie->Vergrendel(klienten->Id);
    vm->HerlaadHoroscopenVanGeselecteerde();
    EXPECT_EQ(vm->GeselecteerdePersoon(), nullptr);
    EXPECT_FALSE(vm->toonHoroscopen());
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
}

TEST_F(PersonenLijstTest, DeletingAPersonIsAlwaysAskedAndAFolderWithAPinAsksItsPinToo)
{
    kaarten->Maak(piet->Id);
    sessie->Ontgrendel(klienten->Id);
    auto vm = Maak();
    vm->KiesPersoon(piet);
    uitvoerder.VoerUitEnLever();

    struct Geval {
        std::shared_ptr<vdv::Persoon> persoon;
        bool ja;
        std::optional<bool> pin; // none: no PIN may be asked
        bool verwijderd;
    };
    const std::vector<Geval> gevallen{
        {piet, false, std::nullopt, false},
        {anneke, true, false, false}, // unlocked, and still its PIN is asked
        {anneke, true, true, true},
        {piet, true, std::nullopt, true},
    };
    for (const auto& g : gevallen) {
        host.Antwoord = [ja = g.ja](DialoogViewModel& dialoog) {
            auto& vraag = dynamic_cast<BevestigDialogViewModel&>(dialoog);
            ja ? vraag.ja() : vraag.nee();
        };
        pincodes->Gevraagd.clear();
        if (g.pin) pincodes->Antwoord[klienten->Id] = *g.pin;
        const auto getoond = host.Getoond.size();
        vm->VerwijderPersoon(g.persoon);
        uitvoerder.VoerUitEnLever();
        EXPECT_EQ(host.Getoond.size(), getoond + 1) << g.persoon->Voornaam;
        EXPECT_EQ(pincodes->Gevraagd.size(), g.pin ? 1u : 0u) << g.persoon->Voornaam;
        EXPECT_EQ(personen->GetById(g.persoon->Id) == nullptr, g.verwijderd) << g.persoon->Voornaam;
    }
    // Piet was selected: his chart rows went with him.
    EXPECT_EQ(vm->GeselecteerdePersoon(), nullptr);
    EXPECT_FALSE(vm->toonHoroscopen());
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()), (std::vector<std::string>{"Johanna Visser"}));
}

TEST_F(PersonenLijstTest, WithoutAWindowToAskInNoPersonIsDeleted)
{
    d.DialogHost = nullptr;
    auto vm = Maak();
    vm->VerwijderPersoon(piet);
    uitvoerder.VoerUitEnLever();
    EXPECT_NE(personen->GetById(piet->Id), nullptr);
}

TEST_F(PersonenLijstTest, ALanguageSwitchRenamesTheGroupWithoutFolder)
{
    auto vm = Maak();
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(vm->groepen()->Op<MapGroep>(0)->naam(), QStringLiteral("(No folder)"));
}

// A read that fails leaves the lists as they were and is written to the log at error level;
// whoever waits for the load hears of it.
TEST_F(PersonenLijstTest, AFailedReadIsLoggedAndHandedToWhoeverWaits)
{
    test::TijdelijkLog log;
    kaarten->Maak(johanna->Id);
    auto vm = Maak();
    kaarten->Tabel.Faal = true;
    vm->KiesPersoon(johanna);
    uitvoerder.VoerUitTotRust();
    EXPECT_TRUE(vm->horoscopenVanPersoon()->IsLeeg());
    EXPECT_TRUE(geopend.empty());
    EXPECT_NE(log.Tekst().find("[Personen] Horoscopen van de persoon laden mislukt"), std::string::npos) << log.Tekst();

    std::exception_ptr gehoord;
    bool gewacht = false;
    personen->Tabel.Faal = true;
    vm->Laad([&](std::exception_ptr f) {
        gewacht = true;
        gehoord = f;
    });
    EXPECT_TRUE(vm->isBezig());
    uitvoerder.VoerUitTotRust();
    EXPECT_TRUE(gewacht);
    EXPECT_TRUE(gehoord);
    EXPECT_FALSE(vm->isBezig());
    EXPECT_NE(log.Tekst().find("[ERROR]"), std::string::npos);
    EXPECT_NE(log.Tekst().find("[Personen] Zijbalk laden mislukt"), std::string::npos) << log.Tekst();
    EXPECT_EQ(Namen(vm->groepen()), (std::vector<std::string>{"[(Geen map)]", "[Familie]", "[Kliënten]"}));
    // The side bar says so; the next load that succeeds takes the line away.
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("Fout bij laden"));
    {
        // Written again in the language switched to.
        test::Taal en{"en"};
        EXPECT_EQ(vm->foutmelding(), QStringLiteral("Error loading"));
    }
    personen->Tabel.Faal = false;
    vm->Laad();
    uitvoerder.VoerUitTotRust();
    EXPECT_FALSE(vm->heeftFoutmelding());
}

// The persons of the in-memory store, whose whole list waits while the test holds it: the
// first step of a fill arrives while the second still reads.
class AfgeremdePersonen final : public IPersonRepository {
public:
    explicit AfgeremdePersonen(std::shared_ptr<IPersonRepository> binnen) : binnen_(std::move(binnen)) {}

    void Houd()
    {
        std::lock_guard slot(slot_);
        gehouden_ = true;
    }
    void LaatGaan()
    {
        {
            std::lock_guard slot(slot_);
            gehouden_ = false;
        }
        vrij_.notify_all();
    }

    std::vector<std::shared_ptr<vdv::Persoon>> GetAll(std::stop_token ct) override { return binnen_->GetAll(ct); }
    std::vector<std::shared_ptr<vdv::Persoon>> GetAllZonderHoroscopen(std::stop_token ct) override
    {
        std::unique_lock slot(slot_);
        vrij_.wait(slot, [this] { return !gehouden_; });
        slot.unlock();
        return binnen_->GetAllZonderHoroscopen(ct);
    }
    std::shared_ptr<vdv::Persoon> GetById(int id, std::stop_token ct) override { return binnen_->GetById(id, ct); }
    std::shared_ptr<vdv::Persoon> Add(std::shared_ptr<vdv::Persoon> p, std::stop_token ct) override
    {
        return binnen_->Add(std::move(p), ct);
    }
    std::shared_ptr<vdv::Persoon> AddMetKaart(std::shared_ptr<vdv::Persoon> p, std::shared_ptr<Radix> r,
                                              std::stop_token ct) override
    {
        return binnen_->AddMetKaart(std::move(p), std::move(r), ct);
    }
    void Update(const vdv::Persoon& p, std::stop_token ct) override { binnen_->Update(p, ct); }
    void Delete(int id, std::stop_token ct) override { binnen_->Delete(id, ct); }

private:
    std::shared_ptr<IPersonRepository> binnen_;
    std::mutex slot_;
    std::condition_variable vrij_;
    bool gehouden_ = false;
};

// A fill run on a thread of its own, its whole list held; the list goes and the thread ends
// with it, also when the test stops early.
struct GehoudenVulling {
    GehoudenVulling(AfgeremdePersonen& personen, std::function<void()> werk) : Personen(personen)
    {
        Personen.Houd();
        Draad = std::thread(std::move(werk));
    }
    ~GehoudenVulling() { LaatGaan(); }
    void LaatGaan()
    {
        Personen.LaatGaan();
        if (Draad.joinable()) Draad.join();
    }
    AfgeremdePersonen& Personen;
    std::thread Draad;
};

// A fill shows the page the tree shows first before it has read every person: the group
// headers (the group without folder too, whose persons come with the rest) and the persons
// of the groups open on it. A search typed meanwhile waits for every person.
TEST_F(PersonenLijstTest, TheFirstPageArrivesBeforeEveryPersonAndASearchWaitsForThem)
{
    auto rem = std::make_shared<AfgeremdePersonen>(personen);
    d.Personen = rem;
    auto vm = std::make_unique<PersonenLijstViewModel>(d);
    vm->setZoekDebounceMs(0);
    vm->Laad();
    GehoudenVulling vulling(*rem, uitvoerder.Neem());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm->groepen()->IsLeeg(); }));
    EXPECT_TRUE(vm->isBezig());
    EXPECT_EQ(Namen(vm->regels()), (std::vector<std::string>{"[(Geen map)]", "[Familie]", "[Kliënten]"}));
    EXPECT_TRUE(Groep(*vm, nullptr)->personen()->IsLeeg());
    vm->setZoekterm(QStringLiteral("piet"));
    EXPECT_TRUE(vm->zoekresultaten()->IsLeeg());

    vulling.LaatGaan();
    uitvoerder.Lever();
    EXPECT_FALSE(vm->isBezig());
    EXPECT_EQ(Namen(vm->zoekresultaten()), (std::vector<std::string>{"Piet de Boer"}));
    vm->setZoekterm(QString());
    EXPECT_EQ(Namen(Groep(*vm, nullptr)->personen()), (std::vector<std::string>{"Zeno Zwerver"}));
}

TEST_F(PersonenLijstTest, AReloadShowsTheOpenGroupsOfItsFirstPageFirst)
{
    auto rem = std::make_shared<AfgeremdePersonen>(personen);
    d.Personen = rem;
    auto vm = Maak();
    vm->WisselGroep(Groep(*vm, familie));
    Persoon("Anton", "Aalders", familie->Id);
    Persoon("Bert", "Bakker", neven->Id);
    vm->Laad();
    GehoudenVulling vulling(*rem, uitvoerder.Neem());
    // Familie is open: its persons, Anton among them, are on the first page; the closed
    // subfolder Neven shows its header only.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Namen(vm->regels()).size() == 7; }));
    EXPECT_TRUE(vm->isBezig());
    EXPECT_EQ(Namen(vm->regels()),
              (std::vector<std::string>{"[(Geen map)]", "[Familie]", "Anton Aalders", "Piet de Boer", "Johanna Visser",
                                        "[Neven]", "[Kliënten]"}));
    vulling.LaatGaan();
    uitvoerder.Lever();
    EXPECT_FALSE(vm->isBezig());
    vm->WisselGroep(Groep(*vm, neven));
    EXPECT_EQ(Namen(Groep(*vm, neven)->personen()), (std::vector<std::string>{"Karel Anker", "Bert Bakker"}));
}

// A folder locked while a fill read (a restored database locks them all): what it read is
// not shown, and the side bar fills anew.
TEST_F(PersonenLijstTest, AFillThatAFolderLockOvertookPublishesNothingAndFillsAnew)
{
    auto vm = std::make_unique<PersonenLijstViewModel>(d);
    vm->Laad();
    uitvoerder.VoerUit();
    sessie->Vergrendel(klienten->Id);
    Persoon("Anton", "Aalders", familie->Id);
    uitvoerder.Lever();
    EXPECT_TRUE(vm->groepen()->IsLeeg());
    EXPECT_TRUE(vm->isBezig());
    ASSERT_EQ(uitvoerder.Wachtend(), 1u);
    uitvoerder.VoerUitTotRust();
    EXPECT_FALSE(vm->isBezig());
    EXPECT_EQ(Namen(Groep(*vm, familie)->personen()),
              (std::vector<std::string>{"Anton Aalders", "Piet de Boer", "Johanna Visser"}));
}

} // namespace
} // namespace vdv
