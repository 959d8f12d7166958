// Where the chart report's texts stand: every word of every page, read back with poppler's
// pdftotext -bbox, lies inside the band the pages are laid out on (x from 45 to 550 points on
// the 595-point A4 page), for the whole report with every section and the German and French
// texts, which run longest. The life line's rows are the screen's own (LevenslijnRij over a
// milestone of every kind), the other sections' rows are written as their screens write them
// with long names.

#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/export/DvorakKaart.h"
#include "desktop/export/RapportTestHulp.h"
#include "desktop/levenslijn/LevenslijnRij.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::TempFolder;
using R = RapportSectieRijen;

// Points from the left page edge. The checks below allow half a point of slack on either side, so
// a word passes from 44.5 up to 550.5.
constexpr double BandLinks = 45, BandRechts = 550;

// One word as pdftotext places it. Pagina counts from 1 and only serves the failure messages; the
// band check itself uses XMin and XMax.
struct Woord {
    int Pagina;
    double XMin, XMax;
    std::string Tekst;
};

std::vector<Woord> Woorden(const fs::path& bestand)
{
    const std::string html = pdf::test::PdfToText(bestand, "-bbox");
    std::vector<Woord> woorden;
    int pagina = 0;
    // One pattern with two alternatives keeps pages and words in document order in a single pass,
    // so the page counter is right for each word that follows. Groups 1, 2 and 3 are xMin, xMax
    // and the text; yMin is matched but not kept.
    const std::regex patroon("<page |<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), patroon); it != std::sregex_iterator(); ++it) {
        // A page match leaves the word groups empty, and std::stod throws on an empty string, so
        // this branch must leave before the conversion below.
        if ((*it)[0].str().starts_with("<page")) {
            ++pagina;
            continue;
        }
        woorden.push_back({pagina, std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    }
    return woorden;
}

std::string Tekst(const QString& s)
{
    return s.toStdString();
}

// A milestone of every kind, in the screen's texts of the current language.
std::vector<R::LevenslijnRegel> LevenslijnRegels(const IAppStrings& t)
{
    // Two hours ahead of UTC, so the birth falls at 12:00 UTC.
    const DateTimeOffset geboorte(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2));
    const auto zone = KaartTijdzone::AlleenUtc(nullptr);
    std::vector<R::LevenslijnRegel> regels;
    // Goes up by one per milestone kind, so each row carries its own year: the first 1991, the
    // 32nd 2022. The test looks for 2022 as the end of the list; adding or removing a kind moves
    // the last year, and that search has to move along.
    int jaar = 1991;
    for (const auto& lid : LedenVan<MijlpaalType>()) {
        const MijlpaalType type = lid.Waarde;
        LevenslijnMijlpaal m;
        m.Type = type;
        m.Planeet = AstroPoint::Saturnus;
        // The ordinal, age and duration are filled in for every kind alike, whether or not its
        // label has a use for them.
        m.Ordinaal = 2;
        m.LabelLeeftijd = 58;
        m.LabelDuurJaren = 10;
        m.Datum = DateTimeOffset(jaar++, 3, 14, 9, 30, 0, TimeSpan::Zero());
        // One kind is marked as estimated and the rest are not, so both values of the flag pass
        // through the row builder.
        m.IsGeschat = type == MijlpaalType::ChironReturn;
        const LevenslijnRij r = LevenslijnRij::Maak(m, geboorte, zone, t);
        regels.push_back({Tekst(r.Datum), Tekst(r.LeeftijdStr), Tekst(r.Type), Tekst(r.Thema), Tekst(r.Label)});
    }
    return regels;
}

// Only the life line follows the language of t. The other rows are fixed text, German in the
// transits, progressions and aspect patterns and French in the rulerships, so both runs print the
// same long strings there.
R Secties(const IAppStrings& t)
{
    R r;
    const std::string naam = "Antonín Leopold Dvořák";
    r.Levenslijn = R::LevenslijnSectie{naam, LevenslijnRegels(t), true, true, true};
    r.Transities = R::TransitiesSectie{
        naam, {{"14.03.2025 09:30", "\u2646 Neptun \u211E", "Halbsextil", "Aufsteigender Mondknoten (wahr)"}}};
    r.Progressies =
        R::ProgressiesSectie{naam,
                             {{"Aufsteigender Mondknoten (wahr)", "29° Schütze 59' 59\"", "29° Steinbock 59' 59\""}},
                             {{"Aufsteigender Mondknoten", "Sesquiquadrat", "Absteigender Mondknoten", "0°59'"}}};
    r.Heerschap = R::HeerschapSectie{
        naam,
        {{"12", "\u2653 Poissons", "Jupiter", "29° Sagittaire 59' 59\"", "12", "Mercure"}},
        {{"Vénus \u2194 Mars",
          "réception mutuelle par domicile et exaltation",
          {"Vénus en Bélier (domicile de Mars), Mars en Taureau (domicile de Vénus) : réception mutuelle par domicile "
           "et exaltation, la plus forte des réceptions"}}},
        {{"",
          "",
          {"Saturne en Capricorne reçoit la Lune en Cancer par exil : réception partielle dans un seul sens, "
           "sans retour de l'autre planète"}}}};
    r.AspectPatronen = R::AspectPatronenSectie{
        naam,
        {{"Großes Quadrat (Kardinal)",
          "Sonne, Mond, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Aufsteigender Mondknoten, "
          "Absteigender Mondknoten, Chiron"}}};
    return r;
}

// Turns on the switches named here. A switch added to PrintExportOpties later keeps its own
// default until it is listed here too, and its section may then go unmeasured.
PrintExportOpties AlleSecties()
{
    PrintExportOpties o;
    o.Wiel = o.Huizen = o.Statistieken = o.Posities = o.Aspecten = true;
    o.Progressies = o.Transities = o.Levenslijn = o.Heerschap = o.Digniteiten = o.Tijdsheren = o.Halfsommen =
        o.Composiet = o.AspectPatronen = o.Decanaten = o.Disposities = o.Planeetwaardering = o.HarmonicsPosities = true;
    o.InclExacteLocatie = o.InclUtcTijd = true;
    return o;
}

TEST(RapportBandTest, EveryWordOfTheFullReportStandsInsideTheBand)
{
    for (const char* taal : {"de", "fr"}) {
        SCOPED_TRACE(taal);
        // Stays alive for the whole iteration and must name the same language as t, since the rows
        // and the report are both made while it is in force.
        test::Taal gekozen{taal};
        const IAppStrings& t = LocalizationService::StringsFor(taal);
        PrintExportGegevens g = test::DvorakGegevens();
        g.PersoonNaam = "Antonín Leopold Dvořák";
        g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
        // The rows are handed over ready-made, so no screen model has to be built for these
        // sections.
        g.SectieRijen = std::make_shared<R>(Secties(t));
        TempFolder map;
        const fs::path bestand =
            map.Write("rapport.pdf", ParvekPdfExportService::GenereerBytes(g, AlleSecties(), 23.441960, std::nullopt,
                                                                           0.0, test::Omgeving(t)));
        const auto woorden = Woorden(bestand);
        // Without this the loop below would pass on an empty or nearly empty report. Being an
        // ASSERT, it ends the test, so a failure in German means French is not tried.
        ASSERT_GT(woorden.size(), 500u);
        int levenslijn = 0;
        for (const Woord& w : woorden) {
            // EXPECT rather than ASSERT, so one run lists all words outside the band with their
            // page.
            EXPECT_GE(w.XMin, BandLinks - 0.5) << "page " << w.Pagina << ": " << w.Tekst;
            EXPECT_LE(w.XMax, BandRechts + 0.5) << "page " << w.Pagina << ": " << w.Tekst;
            // The last milestone (1991 + 31): the life line is there to its end.
            if (w.Tekst.find("2022") != std::string::npos) ++levenslijn;
        }
        EXPECT_GE(levenslijn, 1);
        // Optional copy for looking at the pages, named band-de.pdf and band-fr.pdf and replaced
        // on each run. It is taken while the temporary folder still exists, and also after band
        // failures. The target folder must already be there, as copy_file throws otherwise.
        if (const char* bewaar = std::getenv("VDV_RAPPORT_PDF"))
            fs::copy_file(bestand, fs::path(bewaar) / (std::string("band-") + taal + ".pdf"),
                          fs::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vdv
