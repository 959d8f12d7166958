// The chart report written for a real chart (computed with the Swiss Ephemeris files of
// Debian's swe-standard-data) and read back as a client would: qpdf's structure check,
// poppler's pdftotext for the texts, pdffonts for the fonts and pdftoppm for the pages.
// Expected positions are swetest's, the local time zdump's, and the rest is counted by hand
// in each case. The files stay in the test's temporary folder while it runs;
// VDV_RAPPORT_PDF=<folder> keeps the full report.

#include "desktop/rapport/ParvekPdfExportService.h"

#include "core/base/Fouten.h"
#include "desktop/export/DvorakKaart.h"
#include "desktop/export/RapportTestHulp.h"
#include "desktop/rapport/RapportOpbouw.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "pdf/io/MemoryOutputStream.h"
#include "rendering/EchteKaarten.h"
#include "support/BestandGrootteGrens.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::PdfToText;
using pdf::test::QpdfCheck;
using pdf::test::Quoted;
using pdf::test::TempFolder;
using test::AantalPaginas;
using test::Engels;
using test::Omgeving;
using test::Pagina;

// The report tests' chart with both kinds of house rulers and its statistics.
struct Kaart {
    const test::EchteKaart& k = test::DvorakKaart();
    PrintExportGegevens g = test::DvorakGegevens();

    Kaart()
    {
        auto wiel = std::make_shared<ChartDisplaySettings>(k.settings.ShallowCopy());
        wiel->ToonKlassiekeHuisheersers = true;
        wiel->ToonModerneHuisheersers = true;
        g.WielInstellingen = wiel;
        g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    }
};

PrintExportOpties Alles()
{
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    o.InclExacteLocatie = o.InclUtcTijd = true;
    return o;
}

TEST(ParvekPdfExportServiceTest, TheFullReportOfARealChartReadsBackAsWritten)
{
    test::Taal engels{"en"}; // the texts of the report and the date form of its language
    TempFolder map;
    Kaart kaart;
    const fs::path bestand = map.Path() / "rapport.pdf";
    ParvekPdfExportService::Genereer(bestand.string(), kaart.g, Alles(), 23.441960, std::nullopt, 0.0, Omgeving());

    const auto check = QpdfCheck(bestand);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string fonts = pdf::test::Run("pdffonts " + Quoted(bestand)).Output;
    // Every font embedded as a subset: no line says "no" for embedded or subset.
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("+DejaVuSans-Bold"), std::string::npos) << fonts;

    const std::string tekst = PdfToText(bestand);
    EXPECT_EQ(tekst.find('?'), std::string::npos) << tekst;
    for (const char* stuk :
         {"Antonín Dvořák", "Geboortehoroscoop Dvořák",
          // zdump: CEST from 25 March 1990, so 12:00 UT is 14:00 local.
          "21/06/1990 14:00 CEST", "12:00 UTC", "Amsterdam", "52°22'N 04°54'E", "Placidus",
          // swetest -b21.6.1990 -ut12:00: Sun 89°51'32.1", Moon 71°45'56.4", Saturn 293°39'46.8".
          "29° Gemini 51' 32\"", "11° Gemini 45' 56\"", "23° Capricorn 39' 47\"",
          // The Sun's antiscion: 180 - 89°51'32.1" = 90°08'27.9".
          "0° Cancer 08' 28\"",
          // The Sun's declination by swetest, 23°26'31.3", to the nearest minute.
          "+23°27'", "Houses", "Statistics", "Positions", "Aspects", "Declination", "Rulers", "Sternwald"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk;

    // Every page renders; the pages are numbered 1, 2, ... in their footers.
    const int paginas = AantalPaginas(bestand);
    ASSERT_GE(paginas, 2);
    const auto render = pdf::test::Run("pdftoppm -png -r 80 " + Quoted(bestand) + " " + Quoted(map.Path() / "pagina"));
    EXPECT_EQ(render.ExitCode, 0) << render.Output;
    for (int n = 1; n <= paginas; ++n) {
        EXPECT_NE(Pagina(bestand, n).find("Sternwald • " + std::to_string(n)), std::string::npos) << n;
        std::ostringstream png;
        png << "pagina-" << (paginas >= 10 && n < 10 ? "0" : "") << n << ".png";
        EXPECT_TRUE(fs::exists(map.Path() / png.str())) << png.str();
    }
    EXPECT_LT(fs::file_size(bestand), 300u * 1024u);
    EXPECT_FALSE(fs::exists(bestand.string() + ".tmp"));
    // VDV_RAPPORT_PDF=<folder> keeps the report there, to look at.
    if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
        fs::copy_file(bestand, fs::path(bewaar) / "kaartrapport.pdf", fs::copy_options::overwrite_existing);
}

// An Arabic and a Hebrew person name in the chart report and in the transits document: what
// a reader extracts is the name in reading order (not its letters reversed), in the header
// and in the transits' meta row.
TEST(ParvekPdfExportServiceTest, ArabicAndHebrewNamesReadBackInOrderFromBothDocuments)
{
    test::Taal engels{"en"};
    const struct {
        const char* naam;
        const char* kort;
    } gevallen[] = {{"محمد عبد الله", "ar"}, {"שרה כהן", "he"}};
    for (const auto& [naam, kort] : gevallen) {
        SCOPED_TRACE(naam);
        TempFolder map;
        Kaart kaart;
        kaart.g.PersoonNaam = naam;
        const fs::path rapport =
            map.Write("rapport.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, Alles(), 23.441960, std::nullopt,
                                                                           0.0, Omgeving()));
        TransitsExportOpties o;
        o.PeriodeLabel = "2025";
        const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Aspecten{Lijst<TransitRij>()}};
        const fs::path transits = map.Write(
            "transits.pdf", ParvekPdfExportService::GenereerGecombineerdeBytes(kaart.g, secties, o, Omgeving()));
        for (const fs::path& bestand : {rapport, transits}) {
            const auto check = QpdfCheck(bestand);
            EXPECT_EQ(check.ExitCode, 0) << check.Output;
            const std::string tekst = PdfToText(bestand);
            EXPECT_NE(tekst.find(naam), std::string::npos) << bestand << "\n" << tekst;
            if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
                fs::copy_file(bestand, fs::path(bewaar) / (std::string(kort) + "-" + bestand.filename().string()),
                              fs::copy_options::overwrite_existing);
        }
    }
}

// The document's title (what a reader's window and its tab show) is the person the report is
// about, not the chart's label that every natal chart shares; read back with poppler's pdfinfo.
TEST(ParvekPdfExportServiceTest, TheDocumentsTitleIsThePerson)
{
    const struct {
        const char* persoon;
        const char* titel;
    } gevallen[] = {{"Anna Jansen", "Anna Jansen"}, {"", "Natal"}};
    for (const auto& g : gevallen) {
        TempFolder map;
        Kaart kaart;
        auto radix = std::make_shared<Radix>(*kaart.g.Radix_);
        radix->Label = "Natal";
        kaart.g.Radix_ = radix;
        kaart.g.PersoonNaam = g.persoon;
        const fs::path rapport =
            map.Write("rapport.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, Alles(), 23.441960, std::nullopt,
                                                                           0.0, Omgeving()));
        const auto info = pdf::test::Run("pdfinfo " + Quoted(rapport));
        ASSERT_EQ(info.ExitCode, 0) << info.Output;
        std::smatch titel;
        ASSERT_TRUE(std::regex_search(info.Output, titel, std::regex("Title: +([^\\n]*)"))) << info.Output;
        EXPECT_EQ(titel[1].str(), g.titel) << info.Output;
    }
}

// A name, a chart label or a place typed with any mix of direction controls (nested past the
// algorithm's depth, left open, closing nothing; the first is a line a fuzz run of the line
// layout found FriBidi 1.0.8 crashing on) exports to a sound PDF in both documents, the name's
// letters readable in it.
TEST(ParvekPdfExportServiceTest, NamesWithAnyMixOfDirectionControlsExportToASoundPdf)
{
    test::Taal engels{"en"};
    const std::string lre = "\u202A", pdi = "\u2069";
    std::string diep;
    for (int i = 0; i < 84; ++i) diep += lre;
    std::string embeddings, afsluiters;
    for (int i = 0; i < 130; ++i) {
        embeddings += "\u202B";
        afsluiters += "\u202C";
    }
    const struct {
        const char* wat;
        std::string naam;
        const char* leesbaar;
    } gevallen[] = {
        {"overflow, then a PDI",
         "\u202E" + pdi + diep + pdi + "\u2067" + lre + "(" + lre + lre + pdi + pdi + pdi + "محمد", "محمد"},
        {"embeddings past the depth", embeddings + "שרה כהן" + afsluiters, "שרה כהן"},
        {"isolates left open around Latin", "\u2067\u2068Anna \u2066Maria\u202E", "Anna"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TempFolder map;
        Kaart kaart;
        kaart.g.PersoonNaam = g.naam;
        auto radix = std::make_shared<Radix>(*kaart.g.Radix_);
        radix->Label = g.naam;
        radix->Plaatsnaam = g.naam;
        kaart.g.Radix_ = radix;
        const fs::path rapport =
            map.Write("rapport.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, Alles(), 23.441960, std::nullopt,
                                                                           0.0, Omgeving()));
        TransitsExportOpties o;
        o.PeriodeLabel = g.naam;
        const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Aspecten{Lijst<TransitRij>()}};
        const fs::path transits = map.Write(
            "transits.pdf", ParvekPdfExportService::GenereerGecombineerdeBytes(kaart.g, secties, o, Omgeving()));
        for (const fs::path& bestand : {rapport, transits}) {
            const auto check = QpdfCheck(bestand);
            EXPECT_EQ(check.ExitCode, 0) << check.Output;
            const std::string tekst = PdfToText(bestand);
            EXPECT_NE(tekst.find(g.leesbaar), std::string::npos) << bestand << "\n" << tekst;
        }
    }
}

TEST(ParvekPdfExportServiceTest, WithNothingChosenTheReportIsTheHeaderAlone)
{
    TempFolder map;
    Kaart kaart;
    PrintExportOpties o;
    const auto bestand = map.Write(
        "kop.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0.0, Omgeving()));
    EXPECT_EQ(AantalPaginas(bestand), 1);
    const std::string tekst = PdfToText(bestand);
    EXPECT_NE(tekst.find("Sternwald • 1"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Placidus • Natal chart"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("Positions"), std::string::npos);
    EXPECT_EQ(tekst.find("52°22'N"), std::string::npos);
}

TEST(ParvekPdfExportServiceTest, HeaderLinesFollowTheChart)
{
    struct Geval {
        const char* naam;
        std::string label;
        bool metMoment;
        bool plaats;
        bool exact;
        std::vector<std::string> wel, niet;
    } gevallen[] = {
        // A label equal to the name or to the chart type, in any case, prints no label line.
        {"label as name", "antonín dvořák", true, true, false, {"Amsterdam"}, {"antonín"}},
        {"label as type", "NATAL CHART", true, true, false, {"Natal chart"}, {"NATAL"}},
        // No birth moment: no date line, even with the date switched on.
        {"no moment", "Label", false, true, false, {"Label"}, {"1990", "UTC"}},
        // Coordinates alone without a place.
        {"coordinates alone", "", true, false, true, {"52°22'N 04°54'E"}, {"Amsterdam"}},
    };
    for (const Geval& g : gevallen) {
        TempFolder map;
        Kaart kaart;
        auto radix = std::make_shared<Radix>(*kaart.g.Radix_);
        radix->Label = g.label;
        if (!g.metMoment) radix->GeboorteTijdUtc = DateTimeOffset();
        if (!g.plaats) radix->Plaatsnaam.clear();
        kaart.g.Radix_ = radix;
        PrintExportOpties o;
        o.InclExacteLocatie = g.exact;
        o.InclUtcTijd = true;
        const auto bestand = map.Write(
            "kop.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0, Omgeving()));
        const std::string tekst = PdfToText(bestand);
        for (const auto& s : g.wel) EXPECT_NE(tekst.find(s), std::string::npos) << g.naam << ": " << s;
        for (const auto& s : g.niet) EXPECT_EQ(tekst.find(s), std::string::npos) << g.naam << ": " << s;
    }
}

TEST(ParvekPdfExportServiceTest, WithoutATrueObliquityTheMeanValueGivesTheDeclinations)
{
    // A point at 0° Cancer on the ecliptic has the obliquity as its declination:
    // 23.4393° = 23°26.36', printed +23°26'; with 23.7° it would be +23°42'.
    Kaart kaart;
    PuntPositie zon;
    zon.Punt = AstroPoint::Zon;
    zon.Longitude = 90;
    kaart.g.Posities = Lijst<PuntPositie>(std::vector<PuntPositie>{zon});
    kaart.g.Aspecten = {};
    PrintExportOpties o;
    o.Aspecten = true;
    TempFolder map;
    const auto gemiddeld = PdfToText(map.Write(
        "a.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0, Omgeving())));
    EXPECT_NE(gemiddeld.find("+23°26'"), std::string::npos) << gemiddeld;
    const auto groot = PdfToText(
        map.Write("b.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, 23.7, std::nullopt, 0, Omgeving())));
    EXPECT_NE(groot.find("+23°42'"), std::string::npos) << groot;

    // A chart without a birth moment asks the ephemeris for nothing: no obliquity of the year 1.
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    EXPECT_EQ(ParvekPdfExportService::ObliquiteitVoor(Radix{}, ephemeris), std::nullopt);
    // swetest -b21.6.1990 -ut12:00: true obliquity 23°26'31.0544".
    const auto ware = ParvekPdfExportService::ObliquiteitVoor(*kaart.g.Radix_, ephemeris);
    ASSERT_TRUE(ware);
    EXPECT_NEAR(*ware, 23 + 26 / 60.0 + 31.0544 / 3600.0, 1e-5);
}

TEST(ParvekPdfExportServiceTest, StatisticsPrintRoundedPercentages)
{
    // One eighth is 12.5%, which rounds to the even 12; three eighths 37.5% to 38.
    Kaart kaart;
    HoroscoopStatistieken s;
    s.Vuur = 0.125;
    s.Aarde = 0.375;
    s.Lucht = 0.5;
    s.Water = 0;
    kaart.g.Statistieken = s;
    PrintExportOpties o;
    o.Statistieken = true;
    o.StatistiekenKwaliteit = o.StatistiekenPolariteit = false;
    TempFolder map;
    const auto tekst = PdfToText(map.Write(
        "s.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0, Omgeving())));
    for (const char* stuk : {"Fire: 12%", "Earth: 38%", "Air: 50%", "Water: 0%", "Predisposition (signs)"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk << "\n" << tekst;
    // The house pie has no planet at all here: every legend line reads 0%.
    EXPECT_EQ(tekst.find("Modalities"), std::string::npos);
}

TEST(ParvekPdfExportServiceTest, ALongTableRepeatsItsHeaderOnTheNextPage)
{
    Kaart kaart;
    std::vector<PuntPositie> veel;
    for (int i = 0; i < 80; ++i) {
        PuntPositie p;
        p.Punt = static_cast<AstroPoint>(i < 10 ? i : 200 + i);
        p.Longitude = i * 4.0;
        veel.push_back(p);
    }
    kaart.g.Posities = Lijst<PuntPositie>(std::move(veel));
    kaart.g.WielInstellingen = nullptr; // every point visible
    PrintExportOpties o;
    o.Posities = true;
    TempFolder map;
    const auto bestand = map.Write(
        "p.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0, Omgeving()));
    ASSERT_EQ(AantalPaginas(bestand), 2);
    const std::string tweede = Pagina(bestand, 2);
    EXPECT_NE(tweede.find("Point"), std::string::npos) << tweede;
    EXPECT_NE(tweede.find("Antiscion"), std::string::npos) << tweede;
    EXPECT_NE(tweede.find("℞"), std::string::npos) << tweede;
}

// A heading with no room under it for its table's header and first row, and a table header
// with no room for a row, go to the next page with what follows them: counted by hand, a
// heading takes 22 points, a header 13 and a row 11.5, and nothing reaches below top 797.
TEST(ParvekPdfExportServiceTest, AHeadingOrATableHeaderNeverStandsAloneAtTheFootOfAPage)
{
    struct Geval {
        const char* naam;
        float top;
        bool kop;
        int pagina; // where heading, header and row stand
    };
    for (const Geval& g :
         {Geval{"heading, 30 points left", 767, true, 2}, Geval{"heading, 47 points left", 750, true, 1},
          Geval{"header, 20 points left", 777, false, 2}, Geval{"header, 25 points left", 772, false, 1}}) {
        SCOPED_TRACE(g.naam);
        pdf::PdfDocument document;
        test::VastleggendeLogger logger;
        RapportPagina p(document, logger);
        RapportOpbouw opbouw(p);
        p.Top = g.top;
        if (g.kop) opbouw.H2("Composietkaart");
        {
            TabelSchrijver tabel(p, {{"Punt", "", 130}, {"Lengte", "", 130}});
            tabel.Rij({"Zon", "10\u00B0 Ram"});
        }
        p.RondAf();
        TempFolder map;
        pdf::MemoryOutputStream uit;
        document.Save(uit);
        const auto bestand = map.Write("k.pdf", uit.TakeBytes());
        ASSERT_EQ(AantalPaginas(bestand), g.pagina);
        const std::string eerste = Pagina(bestand, 1), laatste = Pagina(bestand, g.pagina);
        for (const char* stuk : {"Composietkaart", "Punt", "Zon"}) {
            if (!g.kop && std::string(stuk) == "Composietkaart") continue;
            EXPECT_NE(laatste.find(stuk), std::string::npos) << stuk << "\n" << laatste;
            if (g.pagina == 2) {
                EXPECT_EQ(eerste.find(stuk), std::string::npos) << stuk << "\n" << eerste;
            }
        }
    }
}

TEST(ParvekPdfExportServiceTest, MotionMarksOfBodiesAndNoneForTheAngles)
{
    // Speeds: 1°/day direct, -0.1°/day retrograde, -0.0002°/day inside the stationary band
    // (below 0.0003 either way), and the Ascendant with no motion of its own.
    struct Geval {
        AstroPoint punt;
        double snelheid;
        const char* regel;
    } gevallen[] = {{AstroPoint::Zon, 1.0, "Sun 10° Aries 00' 00\" D"},
                    {AstroPoint::Saturnus, -0.1, "Saturn 10° Aries 00' 00\" ℞"},
                    {AstroPoint::Mars, -0.0002, "Mars 10° Aries 00' 00\" St"},
                    {AstroPoint::Ascendant, 0.0, "Ascendant 10° Aries 00' 00\" 20° Virgo"}};
    for (const Geval& g : gevallen) {
        Kaart kaart;
        PuntPositie p;
        p.Punt = g.punt;
        p.Longitude = 10;
        p.Speed = g.snelheid;
        kaart.g.Posities = Lijst<PuntPositie>(std::vector<PuntPositie>{p});
        kaart.g.WielInstellingen = nullptr;
        PrintExportOpties o;
        o.Posities = true;
        TempFolder map;
        const auto bestand = map.Write(
            "m.pdf", ParvekPdfExportService::GenereerBytes(kaart.g, o, std::nullopt, std::nullopt, 0, Omgeving()));
        std::string regel = Pagina(bestand, 1);
        regel = std::regex_replace(regel, std::regex(" +"), " ");
        EXPECT_NE(regel.find(g.regel), std::string::npos) << g.regel << "\n" << regel;
    }
}

TEST(ParvekPdfExportServiceTest, AFailedGenerationOrWriteLeavesTheOldFile)
{
    TempFolder map;
    Kaart kaart;
    const fs::path bestand = map.Path() / "rapport.pdf";
    std::ofstream(bestand) << "vorige versie";
    const auto inhoud = [&] {
        std::ifstream in(bestand);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Generation fails: nothing is written.
    PrintExportGegevens leeg;
    EXPECT_THROW(
        ParvekPdfExportService::Genereer(bestand.string(), leeg, Alles(), std::nullopt, std::nullopt, 0, Omgeving()),
        ArgumentFout);
    EXPECT_EQ(inhoud(), "vorige versie");
    // Writing fails (the disk takes no more than 1000 bytes): the old file stays, no debris.
    {
        const test::BestandGrootteGrens grens(1000);
        EXPECT_THROW(ParvekPdfExportService::Genereer(bestand.string(), kaart.g, PrintExportOpties{}, std::nullopt,
                                                      std::nullopt, 0, Omgeving()),
                     IoFout);
    }
    EXPECT_EQ(inhoud(), "vorige versie");
    EXPECT_EQ(std::distance(fs::directory_iterator(map.Path()), fs::directory_iterator()), 1);
    // A write that succeeds replaces it.
    ParvekPdfExportService::Genereer(bestand.string(), kaart.g, PrintExportOpties{}, std::nullopt, std::nullopt, 0,
                                     Omgeving());
    EXPECT_EQ(inhoud().rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(fs::exists(bestand.string() + ".tmp"));
}

TEST(ParvekPdfExportServiceTest, PositionHelpers)
{
    struct Coord {
        char pos, neg;
        double waarde;
        const char* tekst;
    } coords[] = {{'N', 'S', 52.3667, "52°22'N"},
                  {'E', 'W', -4.9, "04°54'W"},
                  {'E', 'W', 123.5, "123°30'E"},
                  {'N', 'S', 0, "00°00'N"},
                  {'E', 'W', -0.5, "00°30'W"}};
    for (const Coord& c : coords) EXPECT_EQ(ParvekPdfExportService::FormatCoord(c.pos, c.neg, c.waarde), c.tekst);

    // Tropical: the antiscion of 10° is 170°. Sidereal with an ayanamsa of 24° and no offset:
    // 10° is tropical 34°, mirrored 146°, shown 122°.
    EXPECT_DOUBLE_EQ(ParvekPdfExportService::BerekenAntiscionVoorWeergave(std::nullopt, 10, 0), 170);
    EXPECT_DOUBLE_EQ(ParvekPdfExportService::BerekenAntiscionVoorWeergave(24.0, 10, 0), 122);
    EXPECT_DOUBLE_EQ(ParvekPdfExportService::LonVoorTropischeBerekening(24.0, 350, 0), 14);
    EXPECT_DOUBLE_EQ(ParvekPdfExportService::LonVoorTropischeBerekening(std::nullopt, 350, 5), 350);

    for (AstroPoint p : {AstroPoint::Zon, AstroPoint::ZuidknoopWaar, AstroPoint::Chiron, AstroPoint::ZwarteMaanWaar,
                         AstroPoint::Ascendant, AstroPoint::Midhemel})
        EXPECT_TRUE(ParvekPdfExportService::IsRoosterPunt(p)) << static_cast<int>(p);
    for (AstroPoint p : {AstroPoint::ZwarteMaanGecorrigeerd, AstroPoint::ParsFortunae, AstroPoint::Descendant})
        EXPECT_FALSE(ParvekPdfExportService::IsRoosterPunt(p)) << static_cast<int>(p);
}

TEST(ParvekPdfExportServiceTest, ThePrintedWheelTakesTheReportsGlyphSizes)
{
    Kaart kaart;
    auto scherm = std::make_shared<ChartDisplaySettings>(kaart.k.settings.ShallowCopy());
    scherm->SymbolSize = 18;
    scherm->BuitenRingSymboolGrootte = 9;
    kaart.g.WielInstellingen = scherm;
    ChartRenderData metRing = kaart.k.data;
    metRing.BuitenRingPosities = kaart.k.data.Posities;
    kaart.g.RenderData = std::make_shared<const ChartRenderData>(metRing);

    PrintExportOpties o;
    o.SymboolGrootte = 0;
    o.WielAspecten = false;
    auto [data, settings] = ParvekPdfExportService::BereidPortretWielVoor(kaart.g, o);
    EXPECT_EQ(settings.SymbolSize, 14);
    EXPECT_EQ(settings.BuitenRingSymboolGrootte, 12);
    EXPECT_TRUE(data.Aspecten.empty());
    EXPECT_FALSE(kaart.k.data.Aspecten.empty());

    o.SymboolGrootte = 16;
    o.WielAspecten = true;
    auto [data2, settings2] = ParvekPdfExportService::BereidPortretWielVoor(kaart.g, o);
    EXPECT_EQ(settings2.SymbolSize, 16);
    EXPECT_EQ(settings2.BuitenRingSymboolGrootte, 9);
    EXPECT_EQ(data2.Aspecten.size(), kaart.k.data.Aspecten.size());
    EXPECT_EQ(scherm->SymbolSize, 18); // the screen's settings stay as they were
}

} // namespace
} // namespace vdv
