// Page previews of PDF bytes through QtPdf, on a small PDF this test writes: page sizes
// from the page's points at the resolution, white paper where nothing is painted, and
// failures answered with nothing and one warning line.
#include "desktop/diensten/ParvekVoorvertoning.h"
#include "desktop/support/TijdelijkLog.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/io/MemoryOutputStream.h"

#include <QColor>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

// Page 1: 200 × 100 pt, its left half (0..100 pt) filled black. Page 2: 300 × 150 pt, empty.
pdf::PdfBytes TweePaginas()
{
    pdf::PdfDocument document;
    auto eerste = document.AddPage(pdf::PdfRectangle{0, 0, 200, 100});
    pdf::PdfCanvas canvas(*eerste);
    // The rectangle spans the page's full height, so at any row a sample left of 100 pt is black
    // and one right of it is bare paper.
    canvas.SetFillGray(0.0).Rectangle(0, 0, 100, 100).Fill();
    canvas.Finish();
    document.AddPage(pdf::PdfRectangle{0, 0, 300, 150});
    pdf::MemoryOutputStream out;
    document.Save(out);
    return out.TakeBytes();
}

// The margin of 40 per channel lets a rendered black differ slightly from pure 0. The alpha test
// matters because a fully transparent pixel also has red, green and blue at 0 and would otherwise
// pass as black.
bool IsZwart(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}
// Exact, alpha included: a pixel left transparent fails here, which is how the tests tell white
// paper from a background that was never filled.
bool IsWit(QRgb p)
{
    return p == qRgba(255, 255, 255, 255);
}

TEST(ParvekVoorvertoning, EveryPageAtThePreviewResolutionOnWhitePaper)
{
    test::TijdelijkLog log;
    const auto pdf = TweePaginas();
    // The lambda returns a copy, so the same bytes can serve the second raster at 72 dpi further
    // down.
    const auto beelden = ParvekVoorvertoning::RasterPortret([&] { return pdf; });
    // ASSERT ends the test here on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(beelden.size(), 2u);
    // 180 dpi: 200 pt × 180/72 = 500 px, 100 pt → 250 px; 300 × 150 pt → 750 × 375 px.
    EXPECT_EQ(beelden[0].size(), QSize(500, 250));
    EXPECT_EQ(beelden[1].size(), QSize(750, 375));
    // At 180 dpi pixel 100 lies at 100 × 72/180 = 40 pt, inside the black half; pixel 400 lies at
    // 160 pt, outside it. The edge falls at pixel 250.
    EXPECT_TRUE(IsZwart(beelden[0].pixel(100, 125)));
    EXPECT_TRUE(IsWit(beelden[0].pixel(400, 125)));
    EXPECT_TRUE(IsWit(beelden[1].pixel(375, 187)));
    // 180 dpi as dots per metre: 180 / 0.0254 = 7086.6.
    EXPECT_EQ(beelden[0].dotsPerMeterX(), 7087);
    EXPECT_EQ(log.Aantal("WARN"), 0);

    // The same report for printing at 72 dpi: one pixel per point.
    const auto afdruk = ParvekVoorvertoning::RasterPortretOpDpi([&] { return pdf; }, 72.0);
    ASSERT_EQ(afdruk.size(), 2u);
    EXPECT_EQ(afdruk[0].size(), QSize(200, 100));
    EXPECT_TRUE(IsZwart(afdruk[0].pixel(50, 50)));
    EXPECT_TRUE(IsWit(afdruk[0].pixel(150, 50)));
}

TEST(ParvekVoorvertoning, TheCombinedExportPagesThroughBytesGeneratedOnce)
{
    test::TijdelijkLog log;
    int keer = 0;
    const auto pdf = ParvekVoorvertoning::GenereerGecombineerdeBytes([&] {
        ++keer;
        return TweePaginas();
    });
    EXPECT_EQ(ParvekVoorvertoning::TelGecombineerdePaginas(pdf), 2);
    // Page indexes start at 0, so 1 is the 300 × 150 pt page. It is asked for before page 0, so
    // the pages need not be read in order.
    const auto tweede = ParvekVoorvertoning::RasterGecombineerdePagina(pdf, 1);
    ASSERT_TRUE(tweede.has_value());
    EXPECT_EQ(tweede->size(), QSize(750, 375));
    const auto eerste = ParvekVoorvertoning::RasterGecombineerdePagina(pdf, 0);
    ASSERT_TRUE(eerste.has_value());
    EXPECT_TRUE(IsZwart(eerste->pixel(100, 125)));
    // Counting and both rasters worked from the bytes in hand; a further run of the generator
    // would have raised this.
    EXPECT_EQ(keer, 1);
    EXPECT_EQ(log.Aantal("WARN"), 0);
}

TEST(ParvekVoorvertoning, AFailureGivesNothingAndOneWarning)
{
    const auto pdf = TweePaginas();
    // Keeps the first third, so the end of the file, where a PDF has its trailer and
    // cross-reference offset, is gone.
    const pdf::PdfBytes kapot = [&] {
        pdf::PdfBytes b(pdf.begin(), pdf.begin() + static_cast<std::ptrdiff_t>(pdf.size() / 3));
        return b;
    }();
    const std::string pagina = "[ParvekPdf] Gecombineerde-export-paginanavigatie raster mislukt: ";
    // LeegAntwoord is true when the call gave an empty list or no image. Regel is searched for as
    // a substring, so a text that stops after the colon leaves the reason open.
    struct Geval {
        const char* Naam;
        std::function<bool()> LeegAntwoord;
        std::string Regel;
    };
    const std::vector<Geval> gevallen = {
        {"generator throws",
         [] {
             // The generator names its return type because a lambda that only throws would
             // otherwise be deduced as void.
             return ParvekVoorvertoning::RasterDashboard(
                        []() -> pdf::PdfBytes { throw std::runtime_error("geen gegevens"); })
                 .empty();
         },
         "[ParvekPdf] Dashboard-voorvertoning raster mislukt: geen gegevens"},
        {"no PDF from the two-wheel generator",
         [] {
             // Here the generator succeeds; its two bytes are what cannot be read as a PDF.
             return ParvekVoorvertoning::RasterTweeWielen([] { return pdf::PdfBytes{'x', 'y'}; }).empty();
         },
         "[ParvekPdf] Twee-wielen-voorvertoning raster mislukt: "},
        {"empty bytes", [] { return !ParvekVoorvertoning::RasterGecombineerdePagina({}, 0); }, pagina},
        {"cut-off PDF", [&] { return !ParvekVoorvertoning::RasterGecombineerdePagina(kapot, 0); }, pagina},
        {"page -1", [&] { return !ParvekVoorvertoning::RasterGecombineerdePagina(pdf, -1); }, pagina},
        {"page past the end", [&] { return !ParvekVoorvertoning::RasterGecombineerdePagina(pdf, 2); }, pagina},
    };
    for (const auto& g : gevallen) {
        // A new log for each case, made before the call, keeps the count of one from including an
        // earlier case's warning.
        test::TijdelijkLog log;
        EXPECT_TRUE(g.LeegAntwoord()) << g.Naam;
        EXPECT_EQ(log.Aantal("WARN"), 1) << g.Naam;
        EXPECT_NE(log.Tekst().find(g.Regel), std::string::npos) << g.Naam << "\n" << log.Tekst();
    }
    // Counting pages answers unreadable or empty bytes with 0, so a caller gets a number and no
    // exception.
    EXPECT_EQ(ParvekVoorvertoning::TelGecombineerdePaginas(kapot), 0);
    EXPECT_EQ(ParvekVoorvertoning::TelGecombineerdePaginas({}), 0);
}

} // namespace
} // namespace vdv
