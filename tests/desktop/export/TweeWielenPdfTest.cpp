// The two-wheel comparison page for two real charts (computed with the Swiss Ephemeris files
// of Debian's swe-standard-data), read back as a client would: qpdf's structure check,
// pdffonts for the fonts, pdftotext for the texts and their places on the page (-bbox gives
// each word's left edge in points from the page's left), pdftoppm for the page. The local
// times are zdump's; the wheel sizes and places are worked out by hand in each case from
// the page's measures (28-point margins, 539 points of usable height).

#include "core/base/Fouten.h"
#include "desktop/export/RapportTestHulp.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "support/BestandGrootteGrens.h"

#include <QString>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::PdfToText;
using pdf::test::Quoted;
using pdf::test::TempFolder;
using test::Engels;
using test::Omgeving;
using test::Tel;

std::shared_ptr<Radix> MaakRadix(std::string label, DateTimeOffset moment, std::string zone, double breedte,
                                 double lengte, std::string plaats)
{
    auto r = std::make_shared<Radix>();
    r->Label = std::move(label);
    r->GeboorteTijdUtc = moment;
    r->TijdzoneId = std::move(zone);
    r->Latitude = breedte;
    r->Longitude = lengte;
    r->Plaatsnaam = std::move(plaats);
    return r;
}

// Amsterdam, 21 June 1990, 12:00 UT (zdump: 14:00 CEST) on the left; Paris, 10 March 1985,
// 08:30 UT (zdump: 09:30 CET, summer time began on 31 March) on the right.
struct Vergelijking {
    test::EchteKaart links = test::MaakKaart({"Dvořák", 1990, 6, 21, 12, 0, 52.3667, 4.9});
    test::EchteKaart rechts = test::MaakKaart({"Clara", 1985, 3, 10, 8, 30, 48.8566, 2.3522});
    TweeWielenGegevens g;
    ChartDisplaySettings weergave = links.settings.ShallowCopy();

    Vergelijking()
    {
        g.KaartLinks =
            MaakRadix("Geboortehoroscoop Dvořák", DateTimeOffset(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2)),
                      "Europe/Amsterdam", 52.3667, 4.9, "Amsterdam");
        g.KaartRechts = MaakRadix("Clara Schütz", DateTimeOffset(1985, 3, 10, 9, 30, 0, TimeSpan::FromHours(1)),
                                  "Europe/Paris", 48.8566, 2.3522, "Paris");
        g.NaamLinks = "Antonín Dvořák";
        g.NaamRechts = "Clara Schütz";
        g.HuisSysteemLinks = HouseSystem::Placidus;
        g.HuisSysteemRechts = HouseSystem::Koch;
        g.RenderDataLinks = std::make_shared<const ChartRenderData>(links.data);
        g.RenderDataRechts = std::make_shared<const ChartRenderData>(rechts.data);
        g.HerkomstLinks = links.resultaat.Herkomst;
        g.HerkomstRechts = rechts.resultaat.Herkomst;
        g.HuisVerschillen = {{QString::fromStdString(AstroTeksten::PuntSymbool(AstroPoint::Zon)), 10, 11},
                             {QString::fromStdString(AstroTeksten::PuntSymbool(AstroPoint::Maan)), 9, 10}};
    }

    // `n` rows, each the Sun from house 1 to house 2 but for its number in the right house.
    void VeleVerschillen(std::size_t n)
    {
        g.HuisVerschillen.clear();
        for (std::size_t i = 0; i < n; ++i)
            g.HuisVerschillen.push_back({QStringLiteral("☉"), 1, static_cast<int>(i % 12) + 1});
    }
};

struct Woord {
    std::string tekst;
    double x = 0, y = 0; // left edge and top of the word's box, from the page's top left
};

std::vector<Woord> Woorden(const fs::path& bestand)
{
    const std::string html = PdfToText(bestand, "-bbox");
    const std::regex patroon(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<Woord> woorden;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), patroon); it != std::sregex_iterator(); ++it)
        woorden.push_back({(*it)[3], std::stod((*it)[1]), std::stod((*it)[2])});
    return woorden;
}

const Woord* Vind(const std::vector<Woord>& woorden, const std::string& tekst)
{
    for (const Woord& w : woorden)
        if (w.tekst == tekst) return &w;
    return nullptr;
}

TEST(TweeWielenPdfTest, AComparisonOfTwoRealChartsReadsBackAsWritten)
{
    // Place names are given in the program's language.
    test::Taal engels{"en"};
    TempFolder map;
    Vergelijking v;
    TweeWielenExportOpties o;
    o.InclUtcTijd = o.InclExacteLocatie = true;
    const fs::path bestand = map.Path() / "twee wielen.pdf";
    ParvekPdfExportService::GenereerTweeWielen(bestand.string(), v.g, v.weergave, o, Omgeving());

    const auto check = pdf::test::QpdfCheck(bestand);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string fonts = pdf::test::Run("pdffonts " + Quoted(bestand)).Output;
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
    const std::string info = pdf::test::Run("pdfinfo " + Quoted(bestand)).Output;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Antonín Dvořák / Clara Schütz"), std::string::npos) << info;
    EXPECT_NE(info.find("Sternwald"), std::string::npos) << info;

    const std::string tekst = PdfToText(bestand);
    EXPECT_EQ(tekst.find('?'), std::string::npos) << tekst;
    for (const char* stuk : {"Antonín Dvořák", "Geboortehoroscoop Dvořák", "Clara Schütz",
                             // zdump Europe/Amsterdam and Europe/Paris
                             "21/06/1990 14:00 CEST • 12:00 UTC", "10/03/1985 09:30 CET • 08:30 UTC",
                             "Amsterdam • 52°22'N 04°54'E", "Paris • 48°51'N 02°21'E", "Placidus • Natal chart",
                             "Koch • Natal chart", "Planets that change house", "☉ 10 → 11", "☽ 9 → 10"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk << "\n" << tekst;
    // A label equal to the side's name prints no label line: Clara's appears once only.
    EXPECT_EQ(Tel(tekst, "Clara Schütz"), 1u) << tekst;

    const auto render = pdf::test::Run("pdftoppm -png -r 60 " + Quoted(bestand) + " " + Quoted(map.Path() / "p"));
    EXPECT_EQ(render.ExitCode, 0) << render.Output;
    EXPECT_TRUE(fs::exists(map.Path() / "p-1.png"));
    EXPECT_FALSE(fs::exists(bestand.string() + ".tmp"));
    if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
        fs::copy_file(bestand, fs::path(bewaar) / "tweewielen.pdf", fs::copy_options::overwrite_existing);
}

TEST(TweeWielenPdfTest, TheWheelSizeFollowsTheRoomTheHeadersAndTheTableLeave)
{
    // Without label and provenance lines, with date and place: header block 12 + 9.5 + 9.5 +
    // 13.5 = 44.5; room 539 - 44.5 = 494.5 without a table.
    const PositieHerkomst uitBestanden{};
    struct Geval {
        const char* naam;
        int gevraagd;
        std::size_t rijen;
        bool tabel;
        float verwacht;
    } gevallen[] = {
        {"the largest that fits", 400, 0, true, 387},
        {"below the smallest", 100, 0, true, 150},
        {"as asked", 300, 0, true, 300},
        // 13 rows: 14 x 13 + 14 = 196; 494.5 - 196 = 298.5.
        {"a table of 13", 400, 13, true, 298.5f},
        {"the table switched off", 400, 13, false, 387},
        // 30 rows: 494.5 - 434 = 60.5, raised to 150.
        {"never below 150", 400, 30, true, 150},
    };
    for (const Geval& g : gevallen) {
        TweeWielenExportOpties o;
        o.WielGroottePt = g.gevraagd;
        o.InclHuisVerschillen = g.tabel;
        EXPECT_FLOAT_EQ(ParvekPdfExportService::BerekenTweeWielenMaatVoorTests(o, g.rijen, uitBestanden, uitBestanden,
                                                                               Engels(), "Anna", "Anna", "", "Bert"),
                        g.verwacht)
            << g.naam;
    }
    // Without date and place lines the header block is 12 + 13.5: 539 - 25.5 - 196 = 317.5.
    TweeWielenExportOpties kaal;
    kaal.InclDatumTijd = kaal.InclGeboorteplaats = false;
    EXPECT_FLOAT_EQ(ParvekPdfExportService::BerekenTweeWielenMaatVoorTests(kaal, 13, uitBestanden, uitBestanden,
                                                                           Engels(), "", "Anna", "", "Bert"),
                    317.5f);
    // A label line on one side takes 9.5 more: 298.5 - 9.5 = 289.
    TweeWielenExportOpties o;
    EXPECT_FLOAT_EQ(ParvekPdfExportService::BerekenTweeWielenMaatVoorTests(o, 13, uitBestanden, uitBestanden, Engels(),
                                                                           "Radix", "Anna", "", "Bert"),
                    289.0f);
}

TEST(TweeWielenPdfTest, TheLabelLineRule)
{
    EXPECT_TRUE(ParvekPdfExportService::ToontLabelRegel("Radix", "Anna"));
    // Compared exactly: another letter case is another text.
    EXPECT_TRUE(ParvekPdfExportService::ToontLabelRegel("anna", "Anna"));
    EXPECT_FALSE(ParvekPdfExportService::ToontLabelRegel("Anna", "Anna"));
    EXPECT_FALSE(ParvekPdfExportService::ToontLabelRegel("", "Anna"));
    EXPECT_FALSE(ParvekPdfExportService::ToontLabelRegel(" \t ", "Anna"));
}

TEST(TweeWielenPdfTest, TheRightColumnStartsBesideTheLeftWheel)
{
    // Short headers (the right label equals its name): N = 387 for 400 asked, so the right
    // column starts at 28 + 387 + 12 = 427; for 200 asked at 28 + 200 + 12 = 240.
    for (const auto& [gevraagd, x] : {std::pair{400, 427.0}, std::pair{200, 240.0}}) {
        TempFolder map;
        Vergelijking v;
        auto rechts = std::make_shared<Radix>(*v.g.KaartRechts);
        rechts->Label = v.g.NaamRechts;
        v.g.KaartRechts = rechts;
        v.g.HuisVerschillen.clear();
        TweeWielenExportOpties o;
        o.WielGroottePt = gevraagd;
        const auto bestand =
            map.Write("w.pdf", ParvekPdfExportService::GenereerTweeWielenBytes(v.g, v.weergave, o, Omgeving()));
        const auto woorden = Woorden(bestand);
        const Woord* clara = Vind(woorden, "Clara");
        ASSERT_NE(clara, nullptr);
        EXPECT_NEAR(clara->x, x, 0.05) << gevraagd;
        const Woord* antonin = Vind(woorden, "Antonín");
        ASSERT_NE(antonin, nullptr);
        EXPECT_NEAR(antonin->x, 28.0, 0.05);
        // No rows: neither the table nor its title.
        EXPECT_EQ(Vind(woorden, "Planets"), nullptr);
    }
}

TEST(TweeWielenPdfTest, AHeaderShowsOnlyTheLinesChosen)
{
    struct Geval {
        const char* naam;
        bool datum, plaats, exact, type;
        std::vector<std::string> wel, niet;
    } gevallen[] = {
        {"nothing but the house system",
         false,
         false,
         false,
         false,
         {"Placidus", "Koch"},
         {"1990", "Amsterdam", "52°22'N", "Natal chart"}},
        {"coordinates alone", false, false, true, true, {"52°22'N 04°54'E", "Placidus • Natal chart"}, {"Amsterdam"}},
        {"place without time", false, true, false, true, {"Amsterdam", "Paris"}, {"14:00", "UTC"}},
    };
    test::Taal engels{"en"};
    for (const Geval& g : gevallen) {
        TempFolder map;
        Vergelijking v;
        TweeWielenExportOpties o;
        o.InclDatumTijd = g.datum;
        o.InclGeboorteplaats = g.plaats;
        o.InclExacteLocatie = g.exact;
        o.InclKaartType = g.type;
        const std::string tekst = PdfToText(
            map.Write("k.pdf", ParvekPdfExportService::GenereerTweeWielenBytes(v.g, v.weergave, o, Omgeving())));
        for (const auto& s : g.wel) EXPECT_NE(tekst.find(s), std::string::npos) << g.naam << ": " << s << "\n" << tekst;
        for (const auto& s : g.niet) EXPECT_EQ(tekst.find(s), std::string::npos) << g.naam << ": " << s;
    }
}

TEST(TweeWielenPdfTest, ALongTableContinuesInTheNextColumnInsteadOfRunningOffThePage)
{
    // 40 rows shrink the wheel to 150. Both headers are 12 + 9.5 (label on the left) + 9.5 +
    // 9.5 + 7.5 = 48 high: wheels at 48 + 34 = 82, the title 14 below them at 246, the rows
    // from 258 on, 14 apart, while they end above 595 - 28 + 12 = 579: 22 rows in the first
    // column (258 + 22 x 14 = 566), the other 18 in a second one at x 28 + 70 = 98.
    TempFolder map;
    Vergelijking v;
    v.VeleVerschillen(40);
    TweeWielenExportOpties o;
    const auto bestand =
        map.Write("l.pdf", ParvekPdfExportService::GenereerTweeWielenBytes(v.g, v.weergave, o, Omgeving()));
    const std::string tekst = PdfToText(bestand);
    EXPECT_EQ(Tel(tekst, "→"), 40u) << tekst;
    std::size_t eerste = 0, tweede = 0, anders = 0;
    double laagste = 0;
    for (const Woord& w : Woorden(bestand)) {
        // The Suns of the table, not those of the wheels above it (which end at 82 + 150).
        if (w.tekst != "☉" || w.y < 232) continue;
        laagste = std::max(laagste, w.y);
        if (std::abs(w.x - 28) < 0.05)
            ++eerste;
        else if (std::abs(w.x - 98) < 0.05)
            ++tweede;
        else
            ++anders;
    }
    EXPECT_EQ(eerste, 22u);
    EXPECT_EQ(tweede, 18u);
    EXPECT_EQ(anders, 0u);
    // Every glyph's box stays on the page.
    EXPECT_LT(laagste, 579.0);
}

TEST(TweeWielenPdfTest, WhenEvenTheLastColumnIsFullItSaysHowManyAreLeftOut)
{
    // 22 rows a column (as above) and 11 columns (x 28 to 728, each 70 further, while a
    // column of 50 ends inside 814): 242 places, the last one telling the rest: 260 - 241 = 19.
    TempFolder map;
    Vergelijking v;
    v.VeleVerschillen(260);
    TweeWielenExportOpties o;
    const std::string tekst =
        PdfToText(map.Write("m.pdf", ParvekPdfExportService::GenereerTweeWielenBytes(v.g, v.weergave, o, Omgeving())));
    EXPECT_EQ(Tel(tekst, "→"), 241u);
    EXPECT_NE(tekst.find("… and 19 more"), std::string::npos) << tekst;
    const std::string duits =
        PdfToText(map.Write("d.pdf", ParvekPdfExportService::GenereerTweeWielenBytes(
                                         v.g, v.weergave, o, Omgeving(LocalizationService::StringsFor("de")))));
    EXPECT_NE(duits.find("… und 19 weitere"), std::string::npos) << duits;
    EXPECT_NE(duits.find("Planeten, die das Haus wechseln"), std::string::npos);
}

TEST(TweeWielenPdfTest, AFailedGenerationOrWriteLeavesTheOldFile)
{
    TempFolder map;
    Vergelijking v;
    const fs::path bestand = map.Path() / "w.pdf";
    std::ofstream(bestand) << "vorige versie";
    const auto inhoud = [&] {
        std::ifstream in(bestand);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    TweeWielenGegevens zonder = v.g;
    zonder.RenderDataRechts = nullptr;
    EXPECT_THROW(ParvekPdfExportService::GenereerTweeWielen(bestand.string(), zonder, v.weergave, {}, Omgeving()),
                 ArgumentFout);
    EXPECT_EQ(inhoud(), "vorige versie");
    {
        const test::BestandGrootteGrens grens(1000); // a disk that takes no more
        EXPECT_THROW(ParvekPdfExportService::GenereerTweeWielen(bestand.string(), v.g, v.weergave, {}, Omgeving()),
                     IoFout);
    }
    EXPECT_EQ(inhoud(), "vorige versie");
    ParvekPdfExportService::GenereerTweeWielen(bestand.string(), v.g, v.weergave, {}, Omgeving());
    EXPECT_EQ(inhoud().rfind("%PDF-", 0), 0u);
}

} // namespace
} // namespace vdv
