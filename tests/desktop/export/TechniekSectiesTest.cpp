// The technique sections of the chart report over hand-written rows as their screens would
// hand them (RapportSectieRijen): each section's headings and rows read back with poppler's
// pdftotext, the glyphs of sign, planet, motion and sect labels exactly as written (never
// "?"), and the rules of what is left out: a section without its screen or its switch, an
// empty list, the Davison line without a date, the ages of man the screen does not show.
// The expected texts are the English catalogue's, written down here.

#include "core/base/Fouten.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::PdfToText;
using pdf::test::Quoted;
using pdf::test::TempFolder;
using R = RapportSectieRijen;

// Glyphs the screens put into their labels.
const std::string Ram = "\u2648", Stier = "\u2649", Leeuw = "\u264C", Zon = "\u2609", Maan = "\u263D", Retro = "\u211E",
                  Driehoek = "\u25B3";

// The constructor writes the whole report, and the readers below each run poppler again on the
// file it left. The tests can call a reader on a temporary, as in Rapport(rijen, o).Regels(),
// because the text comes back by value before the temporary and its folder go.
struct Rapport {
    TempFolder map;
    fs::path bestand;

    // The rows are copied into the report's data, so a test can change its own rows afterwards and
    // build a second report from them. The switches in `o` go to the export unchanged; nothing
    // here turns a section on because it has rows.
    Rapport(const R& rijen, const PrintExportOpties& o, std::shared_ptr<const ChartRenderData> wielData = nullptr)
    {
        PrintExportGegevens g;
        auto radix = std::make_shared<Radix>();
        radix->Label = "Vera";
        g.Radix_ = radix;
        g.PersoonNaam = "Vera";
        g.SectieRijen = std::make_shared<R>(rijen);
        // Wheel data and wheel settings go in together or not at all. Most tests pass no data and
        // so get a report of tables alone.
        if (wielData) {
            g.RenderData = std::move(wielData);
            g.WielInstellingen = std::make_shared<const ChartDisplaySettings>();
        }
        // Only the texts and the logger are filled in. The surroundings can be local because the
        // bytes are complete before the constructor ends.
        RapportOmgeving omgeving;
        omgeving.Teksten = &LocalizationService::StringsFor("en");
        omgeving.Logger = std::make_shared<test::VastleggendeLogger>();
        bestand =
            map.Write("r.pdf", ParvekPdfExportService::GenereerBytes(g, o, std::nullopt, std::nullopt, 0, omgeving));
    }
    // The text in pdftotext's default order, without the column layout. Enough for asking whether
    // a word or a character occurs at all.
    std::string Tekst() const { return PdfToText(bestand); }
    // The layout text with every run of blanks as one blank: a row reads as one line.
    std::string Regels(const std::string& opties = "") const
    {
        // Only spaces are collapsed, not line ends, so an expected row is found only when its
        // cells stand on one printed line: "Sun    Trine   Moon   2.3°" becomes "Sun Trine Moon
        // 2.3°". `opties` can limit the pages, as "-f 2 -l 2" does.
        return std::regex_replace(PdfToText(bestand, "-layout " + opties), std::regex(" +"), " ");
    }
    int Paginas() const
    {
        const std::string info = pdf::test::Run("pdfinfo " + Quoted(bestand)).Output;
        std::smatch m;
        // Gives -1 when pdfinfo prints no page count, so that a comparison fails with a plain
        // number instead of std::stoi throwing on an empty match.
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
    }
};

// An empty `datum` stands for a Davison chart without its moment. The location is filled in either
// way, so a test can see what happens to it when the date is missing.
R::ComposietSectie Davison(std::string datum)
{
    R::ComposietSectie s;
    s.Titel = "Vera + Tom (Davison)";
    s.IsDavison = true;
    s.DavisonDatumTijd = std::move(datum);
    s.DavisonLocatie = "Utrecht";
    // The first cell is the motion mark, the glyph or a plain "D"; the sign glyph is part of the
    // longitude's text, after the degrees.
    s.Posities = {{Retro, "Mercury", "15°30'00\" " + Stier}, {"D", "Sun", "01°00'00\" " + Ram}};
    s.Huizen = {{"House 1", "10°00'00\" " + Leeuw}};
    s.Aspecten = {{"Sun", "Trine", "Moon", "2.3°"}};
    return s;
}

// The two kinds of reception share one row type: a mutual one has a pair, a kind and a line for
// each side, a partial one leaves the first two empty and carries its text in the component lines
// alone.
R::HeerschapSectie Heerschap()
{
    R::HeerschapSectie s;
    s.Naam = "Vera";
    s.HuisHeersers = {{"1", Ram, "Mars", "15°30'00\" " + Stier + " " + Retro, "2", "Sun"}};
    s.Wederzijds = {{"Sun \u2194 Moon", "Domicile", {"Sun in Cancer (Moon)", "Moon in Leo (Sun)"}}};
    s.Eenzijdig = {{"", "", {"Mars in Aries receives Venus"}}};
    return s;
}

// `lord` is a parameter because an empty one is a case of its own: the heading is still expected
// then.
R::DigniteitenSectie Digniteiten(std::string lord)
{
    R::DigniteitenSectie s;
    s.Naam = "Vera";
    s.HuisHeersers = {{"10", Stier, "Venus", "03°00'00\" " + Ram, "+5", "Moon"}};
    s.AlmutenFiguris = {{"Jupiter", "+12"}};
    s.LordOfGeniture = std::move(lord);
    return s;
}

// The flag sets ToonAgesOfMan and nothing else. The row of ages is there in both cases, so when
// "Youth" is missing from the text it is the flag that kept it out, not an empty list.
R::TijdsherenSectie Tijdsheren(bool agesOfMan)
{
    R::TijdsherenSectie s;
    s.Naam = "Vera";
    s.Sekte = {{"Saturn", Zon, "Yes"}};
    s.ProfectieLeeftijdsjaar = "36";
    s.ProfectieHuisJaar = "House 1";
    s.ProfectieJaarHeerser = "Mars";
    s.TriplPrimair = "Sun";
    s.TriplSecundair = "Jupiter";
    s.TriplPart = "Saturn";
    s.TriplActief = "Sun";
    s.ZrL1 = Leeuw + " Leo (" + Zon + ")";
    s.ZrL2 = "Virgo";
    s.ZrL3 = "Libra";
    s.ToonAgesOfMan = agesOfMan;
    s.AgesOfMan = {{"Youth", "Venus", "15-22"}};
    return s;
}

struct Geval {
    const char* naam;
    // Fills the rows and sets the switch. A section needs both to be printed, so a case that
    // forgets one tests an absence.
    std::function<void(R&, PrintExportOpties&)> zet;
    std::vector<std::string> wel;  // in the text
    std::vector<std::string> niet; // not in the text
};

TEST(TechniekSectiesTest, EachSectionPrintsItsScreensRowsWithTheirGlyphs)
{
    const std::vector<Geval> gevallen{
        {"composite",
         [](R& r, PrintExportOpties& o) {
             r.Composiet = Davison("1-1-2000 12:00");
             o.Composiet = true;
         },
         {"Vera + Tom (Davison)", "Date/time: 1-1-2000 12:00 • Location: Utrecht", "R Point Longitude",
          Retro + " Mercury 15°30'00\" " + Stier, "D Sun 01°00'00\" " + Ram, "House Position",
          "House 1 10°00'00\" " + Leeuw, "Point A Aspect Point B Orb", "Sun Trine Moon 2.3°"},
         {}},
        {"Davison without its moment",
         [](R& r, PrintExportOpties& o) {
             // Without the date the whole line goes, the location too, although "Utrecht" is still
             // in the rows. The title stays.
             r.Composiet = Davison("");
             o.Composiet = true;
         },
         {"Vera + Tom (Davison)"},
         {"Date/time:", "Location:"}},
        {"rulership",
         [](R& r, PrintExportOpties& o) {
             r.Heerschap = Heerschap();
             o.Heerschap = true;
         },
         {"Rulership & Receptions \u2014 Vera", "House rulers", "House Sign Classical Position In house Almuten",
          "1 " + Ram + " Mars 15°30'00\" " + Stier + " " + Retro + " 2 Sun", "Mutual receptions",
          "Sun \u2194 Moon Domicile", "Sun in Cancer (Moon)", "Moon in Leo (Sun)", "Partial receptions",
          "Mars in Aries receives Venus"},
         {}},
        {"rulership without receptions",
         [](R& r, PrintExportOpties& o) {
             // An empty list takes its heading with it, while the table of house rulers in the
             // same section stays.
             r.Heerschap = Heerschap();
             r.Heerschap->Wederzijds.clear();
             r.Heerschap->Eenzijdig.clear();
             o.Heerschap = true;
         },
         {"House rulers"},
         {"Mutual receptions", "Partial receptions"}},
        {"dignities",
         [](R& r, PrintExportOpties& o) {
             r.Digniteiten = Digniteiten("Jupiter (score 12)");
             o.Digniteiten = true;
         },
         {"Dignities & Almuten \u2014 Vera", "House Sign Classical Position Es. score Almuten",
          "10 " + Stier + " Venus 03°00'00\" " + Ram + " +5 Moon", "Almuten Figuris", "Planet Score", "Jupiter +12",
          "Lord of Geniture", "Jupiter (score 12)"},
         {}},
        {"dignities with an empty lord and no almuten figuris",
         [](R& r, PrintExportOpties& o) {
             // The two empty values are treated differently: the lord of geniture keeps its
             // heading, the almuten list loses its heading and column titles.
             r.Digniteiten = Digniteiten("");
             r.Digniteiten->AlmutenFiguris.clear();
             o.Digniteiten = true;
         },
         {"Lord of Geniture"},
         {"Almuten Figuris", "Planet Score"}},
        {"time lords",
         [](R& r, PrintExportOpties& o) {
             r.Tijdsheren = Tijdsheren(true);
             o.Tijdsheren = true;
         },
         {"Hellenistic Time Lords \u2014 Vera", "Sect & Weight", "Planet Sect Hayyiz", "Saturn " + Zon + " Yes",
          "Annual Profections", "Age: 36 \u2014 House 1: Mars", "Triplicity time lords",
          "Sun / Jupiter / Saturn \u2014 Sun", "Zodiacal Releasing", "L1: " + Leeuw + " Leo (" + Zon + ")", "L2: Virgo",
          "L3: Libra", "Ages of Man", "Period Planet Years", "Youth Venus 15-22"},
         {}},
        {"time lords without the ages of man shown",
         [](R& r, PrintExportOpties& o) {
             r.Tijdsheren = Tijdsheren(false);
             o.Tijdsheren = true;
         },
         {"Zodiacal Releasing"},
         {"Ages of Man", "Youth"}},
        {"a switch without its screen, and a screen without its switch",
         [](R& r, PrintExportOpties& o) {
             // Two sections have a switch and no rows, the two others rows and no switch. None may
             // leave a heading, and the report must still be made.
             o.Heerschap = o.Composiet = true;
             r.Digniteiten = Digniteiten("Jupiter");
             r.Tijdsheren = Tijdsheren(true);
         },
         {},
         {"Rulership", "Davison", "Dignities", "Time Lords", "Lord of Geniture"}},
    };
    // Every case starts from fresh rows and options, so no switch carries over from the case
    // before.
    for (const Geval& g : gevallen) {
        R rijen;
        PrintExportOpties o;
        g.zet(rijen, o);
        const Rapport rapport(rijen, o);
        const std::string regels = rapport.Regels();
        const std::string tekst = rapport.Tekst();
        // This can be asked of every case because none of the rows or expected texts holds a
        // question mark. The life line test cannot ask it: its legend prints one.
        EXPECT_EQ(tekst.find('?'), std::string::npos) << g.naam << "\n" << tekst;
        // Looked up in the collapsed layout text, since these pieces run across several columns.
        for (const std::string& stuk : g.wel)
            EXPECT_NE(regels.find(stuk), std::string::npos) << g.naam << ": " << stuk << "\n" << regels;
        for (const std::string& stuk : g.niet) EXPECT_EQ(tekst.find(stuk), std::string::npos) << g.naam << ": " << stuk;
    }
}

TEST(TechniekSectiesTest, TheLifeLineSectionPrintsTheLegendOfItsMarksAndWrapsALongLabel)
{
    R rijen;
    R::LevenslijnSectie s;
    s.Naam = "Vera";
    // The label opens with the same words as its row's type column, so a search for those words
    // alone could hit either one.
    const std::string lang = "North Node opposite North Node (first, ~9y) and a label long enough to need a second "
                             "line beside the other columns of the table";
    s.Rijen = {
        {"~15-06-2020", "29y 6m", "Saturn return", "Threshold to adulthood", "Saturn return (first) — approx. 30y"},
        {"01-03-1999", "9y 3m", "North Node opposite North Node", "Karmic course correction", lang}};
    // These two flags ask for the two legend lines. The "~" in the first row's date does not do so
    // by itself, as the second report below shows.
    s.HeeftGeschatteRijen = true;
    s.HeeftOngeteldeTypen = true;
    rijen.Levenslijn = s;
    PrintExportOpties o;
    o.Levenslijn = true;
    const std::string regels = Rapport(rijen, o).Regels();
    for (const std::string& stuk :
         {std::string("Life timeline \u2014 Vera"), std::string("~ = date estimated from the average orbital period"),
          std::string("No ? does not mean a single passage"), std::string("Date Age Type Theme Description"),
          std::string("~15-06-2020 29y 6m Saturn return Threshold to adulthood"),
          std::string("01-03-1999 9y 3m North Node opposite North Node Karmic course correction North Node")})
        EXPECT_NE(regels.find(stuk), std::string::npos) << stuk << "\n" << regels;
    // The line that explains "?" is a third one, and these two flags do not bring it in.
    EXPECT_EQ(regels.find("? = target degree"), std::string::npos);
    // The long label is printed whole, in order, on lines of its own under its column.
    const auto zonderWit = [](std::string t) {
        // Wrapping turns a space of the label into a line end and padding. With both removed the
        // label can be compared whole: "second", a line end and "line" give "secondline" on either
        // side.
        std::erase_if(t, [](char c) { return c == ' ' || c == '\n'; });
        return t;
    };
    EXPECT_NE(zonderWit(regels).find(zonderWit(lang)), std::string::npos) << regels;
    // "Karmic" is the next column, so this finds the type cell of the row; in the label the same
    // words are followed by "(first".
    const auto begin = regels.find("North Node opposite North Node Karmic");
    const auto eind = regels.find("columns of the table");
    ASSERT_NE(eind, std::string::npos);
    // Two line ends between the row's start and the label's last words mean that the label takes
    // at least three lines.
    EXPECT_GE(std::count(regels.begin() + static_cast<long>(begin), regels.begin() + static_cast<long>(eind), '\n'), 2);

    // Without any mark no legend is printed.
    rijen.Levenslijn->HeeftGeschatteRijen = rijen.Levenslijn->HeeftOngeteldeTypen = false;
    // The rows are unchanged, "~15-06-2020" included; only the flags differ from the first report.
    const std::string zonder = Rapport(rijen, o).Regels();
    EXPECT_EQ(zonder.find("~ = date estimated"), std::string::npos);
    EXPECT_EQ(zonder.find("No ? does not mean"), std::string::npos);
}

TEST(TechniekSectiesTest, MidpointsAreOrderedByPositionKeepingTheColumnOrderOfEqualOnes)
{
    R rijen;
    // The last number of a row is its place in the whole circle, which the order follows: 20° in
    // Taurus is 30 + 20 = 50. The rows go in as 50, 5, 10, 10 and must come out as 5, 10, 10, 50.
    R::HalfsommenSectie s;
    s.Naam = "Vera";
    // Joined as the screen's three columns are: B and C stand at the same degree.
    s.Rijen = {{Zon, "Sun", Maan, "Moon", "20°00'00\"", Stier, 50.0},
               {Zon, "Sun", "\u2642", "Mars", "05°00'00\"", Ram, 5.0},
               {Maan, "Moon", "\u2640", "Venus", "10°00'00\"", Ram, 10.0},
               {"\u263F", "Mercury", "\u2643", "Jupiter", "10°00'00\"", Ram, 10.0}};
    rijen.Halfsommen = s;
    PrintExportOpties o;
    o.Halfsommen = true;
    const std::string regels = Rapport(rijen, o).Regels();
    // Gives the offset of a row in the text. The layout runs from top to bottom, so a smaller
    // offset is a row higher up.
    const auto plek = [&](const std::string& stuk) {
        const auto p = regels.find(stuk);
        EXPECT_NE(p, std::string::npos) << stuk << "\n" << regels;
        return p;
    };
    EXPECT_NE(regels.find("Midpoints \u2014 Vera"), std::string::npos) << regels;
    const auto mars = plek(Zon + " Sun \u2642 Mars 05°00'00\" " + Ram);
    const auto venus = plek(Maan + " Moon \u2640 Venus 10°00'00\" " + Ram);
    const auto jupiter = plek("\u263F Mercury \u2643 Jupiter 10°00'00\" " + Ram);
    const auto maan = plek(Zon + " Sun " + Maan + " Moon 20°00'00\" " + Stier);
    EXPECT_LT(mars, venus);
    // Both stand at 10.0, so only the order in which they were handed over puts Venus before
    // Jupiter; a sort that is not stable could swap them.
    EXPECT_LT(venus, jupiter);
    EXPECT_LT(jupiter, maan);
}

TEST(TechniekSectiesTest, ReceptionLinesGoOnUnderAnEmptyHeaderBandOnTheNextPage)
{
    R rijen;
    // The house rulers stay in, so there are column titles on the first page that could wrongly be
    // repeated on the second.
    R::HeerschapSectie s = Heerschap();
    // 80 lines of 11.5 points do not fit on the first page.
    s.Eenzijdig = {{"", "", {}}};
    for (int i = 1; i <= 80; ++i) s.Eenzijdig[0].ComponentRegels.push_back("Partial line " + std::to_string(i));
    rijen.Heerschap = s;
    PrintExportOpties o;
    o.Heerschap = true;
    const Rapport rapport(rijen, o);
    ASSERT_EQ(rapport.Paginas(), 2);
    const std::string tweede = rapport.Regels("-f 2 -l 2");
    // The second page holds the rest of the lines and no column titles.
    EXPECT_NE(tweede.find("Partial line 80"), std::string::npos) << tweede;
    EXPECT_EQ(tweede.find("Partial line 1\n"), std::string::npos) << tweede;
    EXPECT_EQ(tweede.find("House"), std::string::npos) << tweede;
    EXPECT_EQ(tweede.find("Sign"), std::string::npos) << tweede;
}

TEST(TechniekSectiesTest, TheCompositeDrawsItsWheelAboveItsTablesAlsoWithoutTheReportsOwnWheel)
{
    R rijen;
    rijen.Composiet = Davison("1-1-2000 12:00");
    PrintExportOpties o;
    o.Composiet = true;
    // The composite's wheel is tested here, so the report's own wheel must be off by default;
    // otherwise it could be what moves the title.
    ASSERT_FALSE(o.Wiel);
    // pdftotext's boxes: the title's top in points from the top of the page.
    const auto titelTop = [&](std::shared_ptr<const ChartRenderData> wiel) {
        const Rapport rapport(rijen, o, std::move(wiel));
        const std::string boxen = PdfToText(rapport.bestand, "-bbox");
        std::smatch m;
        // With -bbox each word is an element of its own with its coordinates, so the title is
        // found by its last word. The raw string needs the delimiter "re" because the pattern
        // itself contains a parenthesis followed by a quote.
        EXPECT_TRUE(std::regex_search(boxen, m, std::regex(R"re(yMin="([0-9.]+)"[^>]*>\(Davison\))re"))) << boxen;
        // EXPECT_TRUE does not end the lambda, so a failed match arrives here too, and m[1] would
        // then be empty.
        return m.empty() ? -1.0 : std::stod(m[1]);
    };
    const double zonder = titelTop(nullptr);
    // Empty wheel data is enough: what counts is the room the wheel takes, not what is drawn in
    // it.
    const double met = titelTop(std::make_shared<const ChartRenderData>());
    // Under the header (about 110 points) without the wheel; below a 480-point wheel with it.
    EXPECT_LT(zonder, 150);
    EXPECT_GT(met, 110 + 480);
}

TEST(TechniekSectiesTest, TheRowsOfAScreenAreCopiedOnlyOnItsOwnThread)
{
    // The executor and the clipboard are declared before `g`, so they outlive the view model that
    // `g` holds.
    testhulp::HandmatigeUitvoerder pool;
    testhulp::NepKlembord klembord;
    AspectPatronenViewModel::Argumenten a;
    a.Naam = "Vera";
    a.Logger = std::make_shared<test::VastleggendeLogger>();
    a.Klembord = &klembord;
    PrintExportGegevens g;
    g.AspectPatronen = std::make_shared<AspectPatronenViewModel>(std::move(a), pool);
    pool.VoerUitTotRust();

    // Made on the thread that made the view model, so the copy is allowed. Only the section whose
    // screen is present is filled; the others stay empty.
    const auto hier = RapportSectieRijen::Van(g);
    ASSERT_TRUE(hier->AspectPatronen);
    EXPECT_EQ(hier->AspectPatronen->Naam, "Vera");
    EXPECT_FALSE(hier->Heerschap);

    bool geweigerd = false;
    std::thread([&] {
        // Caught inside the thread, because an exception that leaves a thread's function ends the
        // whole program.
        try {
            RapportSectieRijen::Van(g);
        } catch (const OngeldigeBewerkingFout&) {
            geweigerd = true;
        }
    }).join();
    // Read after join(), which makes the other thread's write visible here without an atomic.
    EXPECT_TRUE(geweigerd);
}

} // namespace
} // namespace vdv
