// The chart table's JSON columns (positions, cusps, rulership override) and the
// evolutionary analysis records.
#include "core/base/Fouten.h"
#include "core/serialization/JsonVorm.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AppSettings.h"
#include "core/settings/HeersersPresets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vdv {
namespace {

// Hands on by reference what the context returns, so that object must outlive the call.
const auto& Posities()
{
    return VededuveziJsonContext::ListPuntPositie();
}
const auto& Huizen()
{
    return VededuveziJsonContext::ListHuisCusp();
}

TEST(KaartKolommen, Positions)
{
    // The values cover a fraction, a whole number, a negative and a longitude just below 360.
    // Whole numbers must come out without a decimal point, so 0 stays "0".
    const std::vector<PuntPositie> lijst{
        {.Punt = AstroPoint::Zon, .Longitude = 15.5, .Latitude = 0, .Distance = 0.98, .Speed = 1.01},
        {.Punt = AstroPoint::ParsFortunae, .Longitude = 359.75, .Latitude = -1.5, .Distance = 1, .Speed = -0.25},
    };
    const std::string tekst = Posities().Schrijf(lijst);
    EXPECT_EQ(tekst, R"([{"punt":"Zon","longitude":15.5,"latitude":0,"distance":0.98,"speed":1.01},)"
                     R"({"punt":"ParsFortunae","longitude":359.75,"latitude":-1.5,"distance":1,"speed":-0.25}])");
    const auto terug = Posities().Lees(tekst);
    ASSERT_TRUE(terug);
    // Exact comparison of doubles holds because the writer emits the shortest text that reads back
    // as the same value.
    EXPECT_EQ(*terug, lijst);
    EXPECT_EQ((*terug)[0].Beweging(), MotionType::Direct);

    // The optional is a temporary that ends with this statement, so the list is kept by value and
    // not by reference.
    const auto kort = *Posities().Lees(R"([{"punt":"Maan","longitude":10}])");
    EXPECT_EQ(kort[0].Latitude, 0);
    EXPECT_EQ(kort[0].Distance, 1); // the parameter default of the stored form
    EXPECT_EQ(kort[0].Speed, 0);
    EXPECT_EQ(kort[0].Beweging(), MotionType::Stationair);

    // The derived members are not stored, and keys named after them are skipped.
    const auto afgeleid =
        *Posities().Lees(R"([{"punt":"Mars","longitude":10,"speed":0.5,"beweging":"Retrograde","isRetrograde":true,)"
                         R"("antiscion":1,"contraAntiscion":2}])");
    // The text claims retrograde, yet the speed of 0.5 is positive: motion follows from the speed
    // alone.
    EXPECT_FALSE(afgeleid[0].IsRetrograde());
    // 180 - 10 = 170; the 1 stored under "antiscion" has no influence.
    EXPECT_EQ(afgeleid[0].Antiscion(), 170);
    EXPECT_EQ(Posities().Schrijf(afgeleid).find("isRetrograde"), std::string::npos);

    // A point by number reads as the member and is written back by name.
    const auto midhemel = *Posities().Lees(R"([{"punt":102},{"punt":"ascendant"}])");
    EXPECT_EQ(midhemel[0].Punt, AstroPoint::Midhemel);
    EXPECT_EQ(midhemel[1].Punt, AstroPoint::Ascendant);
    EXPECT_NE(Posities().Schrijf(midhemel).find(R"("punt":"Midhemel")"), std::string::npos);

    // Empty lists stay empty lists; null is no list.
    EXPECT_EQ(Posities().Schrijf(std::vector<PuntPositie>{}), "[]");
    const auto leeg = Posities().Lees("[]");
    ASSERT_TRUE(leeg);
    EXPECT_TRUE(leeg->empty());
    // A null text gives an empty optional and no exception, so callers can tell it from both "[]"
    // and malformed input.
    EXPECT_FALSE(Posities().Lees("null"));
    EXPECT_EQ(Posities().Schrijf(std::nullopt), "null");

    // In order: an unknown name, a number where an object belongs, an object where the list
    // belongs, a number in quotes, an unclosed text and an empty one.
    for (const char* fout : {R"([{"punt":"Zonne"}])", R"([1])", R"({"punt":"Zon"})", R"([{"longitude":"10"}])",
                             R"([{"punt":"Zon","longitude":10)", ""}) {
        EXPECT_THROW((void)Posities().Lees(fout), FormaatFout) << fout;
    }
}

TEST(KaartKolommen, Cusps)
{
    std::vector<HuisCusp> cusps;
    // Longitudes run from 0.125 to 330.125. An eighth is exact in binary, so the texts stay short
    // and the sums carry no rounding.
    for (int h = 1; h <= 12; ++h) cusps.push_back({.Huis = h, .Longitude = (h - 1) * 30.0 + 0.125});
    const std::string tekst = Huizen().Schrijf(cusps);
    // 54 characters hold the bracket, the whole first cusp and the second up to "30", cutting its
    // 30.125 before the decimal point.
    EXPECT_EQ(tekst.substr(0, 54), R"([{"huis":1,"longitude":0.125},{"huis":2,"longitude":30)");
    EXPECT_EQ(*Huizen().Lees(tekst), cusps);
    const auto alleenHuis = *Huizen().Lees(R"([{"huis":3},{"huis":13,"longitude":400}])");
    EXPECT_EQ(alleenHuis[0].Longitude, 0);
    EXPECT_EQ(alleenHuis[1].Huis, 13); // no range check
    EXPECT_THROW((void)Huizen().Lees(R"([{"huis":1.5}])"), FormaatFout);
}

TEST(KaartKolommen, RulershipOverride)
{
    const auto& toegang = VededuveziJsonContext::HeersersInstellingen();
    const auto bundel = HeersersPresets::Definitie(HeersersPresetNaam::IndiaasDecanaat);
    const auto terug = toegang.Lees(toegang.Schrijf(bundel));
    ASSERT_TRUE(terug);
    // Read back with a new (empty) preset list, equal in everything else.
    ASSERT_TRUE(terug->AangepastePresets);
    EXPECT_TRUE(terug->AangepastePresets->ZelfdeInhoud(*bundel.AangepastePresets));
    // Equality of the record compares the preset list by instance and not by content, so a copy
    // read from text differs although ZelfdeInhoud holds.
    EXPECT_NE(*terug, bundel);
    auto gelijkGemaakt = *terug;
    // Assigning the list shares its instance. With that difference gone, the comparison below
    // proves that every other compared member survived the round trip.
    gelijkGemaakt.AangepastePresets = bundel.AangepastePresets;
    EXPECT_EQ(gelijkGemaakt, bundel);
    EXPECT_FALSE(toegang.Lees("null"));
}

TEST(AnalyseRecords, RoundTripsAndZeroValues)
{
    const LunatieAnalyse l{.Phase = LunatiePhase::EersteKwartier, .SeparatieGraden = 100, .Voortgang = 0.2222};
    EXPECT_EQ(json::SchrijfTekst(l), R"({"phase":"EersteKwartier","separatieGraden":100,"voortgang":0.2222})");
    EXPECT_EQ(json::LeesTekst<LunatieAnalyse>(json::SchrijfTekst(l)), l);

    // The date needs kind Utc to be written with a closing Z; the kind is part of the stored form.
    const PlutoReturnProxy p{.Soort = WereldcyclusFase::Oppositie,
                             .Datum = DateTime(2061, 7, 1, 0, 0, 0, 0, DateTimeKind::Utc),
                             .LeeftijdJaren = 81.5};
    EXPECT_EQ(json::SchrijfTekst(p), R"({"soort":"Oppositie","datum":"2061-07-01T00:00:00Z","leeftijdJaren":81.5})");
    EXPECT_EQ(json::LeesTekst<PlutoReturnProxy>(json::SchrijfTekst(p)), p);

    const WereldcyclusPaar paar{
        .PlaneetA = AstroPoint::Jupiter,
        .PlaneetB = AstroPoint::Saturnus,
        .HuidigeFase = WereldcyclusFase::Onbekend,
        .HuidigOrb = 0,
        .Tijdlijn = Lijst<WereldcyclusAspect>{
            {.Datum = DateTime(2020, 12, 21, 18, 20, 0, 0, DateTimeKind::Utc), .Fase = WereldcyclusFase::Conjunctie}}};
    const std::string tekst = json::SchrijfTekst(paar);
    EXPECT_EQ(tekst, R"({"planeetA":"Jupiter","planeetB":"Saturnus","huidigeFase":"Onbekend","huidigOrb":0,)"
                     R"("tijdlijn":[{"datum":"2020-12-21T18:20:00Z","fase":"Conjunctie"}]})");
    const auto terug = json::LeesTekst<WereldcyclusPaar>(tekst);
    ASSERT_TRUE(terug.Tijdlijn);
    EXPECT_TRUE(terug.Tijdlijn->ZelfdeInhoud(*paar.Tijdlijn));
    EXPECT_NE(terug, paar); // a new list with equal elements
    EXPECT_EQ(terug.HuidigeFase, WereldcyclusFase::Onbekend);

    // No timeline: no key, and none read back; an empty one: an empty array, read back
    // as an empty list of its own.
    auto zonder = paar;
    // Without a list there is no instance to differ, so here the record read back equals the
    // original outright, unlike the case above.
    zonder.Tijdlijn.reset();
    EXPECT_EQ(json::SchrijfTekst(zonder),
              R"({"planeetA":"Jupiter","planeetB":"Saturnus","huidigeFase":"Onbekend","huidigOrb":0})");
    EXPECT_EQ(json::LeesTekst<WereldcyclusPaar>(json::SchrijfTekst(zonder)), zonder);
    auto leeg = paar;
    leeg.Tijdlijn = Lijst<WereldcyclusAspect>{};
    EXPECT_EQ(json::SchrijfTekst(leeg),
              R"({"planeetA":"Jupiter","planeetB":"Saturnus","huidigeFase":"Onbekend","huidigOrb":0,"tijdlijn":[]})");
    const auto leegTerug = json::LeesTekst<WereldcyclusPaar>(json::SchrijfTekst(leeg));
    ASSERT_TRUE(leegTerug.Tijdlijn);
    EXPECT_TRUE(leegTerug.Tijdlijn->empty());
    // Both lists are empty and still have instances of their own; reading never hands back the
    // list that was written.
    EXPECT_NE(leegTerug.Tijdlijn->Instantie(), leeg.Tijdlijn->Instantie());

    const auto alleenA = json::LeesTekst<WereldcyclusPaar>(R"({"planeetA":"Pluto"})");
    EXPECT_EQ(alleenA.PlaneetA, AstroPoint::Pluto);
    // PlaneetB has no key in the text and falls to the enumeration's zero member, just as the
    // phase does below.
    EXPECT_EQ(alleenA.PlaneetB, AstroPoint::Zon);
    EXPECT_EQ(alleenA.HuidigeFase, WereldcyclusFase::Conjunctie); // zero value, not the record's own default
    EXPECT_EQ(alleenA.HuidigOrb, 0);
    EXPECT_FALSE(alleenA.Tijdlijn);
    EXPECT_EQ(json::LeesTekst<PlutoReturnProxy>("{}").Soort, WereldcyclusFase::Conjunctie);
    EXPECT_EQ(json::LeesTekst<PlutoReturnProxy>("{}").Datum, DateTime());
    EXPECT_THROW((void)json::LeesTekst<LunatieAnalyse>(R"({"phase":"Halve"})"), FormaatFout);
}

// The contract keeps no state: many threads may write and read at once.
TEST(JsonContract, ConcurrentUse)
{
    const std::string verwacht = json::SchrijfTekst(AppSettings::Standaard());
    std::vector<std::thread> draden;
    // One counter for each thread, sized before any thread starts. The threads write to separate
    // elements, so no lock is needed.
    std::vector<int> goed(8, 0);
    for (int d = 0; d < 8; ++d) {
        // d is captured by value because the loop changes it. The rest is captured by reference
        // and must stay alive until the joins.
        draden.emplace_back([&, d] {
            for (int i = 0; i < 20; ++i) {
                const auto& toegang = VededuveziJsonContext::AppSettings();
                auto gelezen = toegang.Lees(verwacht);
                if (gelezen && toegang.Schrijf(*gelezen) == verwacht) ++goed[static_cast<std::size_t>(d)];
            }
        });
    }
    // Joining comes before the counters are read: it makes the threads' writes visible and ends
    // their use of the locals.
    for (auto& t : draden) t.join();
    for (int g : goed) EXPECT_EQ(g, 20);
}

// The whole default settings file is valid JSON for an independent parser.
TEST(JsonContract, PythonReadsTheSettingsFile)
{
    AppSettings s = AppSettings::Standaard();
    // Covers a two-byte letter, the quote, angle brackets, the ampersand and U+1F319, which lies
    // outside the basic plane and is written as a surrogate pair.
    s.StandaardPlaatsnaam = "Z\xC3\xBCrich <\"Altstadt\"> & \xF0\x9F\x8C\x99";
    // The process number keeps test processes running side by side from writing the same file.
    const auto pad =
        std::filesystem::temp_directory_path() / ("vdv_instellingen_" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, and so flushes the file, before Python opens it.
        std::ofstream uit(pad, std::ios::binary);
        VededuveziJsonContext::AppSettings().Schrijf(uit, s);
    }
    const std::string opdracht =
        "python3 -c \"import json,sys; d=json.load(open(sys.argv[1],encoding='utf-8')); "
        "assert d['standaardPlaatsnaam']=='Z\\u00fcrich <\\\"Altstadt\\\"> & \\U0001F319'; "
        "assert len(d['objecten'])==29 and d['wielWeergave']['radii']['houseInner']==0.68; "
        "assert "
        "list(d)[:5]==['settingsVersie','HuisSysteem','zonneboogHuizen','gedirigeerdMc','standaardPlaatsnaam']\" " +
        pad.string() + " && python3 -m json.tool " + pad.string() + " > /dev/null";
    const int rc = std::system(opdracht.c_str());
    std::filesystem::remove(pad);
    EXPECT_EQ(rc, 0);
}

} // namespace
} // namespace vdv
