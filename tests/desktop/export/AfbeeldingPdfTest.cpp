// One picture on a portrait A4 page: the PNG made by Qt's own writer, the page rasterised by
// poppler's pdftoppm at 72 dpi (one pixel a point), and the picture found back as the box of
// its red pixels. Where it lies is worked out by hand from the page (595 x 842) and its
// margins (28, so at most 539 x 786).

#include "desktop/rapport/ParvekPdfExportService.h"
#include "pdf/PdfTestSupport.h"

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using pdf::test::Quoted;
using pdf::test::TempFolder;

pdf::PdfBytes Png(int breedte, int hoogte)
{
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return pdf::PdfBytes(bytes.begin(), bytes.end());
}

struct Vak {
    int links = -1, boven = -1, rechts = -1, onder = -1; // inclusive pixel bounds
};

// The box of the red pixels on the page rendered at 72 dpi.
Vak RoodVak(const fs::path& pdf, const TempFolder& map)
{
    const auto r = pdf::test::Run("pdftoppm -png -r 72 -singlefile " + Quoted(pdf) + " " + Quoted(map.Path() / "p"));
    EXPECT_EQ(r.ExitCode, 0) << r.Output;
    const QImage pagina(QString::fromStdString((map.Path() / "p.png").string()));
    EXPECT_EQ(pagina.width(), 595);
    EXPECT_EQ(pagina.height(), 842);
    Vak v;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            const QColor c = pagina.pixelColor(x, y);
            if (c.red() < 200 || c.green() > 60 || c.blue() > 60) continue;
            if (v.links < 0 || x < v.links) v.links = x;
            if (x > v.rechts) v.rechts = x;
            if (v.boven < 0) v.boven = y;
            v.onder = y;
        }
    return v;
}

TEST(AfbeeldingPdfTest, ThePictureIsCentredAndScaledDownToFitTheMargins)
{
    struct Geval {
        int breedte, hoogte;
        // Expected box in points from the page's top left: x from, x to, top, bottom.
        double x0, x1, y0, y1;
    } gevallen[] = {
        // 1000 x 500: scale min(539/1000, 786/500) = 0.539, 539 x 269.5, at x 28 and top
        // (842 - 269.5) / 2 = 286.25.
        {1000, 500, 28, 567, 286.25, 555.75},
        // 200 x 100 keeps its size: x (595 - 200) / 2 = 197.5, top (842 - 100) / 2 = 371.
        {200, 100, 197.5, 397.5, 371, 471},
        // 539 x 786 fills the area inside the margins exactly.
        {539, 786, 28, 567, 28, 814},
    };
    for (const Geval& g : gevallen) {
        TempFolder map;
        const auto bestand =
            map.Write("a.pdf", ParvekPdfExportService::GenereerAfbeeldingBytes(Png(g.breedte, g.hoogte)));
        const auto check = pdf::test::QpdfCheck(bestand);
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        const Vak v = RoodVak(bestand, map);
        // A pixel is red when the picture covers most of it: the edges within one pixel.
        EXPECT_NEAR(v.links, g.x0, 1.0) << g.breedte;
        EXPECT_NEAR(v.rechts + 1, g.x1, 1.0) << g.breedte;
        EXPECT_NEAR(v.boven, g.y0, 1.0) << g.breedte;
        EXPECT_NEAR(v.onder + 1, g.y1, 1.0) << g.breedte;
    }
}

TEST(AfbeeldingPdfTest, BytesThatAreNoPngWriteNoFile)
{
    TempFolder map;
    const fs::path bestand = map.Path() / "kompas.pdf";
    std::ofstream(bestand) << "vorige versie";
    const std::string geenPng = "geen plaatje";
    const pdf::PdfBytes bytes(geenPng.begin(), geenPng.end());
    EXPECT_ANY_THROW(ParvekPdfExportService::GenereerAfbeeldingPdf(bestand.string(), bytes));
    std::ifstream in(bestand);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "vorige versie");
    ParvekPdfExportService::GenereerAfbeeldingPdf(bestand.string(), Png(40, 30));
    EXPECT_EQ(pdf::test::QpdfCheck(bestand).ExitCode, 0);
    EXPECT_FALSE(fs::exists(bestand.string() + ".tmp"));
}

} // namespace
} // namespace vdv
