// The PIN and master-password dialogs' view models on their own: what they accept, what
// they show, what they count, and when they close.
#include "core/security/Base64.h"
#include "core/security/Cryptografie.h"
#include "core/security/PincodeHelper.h"
#include "desktop/beveiliging/BeveiligingsOpzet.h"
#include "desktop/beveiliging/MasterInstellenDialogViewModel.h"
#include "desktop/beveiliging/MasterResetDialogViewModel.h"
#include "desktop/beveiliging/MasterWachtwoordBeherenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/beveiliging/SterkteIndicator.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// Drives the PIN and master-password view models through their setters and commands, without a
// window or database. Work a dialog puts off goes to a HandmatigeUitvoerder: Wachtend() tells how
// much is queued and VoerUitEnLever() runs it and hands back the result, so a test can look at the
// state in between. Dialogs that count failures also get a clock standing still at Nu and a
// callback that registers a failure and answers with the new count and lock-out.
const DateTime Nu(2024, 6, 1, 9, 0, 0, DateTimeKind::Utc);
PogingDialogViewModel::Klok Vast()
{
    return [] { return Nu; };
}

// Derives the hash with 1000 iterations and records that number in Iteraties, since a check must
// repeat the derivation with the same salt and count. The salt is stored as Base64 but goes into
// the derivation as raw bytes.
BeveiligingInstellingen Master(std::string_view wachtwoord)
{
    const auto salt = Cryptografie::WillekeurigeBytes(16);
    BeveiligingInstellingen b;
    b.MasterWachtwoordSalt = Base64::Codeer(salt);
    b.MasterWachtwoordHash = Base64::Codeer(Cryptografie::Pbkdf2Sha256(wachtwoord, salt, 1000, 32));
    b.Iteraties = 1000;
    return b;
}

TEST(PincodeInstellenDialog, OnlyFourDigitsTwiceGiveAHash)
{
    struct Case {
        const char* nieuw;
        const char* bevestiging;
        const char* fout; // empty: accepted
    };
    // The entries with wrong content are given twice the same, so a mismatch cannot be what
    // rejects them; 1234 against 1235 is well formed and fails on the comparison alone. 0042 must
    // keep its leading zeros, which a PIN read as a number would lose.
    const Case cases[] = {
        {"12a4", "12a4", "Vul precies 4 cijfers in."},
        {"123", "123", "Vul precies 4 cijfers in."},
        {"", "", "Vul precies 4 cijfers in."},
        {"١٢٣٤", "١٢٣٤", "Vul precies 4 cijfers in."}, // Arabic-Indic digits are not ASCII digits
        {"1234", "1235", "De pincodes komen niet overeen."},
        {"0042", "0042", ""},
    };
    test::Taal taal("nl");
    for (const Case& c : cases) {
        HandmatigeUitvoerder uitvoerder;
        PincodeInstellenDialogViewModel vm(7, false, uitvoerder);
        vm.setNieuw(QString::fromUtf8(c.nieuw));
        vm.setBevestiging(QString::fromUtf8(c.bevestiging));
        vm.ok();
        uitvoerder.VoerUitEnLever();
        if (*c.fout) {
            EXPECT_EQ(vm.foutmelding(), QString::fromUtf8(c.fout)) << c.nieuw;
            EXPECT_TRUE(vm.nieuw().isEmpty() && vm.bevestiging().isEmpty()) << "both boxes are emptied: " << c.nieuw;
            EXPECT_FALSE(vm.IsGesloten()) << c.nieuw;
        } else {
            ASSERT_TRUE(vm.IsGesloten());
            // Guards the dereference below; a failing ASSERT leaves the whole test, not just this
            // case.
            ASSERT_TRUE(vm.NieuweHash().has_value());
            EXPECT_TRUE(PincodeHelper::Verifieer(7, c.nieuw, *vm.NieuweHash()));
        }
    }
}

// The setters apply the limit, before any ok(): the surplus is cut from the end, so 123456 becomes
// 1234 instead of being refused.
TEST(PincodeInstellenDialog, ABoxNeverHoldsMoreThanFourCharacters)
{
    HandmatigeUitvoerder uitvoerder;
    PincodeInstellenDialogViewModel vm(1, true, uitvoerder);
    vm.setNieuw("123456");
    vm.setBevestiging("98765");
    EXPECT_EQ(vm.nieuw(), "1234");
    EXPECT_EQ(vm.bevestiging(), "9876");
}

// Holds the folder, executor and counter that the dialog's callback works on. The callback
// captures the fixture through this, which holds because the dialogs are locals of the test bodies
// and go first.
class PincodeInvoerDialog : public ::testing::Test {
protected:
    // Gives folder 12 the PIN 2468 with opgeslagen earlier failures and a lock-out until tot, if
    // there is one; master says whether a master password exists, which makes the forgotten-PIN
    // button visible.
    std::unique_ptr<PincodeInvoerDialogViewModel> Maak(int opgeslagen, std::optional<DateTime> tot, bool master)
    {
        map.Id = 12;
        map.Naam = "Familie";
        map.PincodeHash = testhulp::SnelleHash(12, "2468");
        map.PincodeMislukt = opgeslagen;
        map.PincodeVergrendeldTot = tot;
        return std::make_unique<PincodeInvoerDialogViewModel>(
            map, master, uitvoerder,
            [this](std::stop_token) {
                ++geschreven;
                map.RegistreerFoutePogingen(1, [](int n) { return PincodeHelper::BerekenVergrendelingTot(n, Vast()); });
                return PogingDialogViewModel::FoutStand{map.PincodeMislukt, map.PincodeVergrendeldTot};
            },
            Vast());
    }

    test::Taal taal{"nl"};
    HandmatigeUitvoerder uitvoerder;
    PersoonMap map;
    int geschreven = 0;
};

// 2468 is the right PIN, so it is the lock-out, with ten seconds still to run, that stops it. The
// refusal comes before anything reaches the executor.
TEST_F(PincodeInvoerDialog, ADialogOpenedDuringALockOutAcceptsNothing)
{
    auto vm = Maak(3, Nu.AddSeconds(10), false);
    EXPECT_TRUE(vm->vergrendeld());
    EXPECT_FALSE(vm->invoerActief());
    EXPECT_TRUE(vm->vergrendeldTekst().startsWith("Map vergrendeld tot ")) << vm->vergrendeldTekst().toStdString();
    vm->setPincode("2468");
    vm->bevestig();
    EXPECT_EQ(uitvoerder.Wachtend(), 0u) << "no check starts";
    EXPECT_FALSE(vm->IsGesloten());
    EXPECT_FALSE(vm->vergetenZichtbaar()) << "without a master password there is no way out";
}

// The count is still 3, yet entry is open: what decides is the end of the lock-out against the
// clock, and that passed a second ago.
TEST_F(PincodeInvoerDialog, ALockOutThatHasRunOutOpensForEntry)
{
    auto vm = Maak(3, Nu.AddSeconds(-1), true);
    EXPECT_FALSE(vm->vergrendeld());
    EXPECT_TRUE(vm->invoerActief());
    EXPECT_TRUE(vm->vergetenZichtbaar());
}

// Both entries go through the queued check and cost an attempt, unlike in the dialog that sets a
// PIN, where a short entry gives an input message. Two failures stay below the three that start a
// lock-out, so the box remains active.
TEST_F(PincodeInvoerDialog, AnEmptyOrShortEntryIsAWrongPin)
{
    auto vm = Maak(0, std::nullopt, false);
    for (const char* invoer : {"", "24"}) {
        vm->setPincode(invoer);
        vm->bevestig();
        EXPECT_TRUE(vm->isBezig());
        uitvoerder.VoerUitEnLever();
        EXPECT_EQ(vm->foutmelding(), "Onjuiste pincode.") << invoer;
    }
    EXPECT_EQ(vm->FoutePogingen(), 2);
    EXPECT_EQ(geschreven, 2);
    EXPECT_TRUE(vm->invoerActief());
}

// Both PINs are wrong, so a second check would show up as a second failure. The Enter pressed
// while the first check is queued is dropped, not saved for later.
TEST_F(PincodeInvoerDialog, EnterDuringACheckStartsNoSecondOne)
{
    auto vm = Maak(0, std::nullopt, false);
    vm->setPincode("1111");
    vm->bevestig();
    vm->setPincode("2222");
    vm->bevestig();
    EXPECT_EQ(uitvoerder.Wachtend(), 1u);
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(vm->FoutePogingen(), 1);
}

TEST(MasterInstellenDialog, TheRuleAndTheMismatchAreAnsweredInTheBoxesLanguage)
{
    struct Case {
        const char* taal;
        const char* nieuw;
        const char* bevestiging;
        const char* fout; // empty: accepted
    };
    // abcdefgh123 has 11 characters and no capital, so it meets neither branch of the rule; a
    // capital E makes it pass the branch for ten. Ab3!Ab3!Z has enough variety but just 9
    // characters. The differing pairs satisfy the rule, so the mismatch is what gets reported, and
    // l against L shows that case counts.
    const Case cases[] = {
        {"nl", "abcdefgh123", "abcdefgh123",
         "Kies minimaal 12 tekens, of 10 tekens met hoofd-/kleine letters en een cijfer of symbool."},
        {"nl", "abcdEfgh123", "abcdEfgh123", ""},
        {"nl", "abcdefghijkl", "abcdefghijkl", ""},
        {"nl", "Ab3!Ab3!Z", "Ab3!Ab3!Z",
         "Kies minimaal 12 tekens, of 10 tekens met hoofd-/kleine letters en een cijfer of symbool."},
        {"nl", "abcdefghijkl", "abcdefghijkL", "De masterwachtwoorden komen niet overeen."},
        {"en", "abcdefghijkl", "abcdefghijk", "The master passwords do not match."},
        {"de", "abcdefghijkl", "abcdefghijk", "Die Master-Passwörter stimmen nicht überein."},
        {"fr", "abcdefghijkl", "abcdefghijk", "Les mots de passe principaux ne correspondent pas."},
    };
    for (const Case& c : cases) {
        test::Taal taal(c.taal);
        MasterInstellenDialogViewModel vm;
        vm.setNieuw(QString::fromUtf8(c.nieuw));
        vm.setBevestiging(QString::fromUtf8(c.bevestiging));
        vm.ok();
        if (*c.fout) {
            EXPECT_EQ(vm.foutmelding(), QString::fromUtf8(c.fout)) << c.nieuw;
            EXPECT_FALSE(vm.IsGesloten());
            EXPECT_EQ(vm.nieuw(), QString::fromUtf8(c.nieuw)) << "the boxes keep their contents";
        } else {
            EXPECT_TRUE(vm.IsGesloten()) << c.nieuw;
            const auto wachtwoord = vm.NeemNieuwWachtwoord();
            ASSERT_TRUE(wachtwoord.has_value());
            EXPECT_EQ(wachtwoord->Tekst, c.nieuw);
            EXPECT_FALSE(vm.NeemNieuwWachtwoord().has_value()) << "taken out once";
        }
    }
}

// abcdefgh1 has 9 characters: one point for length and one for the digit make 2. Abcdefghijk1 has
// 12: two for length, one for both cases and one for the digit make 4. Level 0 comes without word
// or colour.
TEST(SterkteIndicator, LevelWordAndColourOfAPassword)
{
    struct Case {
        const char* wachtwoord;
        int niveau;
        const char* tekst;
        const char* kleur;
    };
    // One point each for more than 7 characters, more than 11, both cases, a non-letter.
    const Case cases[] = {
        {"", 0, "", ""},
        {"abcdefg", 0, "", ""},
        {"abcdefgh", 1, "Zwak", "#E53935"},
        {"abcdefgh1", 2, "Matig", "#FB8C00"},
        {"abcdefghijkl", 2, "Matig", "#FB8C00"},
        {"Abcdefghijkl", 3, "Goed", "#FDD835"},
        {"Abcdefghijk1", 4, "Sterk", "#43A047"},
    };
    test::Taal taal("nl");
    for (const Case& c : cases) {
        const auto s = SterkteIndicator::Bepaal(c.wachtwoord);
        EXPECT_EQ(s.Niveau, c.niveau) << c.wachtwoord;
        EXPECT_EQ(s.Tekst, QString::fromUtf8(c.tekst)) << c.wachtwoord;
        EXPECT_EQ(s.Kleur, QString::fromUtf8(c.kleur)) << c.wachtwoord;
    }
}

class MasterDialogen : public ::testing::Test {
protected:
    // Reports no lock-out however high the count, so these tests see the dialogs' own counting
    // apart from the lock-out rule. geschreven tells how often a dialog registered a failure.
    PogingDialogViewModel::RegistreerFout Registreer()
    {
        return [this](std::stop_token) {
            ++geschreven;
            return PogingDialogViewModel::FoutStand{geschreven, std::nullopt};
        };
    }
    test::Taal taal{"nl"};
    HandmatigeUitvoerder uitvoerder;
    BeveiligingInstellingen master = Master("Het oude wachtwoord");
    int geschreven = 0;
};

// The new password is left empty and still the message is about the current one, so that is judged
// first. Cancelling neither adds a failure nor takes back the registered one.
TEST_F(MasterDialogen, AWrongCurrentPasswordThenCancelCountsOneAndDoesNothing)
{
    MasterWachtwoordBeherenDialogViewModel vm(master, uitvoerder, Registreer(), Vast());
    vm.setHuidig("fout");
    vm.wijzigen();
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(vm.foutmelding(), "Huidig masterwachtwoord onjuist.");
    EXPECT_TRUE(vm.huidig().isEmpty());
    vm.annuleer();
    EXPECT_TRUE(vm.IsGesloten());
    EXPECT_EQ(vm.Actie(), MasterBeheerActie::Geen);
    EXPECT_EQ(vm.FoutePogingen(), 1);
    EXPECT_EQ(geschreven, 1);
}

// The current password passes, and then kort, with 4 characters, fails the rule. That costs no
// attempt, since the count is about wrong current passwords.
TEST_F(MasterDialogen, ARightCurrentPasswordWithATooWeakNewOneKeepsTheDialogOpen)
{
    MasterWachtwoordBeherenDialogViewModel vm(master, uitvoerder, Registreer(), Vast());
    vm.setHuidig("Het oude wachtwoord");
    vm.setNieuw("kort");
    vm.setBevestiging("kort");
    vm.wijzigen();
    uitvoerder.VoerUitEnLever();
    EXPECT_FALSE(vm.IsGesloten());
    EXPECT_EQ(vm.foutmelding(),
              "Kies minimaal 12 tekens, of 10 tekens met hoofd-/kleine letters en een cijfer of symbool.");
    EXPECT_EQ(vm.huidig(), "Het oude wachtwoord") << "checked again at the next try";
    EXPECT_EQ(vm.FoutePogingen(), 0);
    EXPECT_EQ(geschreven, 0);
}

TEST_F(MasterDialogen, RemovingWithTheRightCurrentPasswordClosesAtOnce)
{
    MasterWachtwoordBeherenDialogViewModel vm(master, uitvoerder, Registreer(), Vast());
    vm.setHuidig("Het oude wachtwoord");
    vm.verwijderen();
    uitvoerder.VoerUitEnLever();
    EXPECT_TRUE(vm.IsGesloten());
    EXPECT_EQ(vm.Actie(), MasterBeheerActie::Verwijderen);
}

// Default settings hold no hash to compare with, so bevestig() answers within the call and queues
// nothing.
TEST_F(MasterDialogen, WithoutAStoredMasterPasswordNothingIsCheckedOrCounted)
{
    BeveiligingInstellingen leeg;
    MasterResetDialogViewModel vm(leeg, uitvoerder, Registreer(), Vast());
    vm.setWachtwoord("wat dan ook");
    vm.bevestig();
    EXPECT_EQ(uitvoerder.Wachtend(), 0u);
    EXPECT_EQ(vm.foutmelding(), "Masterwachtwoord niet ingesteld.");
    EXPECT_EQ(vm.FoutePogingen(), 0);
}

// The second entry is the right password, so success would betray that it had been picked up. The
// queued check judges the entry of the first Enter.
TEST_F(MasterDialogen, EnterTwiceQuicklyStartsOneCheck)
{
    MasterResetDialogViewModel vm(master, uitvoerder, Registreer(), Vast());
    vm.setWachtwoord("fout");
    vm.bevestig();
    vm.setWachtwoord("Het oude wachtwoord");
    vm.bevestig();
    EXPECT_EQ(uitvoerder.Wachtend(), 1u);
    uitvoerder.VoerUitEnLever();
    EXPECT_EQ(vm.FoutePogingen(), 1);
    EXPECT_FALSE(vm.Gelukt());
    EXPECT_EQ(vm.foutmelding(), "Onjuist masterwachtwoord.");
}

} // namespace
} // namespace vdv
