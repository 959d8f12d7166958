// The six repairs on small fixtures of older settings files, loaded as the settings
// service loads them, and the colour-scheme lookup.
#include "core/serialization/InstellingenBestand.h"
#include "core/serialization/JsonVorm.h"
#include "core/serialization/VededuveziJsonContext.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;

class InstellingenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        map_ = fs::temp_directory_path() / ("vdv_instellingen_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    // A copy of a fixture as "instellingen.json" in a fresh folder.
    fs::path Bestand(const std::string& fixture)
    {
        const fs::path doel = map_ / "instellingen.json";
        fs::copy_file(fs::path(VDV_TEST_DATA_DIR) / "settings" / fixture, doel, fs::copy_options::overwrite_existing);
        return doel;
    }

    AppSettings Laad(const std::string& fixture)
    {
        auto resultaat = InstellingenBestand::Laad(Bestand(fixture), DateTime(2026, 12, 21, 18, 30, 0));
        EXPECT_FALSE(resultaat.Fout) << *resultaat.Fout;
        return std::move(resultaat.Instellingen);
    }

    static AppSettings Herlaad(const AppSettings& s)
    {
        std::istringstream tekst(json::SchrijfTekst(s));
        return InstellingenBestand::LeesEnRepareer(tekst);
    }

    fs::path map_;
};

TEST_F(InstellingenFixture, MisspelledKeysAreFoldedIn)
{
    auto beide = Laad("huissysteem-beide-sleutels.json");
    EXPECT_EQ(beide.HuisSysteem, HouseSystem::WholeSign);
    EXPECT_TRUE(beide.HuisSysteemDubbeleNaamGevonden);
    EXPECT_FALSE(beide.HuisSysteemOudeNaam);
    EXPECT_EQ(beide.ZodiacSysteem, ZodiacSystem::Siderisch);
    EXPECT_FALSE(beide.ZodiacSysteemDubbeleNaamGevonden);
    const std::string tekst = json::SchrijfTekst(beide);
    EXPECT_EQ(tekst.find("Systemeem"), std::string::npos);

    // Read without repair, the old key is a member of its own and is written back.
    std::ifstream invoer(fs::path(VDV_TEST_DATA_DIR) / "settings" / "huissysteem-alleen-oude-sleutel.json");
    auto ongerepareerd = VededuveziJsonContext::AppSettings().Lees(invoer);
    ASSERT_TRUE(ongerepareerd);
    EXPECT_EQ(ongerepareerd->HuisSysteem, HouseSystem::Placidus);
    EXPECT_EQ(ongerepareerd->HuisSysteemOudeNaam, HouseSystem::Koch);
    const std::string terug = json::SchrijfTekst(*ongerepareerd);
    EXPECT_NE(terug.find(R"("HuisSysteem":"Placidus")"), std::string::npos);
    EXPECT_NE(terug.find(R"("HuisSystemeem":"Koch")"), std::string::npos);

    auto oud = Laad("huissysteem-alleen-oude-sleutel.json");
    EXPECT_EQ(oud.HuisSysteem, HouseSystem::Koch);
    EXPECT_FALSE(oud.HuisSysteemDubbeleNaamGevonden);
}

TEST_F(InstellingenFixture, MissingDefaultObjectsAreAppended)
{
    auto s = Laad("objecten-zonder-ceres.json");
    ASSERT_TRUE(s.Objecten);
    // The two of the file, then the 28 defaults they lack, in default order.
    ASSERT_EQ(s.Objecten->size(), 2u + 28u);
    EXPECT_EQ((*s.Objecten)[0].Punt, AstroPoint::Knoop);
    EXPECT_EQ(AlsGetal((*s.Objecten)[1].Punt), 99); // a point the list does not know stays
    EXPECT_EQ((*s.Objecten)[2].Punt, AstroPoint::Zuidknoop);
    EXPECT_EQ(s.Objecten->back().Punt, AstroPoint::Caduceuspunt);
    const auto ceres = std::find_if(s.Objecten->begin(), s.Objecten->end(),
                                    [](const PlaneetInstelling& p) { return p.Punt == AstroPoint::Ceres; });
    ASSERT_NE(ceres, s.Objecten->end());
    EXPECT_TRUE(ceres->GebruikPlaneet);
    EXPECT_TRUE(ceres->TonenInTekening);
    // The planet list is never completed.
    ASSERT_TRUE(s.Planeten);
    EXPECT_EQ(s.Planeten->size(), 10u);
}

TEST_F(InstellingenFixture, DrawingFlagFollowsTheActiveFlagOnce)
{
    auto s = Laad("voor-tonen-in-tekening.json");
    EXPECT_TRUE(s.TonenInTekeningGemigreerd);
    EXPECT_TRUE((*s.Planeten)[0].TonenInTekening);  // active, was hidden
    EXPECT_FALSE((*s.Planeten)[1].TonenInTekening); // inactive, was drawn
    EXPECT_FALSE((*s.Objecten)[0].TonenInTekening);
    // Later choices of the user survive the next load.
    (*s.Planeten)[1].TonenInTekening = true;
    auto opnieuw = Herlaad(s);
    EXPECT_TRUE((*opnieuw.Planeten)[1].TonenInTekening);
    EXPECT_FALSE((*opnieuw.Planeten)[1].GebruikPlaneet);
}

TEST_F(InstellingenFixture, ABuiltInSchemeNameIsTakenInItsOwnCase)
{
    auto s = Laad("schema-licht-kleine-letters.json");
    EXPECT_EQ(s.ActiefSchemaNaam, "Licht");
    ASSERT_TRUE(s.KleurenSchemas);
    EXPECT_TRUE(s.KleurenSchemas->empty());
    // The wheel now shows a copy of the built-in scheme.
    EXPECT_EQ(s.WielWeergave->Colors->Name, "Licht");
    EXPECT_EQ(s.WielWeergave->Colors->Background, "#F5F5F0");
    EXPECT_TRUE(s.WielWeergave->Colors->IsIngebouwd);
}

TEST_F(InstellingenFixture, AnOwnSchemeGetsAFreeName)
{
    auto s = Laad("schema-aangepast.json");
    EXPECT_EQ(s.ActiefSchemaNaam, "Mijn schema (2)");
    ASSERT_EQ(s.KleurenSchemas->size(), 2u);
    const auto& nieuw = *s.KleurenSchemas->back();
    EXPECT_EQ(nieuw.Name, "Mijn schema (2)");
    EXPECT_EQ(nieuw.Background, "#123456");
    EXPECT_FALSE(nieuw.IsIngebouwd);
    EXPECT_EQ(s.HuidigSchema().get(), s.KleurenSchemas->back().get());
    // A second load finds the name and adds nothing.
    auto opnieuw = Herlaad(s);
    EXPECT_EQ(opnieuw.KleurenSchemas->size(), 2u);
    EXPECT_EQ(opnieuw.ActiefSchemaNaam, "Mijn schema (2)");
}

TEST(InstellingenReparaties, SchemeNamingWithoutADisplayScheme)
{
    AppSettings s;
    s.WielWeergave->Colors = nullptr;
    s.MigreerKleurenschemas();
    EXPECT_EQ(s.ActiefSchemaNaam, "Element (levendig)");

    // The counter goes on until a free name is found.
    AppSettings t;
    t.WielWeergave->Colors = std::make_shared<ColorScheme>();
    t.WielWeergave->Colors->Name = "  ";
    for (const char* bestaand : {"Mijn schema", "MIJN SCHEMA (2)", "mijn schema (3)"}) {
        auto eigen = std::make_shared<ColorScheme>();
        eigen->Name = bestaand;
        t.KleurenSchemas->push_back(eigen);
    }
    t.MigreerKleurenschemas();
    EXPECT_EQ(t.ActiefSchemaNaam, "Mijn schema (4)");
}

TEST(InstellingenReparaties, CurrentSchemeLookup)
{
    AppSettings s;
    auto eigen = std::make_shared<ColorScheme>();
    eigen->Name = "neutraal"; // a user's scheme named like a built-in one
    s.KleurenSchemas->push_back(eigen);
    s.ActiefSchemaNaam = "NEUTRAAL";
    EXPECT_TRUE(s.HuidigSchema()->IsIngebouwd); // the built-in one wins
    s.ActiefSchemaNaam = "Bestaat niet";
    EXPECT_EQ(s.HuidigSchema().get(), s.WielWeergave->Colors.get());
    s.WielWeergave->Colors = nullptr;
    EXPECT_EQ(s.HuidigSchema()->Name, "Element (levendig)");
    const auto alle = s.AlleSchemas();
    ASSERT_EQ(alle.size(), 6u);
    EXPECT_EQ(alle[0]->Name, "Neutraal");
    EXPECT_EQ(alle[4]->Name, "Afdrukken");
    EXPECT_EQ(alle[5].get(), eigen.get()); // the user's record itself
}

TEST_F(InstellingenFixture, MissingDefaultStarsAreAppended)
{
    auto s = Laad("vaste-sterren-een.json");
    ASSERT_EQ(s.VasteSterren->size(), 15u);
    EXPECT_EQ((*s.VasteSterren)[0].SwissEphNaam, "aldebaran");
    EXPECT_EQ((*s.VasteSterren)[0].Naam, "Ald");
    EXPECT_FALSE((*s.VasteSterren)[0].Tonen);
    EXPECT_EQ((*s.VasteSterren)[1].SwissEphNaam, "Regulus");
    EXPECT_EQ(s.VasteSterren->back().SwissEphNaam, "Deneb Algedi");
    EXPECT_TRUE(s.VasteSterrenGemigreerd);

    AppSettings leeg;
    leeg.VasteSterren->clear();
    leeg.MigreerVasteSterren();
    EXPECT_EQ(leeg.VasteSterren->size(), 15u);
}

TEST_F(InstellingenFixture, EvolutionaryOrbsAreRepaired)
{
    auto s = Laad("evolutionaire-orbs.json");
    const auto& evo = *s.Heersers->Evolutionair;
    EXPECT_EQ(evo.KnoopAsOrb, 10);
    EXPECT_EQ(evo.SkippedStepOrb, 10);
    EXPECT_EQ(evo.PlutoNaarPlaneetOrb, 7.5);
    EXPECT_EQ(evo.PlutoNaarKnoopOrb, 8); // absent: read as 0, then repaired
    EXPECT_EQ(evo.PlutoVierkantKnopenOrb, 8);
    EXPECT_EQ(evo.ZudoziHorizonJaren, 30);
    EXPECT_EQ(evo.TripliciteitLevensduurJaren, 0); // not repaired
    EXPECT_FALSE(evo.ToonPlutoPolariteit);         // absent flags stay false
    // A bundle of an older file without "evolutionair" gets the default record instead
    // of failing the whole load.
    ASSERT_TRUE(s.HeersersArchetypen);
    EXPECT_EQ(s.HeersersArchetypen->Evolutionair, EvolutionaireInstellingen{});
    EXPECT_FALSE(s.HeersersArchetypen->Tijdsheren);

    // Not finite values are replaced too.
    AppSettings t;
    auto bundel = *t.Heersers;
    bundel.Evolutionair->KnoopAsOrb = std::numeric_limits<double>::infinity();
    bundel.Evolutionair->SkippedStepOrb = std::nan("");
    bundel.Evolutionair->PlutoNaarKnoopOrb = 0.5;
    t.Heersers = bundel;
    t.SaniteerEvolutionaireOrbs();
    EXPECT_EQ(t.Heersers->Evolutionair->KnoopAsOrb, 10);
    EXPECT_EQ(t.Heersers->Evolutionair->SkippedStepOrb, 10);
    EXPECT_EQ(t.Heersers->Evolutionair->PlutoNaarKnoopOrb, 0.5);
}

// Every repair leaves a repaired record as it is: a saved file reads back equal.
TEST_F(InstellingenFixture, RepairedSettingsReadBackEqual)
{
    for (const char* fixture :
         {"huissysteem-beide-sleutels.json", "objecten-zonder-ceres.json", "voor-tonen-in-tekening.json",
          "schema-aangepast.json", "vaste-sterren-een.json", "evolutionaire-orbs.json"}) {
        auto s = Laad(fixture);
        const std::string eerste = json::SchrijfTekst(s);
        EXPECT_EQ(json::SchrijfTekst(Herlaad(s)), eerste) << fixture;
    }
    // The defaults, repaired as after a first start, read back equal too.
    auto standaard = Herlaad(AppSettings::Standaard());
    EXPECT_EQ(json::SchrijfTekst(Herlaad(standaard)), json::SchrijfTekst(standaard));
}

TEST_F(InstellingenFixture, AMissingFileGivesTheDefaults)
{
    auto resultaat = InstellingenBestand::Laad(map_ / "instellingen.json", DateTime(2026, 12, 21, 18, 30, 0));
    EXPECT_FALSE(resultaat.Fout);
    EXPECT_FALSE(resultaat.OpzijGezet);
    EXPECT_TRUE(resultaat.Instellingen.TonenInTekeningGemigreerd);
    EXPECT_FALSE(resultaat.Instellingen.VasteSterrenGemigreerd); // no repair ran
}

TEST(InstellingenReparaties, ANullDocumentIsTheRepairedDefault)
{
    std::istringstream tekst("null");
    auto s = InstellingenBestand::LeesEnRepareer(tekst);
    EXPECT_TRUE(s.TonenInTekeningGemigreerd);
    EXPECT_TRUE(s.VasteSterrenGemigreerd);
    EXPECT_EQ(s.ActiefSchemaNaam, "Element (levendig)");
}

// A file that cannot be loaded is kept beside the original under a name with the
// moment of the failure, so the defaults that take over cannot overwrite it.
TEST_F(InstellingenFixture, AnUnreadableFileIsKeptAside)
{
    for (const char* fixture : {"onleesbaar.json", "objecten-null.json"}) {
        const fs::path bestand = Bestand(fixture);
        std::ifstream origineel(bestand, std::ios::binary);
        const std::string inhoud((std::istreambuf_iterator<char>(origineel)), std::istreambuf_iterator<char>());
        origineel.close();

        auto resultaat = InstellingenBestand::Laad(bestand, DateTime(2026, 12, 21, 18, 30, 0));
        ASSERT_TRUE(resultaat.Fout) << fixture;
        ASSERT_TRUE(resultaat.OpzijGezet) << fixture;
        EXPECT_FALSE(fs::exists(bestand));
        std::ifstream bewaard(*resultaat.OpzijGezet, std::ios::binary);
        const std::string bewaardeInhoud((std::istreambuf_iterator<char>(bewaard)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bewaardeInhoud, inhoud);
        // The defaults are used.
        EXPECT_EQ(json::SchrijfTekst(resultaat.Instellingen), json::SchrijfTekst(AppSettings::Standaard()));
    }
    // Two failures in the same second keep both files.
    auto namen = std::vector<std::string>();
    for (const auto& e : fs::directory_iterator(map_)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_EQ(namen[0], "instellingen.json.onleesbaar-20261221-183000");
    EXPECT_EQ(namen[1], "instellingen.json.onleesbaar-20261221-183000-2");
}

TEST(InstellingenReparaties, RepairsOfNullMembersFail)
{
    AppSettings s;
    s.Objecten.reset();
    EXPECT_THROW(s.MigreerObjecten(), OngeldigeBewerkingFout);
    AppSettings t;
    t.Heersers.reset();
    EXPECT_THROW(t.SaniteerEvolutionaireOrbs(), OngeldigeBewerkingFout);
    AppSettings u;
    u.VasteSterren.reset();
    EXPECT_THROW(u.MigreerVasteSterren(), OngeldigeBewerkingFout);
}

} // namespace
} // namespace vdv
