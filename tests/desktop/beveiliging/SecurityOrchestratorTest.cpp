// The security orchestrator on a user database in a temporary folder: chart access through
// the real PIN dialogs (answered by a script), and managing the master password.
#include "desktop/beveiliging/SecurityOrchestrator.h"

#include "composition/DatabaseOpstart.h"
#include "core/security/Base64.h"
#include "core/security/MasterWachtwoordHelper.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/beveiliging/BeveiligingsOpzet.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::Draaiboek;
using testhulp::Escape;
using testhulp::Typ;

// The management dialog: the current password, then the new one twice.
Draaiboek::Stap Wijzig(const char* huidig, const char* nieuw)
{
    // The step runs later, after this function has returned, so it holds copies of the two raw
    // pointers. That is sound for string literals, which live as long as the program; a pointer
    // into a temporary string would dangle.
    return [huidig, nieuw](DialoogViewModel& d) {
        // A cast to a reference throws std::bad_cast when another kind of dialog is open, so a
        // step never types into the wrong one.
        auto& b = dynamic_cast<MasterWachtwoordBeherenDialogViewModel&>(d);
        b.setHuidig(QString::fromUtf8(huidig));
        b.setNieuw(QString::fromUtf8(nieuw));
        b.setBevestiging(QString::fromUtf8(nieuw));
        b.wijzigen();
    };
}

// The repositories, session, clock, dialog host and script come from the second base class. Bases
// are constructed before members, so the member initialisers below can already use them.
class SecurityOrchestratorTest : public ::testing::Test, protected testhulp::BeveiligingsOmgeving {
protected:
    // Giving at least one parent makes the chart a composite; without parents the type keeps its
    // default. Use the returned chart, because its Id is what later charts refer to as a parent.
    std::shared_ptr<Radix> Kaart(int persoonId, std::optional<int> ouder1 = {}, std::optional<int> ouder2 = {})
    {
        auto r = std::make_shared<Radix>();
        r->PersoonId = persoonId;
        r->Label = "Kaart";
        r->OuderRadix1Id = ouder1;
        r->OuderRadix2Id = ouder2;
        if (ouder1 || ouder2) r->Type = ChartType::Composiet;
        return radices->Add(r);
    }
    int Persoon(const std::string& naam, std::optional<int> mapId)
    {
        // The type needs its namespace here, because inside the class the plain name finds this
        // method.
        auto p = std::make_shared<vdv::Persoon>();
        p->Voornaam = naam;
        p->MapId = mapId;
        return personen->Add(p)->Id;
    }
    std::shared_ptr<const VrijgegevenKaart> VraagAan(const std::shared_ptr<Radix>& kaart)
    {
        return testhulp::OpWerkdraad([&] { return orchestrator.VraagKaartToegang(kaart); });
    }
    MasterBeheerResultaat Beheer()
    {
        return testhulp::OpWerkdraad([&] { return orchestrator.BeheerMaster(); });
    }
    // The folder names in the titles of the PIN dialogs shown, in order.
    std::vector<std::string> GevraagdeMappen() const
    {
        std::vector<std::string> uit;
        // Casting to a pointer gives null for other dialogs, so messages and the management dialog
        // are skipped.
        for (const auto& d : host.Getoond)
            if (auto* p = dynamic_cast<PincodeInvoerDialogViewModel*>(d.get())) uit.push_back(p->kop().toStdString());
        return uit;
    }

    test::Taal taal{"nl"};
    // This must stay declared above the orchestrator: members are initialised in declaration order
    // and the orchestrator's initialiser uses it. Both get the same session, host and clock, so a
    // PIN accepted in a dialog counts for the orchestrator too.
    std::shared_ptr<DesktopPincodeDialogService> pincode = std::make_shared<DesktopPincodeDialogService>(
        mappen, beveiliging, sessie, logger, host, WerkPool::Gedeeld(), klok);
    SecurityOrchestrator orchestrator{
        {personen, radices, mappen, beveiliging, pincode, sessie, logger}, host, WerkPool::Gedeeld(), klok};
};

TEST_F(SecurityOrchestratorTest, NestedPinFoldersAreAskedOutermostFirstThroughTheDialogs)
{
    const int buiten = Map("Buiten", std::nullopt, "1111")->Id;
    const int binnen = Map("Binnen", buiten, "2222")->Id;
    const auto kaart = Kaart(Persoon("Anna", binnen));
    // Each added script serves one dialog. The PINs differ, so asking the inner folder first would
    // type 1111 where 2222 is needed.
    draaiboek.Voeg({Typ("1111")});
    draaiboek.Voeg({Typ("2222")});

    const auto bewijs = VraagAan(kaart);

    ASSERT_TRUE(bewijs);
    EXPECT_TRUE(bewijs->HeeftMapOntgrendeld());
    EXPECT_EQ(GevraagdeMappen(), (std::vector<std::string>{"Beveiligde map: Buiten", "Beveiligde map: Binnen"}));
    EXPECT_TRUE(sessie->IsOntgrendeld(buiten) && sessie->IsOntgrendeld(binnen));
}

TEST_F(SecurityOrchestratorTest, ARefusedOuterPinStopsBeforeTheInnerOne)
{
    const int buiten = Map("Buiten", std::nullopt, "1111")->Id;
    const int binnen = Map("Binnen", buiten, "2222")->Id;
    const auto kaart = Kaart(Persoon("Bram", binnen));
    draaiboek.Voeg({Escape()});

    EXPECT_FALSE(VraagAan(kaart));
    EXPECT_EQ(GevraagdeMappen(), std::vector<std::string>{"Beveiligde map: Buiten"});
    // The count in the log is of folders asked, not folders locked: two are locked here, but the
    // refusal comes at the first.
    EXPECT_EQ(logger->Met("INFO", "mappen gevraagd=1, uitkomst=geweigerd").size(), 1u);
}

TEST_F(SecurityOrchestratorTest, TwoParentChartsOfOnePersonAskTheirFolderOnceAndACycleEnds)
{
    const int map = Map("Prive", std::nullopt, "1111")->Id;
    const int cees = Persoon("Cees", map);
    const auto eerste = Kaart(cees);
    const auto tweede = Kaart(cees);
    // The composite's own person has no folder, so a PIN request can only come from the parents.
    // Both parents belong to Cees, and one PIN has to cover them.
    const auto composiet = Kaart(Persoon("Samen", std::nullopt), eerste->Id, tweede->Id);
    // The first parent names the composite as its own parent.
    eerste->OuderRadix1Id = composiet->Id;
    // The loop can only be closed afterwards, because the composite gets its Id when it is added,
    // and it needs the parents' Ids first.
    radices->Update(*eerste);
    draaiboek.Voeg({Typ("1111")});

    const auto bewijs = VraagAan(composiet);

    ASSERT_TRUE(bewijs);
    EXPECT_EQ(GevraagdeMappen(), std::vector<std::string>{"Beveiligde map: Prive"});
    EXPECT_EQ(bewijs->Bron2()->DragerNaam(), "Cees");
    // The path composite, first parent, composite ends here: the repeated chart is left out as a
    // null source, so code that walks the sources must expect null.
    EXPECT_EQ(bewijs->Bron1()->Bron1(), nullptr);
}

TEST_F(SecurityOrchestratorTest, LockingTheSessionLapsesEveryEarlierProof)
{
    const auto kaart = Kaart(Persoon("Dora", std::nullopt));
    // No script is needed, since a person without a folder causes no PIN request.
    const auto bewijs = VraagAan(kaart);
    ASSERT_TRUE(bewijs);
    EXPECT_TRUE(orchestrator.IsNogGeldig(*bewijs));
    orchestrator.VergrendelSessie();
    EXPECT_FALSE(orchestrator.IsNogGeldig(*bewijs));
    // The lock also reaches the proof object itself: a holder that skips the validity check gets
    // null instead of the chart.
    EXPECT_EQ(bewijs->Kaart(), nullptr);
}

TEST_F(SecurityOrchestratorTest, TheCheckHandedToScreensAsksOnlyForALockedFolder)
{
    auto map = Map("Prive", std::nullopt, "1111");
    const auto controleer = orchestrator.MaakPincodeVerificatie();
    draaiboek.Voeg({Typ("1111")});
    // The first call uses up the only scripted PIN. The second has to get its answer from the
    // session, which the count of one dialog below confirms.
    EXPECT_TRUE(testhulp::OpWerkdraad([&] { return controleer(*map); }));
    EXPECT_TRUE(testhulp::OpWerkdraad([&] { return controleer(*map); }));
    EXPECT_EQ(host.Getoond.size(), 1u);
}

TEST_F(SecurityOrchestratorTest, AFirstMasterPasswordIsStoredAsASaltedKey)
{
    draaiboek.Voeg({[](DialoogViewModel& d) {
        auto& m = dynamic_cast<MasterInstellenDialogViewModel&>(d);
        m.setNieuw("Twaalf tekens!");
        m.setBevestiging("Twaalf tekens!");
        m.ok();
    }});

    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Ingesteld);

    const auto rij = beveiliging->Get();
    ASSERT_TRUE(rij && rij->MasterWachtwoordHash && rij->MasterWachtwoordSalt);
    // The sizes are of the decoded bytes; as Base64 text they would be 44 and 24 characters.
    EXPECT_EQ(Base64::ProbeerDecodeer(*rij->MasterWachtwoordHash)->size(), 32u);
    EXPECT_EQ(Base64::ProbeerDecodeer(*rij->MasterWachtwoordSalt)->size(), 16u);
    EXPECT_EQ(rij->Iteraties, 600000);
    // The iteration count is read from the row and not repeated as a constant, so this also shows
    // that the row holds everything needed to verify the password.
    EXPECT_TRUE(MasterWachtwoordHelper::Verifieer("Twaalf tekens!", *rij->MasterWachtwoordHash,
                                                  *rij->MasterWachtwoordSalt, rij->Iteraties));
    // Searching for the first word alone also catches a log line that holds only part of the
    // password.
    for (const auto& r : logger->Regels()) {
        EXPECT_EQ(r.Tekst.find("Twaalf"), std::string::npos) << r.Tekst;
        EXPECT_EQ(r.Tekst.find(*rij->MasterWachtwoordHash), std::string::npos) << r.Tekst;
    }
}

TEST_F(SecurityOrchestratorTest, WrongCurrentPasswordsCountAtOnceAndANewPasswordClearsThem)
{
    ZetMaster("Het oude wachtwoord");
    // No real count is -1, so the check after the dialog also fails if the third step never runs.
    int naTweede = -1;
    // All four steps act on one dialog. The third types nothing but reads the database between
    // attempts, proving that failures are stored while the dialog is still open.
    draaiboek.Voeg({Wijzig("fout een", "Nieuw en lang genoeg"), Wijzig("fout twee", "Nieuw en lang genoeg"),
                    [&](DialoogViewModel&) {
                        const auto r = beveiliging->Get();
                        naTweede = r->MasterMislukt;
                        EXPECT_FALSE(r->MasterVergrendeldTot.has_value());
                    },
                    Wijzig("Het oude wachtwoord", "Nieuw en lang genoeg")});

    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Gewijzigd);

    EXPECT_EQ(naTweede, 2);
    const auto rij = beveiliging->Get();
    EXPECT_EQ(rij->MasterMislukt, 0);
    EXPECT_TRUE(MasterWachtwoordHelper::Verifieer("Nieuw en lang genoeg", *rij->MasterWachtwoordHash,
                                                  *rij->MasterWachtwoordSalt, rij->Iteraties));
}

TEST_F(SecurityOrchestratorTest, ThreeWrongCurrentPasswordsLockTheManagementFor30Seconds)
{
    ZetMaster("Het oude wachtwoord");
    draaiboek.Voeg({Wijzig("a", "Nieuw en lang genoeg"), Wijzig("b", "Nieuw en lang genoeg"),
                    Wijzig("c", "Nieuw en lang genoeg"), Escape()});
    // The third failure leaves the dialog open, and Escape then makes the result a cancellation.
    // The lock-out shows as a result only at the next call.
    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Geannuleerd);
    // Exact equality requires the clock to stand still between the third failure and this line.
    EXPECT_EQ(beveiliging->Get()->MasterVergrendeldTot, Nu().AddSeconds(30));

    QString bericht;
    // During the lock-out the dialog that opens is a message, not the management dialog; the cast
    // would throw otherwise.
    draaiboek.Voeg({[&](DialoogViewModel& d) {
        auto& b = dynamic_cast<BerichtDialogViewModel&>(d);
        bericht = b.bericht();
        b.ok();
    }});
    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Geblokkeerd);
    EXPECT_TRUE(bericht.startsWith("Master vergrendeld tot ")) << bericht.toStdString();

    *tijd = Nu().AddSeconds(31).Ticks();
    // The clock now stands 31 seconds after the failure, one second past the end of the lock-out.
    draaiboek.Voeg({Escape()});
    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Geannuleerd) << "after the lock-out the dialog opens again";
}

TEST_F(SecurityOrchestratorTest, RemovingTheMasterPasswordHidesTheForgottenPinButton)
{
    ZetMaster("Het oude wachtwoord");
    draaiboek.Voeg({[](DialoogViewModel& d) {
        auto& b = dynamic_cast<MasterWachtwoordBeherenDialogViewModel&>(d);
        b.setHuidig("Het oude wachtwoord");
        b.verwijderen();
    }});
    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Verwijderd);
    // Removal takes away the whole row, so readers of the settings must expect null and not just
    // empty fields.
    EXPECT_EQ(beveiliging->Get(), nullptr);

    const auto kaart = Kaart(Persoon("Eva", Map("Prive", std::nullopt, "1111")->Id));
    // Starting at true makes the last check fail if the PIN dialog never opens.
    bool vergeten = true;
    draaiboek.Voeg(
        {[&](DialoogViewModel& d) { vergeten = dynamic_cast<PincodeInvoerDialogViewModel&>(d).vergetenZichtbaar(); },
         Escape()});
    VraagAan(kaart);
    EXPECT_FALSE(vergeten);
}

TEST_F(SecurityOrchestratorTest, WithoutAMainWindowNothingCanBeManaged)
{
    // No script is added, as no dialog is expected. The result is the same value as during a
    // lock-out, so callers can't tell the two apart by it.
    host.HeeftEigenaar = false;
    EXPECT_EQ(Beheer(), MasterBeheerResultaat::Geblokkeerd);
    EXPECT_EQ(beveiliging->Get(), nullptr);
}

// Built from the program's services, every orchestrator shares the one session: a lock
// through one lapses the proofs issued through another.
TEST(BeveiligingsDiensten, OrchestratorsOfOneProgramShareItsSession)
{
    // Declared first and so destroyed last: the folder outlives the services that keep their
    // database in it.
    test::TijdelijkeMap map;
    auto platform = std::make_shared<test::TestPlatform>(map.Pad());
    auto opstart = DatabaseOpstart::Start(platform, std::make_shared<test::VastleggendeLogger>());
    testhulp::GescripteDialogHost host;
    const auto eerste = BeveiligingsDiensten::Maak(*opstart.Diensten, host, WerkPool::Gedeeld());
    const auto tweede = BeveiligingsDiensten::Maak(*opstart.Diensten, host, WerkPool::Gedeeld());
    // This compares shared pointers, so it demands the very same session object and not one in an
    // equal state.
    EXPECT_EQ(eerste.Orchestrator->Sessie(), opstart.Diensten->Geef<IBeveiligingSessie>());

    auto persoon = std::make_shared<Persoon>();
    persoon->Voornaam = "Anna";
    auto kaart = std::make_shared<Radix>();
    kaart->PersoonId = opstart.Diensten->Geef<IPersonRepository>()->Add(persoon)->Id;
    // The variable is replaced by the chart that the repository returns, and access is then
    // requested for that one.
    kaart = opstart.Diensten->Geef<IRadixRepository>()->Add(kaart);
    const auto bewijs = testhulp::OpWerkdraad([&] { return eerste.Orchestrator->VraagKaartToegang(kaart); });
    ASSERT_TRUE(bewijs);
    tweede.Orchestrator->VergrendelSessie();
    EXPECT_FALSE(eerste.Orchestrator->IsNogGeldig(*bewijs));
}

} // namespace
} // namespace vdv
