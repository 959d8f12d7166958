// The composite screen's CSV export read back by Python's csv module (names with the
// separator, quotes and line breaks, formula signs, rows joined by point), its file name,
// and the element, modality and polarity counts worked out by hand.
#include "desktop/composiet/ComposietRijen.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/CsvBestandSchrijver.h"
#include "support/TijdelijkeMap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

PuntPositieRij Rij(AstroPoint p, const char* naam, const char* lengte)
{
    PuntPositieRij r;
    r.Punt = p;
    r.PuntNaam = QString::fromUtf8(naam);
    r.LengteTekst = QString::fromUtf8(lengte);
    return r;
}

AspectRij Aspect(const char* a, const char* type, const char* b, const char* orb)
{
    AspectRij r;
    r.PuntA = QString::fromUtf8(a);
    r.Type = QString::fromUtf8(type);
    r.PuntB = QString::fromUtf8(b);
    r.Orb = QString::fromUtf8(orb);
    return r;
}

// The rows as Python's csv module reads the file (";" separated, BOM skipped).
std::vector<std::vector<std::string>> LeesMetPython(const std::string& pad)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import csv, json, sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                             "    print(json.dumps(list(csv.reader(f, delimiter=';'))))\n",
                             QString::fromStdString(pad)});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::vector<std::string>> rijen;
    for (const auto& rij : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        std::vector<std::string> cellen;
        for (const auto& cel : rij.toArray()) cellen.push_back(cel.toString().toStdString());
        rijen.push_back(std::move(cellen));
    }
    return rijen;
}

using R = std::vector<std::string>;

TEST(ComposietRijenTest, TheCsvReadsBackCellForCellAndJoinsPositionsByPoint)
{
    ComposietCsvInhoud c;
    c.Naam = "Anna; \"Ank\" + Bram\nB (Davison)";
    c.Methode = "Davison (tijd/ruimte-middelpunt)";
    c.IsDavison = true;
    c.LabelDatumTijd = "Datum/tijd:";
    c.DavisonDatumTijd = "27-10-1987 09:15";
    c.LabelLocatie = "Locatie:";
    c.DavisonLocatie = "52°09' N; 4°41' O";
    c.KolPunt = "Punt";
    c.Label1 = "Anna; \"Ank\"";
    c.Label2 = "Bram\r\nB";
    c.KolPositie = "Positie";
    // The result has Sun and Moon; chart 1 Sun and Mars; chart 2 only the Moon.
    c.Result = {Rij(AstroPoint::Zon, "Zon", "06°14'41\" Ram"), Rij(AstroPoint::Maan, "Maan", "01°36'35\" Kreeft")};
    c.Posities1 = {Rij(AstroPoint::Zon, "Zon", "29°51'32\" Tweel"), Rij(AstroPoint::Mars, "Mars", "10°00'00\" Ram")};
    c.Posities2 = {Rij(AstroPoint::Maan, "Maan", "21°27'13\" Kreeft")};
    c.TabAspecten = "Aspecten";
    c.KolPuntA = "Punt A";
    c.KolAspect = "Aspect";
    c.KolPuntB = "Punt B";
    c.KolOrb = "Orb";
    c.Aspecten = {Aspect("=SUM(A1)", "Vierkant", "@Maan", "+2,5°")};
    c.TabSynastrie = "Synastrie-aspecten";
    c.Synastrie = {Aspect("Zon", "Oppositie", "-Mars", "5,0°")};

    test::TijdelijkeMap map;
    const std::string pad = (std::filesystem::path(map.Pad()) / "uit.csv").string();
    NullSternwaldLogger log;
    ASSERT_TRUE(
        CsvBestandSchrijver::Schrijf([&] { return std::optional<std::string>(pad); }, ComposietCsv::Bouw(c), log));

    const std::vector<R> verwacht = {
        {"Anna; \"Ank\" + Bram\nB (Davison)"},
        {"Davison (tijd/ruimte-middelpunt)"},
        {"Datum/tijd:", "27-10-1987 09:15"},
        {"Locatie:", "52°09' N; 4°41' O"},
        {},
        {"Punt", "Anna; \"Ank\"", "Bram\r\nB", "Positie"},
        {"Zon", "29°51'32\" Tweel", "", "06°14'41\" Ram"},
        {"Maan", "", "21°27'13\" Kreeft", "01°36'35\" Kreeft"},
        {"Mars", "10°00'00\" Ram", "", ""},
        {},
        {"Aspecten"},
        {"Punt A", "Aspect", "Punt B", "Orb"},
        // A leading formula sign is kept from the spreadsheet by an apostrophe.
        {"'=SUM(A1)", "Vierkant", "'@Maan", "'+2,5°"},
        {},
        {"Synastrie-aspecten"},
        {"Zon", "Oppositie", "'-Mars", "5,0°"},
    };
    EXPECT_EQ(LeesMetPython(pad), verwacht);
}

TEST(ComposietRijenTest, ACompositeCsvHasNoDavisonLinesAndNoEmptySynastrySection)
{
    ComposietCsvInhoud c;
    c.Naam = "A + B (Composiet)";
    c.Methode = "Composiet (planetaire middelpunten)";
    c.DavisonDatumTijd = "niet getoond";
    c.KolPunt = "Punt";
    c.Label1 = "A";
    c.Label2 = "B";
    c.KolPositie = "Positie";
    c.TabAspecten = "Aspecten";
    c.TabSynastrie = "Synastrie-aspecten";
    const std::string tekst = ComposietCsv::Bouw(c);
    EXPECT_EQ(tekst, "A + B (Composiet)\nComposiet (planetaire middelpunten)\n\nPunt;A;B;Positie\n\nAspecten\n;;;\n");
}

TEST(ComposietRijenTest, PercentagesCountTheTenPlanetsBySign)
{
    const auto P = [](AstroPoint p, double l) {
        PuntPositie x;
        x.Punt = p;
        x.Longitude = l;
        return x;
    };
    using A = AstroPoint;
    struct Geval {
        const char* Naam;
        std::vector<PuntPositie> Posities;
        std::vector<std::string> Procent; // fire, earth, air, water, cardinal, fixed, mutable, +, -
    };
    const Geval gevallen[] = {
        // Ten planets: three fire (Aries 0, Leo 120, Sagittarius 240), three earth (Taurus
        // 30, Virgo 150, Capricorn 270), two air (Gemini 60, Libra 180), two water (Cancer
        // 90, Pisces 359.99). Cardinal: 0, 90, 180, 270; fixed: 30, 120; mutable: 60, 150,
        // 240, 359.99. Positive = fire + air = 5.
        {"tien",
         {P(A::Zon, 0.0), P(A::Maan, 120.0), P(A::Mercurius, 240.0), P(A::Venus, 30.0), P(A::Mars, 150.0),
          P(A::Jupiter, 270.0), P(A::Saturnus, 60.0), P(A::Uranus, 180.0), P(A::Neptunus, 90.0), P(A::Pluto, 359.99)},
         {"30%", "30%", "20%", "20%", "40%", "20%", "40%", "50%", "50%"}},
        // Seven planets, 3 cardinal, 2 fixed, 2 mutable, all in water (Cancer, Scorpio,
        // Pisces): 3 × 100 / 7 = 42, 2 × 100 / 7 = 28. The node and the Ascendant do not count.
        {"zeven",
         {P(A::Zon, 91.0), P(A::Maan, 95.0), P(A::Mercurius, 100.0), P(A::Venus, 215.0), P(A::Mars, 220.0),
          P(A::Jupiter, 335.0), P(A::Saturnus, 340.0), P(A::Knoop, 10.0), P(A::Ascendant, 10.0)},
         {"0%", "0%", "0%", "100%", "42%", "28%", "28%", "0%", "100%"}},
        {"geen planeet", {P(A::Knoop, 10.0)}, {"–", "–", "–", "–", "–", "–", "–", "–", "–"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const ComposietVerdeling v = ComposietVerdeling::Tel(g.Posities);
        std::vector<std::string> procent;
        for (int i = 0; i < ComposietVerdeling::Groepen; ++i) procent.push_back(v.Procent(i));
        EXPECT_EQ(procent, g.Procent);
    }
}

} // namespace
} // namespace vdv
