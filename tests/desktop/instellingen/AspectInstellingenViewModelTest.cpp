// The aspect settings on a real settings service: what a save writes (angles as stored,
// per-planet orbs of the rows that were not changed, only colours of "#RRGGBB" or
// "#AARRGGBB", into the active scheme), that a failed save keeps the screen open and says
// so, that the default button works on the open tab alone, and the texts of the rows.
#include "desktop/instellingen/AspectInstellingenViewModel.h"

#include "core/settings/AppSettings.h"
#include "desktop/instellingen/AspectInstellingRij.h"
#include "desktop/instellingen/AspectKleurRij.h"
#include "desktop/instellingen/InstellingenOmgeving.h"
#include "desktop/support/Taal.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace vdv {
namespace {

using test::InstellingenOmgeving;

std::unique_ptr<AspectInstellingenViewModel> Maak(InstellingenOmgeving& o)
{
    return std::make_unique<AspectInstellingenViewModel>(o.Instellingen, o.TerugNaar(), o.Log, o.Uitvoerder);
}

const AspectInstelling& Zoek(const std::vector<AspectInstelling>& lijst, AspectType type)
{
    for (const auto& a : lijst)
        if (a.Type == type) return a;
    throw std::logic_error("aspect ontbreekt");
}

AspectInstellingRij* Rij(const std::vector<AspectInstellingRij*>& rijen, AspectType type)
{
    for (auto* r : rijen)
        if (r->Type() == type) return r;
    return nullptr;
}

AspectKleurRij* KleurRij(const AspectInstellingenViewModel& vm, AspectType type)
{
    for (auto* r : vm.KleurRijen())
        if (r->Type() == type) return r;
    return nullptr;
}

std::string LeesBestand(const std::filesystem::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::ostringstream uit;
    uit << in.rdbuf();
    return uit.str();
}

PlaneetOrbs Orbs(double zon, double maan, double rest)
{
    PlaneetOrbs o = PlaneetOrbs::Standaard(rest);
    o.Zon = zon;
    o.Maan = maan;
    return o;
}

TEST(AspectInstellingenViewModelTest, SaveKeepsStoredAnglesAndTheOrbsOfRowsNotChanged)
{
    InstellingenOmgeving o;
    // A sextile of 60.4 degrees with its own orbs for the lights, a trine likewise.
    o.Instellingen->WerkBij([](AppSettings& s) {
        auto& m = *s.MajeureAspecten;
        for (auto& a : m) {
            if (a.Type == AspectType::Sextiel)
                a = AspectInstelling(AspectType::Sextiel, true, 60.4, true, Orbs(6, 5, 4));
            if (a.Type == AspectType::Trigon) a = AspectInstelling(AspectType::Trigon, true, 120, true, Orbs(8, 7, 6));
        }
    });
    auto vm = Maak(o);
    const auto majeur = vm->MajeurRijen();
    ASSERT_EQ(majeur.size(), 6u);
    EXPECT_EQ(Rij(majeur, AspectType::Sextiel)->Hoek().toStdString(), "60°");
    // The row shows one orb: the Sun's.
    EXPECT_DOUBLE_EQ(Rij(majeur, AspectType::Sextiel)->Orb(), 6);

    Rij(majeur, AspectType::Trigon)->SetOrb(5.5);
    Rij(majeur, AspectType::Sextiel)->SetTonenInTekening(false);
    vm->OpslaanCommand()->execute();
    o.Uitvoerder.VoerUitEnLever();

    ASSERT_EQ(o.Terug, 1);
    const auto s = o.Instellingen->Huidig();
    const AspectInstelling& sextiel = Zoek(*s->MajeureAspecten, AspectType::Sextiel);
    EXPECT_DOUBLE_EQ(sextiel.Hoek, 60.4);
    EXPECT_FALSE(sextiel.TonenInTekening);
    ASSERT_TRUE(sextiel.Orbs);
    EXPECT_DOUBLE_EQ(sextiel.Orbs->Zon, 6);
    EXPECT_DOUBLE_EQ(sextiel.Orbs->Maan, 5);
    EXPECT_DOUBLE_EQ(sextiel.Orbs->Pluto, 4);
    // The changed orb is the orb of all ten planets.
    const AspectInstelling& trigon = Zoek(*s->MajeureAspecten, AspectType::Trigon);
    ASSERT_TRUE(trigon.Orbs);
    EXPECT_DOUBLE_EQ(trigon.Orbs->Zon, 5.5);
    EXPECT_DOUBLE_EQ(trigon.Orbs->Maan, 5.5);
    EXPECT_DOUBLE_EQ(trigon.Orbs->Pluto, 5.5);
    // The minor list went back as it was: the septile keeps 51.43.
    EXPECT_DOUBLE_EQ(Zoek(*s->MineureAspecten, AspectType::Septiel).Hoek, 51.43);
}

TEST(AspectInstellingenViewModelTest, OnlyValidColoursAreSavedIntoTheActiveScheme)
{
    InstellingenOmgeving o;
    auto vm = Maak(o);
    ASSERT_EQ(vm->KleurRijen().size(), 18u);
    const std::string actief = o.Instellingen->Huidig()->HuidigSchema()->Name;
    ASSERT_TRUE(o.Instellingen->Huidig()->HuidigSchema()->IsIngebouwd);

    // Typed and kept: alpha 80 with pure red. Typed half-way or wrong: not saved, the last
    // valid text stays (for the square the one typed before, for the trine the stored one).
    struct Geval {
        AspectType Type;
        std::vector<const char*> Getypt;
        bool Geldig;
        const char* Opgeslagen;
    } gevallen[] = {
        {AspectType::Oppositie, {"#80FF0000"}, true, "#80FF0000"},
        {AspectType::Kwadrant, {"#0000FF", "#12"}, false, "#0000FF"},
        {AspectType::Trigon, {"zz"}, false, "#00AA00"},
        {AspectType::Sextiel, {"#F80"}, false, "#006400"},
    };
    for (const Geval& g : gevallen)
        for (const char* t : g.Getypt) KleurRij(*vm, g.Type)->SetKleurHex(QString::fromUtf8(t));
    for (const Geval& g : gevallen) {
        AspectKleurRij* r = KleurRij(*vm, g.Type);
        EXPECT_EQ(r->IsGeldig(), g.Geldig) << r->Sleutel();
        // The text stays as typed.
        EXPECT_EQ(r->KleurHex().toStdString(), g.Getypt.back()) << r->Sleutel();
    }
    // The swatch shows the last valid colour, with its alpha.
    EXPECT_EQ(KleurRij(*vm, AspectType::Oppositie)->Kleur().rgba(), 0x80FF0000u);
    EXPECT_EQ(KleurRij(*vm, AspectType::Kwadrant)->Kleur().rgba(), 0xFF0000FFu);

    vm->OpslaanCommand()->execute();
    o.Uitvoerder.VoerUitEnLever();
    ASSERT_EQ(o.Terug, 1);

    // A built-in scheme holds no edits: the colours went into a copy of it, now active.
    const auto s = o.Instellingen->Huidig();
    EXPECT_EQ(s->ActiefSchemaNaam, actief + " (2)");
    const auto schema = s->HuidigSchema();
    EXPECT_FALSE(schema->IsIngebouwd);
    for (const Geval& g : gevallen)
        EXPECT_EQ(*schema->AspectColors.Zoek(NaamOfGetal(g.Type)), g.Opgeslagen) << NaamOfGetal(g.Type);
    // The wheel draws with them.
    EXPECT_EQ(*s->WielWeergave->Colors->AspectColors.Zoek("Oppositie"), "#80FF0000");
    // The three texts that were not saved are in the log.
    EXPECT_EQ(o.Log->Met("WARN", "wordt niet opgeslagen").size(), 3u);
}

TEST(AspectInstellingenViewModelTest, ColoursOfTheUsersOwnSchemeChangeInPlaceAndAnUnchangedSaveMakesNoScheme)
{
    InstellingenOmgeving o;
    o.Instellingen->WerkBij([](AppSettings& s) {
        auto eigen = std::make_shared<ColorScheme>(ColorScheme::Light());
        eigen->IsIngebouwd = false;
        eigen->Name = "Mijn schema";
        eigen->AspectColors.Zet("Trigon", "#112233");
        eigen->AspectColors.Zet("Eigen", "#445566"); // a key that is none of the 18 stays
        s.KleurenSchemas->push_back(eigen);
        s.ActiefSchemaNaam = "mijn SCHEMA";
    });
    {
        auto vm = Maak(o);
        EXPECT_EQ(KleurRij(*vm, AspectType::Trigon)->KleurHex().toStdString(), "#112233");
        vm->OpslaanCommand()->execute();
        o.Uitvoerder.VoerUitEnLever();
    }
    EXPECT_EQ(o.Instellingen->Huidig()->KleurenSchemas->size(), 1u);

    auto vm = Maak(o);
    KleurRij(*vm, AspectType::Trigon)->SetKleur(QColor::fromRgba(0x40ABCDEFu));
    // The chooser writes six capitals, without the alpha.
    EXPECT_EQ(KleurRij(*vm, AspectType::Trigon)->KleurHex().toStdString(), "#ABCDEF");
    vm->OpslaanCommand()->execute();
    o.Uitvoerder.VoerUitEnLever();

    const auto s = o.Instellingen->Huidig();
    ASSERT_EQ(s->KleurenSchemas->size(), 1u);
    const auto& schema = *s->KleurenSchemas->front();
    EXPECT_EQ(*schema.AspectColors.Zoek("Trigon"), "#ABCDEF");
    EXPECT_EQ(*schema.AspectColors.Zoek("Eigen"), "#445566");
    EXPECT_EQ(*s->WielWeergave->Colors->AspectColors.Zoek("Trigon"), "#ABCDEF");
}

TEST(AspectInstellingenViewModelTest, AFailedSaveKeepsTheScreenWithItsEditsAndSaysWhy)
{
    InstellingenOmgeving o;
    auto vm = Maak(o);
    o.LaatSchrijvenMislukken();
    vm->SetRekeningHoudenMetTeken(true);
    Rij(vm->MineurRijen(), AspectType::Quintiel)->SetGebruikAspect(true);

    vm->OpslaanCommand()->execute();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->OpslaanCommand()->canExecute());
    EXPECT_FALSE(vm->TerugCommand()->canExecute());
    o.Uitvoerder.VoerUitEnLever();

    EXPECT_EQ(o.Terug, 0);
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->foutmelding().toStdString().find("Geen ruimte meer op het apparaat"), std::string::npos)
        << "the system's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    const auto fouten = o.Log->Met("ERROR", "[Aspecten] Aspect-instellingen opslaan mislukt");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_TRUE(fouten[0].HeeftFout);
    // Nothing of it stays in the settings, and the edits stay in the screen for another try.
    EXPECT_FALSE(o.Instellingen->Huidig()->RekeningHoudenMetTeken);
    EXPECT_TRUE(vm->RekeningHoudenMetTeken());
    EXPECT_TRUE(Rij(vm->MineurRijen(), AspectType::Quintiel)->GebruikAspect());
    EXPECT_TRUE(vm->OpslaanCommand()->canExecute());
}

TEST(AspectInstellingenViewModelTest, DefaultRestoresTheOpenTabOnlyAndCancelWritesNothing)
{
    InstellingenOmgeving o;
    auto vm = Maak(o);
    vm->SetRekeningHoudenMetTeken(true);
    KleurRij(*vm, AspectType::Trigon)->SetKleurHex(QStringLiteral("#123456"));
    Rij(vm->MajeurRijen(), AspectType::Kwadrant)->SetOrb(3);
    Rij(vm->MineurRijen(), AspectType::Noviel)->SetOrb(4);

    vm->SetActiefTabIndex(1);
    vm->StandaardCommand()->execute();
    // The default major list: 0, 60, 90, 120, 150, 180 with orbs 7, 6, 7, 7, 3, 7.
    const auto majeur = vm->MajeurRijen();
    const double orbs[] = {7, 6, 7, 7, 3, 7};
    const char* hoeken[] = {"0°", "60°", "90°", "120°", "150°", "180°"};
    ASSERT_EQ(majeur.size(), 6u);
    for (std::size_t i = 0; i < majeur.size(); ++i) {
        EXPECT_DOUBLE_EQ(majeur[i]->Orb(), orbs[i]) << i;
        EXPECT_EQ(majeur[i]->Hoek().toStdString(), hoeken[i]) << i;
    }
    EXPECT_DOUBLE_EQ(Rij(vm->MineurRijen(), AspectType::Noviel)->Orb(), 4);
    EXPECT_EQ(KleurRij(*vm, AspectType::Trigon)->KleurHex().toStdString(), "#123456");
    EXPECT_TRUE(vm->RekeningHoudenMetTeken());

    vm->SetActiefTabIndex(0);
    vm->StandaardCommand()->execute();
    EXPECT_FALSE(vm->RekeningHoudenMetTeken());
    EXPECT_EQ(KleurRij(*vm, AspectType::Trigon)->KleurHex().toStdString(), "#00AA00");
    EXPECT_DOUBLE_EQ(Rij(vm->MineurRijen(), AspectType::Noviel)->Orb(), 4);

    const std::string vooraf = LeesBestand(o.Instellingen->BestandsPad());
    vm->TerugCommand()->execute();
    EXPECT_EQ(o.Terug, 1);
    EXPECT_EQ(o.Uitvoerder.Wachtend(), 0u);
    EXPECT_EQ(LeesBestand(o.Instellingen->BestandsPad()), vooraf);
    EXPECT_EQ(Zoek(*o.Instellingen->Huidig()->MineureAspecten, AspectType::Noviel).GlobaleOrb(), 2);
}

TEST(AspectInstellingenViewModelTest, RowsNameTheirAspectInTheLanguageAndTheSeptileByItsExactAngle)
{
    test::Taal taal("en");
    InstellingenOmgeving o;
    auto vm = Maak(o);
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Aspect settings");
    EXPECT_EQ(Rij(vm->MajeurRijen(), AspectType::Trigon)->Naam().toStdString(), "Trine");
    // 360/7 = 51.428571° = 51°25'42.9", shown to the second.
    EXPECT_EQ(Rij(vm->MineurRijen(), AspectType::Septiel)->Hoek().toStdString(), "51°25'43\"");
    EXPECT_EQ(Rij(vm->MineurRijen(), AspectType::SesquiKwadrant)->Hoek().toStdString(), "135°");

    Rij(vm->MajeurRijen(), AspectType::Trigon)->SetOrb(2.5);
    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(Rij(vm->MajeurRijen(), AspectType::Trigon)->Naam().toStdString(), "Trigon");
    EXPECT_EQ(KleurRij(*vm, AspectType::Oppositie)->Naam().toStdString(), "Opposition");
    EXPECT_DOUBLE_EQ(Rij(vm->MajeurRijen(), AspectType::Trigon)->Orb(), 2.5);
}

} // namespace
} // namespace vdv
