// The chart access proof: who a chart involves, which PINs are asked in which order, and
// how long a proof holds.
#include "services/beveiliging/VrijgegevenKaart.h"

#include "core/base/Fouten.h"
#include "services/beveiliging/BeveiligingSessie.h"
#include "support/GeheugenRepositories.h"
#include "support/GescriptePincodes.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace vdv {
namespace {

// Holds in-memory tables, a logger, a session and scripted PIN answers for one test. The tests
// fill the tables, ask for a proof and then look at three things: the proof, the folders that were
// asked and the outcome line in the log.
class KaartToegang : public ::testing::Test {
protected:
    std::shared_ptr<const VrijgegevenKaart> VraagAan(const std::shared_ptr<Radix>& kaart)
    {
        return VrijgegevenKaart::VraagAan(kaart, kaarten, personen, mappen, sessie, pincodes, logger);
    }
    // Picks the INFO lines of the chart gate out of the log, so other lines, such as those about
    // folders being unlocked, do not disturb the comparison.
    std::vector<std::string> Uitkomsten() const
    {
        std::vector<std::string> uit;
        for (const auto& r : logger->Met("INFO", "Kaartpoort")) uit.push_back(r.Tekst);
        return uit;
    }
    static std::string Pincode() { return "pbkdf2$1000$c2FsdA==$a2V5"; }

    std::shared_ptr<test::GeheugenPersonen> personen = std::make_shared<test::GeheugenPersonen>();
    std::shared_ptr<test::GeheugenKaarten> kaarten = std::make_shared<test::GeheugenKaarten>();
    std::shared_ptr<test::GeheugenMappen> mappen = std::make_shared<test::GeheugenMappen>();
    std::shared_ptr<test::VastleggendeLogger> logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<BeveiligingSessie> sessie = std::make_shared<BeveiligingSessie>();
    // Declared after the session because members are initialised in order of declaration and this
    // one is built from it. It keeps that first session, even when a test later puts another one
    // in the field.
    test::GescriptePincodes pincodes{sessie};
};

TEST_F(KaartToegang, AChartOutsidePinFoldersIsReleasedWithoutAsking)
{
    const int open = mappen->Maak("Open")->Id;
    const auto zonderMap = kaarten->Maak(personen->Maak("Anna")->Id);
    const auto inOpenMap = kaarten->Maak(personen->Maak("Bram", open)->Id);
    // One person has no folder and the other a folder without a PIN. Both give the same outcome:
    // one person involved, no folder asked and a proof that unlocked nothing.
    for (const auto& kaart : {zonderMap, inOpenMap}) {
        logger->Wis();
        const auto bewijs = VraagAan(kaart);
        ASSERT_TRUE(bewijs);
        EXPECT_FALSE(bewijs->HeeftMapOntgrendeld());
        EXPECT_EQ(bewijs->Kaart(), kaart);
        EXPECT_EQ(Uitkomsten(), std::vector<std::string>{"[Pincode] Kaartpoort: radixId=" + std::to_string(kaart->Id) +
                                                         ", personen=1, mappen gevraagd=0, uitkomst=vrijgegeven"});
    }
    // Checked after the loop, so it covers both charts.
    EXPECT_TRUE(pincodes.Gevraagd.empty());
}

// A person in an inner PIN folder inside an outer PIN folder, both locked: the outer one
// is asked first; a refusal stops at once and keeps what was unlocked before it.
TEST_F(KaartToegang, NestedPinFoldersAreAskedOutermostFirstAndARefusalStopsAtOnce)
{
    // The scripted answer for each folder, followed by what must come of it: the folders asked in
    // order, whether a proof is given, the end of the log line and whether the outer folder stays
    // unlocked.
    struct Case {
        const char* wat;
        bool buitenJuist;
        bool binnenJuist;
        std::vector<std::string> gevraagd; // "buiten", "binnen"
        bool vrijgegeven;
        const char* uitkomst;
        bool buitenOntgrendeld;
    };
    const Case cases[] = {
        {"both right", true, true, {"buiten", "binnen"}, true, "mappen gevraagd=2, uitkomst=vrijgegeven", true},
        {"outer refused", false, true, {"buiten"}, false, "mappen gevraagd=1, uitkomst=geweigerd", false},
        {"inner refused", true, false, {"buiten", "binnen"}, false, "mappen gevraagd=2, uitkomst=geweigerd", true},
    };
    for (const Case& c : cases) {
        // Each case needs a locked start, so it gets a new session with PIN answers tied to that
        // same session. The fixture's own answers still belong to the first session, which is why
        // the request below is written out and does not go through the helper. The tables do carry
        // over, but every case adds new folders.
        auto s = std::make_shared<BeveiligingSessie>();
        sessie = s;
        test::GescriptePincodes p(s);
        logger->Wis();
        const int buiten = mappen->Maak("Buiten", {}, Pincode())->Id;
        const int binnen = mappen->Maak("Binnen", buiten, Pincode())->Id;
        const auto kaart = kaarten->Maak(personen->Maak("Cees", binnen)->Id);
        p.Antwoord = {{buiten, c.buitenJuist}, {binnen, c.binnenJuist}};

        const auto bewijs = VrijgegevenKaart::VraagAan(kaart, kaarten, personen, mappen, s, p, logger);

        std::vector<std::string> gevraagd;
        for (int id : p.Gevraagd) gevraagd.push_back(id == buiten ? "buiten" : "binnen");
        EXPECT_EQ(gevraagd, c.gevraagd) << c.wat;
        EXPECT_EQ(bewijs != nullptr, c.vrijgegeven) << c.wat;
        if (bewijs) {
            EXPECT_TRUE(bewijs->HeeftMapOntgrendeld()) << c.wat;
        }
        // A refusal is logged as well, and each request leaves exactly one outcome line however
        // many folders it asked about.
        ASSERT_EQ(Uitkomsten().size(), 1u) << c.wat;
        EXPECT_NE(Uitkomsten()[0].find(std::string(", personen=1, ") + c.uitkomst), std::string::npos)
            << c.wat << ": " << Uitkomsten()[0];
        // With the inner folder refused, the outer one was already answered correctly and stays
        // unlocked, so a next request need not ask for it again.
        EXPECT_EQ(s->IsOntgrendeld(buiten), c.buitenOntgrendeld) << c.wat;
    }
}

TEST_F(KaartToegang, TwoParentChartsOfOnePersonAskThatPersonsFolderOnce)
{
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const int dora = personen->Maak("Dora", map)->Id;
    const auto geboorte = kaarten->Maak(dora);
    const auto tweede = kaarten->Maak(dora);
    // The composite has its own person without a folder, and both of its parent charts belong to
    // Dora. That makes two persons and one PIN folder, although three charts are visited.
    const auto composiet = kaarten->Maak(personen->Maak("Samen")->Id, geboorte->Id, tweede->Id);

    const auto bewijs = VraagAan(composiet);

    ASSERT_TRUE(bewijs);
    EXPECT_EQ(pincodes.Gevraagd, std::vector<int>{map});
    EXPECT_EQ(Uitkomsten()[0], "[Pincode] Kaartpoort: radixId=" + std::to_string(composiet->Id) +
                                   ", personen=2, mappen gevraagd=1, uitkomst=vrijgegeven");
    ASSERT_TRUE(bewijs->Bron1() && bewijs->Bron2());
    EXPECT_EQ(bewijs->Bron1()->Kaart(), geboorte);
    EXPECT_EQ(bewijs->Bron2()->DragerNaam(), "Dora");
    // The folder was opened during this request, but the proof of the parent chart does not report
    // that; the proof of the composite is the one to ask.
    EXPECT_FALSE(bewijs->Bron1()->HeeftMapOntgrendeld());
}

TEST_F(KaartToegang, AParentChartCycleIsCutWhereTheChartRepeats)
{
    const int eva = personen->Maak("Eva")->Id;
    const int fons = personen->Maak("Fons")->Id;
    const auto ouder = kaarten->Maak(fons);
    const auto composiet = kaarten->Maak(eva, ouder->Id);
    // This can be set only now, since the id of the composite is not known until it has been
    // stored. The cycle then runs from composite to parent and back to the composite.
    ouder->OuderRadix1Id = composiet->Id; // the parent names the composite as its own parent

    const auto bewijs = VraagAan(composiet);

    ASSERT_TRUE(bewijs);
    ASSERT_TRUE(bewijs->Bron1());
    EXPECT_EQ(bewijs->Bron1()->Kaart(), ouder);
    EXPECT_FALSE(bewijs->Bron1()->Bron1()) << "the composite is not followed a second time";
    const auto betrokken = VrijgegevenKaart::BetrokkenPersonen(composiet, kaarten, personen);
    // Each person is listed once, the composite's own person first and then the parent's. The
    // empty second member means that the person is in no folder.
    EXPECT_EQ(betrokken, (std::vector<BetrokkenPersoon>{{eva, std::nullopt}, {fons, std::nullopt}}));
}

// The folder has a PIN of its own, but entering it would not help: a folder whose parent is
// missing counts as hidden. The gate therefore asks nothing, and logs an outcome that differs from
// a refused PIN.
TEST_F(KaartToegang, APersonBelowAMissingFolderStaysClosedWithoutADialog)
{
    // The person's folder hangs below a folder that no longer exists.
    const int wees = mappen->Maak("Wees", 404, Pincode())->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Gijs", wees)->Id);
    EXPECT_FALSE(VraagAan(kaart));
    EXPECT_TRUE(pincodes.Gevraagd.empty());
    EXPECT_NE(Uitkomsten()[0].find("mappen gevraagd=0, uitkomst=dicht na vragen"), std::string::npos);
}

TEST_F(KaartToegang, AnyLockLapsesEveryEarlierProofAndALapsedProofGivesNothing)
{
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto ouder = kaarten->Maak(personen->Maak("Hans", map)->Id);
    const auto kaart = kaarten->Maak(personen->Maak("Ilse")->Id, ouder->Id);
    // The chart itself belongs to Ilse, who has no folder. Its proof still depends on the folder
    // of Hans, because his chart is its parent.
    const auto bewijs = VraagAan(kaart);
    ASSERT_TRUE(bewijs);

    sessie->Ontgrendel(77);
    EXPECT_TRUE(bewijs->IsNogGeldig()) << "unlocking more never lapses a proof";
    EXPECT_EQ(bewijs->DragerNaam(), "Ilse");

    // This closes nothing that was open, but it does move the session's generation. A proof given
    // under an earlier generation lapses, whichever folder was locked.
    sessie->Vergrendel(1234); // a folder that was never unlocked, unrelated to the chart
    EXPECT_FALSE(bewijs->IsNogGeldig(*sessie));
    // A screen that kept the proof and tries to show its chart gets nothing of it.
    EXPECT_EQ(bewijs->Kaart(), nullptr);
    EXPECT_EQ(bewijs->Drager(), nullptr);
    EXPECT_EQ(bewijs->DragerNaam(), "");
    EXPECT_EQ(bewijs->Bron1(), nullptr);
    // The id still answers after the lapse, so a screen can tell which chart to request again.
    EXPECT_EQ(bewijs->KaartId(), kaart->Id);

    const auto nieuw = VraagAan(kaart);
    ASSERT_TRUE(nieuw) << "the folder is still unlocked, so nothing is asked";
    // The flag tells whether this request opened a folder, not whether the chart depends on one.
    // The folder was already open here, so it is false.
    EXPECT_FALSE(nieuw->HeeftMapOntgrendeld());
    sessie->VergrendelAlles();
    EXPECT_FALSE(nieuw->IsNogGeldig());
}

// This question takes no source of PINs, so a closed folder simply gives false. Unlocking the
// folder in the session is enough to change the answer.
TEST_F(KaartToegang, ReachabilityIsAnsweredWithoutAsking)
{
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Joke", map)->Id);
    EXPECT_FALSE(VrijgegevenKaart::IsToegankelijk(kaart, kaarten, personen, mappen, sessie));
    sessie->Ontgrendel(map);
    EXPECT_TRUE(VrijgegevenKaart::IsToegankelijk(kaart, kaarten, personen, mappen, sessie));
    // Neither this chart nor person 999 is in the tables. With nobody involved there is no folder
    // that could keep the chart closed.
    const auto zonderPersoon = std::make_shared<Radix>();
    zonderPersoon->PersoonId = 999;
    EXPECT_TRUE(VrijgegevenKaart::IsToegankelijk(zonderPersoon, kaarten, personen, mappen, sessie))
        << "a chart without a person record involves nobody";
    EXPECT_TRUE(pincodes.Gevraagd.empty());
}

TEST_F(KaartToegang, ALentCacheSavesEveryReadOfASecondChartOfTheSamePerson)
{
    const int kees = personen->Maak("Kees")->Id;
    const auto eerste = kaarten->Maak(kees);
    const auto tweede = kaarten->Maak(kees);
    const auto wees = std::make_shared<Radix>();
    wees->Id = 500;
    wees->PersoonId = 4040; // no such person
    BetrokkenenCache cache;
    // These two calls fill the cache, one with a person who exists and one with a person who does
    // not. The read counts are taken after them, so from there on any further read shows up as a
    // difference.
    VrijgegevenKaart::BetrokkenPersonen(eerste, kaarten, personen, {}, &cache);
    VrijgegevenKaart::BetrokkenPersonen(wees, kaarten, personen, {}, &cache);
    const int personenGelezen = personen->Tabel.Lezingen;
    const int kaartenGelezen = kaarten->Tabel.Lezingen;

    // This chart was not looked at before, but its person was, and it has no parent charts to
    // fetch. It can be answered without reading either table.
    EXPECT_EQ(VrijgegevenKaart::BetrokkenPersonen(tweede, kaarten, personen, {}, &cache),
              (std::vector<BetrokkenPersoon>{{kees, std::nullopt}}));
    EXPECT_TRUE(VrijgegevenKaart::BetrokkenPersonen(wees, kaarten, personen, {}, &cache).empty());
    EXPECT_EQ(personen->Tabel.Lezingen, personenGelezen) << "a stored 'not found' is used as well";
    EXPECT_EQ(kaarten->Tabel.Lezingen, kaartenGelezen);
}

TEST_F(KaartToegang, AReadFailureEndsTheRequestAndUnlocksNothing)
{
    const int map = mappen->Maak("Prive", {}, Pincode())->Id;
    const auto kaart = kaarten->Maak(personen->Maak("Lot", map)->Id);
    mappen->Tabel.Faal = true;
    // The error reaches the caller as an exception. Returning null would make a failed read look
    // like a refused PIN.
    EXPECT_THROW(VraagAan(kaart), IoFout);
    EXPECT_FALSE(sessie->IsOntgrendeld(map));
    EXPECT_TRUE(pincodes.Gevraagd.empty());

    std::stop_source stop;
    stop.request_stop();
    // The read failure is switched off first, so that the exception below can only come from the
    // stop request, which was made before the call.
    mappen->Tabel.Faal = false;
    EXPECT_THROW(
        VrijgegevenKaart::VraagAan(kaart, kaarten, personen, mappen, sessie, pincodes, logger, stop.get_token()),
        GeannuleerdFout);
}

TEST_F(KaartToegang, MissingArgumentsAreNamed)
{
    const auto kaart = kaarten->Maak(personen->Maak("Mia")->Id);
    // Returns the name of the argument that was objected to, or a fixed text when nothing was
    // thrown, so a missing check shows up as a readable difference. Exceptions of another type are
    // not caught and fail the test. That text is spelled out as a std::string because the returns
    // of a lambda must deduce to one type.
    auto naam = [](auto&& f) {
        try {
            f();
        } catch (const ArgumentFout& e) {
            return e.ParamNaam();
        }
        return std::string("<geen fout>");
    };
    // The null pointer becomes an empty shared pointer in the helper, so the request itself has to
    // notice it.
    EXPECT_EQ(naam([&] { VraagAan(nullptr); }), "kaart");
    EXPECT_EQ(naam([&] { VrijgegevenKaart::BetrokkenPersonen(kaart, nullptr, personen); }), "radices");
    EXPECT_EQ(naam([&] { VrijgegevenKaart::BetrokkenPersonen(kaart, kaarten, nullptr); }), "personen");
    EXPECT_EQ(naam([&] { VrijgegevenKaart::IsToegankelijk(kaart, kaarten, personen, mappen, nullptr); }), "sessie");
}

TEST(BetrokkenPersoon, EqualByBothMembersAndPrintedWithTheirNames)
{
    EXPECT_EQ((BetrokkenPersoon{3, 4}), (BetrokkenPersoon{3, 4}));
    EXPECT_NE((BetrokkenPersoon{3, 4}), (BetrokkenPersoon{3, std::nullopt}));
    EXPECT_EQ((BetrokkenPersoon{3, std::nullopt}), (BetrokkenPersoon{3, std::nullopt}));
    std::ostringstream met, zonder;
    met << BetrokkenPersoon{3, 4};
    zonder << BetrokkenPersoon{3, std::nullopt};
    EXPECT_EQ(met.str(), "BetrokkenPersoon { PersoonId = 3, MapId = 4 }");
    // An absent folder prints as nothing, which leaves two spaces before the closing brace.
    EXPECT_EQ(zonder.str(), "BetrokkenPersoon { PersoonId = 3, MapId =  }");
    // The bindings follow the order of the members: 5 is the person and 6 the folder, hence 11.
    const auto [persoon, map] = BetrokkenPersoon{5, 6};
    EXPECT_EQ(persoon + *map, 11);
}

} // namespace
} // namespace vdv
