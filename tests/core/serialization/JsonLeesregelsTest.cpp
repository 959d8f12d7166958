// The reading rules of the contract: absent keys, null, wrong kinds, enumeration
// forms, unknown keys, nesting depth, byte-order mark, malformed input.
#include "core/base/Fouten.h"
#include "core/serialization/JsonVorm.h"
#include "core/serialization/MildeEnumConverter.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/AppSettings.h"
#include "core/settings/BackupBestand.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace vdv {
namespace {

AppSettings LeesInstellingen(std::string_view tekst)
{
    auto gelezen = VededuveziJsonContext::AppSettings().Lees(tekst);
    if (!gelezen) throw std::logic_error("document null");
    return std::move(*gelezen);
}

bool LeesFaalt(std::string_view tekst)
{
    try {
        (void)VededuveziJsonContext::AppSettings().Lees(tekst);
        return false;
    } catch (const FormaatFout&) {
        return true;
    }
}

TEST(JsonLeesregels, DocumentsThatFailAsAWhole)
{
    const char* gevallen[] = {
        R"({"settingsVersie":"21"})",       // a number in quotes
        R"({"settingsVersie":21.5})",       // a fraction for an integer
        R"({"settingsVersie":21.0})",       // a decimal point is a fraction too
        R"({"settingsVersie":2147483648})", // beyond 32 bits
        R"({"settingsVersie":null})",       // null for a plain number
        R"({"toonUtcTijd":null})",          // null for a flag
        R"({"toonUtcTijd":"true"})",        // text for a flag
        R"({"toonUtcTijd":1})",             // a number for a flag
        R"({"HuisSysteem":"Zonnewijzer"})", // no member of HouseSystem
        R"({"HuisSysteem":null})",          // null for an enumeration
        R"({"HuisSysteem":true})",
        R"({"HuisSysteem":1.5})",
        R"({"ayanamsa":"Lahiri, Raman"})", // no lists of names in the standard form
        R"({"standaardLatitude":"52"})",
        R"({"taalCode":5})",
        R"({"planeten":{}})",              // an object where a list belongs
        R"({"backup":[]})",                // a list where an object belongs
        R"({"settingsVersie":1,})",        // trailing comma
        R"({"settingsVersie":1 /* c */})", // comment
        "{\"settingsVersie\":1 // c\n}",
        R"({"settingsVersie":1)",                                      // not closed
        R"({"heersers":{"aangepastePresets":[{"instellingen":{}}]}})", // preset without "naam"
        R"({"heersers":{"aangepastePresets":[{"naam":"x"}]}})",        // preset without "instellingen"
        R"({"wielWeergave":{"planetVisible":{"Zonne":true}}})",        // a key that is no AstroPoint
        R"({"transitsExport":{"actievePunten":["Zon"]}})",             // names are no integers
        R"({"backup":{"laatsteDagelijkse":"gisteren"}})",              // not a date
        R"({"planeten":[null]})",                                      // a list element that cannot be null
    };
    for (const char* tekst : gevallen) EXPECT_TRUE(LeesFaalt(tekst)) << tekst;
}

TEST(JsonLeesregels, ErrorNamesThePlace)
{
    try {
        (void)LeesInstellingen(
            R"({"heersers":{"aangepastePresets":[{"naam":"a","instellingen":{}},{"instellingen":{}}]}})");
        FAIL();
    } catch (const FormaatFout& e) {
        EXPECT_NE(std::string(e.what()).find("$.heersers.aangepastePresets[1]"), std::string::npos) << e.what();
    }
}

TEST(JsonLeesregels, AbsentUnknownAndCaseSensitiveKeys)
{
    // The lower-case spelling is an unknown key; the house system keeps its default.
    auto s = LeesInstellingen(R"({"huisSysteem":"Koch","onbekend":{"diep":[1,2,{"x":null}]},"SettingsVersie":7})");
    EXPECT_EQ(s.HuisSysteem, HouseSystem::Placidus);
    EXPECT_EQ(s.SettingsVersie, 1);
    // The conflict flags have no key: a member of that name is unknown too.
    s = LeesInstellingen(R"({"huisSysteemDubbeleNaamGevonden":true})");
    EXPECT_FALSE(s.HuisSysteemDubbeleNaamGevonden);
    // An empty object gives the constructor's defaults, TonenInTekeningGemigreerd false.
    s = LeesInstellingen("{}");
    EXPECT_FALSE(s.TonenInTekeningGemigreerd);
    EXPECT_EQ(json::SchrijfTekst(s), json::SchrijfTekst(AppSettings()));
}

TEST(JsonLeesregels, NullForReferenceMembersUnsetsThem)
{
    auto s = LeesInstellingen(R"({"taalCode":null,"standaardPlaatsnaam":null,"objecten":null,"backup":null})");
    EXPECT_FALSE(s.TaalCode);
    EXPECT_FALSE(s.StandaardPlaatsnaam);
    EXPECT_FALSE(s.Objecten);
    EXPECT_FALSE(s.Backup);
    // Written again, what has a default of its own stays cleared: its key says null. An
    // optional without a default (the language) is left out, as every null member was.
    const std::string tekst = json::SchrijfTekst(s);
    EXPECT_NE(tekst.find(R"("standaardPlaatsnaam":null)"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(R"("objecten":null)"), std::string::npos);
    EXPECT_NE(tekst.find(R"("backup":null)"), std::string::npos);
    EXPECT_EQ(tekst.find("taalCode"), std::string::npos);
    const auto terug = LeesInstellingen(tekst);
    EXPECT_FALSE(terug.StandaardPlaatsnaam);
    EXPECT_FALSE(terug.Objecten);
    EXPECT_FALSE(terug.Backup);
    EXPECT_EQ(json::SchrijfTekst(terug), tekst);
    // A text without these keys (every file written before) reads with the defaults.
    const auto oud = LeesInstellingen(R"({"taalCode":"nl"})");
    EXPECT_EQ(oud.StandaardPlaatsnaam, std::optional<std::string>("Amsterdam, Nederland"));
    EXPECT_TRUE(oud.Backup.has_value());
    // Nothing was cleared in a new record: no null in its text.
    EXPECT_EQ(json::SchrijfTekst(AppSettings()).find(":null"), std::string::npos);
    // The empty text is a value and is written.
    s.StandaardPlaatsnaam = "";
    EXPECT_NE(json::SchrijfTekst(s).find(R"("standaardPlaatsnaam":"")"), std::string::npos);
}

TEST(JsonLeesregels, PresentListsReplaceTheDefaultWhole)
{
    auto s = LeesInstellingen(R"({"planeten":[{"punt":"Mars"},{"punt":"Zon"},{"punt":"Pluto"}]})");
    ASSERT_TRUE(s.Planeten);
    ASSERT_EQ(s.Planeten->size(), 3u);
    EXPECT_EQ((*s.Planeten)[0].Punt, AstroPoint::Mars);
    EXPECT_EQ((*s.Planeten)[2].Punt, AstroPoint::Pluto);
}

TEST(JsonLeesregels, StandardEnumerationForm)
{
    struct Geval {
        const char* tekst;
        std::int32_t verwacht;
    };
    const Geval gevallen[] = {
        {R"("Koch")", 1},         {R"("koch")", 1}, {R"("KOCH")", 1}, {R"("  Polich_Page ")", 11},
        {R"("polich_page")", 11}, {R"(5)", 5},      {R"("5")", 5},    {R"(99)", 99},
        {R"("-3")", -3},          {R"(-3)", -3},
    };
    for (const auto& g : gevallen) {
        auto s = LeesInstellingen(std::string(R"({"HuisSysteem":)") + g.tekst + "}");
        EXPECT_EQ(AlsGetal(s.HuisSysteem), g.verwacht) << g.tekst;
    }
    // Names are written as declared; an undeclared value as its number, which reads back.
    AppSettings s;
    s.HuisSysteem = HouseSystem::Polich_Page;
    EXPECT_NE(json::SchrijfTekst(s).find(R"("HuisSysteem":"Polich_Page")"), std::string::npos);
    std::vector<PuntPositie> posities{PuntPositie{.Punt = static_cast<AstroPoint>(99), .Longitude = 1}};
    const std::string tekst = json::SchrijfTekst(posities);
    EXPECT_EQ(tekst, R"([{"punt":99,"longitude":1,"latitude":0,"distance":0,"speed":0}])");
    EXPECT_EQ(AlsGetal(json::LeesTekst<std::vector<PuntPositie>>(tekst)[0].Punt), 99);
}

TEST(JsonLeesregels, OptionalEnumerations)
{
    auto s = LeesInstellingen(R"({"HuisSystemeem":null,"ZodiacSystemeem":"Siderisch"})");
    EXPECT_FALSE(s.HuisSysteemOudeNaam);
    ASSERT_TRUE(s.ZodiacSysteemOudeNaam);
    EXPECT_EQ(*s.ZodiacSysteemOudeNaam, ZodiacSystem::Siderisch);
}

// The two direction methods never fail: anything else reads as the first member.
TEST(JsonLeesregels, LenientEnumerations)
{
    struct Geval {
        const char* waarde;
        GedirigeerdMcMethode mc;
        ZonneboogHuizenMethode huizen;
    };
    using G = GedirigeerdMcMethode;
    using Z = ZonneboogHuizenMethode;
    const Geval gevallen[] = {
        {R"("Klassiek")", G::Klassiek, Z::Verschuiven},
        {R"("klassiek")", G::Klassiek, Z::Verschuiven},
        {R"("KLASSIEK")", G::Klassiek, Z::Verschuiven},
        {R"(" Klassiek ")", G::Klassiek, Z::Verschuiven},
        {R"("vanuitmc")", G::MetDirectiemethode, Z::VanuitMc},
        {"1", G::Klassiek, Z::VanuitMc},
        {R"("1")", G::Klassiek, Z::VanuitMc},
        {R"("+1")", G::Klassiek, Z::VanuitMc},
        {"2", G::MetDirectiemethode, Z::Verschuiven},
        {"1.5", G::MetDirectiemethode, Z::Verschuiven},
        {R"("2")", G::MetDirectiemethode, Z::Verschuiven},
        {R"("Romeins")", G::MetDirectiemethode, Z::Verschuiven},
        {"null", G::MetDirectiemethode, Z::Verschuiven},
        {"true", G::MetDirectiemethode, Z::Verschuiven},
        {R"({"a":[1,{"b":2}]})", G::MetDirectiemethode, Z::Verschuiven},
        {"[1]", G::MetDirectiemethode, Z::Verschuiven},
        {R"("MetDirectiemethode, Klassiek")", G::Klassiek, Z::Verschuiven}, // names OR-ed: 0 | 1
        {R"("Verschuiven,VanuitMc")", G::MetDirectiemethode, Z::VanuitMc},
        {"4294967297", G::MetDirectiemethode, Z::Verschuiven},
    };
    for (const auto& g : gevallen) {
        // The key after it is read normally.
        auto s = LeesInstellingen(std::string(R"({"gedirigeerdMc":)") + g.waarde + R"(,"zonneboogHuizen":)" + g.waarde +
                                  R"(,"settingsVersie":4})");
        EXPECT_EQ(s.GedirigeerdMc, g.mc) << g.waarde;
        EXPECT_EQ(s.ZonneboogHuizen, g.huizen) << g.waarde;
        EXPECT_EQ(s.SettingsVersie, 4);
    }
    // Written as a name; an undeclared value as its digits inside a string, which read
    // back as the first member.
    JsonSchrijver w;
    GedirigeerdMcMethodeConverter converter;
    converter.Schrijf(w, G::Klassiek);
    EXPECT_EQ(w.Resultaat(), R"("Klassiek")");
    JsonSchrijver w7;
    converter.Schrijf(w7, static_cast<G>(7));
    EXPECT_EQ(w7.Resultaat(), R"("7")");
    EXPECT_EQ(converter.Lees(json::ParseDocument(w7.Resultaat())), G::MetDirectiemethode);
    AppSettings s;
    s.ZonneboogHuizen = ZonneboogHuizenMethode::VanuitMc;
    EXPECT_NE(json::SchrijfTekst(s).find(R"("zonneboogHuizen":"VanuitMc")"), std::string::npos);
}

std::string Genest(int diepte)
{
    // `diepte` levels in all: the settings object and diepte - 1 nested arrays under an
    // unknown key.
    std::string tekst = R"({"onbekend":)";
    for (int i = 1; i < diepte; ++i) tekst += '[';
    for (int i = 1; i < diepte; ++i) tekst += ']';
    return tekst + "}";
}

TEST(JsonLeesregels, NestingDepth)
{
    EXPECT_NO_THROW((void)LeesInstellingen(Genest(64)));
    EXPECT_TRUE(LeesFaalt(Genest(65)));
}

TEST(JsonLeesregels, ByteOrderMarkAndStreams)
{
    std::istringstream metBom("\xEF\xBB\xBF{\"settingsVersie\":3}");
    auto s = VededuveziJsonContext::AppSettings().Lees(metBom);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->SettingsVersie, 3);
    // The literal null is no record; the caller decides.
    EXPECT_FALSE(VededuveziJsonContext::AppSettings().Lees("null"));
    EXPECT_FALSE(VededuveziJsonContext::ListPuntPositie().Lees(" null "));
    // Invalid UTF-8 inside a text fails.
    EXPECT_TRUE(LeesFaalt("{\"taalCode\":\"\xFF\"}"));
    // Written to a stream without a byte-order mark.
    std::ostringstream uit;
    VededuveziJsonContext::AppSettings().Schrijf(uit, AppSettings());
    EXPECT_EQ(uit.str().substr(0, 18), R"({"settingsVersie":)");
}

TEST(JsonLeesregels, NumbersReadWithinTheirTypes)
{
    auto s = LeesInstellingen(R"({"standaardLatitude":5e1,"zodiacOffset":-0.000125,"settingsVersie":-2147483648})");
    EXPECT_EQ(s.StandaardLatitude, 50.0);
    EXPECT_EQ(s.ZodiacOffset, -0.000125);
    EXPECT_EQ(s.SettingsVersie, -2147483647 - 1);
    EXPECT_TRUE(LeesFaalt(R"({"standaardLatitude":1e999})"));
    // A single-precision member rounds to its precision.
    auto w = VededuveziJsonContext::ChartDisplaySettings().Lees(R"({"huisringDikte":0.41,"symbolSize":24})");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->HuisringDikte, 0.41f);
    EXPECT_EQ(w->SymbolSize, 24.0f);
    EXPECT_THROW((void)VededuveziJsonContext::ChartDisplaySettings().Lees(R"({"symbolSize":1e39})"), FormaatFout);
}

TEST(JsonLeesregels, NonFiniteValuesCannotBeWritten)
{
    AppSettings s;
    s.ZodiacOffset = std::nan("");
    EXPECT_THROW((void)json::SchrijfTekst(s), FormaatFout);
}

TEST(JsonRegister, RegisteredTypes)
{
    static_assert(json::IsGeregistreerd<AppSettings>);
    static_assert(json::IsGeregistreerd<std::vector<PuntPositie>>);
    static_assert(json::IsGeregistreerd<GeordendeMap<AstroPoint, bool>>);
    static_assert(json::IsGeregistreerd<std::optional<HouseSystem>>);
    static_assert(!json::IsGeregistreerd<std::int64_t>);
    static_assert(!json::IsGeregistreerd<BackupBestand>);
    SUCCEED();
}

} // namespace
} // namespace vdv
