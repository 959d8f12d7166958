// The colour scheme editor on a settings service in a test folder: which scheme it selects,
// what a typed colour stores, the name rules of new and rename, delete, the falling-back
// axes, save (what reaches the settings and the wheel, and a failed write that keeps the
// editor open) and the language switch.
#include "desktop/kleuren/KleurenAanpassenViewModel.h"

#include "core/settings/AppSettings.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kleuren/KleurRij.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

std::shared_ptr<ColorScheme> Eigen(std::string naam, std::string achtergrond = "#101010")
{
    auto s = std::make_shared<ColorScheme>(ColorScheme::Neutral());
    s->Name = std::move(naam);
    s->IsIngebouwd = false;
    s->Background = std::move(achtergrond);
    return s;
}

struct Omgeving {
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    HandmatigeUitvoerder Uitvoerder;
    int Terug = 0;
    std::vector<QString> Berichten;
    // The next answers of the name prompt and the question.
    std::optional<QString> Naam;
    bool Ja = false;
    std::optional<QString> LaatsteNaamFout;

    void Bewaar(std::vector<std::shared_ptr<ColorScheme>> eigen, std::optional<std::string> actief)
    {
        Instellingen->WerkBij([&](AppSettings& s) {
            s.KleurenSchemas = eigen;
            s.ActiefSchemaNaam = actief;
        });
    }

    std::unique_ptr<KleurenAanpassenViewModel> Maak()
    {
        KleurenAanpassenViewModel::Argumenten a;
        a.Instellingen = Instellingen;
        a.Logger = Log;
        a.Terug = [this] { ++Terug; };
        a.Naam = [this](const QString&, KleurenAanpassenViewModel::NaamCheck check,
                        std::function<void(std::optional<QString>)> antwoord) {
            if (Naam) LaatsteNaamFout = check(*Naam);
            antwoord(Naam);
        };
        a.Vraag = [this](const QString&, std::function<void(bool)> antwoord) { antwoord(Ja); };
        a.Bericht = [this](const QString& t) { Berichten.push_back(t); };
        return std::make_unique<KleurenAanpassenViewModel>(std::move(a), Uitvoerder);
    }
};

std::vector<std::string> Namen(const KleurenAanpassenViewModel& vm)
{
    std::vector<std::string> uit;
    for (const auto& s : vm.SchemaLijst()) uit.push_back(s->Name);
    return uit;
}

KleurRij* Rij(ObjectLijst* lijst, std::size_t i)
{
    return lijst->Op<KleurRij>(i);
}

const std::vector<std::string> ingebouwd{"Neutraal", "Licht", "Element (levendig)", "Zwart-wit (licht)"};

TEST(KleurenAanpassenViewModelTest, OffersTheBuiltInSchemesButPrintThenTheUsersAndSelectsTheStoredOneInAnyCase)
{
    test::Taal taal("nl");
    Omgeving o;
    o.Bewaar({Eigen("Mijn Blauw"), Eigen("Rood")}, "mijn blauw");
    auto vm = o.Maak();
    std::vector<std::string> verwacht = ingebouwd;
    verwacht.insert(verwacht.end(), {"Mijn Blauw", "Rood"});
    EXPECT_EQ(Namen(*vm), verwacht);
    EXPECT_EQ(vm->GeselecteerdeIndex(), 4);
    EXPECT_TRUE(vm->Bewerkbaar());
    // The rows are copies: the stored scheme is untouched by an edit.
    Rij(vm->StructuurRijen(), 0)->setInvoer(QStringLiteral("#ABCDEF"));
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->at(0)->Background, "#101010");

    // A stored name that names no scheme: the wheel keeps the colours it drew with, here the
    // element scheme of a fresh install, and the editor shows that scheme.
    Omgeving o2;
    o2.Bewaar({Eigen("Rood")}, "bestaat niet");
    auto zonder = o2.Maak();
    const auto wiel = o2.Instellingen->Huidig()->WielWeergave->Colors;
    ASSERT_TRUE(wiel);
    EXPECT_EQ(wiel->Name, "Element (levendig)");
    EXPECT_EQ(Namen(*zonder).at(static_cast<std::size_t>(zonder->GeselecteerdeIndex())), "Element (levendig)");
    EXPECT_FALSE(zonder->Bewerkbaar());
    EXPECT_TRUE(zonder->KanOpslaan());
    EXPECT_FALSE(zonder->HernoemSchemaCommand()->canExecute());
    EXPECT_FALSE(zonder->VerwijderSchemaCommand()->canExecute());
    EXPECT_TRUE(zonder->NieuwSchemaCommand()->canExecute());
}

// A fresh install names no active scheme and draws the wheel in the element colours: the
// editor shows that scheme as the current one, and a new scheme starts as a copy of it.
TEST(KleurenAanpassenViewModelTest, AFreshInstallShowsAndCopiesTheElementSchemeTheWheelDrawsWith)
{
    test::Taal taal("nl");
    Omgeving o;
    ASSERT_FALSE(o.Instellingen->Huidig()->ActiefSchemaNaam.has_value() &&
                 !o.Instellingen->Huidig()->ActiefSchemaNaam->empty());
    auto vm = o.Maak();
    EXPECT_EQ(Namen(*vm).at(static_cast<std::size_t>(vm->GeselecteerdeIndex())), "Element (levendig)");
    EXPECT_FALSE(vm->Bewerkbaar());
    // Fire, Earth, Air and Water in the element scheme's own colours, not the neutral ones.
    const ColorScheme element = ColorScheme::ElementColors();
    const std::string elementen[] = {element.Fire, element.Earth, element.Air, element.Water};
    EXPECT_NE(element.Fire, ColorScheme::Neutral().Fire);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(StdTekst(Rij(vm->ElementRijen(), i)->hexWaarde()), elementen[i]) << i;

    o.Naam = QStringLiteral("Mijn kleuren");
    vm->NieuwSchemaCommand()->execute();
    ASSERT_EQ(Namen(*vm).back(), "Mijn kleuren");
    EXPECT_TRUE(vm->Bewerkbaar());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(StdTekst(Rij(vm->ElementRijen(), i)->hexWaarde()), elementen[i]) << i;
}

TEST(KleurenAanpassenViewModelTest, StoresATypedColourOnlyWhenItReadsAsOneAndKeepsTheLastValidOtherwise)
{
    test::Taal taal("nl");
    struct Geval {
        const char* Getypt;
        const char* Opgeslagen; // the Sun's colour afterwards; it was "#102030"
        bool Geldig;
    };
    const Geval gevallen[] = {
        {"#A1B2C3", "#A1B2C3", true},   {"#80FF0000", "#80FF0000", true}, {" #00aa00 ", "#00aa00", true},
        {"#12", "#102030", false},      {"zz", "#102030", false},         {"#F80", "#102030", false},
        {"A1B2C3", "#102030", false},   {"#GG0000", "#102030", false},    {"", "#102030", false},
        {"#A1B2C3D", "#102030", false},
    };
    for (const Geval& g : gevallen) {
        Omgeving o;
        auto eigen = Eigen("Mijn");
        eigen->PlanetColors.Zet("Zon", "#102030");
        o.Bewaar({eigen}, "Mijn");
        auto vm = o.Maak();
        KleurRij* zon = Rij(vm->PlaneetRijen(), 0);
        ASSERT_EQ(zon->label(), QStringLiteral("Zon"));
        zon->setInvoer(QString::fromUtf8(g.Getypt));
        EXPECT_EQ(zon->hexWaarde().toStdString(), g.Opgeslagen) << g.Getypt;
        EXPECT_EQ(zon->isGeldig(), g.Geldig) << g.Getypt;
        // What is typed stays in the entry until editing ends; then the kept colour shows.
        EXPECT_EQ(zon->invoer(), QString::fromUtf8(g.Getypt));
        zon->bevestigInvoer();
        EXPECT_EQ(zon->invoer().toStdString(), g.Opgeslagen) << g.Getypt;

        bool klaar = false;
        vm->Opslaan([&](std::exception_ptr f) { klaar = f == nullptr; });
        o.Uitvoerder.VoerUitTotRust();
        ASSERT_TRUE(klaar) << g.Getypt;
        EXPECT_EQ(*o.Instellingen->Huidig()->KleurenSchemas->at(0)->PlanetColors.Zoek("Zon"), g.Opgeslagen) << g.Getypt;
    }
}

TEST(KleurenAanpassenViewModelTest, ClearingRemovesOnlyASignsOwnColourAndTheChooserDropsTheAlpha)
{
    test::Taal taal("nl");
    Omgeving o;
    auto eigen = Eigen("Mijn");
    eigen->DierenriemTekenKleuren = ColorScheme::KleurMap{{"Ram", "#AA0000"}};
    o.Bewaar({eigen}, "Mijn");
    auto vm = o.Maak();
    ASSERT_EQ(vm->TekenRijen()->Grootte(), 12u);
    KleurRij* ram = Rij(vm->TekenRijen(), 0);
    KleurRij* stier = Rij(vm->TekenRijen(), 1);
    EXPECT_EQ(ram->hexWaarde(), QStringLiteral("#AA0000"));
    EXPECT_EQ(stier->hexWaarde(), QString());
    ram->setInvoer(QStringLiteral("  "));
    EXPECT_EQ(ram->hexWaarde(), QString());
    EXPECT_FALSE(vm->GeselecteerdSchema()->DierenriemTekenKleuren->Bevat("Ram"));

    // A planet, an aspect and a plain colour keep theirs, showing the default while unset.
    KleurRij* maan = Rij(vm->PlaneetRijen(), 1);
    EXPECT_EQ(maan->hexWaarde(), QStringLiteral("#FFFFFF"));
    maan->setInvoer(QString());
    EXPECT_EQ(maan->hexWaarde(), QStringLiteral("#FFFFFF"));
    EXPECT_FALSE(vm->GeselecteerdSchema()->PlanetColors.Bevat("Maan"));
    KleurRij* achtergrond = Rij(vm->StructuurRijen(), 0);
    achtergrond->setInvoer(QString());
    EXPECT_EQ(vm->GeselecteerdSchema()->Background, "#101010");

    // 50% transparent red from the chooser: stored opaque, as "#" and six digits.
    achtergrond->kies(QColor(255, 0, 0, 128));
    EXPECT_EQ(vm->GeselecteerdSchema()->Background, "#FF0000");
}

TEST(KleurenAanpassenViewModelTest, AnAxisWithoutItsOwnColourFollowsTheColourItFallsBackTo)
{
    test::Taal taal("nl");
    Omgeving o;
    auto eigen = Eigen("Mijn");
    eigen->HouseStroke = "#111111";
    eigen->AscMcStroke = "#222222";
    eigen->RamWeegschaalLijnKleur = "#333333";
    o.Bewaar({eigen}, "Mijn");
    auto vm = o.Maak();
    KleurRij* kreeft = Rij(vm->AssEnZielRijen(), 2);
    KleurRij* ram = Rij(vm->AssEnZielRijen(), 3);
    KleurRij* ascDsc = Rij(vm->AssEnZielRijen(), 0);
    EXPECT_EQ(kreeft->invoer(), QStringLiteral("#111111"));
    EXPECT_EQ(ascDsc->invoer(), QStringLiteral("#222222"));

    Rij(vm->StructuurRijen(), 3)->setInvoer(QStringLiteral("#444444")); // house border
    EXPECT_EQ(kreeft->invoer(), QStringLiteral("#444444"));
    EXPECT_EQ(ram->invoer(), QStringLiteral("#333333"));                // has its own
    Rij(vm->StructuurRijen(), 4)->setInvoer(QStringLiteral("#555555")); // ASC/MC line
    EXPECT_EQ(ascDsc->invoer(), QStringLiteral("#555555"));

    // Setting the axis itself gives it its own colour, which no longer follows.
    kreeft->setInvoer(QStringLiteral("#666666"));
    Rij(vm->StructuurRijen(), 3)->setInvoer(QStringLiteral("#777777"));
    EXPECT_EQ(kreeft->hexWaarde(), QStringLiteral("#666666"));
    EXPECT_EQ(vm->GeselecteerdSchema()->KreeftSteenbokLijnKleur, std::optional<std::string>("#666666"));
}

TEST(KleurenAanpassenViewModelTest, NamesOfNewAndRenamedSchemesAreUniqueInAnyLetterCase)
{
    test::Taal taal("nl");
    const QString bestaatAl = QStringLiteral("Een schema met deze naam bestaat al.");
    Omgeving o;
    o.Bewaar({Eigen("Rood"), Eigen("Groen")}, "Rood");
    auto vm = o.Maak();

    struct Geval {
        const char* Naam;
        bool Aangenomen;
    };
    const Geval nieuw[] = {{"LICHT", false}, {"groen", false}, {"Afdrukken", true}, {"  Blauw  ", true}};
    for (const Geval& g : nieuw) {
        const auto voor = Namen(*vm).size();
        const auto fout = vm->MaakNieuwSchema(QString::fromUtf8(g.Naam));
        EXPECT_EQ(!fout.has_value(), g.Aangenomen) << g.Naam;
        EXPECT_EQ(Namen(*vm).size(), voor + (g.Aangenomen ? 1 : 0)) << g.Naam;
        EXPECT_EQ(fout.value_or(bestaatAl), bestaatAl) << g.Naam;
    }
    // A new scheme is a copy of the selected one, under the trimmed name, and becomes selected.
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "Blauw");
    EXPECT_EQ(vm->GeselecteerdSchema()->Background, "#101010");
    EXPECT_FALSE(vm->GeselecteerdSchema()->IsIngebouwd);

    // Rename: its own name in other letters is allowed, another scheme's is not.
    EXPECT_EQ(vm->HernoemSchema(QStringLiteral("BLAUW")), std::nullopt);
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "BLAUW");
    EXPECT_EQ(vm->HernoemSchema(QStringLiteral("rood")), std::optional<QString>(bestaatAl));
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "BLAUW");

    // Through the command: the prompt's check refuses a taken name before it closes.
    o.Naam = QStringLiteral("neutraal");
    vm->NieuwSchemaCommand()->execute();
    EXPECT_EQ(o.LaatsteNaamFout, std::optional<QString>(bestaatAl));
    o.Naam = QStringLiteral("Paars");
    vm->NieuwSchemaCommand()->execute();
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "Paars");
    o.Naam = std::nullopt; // cancelled
    vm->HernoemSchemaCommand()->execute();
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "Paars");
}

TEST(KleurenAanpassenViewModelTest, DeletingAfterAYesSelectsTheSchemeBeforeIt)
{
    test::Taal taal("nl");
    Omgeving o;
    o.Bewaar({Eigen("Rood"), Eigen("Groen")}, "Rood");
    auto vm = o.Maak();
    ASSERT_EQ(vm->GeselecteerdeIndex(), 4);

    o.Ja = false;
    vm->VerwijderSchemaCommand()->execute();
    EXPECT_EQ(Namen(*vm).size(), 6u);

    o.Ja = true;
    vm->VerwijderSchemaCommand()->execute();
    std::vector<std::string> verwacht = ingebouwd;
    verwacht.push_back("Groen");
    EXPECT_EQ(Namen(*vm), verwacht);
    // The first scheme of the user's followed the four built-in ones: the last built-in is selected.
    EXPECT_EQ(vm->GeselecteerdeIndex(), 3);
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "Zwart-wit (licht)");
    EXPECT_FALSE(vm->VerwijderSchemaCommand()->canExecute());
    // Nothing is stored before Save.
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->size(), 2u);
}

TEST(KleurenAanpassenViewModelTest, SaveStoresTheUsersSchemesAndTheActiveNameAndTheWheelTakesTheColours)
{
    test::Taal taal("nl");
    Omgeving o;
    o.Bewaar({Eigen("Rood"), Eigen("Groen")}, "Rood");
    auto vm = o.Maak();
    // An edit of a built-in scheme is never stored.
    vm->SetGeselecteerdeIndex(0);
    Rij(vm->StructuurRijen(), 0)->setInvoer(QStringLiteral("#010203"));
    vm->SetGeselecteerdeIndex(5);
    Rij(vm->StructuurRijen(), 0)->setInvoer(QStringLiteral("#123456"));
    Rij(vm->AspectRijen(), 0)->setInvoer(QStringLiteral("#654321"));

    vm->Opslaan();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->OpslaanCommand()->canExecute());
    o.Uitvoerder.VoerUitTotRust();
    EXPECT_EQ(o.Terug, 1);
    EXPECT_FALSE(vm->IsBezig());

    const auto s = o.Instellingen->Huidig();
    ASSERT_EQ(s->KleurenSchemas->size(), 2u);
    EXPECT_EQ(s->KleurenSchemas->at(0)->Name, "Rood");
    EXPECT_EQ(s->KleurenSchemas->at(1)->Background, "#123456");
    EXPECT_EQ(s->ActiefSchemaNaam, std::optional<std::string>("Groen"));
    // What the wheel draws with.
    ASSERT_TRUE(s->WielWeergave && s->WielWeergave->Colors);
    EXPECT_EQ(s->WielWeergave->Colors->Background, "#123456");
    EXPECT_EQ(*s->WielWeergave->Colors->AspectColors.Zoek("Conjunctie"), "#654321");

    // A built-in scheme selected: the user's schemes stay as they are, the built-in is active.
    auto opnieuw = o.Maak();
    opnieuw->SetGeselecteerdeIndex(1);
    opnieuw->Opslaan();
    o.Uitvoerder.VoerUitTotRust();
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->size(), 2u);
    EXPECT_EQ(o.Instellingen->Huidig()->ActiefSchemaNaam, std::optional<std::string>("Licht"));
    EXPECT_EQ(o.Instellingen->Huidig()->WielWeergave->Colors->Name, "Licht");
}

TEST(KleurenAanpassenViewModelTest, AFailedSaveIsLoggedAndShownAndTheEditorStaysOpenWithItsEdits)
{
    test::Taal taal("nl");
    Omgeving o;
    o.Bewaar({Eigen("Rood")}, "Rood");
    auto vm = o.Maak();
    Rij(vm->StructuurRijen(), 0)->setInvoer(QStringLiteral("#123456"));
    o.Instellingen->ZetVoorSchrijfHaak(
        [](const AppSettings&, std::stop_token) { throw std::runtime_error("schijf vol"); });

    std::exception_ptr fout;
    vm->Opslaan([&](std::exception_ptr f) { fout = f; });
    o.Uitvoerder.VoerUitTotRust();
    EXPECT_TRUE(fout);
    EXPECT_EQ(o.Terug, 0);
    EXPECT_EQ(o.Berichten, std::vector<QString>{QStringLiteral("Fout bij opslaan")});
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_FALSE(vm->foutmelding().contains(QStringLiteral("schijf vol")))
        << "the failure's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    const auto regels = o.Log->Met("ERROR", "[Kleuren] Kleurenschema opslaan mislukt");
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_TRUE(regels[0].HeeftFout);
    EXPECT_EQ(vm->GeselecteerdSchema()->Background, "#123456");
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->at(0)->Background, "#101010");
    EXPECT_TRUE(vm->OpslaanCommand()->canExecute());

    // Leaving without saving stores nothing either.
    vm->TerugCommand()->execute();
    EXPECT_EQ(o.Terug, 1);
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->at(0)->Background, "#101010");
}

TEST(KleurenAanpassenViewModelTest, ALanguageSwitchRelabelsTheRowsAndKeepsTheSelectionAndTheEdits)
{
    test::Taal taal("nl");
    Omgeving o;
    o.Bewaar({Eigen("Rood")}, "Rood");
    auto vm = o.Maak();
    Rij(vm->PlaneetRijen(), 2)->setInvoer(QStringLiteral("#ABCDEF"));
    EXPECT_EQ(Rij(vm->PlaneetRijen(), 2)->label(), QStringLiteral("Mercurius"));
    EXPECT_EQ(vm->Schemas()->Op<KleurenSchemaRij>(1)->naam(), QStringLiteral("Licht"));

    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(Rij(vm->PlaneetRijen(), 2)->label(), QStringLiteral("Merkur"));
    EXPECT_EQ(Rij(vm->TekenRijen(), 0)->label(), QStringLiteral("Widder"));
    EXPECT_EQ(Rij(vm->ElementRijen(), 0)->label(), QStringLiteral("Feuer"));
    EXPECT_EQ(Rij(vm->PlaneetRijen(), 2)->hexWaarde(), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(vm->Schemas()->Op<KleurenSchemaRij>(1)->naam(), QStringLiteral("Hell"));
    EXPECT_EQ(vm->GeselecteerdSchema()->Name, "Rood");
    // A title, not the menu item: no ellipsis.
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Farben anpassen"));
}

} // namespace
} // namespace vdv
