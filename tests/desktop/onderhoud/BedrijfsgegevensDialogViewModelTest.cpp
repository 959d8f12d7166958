// The company details dialog: the telephone fields keep only what a number can hold, the
// preview is the printed block of what is typed, and a save that fails keeps the dialog
// with the input, logged and shown, where it used to close as if it had saved.
#include "desktop/onderhoud/BedrijfsgegevensDialogViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Drives the company details dialog through its view model, with a settings service that stores in
// a temporary folder. A test makes one fixture and one view model from it; the setters stand for
// typing, and the getters show what the dialog kept. A save is queued on a pool that the test runs
// by hand, so the dialog can be looked at between the command and its outcome. The order of the
// members matters: the platform needs the folder's path, and the settings service needs the
// platform.
struct Opstelling {
    test::TijdelijkeMap map;
    std::shared_ptr<test::TestPlatform> platform = std::make_shared<test::TestPlatform>(map.Pad());
    std::shared_ptr<AppSettingsService> instellingen = std::make_shared<AppSettingsService>(platform);
    std::shared_ptr<test::VastleggendeLogger> log = std::make_shared<test::VastleggendeLogger>();
    testhulp::HandmatigeUitvoerder pool;

    // The view model holds a pointer to this fixture's pool, so the fixture must outlive it. The
    // tests declare the fixture first, which destroys the view model before it.
    std::unique_ptr<BedrijfsgegevensDialogViewModel> Maak()
    {
        return std::make_unique<BedrijfsgegevensDialogViewModel>(
            BedrijfsgegevensDialogViewModel::Diensten{instellingen, log, &pool});
    }
};

TEST(BedrijfsgegevensDialogViewModelTest, TheTelephoneFieldsKeepWhatANumberHolds)
{
    struct Geval {
        const char* Getypt;
        const char* Landcode;
        const char* Nummer;
    };
    // Both fields get the same text. The country code keeps a plus and at most three digits, the
    // number at most twelve: "+1-268" has the digits 1268, so the code becomes +126 and the number
    // stays 1268.
    const Geval gevallen[] = {
        {"31", "+31", "31"},
        {"+31 6", "+316", "316"},
        {"0031", "+003", "0031"},
        {"+1-268", "+126", "1268"},
        {"abc", "", ""},
        {"06-12345678", "+061", "0612345678"},
        {"123456789012345", "+123", "123456789012"},
        {"\u0663\u0661", "+31", "31"}, // Arabic-Indic digits are digits too
    };
    Opstelling o;
    auto vm = o.Maak();
    // One view model serves all rows, so a row must also replace what the previous one left: "abc"
    // has to clear the +126 and 1268 before it.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Getypt);
        vm->setTelefoonnummerLandcode(QString::fromUtf8(g.Getypt));
        vm->setTelefoonnummerNummer(QString::fromUtf8(g.Getypt));
        EXPECT_EQ(vm->telefoonnummerLandcode(), QString::fromUtf8(g.Landcode));
        EXPECT_EQ(vm->telefoonnummerNummer(), QString::fromUtf8(g.Nummer));
    }
}

TEST(BedrijfsgegevensDialogViewModelTest, ThePreviewIsThePrintedBlockOfWhatIsTyped)
{
    Opstelling o;
    auto vm = o.Maak();
    EXPECT_EQ(vm->voorbeeldTekst(), QStringLiteral("\u2014")) << "nothing typed";
    vm->setAchternaam(QStringLiteral("Jansen"));
    EXPECT_EQ(vm->voorbeeldTekst(), QStringLiteral("Jansen")) << "the surname alone, no spaces around it";
    vm->setVoornaam(QStringLiteral("Els"));
    vm->setTussenvoegsel(QStringLiteral("van"));
    vm->setPostcode(QStringLiteral("10001"));
    vm->setVestigingsplaats(QStringLiteral("New York"));
    vm->setStaat(QStringLiteral("NY"));
    vm->setTelefoonnummerLandcode(QStringLiteral("1"));
    vm->setTelefoonnummerNummer(QStringLiteral("212 555 0100"));
    EXPECT_EQ(vm->voorbeeldTekst(), QStringLiteral("Els van Jansen\n10001 New York, NY\n+1 2125550100"));
    // Only the notation changes here: the postcode moves from before the town to behind the state,
    // with the same input.
    vm->setVsAdresnotatie(true);
    EXPECT_EQ(vm->voorbeeldTekst(), QStringLiteral("Els van Jansen\nNew York, NY 10001\n+1 2125550100"));
    // The name, place and telephone lines are the ones filled above, so switching off these three
    // brings back the dash.
    for (auto zet : {&BedrijfsgegevensDialogViewModel::setToonNaam, &BedrijfsgegevensDialogViewModel::setToonPlaats,
                     &BedrijfsgegevensDialogViewModel::setToonTelefoonnummer})
        (vm.get()->*zet)(false);
    EXPECT_EQ(vm->voorbeeldTekst(), QStringLiteral("\u2014")) << "every line with text switched off";
}

TEST(BedrijfsgegevensDialogViewModelTest, SavingStoresTheBlockAndClosesAFailedSaveStaysOpen)
{
    Opstelling o;
    // The settings must be filled before the view model is made, because it reads them then.
    o.instellingen->WerkBij([](AppSettings& s) {
        BedrijfsgegevensInstellingen b;
        b.Bedrijfsnaam = "Sterrenwacht";
        b.PuntGrootte = 13;
        s.Bedrijfsgegevens = b;
    });
    auto vm = o.Maak();
    EXPECT_EQ(vm->bedrijfsnaam(), QStringLiteral("Sterrenwacht"));
    EXPECT_EQ(vm->puntGrootte(), 13);
    EXPECT_EQ(vm->puntGrootteIndex(), -1) << "a size the list does not offer";

    // The hook throws in the middle of the save, which makes it fail on the pool and not in the
    // command itself.
    o.instellingen->ZetVoorSchrijfHaak([](const AppSettings&, std::stop_token) { throw IoFout("schijf vol"); });
    vm->setWebsite(QStringLiteral("sterrenwacht.nl"));
    vm->setPuntGrootte(30);
    vm->opslaanCommand()->execute();
    EXPECT_FALSE(vm->opslaanCommand()->canExecute()) << "one save at a time";
    o.pool.VoerUitEnLever();
    EXPECT_FALSE(vm->IsGesloten()) << "never closed as if saved";
    EXPECT_EQ(
        vm->foutmelding(),
        QStringLiteral(
            "De bedrijfsgegevens konden niet worden opgeslagen.\nEr ging iets mis. Het logbestand bevat de details."));
    EXPECT_EQ(o.log->Met("ERROR", "[Bedrijfsgegevens] Bedrijfsgegevens opslaan mislukt").size(), 1u);
    EXPECT_EQ(vm->website(), QStringLiteral("sterrenwacht.nl")) << "what was typed stays";
    EXPECT_FALSE(o.instellingen->Opgeslagen()->Bedrijfsgegevens->Website.has_value() &&
                 *o.instellingen->Opgeslagen()->Bedrijfsgegevens->Website == "sterrenwacht.nl");

    // With the hook gone the same view model saves again, without anything being typed anew.
    o.instellingen->ZetVoorSchrijfHaak({});
    vm->opslaanCommand()->execute();
    o.pool.VoerUitEnLever();
    EXPECT_TRUE(vm->IsGesloten());
    const BedrijfsgegevensInstellingen b = *o.instellingen->Opgeslagen()->Bedrijfsgegevens;
    EXPECT_EQ(b.Website, "sterrenwacht.nl");
    // The name was loaded and not edited; saving the website must not lose it.
    EXPECT_EQ(b.Bedrijfsnaam, "Sterrenwacht");
    EXPECT_EQ(b.PuntGrootte, 20) << "a size of 30 is stored at the bound";
}

TEST(BedrijfsgegevensDialogViewModelTest, CancelStoresNothing)
{
    Opstelling o;
    auto vm = o.Maak();
    vm->setBedrijfsnaam(QStringLiteral("Nieuw"));
    vm->annuleerCommand()->execute();
    EXPECT_TRUE(vm->IsGesloten());
    // Cancelling queues no work, so the pool need not run before the settings are read.
    EXPECT_EQ(o.pool.Wachtend(), 0u);
    EXPECT_EQ(o.instellingen->Opgeslagen()->Bedrijfsgegevens->Bedrijfsnaam.value_or(""), "");
}

} // namespace
} // namespace vdv
