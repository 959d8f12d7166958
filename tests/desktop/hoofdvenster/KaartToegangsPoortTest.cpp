// The main window's chart access gate on fakes: what the caller gets, what the status line
// and the log say, and when the side bar and the active chart are touched.
#include "desktop/hoofdvenster/KaartToegangsPoort.h"

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// The orchestrator's request is the real one over fake repositories and a scripted PIN
// service; the test can make it fail or lock the session while the "dialogs" are open.
class NepOrchestrator final : public ISecurityOrchestrator {
public:
    // All four are shared with the fixture, so a folder or lock changed by a test is seen by this
    // orchestrator's requests as well.
    NepOrchestrator(std::shared_ptr<test::GeheugenKaarten> k, std::shared_ptr<test::GeheugenPersonen> p,
                    std::shared_ptr<test::GeheugenMappen> m, std::shared_ptr<BeveiligingSessie> s)
        : kaarten(std::move(k)), personen(std::move(p)), mappen(std::move(m)), sessie(std::move(s))
    {
    }

    std::shared_ptr<const VrijgegevenKaart> VraagKaartToegang(const std::shared_ptr<Radix>& kaart,
                                                              std::stop_token ct) override
    {
        // Comes before the real request, so a scripted failure reads nothing and asks no PIN. The
        // pointer is kept, and later requests fail too until a test sets it back to null.
        if (Fout) std::rethrow_exception(Fout);
        auto bewijs = VrijgegevenKaart::VraagAan(kaart, kaarten, personen, mappen, sessie, pincodes, nullptr, ct);
        // Locking after VraagAan has returned hands out a proof that is not null but has already
        // lapsed. Locking before it would test a different case, a request made on a locked
        // session.
        if (VergrendelTijdensAanvraag) sessie->VergrendelAlles();
        return bewijs;
    }
    bool IsNogGeldig(const VrijgegevenKaart& bewijs) override { return bewijs.IsNogGeldig(*sessie); }
    std::function<bool(PersoonMap&)> MaakPincodeVerificatie() override
    {
        // The returned function holds this, so it must not be called after the orchestrator is
        // gone.
        return [this](PersoonMap& m) { return pincodes.VerifieerPincode(m, {}); };
    }
    MasterBeheerResultaat BeheerMaster(std::stop_token) override { return MasterBeheerResultaat::Geannuleerd; }
    void VergrendelSessie() override { sessie->VergrendelAlles(); }
    std::shared_ptr<IBeveiligingSessie> Sessie() override { return sessie; }

    std::shared_ptr<test::GeheugenKaarten> kaarten;
    std::shared_ptr<test::GeheugenPersonen> personen;
    std::shared_ptr<test::GeheugenMappen> mappen;
    std::shared_ptr<BeveiligingSessie> sessie;
    // Initialised from the member sessie, so it has to stay declared below it; members are built
    // in order of declaration.
    test::GescriptePincodes pincodes{sessie};
    std::exception_ptr Fout;
    bool VergrendelTijdensAanvraag = false;
};

// Work waits in uitvoerder until VoerAllesUit runs it, which lets a test change something between
// a call and its answer. Calls to the window land in gebeurd in order, status texts in statussen.
// The members are public because the failure table reaches them through a reference to this base
// class, which protected access would refuse inside a TEST_F body.
class KaartToegangsPoortTest : public ::testing::Test {
public:
    // The callbacks capture this and touch fields only when called, so each gate built with them
    // must go before the fixture does.
    KaartToegangsPoort::Venster Venster()
    {
        KaartToegangsPoort::Venster v;
        // The text is turned into words here, so the list keeps the language that applied when the
        // status was set.
        v.ZetStatus = [this](const FoutTekst& t) { statussen.push_back(t.Tekst()); };
        v.HerlaadZijbalkHoroscopen = [this](KaartToegangsPoort::Afgerond klaar) {
            gebeurd.push_back("zijbalk");
            // Answers at once, within the call. A null zijbalkFout reports success, anything else
            // a failed reload.
            klaar(zijbalkFout);
        };
        v.HuidigeMoment = [this](KaartToegangsPoort::Afgerond klaar) {
            gebeurd.push_back("huidig moment");
            // Fails on each call, so the recovery test needs no setup of its own to see an error.
            klaar(std::make_exception_ptr(std::runtime_error("bezig")));
        };
        // Reads the field at the moment of the call, so a test can swap the active chart while a
        // check is still queued.
        v.ActieveKaart = [this] { return actief; };
        v.WisActieveKaart = [this] {
            gebeurd.push_back("wis");
            actief = nullptr;
        };
        v.VernieuwActieveKaart = [this](KaartToegangsPoort::Bewijs b) {
            gebeurd.push_back("vernieuw");
            actief = std::move(b);
        };
        return v;
    }
    // Loops until nothing waits, because a step that runs may queue the next one.
    void VoerAllesUit()
    {
        while (uitvoerder.Wachtend() > 0) uitvoerder.VoerUitEnLever();
    }
    // The caller's answer: nothing yet, a null proof, or a proof.
    std::optional<KaartToegangsPoort::Bewijs> Vraag(const std::shared_ptr<Radix>& kaart)
    {
        std::optional<KaartToegangsPoort::Bewijs> antwoord;
        poort.VraagKaartToegang(kaart, [&](KaartToegangsPoort::Bewijs b) {
            // Recorded next to the window's calls so that a test can compare the order, such as
            // the side bar before the answer.
            gebeurd.push_back("antwoord");
            antwoord = std::move(b);
        });
        // The callback writes to a local by reference, so the queue must be emptied before this
        // returns.
        VoerAllesUit();
        return antwoord;
    }
    std::optional<KaartToegangsPoort::Bewijs> VraagOpId(int id)
    {
        std::optional<KaartToegangsPoort::Bewijs> antwoord;
        // Unlike Vraag, this leaves no "antwoord" in gebeurd.
        poort.VraagKaartToegangOpId(id, [&](KaartToegangsPoort::Bewijs b) { antwoord = std::move(b); });
        VoerAllesUit();
        return antwoord;
    }
    // Stored as a folder's PincodeHash, which makes it a folder with a PIN. The answer to the
    // question is scripted apart from it: without an entry in pincodes.Antwoord the PIN is
    // accepted.
    static std::string Pincode() { return "pbkdf2$1000$c2FsdA==$a2V5"; }

    test::Taal taal{"nl"};
    std::shared_ptr<test::GeheugenKaarten> kaarten = std::make_shared<test::GeheugenKaarten>();
    std::shared_ptr<test::GeheugenPersonen> personen = std::make_shared<test::GeheugenPersonen>();
    std::shared_ptr<test::GeheugenMappen> mappen = std::make_shared<test::GeheugenMappen>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    std::shared_ptr<NepOrchestrator> orchestrator =
        std::make_shared<NepOrchestrator>(kaarten, personen, mappen, sessie);
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder uitvoerder;
    std::vector<QString> statussen;
    std::vector<std::string> gebeurd;
    std::exception_ptr zijbalkFout;
    KaartToegangsPoort::Bewijs actief;
    // Stays the last member: it is built after everything it is given, and destroyed before the
    // fields its window callbacks write to.
    KaartToegangsPoort poort{orchestrator, kaarten, personen, mappen, logger, uitvoerder, Venster()};
};

TEST_F(KaartToegangsPoortTest, ARefusedPinGivesNothingWithTheNoAccessStatus)
{
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Anna", map)->Id);
    // Keyed by folder id. Without this line the scripted PIN would be accepted and the request
    // would succeed.
    orchestrator->pincodes.Antwoord[map] = false;

    const auto antwoord = Vraag(kaart);

    // A refusal is still an answer: the callback must have run, with a null proof, and not be left
    // waiting.
    ASSERT_TRUE(antwoord.has_value());
    EXPECT_EQ(*antwoord, nullptr);
    EXPECT_EQ(statussen, std::vector<QString>{"Geen toegang: de pincode van een betrokken map is niet bevestigd."});
    EXPECT_EQ(logger->Lijnen(),
              std::vector<std::string>{"INFO [Pincode] Navigatie geblokkeerd, radixId=" + std::to_string(kaart->Id)});
    EXPECT_NE(logger->Regels()[0].Lid.find("VraagKaartToegang"), std::string::npos)
        << "the line names the operation: " << logger->Regels()[0].Lid;
}

TEST_F(KaartToegangsPoortTest, TheSideBarIsReloadedBeforeTheProofOnlyWhenAPinWasAsked)
{
    const int open = mappen->Maak("Open")->Id;
    const int prive = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto zonderPin = kaarten->Maak(personen->Maak("Bram", open)->Id);
    const auto metPin = kaarten->Maak(personen->Maak("Cees", prive)->Id);

    const auto eerste = Vraag(zonderPin);
    ASSERT_TRUE(eerste && *eerste);
    EXPECT_FALSE((*eerste)->HeeftMapOntgrendeld());
    EXPECT_EQ(gebeurd, std::vector<std::string>{"antwoord"});

    // Drops the first request's "antwoord", so the comparison below shows the order within the
    // second request alone.
    gebeurd.clear();
    const auto tweede = Vraag(metPin);
    ASSERT_TRUE(tweede && *tweede);
    EXPECT_TRUE((*tweede)->HeeftMapOntgrendeld());
    EXPECT_EQ(gebeurd, (std::vector<std::string>{"zijbalk", "antwoord"}));
    EXPECT_TRUE(statussen.empty());

    // A side bar that fails to reload is logged; the proof still comes.
    zijbalkFout = std::make_exception_ptr(std::runtime_error("lijst weg"));
    // The second request left the folder unlocked. Without this lock no PIN would be asked, the
    // side bar would not be reloaded, and its error would never show up.
    sessie->VergrendelAlles();
    const auto derde = Vraag(metPin);
    EXPECT_TRUE(derde && *derde);
    EXPECT_EQ(logger->Met("ERROR", "[Pincode] Zijbalk verversen na ontgrendelen mislukt").size(), 1u);
}

TEST_F(KaartToegangsPoortTest, AProofThatLapsedDuringTheRequestGivesNothingAndLeavesTheStatus)
{
    // This person has no folder, so no PIN can be refused and the lapse comes from the flag alone.
    const auto kaart = kaarten->Maak(personen->Maak("Dora")->Id);
    orchestrator->VergrendelTijdensAanvraag = true;
    const auto antwoord = Vraag(kaart);
    ASSERT_TRUE(antwoord.has_value());
    EXPECT_EQ(*antwoord, nullptr);
    // This sets a lapsed proof apart from a refused PIN, which does set a status.
    EXPECT_TRUE(statussen.empty());
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Bewijs verlopen tijdens de aanvraag, radixId=").size(), 1u);
}

TEST_F(KaartToegangsPoortTest, FailuresBecomeAStatusAndAnErrorLineNeverAnError)
{
    struct Case {
        const char* wat;
        // Takes the fixture so that a case can arrange its own failure just before asking, after
        // the loop has reset the previous one.
        std::function<std::optional<KaartToegangsPoort::Bewijs>(KaartToegangsPoortTest&)> vraag;
        QString status;
        std::string niveau;
        std::string regel;
    };
    const Case cases[] = {
        {"an id without a chart", [](auto& t) { return t.VraagOpId(4711); }, "Fout bij laden: Niet gevonden", "WARN",
         "[Pincode] Kaart niet gevonden voor de poort, radixId=4711"},
        {"reading by id fails",
         [](auto& t) {
             t.kaarten->Tabel.Faal = true;
             return t.VraagOpId(1);
         },
         "Fout bij laden", "ERROR", "[Pincode] Kaart lezen voor de poort mislukt, radixId=1"},
        {"the request fails",
         [](auto& t) {
             t.orchestrator->Fout = std::make_exception_ptr(IoFout("schijf kwijt"));
             return t.Vraag(t.kaarten->Maak(t.personen->Maak("Eva")->Id));
         },
         "Fout bij laden", "ERROR", "[Pincode] Kaartpoort mislukt, radixId="},
    };
    for (const Case& c : cases) {
        KaartToegangsPoortTest& t = *this;
        // The status list is compared as a whole, so a text left by an earlier case would make the
        // next one fail.
        t.statussen.clear();
        t.logger->Wis();
        // The second case leaves the chart table failing, while the third has to make a chart of
        // its own.
        t.kaarten->Tabel.Faal = false;
        t.orchestrator->Fout = nullptr;
        const auto antwoord = c.vraag(t);
        ASSERT_TRUE(antwoord.has_value()) << c.wat;
        EXPECT_EQ(*antwoord, nullptr) << c.wat;
        EXPECT_EQ(t.statussen, std::vector<QString>{c.status}) << c.wat;
        // Met finds a line by part of its text. The third case therefore stops at "radixId=", as
        // its id is only known once the case has made the chart.
        const auto regels = t.logger->Met(c.niveau, c.regel);
        ASSERT_EQ(regels.size(), 1u) << c.wat;
        // A missing chart is a warning without an exception; the two real failures carry theirs
        // into the log.
        EXPECT_EQ(regels[0].HeeftFout, c.niveau == "ERROR") << c.wat;
    }
}

TEST_F(KaartToegangsPoortTest, StatusTextsFollowTheLanguageOfTheMoment)
{
    // Takes over from the fixture's Dutch for this scope. The gate was built under Dutch, so
    // English here shows that the text is chosen when the status is set.
    test::Taal engels("en");
    VraagOpId(99);
    EXPECT_EQ(statussen, std::vector<QString>{"Error loading: Not found"});
}

// After a change of folders or PINs: a chart that is still open to the session stays active,
// under a new proof when the change let its proof lapse (a PIN set, replaced or removed on any
// folder locks that folder, and a lock lets every proof lapse); a chart that can no longer be
// reached goes.
TEST_F(KaartToegangsPoortTest, AfterAFolderChangeTheActiveChartStaysUnderAFreshProofOrGoes)
{
    poort.WisActieveKaartAlsNietMeerToegankelijk({});
    VoerAllesUit();
    EXPECT_TRUE(gebeurd.empty()) << "no active chart, nothing to do";
    EXPECT_EQ(uitvoerder.Wachtend(), 0u);

    const int familie = mappen->Maak("Familie")->Id;
    const int werk = mappen->Maak("Werk")->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Fons", familie)->Id);
    // The gate only hands over the proof; making it the active one is left to the caller, here by
    // hand. The optional can be read directly because Vraag has already run the queue.
    actief = *Vraag(kaart);
    ASSERT_TRUE(actief);
    const auto eerste = actief;
    gebeurd.clear();

    poort.WisActieveKaartAlsNietMeerToegankelijk({});
    VoerAllesUit();
    EXPECT_TRUE(gebeurd.empty()) << "still reachable under the same proof";
    // Compares the proof objects themselves: an equal chart under a new proof would fail here.
    EXPECT_EQ(actief, eerste);

    // Another folder got a PIN and was locked: the proof lapsed, the chart is still open.
    mappen->GetById(werk)->PincodeHash = Pincode();
    sessie->Vergrendel(werk);
    ASSERT_EQ(actief->Kaart(), nullptr) << "a lapsed proof gives nothing of its chart";
    bool klaar = false;
    poort.WisActieveKaartAlsNietMeerToegankelijk([&] { klaar = true; });
    VoerAllesUit();
    EXPECT_TRUE(klaar);
    // The proof is replaced in one step, without a "wis" in between that would leave the window
    // without a chart.
    EXPECT_EQ(gebeurd, std::vector<std::string>{"vernieuw"});
    ASSERT_TRUE(actief);
    EXPECT_FALSE(poort.IsBewijsVerlopen(*actief));
    ASSERT_TRUE(actief->Kaart());
    EXPECT_EQ(actief->Kaart()->Id, kaart->Id);
    EXPECT_TRUE(orchestrator->pincodes.Gevraagd.empty()) << "nothing to ask: its folder is open";
    EXPECT_TRUE(statussen.empty());

    // Its own folder got a PIN and is locked: it goes, without a PIN being asked.
    gebeurd.clear();
    mappen->GetById(familie)->PincodeHash = Pincode();
    sessie->Vergrendel(familie);
    poort.WisActieveKaartAlsNietMeerToegankelijk({});
    VoerAllesUit();
    EXPECT_EQ(gebeurd, std::vector<std::string>{"wis"});
    // Gevraagd is not cleared in this test, so empty here means that no PIN was asked since its
    // start.
    EXPECT_TRUE(orchestrator->pincodes.Gevraagd.empty());
    EXPECT_EQ(logger
                  ->Met("INFO", "[Pincode] Actieve kaart niet meer toegankelijk na een mapwijziging, radixId=" +
                                    std::to_string(kaart->Id))
                  .size(),
              1u);

    // A check whose answer comes after another chart became active leaves that one alone.
    const auto ander = *Vraag(kaarten->Maak(personen->Maak("Hein")->Id));
    ASSERT_TRUE(ander);
    actief = *Vraag(kaarten->Maak(personen->Maak("Gert", familie)->Id)); // its PIN is given
    ASSERT_TRUE(actief);
    // Makes Gert's chart unreachable, so the check below would end in "wis" if the active chart
    // stayed the same.
    sessie->Vergrendel(familie);
    gebeurd.clear();
    poort.WisActieveKaartAlsNietMeerToegankelijk({});
    // Must stand between the call and VoerAllesUit: the check has started for Gert's chart, and
    // its answer finds Hein's.
    actief = ander;
    VoerAllesUit();
    EXPECT_TRUE(gebeurd.empty());
    EXPECT_EQ(actief, ander);

    gebeurd.clear();
    // Hein's chart is still active, but the lock above let its proof lapse, so the gate has to
    // look again and meets the failing folder table.
    mappen->Tabel.Faal = true;
    poort.WisActieveKaartAlsNietMeerToegankelijk({});
    VoerAllesUit();
    EXPECT_EQ(gebeurd, std::vector<std::string>{"wis"}) << "an error counts as unreachable";
    EXPECT_EQ(logger->Met("ERROR", "kaart gewist").size(), 1u);
}

// A screen that keeps the proof it was opened with and draws its chart's label each time
// it is shown: after the session is locked it can show nothing of the chart.
TEST_F(KaartToegangsPoortTest, AScreenHoldingAnOldProofShowsNothingOnceTheSessionIsLocked)
{
    struct Scherm {
        KaartToegangsPoort::Bewijs bewijs;
        std::string Toon() const
        {
            // Asks the proof again at each drawing and keeps the chart only for that one. A screen
            // that stored the chart itself would go on showing it after a lock.
            const auto kaart = bewijs->Kaart();
            return kaart ? kaart->Label + " (" + bewijs->DragerNaam() + ")" : std::string();
        }
    };
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Gijs", map)->Id);
    kaart->Label = "Geboortekaart Gijs";
    Scherm scherm{*Vraag(kaart)};
    ASSERT_TRUE(scherm.bewijs);
    EXPECT_EQ(scherm.Toon(), "Geboortekaart Gijs (Gijs)");

    // Locks the session that the gate and the proof are judged by; the screen itself is told
    // nothing.
    orchestrator->VergrendelSessie();

    EXPECT_TRUE(poort.IsBewijsVerlopen(*scherm.bewijs));
    EXPECT_EQ(scherm.Toon(), "");
}

TEST_F(KaartToegangsPoortTest, RecoveryShowsTheLiveChartAndSwallowsItsError)
{
    bool klaar = false;
    poort.HerstelNaVerlopenBewijs([&] { klaar = true; });
    // Holds without running the queue, since the window's fake answers at once. It also shows that
    // the caller is called back although the live chart failed.
    EXPECT_TRUE(klaar);
    EXPECT_EQ(gebeurd, std::vector<std::string>{"huidig moment"});
    EXPECT_EQ(logger->Met("ERROR", "[Pincode] Huidige moment tonen na een verlopen bewijs mislukt").size(), 1u);
}

TEST_F(KaartToegangsPoortTest, AnAnswerThatArrivesAfterTheGateWentIsDropped)
{
    const auto kaart = kaarten->Maak(personen->Maak("Hans")->Id);
    bool beantwoord = false;
    {
        KaartToegangsPoort kort{orchestrator, kaarten, personen, mappen, logger, uitvoerder, Venster()};
        // The request is still queued when the scope ends and the gate is destroyed. The executor
        // belongs to the fixture and lives on, so the work can still run below.
        kort.VraagKaartToegang(kaart, [&](KaartToegangsPoort::Bewijs) { beantwoord = true; });
    }
    VoerAllesUit();
    EXPECT_FALSE(beantwoord);
}

} // namespace
} // namespace vdv
