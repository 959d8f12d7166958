// The wheel panel's saves on a real settings file: only what the user changed since the
// last save reaches the file, what another screen changed meanwhile survives, a nested
// layout is merged key by key, duplicate names in the lists do not break a save, and a
// change whose write failed is offered again by the next save.
#include "desktop/weergave/WielPaneelOpslag.h"

#include "services/settings/AppSettingsService.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vdv {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    fs::path Bestand;
    std::unique_ptr<AppSettingsService> Instellingen;

    Fixture()
    {
        Bestand = fs::path(Platform->GetUserDataPath()) / "instellingen.json";
        fs::copy_file(fs::path(VDV_SOURCE_DIR) / "tests/desktop/kaart/data/instellingen-wiel.json", Bestand);
        Instellingen = std::make_unique<AppSettingsService>(Platform);
    }

    nlohmann::json Lees() const
    {
        std::ifstream in(Bestand);
        return nlohmann::json::parse(in);
    }

    std::vector<WielPaneelOpslag::SterPaar> Sterren() const
    {
        std::vector<WielPaneelOpslag::SterPaar> paren;
        for (const auto& s : *Instellingen->Huidig()->VasteSterren) paren.emplace_back(s.SwissEphNaam, s.Tonen);
        return paren;
    }
};

std::vector<bool> Tonen(const nlohmann::json& lijst, const char* sleutel, const char* veld, const char* naam)
{
    std::vector<bool> uit;
    for (const auto& e : lijst)
        if (e.at(sleutel) == naam) uit.push_back(e.at(veld).get<bool>());
    return uit;
}

TEST(WielPaneelOpslagTest, OnlyTheUsersChangesReachTheFileAndOtherScreensKeepTheirs)
{
    Fixture f;
    const ChartDisplaySettings begin = *f.Instellingen->Huidig()->WielWeergave;
    WielPaneelOpslag opslag(begin, f.Sterren());

    // Another screen changes the symbol size, Mars and the grid's height while the panel is open.
    f.Instellingen->WerkBij([](AppSettings& s) {
        s.WielWeergave->SymbolSize = 30;
        s.WielWeergave->PlanetVisible.Zet(AstroPoint::Mars, false);
        s.WielWeergave->GridLayout->Y = 0.5;
    });
    const nlohmann::json vooraf = f.Lees();

    // The panel: Venus shown, the grid moved sideways, Aldebaran shown.
    ChartDisplaySettings wiel = begin.ShallowCopy();
    wiel.PlanetVisible.Zet(AstroPoint::Venus, true);
    wiel.GridLayout->X = 0.4;
    auto sterren = f.Sterren();
    sterren[0].second = true;
    const auto w = opslag.LegWijzigingVast(wiel, sterren, true);
    f.Instellingen->WerkBij(w.Pas);
    opslag.Bevestig(w);

    const nlohmann::json na = f.Lees();
    const auto& ww = na.at("wielWeergave");
    EXPECT_EQ(ww.at("symbolSize"), 30);
    EXPECT_EQ(ww.at("planetVisible").at("Mars"), false);
    EXPECT_EQ(ww.at("planetVisible").at("Venus"), true);
    // Exactly one visibility entry differs from what the file held before the save.
    int anders = 0;
    for (const auto& [punt, waarde] : ww.at("planetVisible").items())
        anders += vooraf.at("wielWeergave").at("planetVisible").value(punt, !waarde.get<bool>()) != waarde;
    EXPECT_EQ(anders, 1);
    EXPECT_EQ(ww.at("gridLayout").at("x"), 0.4);
    EXPECT_EQ(ww.at("gridLayout").at("y"), 0.5);
    EXPECT_EQ(ww.at("gridLayout").at("modus"), "Vrij");
    // Venus is listed twice: both entries follow; Mars is not touched in the list.
    EXPECT_EQ(Tonen(na.at("planeten"), "punt", "tonenInTekening", "Venus"), (std::vector<bool>{true, true}));
    EXPECT_EQ(Tonen(na.at("planeten"), "punt", "tonenInTekening", "Mars"), (std::vector<bool>{true}));
    // Star names compare without case: both Aldebaran entries follow, Regulus stays.
    EXPECT_EQ(Tonen(na.at("vasteSterren"), "naam", "tonen", "Aldebaran"), (std::vector<bool>{true}));
    EXPECT_EQ(Tonen(na.at("vasteSterren"), "naam", "tonen", "Aldebaran (tweede)"), (std::vector<bool>{true}));
    EXPECT_EQ(Tonen(na.at("vasteSterren"), "naam", "tonen", "Regulus"), (std::vector<bool>{false}));

    // Nothing changed since: the next save touches nothing.
    f.Instellingen->WerkBij([](AppSettings& s) { s.WielWeergave->SymbolSize = 31; });
    const auto leeg = opslag.LegWijzigingVast(wiel, sterren, true);
    f.Instellingen->WerkBij(leeg.Pas);
    EXPECT_EQ(f.Lees().at("wielWeergave").at("symbolSize"), 31);
    EXPECT_EQ(f.Lees().at("wielWeergave"), [&] {
        auto verwacht = ww;
        verwacht["symbolSize"] = 31;
        return verwacht;
    }());
}

TEST(WielPaneelOpslagTest, AChangeWhoseWriteFailedIsOfferedAgain)
{
    Fixture f;
    const ChartDisplaySettings begin = *f.Instellingen->Huidig()->WielWeergave;
    WielPaneelOpslag opslag(begin, f.Sterren());
    ChartDisplaySettings wiel = begin.ShallowCopy();
    wiel.AspectVisible.Zet(AspectType::Trigon, true);

    // The settings service cannot write: its temporary file's name is taken by a folder.
    const fs::path tmp = f.Bestand.string() + ".tmp";
    fs::create_directory(tmp);
    const auto eerste = opslag.LegWijzigingVast(wiel, f.Sterren(), true);
    EXPECT_ANY_THROW(f.Instellingen->WerkBij(eerste.Pas));
    fs::remove(tmp);
    EXPECT_EQ(f.Lees().at("wielWeergave").at("aspectVisible").at("Trigon"), false);

    // The owner did not confirm it, so the next save (without a further change) writes it.
    const auto tweede = opslag.LegWijzigingVast(wiel, f.Sterren(), true);
    f.Instellingen->WerkBij(tweede.Pas);
    opslag.Bevestig(tweede);
    EXPECT_EQ(f.Lees().at("wielWeergave").at("aspectVisible").at("Trigon"), true);
    EXPECT_EQ(Tonen(f.Lees().at("majeureAspecten"), "type", "tonenInTekening", "Trigon"), (std::vector<bool>{true}));

    // The live chart keeps the lists as they are.
    wiel.AspectVisible.Zet(AspectType::Kwadrant, false);
    const auto live = opslag.LegWijzigingVast(wiel, f.Sterren(), false);
    f.Instellingen->WerkBij(live.Pas);
    EXPECT_EQ(f.Lees().at("wielWeergave").at("aspectVisible").at("Kwadrant"), false);
    EXPECT_EQ(Tonen(f.Lees().at("majeureAspecten"), "type", "tonenInTekening", "Kwadrant"), (std::vector<bool>{true}));
}

TEST(WielPaneelOpslagTest, MergingKeepsTheTargetsOwnValuesAndRemovesWhatDisappeared)
{
    using V = InstellingenVerschil<ChartDisplaySettings>;
    JsonBoom doel = JsonBoom::parse(R"({"a":1,"b":{"x":1,"y":2},"c":[1,2],"d":5,"e":7})");
    const JsonBoom vorige = JsonBoom::parse(R"({"a":1,"b":{"x":1,"y":1},"c":[1],"d":5,"e":7})");
    const JsonBoom huidige = JsonBoom::parse(R"({"a":1,"b":{"x":9,"y":1},"c":[1,3],"d":null})");
    V::VoegVerschilToe(doel, vorige, huidige);
    // b merged key by key (y keeps the target's 2), c replaced whole, d present but null
    // stored as null, e gone from the new state and so removed.
    EXPECT_EQ(doel, JsonBoom::parse(R"({"a":1,"b":{"x":9,"y":2},"c":[1,3],"d":null})"));
}

} // namespace
} // namespace vdv
