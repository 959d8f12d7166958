// The wheel written as vector PDF through the PDF surface with the embedded glyph fonts, and
// the same wheel drawn on screen (into a bitmap by QPainter): the page rendered by poppler's
// pdftoppm and by QtPdf must look like the screen wheel. The bitmaps are compared pixel by
// pixel and, to look past anti-aliasing and hinting, as averages of 6 × 6 blocks; all of them
// stay in the test's temporary folder for a person to look at.

#include "EchteKaarten.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielLettertypen.h"
#include "rendering/WielBitmap.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace vdv::test {
namespace {

namespace fs = std::filesystem;

constexpr int kZijde = 600; // points on the page, pixels on screen (72 dpi)

fs::path UitvoerMap()
{
    const fs::path map = fs::temp_directory_path() / ("vdv-wielpdf-" + std::to_string(::getpid()));
    fs::create_directories(map);
    return map;
}

struct Vergelijking {
    double pixelAandeel;   // share of pixels whose largest channel difference exceeds 48
    double blokGemiddelde; // mean channel difference of the 6 × 6 block averages (0–255)
    double blokAandeel;    // share of blocks whose averages differ by more than 24 in a channel
};

Vergelijking Vergelijk(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Vergelijking v{1, 255, 1};
    if (x.size() != y.size()) return v;
    long anders = 0;
    for (int r = 0; r < x.height(); ++r) {
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (d > 48) ++anders;
        }
    }
    v.pixelAandeel = static_cast<double>(anders) / (x.width() * x.height());
    constexpr int blok = 6;
    double som = 0;
    long blokken = 0, blokAnders = 0;
    for (int r = 0; r + blok <= x.height(); r += blok) {
        for (int c = 0; c + blok <= x.width(); c += blok) {
            double sa[3] = {0, 0, 0}, sb[3] = {0, 0, 0};
            for (int i = 0; i < blok; ++i) {
                for (int j = 0; j < blok; ++j) {
                    const QRgb p = x.pixel(c + j, r + i), q = y.pixel(c + j, r + i);
                    sa[0] += qRed(p), sa[1] += qGreen(p), sa[2] += qBlue(p);
                    sb[0] += qRed(q), sb[1] += qGreen(q), sb[2] += qBlue(q);
                }
            }
            double grootste = 0;
            for (int k = 0; k < 3; ++k) {
                const double d = std::fabs(sa[k] - sb[k]) / (blok * blok);
                som += d;
                grootste = std::max(grootste, d);
            }
            ++blokken;
            if (grootste > 24) ++blokAnders;
        }
    }
    v.blokGemiddelde = som / (3.0 * blokken);
    v.blokAandeel = static_cast<double>(blokAnders) / blokken;
    return v;
}

pdf::PdfBytes WielAlsPdf(const WielContext& context, const EchteKaart& k)
{
    pdf::PdfDocument document;
    auto pagina = document.AddPage(pdf::PdfRectangle{0, 0, kZijde, kZijde});
    pdf::PdfCanvas canvas(*pagina);
    const auto& typefaces = *context.Lettertypen;
    const auto fonts =
        ParvekWielLettertypen::Registreer(document, *pagina, typefaces.AstroTypeface(),
                                          typefaces.SternwaldAstroTypeface(), typefaces.NotoAstroTypeface());
    EXPECT_TRUE(fonts.DejaVu && fonts.SternwaldAstro && fonts.Noto);
    ParvekWielTekenVlak vlak(canvas, 0, 0, kZijde, fonts.SternwaldAstro, fonts.DejaVu, fonts.Noto,
                             document.GetStandardFont(pdf::Standard14::Helvetica), fonts.Typefaces);
    std::vector<PlaneetHit> hits;
    ChartRenderer(context, vlak, k.settings, 0, 0, kZijde, kZijde).Render(k.data, &hits);
    canvas.Finish();
    pdf::MemoryOutputStream out;
    document.Save(out);
    return out.TakeBytes();
}

std::string Uitvoer(const std::string& opdracht, int* status = nullptr)
{
    std::string tekst;
    FILE* pijp = ::popen((opdracht + " 2>&1").c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) tekst.append(buffer, n);
    const int s = ::pclose(pijp);
    if (status) *status = WEXITSTATUS(s);
    return tekst;
}

TEST(WielPdfTest, PdfWheelRenderedByPopplerAndQtPdfLooksLikeTheScreenWheel)
{
    const WielContext context = TestContext();
    const EchteKaart k = MaakKaart({"Amsterdam", 1990, 6, 21, 12, 0, 52.37, 4.90});
    const fs::path map = UitvoerMap();

    const QImage scherm = WielBitmap::Render(context, k.data, k.settings, kZijde);
    ASSERT_TRUE(scherm.save(QString::fromStdString((map / "scherm.png").string())));

    const pdf::PdfBytes pdf = WielAlsPdf(context, k);
    const fs::path bestand = map / "wiel.pdf";
    std::ofstream(bestand, std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    int status = -1;
    const std::string check = Uitvoer("qpdf --check '" + bestand.string() + "'", &status);
    EXPECT_EQ(status, 0) << check;
    // The glyph fonts went in as subsets; the wheel's texts come back out. None of this
    // chart's points has a glyph of the program's own font, so that font is not embedded.
    const std::string lijst = Uitvoer("pdffonts '" + bestand.string() + "'");
    EXPECT_NE(lijst.find("+DejaVuSans "), std::string::npos) << lijst;
    EXPECT_EQ(lijst.find("VivorEdirezi"), std::string::npos) << lijst;
    EXPECT_EQ(lijst.find(" no "), std::string::npos) << lijst;
    const std::string tekst = Uitvoer("pdftotext '" + bestand.string() + "' -");
    for (const char* stuk : {"\u2609", "\u263D", "\u2648", "\u264B", "10", "12"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk;

    Uitvoer("pdftoppm -r 72 -png '" + bestand.string() + "' '" + (map / "poppler").string() + "'", &status);
    ASSERT_EQ(status, 0);
    const QImage poppler(QString::fromStdString((map / "poppler-1.png").string()));
    ASSERT_EQ(poppler.size(), scherm.size());

    QPdfDocument qtPdf;
    ASSERT_EQ(qtPdf.load(QString::fromStdString(bestand.string())), QPdfDocument::Error::None);
    ASSERT_EQ(qtPdf.pageCount(), 1);
    QImage qt = qtPdf.render(0, QSize(kZijde, kZijde));
    ASSERT_FALSE(qt.isNull());
    // QtPdf leaves what the page does not paint transparent; the page is white paper.
    QImage papier(qt.size(), QImage::Format_RGB32);
    papier.fill(Qt::white);
    {
        QPainter painter(&papier);
        painter.drawImage(0, 0, qt);
    }
    ASSERT_TRUE(papier.save(QString::fromStdString((map / "qtpdf.png").string())));

    const Vergelijking popplerScherm = Vergelijk(poppler, scherm);
    const Vergelijking qtScherm = Vergelijk(papier, scherm);
    const Vergelijking qtPoppler = Vergelijk(papier, poppler);
    std::printf("wheel images in %s\n", map.string().c_str());
    for (const auto& [naam, v] : {std::pair{"poppler/screen", popplerScherm}, std::pair{"QtPdf/screen", qtScherm},
                                  std::pair{"QtPdf/poppler", qtPoppler}}) {
        std::printf("%-15s pixels %.4f  block mean %.3f  blocks %.4f\n", naam, v.pixelAandeel, v.blokGemiddelde,
                    v.blokAandeel);
    }
    // The same drawing: line work and glyphs in the same places. What is left is edge
    // anti-aliasing and the hinting of small glyphs (measured: at most 0.9 % of the pixels,
    // block means 1.2 and 0.3 % of the blocks). The same wheel with its glyphs written in
    // Helvetica instead of the glyph fonts measures 2 %, 2.6 and 2.7 %.
    for (const Vergelijking& v : {popplerScherm, qtScherm, qtPoppler}) {
        EXPECT_LT(v.pixelAandeel, 0.015);
        EXPECT_LT(v.blokGemiddelde, 1.6);
        EXPECT_LT(v.blokAandeel, 0.01);
    }

    // The check sees a wheel that is out of place: the screen wheel against itself shifted
    // by four pixels fails the block comparison by far.
    const QImage verschoven = scherm.copy(4, 0, kZijde, kZijde);
    EXPECT_GT(Vergelijk(verschoven, scherm).blokAandeel, 0.01);
}

} // namespace
} // namespace vdv::test
