// The writer: compact layout, the escaping table, shortest numbers, dates by kind.
#include "core/serialization/JsonSchrijver.h"

#include "core/base/Fouten.h"
#include "core/serialization/DatumTijdTekst.h"
#include "core/serialization/JsonSleutel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <unistd.h>

namespace vdv {
namespace {

std::string Ontsnapt(std::string_view tekst)
{
    JsonSchrijver w;
    w.Tekst(tekst);
    return w.Resultaat();
}

TEST(JsonSchrijver, EscapingTable)
{
    struct Geval {
        std::string invoer;
        std::string verwacht;
    };
    // Expected forms written out by hand from the escaping rule: backslash doubled; the
    // five short escapes; the quote, other controls, DEL, & ' + < > ` and everything
    // above U+007E as \u with upper-case hex; astral characters as a surrogate pair.
    const Geval gevallen[] = {
        {"abc XYZ 019 ~", "\"abc XYZ 019 ~\""},
        {"a\\b", "\"a\\\\b\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"\"", "\"\\u0022\""},
        {std::string("\x00\x01\x1f", 3), "\"\\u0000\\u0001\\u001F\""},
        {"\x7f", "\"\\u007F\""},
        {"&'+<>`", "\"\\u0026\\u0027\\u002B\\u003C\\u003E\\u0060\""},
        {"/!#$%()*,-.:;=?@[]^_{|}", "\"/!#$%()*,-.:;=?@[]^_{|}\""},
        {"\xC3\xA9", "\"\\u00E9\""},                // é U+00E9
        {"\xE2\x82\xAC", "\"\\u20AC\""},            // € U+20AC
        {"\xEF\xBB\xBF", "\"\\uFEFF\""},            // U+FEFF
        {"\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""}, // U+1F600: D83D DE00
        {"\xF0\x90\x80\x80", "\"\\uD800\\uDC00\""}, // U+10000, the first astral code point
        {"\xE2\x99\x88 Ram", "\"\\u2648 Ram\""},    // ♈ U+2648
        {"\xFF", "\"\\uFFFD\""},                    // a stray byte is written as U+FFFD
    };
    for (const auto& g : gevallen) EXPECT_EQ(Ontsnapt(g.invoer), g.verwacht) << g.invoer;
}

TEST(JsonSchrijver, CompactStructure)
{
    JsonSchrijver w;
    w.BeginObject();
    w.Sleutel("a");
    w.Geheel(1);
    w.Sleutel("b");
    w.BeginLijst();
    w.Bool(true);
    w.Null();
    w.BeginObject();
    w.EindObject();
    w.EindLijst();
    w.Sleutel("c");
    w.Tekst("");
    w.EindObject();
    EXPECT_EQ(w.Resultaat(), "{\"a\":1,\"b\":[true,null,{}],\"c\":\"\"}");
}

TEST(JsonSchrijver, ShortestRoundTripNumbers)
{
    struct Geval {
        double waarde;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {1.0, "1"},
        {0.5, "0.5"},
        {-2.0, "-2"},
        {0.0, "0"},
        {52.374, "52.374"},
        {51.43, "51.43"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1e+20"},
        {123456789012.0, "123456789012"},
    };
    for (const auto& g : gevallen) {
        JsonSchrijver w;
        w.Getal(g.waarde);
        EXPECT_EQ(w.Resultaat(), g.verwacht);
    }
    // A single-precision value is written from its float value: 0.41f is
    // 0.4099999964237213 as a double, but "0.41" is the shortest text of the float.
    JsonSchrijver f;
    f.BeginLijst();
    f.Getal(0.41f);
    f.Getal(0.82f);
    f.Getal(20.0f);
    f.EindLijst();
    EXPECT_EQ(f.Resultaat(), "[0.41,0.82,20]");
}

TEST(JsonSchrijver, NonFiniteNumbersFail)
{
    for (double d : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        JsonSchrijver w;
        EXPECT_THROW(w.Getal(d), FormaatFout);
    }
    JsonSchrijver w;
    EXPECT_THROW(w.Getal(std::numeric_limits<float>::quiet_NaN()), FormaatFout);
}

TEST(JsonSchrijver, NestingDepthIsLimitedTo64)
{
    JsonSchrijver w;
    for (int i = 0; i < 64; ++i) w.BeginLijst();
    EXPECT_THROW(w.BeginObject(), FormaatFout);
}

TEST(JsonSchrijver, DatesByKind)
{
    EXPECT_EQ(json::DatumTijdNaarTekst(DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc)), "2024-03-01T12:00:00Z");
    EXPECT_EQ(json::DatumTijdNaarTekst(DateTime(2024, 3, 1, 12, 0, 0)), "2024-03-01T12:00:00");
    // 0.1234500 s: trailing zeros of the seven-digit fraction are dropped.
    EXPECT_EQ(json::DatumTijdNaarTekst(DateTime(1, 1, 1).AddTicks(1'234'500)), "0001-01-01T00:00:00.12345");
    EXPECT_EQ(json::DatumTijdNaarTekst(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9'999)),
              "9999-12-31T23:59:59.9999999");
}

// A local time carries the machine's offset. TZ is set for this test alone (ctest runs
// each test in its own process). Offsets from
//   zdump -v -c 2024,2025 Europe/Amsterdam:
//   Sun Mar 31 00:59:59 2024 UT = Sun Mar 31 01:59:59 2024 CET isdst=0 gmtoff=3600
//   Sun Mar 31 01:00:00 2024 UT = Sun Mar 31 03:00:00 2024 CEST isdst=1 gmtoff=7200
//   Sun Oct 27 00:59:59 2024 UT = Sun Oct 27 02:59:59 2024 CEST isdst=1 gmtoff=7200
//   Sun Oct 27 01:00:00 2024 UT = Sun Oct 27 02:00:00 2024 CET isdst=0 gmtoff=3600
class JsonLokaleTijd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* oud = std::getenv("TZ")) oud_ = oud;
        setenv("TZ", "Europe/Amsterdam", 1);
        tzset();
    }
    void TearDown() override
    {
        if (oud_) {
            setenv("TZ", oud_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> oud_;
};

TEST_F(JsonLokaleTijd, LocalTimesCarryTheLocalOffset)
{
    auto lokaal = [](int j, int m, int d, int u, int mi) {
        return DateTime(j, m, d, u, mi, 0, 0, DateTimeKind::Local);
    };
    EXPECT_EQ(json::DatumTijdNaarTekst(lokaal(2024, 1, 15, 0, 0)), "2024-01-15T00:00:00+01:00");
    EXPECT_EQ(json::DatumTijdNaarTekst(lokaal(2024, 7, 15, 0, 0)), "2024-07-15T00:00:00+02:00");
    EXPECT_EQ(json::DatumTijdNaarTekst(lokaal(2024, 3, 31, 3, 0)), "2024-03-31T03:00:00+02:00");
    // 02:30 on 27 October happens twice; the later, standard-time reading is meant.
    EXPECT_EQ(json::DatumTijdNaarTekst(lokaal(2024, 10, 27, 2, 30)), "2024-10-27T02:30:00+01:00");

    // A text with an offset reads as the same instant in local time.
    auto gelezen = json::TekstNaarDatumTijd("2024-07-15T10:00:00+00:00");
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*gelezen, DateTime(2024, 7, 15, 12, 0, 0));
}

TEST(DatumTijdTekst, ReadingForms)
{
    struct Geval {
        const char* tekst;
        DateTime verwacht;
        DateTimeKind kind;
    };
    const Geval gevallen[] = {
        {"2024-03-01T12:00:00Z", DateTime(2024, 3, 1, 12, 0, 0), DateTimeKind::Utc},
        {"2024-03-01T12:00:00", DateTime(2024, 3, 1, 12, 0, 0), DateTimeKind::Unspecified},
        {"2024-03-01", DateTime(2024, 3, 1), DateTimeKind::Unspecified},
        {"2024-03-01T12:34", DateTime(2024, 3, 1, 12, 34, 0), DateTimeKind::Unspecified},
        {"2024-03-01T12:00:00.5Z", DateTime(2024, 3, 1, 12, 0, 0, 500), DateTimeKind::Utc},
        {"2024-03-01T12:00:00.123456789Z", DateTime(2024, 3, 1, 12, 0, 0).AddTicks(1'234'567), DateTimeKind::Utc},
        {"2024-02-29T00:00:00Z", DateTime(2024, 2, 29), DateTimeKind::Utc},
    };
    for (const auto& g : gevallen) {
        auto d = json::TekstNaarDatumTijd(g.tekst);
        ASSERT_TRUE(d) << g.tekst;
        EXPECT_EQ(*d, g.verwacht) << g.tekst;
        EXPECT_EQ(d->Kind(), g.kind) << g.tekst;
    }
    for (const char* fout : {"", "2024-3-01", "2023-02-29", "2024-03-01T25:00:00", "2024-03-01T12:00:00.Z",
                             "2024-03-01T12:00:00X", "2024-03-01 12:00:00", "12:00", "2024-03-01T12:00:00+15:00"}) {
        EXPECT_FALSE(json::TekstNaarDatumTijd(fout)) << fout;
    }
}

TEST(JsonSleutel, KeyRule)
{
    struct Geval {
        const char* naam;
        const char* sleutel;
    };
    const Geval gevallen[] = {
        {"SettingsVersie", "settingsVersie"},
        {"ZRBron", "zrBron"},
        {"ZRTonen", "zrTonen"},
        {"ZRNiveauDiepte", "zrNiveauDiepte"},
        {"ZRLBOpL3L4", "zrlbOpL3L4"},
        {"ZRLots", "zrLots"},
        {"ID", "id"},
        {"X", "x"},
        {"ZIndex", "zIndex"},
        {"GewichtP1", "gewichtP1"},
        {"VoCAlleenPlaneten", "voCAlleenPlaneten"},
        {"camel", "camel"},
        {"", ""},
        {"A1", "a1"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(json::SleutelVoorNaam(g.naam), g.sleutel) << g.naam;
    static_assert(json::SleutelVan<"ZRLBOpL3L4">() == "zrlbOpL3L4");
    static_assert(json::SleutelVan<"PlanetVisible">() == "planetVisible");
}

// An independent parser accepts what the writer produces, escapes and all.
TEST(JsonSchrijver, PythonJsonToolAcceptsTheOutput)
{
    JsonSchrijver w;
    w.BeginObject();
    w.Sleutel("tekst");
    w.Tekst("\"quotes\" & <tags> \\ \n \xC3\xA9 \xF0\x9F\x98\x80 \x7f \x01 `+'");
    w.Sleutel("getallen");
    w.BeginLijst();
    w.Getal(1.0);
    w.Getal(1e20);
    w.Getal(-0.000125);
    w.Getal(0.41f);
    w.Geheel(-2147483648LL);
    w.EindLijst();
    w.Sleutel("datum");
    w.DatumTijd(DateTime(2024, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    w.EindObject();

    const auto map = std::filesystem::temp_directory_path();
    const auto tag = std::to_string(::getpid());
    const auto jsonPad = map / ("vdv_json_tool_" + tag + ".json");
    const auto scriptPad = map / ("vdv_json_tool_" + tag + ".py");
    {
        std::ofstream uit(jsonPad, std::ios::binary);
        uit << w.Resultaat();
        std::ofstream script(scriptPad);
        script << R"(import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
assert d["tekst"] == '"quotes" & <tags> \\ \n \u00e9 \U0001F600 \x7f \x01 `+\'', repr(d["tekst"])
assert d["getallen"] == [1, 1e20, -0.000125, 0.41, -2147483648], d["getallen"]
assert d["datum"] == "2024-03-01T12:00:00Z"
)";
    }
    const std::string opdracht = "python3 " + scriptPad.string() + " " + jsonPad.string() +
                                 " && python3 -m json.tool " + jsonPad.string() + " > /dev/null";
    const int rc = std::system(opdracht.c_str());
    std::filesystem::remove(jsonPad);
    std::filesystem::remove(scriptPad);
    EXPECT_EQ(rc, 0) << w.Resultaat();
}

} // namespace
} // namespace vdv
