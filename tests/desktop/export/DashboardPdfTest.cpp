// The one-page dashboard of a real chart (Swiss Ephemeris files of Debian's
// swe-standard-data) read back as a client would: qpdf's check, pdffonts, pdftotext and
// pdftoppm. Positions and houses are swetest's, the local time zdump's; the zone geometry
// and the percentages are worked out by hand in each case.

#include "core/base/Fouten.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "desktop/export/DvorakKaart.h"
#include "desktop/export/RapportTestHulp.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::PdfToText;
using pdf::test::Quoted;
using pdf::test::TempFolder;
using test::Omgeving;

// The report tests' chart with the counts of its bars.
struct Kaart {
    const test::EchteKaart& k = test::DvorakKaart();
    PrintExportGegevens g = test::DvorakGegevens();

    Kaart()
    {
        g.ElementenData = {3, 2, 4, 1};
        g.ModaliteitenData = {4, 3, 3};
        g.PolariteitenData = {7, 3};
        g.Planeetverdeling = PlaneetverdelingResultaat{};
    }
};

// A layout with every zone off the page but the ones a case places.
DashboardZoneLayout Leeg()
{
    DashboardZoneLayout l;
    l.Metadata = l.Aspectgrid = l.Wiel = l.Planeetverdeling = l.Planeetposities = l.Polariteiten = l.Elementen =
        l.Modaliteiten = l.Bedrijfsgegevens = std::nullopt;
    return l;
}

// A zone of w x h points at (x, top), as fractions of the page.
LosseObjectLayout Zone(double x, double top, double w, double h)
{
    return LosseObjectLayout{LayoutModus::Vrij, x / 842.0, top / 595.0, w / 842.0, h / 595.0, 0};
}

std::string Tekst(const PrintExportGegevens& g, const DashboardExportOpties& o, const TempFolder& map,
                  const RapportOmgeving& omgeving = Omgeving())
{
    return PdfToText(map.Write("d.pdf", ParvekPdfExportService::GenereerDashboardBytes(g, o, omgeving)));
}

TEST(DashboardPdfTest, TheStandardDashboardOfARealChartReadsBackAsWritten)
{
    test::Taal engels{"en"}; // the texts of the report and the date form of its language
    TempFolder map;
    Kaart kaart;
    DashboardExportOpties o;
    o.InclPercentages = true;
    const fs::path bestand = map.Path() / "dashboard.pdf";
    ParvekPdfExportService::GenereerDashboard(bestand.string(), kaart.g, o, Omgeving());

    const auto check = pdf::test::QpdfCheck(bestand);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string fonts = pdf::test::Run("pdffonts " + Quoted(bestand)).Output;
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
    const std::string info = pdf::test::Run("pdfinfo " + Quoted(bestand)).Output;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;

    const std::string tekst = PdfToText(bestand);
    EXPECT_EQ(tekst.find('?'), std::string::npos) << tekst;
    for (const char* stuk : {"Antonín Dvořák", "Geboortehoroscoop Dvořák", "21/06/1990 14:00 CEST", "Amsterdam",
                             "Placidus", "Planet positions",
                             // swetest: the Sun at 89°51'32.1" (29°51'32" Gemini) between the
                             // cusps of houses 9 (57.44°) and 10 (93.97°).
                             "29°51'32\"", "♊", "House 9", "Polarities", "Positive:", "70%", "30%", "Elements",
                             "Fire:", "Water:", "Modalities", "Cardinal:", "Mutable:", "40%"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk << "\n" << tekst;

    const auto render = pdf::test::Run("pdftoppm -png -r 60 " + Quoted(bestand) + " " + Quoted(map.Path() / "p"));
    EXPECT_EQ(render.ExitCode, 0) << render.Output;
    EXPECT_TRUE(fs::exists(map.Path() / "p-1.png"));
    if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
        fs::copy_file(bestand, fs::path(bewaar) / "dashboard.pdf", fs::copy_options::overwrite_existing);
}

TEST(DashboardPdfTest, PercentagesRoundHalvesToTheEvenNeighbour)
{
    // 1 of 8 is 12.5% (12), 7 of 8 87.5% (88); 1 of 3 33.3% and 2 of 3 66.7%; 3 and 0 give a
    // full bar and no second one, 100% and 0%.
    struct Geval {
        int positief, negatief;
        std::vector<std::string> procenten;
    } gevallen[] = {{1, 7, {"12%", "88%"}}, {1, 2, {"33%", "67%"}}, {3, 0, {"100%", "0%"}}};
    for (const Geval& g : gevallen) {
        TempFolder map;
        Kaart kaart;
        kaart.g.PolariteitenData = {g.positief, g.negatief};
        DashboardExportOpties o;
        o.InclPercentages = true;
        o.Layout = Leeg();
        o.Layout->Polariteiten = Zone(100, 100, 200, 70);
        const std::string tekst = Tekst(kaart.g, o, map);
        for (const auto& p : g.procenten)
            EXPECT_NE(tekst.find(p), std::string::npos) << g.positief << "/" << g.negatief << ": " << p << "\n"
                                                        << tekst;
    }
}

TEST(DashboardPdfTest, MissingCountsLeaveTheirZonesEmpty)
{
    TempFolder map;
    Kaart kaart;
    kaart.g.ElementenData = {0, 0, 0, 0};
    kaart.g.Planeetverdeling.reset();
    kaart.g.RenderData = nullptr;
    const std::string tekst = Tekst(kaart.g, DashboardExportOpties{}, map);
    EXPECT_EQ(tekst.find("Elements"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Polarities"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Modalities"), std::string::npos) << tekst;
}

TEST(DashboardPdfTest, TheMetadataBlockShowsTheLinesThatFitItsZone)
{
    test::Taal engels{"en"};
    // The name's baseline lies 9 below the top, the next line's 21, and a line is drawn while
    // its baseline plus 9.5 stays inside the zone: 30 points hold the name alone, 31 one line
    // more (the label: it differs from the name).
    struct Geval {
        double hoogte;
        std::string label;
        std::vector<std::string> wel, niet;
    } gevallen[] = {
        {30, "Radix", {"Antonín Dvořák"}, {"Radix", "1990"}},
        {31, "Radix", {"Antonín Dvořák", "Radix"}, {"1990"}},
        {60, "Radix", {"Radix", "21/06/1990 14:00 CEST", "Amsterdam", "Placidus"}, {}},
        // The label equal to the name but for the letter case: no label line.
        {60, "ANTONÍN DVOŘÁK", {"Antonín Dvořák", "Placidus"}, {"ANTONÍN"}},
    };
    for (const Geval& g : gevallen) {
        TempFolder map;
        Kaart kaart;
        auto radix = std::make_shared<Radix>(*kaart.g.Radix_);
        radix->Label = g.label;
        kaart.g.Radix_ = radix;
        DashboardExportOpties o;
        o.Layout = Leeg();
        o.Layout->Metadata = Zone(40, 40, 200, g.hoogte);
        const std::string tekst = Tekst(kaart.g, o, map);
        for (const auto& s : g.wel)
            EXPECT_NE(tekst.find(s), std::string::npos) << g.hoogte << ": " << s << "\n" << tekst;
        for (const auto& s : g.niet)
            EXPECT_EQ(tekst.find(s), std::string::npos) << g.hoogte << ": " << s << "\n" << tekst;
    }
}

std::size_t Aantal(const std::string& tekst, const std::string& stuk)
{
    std::size_t n = 0;
    for (auto i = tekst.find(stuk); i != std::string::npos; i = tekst.find(stuk, i + 1)) ++n;
    return n;
}

TEST(DashboardPdfTest, APositionsZoneThatIsFullSaysHowManyMoreThereAre)
{
    // Rows from 19 below the top, 13 apart, while the row's bottom stays 5 above the zone's:
    // 19 + 3 x 13 + 5 = 63, so a zone of 63 holds three rows and one of 62 two. Points that do
    // not fit give up the last row to a line that counts them.
    struct Geval {
        double hoogte;
        std::size_t punten, rijen;
        const char* meer; // empty: every point shown
    };
    for (const Geval& g : {Geval{63, 3, 3, ""}, Geval{63, 4, 2, "\u2026 and 2 more"},
                           Geval{62, 4, 1, "\u2026 and 3 more"}, Geval{62, 2, 2, ""}}) {
        SCOPED_TRACE(g.hoogte);
        TempFolder map;
        Kaart kaart;
        std::vector<PuntPositie> punten(kaart.g.Posities.begin(), kaart.g.Posities.end());
        ASSERT_GE(punten.size(), g.punten);
        punten.resize(g.punten);
        kaart.g.Posities = punten;
        DashboardExportOpties o;
        o.Layout = Leeg();
        o.Layout->Planeetposities = Zone(40, 40, 200, g.hoogte);
        const std::string tekst = Tekst(kaart.g, o, map);
        EXPECT_EQ(Aantal(tekst, "House "), g.rijen) << tekst;
        if (*g.meer) {
            EXPECT_NE(tekst.find(g.meer), std::string::npos) << tekst;
        } else {
            EXPECT_EQ(tekst.find("more"), std::string::npos) << tekst;
        }
    }
}

// The standard zones lie side by side on the page: no two overlap (the company lines were
// under the wheel and over the positions), and the positions panel names every point or
// counts those it has no room for.
TEST(DashboardPdfTest, TheStandardZonesDoNotOverlap)
{
    const DashboardZoneLayout s = DashboardLayoutRecept::Standaard();
    const std::pair<const char*, std::optional<LosseObjectLayout>> zones[] = {{"metadata", s.Metadata},
                                                                              {"grid", s.Aspectgrid},
                                                                              {"wheel", s.Wiel},
                                                                              {"distribution", s.Planeetverdeling},
                                                                              {"positions", s.Planeetposities},
                                                                              {"polarities", s.Polariteiten},
                                                                              {"elements", s.Elementen},
                                                                              {"modalities", s.Modaliteiten},
                                                                              {"company", s.Bedrijfsgegevens}};
    for (std::size_t i = 0; i < std::size(zones); ++i) {
        const LosseObjectLayout& a = *zones[i].second;
        EXPECT_TRUE(a.X >= 0 && a.Y >= 0 && a.X + a.Breedte <= 1 && a.Y + a.Hoogte <= 1) << zones[i].first;
        for (std::size_t j = i + 1; j < std::size(zones); ++j) {
            const LosseObjectLayout& b = *zones[j].second;
            const bool los =
                a.X + a.Breedte <= b.X || b.X + b.Breedte <= a.X || a.Y + a.Hoogte <= b.Y || b.Y + b.Hoogte <= a.Y;
            EXPECT_TRUE(los) << zones[i].first << " overlaps " << zones[j].first;
        }
    }
    TempFolder map;
    Kaart kaart;
    DashboardExportOpties o;
    o.ToonBedrijfsgegevens = true;
    BedrijfsgegevensInstellingen bedrijf;
    bedrijf.Bedrijfsnaam = "Praktijk Sterrenwacht";
    bedrijf.StraatHuisnummer = "Keizersgracht 1";
    bedrijf.Postcode = "1015 CJ";
    bedrijf.Vestigingsplaats = "Amsterdam";
    bedrijf.Website = "sterrenwacht.example";
    bedrijf.Email = "post@sterrenwacht.example";
    o.Bedrijf = bedrijf;
    const fs::path bestand =
        map.Write("standaard.pdf", ParvekPdfExportService::GenereerDashboardBytes(kaart.g, o, Omgeving()));
    if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
        fs::copy_file(bestand, fs::path(bewaar) / "dashboard-standaard.pdf", fs::copy_options::overwrite_existing);
    const std::string tekst = PdfToText(bestand);
    for (const char* regel : {"Praktijk Sterrenwacht", "Keizersgracht 1", "post@sterrenwacht.example"})
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel << "\n" << tekst;
    std::size_t zichtbaar = 0;
    for (const PuntPositie& p : kaart.g.Posities)
        if (kaart.g.WielInstellingen->IsPuntZichtbaar(p.Punt)) ++zichtbaar;
    std::smatch meer;
    const std::size_t getoond = Aantal(tekst, "House ");
    if (std::regex_search(tekst, meer, std::regex("\u2026 and (\\d+) more"))) {
        EXPECT_EQ(getoond + std::stoul(meer[1].str()), zichtbaar) << tekst;
    } else {
        EXPECT_EQ(getoond, zichtbaar) << tekst;
    }
}

TEST(DashboardPdfTest, ADistributionZoneTooSmallDrawsNothing)
{
    // Radius min(w / 6, h / 2) - 4: a zone 200 x 15 gives 3.5, nothing; 200 x 16 gives 4.
    Kaart kaart;
    PlaneetverdelingResultaat v;
    v.Kwadranten.Eerste = Lijst<AstroPoint>(std::vector<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan});
    kaart.g.Planeetverdeling = v;
    for (const auto& [hoogte, getekend] : {std::pair{15.0, false}, std::pair{16.0, true}}) {
        TempFolder map;
        DashboardExportOpties o;
        o.Layout = Leeg();
        o.Layout->Planeetverdeling = Zone(40, 40, 200, hoogte);
        const std::string tekst = Tekst(kaart.g, o, map);
        EXPECT_EQ(tekst.find('2') != std::string::npos, getekend) << hoogte << "\n" << tekst;
    }
}

TEST(DashboardPdfTest, PanelColoursFollowTheWheelsScheme)
{
    ChartDisplaySettings wit;
    auto schema = std::make_shared<ColorScheme>(ColorScheme::Neutral());
    schema->RingBackground = "#FFFFFF";
    wit.Colors = schema;
    EXPECT_EQ(ParvekPdfExportService::GetDashboardBgKleur(&wit), 0xE6FFFFFFu);
    EXPECT_EQ(ParvekPdfExportService::GetDashboardTekstKleur(&wit), 0xFF141414u);
    ChartDisplaySettings donker;
    auto neutraal = std::make_shared<ColorScheme>(ColorScheme::Neutral());
    neutraal->RingBackground = "#2A2A3E";
    neutraal->RingStroke = "#4A4A6A";
    donker.Colors = neutraal;
    EXPECT_EQ(ParvekPdfExportService::GetDashboardBgKleur(&donker), 0xE62A2A3Eu);
    EXPECT_EQ(ParvekPdfExportService::GetDashboardTekstKleur(&donker), 0xFFFFFFFFu);
    EXPECT_EQ(ParvekPdfExportService::GetDashboardRandKleur(&donker), 0xB44A4A6Au);
    // No settings, or a text that is no colour: the fixed dark panel.
    EXPECT_EQ(ParvekPdfExportService::GetDashboardBgKleur(nullptr), 0xE61E202Au);
    EXPECT_EQ(ParvekPdfExportService::GetDashboardRandKleur(nullptr), 0xB4505564u);
    schema->RingBackground = "geen kleur";
    EXPECT_EQ(ParvekPdfExportService::GetDashboardBgKleur(&wit), 0xE61E202Au);
}

TEST(DashboardPdfTest, TheDashboardSpeaksTheLanguageOfTheDocument)
{
    TempFolder map;
    Kaart kaart;
    const std::string tekst =
        Tekst(kaart.g, DashboardExportOpties{}, map, Omgeving(LocalizationService::StringsFor("fr")));
    for (const char* stuk : {"Positions des planètes", "Maison 9", "Polarités", "Feu :"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk << "\n" << tekst;
}

} // namespace
} // namespace vdv
