// The transits documents of a real chart (the Amsterdam 1990 chart computed on the Swiss
// Ephemeris files) read back as a client would: qpdf's structure check, pdffonts, pdftotext
// for the texts and pdfinfo for the page count. The rows are written by hand; the document
// prints them as given. The pages each list takes are counted by hand from the page scheme:
// without a wheel and with the positions all from the ephemeris files the first page holds
// (704.5 − 31) / 11 = 61.2, so 61 rows, every further page 62; with the 350-point wheel it
// holds (704.5 − 362 − 31) / 11 = 28.3, so 28.

#include "core/base/BestandOpslaanFout.h"
#include "desktop/export/DvorakKaart.h"
#include "desktop/export/RapportTestHulp.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/TransitsPagina.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "support/BestandGrootteGrens.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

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
using test::Tel;

// The report tests' chart.
struct Kaart {
    const test::EchteKaart& k = test::DvorakKaart();
    PrintExportGegevens g = test::DvorakGegevens();
};

TransitsExportOpties Opties(bool wiel = false)
{
    TransitsExportOpties o;
    o.InclWiel = wiel;
    o.PeriodeLabel = "1-1-2025 \u2014 31-12-2025   \u00B7   Times in CET/CEST";
    return o;
}

Lijst<TransitRij> Aspecten(int n)
{
    std::vector<TransitRij> rijen;
    for (int i = 0; i < n; ++i)
        rijen.emplace_back(QStringLiteral("%1-3-2025 10:15").arg(i % 28 + 1), QStringLiteral("Mars"),
                           QStringLiteral("\u2642"), QStringLiteral("Trine"), QStringLiteral("\u25B3"),
                           QStringLiteral("Venus"), QStringLiteral("\u2640"), 0.25, i % 2 == 0, AstroPoint::Mars,
                           AstroPoint::Venus, DateTimeOffset(2025, 3, i % 28 + 1, 9, 15, 0, TimeSpan::Zero()),
                           AspectType::Trigon);
    return Lijst<TransitRij>(std::move(rijen));
}

Lijst<IngresRij> Ingressen(int n)
{
    std::vector<IngresRij> rijen;
    for (int i = 0; i < n; ++i)
        rijen.emplace_back(QStringLiteral("20-3-2025 10:01"), QStringLiteral("Sun"), QStringLiteral("\u2609"),
                           QStringLiteral("\u2653"), QStringLiteral("Pisces"), QStringLiteral("\u2648"),
                           QStringLiteral("Aries"), i == 0);
    return Lijst<IngresRij>(std::move(rijen));
}

Lijst<HuisIngresRij> Huizen(int n)
{
    std::vector<HuisIngresRij> rijen;
    for (int i = 0; i < n; ++i)
        rijen.emplace_back(QStringLiteral("2-5-2025 04:40"), QStringLiteral("Jupiter"), QStringLiteral("\u2643"),
                           QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("23\u00B0 Aries 51' 12\""), true);
    return Lijst<HuisIngresRij>(std::move(rijen));
}

fs::path Schrijf(const TempFolder& map, const std::string& naam, const pdf::PdfBytes& bytes)
{
    const fs::path pad = map.Path() / naam;
    std::ofstream(pad, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return pad;
}

TEST(TransitsPdfTest, TheCombinedDocumentOfARealChartReadsBackAsWritten)
{
    test::Taal engels{"en"}; // the report's texts are English, and so is the form of its dates
    TempFolder map;
    Kaart kaart;
    const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Tekenovergangen{Ingressen(2)},
                                                    TransitsExportSectie::Huizenovergangen{Huizen(1)},
                                                    TransitsExportSectie::Aspecten{Aspecten(100)}};
    const fs::path bestand = map.Path() / "transits.pdf";
    ParvekPdfExportService::GenereerGecombineerdePdf(bestand.string(), kaart.g, secties, Opties(true), Omgeving());

    const auto check = QpdfCheck(bestand);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    const std::string fonts = pdf::test::Run("pdffonts " + Quoted(bestand)).Output;
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;

    const std::string tekst = PdfToText(bestand);
    EXPECT_EQ(tekst.find('?'), std::string::npos) << "[" << Aspecten(1)[0].Orb.toStdString() << "]";
    for (const char* stuk :
         {"Antonín Dvořák", "1-1-2025 — 31-12-2025", "Times in CET/CEST",
          // zdump: CEST from 25 March 1990, so 12:00 UT is 14:00 local (pdftotext reads the
          // double spaces as one).
          "21/06/1990 14:00 CEST • 12:00 UTC • Amsterdam • Geboortehoroscoop Dvořák", "Sign ingresses",
          "Celestial body", "From sign", "To sign", "☉ Sun", "♓ Pisces", "→", "♈ Aries", "℞", "House ingresses",
          "From house", "To house", "Cusp", "♃ Jupiter", "23° Aries 51' 12\"", "Transits", "Transit planet",
          "Natal point", "Orb", "Mars", "Trine", "Venus", "Sternwald"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk;
    // The orb as the row holds it.
    const auto& eersteAspect = std::get<TransitsExportSectie::Aspecten>(secties[2].Soort).Rijen[0];
    EXPECT_NE(tekst.find(eersteAspect.Orb.toStdString()), std::string::npos) << eersteAspect.Orb.toStdString();

    // 2 + 4 + 1 + 4 rows of the first page's 28, then 100 − 17 aspects on 62 a page: 3 pages,
    // every header numbered, the aspects' table header on each continuation page.
    ASSERT_EQ(AantalPaginas(bestand), 3);
    for (int n = 1; n <= 3; ++n) {
        const std::string p = Pagina(bestand, n);
        EXPECT_NE(p.find("(" + std::to_string(n) + "/3)"), std::string::npos) << n;
        EXPECT_NE(p.find("Transit planet"), std::string::npos) << n;
    }
    EXPECT_EQ(Tel(PdfToText(bestand, "-f 1 -l 1"), "Mars"), 17u);
    EXPECT_EQ(Tel(PdfToText(bestand, "-f 2 -l 2"), "Mars"), 62u);
    EXPECT_EQ(Tel(PdfToText(bestand, "-f 3 -l 3"), "Mars"), 21u);
    // The continuation pages carry no meta row.
    EXPECT_EQ(Pagina(bestand, 2).find("Amsterdam"), std::string::npos);
}

TEST(TransitsPdfTest, OneListFillsItsPagesAsCountedByHand)
{
    Kaart kaart;
    const auto o = Opties();
    struct Geval {
        int rijen;
        int paginas;
    };
    for (const Geval& geval : {Geval{0, 1}, Geval{61, 1}, Geval{62, 2}, Geval{123, 2}, Geval{124, 3}}) {
        TempFolder map;
        const fs::path bestand =
            Schrijf(map, "lijst.pdf",
                    ParvekPdfExportService::GenereerTransitsBytes(kaart.g, Aspecten(geval.rijen), o, Omgeving()));
        EXPECT_EQ(AantalPaginas(bestand), geval.paginas) << geval.rijen;
        const std::string eerste = Pagina(bestand, 1);
        // A single page shows no page count.
        if (geval.paginas == 1)
            EXPECT_EQ(eerste.find("(1/"), std::string::npos) << geval.rijen;
        else
            EXPECT_NE(eerste.find("(1/" + std::to_string(geval.paginas) + ")"), std::string::npos) << geval.rijen;
        EXPECT_NE(eerste.find("Transit planet"), std::string::npos) << geval.rijen;
        EXPECT_EQ(Tel(PdfToText(bestand), "Mars"), static_cast<std::size_t>(geval.rijen)) << geval.rijen;
    }
    // Each single-list document prints its own table header, also without rows.
    TempFolder map;
    const fs::path ingressen =
        Schrijf(map, "ingressen.pdf",
                ParvekPdfExportService::GenereerIngressenBytes(kaart.g, Lijst<IngresRij>(), o, Omgeving()));
    EXPECT_NE(PdfToText(ingressen).find("Sign ingresses"), std::string::npos);
    const fs::path huizen = Schrijf(
        map, "huizen.pdf", ParvekPdfExportService::GenereerHuisovergangenBytes(kaart.g, Huizen(3), o, Omgeving()));
    EXPECT_NE(PdfToText(huizen).find("House ingresses"), std::string::npos);
    EXPECT_EQ(Tel(PdfToText(huizen), "Jupiter"), 3u);
}

TEST(TransitsPdfTest, ThePagePlanPacksSectionsAsTheRulesSay)
{
    using C = GecombineerdSectieChunkParvek;
    using D = GecombineerdePaginaDescrParvek;
    Kaart kaart;
    const auto o = Opties();
    test::VastleggendeLogger logger;
    pdf::PdfDocument document;
    TransitsPagina p(document, kaart.g, o, Engels(), logger, std::make_shared<const WielContext>(test::TestContext()),
                     test::RapportTijdzones());
    ASSERT_EQ(p.Paginering(0).EersteRijen, 61);

    const auto plan = [&p](std::vector<TransitsExportSectie> s) { return p.PaginaPlan(s); };
    // 50 rows leave 11: the next list takes 4 for its gap and header and starts on the page.
    EXPECT_EQ(
        plan({TransitsExportSectie::Aspecten{Aspecten(50)}, TransitsExportSectie::Tekenovergangen{Ingressen(20)}}),
        (std::vector<D>{{{C{0, 0, 50}, C{1, 0, 7}}, true}, {{C{1, 7, 13}}, false}}));
    // 57 rows leave 4: the next list starts on the next page; an empty list between is left out.
    EXPECT_EQ(plan({TransitsExportSectie::Aspecten{Aspecten(57)}, TransitsExportSectie::Huizenovergangen{},
                    TransitsExportSectie::Tekenovergangen{Ingressen(3)}}),
              (std::vector<D>{{{C{0, 0, 57}}, true}, {{C{2, 0, 3}}, false}}));
    // 56 rows leave 5: enough.
    EXPECT_EQ(plan({TransitsExportSectie::Aspecten{Aspecten(56)}, TransitsExportSectie::Tekenovergangen{Ingressen(3)}}),
              (std::vector<D>{{{C{0, 0, 56}, C{1, 0, 1}}, true}, {{C{1, 1, 2}}, false}}));
    // Nothing to print: one first page without runs.
    EXPECT_EQ(plan({TransitsExportSectie::Aspecten{}, TransitsExportSectie{}}), (std::vector<D>{{{}, true}}));
}

TEST(TransitsPdfTest, AnEmptyDocumentIsOnePageWithTheTransitsHeader)
{
    TempFolder map;
    Kaart kaart;
    const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Tekenovergangen{}};
    const fs::path bestand =
        Schrijf(map, "leeg.pdf",
                ParvekPdfExportService::GenereerGecombineerdeBytes(kaart.g, secties, Opties(true), Omgeving()));
    EXPECT_EQ(QpdfCheck(bestand).ExitCode, 0);
    EXPECT_EQ(AantalPaginas(bestand), 1);
    const std::string tekst = PdfToText(bestand);
    EXPECT_NE(tekst.find("Transit planet"), std::string::npos);
    EXPECT_EQ(tekst.find("Sign ingresses"), std::string::npos);
    EXPECT_EQ(tekst.find("(1/1)"), std::string::npos);
    // A sign-ingress list before the aspects opens the first page with its own header.
    const std::vector<TransitsExportSectie> twee{TransitsExportSectie::Tekenovergangen{Ingressen(1)},
                                                 TransitsExportSectie::Aspecten{Aspecten(1)}};
    const std::string beide = PdfToText(Schrijf(
        map, "twee.pdf", ParvekPdfExportService::GenereerGecombineerdeBytes(kaart.g, twee, Opties(), Omgeving())));
    EXPECT_LT(beide.find("Sign ingresses"), beide.find("Transit planet"));
}

TEST(TransitsPdfTest, TheMetaRowAndTheMeasuresOfTheFirstPage)
{
    test::Taal engels{"en"};
    Kaart kaart;
    auto radix = std::make_shared<Radix>(*kaart.g.Radix_);
    radix->Plaatsnaam = "";
    kaart.g.Radix_ = radix;
    TransitsExportOpties o;
    // A part switched on with an empty text keeps its separators.
    EXPECT_EQ(TransitsPagina::MetaRijTekst(kaart.g, o, test::RapportTijdzones()),
              "21/06/1990 14:00  CEST  •  12:00 UTC  •    •  Geboortehoroscoop Dvořák");
    o.InclDatumTijd = o.InclGeboorteplaats = o.InclKaartType = false;
    EXPECT_EQ(TransitsPagina::MetaRijTekst(kaart.g, o, test::RapportTijdzones()), "");

    o.WielGroottePt = 100;
    EXPECT_EQ(TransitsPagina::WielGrootte(o, 0), 150);
    o.WielGroottePt = 700;
    EXPECT_EQ(TransitsPagina::WielGrootte(o, 19), 611.5f);
    EXPECT_EQ(TransitsPagina::HerkomstBreedte(o), 505);
    o.ToonBedrijfsgegevens = true;
    EXPECT_EQ(TransitsPagina::HerkomstBreedte(o), 505);
    o.Bedrijf = BedrijfsgegevensInstellingen{};
    EXPECT_EQ(TransitsPagina::HerkomstBreedte(o), 277.75f);
}

TEST(TransitsPdfTest, AFailedWriteLeavesTheEarlierFile)
{
    TempFolder map;
    Kaart kaart;
    const fs::path bestand = map.Path() / "transits.pdf";
    std::ofstream(bestand) << "eerder";
    // Files of at most 1000 bytes (as a full quota leaves): the temporary file cannot take the
    // document, and the write fails before the rename.
    const std::vector<TransitsExportSectie> secties{TransitsExportSectie::Aspecten{Aspecten(3)}};
    {
        const test::BestandGrootteGrens grens(1000);
        EXPECT_THROW(
            ParvekPdfExportService::GenereerGecombineerdePdf(bestand.string(), kaart.g, secties, Opties(), Omgeving()),
            BestandOpslaanFout);
    }
    std::ifstream in(bestand);
    std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhoud, "eerder");
}

// The words of a page with their boxes, as pdftotext -bbox gives them.
struct Woord {
    double xMin, yMin, xMax;
    std::string tekst;
};

std::vector<Woord> Woorden(const fs::path& bestand)
{
    const std::string html = PdfToText(bestand, "-bbox -f 1 -l 1");
    const std::regex woord(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<Woord> uit;
    for (auto i = std::sregex_iterator(html.begin(), html.end(), woord); i != std::sregex_iterator(); ++i)
        uit.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), (*i)[4]});
    return uit;
}

// Each heading of the house ingresses ends before the next one begins, in every language: the
// French "Vers la maison" ran into "Cuspide".
TEST(TransitsPdfTest, HouseIngressHeadingsStandClearOfEachOtherInEveryLanguage)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) {
        SCOPED_TRACE(taal);
        TempFolder map;
        Kaart kaart;
        const IAppStrings& t = LocalizationService::StringsFor(taal);
        RapportOmgeving omgeving = Omgeving();
        omgeving.Teksten = &t;
        const fs::path bestand =
            Schrijf(map, "huizen.pdf",
                    ParvekPdfExportService::GenereerHuisovergangenBytes(kaart.g, Huizen(3), Opties(), omgeving));
        const std::vector<Woord> woorden = Woorden(bestand);
        // The header line: the words on the line of the cusp's heading, left to right.
        const std::string cusp(t.KolCusp());
        const auto kop = std::find_if(woorden.begin(), woorden.end(), [&](const Woord& w) { return w.tekst == cusp; });
        ASSERT_NE(kop, woorden.end());
        std::vector<Woord> regel;
        for (const Woord& w : woorden)
            if (std::abs(w.yMin - kop->yMin) < 0.5) regel.push_back(w);
        std::sort(regel.begin(), regel.end(), [](const Woord& a, const Woord& b) { return a.xMin < b.xMin; });
        // The cusp's heading and the word before it, the last of "to house".
        const std::string naar(t.KolNaarHuis());
        const auto c = std::find_if(regel.begin(), regel.end(), [&](const Woord& w) { return w.tekst == cusp; });
        ASSERT_NE(c, regel.begin());
        const Woord& voor = *(c - 1);
        EXPECT_EQ(voor.tekst, naar.substr(naar.rfind(' ') + 1));
        EXPECT_GE(c->xMin - voor.xMax, 3.0)
            << voor.tekst << " ends at " << voor.xMax << ", " << cusp << " begins at " << c->xMin;
        // The cusp positions are not cut: the longest one reads whole.
        EXPECT_NE(PdfToText(bestand).find("23\u00B0 Aries 51' 12\""), std::string::npos);
    }
}

} // namespace
} // namespace vdv
