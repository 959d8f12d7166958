// The settings screen on a real settings service in a temporary folder, a places search that
// answers from a list, and the pool run by hand: what Save stores and what it keeps, the
// coordinates it refuses, a save that fails, the defaults button and a chosen place.
#include "desktop/instellingen/SettingsViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastePlaatsen.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

// The declaration order matters: members are built from top to bottom, so the folder exists before
// the platform that takes its path, and the platform before the service. The Dutch language comes
// first because the tests compare Dutch texts. Gesloten counts the times a form asked to be
// closed, whether after a save or a cancel.
struct Opzet {
    test::Taal Nl{"nl"};
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
    std::shared_ptr<test::VastePlaatsen> Geo = std::make_shared<test::VastePlaatsen>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    testhulp::HandmatigeUitvoerder Pool;
    int Gesloten = 0;

    // Each call makes a new form on the same service, places and pool, so two forms of one test
    // share what is stored and add to the same Gesloten. The close callback holds this: the Opzet
    // has to stay where it is and outlive its forms.
    std::unique_ptr<SettingsViewModel> Scherm(bool slangendrager = false)
    {
        SettingsViewModel::Argumenten a;
        a.Instellingen = Instellingen;
        a.Geo = Geo;
        a.Logger = Logger;
        a.SlangendragerModus = slangendrager;
        a.OnClose = [this] { ++Gesloten; };
        return std::make_unique<SettingsViewModel>(std::move(a), Pool);
    }

    // Executing the command only starts the save; the work waits in the pool until it is run by
    // hand. Tests that look at the form while it is busy do these two steps themselves.
    void Sla(SettingsViewModel& vm)
    {
        vm.OpslaanCommand()->execute();
        Pool.VoerUitTotRust();
    }

    // Returns a copy of the service's settings at this moment. A test that compares before and
    // after a save has to call it again, since an earlier copy keeps its old house system.
    AppSettings Opgeslagen() const { return *Instellingen->Huidig(); }
};

TEST(SettingsViewModelTest, SaveWithoutChangesKeepsWhatTheFormDoesNotShow)
{
    // The mirror-point mode, the house-cusp lines layer and, outside the Ophiuchus mode, the
    // Ophiuchus flag have no control on this form: Save leaves them as stored.
    for (const SpiegelpuntModus modus :
         {SpiegelpuntModus::Geen, SpiegelpuntModus::KreeftSteenbok, SpiegelpuntModus::EigenTeken}) {
        SCOPED_TRACE(static_cast<int>(modus));
        Opzet o;
        // The sidereal zodiac is set on purpose: the Ophiuchus sign needs both that zodiac and the
        // mode, so the false seen on the form below comes from the missing mode alone.
        o.Instellingen->WerkBij([modus](AppSettings& s) {
            s.Spiegelpunten = SpiegelpuntInstellingen{modus};
            s.ZodiacSysteem = ZodiacSystem::Siderisch;
            s.ZodiacOffset = 12.5;
            s.WielWeergave->ToonOphiuchus = true;
            s.WielWeergave->Layers->ZetHuiscuspLijnen(false);
            s.WielWeergave->Layers->ZetVasteSterren(true);
            // These are compared exactly after the save. The form holds coordinates as text, so a
            // digit lost on the way from number to text and back would move the default place
            // without any edit.
            s.StandaardLatitude = -33.868820;
            s.StandaardLongitude = 151.209296;
        });
        auto vm = o.Scherm();
        // The form says false while true is stored. A save that simply wrote the form's value back
        // would wipe the flag, which is what the check after the save guards against.
        EXPECT_FALSE(vm->ToonOphiuchus());
        o.Sla(*vm);
        const AppSettings s = o.Opgeslagen();
        ASSERT_TRUE(s.Spiegelpunten.has_value());
        EXPECT_EQ(s.Spiegelpunten->Modus, modus);
        EXPECT_TRUE(s.WielWeergave->ToonOphiuchus);
        EXPECT_FALSE(s.WielWeergave->Layers->HuiscuspLijnen());
        EXPECT_TRUE(s.WielWeergave->Layers->VasteSterren());
        EXPECT_EQ(s.ZodiacOffset, 12.5);
        EXPECT_EQ(s.StandaardLatitude, -33.868820);
        EXPECT_EQ(s.StandaardLongitude, 151.209296);
        EXPECT_EQ(o.Gesloten, 1);
    }
}

TEST(SettingsViewModelTest, SaveStoresTheEditedValuesInOneChange)
{
    Opzet o;
    int wijzigingen = 0;
    // Counts the notifications of the service. All the edits below must arrive as one change, or
    // listeners would react several times and could see a half-stored set.
    o.Instellingen->AbonneerGewijzigd([&](AppSettingsService&) { ++wijzigingen; });
    auto vm = o.Scherm(true);
    vm->SetHuisSysteemIndex(1);
    vm->SetZonneboogHuizenIndex(1);
    vm->SetGedirigeerdMcIndex(1);
    // Comes before the Ophiuchus flag, since the sign is available in the sidereal zodiac alone
    // and a switch away from it clears the flag.
    vm->SetIsSiderisch(true);
    // Indices count from 0 in the order of the list: Lahiri 0, Raman 1, Krishnamurti 2, so 3 is
    // Fagan-Bradley.
    vm->SetAyanamsaIndex(3);
    vm->SetZodiacOffset(-2.5);
    vm->SetToonOphiuchus(true);
    vm->zetLaag(QStringLiteral("AntisciaRing"), true);
    vm->zetLaag(QStringLiteral("Aspects"), false);
    vm->SetEbertinschijf(true);
    vm->SetKleurenblindIndex(3);
    vm->SetHoogContrast(true);
    vm->SetToonUtcTijd(true);
    vm->SetStandaardPlaatsnaam(QStringLiteral("Wenen"));
    // One coordinate with a decimal comma and one with a point: both are read, whatever the
    // language of the screen.
    vm->SetStandaardLatitudeTekst(QStringLiteral("48,2082"));
    vm->SetStandaardLongitudeTekst(QStringLiteral("16.3738"));
    vm->SetStandaardTijdzoneId(QStringLiteral("Europe/Vienna"));
    EXPECT_EQ(o.Opgeslagen().HuisSysteem, HouseSystem::Placidus) << "nothing is stored before Save";
    o.Sla(*vm);

    const AppSettings s = o.Opgeslagen();
    EXPECT_EQ(wijzigingen, 1);
    EXPECT_EQ(s.HuisSysteem, HouseSystem::Koch);
    EXPECT_EQ(s.ZonneboogHuizen, ZonneboogHuizenMethode::VanuitMc);
    EXPECT_EQ(s.GedirigeerdMc, GedirigeerdMcMethode::Klassiek);
    EXPECT_EQ(s.ZodiacSysteem, ZodiacSystem::Siderisch);
    EXPECT_EQ(s.Ayanamsa, Ayanamsa::Fagan_Bradley);
    EXPECT_EQ(s.ZodiacOffset, -2.5);
    EXPECT_TRUE(s.WielWeergave->ToonOphiuchus);
    EXPECT_TRUE(s.WielWeergave->Layers->AntisciaRing());
    EXPECT_FALSE(s.WielWeergave->Layers->Aspects());
    // One choice on the form is stored in two places, in the settings themselves and in the
    // wheel's display settings; a save has to keep them equal.
    EXPECT_TRUE(s.Ebertinschijf);
    EXPECT_TRUE(s.WielWeergave->Ebertinschijf);
    EXPECT_EQ(s.Toegankelijkheid, (ToegankelijkheidsInstellingen{KleurenblindModus::Tritanopia, true}));
    EXPECT_TRUE(s.ToonUtcTijd);
    EXPECT_EQ(s.StandaardPlaatsnaam, std::optional<std::string>("Wenen"));
    EXPECT_EQ(s.StandaardLatitude, 48.2082);
    EXPECT_EQ(s.StandaardLongitude, 16.3738);
    EXPECT_EQ(s.StandaardTijdzoneId, std::optional<std::string>("Europe/Vienna"));
    EXPECT_EQ(o.Gesloten, 1);
}

TEST(SettingsViewModelTest, CoordinatesAreReadOnSaveOrRefused)
{
    // Lon has a meaning only when Lat is set; for a refused pair it is a filler that no check
    // reads.
    struct Geval {
        const char* Breedte;
        const char* Lengte;
        std::optional<double> Lat; // none: refused
        double Lon;
    };
    // The bounds themselves are allowed (90, -180), spaces around a number are dropped and an
    // exponent is read: 5e1 is 50. One bad field refuses the pair. NaN needs its own case because
    // every comparison with it is false, so a test for "below -180 or above 180" alone would let
    // it through.
    const Geval gevallen[] = {
        {"52,5", "4.9", 52.5, 4.9}, {" 90 ", "-180", 90.0, -180.0}, {"-90", "180", -90.0, 180.0},
        {"5e1", "1E1", 50.0, 10.0}, {"90.0001", "4.9", {}, 0},      {"52", "-180.5", {}, 0},
        {"", "4.9", {}, 0},         {"abc", "4.9", {}, 0},          {"52", "NaN", {}, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.Breedte) + " / " + g.Lengte);
        Opzet o;
        auto vm = o.Scherm();
        // A valid edit beside the coordinates. With a refused pair it must stay unsaved too, which
        // shows that the refusal stops the whole save and not just the place.
        vm->SetHuisSysteemIndex(1);
        vm->SetStandaardLatitudeTekst(QString::fromUtf8(g.Breedte));
        vm->SetStandaardLongitudeTekst(QString::fromUtf8(g.Lengte));
        o.Sla(*vm);
        const AppSettings s = o.Opgeslagen();
        if (g.Lat) {
            EXPECT_EQ(s.StandaardLatitude, *g.Lat);
            EXPECT_EQ(s.StandaardLongitude, g.Lon);
            EXPECT_EQ(o.Gesloten, 1);
            EXPECT_FALSE(vm->heeftFoutmelding());
        } else {
            EXPECT_EQ(vm->foutmelding(), QStringLiteral("Ongeldige coördinaten (gebruik decimale graden, bv. 52.37)"));
            {
                // The refusal is not frozen in the language it arose in: after the switch the same
                // form gives it in English, without another save.
                test::Taal en{"en"};
                EXPECT_EQ(vm->foutmelding(), QStringLiteral("Invalid coordinates (use decimal degrees, e.g. 52.37)"));
            }
            EXPECT_EQ(s.HuisSysteem, HouseSystem::Placidus) << "nothing stored";
            EXPECT_EQ(s.StandaardLatitude, 52.374);
            EXPECT_EQ(o.Gesloten, 0);
        }
    }
}

// A save that fails keeps the form, logs, and says why beside the save button (not among
// the place's messages): a failure of a known kind with its cause, another one in general.
// A folder that refuses new files stands in for a read-only settings folder (root, who
// runs the tests, may write in a read-only one).
TEST(SettingsViewModelTest, AFailedSaveKeepsTheScreenOpenShowsWhyAndLogsIt)
{
    for (const bool folderRefuses : {false, true}) {
        SCOPED_TRACE(folderRefuses);
        Opzet o;
        const std::filesystem::path map = o.Platform->GetUserDataPath();
        if (folderRefuses) {
            // The folder has to go first, as a link cannot be created where a directory stands.
            // The path stays the same, so the service made earlier now writes through the link.
            std::filesystem::remove_all(map);
            std::filesystem::create_directory_symlink("/sys", map);
        } else {
            // A plain runtime_error is not of a known kind, so the form shows the general sentence
            // and "schijf vol" must not appear in it; the exact comparison below would catch it.
            o.Instellingen->ZetVoorSchrijfHaak(
                [](const AppSettings&, std::stop_token) { throw std::runtime_error("schijf vol"); });
        }
        auto vm = o.Scherm();
        vm->SetHuisSysteemIndex(1);
        // Not done through Sla, because the busy state exists only between starting the save and
        // running the pool. The save command is off in that time, which keeps a second save from
        // starting.
        vm->OpslaanCommand()->execute();
        EXPECT_TRUE(vm->IsBezig());
        EXPECT_FALSE(vm->OpslaanCommand()->canExecute());
        o.Pool.VoerUitTotRust();

        EXPECT_EQ(o.Gesloten, 0);
        EXPECT_FALSE(vm->IsBezig());
        EXPECT_TRUE(vm->OpslaanCommand()->canExecute());
        // The settings are written to this temporary name first, and it is the file the message
        // has to name when the folder refuses it.
        const QString tmp = QString::fromStdString((map / "instellingen.json.tmp").string());
        EXPECT_EQ(vm->OpslaanFout(),
                  folderRefuses
                      ? QStringLiteral("De instellingen konden niet worden opgeslagen: het tijdelijke bestand ") + tmp +
                            QStringLiteral(" kon niet worden aangemaakt.")
                      : QStringLiteral("De instellingen konden niet worden opgeslagen"));
        EXPECT_FALSE(vm->heeftFoutmelding()) << "the place's messages stay as they were";
        {
            test::Taal en("en");
            if (folderRefuses) {
                EXPECT_EQ(vm->OpslaanFout(), QStringLiteral("The settings could not be saved: the temporary file ") +
                                                 tmp + QStringLiteral(" could not be created."));
            }
        }
        EXPECT_EQ(vm->HuisSysteem(), HouseSystem::Koch) << "the edit stays on the form";
        // The service's current settings stay as they were as well: a change that could not be
        // written is not left active in memory.
        EXPECT_EQ(o.Opgeslagen().HuisSysteem, HouseSystem::Placidus);
        const auto fouten = o.Logger->Met("ERROR", "[Instellingen] Instellingen opslaan mislukt");
        ASSERT_EQ(fouten.size(), 1u);

        // Once the disk takes it again, the same form saves and leaves.
        if (folderRefuses) {
            // Removing a link leaves its target alone. The new folder is empty, since the old
            // content was deleted above, so the save that follows has to work without an existing
            // settings file.
            std::filesystem::remove(map);
            std::filesystem::create_directories(map);
        } else {
            o.Instellingen->ZetVoorSchrijfHaak({});
        }
        o.Sla(*vm);
        EXPECT_EQ(o.Opgeslagen().HuisSysteem, HouseSystem::Koch);
        EXPECT_TRUE(vm->OpslaanFout().isEmpty());
        EXPECT_EQ(o.Gesloten, 1);
    }
}

TEST(SettingsViewModelTest, CancelLeavesWithoutStoring)
{
    Opzet o;
    auto vm = o.Scherm();
    vm->SetHuisSysteemIndex(1);
    vm->SetToonUtcTijd(true);
    vm->TerugCommand()->execute();
    EXPECT_EQ(o.Gesloten, 1);
    // Cancelling puts no work in the pool, which is why the close was already counted without
    // running it.
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
    EXPECT_EQ(o.Opgeslagen().HuisSysteem, HouseSystem::Placidus);
    EXPECT_FALSE(o.Opgeslagen().ToonUtcTijd);
}

TEST(SettingsViewModelTest, TheDefaultsButtonResetsTheFormOnly)
{
    Opzet o;
    // Each value differs from what the button sets or should leave alone. For the layers that
    // means planet degrees off and the antiscia ring on, the reverse of their defaults.
    o.Instellingen->WerkBij([](AppSettings& s) {
        s.HuisSysteem = HouseSystem::Regiomontanus;
        s.ZodiacSysteem = ZodiacSystem::Siderisch;
        s.Ayanamsa = Ayanamsa::Raman;
        s.ZodiacOffset = 3;
        s.ToonUtcTijd = true;
        s.Toegankelijkheid = ToegankelijkheidsInstellingen{KleurenblindModus::Protanopia, true};
        s.WielWeergave->Layers->ZetPlanetDegrees(false);
        s.WielWeergave->Layers->ZetAntisciaRing(true);
        s.WielWeergave->Layers->ZetVasteSterren(true);
        s.StandaardPlaatsnaam = "Gent, België";
    });
    auto vm = o.Scherm();
    vm->ResetStandaardCommand()->execute();
    EXPECT_EQ(vm->HuisSysteem(), HouseSystem::Placidus);
    EXPECT_FALSE(vm->IsSiderisch());
    EXPECT_EQ(vm->ZodiacOffset(), 0);
    EXPECT_FALSE(vm->ToonUtcTijd());
    EXPECT_EQ(vm->KleurenblindModus(), KleurenblindModus::Geen);
    EXPECT_FALSE(vm->HoogContrast());
    EXPECT_TRUE(vm->LaagAan(SettingsViewModel::Laag::PlanetDegrees));
    EXPECT_FALSE(vm->LaagAan(SettingsViewModel::Laag::AntisciaRing));
    // Left as they were: the ayanamsa, the fixed stars and the default place.
    EXPECT_EQ(vm->Ayanamsa(), Ayanamsa::Raman);
    EXPECT_TRUE(vm->LaagAan(SettingsViewModel::Laag::VasteSterren));
    EXPECT_EQ(vm->StandaardPlaatsnaam(), QStringLiteral("Gent, België"));
    EXPECT_EQ(o.Opgeslagen().HuisSysteem, HouseSystem::Regiomontanus) << "nothing stored";
    EXPECT_EQ(o.Pool.Wachtend(), 0u);
}

TEST(SettingsViewModelTest, TheZodiacGovernsTheOphiuchusSign)
{
    Opzet o;
    auto vm = o.Scherm(true);
    EXPECT_FALSE(vm->SlangendragerBeschikbaar());
    vm->SetIsSiderisch(true);
    EXPECT_TRUE(vm->SlangendragerBeschikbaar());
    vm->SetToonOphiuchus(true);
    // Leaving the sidereal zodiac clears the flag instead of just hiding the box, so the return to
    // it below finds false.
    vm->SetIsSiderisch(false);
    EXPECT_FALSE(vm->SlangendragerBeschikbaar());
    EXPECT_FALSE(vm->ToonOphiuchus());
    vm->SetIsSiderisch(true);
    EXPECT_FALSE(vm->ToonOphiuchus()) << "not restored";
    // Without the mode the box is never offered.
    auto zonder = o.Scherm(false);
    zonder->SetIsSiderisch(true);
    EXPECT_FALSE(zonder->SlangendragerBeschikbaar());
}

TEST(SettingsViewModelTest, ChoiceIndicesOutsideTheirListsChangeNothing)
{
    Opzet o;
    auto vm = o.Scherm();
    int gewijzigd = 0;
    QObject::connect(vm.get(), &SettingsViewModel::zonneboogHuizenChanged, [&] { ++gewijzigd; });
    // Both lists have two choices, so 2 is the first index past the end.
    for (int index : {-1, 2, 5}) {
        vm->SetZonneboogHuizenIndex(index);
        vm->SetGedirigeerdMcIndex(index);
    }
    for (int index : {-1, 4, 99}) vm->SetKleurenblindIndex(index);
    // There are 16 house systems, with 15 as the last valid index; likewise 4 and 6 are the first
    // ones out of range for the colour-blind modes and the ayanamsas.
    for (int index : {-1, 16, 99}) vm->SetHuisSysteemIndex(index);
    for (int index : {-1, 6, 99}) vm->SetAyanamsaIndex(index);
    EXPECT_EQ(vm->ZonneboogHuizen(), ZonneboogHuizenMethode::Verschuiven);
    EXPECT_EQ(vm->GedirigeerdMc(), GedirigeerdMcMethode::MetDirectiemethode);
    EXPECT_EQ(vm->KleurenblindModus(), KleurenblindModus::Geen);
    EXPECT_EQ(vm->HuisSysteem(), HouseSystem::Placidus);
    EXPECT_EQ(vm->Ayanamsa(), Ayanamsa::Lahiri);
    EXPECT_EQ(gewijzigd, 0);
    // A valid index at the end proves that the signal is connected; without it the count of 0
    // above could also mean that nothing was listening.
    vm->SetZonneboogHuizenIndex(1);
    EXPECT_EQ(vm->ZonneboogHuizen(), ZonneboogHuizenMethode::VanuitMc);
    EXPECT_EQ(gewijzigd, 1);
}

TEST(SettingsViewModelTest, TheListsFollowTheLanguage)
{
    Opzet o;
    auto vm = o.Scherm();
    // Regiomontanus before Campanus, Sripati between Alcabitius and Morinus.
    const auto lijst = SettingsViewModel::AlleHuissystemen();
    ASSERT_EQ(lijst.size(), 16u);
    EXPECT_EQ(lijst[4], HouseSystem::Regiomontanus);
    EXPECT_EQ(lijst[5], HouseSystem::Campanus);
    EXPECT_EQ(lijst[8], HouseSystem::Sripati);
    EXPECT_EQ(lijst[9], HouseSystem::Morinus);
    EXPECT_EQ(vm->AyanamsaNamen(),
              (QStringList{"Lahiri", "Raman", "Krishnamurti", "Fagan-Bradley", "DeLuce", "Usha-Shashi"}));
    EXPECT_EQ(vm->KleurenblindNamen().at(0), QStringLiteral("Geen aanpassing"));
    EXPECT_EQ(vm->ZonneboogHuizenNamen().at(1), QStringLiteral("Herberekenen vanuit het MC"));
    int teksten = 0;
    QObject::connect(vm.get(), &SettingsViewModel::tekstenChanged, [&] { ++teksten; });
    test::Taal en{"en"};
    EXPECT_EQ(teksten, 1);
    EXPECT_EQ(vm->KleurenblindNamen().at(0), QStringLiteral("No adjustment"));
    EXPECT_EQ(vm->GedirigeerdMcNamen().at(1), QStringLiteral("Classical (RAMC + arc)"));
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Chart settings"));
}

TEST(SettingsViewModelTest, AChosenPlaceFillsThePlaceFields)
{
    Opzet o;
    GeoResultaat utrecht;
    utrecht.Name = "Utrecht";
    utrecht.Land = "NL";
    utrecht.TijdzoneId = "Europe/Amsterdam";
    utrecht.Latitude = 52.09083;
    utrecht.Longitude = 5.12222;
    o.Geo->Plaatsen = {utrecht};
    auto vm = o.Scherm();
    // The search runs in the pool too: there are no suggestions to choose from until it has been
    // run.
    vm->Plaats()->zoekCommand()->execute(QStringLiteral("Utrecht"));
    o.Pool.VoerUitTotRust();
    ASSERT_TRUE(vm->Plaats()->toonSuggesties());
    // Choosing fills the four place fields and empties the search. The country code NL becomes its
    // Dutch name, and 52.09083 becomes text with a decimal comma and six decimals: 52,090830.
    vm->Plaats()->kies(0);
    EXPECT_EQ(vm->StandaardPlaatsnaam(), QStringLiteral("Utrecht, Nederland"));
    EXPECT_EQ(vm->StandaardLatitudeTekst(), QStringLiteral("52,090830"));
    EXPECT_EQ(vm->StandaardLongitudeTekst(), QStringLiteral("5,122220"));
    EXPECT_EQ(vm->StandaardTijdzoneId(), QStringLiteral("Europe/Amsterdam"));
    EXPECT_FALSE(vm->Plaats()->toonSuggesties());
    EXPECT_TRUE(vm->Plaats()->zoekterm().isEmpty());

    // A latitude typed after the choice wins.
    vm->SetStandaardLatitudeTekst(QStringLiteral("52.1"));
    o.Sla(*vm);
    const AppSettings s = o.Opgeslagen();
    EXPECT_EQ(s.StandaardLatitude, 52.1);
    EXPECT_EQ(s.StandaardLongitude, 5.12222);
    EXPECT_EQ(s.StandaardPlaatsnaam, std::optional<std::string>("Utrecht, Nederland"));
}

TEST(SettingsViewModelTest, AMissingPlacesDatabaseIsSaidAtOnce)
{
    Opzet o;
    // Set before the form is made, because the form looks for the database while it is being built
    // and no search is done here.
    o.Geo->Beschikbaar = false;
    auto vm = o.Scherm();
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("Geo-database (geonames.db) niet gevonden."));
    // Said again in the language switched to.
    test::Taal en{"en"};
    EXPECT_EQ(vm->foutmelding(), QStringLiteral("Geo database (geonames.db) not found."));
    auto engels = o.Scherm();
    EXPECT_EQ(engels->foutmelding(), QStringLiteral("Geo database (geonames.db) not found."));
}

TEST(SettingsViewModelTest, TheMcIcBoxNeedsTheHouses)
{
    Opzet o;
    auto vm = o.Scherm();
    EXPECT_TRUE(vm->LagenActief().value(QStringLiteral("McIcAssen")).toBool());
    // Lagen holds whether a layer is on, LagenActief whether its box can be used. Turning the
    // houses off disables the MC/IC box but keeps its tick, so it is back as it was when the
    // houses return.
    vm->zetLaag(QStringLiteral("Houses"), false);
    EXPECT_FALSE(vm->LagenActief().value(QStringLiteral("McIcAssen")).toBool());
    EXPECT_TRUE(vm->Lagen().value(QStringLiteral("McIcAssen")).toBool()) << "keeps its state";
    EXPECT_TRUE(vm->LagenActief().value(QStringLiteral("AscDscAssen")).toBool());
    // An unknown layer name is ignored. Had it been added as a key, the map would count 19 entries
    // instead of 18.
    vm->zetLaag(QStringLiteral("Geen"), true);
    EXPECT_EQ(vm->Lagen().size(), 18);
}

} // namespace
} // namespace vdv
