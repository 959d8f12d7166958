/*
 * Draws lines, text and ring segments through a ParvekWielTekenVlak and checks the PDF operators
 * that come out. The first tests use a Vlak fixture whose page height, offsets and font are fixed,
 * so expected coordinates can be worked out by hand: page x is 45 plus x, page y is 842 minus 100
 * minus y. Drawing comes first, then the canvas is finished, and the text of the content stream is
 * searched or compared. The last test goes further: it saves a whole document, has pdftoppm turn
 * it into a grey image and looks at single pixels.
 */
#include "pdfwiel/ParvekWielTekenVlak.h"

#include "pdf/document/PdfDocument.h"
#include "pdf/fonts/Standard14Metrics.h"
#include "pdf/io/MemoryOutputStream.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace vdv {
namespace {

using pdf::PdfCanvas;
using pdf::PdfPage;
using pdf::PdfRectangle;

// The declaration order matters: canvas takes page and vlak takes canvas, and members are
// initialised from top to bottom. The three null pointers stand where embedded fonts could go, so
// text falls to the Helvetica resource named F1.
struct Vlak {
    PdfPage page{PdfRectangle::A4};
    PdfCanvas canvas{page};
    ParvekWielTekenVlak vlak{
        canvas,  45,      100,     842,
        nullptr, nullptr, nullptr, std::make_shared<const pdf::PdfFontResource>("F1", pdf::Standard14::Helvetica)};
    std::string Inhoud()
    {
        // Finish closes the canvas, so Inhoud is called after the last drawing call. Tests that
        // search the content several times keep the string.
        const auto bytes = canvas.Finish();
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST(ParvekWielTekenVlakTest, DrawingCoordinatesLandOnThePageFromItsTopLeft)
{
    Vlak v;
    // The end point (10, 20) becomes (45 + 10, 742 − 20) = (55, 722): y grows downwards in drawing
    // units and upwards on the page.
    v.vlak.TekenLijn({0, 0}, {10, 20}, WielVerf::Streek(0xFF000000, 1));
    // (0, 0) at X offset 45, Y offset 100 on an 842-point page: (45, 842 − 100).
    EXPECT_NE(v.Inhoud().find("45 742 m\n55 722 l\nS\n"), std::string::npos);
}

TEST(ParvekWielTekenVlakTest, TransformStackMovesAlongTheRotatedAxes)
{
    Vlak v;
    v.vlak.HerstelStaat(); // the first state is never removed
    EXPECT_EQ(v.vlak.HuidigeStaat(), TransformStaat{});
    // The rotation made between saving and restoring must vanish with the restored state.
    v.vlak.BewaarStaat();
    v.vlak.RoteerGraden(30);
    v.vlak.HerstelStaat();
    EXPECT_EQ(v.vlak.HuidigeStaat().RotatieGraden, 0.0f);

    // After a quarter turn the local x axis points down the page, so a move of (10, 0) becomes
    // (10·cos 90°, 10·sin 90°) = (0, 10). The comparison is approximate because the cosine of 90°
    // is not exactly zero in floating point.
    v.vlak.RoteerGraden(90);
    v.vlak.Verplaats(10, 0); // 10 units down the page
    EXPECT_NEAR(v.vlak.HuidigeStaat().Tx, 0.0f, 1e-5f);
    EXPECT_NEAR(v.vlak.HuidigeStaat().Ty, 10.0f, 1e-5f);
    v.vlak.TekenTekst("Ab", 0, 0, TekstUitlijning::Links, WielFont{.Grootte = 12}, WielVerf::Vulling(0xFF102030));
    const std::string inhoud = v.Inhoud();
    // Text matrix (cos φ, sin φ, −sin φ, cos φ) with φ = −90°: (0, −1, 1, 0), at (45, 732).
    std::smatch tm;
    // The six numbers are captured and compared with a tolerance, since rounding may leave a tiny
    // value where an exact zero is meant. The ASSERT stops the test before tm is read without a
    // match.
    ASSERT_TRUE(
        std::regex_search(inhoud, tm, std::regex(R"(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) Tm)")));
    EXPECT_NEAR(std::stod(tm[1]), 0, 1e-4);
    EXPECT_NEAR(std::stod(tm[2]), -1, 1e-4);
    EXPECT_NEAR(std::stod(tm[3]), 1, 1e-4);
    EXPECT_NEAR(std::stod(tm[4]), 0, 1e-4);
    EXPECT_NEAR(std::stod(tm[5]), 45, 1e-3);
    EXPECT_NEAR(std::stod(tm[6]), 732, 1e-3);
    EXPECT_NE(inhoud.find("/F1 12 Tf"), std::string::npos);
    EXPECT_NE(inhoud.find("(Ab) Tj"), std::string::npos);
    EXPECT_EQ(v.page.StandardFontUses().size(), 1u);
}

TEST(ParvekWielTekenVlakTest, RingSegmentWithNegativeSweepCoversTheSameArc)
{
    Vlak a;
    Vlak b;
    const auto verf = WielVerf::Vulling(0x80FF0000);
    // Start 30 with sweep −20 runs back to 10, which is the arc from 10 with sweep 20. Comparing
    // the whole streams asks for the same path in the same order, not merely the same area.
    a.vlak.TekenRingSegment(100, 100, 40, 60, 30, -20, verf);
    b.vlak.TekenRingSegment(100, 100, 40, 60, 10, 20, verf);
    EXPECT_EQ(a.Inhoud(), b.Inhoud());

    Vlak lijn;
    // A style of both line and fill still gives no fill for a ring segment. The missing l operator
    // shows that no straight sides join the inner and outer arc.
    lijn.vlak.TekenRingSegment(100, 100, 40, 60, 10, 20,
                               WielVerf{.Kleur = 0xFF0000FF, .Stijl = VerfStijl::LijnEnVullen});
    const std::string inhoud = lijn.Inhoud();
    EXPECT_EQ(inhoud.find(" f\n"), std::string::npos); // only the stroked outer arc
    EXPECT_EQ(inhoud.find(" l\n"), std::string::npos);
    EXPECT_NE(inhoud.find("\nS\n"), std::string::npos);
}

TEST(ParvekWielTekenVlakTest, DashesAndAlphaAreSetAndClearedAroundEachFigure)
{
    Vlak v;
    const float streepjes[] = {4, 2};
    v.vlak.TekenLijn({0, 0}, {1, 1}, WielVerf::Streek(0x80000000, 0.5f), streepjes);
    v.vlak.TekenLijn({0, 0}, {1, 1}, WielVerf::Streek(0xFF000000, 0.5f));
    const std::string inhoud = v.Inhoud();
    // The dash pattern is reset right after its stroke, so the second line, drawn without dashes,
    // carries no d operator at all. GS2 is the opaque state: it ends both figures and also serves
    // as the second line's own state, so the alpha of one figure cannot reach the next.
    EXPECT_EQ(inhoud, "0 0 0 RG\n/GS1 gs\n0.5 w\n0 J\n[4 2] 0 d\n45 742 m\n46 741 l\nS\n[] 0 d\n/GS2 gs\n"
                      "0 0 0 RG\n/GS2 gs\n0.5 w\n0 J\n45 742 m\n46 741 l\nS\n/GS2 gs\n");
    // Alpha 0x80 is 128, and 128 / 255 = 0.50196.
    EXPECT_EQ(std::string(v.page.ExtGStates().Get("GS1")->ToString()), "<<\n/CA 0.50196\n>>");
}

TEST(ParvekWielTekenVlakTest, TextWithoutEmbeddedFontsIsHelveticaCentredOnItsWidth)
{
    Vlak v;
    const WielFont font{.Grootte = 10};
    EXPECT_EQ(v.vlak.MeetTekst("", font), 0.0f);
    // Helvetica widths are in thousandths of the font size: A is 667 and W is 944, so at size 10
    // the text measures 16.11.
    EXPECT_FLOAT_EQ(v.vlak.MeetTekst("AW", font), static_cast<float>((667 + 944) / 1000.0 * 10));
    v.vlak.TekenTekst("", 0, 0, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000));
    // Empty text writes nothing, not even a colour or font operator.
    EXPECT_EQ(v.Inhoud(), "");
    // The canvas of v is already finished, so the next drawing needs a new one.
    Vlak w;
    w.vlak.TekenTekst("AW", 100, 0, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000));
    // Centred: x = 100 − 16.11 / 2 = 91.945 (in single precision), plus the X offset 45.
    EXPECT_NE(w.Inhoud().find("1 0 0 1 136.945"), std::string::npos) << w.Inhoud();
}

// A small wheel-like figure drawn through the surface, saved and rendered by poppler: the
// page must not be blank where the figure is and must be blank far from it.
TEST(ParvekWielTekenVlakTest, DrawnFigureRendersWithPdftoppm)
{
    // The page and the font come from the document here, because this test saves a complete file
    // instead of reading one content stream.
    pdf::PdfDocument document;
    auto page = document.AddPage();
    PdfCanvas canvas(*page);
    ParvekWielTekenVlak vlak(canvas, 45, 100, 842, nullptr, nullptr, nullptr,
                             document.GetStandardFont(pdf::Standard14::Helvetica));
    vlak.TekenCirkel(250, 250, 200, WielVerf::Streek(0xFF000000, 3));
    // Twelve segments of 30 degrees close the ring between radius 160 and 200, in alternating
    // colours.
    for (int i = 0; i < 12; ++i) {
        vlak.TekenRingSegment(250, 250, 160, 200, i * 30.0f, 30, WielVerf::Vulling(i % 2 ? 0xFFE04040 : 0xFF4040E0));
    }
    vlak.TekenTekst("Asc", 250, 250, TekstUitlijning::Midden, WielFont{.Grootte = 24}, WielVerf::Vulling(0xFF000000));
    canvas.Finish();
    pdf::MemoryOutputStream out;
    document.Save(out);
    const auto folder = std::filesystem::temp_directory_path() / ("vdv-pdfwiel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "wiel.pdf";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before pdftoppm opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
    const std::string command =
        "pdftoppm -r 36 -gray '" + file.string() + "' '" + (folder / "wiel").string() + "' 2>&1";
    // This also fails when pdftoppm is not installed, as the shell then returns a nonzero status.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream pgm(folder / "wiel-1.pgm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    pgm >> magic >> width >> height >> maximum;
    // In a binary PGM exactly one whitespace character separates the maximum from the pixels. It
    // is skipped as a single byte, because a pixel may itself have the value of a whitespace
    // character.
    pgm.get();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height));
    pgm.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // If the image could not be opened, magic is still empty and the test ends here, before a
    // pixel is looked up.
    ASSERT_EQ(magic, "P5");
    // At 36 dpi one pixel is two points. The ring's band runs from drawing y 50 to 90 above the
    // centre, 150 to 190 points below the page top (Y offset 100), pixels 75 to 95; drawing x 250
    // is page x 295, pixel 147. The page corner stays white.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; };
    // The limit of 200 holds for both segment colours: in grey the red is roughly 112 and the blue
    // roughly 82, so it does not matter which of them covers this pixel.
    EXPECT_LT(at(147, 85), 200);
    EXPECT_EQ(at(width - 3, height - 3), 255);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vdv
