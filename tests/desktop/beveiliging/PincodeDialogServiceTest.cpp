// The PIN dialog service on a user database in a temporary folder, with the dialogs
// answered by a script: what is asked, what is written when, and what the session unlocks.
#include "core/base/Fouten.h"
#include "desktop/beveiliging/BeveiligingsOpzet.h"
#include "desktop/beveiliging/DesktopPincodeDialogService.h"
#include "desktop/beveiliging/MasterResetDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"

#include <ctime>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::Draaiboek;
using testhulp::Escape;
using testhulp::Typ;

// Runs DesktopPincodeDialogService against a real database while scripts answer its dialogs. A
// test queues one list of steps per expected dialog, in the order of showing, before it calls the
// service; the call waits on a thread of its own while the test's thread serves the dialogs. Steps
// run when no check is busy, so a step after a typed password sees that check's result. Outcomes
// are then read from the database, the session and the log, with lock-out times reckoned from a
// clock that stands still.
Draaiboek::Stap TypMaster(const char* wachtwoord)
{
    return [wachtwoord](DialoogViewModel& d) {
        auto& m = dynamic_cast<MasterResetDialogViewModel&>(d);
        m.setWachtwoord(QString::fromUtf8(wachtwoord));
        m.bevestig();
    };
}
// Takes the way out of the PIN dialog, after which the service shows another dialog, so a further
// script has to be queued for that one. The cast throws if the dialog shown is not the PIN dialog.
Draaiboek::Stap Vergeten()
{
    return [](DialoogViewModel& d) { dynamic_cast<PincodeInvoerDialogViewModel&>(d).vergeten(); };
}
// Returns its argument unchanged; the parameter type turns a lambda into a Stap, so it can stand
// in a braced list beside Typ and Escape.
Draaiboek::Stap Kijk(std::function<void(DialoogViewModel&)> f)
{
    return f;
}

// HH:mm:ss of a universal moment in the machine's local time, through the C library.
std::string LokaleTijd(DateTime utc)
{
    // Ticks since the Unix epoch divided down to whole seconds; the fraction is dropped, which the
    // HH:mm:ss text would not show anyway.
    const std::time_t t = (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm lokaal{};
    localtime_r(&t, &lokaal);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &lokaal);
    return buf;
}

// The environment is a base class, so its repositories, session, host and clock exist before
// dienst is built from them.
class PincodeDialogServiceTest : public ::testing::Test, protected testhulp::BeveiligingsOmgeving {
protected:
    // Waits until the service is done, so the scripts must be queued beforehand and must end in a
    // closed dialog. An exception from the service comes out here, through the future.
    bool Verifieer(const std::shared_ptr<PersoonMap>& map, std::stop_token ct = {})
    {
        return testhulp::OpWerkdraad([&] { return dienst->VerifieerPincode(*map, ct); });
    }
    // Reads through a new repository, so a test compares with what is stored and not with the
    // object it holds.
    std::shared_ptr<PersoonMap> Vers(int id) const { return MapRepository(db.factory).GetById(id); }
    int Getoond() const { return static_cast<int>(host.Getoond.size()); }

    test::Taal taal{"nl"};
    std::shared_ptr<DesktopPincodeDialogService> dienst = std::make_shared<DesktopPincodeDialogService>(
        mappen, beveiliging, sessie, logger, host, WerkPool::Gedeeld(), klok);
};

// The failure count only grows until a success or a reset; the lock-out follows the new
// total: none below 3, 30 s from 3, 5 min from 6, 1 h from 10, from the moment of the
// failure (the fixed clock). Each failure is written as it is typed.
TEST_F(PincodeDialogServiceTest, WrongPinsAreWrittenAtOnceAndLockTheFolderByTheTotal)
{
    struct Case {
        const char* wat;
        int opgeslagen;
        int fout;
        int totaal;
        std::optional<int> seconden;
    };
    // The cases sit on both sides of the thresholds: 2 + 1 = 3 gives 30 seconds and 4 + 1 = 5
    // still does, 5 + 1 = 6 gives 5 minutes, 9 + 1 = 10 gives an hour, and 15 gives no more than
    // that.
    const Case cases[] = {
        {"two wrong on a clean folder", 0, 2, 2, std::nullopt},
        {"the third failure", 2, 1, 3, 30},
        {"the fifth failure", 4, 1, 5, 30},
        {"the sixth failure", 5, 1, 6, 5 * 60},
        {"the ninth failure", 8, 1, 9, 5 * 60},
        {"the tenth failure", 9, 1, 10, 60 * 60},
        {"every failure after ten", 14, 1, 15, 60 * 60},
    };
    for (const Case& c : cases) {
        auto map = Map(c.wat, std::nullopt, "2468");
        map->PincodeMislukt = c.opgeslagen;
        // An earlier lock-out that has run out: the dialog opens for entry.
        if (c.opgeslagen >= 3) map->PincodeVergrendeldTot = Nu().AddSeconds(-1);
        mappen->Update(*map);
        // The log is searched for exactly one line per case, so lines of earlier cases must not be
        // left in it.
        logger->Wis();
        int naEerste = -1;
        bool dialoogVergrendeld = false;
        QString vergrendeldTekst;
        // The look at the database runs once the first check has finished, with the dialog still
        // open. The -1 would remain if that step were skipped.
        std::vector<Draaiboek::Stap> stappen{
            Typ("1111"), Kijk([&](DialoogViewModel&) { naEerste = Vers(map->Id)->PincodeMislukt; })};
        // Starts at 1 because the first wrong PIN is already in the list: with fout at 2 this adds
        // one more.
        for (int i = 1; i < c.fout; ++i) stappen.push_back(Typ("1357"));
        stappen.push_back(Kijk([&](DialoogViewModel& d) {
            auto& p = dynamic_cast<PincodeInvoerDialogViewModel&>(d);
            dialoogVergrendeld = p.vergrendeld();
            vergrendeldTekst = p.vergrendeldTekst();
            EXPECT_EQ(p.invoerActief(), !p.vergrendeld()) << c.wat;
        }));
        // A lock-out does not close the dialog, so without this step the service would keep
        // waiting for it.
        stappen.push_back(Escape());
        draaiboek.Voeg(std::move(stappen));

        EXPECT_FALSE(Verifieer(map)) << c.wat;

        EXPECT_EQ(naEerste, c.opgeslagen + 1) << c.wat << ": written while the dialog was still open";
        const auto na = Vers(map->Id);
        EXPECT_EQ(na->PincodeMislukt, c.totaal) << c.wat;
        if (c.seconden) {
            EXPECT_EQ(na->PincodeVergrendeldTot, Nu().AddSeconds(*c.seconden)) << c.wat;
            EXPECT_EQ(vergrendeldTekst.toStdString(),
                      "Map vergrendeld tot " + LokaleTijd(Nu().AddSeconds(*c.seconden)) + ".")
                << c.wat;
        } else {
            EXPECT_FALSE(na->PincodeVergrendeldTot.has_value()) << c.wat;
        }
        EXPECT_EQ(dialoogVergrendeld, c.seconden.has_value()) << c.wat;
        EXPECT_EQ(logger
                      ->Met("INFO", std::to_string(c.fout) + " foute poging(en); totaal mislukt=" +
                                        std::to_string(c.totaal) + ", mapId=" + std::to_string(map->Id))
                      .size(),
                  1u)
            << c.wat;
        EXPECT_FALSE(sessie->IsOntgrendeld(map->Id)) << c.wat;
    }
    EXPECT_TRUE(draaiboek.Onverwacht.empty());
}

// The stored count goes from 1 to 2 with the wrong PIN, one short of a lock-out, so the dialog
// still takes the right one, which sets it to 0.
TEST_F(PincodeDialogServiceTest, ARightPinClearsEarlierFailuresAndUnlocksTheFolder)
{
    auto map = Map("Familie", std::nullopt, "2468");
    map->PincodeMislukt = 1;
    mappen->Update(*map);
    draaiboek.Voeg({Typ("1111"), Typ("2468")});

    EXPECT_TRUE(Verifieer(map));

    const auto na = Vers(map->Id);
    EXPECT_EQ(na->PincodeMislukt, 0) << "the wrong PIN before the right one is not kept";
    EXPECT_FALSE(na->PincodeVergrendeldTot.has_value());
    EXPECT_TRUE(sessie->IsOntgrendeld(map->Id));
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Verificatie gelukt, mapId=" + std::to_string(map->Id)).size(), 1u);
    EXPECT_EQ(*na->PincodeHash, *map->PincodeHash) << "a current-form hash stays as it is";
}

TEST_F(PincodeDialogServiceTest, AnOldFormHashIsReplacedAfterTheRightPin)
{
    auto map = Map("Oud");
    // The folder id is part of the hashed text, so the row has to be added first and the hash
    // written in a second step.
    map->PincodeHash = testhulp::OudeHash(map->Id, "8080");
    mappen->Update(*map);
    draaiboek.Voeg({Typ("8080")});

    EXPECT_TRUE(Verifieer(map));

    const auto na = Vers(map->Id);
    ASSERT_TRUE(na->PincodeHash.has_value());
    EXPECT_TRUE(na->PincodeHash->starts_with("pbkdf2$600000$")) << *na->PincodeHash;
    EXPECT_TRUE(PincodeHelper::Verifieer(map->Id, "8080", *na->PincodeHash));
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Hash opgewaardeerd naar PBKDF2 v2, mapId=").size(), 1u);

    // The next check verifies against the new hash and upgrades nothing.
    sessie->VergrendelAlles();
    logger->Wis();
    draaiboek.Voeg({Typ("8080")});
    // A folder still unlocked in the session would pass without a dialog, which is why the session
    // was locked again first. Now the typed PIN meets the new hash.
    EXPECT_TRUE(Verifieer(na));
    EXPECT_TRUE(logger->Met("INFO", "opgewaardeerd").empty());
    EXPECT_EQ(*Vers(map->Id)->PincodeHash, *na->PincodeHash);
}

TEST_F(PincodeDialogServiceTest, ClosingTheDialogAtOnceWritesNothing)
{
    auto map = Map("Stil", std::nullopt, "1212");
    // Storing the folder already went through the fixture's repositories and their tracker. This
    // service gets repositories with a tracker of its own, so a change seen there can come only
    // from the dialog.
    auto tracker = std::make_shared<DatabaseWijzigingTracker>();
    DesktopPincodeDialogService eigen(std::make_shared<MapRepository>(db.factory, logger, tracker),
                                      std::make_shared<BeveiligingRepository>(db.factory, tracker), sessie, logger,
                                      host, WerkPool::Gedeeld(), klok);
    draaiboek.Voeg({Escape()});

    EXPECT_FALSE(testhulp::OpWerkdraad([&] { return eigen.VerifieerPincode(*map); }));

    EXPECT_FALSE(tracker->IsGewijzigd());
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Dialog geannuleerd zonder invoer, mapId=").size(), 1u);
}

// No script is queued for the first call, as the session answers it. BevestigMetPincode passes
// over the session: it asks for the PIN although the folder is unlocked.
TEST_F(PincodeDialogServiceTest, AnUnlockedFolderPassesAVerificationButAConfirmationAsksAgain)
{
    auto map = Map("Open", std::nullopt, "4321");
    sessie->Ontgrendel(map->Id);

    EXPECT_TRUE(Verifieer(map));
    EXPECT_EQ(Getoond(), 0);
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Sessie-cache hit, mapId=").size(), 1u);

    draaiboek.Voeg({Typ("4321")});
    EXPECT_TRUE(testhulp::OpWerkdraad([&] { return dienst->BevestigMetPincode(*map); }));
    EXPECT_EQ(Getoond(), 1);
}

TEST_F(PincodeDialogServiceTest, AFolderWhosePinWasRemovedMeanwhileNeedsNoDialog)
{
    auto map = Map("Was beveiligd", std::nullopt, "4321");
    // The PIN is removed through a second object, so that map keeps its outdated hash when it is
    // handed to the service.
    auto vers = Vers(map->Id);
    vers->VerwijderPincode();
    mappen->Update(*vers);

    EXPECT_TRUE(Verifieer(map)) << "the folder in hand still has its PIN; the stored one has none";
    EXPECT_EQ(Getoond(), 0);
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Geen pincode vereist, mapId=").size(), 1u);
}

// The stored lock-out has 20 seconds left, a length the rule does not give, so the time shown must
// come from the stored row. The second dialog is a message, not the master-password box. The first
// script needs no Escape, as the forgotten-PIN choice ends that dialog itself.
TEST_F(PincodeDialogServiceTest, TheForgottenPinButtonShowsTheLockOutWhileTheMasterPasswordIsLocked)
{
    auto map = Map("Vergeten", std::nullopt, "1111");
    ZetMaster("Correct-paard-batterij", 3, Nu().AddSeconds(20));
    QString bericht;
    draaiboek.Voeg({Kijk([](DialoogViewModel& d) {
                        EXPECT_TRUE(dynamic_cast<PincodeInvoerDialogViewModel&>(d).vergetenZichtbaar());
                    }),
                    Vergeten()});
    draaiboek.Voeg({Kijk([&](DialoogViewModel& d) {
        auto& b = dynamic_cast<BerichtDialogViewModel&>(d);
        bericht = b.bericht();
        b.ok();
    })});

    EXPECT_FALSE(Verifieer(map));

    EXPECT_EQ(bericht.toStdString(), "Master vergrendeld tot " + LokaleTijd(Nu().AddSeconds(20)) + ".");
    EXPECT_TRUE(Vers(map->Id)->PincodeHash.has_value());
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Master-lockout actief, mapId=").size(), 1u);
}

// One script for the PIN dialog, one for the master-password dialog behind it. The wrong password
// brings the master count to 1, and the right one sets it back to 0.
TEST_F(PincodeDialogServiceTest, TheMasterPasswordRemovesAForgottenPinAndUnlocksTheFolder)
{
    auto map = Map("Vergeten", std::nullopt, "1111");
    ZetMaster("Correct-paard-batterij");
    draaiboek.Voeg({Vergeten()});
    draaiboek.Voeg({TypMaster("fout"), TypMaster("Correct-paard-batterij")});

    EXPECT_TRUE(Verifieer(map));

    const auto na = Vers(map->Id);
    EXPECT_FALSE(na->PincodeHash.has_value());
    EXPECT_EQ(na->PincodeMislukt, 0);
    EXPECT_TRUE(sessie->IsOntgrendeld(map->Id));
    EXPECT_EQ(beveiliging->Get()->MasterMislukt, 0) << "the wrong password before the right one is cleared";
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Master-reset gelukt, mapId=").size(), 1u);
}

// The three wrong passwords bring the count from 0 to 3 and lock the master for 30 seconds. The
// fourth entry starts no check, so the dialog stays idle and the script runs straight on to the
// look and Escape; the count staying at 3 confirms it.
TEST_F(PincodeDialogServiceTest, ThreeWrongMasterPasswordsLockTheMasterAndTheFolderKeepsItsPin)
{
    auto map = Map("Vergeten", std::nullopt, "1111");
    ZetMaster("Correct-paard-batterij");
    int naEerste = -1;
    bool vergrendeld = false;
    draaiboek.Voeg({Vergeten()});
    draaiboek.Voeg(
        {TypMaster("een"), Kijk([&](DialoogViewModel&) { naEerste = beveiliging->Get()->MasterMislukt; }),
         TypMaster("twee"), TypMaster("drie"), TypMaster("Correct-paard-batterij"),
         Kijk([&](DialoogViewModel& d) { vergrendeld = dynamic_cast<MasterResetDialogViewModel&>(d).vergrendeld(); }),
         Escape()});

    EXPECT_FALSE(Verifieer(map));

    EXPECT_EQ(naEerste, 1);
    EXPECT_TRUE(vergrendeld) << "the fourth, right password is not even checked";
    const auto master = beveiliging->Get();
    EXPECT_EQ(master->MasterMislukt, 3);
    EXPECT_EQ(master->MasterVergrendeldTot, Nu().AddSeconds(30));
    EXPECT_TRUE(Vers(map->Id)->PincodeHash.has_value());
    EXPECT_EQ(logger->Met("INFO", "[Pincode] Master-reset geannuleerd, mapId=").size(), 1u);
}

TEST_F(PincodeDialogServiceTest, ANewPinWarnsOnlyWithoutAMasterPasswordAndIsHashedForItsFolder)
{
    // The round without a master password has to come first, because the row ZetMaster stores
    // stays for the rest of the test. Folder 31 is not created: the service needs just the id for
    // the hash and hands the result back.
    for (bool master : {false, true}) {
        if (master) ZetMaster("Correct-paard-batterij");
        QString waarschuwing;
        draaiboek.Voeg({Kijk([&](DialoogViewModel& d) {
            auto& p = dynamic_cast<PincodeInstellenDialogViewModel&>(d);
            waarschuwing = p.waarschuwingTekst();
            p.setNieuw("5790");
            p.setBevestiging("5790");
            p.ok();
        })});
        const auto hash = testhulp::OpWerkdraad([&] { return dienst->VraagNieuwePincode(31); });
        ASSERT_TRUE(hash.has_value());
        EXPECT_TRUE(PincodeHelper::Verifieer(31, "5790", *hash));
        EXPECT_FALSE(PincodeHelper::Verifieer(32, "5790", *hash)) << "bound to its folder";
        EXPECT_EQ(waarschuwing.isEmpty(), master);
    }
    EXPECT_EQ(logger->Met("INFO", "[Pincode] VraagNieuwePincode gesloten, hash=ingesteld").size(), 2u);
    // Current-form hashes start with pbkdf2, so finding that text in a log line would mean a hash
    // had been logged.
    for (const auto& r : logger->Regels()) EXPECT_EQ(r.Tekst.find("pbkdf2"), std::string::npos) << r.Tekst;
}

// Replacing a PIN asks the current one first; the new hash starts without failures or
// lock-out, and the folder is closed again in the session.
TEST_F(PincodeDialogServiceTest, ReplacingAPinAsksTheCurrentOneAndStartsAfresh)
{
    auto map = Map("Vervangen", std::nullopt, "1111");
    map->PincodeMislukt = 2;
    mappen->Update(*map);
    // Even with the folder unlocked in the session, StelPincodeIn asks for the current PIN; the
    // cancelled first try ends there and leaves the hash as it was.
    sessie->Ontgrendel(map->Id);

    draaiboek.Voeg({Escape()});
    EXPECT_FALSE(testhulp::OpWerkdraad([&] { return dienst->StelPincodeIn(map->Id); }));
    EXPECT_EQ(*Vers(map->Id)->PincodeHash, *map->PincodeHash);
    EXPECT_EQ(Getoond(), 1) << "no new PIN without the current one";

    // Read after the cancelled try, so the rise checked below belongs to the replacement.
    const auto generatie = sessie->Generatie();
    draaiboek.Voeg({Typ("1111")});
    draaiboek.Voeg({Kijk([](DialoogViewModel& d) {
        auto& p = dynamic_cast<PincodeInstellenDialogViewModel&>(d);
        p.setNieuw("2222");
        p.setBevestiging("2222");
        p.ok();
    })});
    EXPECT_TRUE(testhulp::OpWerkdraad([&] { return dienst->StelPincodeIn(map->Id); }));

    const auto na = Vers(map->Id);
    EXPECT_TRUE(PincodeHelper::Verifieer(map->Id, "2222", *na->PincodeHash));
    EXPECT_EQ(na->PincodeMislukt, 0);
    EXPECT_FALSE(na->PincodeVergrendeldTot.has_value());
    EXPECT_FALSE(sessie->IsOntgrendeld(map->Id));
    EXPECT_GT(sessie->Generatie(), generatie) << "proofs issued before lapse";
}

// Two calls overlap here, so the test starts the threads and serves the events itself. The first
// script just notes its dialog and leaves it open, which holds the slot. eerste can be a plain
// pointer because the step that sets it runs on this thread during processEvents; klaar is set by
// the second thread and is therefore atomic.
TEST_F(PincodeDialogServiceTest, ASecondCheckOfTheSameFolderWaitsUntilTheFirstDialogIsClosed)
{
    auto map = Map("Gedeeld", std::nullopt, "1111");
    bool eersteDichtBijTweede = false;
    DialoogViewModel* eerste = nullptr;
    draaiboek.Voeg({Kijk([&](DialoogViewModel& d) { eerste = &d; })});
    draaiboek.Voeg({Kijk([&](DialoogViewModel&) { eersteDichtBijTweede = eerste && eerste->IsGesloten(); }), Escape()});

    std::atomic<bool> klaar{false};
    std::thread tweede;
    std::thread eersteDraad([&] { dienst->VerifieerPincode(*map); });
    while (!eerste) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    tweede = std::thread([&] {
        dienst->VerifieerPincode(*map);
        klaar = true;
    });
    // The second check reads the folder and then waits for the slot.
    while (logger->Met("INFO", "Verificatie start").size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Getoond(), 1);
    // Ends the first check without an answer and frees the slot, after which the second dialog can
    // appear and run its own script.
    eerste->sluit();
    while (!klaar) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    eersteDraad.join();
    tweede.join();
    EXPECT_EQ(Getoond(), 2);
    EXPECT_TRUE(eersteDichtBijTweede);
}

// The stop is requested from a step, so the dialog is certainly open at that moment. The script
// does not close it; the stop has to, or the call would not return. The service then ends with an
// exception and not with false, which keeps a stop apart from a refused PIN.
TEST_F(PincodeDialogServiceTest, AStopClosesTheOpenDialogAndEndsTheCheck)
{
    auto map = Map("Gestopt", std::nullopt, "1111");
    std::stop_source stop;
    draaiboek.Voeg({Kijk([&](DialoogViewModel&) { stop.request_stop(); })});
    EXPECT_THROW(Verifieer(map, stop.get_token()), GeannuleerdFout);
    ASSERT_EQ(Getoond(), 1);
    EXPECT_TRUE(host.Getoond[0]->IsGesloten());
    EXPECT_FALSE(sessie->IsOntgrendeld(map->Id));
}

// No dialog can be shown without an owner window, and the service answers as if the user had
// cancelled: false for a check, no hash for a new PIN, and no failure counted.
TEST_F(PincodeDialogServiceTest, WithoutAMainWindowNothingIsShownAndNothingIsGranted)
{
    auto map = Map("Zonder venster", std::nullopt, "1111");
    host.HeeftEigenaar = false;
    EXPECT_FALSE(Verifieer(map));
    EXPECT_EQ(testhulp::OpWerkdraad([&] { return dienst->VraagNieuwePincode(map->Id); }), std::nullopt);
    EXPECT_EQ(Getoond(), 0);
    EXPECT_EQ(Vers(map->Id)->PincodeMislukt, 0);
}

} // namespace
} // namespace vdv
