// Printing a report: its pages drawn onto Qt's PDF printer (a file, no dialog) and read back
// by qpdf (structure), pdfinfo (page count against the source's) and pdftoppm (each page
// rendered and not blank); the printer's page range; a PDF that cannot be read and a printer
// that cannot be opened fail; and the print of a screen from its start to its end with a
// scripted dialog (printed, cancelled, failed).

#include "desktop/diensten/PdfAfdrukken.h"

#include "core/base/Fouten.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "support/VastleggendeLogger.h"

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>
#include <regex>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::Quoted;
using pdf::test::TempFolder;

// A report of `regels` rows of one table (about 60 fit on a page).
pdf::PdfBytes Rapport(int regels)
{
    // The section rows are built by hand and passed in through g.SectieRijen, while the Radix
    // stays empty. The length of the report therefore depends on `regels` and not on any chart.
    auto rijen = std::make_shared<RapportSectieRijen>();
    RapportSectieRijen::AspectPatronenSectie s;
    s.Naam = "Vera";
    // Counting starts at 1, so Rapport(3) holds Pattern 1 to Pattern 3. The second column carries
    // non-ASCII symbols, which puts more than plain letters through the printing.
    for (int i = 1; i <= regels; ++i) s.Rijen.push_back({"Pattern " + std::to_string(i), "\u2609 \u263D \u2642"});
    rijen->AspectPatronen = s;
    PrintExportGegevens g;
    g.Radix_ = std::make_shared<Radix>();
    g.PersoonNaam = "Vera";
    g.SectieRijen = rijen;
    PrintExportOpties o;
    o.AspectPatronen = true;
    RapportOmgeving omgeving;
    omgeving.Teksten = &LocalizationService::StringsFor("en");
    omgeving.Logger = std::make_shared<test::VastleggendeLogger>();
    return ParvekPdfExportService::GenereerBytes(g, o, std::nullopt, std::nullopt, 0, omgeving);
}

int Paginas(const fs::path& bestand)
{
    // The output needs a name of its own: the match below keeps iterators into this string, and
    // regex_search refuses a temporary for that reason.
    const std::string info = pdf::test::Run("pdfinfo " + Quoted(bestand)).Output;
    std::smatch m;
    // Output without a "Pages:" line gives -1, a value no real page count can have.
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::shared_ptr<QPrinter> PdfPrinter(const fs::path& bestand)
{
    return testhulp::GescriptePrintDialoog::PdfPrinter(bestand);
}

// The share of a rendered page that is not white.
double Inkt(const fs::path& png)
{
    const QImage beeld(QString::fromStdString(png.string()));
    // An unreadable picture gives -1, which fails the lower bound of the caller just as a blank
    // page does.
    if (beeld.isNull()) return -1;
    // Grey values run from 0 (black) to 255 (white). Those below 200 count as ink, so pale tints
    // and the light edges of letters count as white.
    long donker = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qGray(beeld.pixel(x, y)) < 200) ++donker;
    // The sizes are multiplied as doubles, so the division keeps its fraction: 100 dark pixels on
    // a page of 200 by 100 give 100 / 20000 = 0.005.
    return static_cast<double>(donker) / (static_cast<double>(beeld.width()) * beeld.height());
}

TEST(PdfAfdrukkenTest, ThePrintedFileHasTheReportsPagesAndNoneIsBlank)
{
    TempFolder map;
    const pdf::PdfBytes bron = Rapport(150);
    // The source is counted by the same tool as the printed file further down, so the two counts
    // can be compared directly.
    const int verwacht = Paginas(map.Write("bron.pdf", bron));
    // At about 60 rows a page, 150 rows need three pages (60 + 60 + 30). This also stops the test
    // when the count came back as -1, before the loop over the pages would be skipped unnoticed.
    ASSERT_GE(verwacht, 3);

    const fs::path uit = map.Path() / "afdruk.pdf";
    auto printer = PdfPrinter(uit);
    EXPECT_EQ(PdfAfdrukken::DrukAf(bron, *printer), verwacht);

    const auto check = pdf::test::QpdfCheck(uit);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    EXPECT_EQ(Paginas(uit), verwacht);
    // At 30 dpi the pictures stay small, yet text still leaves a measurable share of ink.
    const auto render = pdf::test::Run("pdftoppm -png -r 30 " + Quoted(uit) + " " + Quoted(map.Path() / "p"));
    ASSERT_EQ(render.ExitCode, 0) << render.Output;
    for (int n = 1; n <= verwacht; ++n) {
        // pdftoppm pads its page numbers to the width of the last one, so the name p-1.png holds
        // for reports of up to nine pages; a longer one would start at p-01.png.
        const double inkt = Inkt(map.Path() / ("p-" + std::to_string(n) + ".png"));
        // Rows of text, header bands and a footer: some ink, far from a black page.
        EXPECT_GT(inkt, 0.005) << n;
        EXPECT_LT(inkt, 0.6) << n;
    }
}

TEST(PdfAfdrukkenTest, OnlyThePagesOfThePrintersRangeArePrinted)
{
    TempFolder map;
    const fs::path uit = map.Path() / "bereik.pdf";
    auto printer = PdfPrinter(uit);
    printer->setPrintRange(QPrinter::PageRange);
    // Both ends are included, so 2 to 2 is one page. The report has at least three, which makes
    // the answer 1 distinct from printing everything.
    printer->setFromTo(2, 2);
    EXPECT_EQ(PdfAfdrukken::DrukAf(Rapport(150), *printer), 1);
    EXPECT_EQ(Paginas(uit), 1);
}

TEST(PdfAfdrukkenTest, BytesThatAreNoPdfAndAPrinterThatCannotOpenFail)
{
    TempFolder map;
    auto printer = PdfPrinter(map.Path() / "x.pdf");
    const pdf::PdfBytes geenPdf{'n', 'o', 'p', 'e'};
    EXPECT_THROW(PdfAfdrukken::DrukAf(geenPdf, *printer), FormaatFout);
    // A refused document leaves no empty or half-written output behind.
    EXPECT_FALSE(fs::exists(map.Path() / "x.pdf"));

    // The folder geen-map is never created, so the output file cannot be opened. The report itself
    // is valid here, which ties the IoFout to the printer and not to the bytes.
    auto nergens = PdfPrinter(map.Path() / "geen-map" / "x.pdf");
    EXPECT_THROW(PdfAfdrukken::DrukAf(Rapport(3), *nergens), IoFout);
}

// How a print ended, filled by the two callbacks. In each case of the test exactly one of them is
// set; both empty would mean that no callback came.
struct Afloop {
    std::optional<int> Afgedrukt;
    std::exception_ptr Fout;
};

TEST(PdfAfdrukkenTest, APrintRunsFromTheReportThroughTheDialogToThePrinter)
{
    TempFolder map;
    const pdf::PdfBytes bron = Rapport(80);
    const int verwacht = Paginas(map.Write("bron.pdf", bron));
    // One way a print can go. `naam` also names the output file. In `afgedrukt`, 0 means the print
    // ended normally with nothing printed, while nullopt means the success callback must not come
    // at all.
    struct Geval {
        const char* naam;
        bool metPrinter, dialoogFaalt, pdfFaalt;
        std::optional<int> afgedrukt;
        bool fout;
    };
    const Geval gevallen[] = {
        {"printed", true, false, false, verwacht, false},
        {"cancelled", false, false, false, 0, false},
        {"the dialog fails", true, true, false, std::nullopt, true},
        {"the report fails", true, false, true, std::nullopt, true},
    };
    for (const Geval& g : gevallen) {
        // Each case has its own file, so the check on its existence cannot be met by the output of
        // an earlier case.
        const fs::path uit = map.Path() / (std::string(g.naam) + ".pdf");
        auto dialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        // A dialog left without a printer plays the user who cancels.
        if (g.metPrinter) dialoog->Printer = PdfPrinter(uit);
        dialoog->Faalt = g.dialoogFaalt;
        testhulp::HandmatigeUitvoerder pool;
        AfdrukTaak taak(pool, dialoog);
        Afloop afloop;
        // The report is made by a function and not handed over ready, so its failure is part of
        // the run. `bron` is captured by reference and outlives the task.
        taak.Start(
            QStringLiteral("Vera"),
            [&bron, faalt = g.pdfFaalt] {
                // This exception has to reach the error callback; it must not escape from the pool
                // run below.
                if (faalt) throw IoFout("schijf vol");
                return bron;
            },
            [&](int n) { afloop.Afgedrukt = n; }, [&](std::exception_ptr e) { afloop.Fout = e; });
        // The task is busy from the moment Start returns, before the pool has run anything.
        EXPECT_TRUE(taak.IsBezig()) << g.naam;
        pool.VoerUitTotRust();
        EXPECT_FALSE(taak.IsBezig()) << g.naam;
        EXPECT_EQ(afloop.Afgedrukt, g.afgedrukt) << g.naam;
        EXPECT_EQ(static_cast<bool>(afloop.Fout), g.fout) << g.naam;
        // A cancelled print is checked here too: the dialog was already given the page count, so
        // the report is made before the question is asked.
        if (!g.dialoogFaalt && !g.pdfFaalt) {
            EXPECT_EQ(dialoog->GevraagdePaginas, verwacht) << g.naam;
            EXPECT_EQ(dialoog->GevraagdeNaam, QStringLiteral("Vera")) << g.naam;
        }
        // nullopt and 0 both count as no pages, so a file may exist in the printed case alone.
        EXPECT_EQ(fs::exists(uit), g.afgedrukt.value_or(0) > 0) << g.naam;
        if (fs::exists(uit)) {
            EXPECT_EQ(Paginas(uit), verwacht) << g.naam;
        }
    }
}

TEST(PdfAfdrukkenTest, WithoutADialogNothingStarts)
{
    testhulp::HandmatigeUitvoerder pool;
    AfdrukTaak taak(pool, nullptr);
    EXPECT_FALSE(taak.KanAfdrukken());
    bool geroepen = false;
    // Both callbacks set the same flag, so it shows that Start without a dialog reports neither
    // success nor failure.
    taak.Start(
        QStringLiteral("Vera"), [] { return Rapport(1); }, [&](int) { geroepen = true; },
        [&](std::exception_ptr) { geroepen = true; });
    EXPECT_FALSE(taak.IsBezig());
    EXPECT_EQ(pool.Wachtend(), 0u);
    EXPECT_FALSE(geroepen);
}

} // namespace
} // namespace vdv
