// The wheel surface's text in the embedded glyph fonts of data/fonts. Glyph ids and
// advances below are those of the font files as fontTools reads them: DejaVu Sans (2048 units
// per em) 'A' 36 advancing 1401, 'B' 37 / 1405, 's' 86 / 1067, 'c' 70 / 1126; SternwaldAstro
// (1000 units) U+E101 glyph 4 / 1000; Noto Sans Symbols 2 (1000 units) U+2BF0 glyph 2659.

#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielLettertypen.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "support/VastleggendeLogger.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <unistd.h>

namespace vdv {
namespace {

std::shared_ptr<const std::vector<std::uint8_t>> FontFile(const char* name)
{
    std::ifstream in(std::string(VDV_SOURCE_DIR) + "/data/fonts/" + name, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

class BestandTypeface final : public WielTypeface {
public:
    explicit BestandTypeface(std::shared_ptr<const std::vector<std::uint8_t>> data) : WielTypeface(std::move(data)) {}
    std::string Familienaam() const override { return "test"; }
    int GlyphAantal() const override { return 0; }
    bool HeeftGlyph(char32_t) const override { return false; }
};

const auto kAstro = std::make_shared<BestandTypeface>(FontFile("DejaVuSansAstro.ttf"));
const auto kSternwald = std::make_shared<BestandTypeface>(FontFile("SternwaldAstro.ttf"));
const auto kNoto = std::make_shared<BestandTypeface>(FontFile("NotoSansSymbols2-Regular.ttf"));

struct Pagina {
    explicit Pagina(std::shared_ptr<OntbrekendeGlyphMelder> m = nullptr) : melder(std::move(m)) {}
    std::shared_ptr<OntbrekendeGlyphMelder> melder;
    pdf::PdfDocument document;
    pdf::PdfPagePtr page = document.AddPage();
    pdf::PdfCanvas canvas{*page};
    ParvekWielLettertypen fonts = ParvekWielLettertypen::Registreer(document, *page, kAstro, kSternwald, kNoto);
    ParvekWielTekenVlak vlak{canvas,
                             45,
                             100,
                             842,
                             fonts.SternwaldAstro,
                             fonts.DejaVu,
                             fonts.Noto,
                             document.GetStandardFont(pdf::Standard14::Helvetica),
                             fonts.Typefaces,
                             melder};
    std::string Inhoud()
    {
        const auto bytes = canvas.Finish();
        return std::string(bytes.begin(), bytes.end());
    }
};

// The text objects of a content stream: (font resource, x, y, glyph hex).
struct TekstObject {
    std::string font;
    double x, y;
    std::string glyphs;
};

std::vector<TekstObject> TekstObjecten(const std::string& inhoud)
{
    std::vector<TekstObject> objecten;
    const std::regex object(
        R"(BT\n/(\w+) [\d.]+ Tf\n[-\d.]+ [-\d.]+ [-\d.]+ [-\d.]+ ([-\d.]+) ([-\d.]+) Tm\n<([0-9A-F]*)> Tj\nET)");
    for (auto it = std::sregex_iterator(inhoud.begin(), inhoud.end(), object); it != std::sregex_iterator(); ++it) {
        objecten.push_back({(*it)[1], std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    }
    return objecten;
}

TEST(ParvekWielTekenVlakFontsTest, EachFontRunIsOneTextObjectAtTheAdvanceSoFar)
{
    // Whatever typeface the renderer asks for, the private-use character comes from
    // SternwaldAstro and the letters from DejaVu.
    for (const auto& typeface : std::vector<std::shared_ptr<const WielTypeface>>{nullptr, kAstro, kSternwald, kNoto}) {
        Pagina p;
        ASSERT_TRUE(p.fonts.DejaVu && p.fonts.SternwaldAstro && p.fonts.Noto);
        p.vlak.TekenTekst("\uE101Asc", 100, 200, TekstUitlijning::Links, WielFont{typeface, 12},
                          WielVerf::Vulling(0xFF000000));
        const auto objecten = TekstObjecten(p.Inhoud());
        ASSERT_EQ(objecten.size(), 2u);
        EXPECT_EQ(objecten[0].font, p.fonts.SternwaldAstro->ResourceName());
        EXPECT_EQ(objecten[0].glyphs, "0004");
        EXPECT_DOUBLE_EQ(objecten[0].x, 145); // X offset 45 + 100
        EXPECT_DOUBLE_EQ(objecten[0].y, 542); // 842 − (100 + 200)
        EXPECT_EQ(objecten[1].font, p.fonts.DejaVu->ResourceName());
        EXPECT_EQ(objecten[1].glyphs, "002400560046");
        EXPECT_NEAR(objecten[1].x, 145 + 12, 1e-4); // after 1000 of 1000 units at 12 points
    }
    Pagina noto;
    noto.vlak.TekenTekst("\u2BF0", 0, 0, TekstUitlijning::Links, WielFont{kNoto, 10}, WielVerf::Vulling(0xFF000000));
    const auto objecten = TekstObjecten(noto.Inhoud());
    ASSERT_EQ(objecten.size(), 1u);
    EXPECT_EQ(objecten[0].font, noto.fonts.Noto->ResourceName());
    EXPECT_EQ(objecten[0].glyphs, "0A63");
}

TEST(ParvekWielTekenVlakFontsTest, ACharacterNoFontHasIsLeftOutReportedOnceAndTakesNoWidth)
{
    // A reporter of the test's own: what it logs depends on nothing else the process did.
    auto logger = std::make_shared<test::VastleggendeLogger>();
    auto melder = std::make_shared<OntbrekendeGlyphMelder>(logger);
    const WielFont font{nullptr, 10};
    // U+0378 is unassigned; none of the three fonts has it.
    Pagina p(melder);
    // 'A' 1401 → 684 and 'B' 1405 → 686 thousandths of an em; at 10 points 13.70.
    EXPECT_FLOAT_EQ(p.vlak.MeetTekst("A\u0378B", font), 13.70f);
    EXPECT_FLOAT_EQ(p.vlak.MeetTekst("As\uE101", WielFont{nullptr, 12}), (684 + 521) / 1000.0f * 12 + 12);
    p.vlak.TekenTekst("A\u0378B", 100, 0, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000));
    p.vlak.TekenTekst("\u0378", 100, 0, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000));
    const auto objecten = TekstObjecten(p.Inhoud());
    // Centred on 13.70: from 100 − 6.85, plus the X offset; 'B' follows 'A' in the same run,
    // as if the missing character were not there.
    ASSERT_EQ(objecten.size(), 1u);
    EXPECT_NEAR(objecten[0].x, 45 + 100 - 6.85, 1e-4);
    EXPECT_EQ(objecten[0].glyphs, "00240025");
    // Another page with the same reporter does not report it again; one with a reporter of
    // its own does.
    Pagina nogEens(melder);
    nogEens.vlak.TekenTekst("\u0378", 0, 0, TekstUitlijning::Links, font, WielVerf::Vulling(0xFF000000));
    const std::string bericht =
        "WARN [ParvekPdf] Geen glyph voor U+0378 in de embedded fonts \u2014 teken weggelaten uit de PDF";
    EXPECT_EQ(logger->Lijnen(), std::vector<std::string>{bericht});
    ASSERT_EQ(logger->Regels().size(), 1u);
    EXPECT_NE(logger->Regels()[0].Lid.find("MeldOntbrekendeGlyph"), std::string::npos) << logger->Regels()[0].Lid;
    auto anderLogger = std::make_shared<test::VastleggendeLogger>();
    Pagina ander(std::make_shared<OntbrekendeGlyphMelder>(anderLogger));
    ander.vlak.TekenTekst("\u0378", 0, 0, TekstUitlijning::Links, font, WielVerf::Vulling(0xFF000000));
    EXPECT_EQ(anderLogger->Lijnen(), std::vector<std::string>{bericht});
}

// محمد on the wheel: the joined forms of Unicode's presentation-form charts (dal final U+FEAA,
// meem medial U+FEE4, hah medial U+FEA4, meem initial U+FEE3 from left to right), whose
// DejaVu Sans advances (fontTools: 1075, 1184, 1322, 1097 of 2048) make 2285 thousandths, so
// 22.85 at 10 points; centred on 100 it starts at 100 − 11.425. Turned by 90° the run runs
// down the page from the same start.
TEST(ParvekWielTekenVlakFontsTest, AnArabicNameIsJoinedAndDrawnFromTheRight)
{
    Pagina p;
    const WielFont font{nullptr, 10};
    EXPECT_NEAR(p.vlak.MeetTekst("محمد", font), 22.85f, 1e-4);
    p.vlak.TekenTekst("محمد", 100, 0, TekstUitlijning::Midden, font, WielVerf::Vulling(0xFF000000));
    p.vlak.BewaarStaat();
    p.vlak.RoteerGraden(90);
    p.vlak.TekenTekst("محمد", 0, 0, TekstUitlijning::Links, font, WielVerf::Vulling(0xFF000000));
    p.vlak.HerstelStaat();
    auto& dejaVu = p.fonts.DejaVu->Embedder();
    char glyphs[20];
    std::snprintf(glyphs, sizeof glyphs, "%04X%04X%04X%04X", dejaVu.GetGlyphId(0xFEAA), dejaVu.GetGlyphId(0xFEE4),
                  dejaVu.GetGlyphId(0xFEA4), dejaVu.GetGlyphId(0xFEE3));
    const auto objecten = TekstObjecten(p.Inhoud());
    ASSERT_EQ(objecten.size(), 2u);
    EXPECT_EQ(objecten[0].glyphs, glyphs);
    EXPECT_NEAR(objecten[0].x, 45 + 100 - 11.425, 1e-4);
    EXPECT_EQ(objecten[1].glyphs, glyphs);
    EXPECT_NEAR(objecten[1].x, 45, 1e-4);
    EXPECT_NEAR(objecten[1].y, 842 - 100, 1e-4);
}

TEST(ParvekWielTekenVlakFontsTest, FontsThatCannotBeEmbeddedAreLeftOut)
{
    pdf::PdfDocument document;
    auto page = document.AddPage();
    const auto zonderBestand = std::make_shared<BestandTypeface>(nullptr);
    const auto kapot = std::make_shared<BestandTypeface>(std::make_shared<const std::vector<std::uint8_t>>(40, 0));
    const auto fonts = ParvekWielLettertypen::Registreer(document, *page, zonderBestand, kapot, kNoto);
    EXPECT_FALSE(fonts.DejaVu);
    EXPECT_FALSE(fonts.SternwaldAstro);
    ASSERT_TRUE(fonts.Noto);
    EXPECT_EQ(fonts.Typefaces.Noto, kNoto);
    // The same file again on a second page: the same embedder.
    auto tweede = document.AddPage();
    EXPECT_EQ(ParvekWielLettertypen::Registreer(document, *tweede, nullptr, nullptr, kNoto).Noto, fonts.Noto);
}

// A figure with text in all three fonts, saved and checked with qpdf and poppler.
TEST(ParvekWielTekenVlakFontsTest, WrittenPageListsTheSubsetsAndGivesItsTextBack)
{
    Pagina p;
    p.vlak.TekenCirkel(250, 250, 200, WielVerf::Streek(0xFF000000, 2));
    p.vlak.TekenTekst("Asc 12\u00B034'", 250, 250, TekstUitlijning::Midden, WielFont{nullptr, 14},
                      WielVerf::Vulling(0xFF202020));
    p.vlak.TekenTekst("\uE101", 250, 300, TekstUitlijning::Midden, WielFont{kSternwald, 14},
                      WielVerf::Vulling(0xFF800000));
    p.vlak.TekenTekst("\u2BF0", 250, 350, TekstUitlijning::Midden, WielFont{kNoto, 14}, WielVerf::Vulling(0xFF000080));
    p.canvas.Finish();
    pdf::MemoryOutputStream out;
    p.document.Save(out);
    const auto map = std::filesystem::temp_directory_path() /
                     ("vdv-pdfwiel-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(map);
    const auto bestand = map / "wiel.pdf";
    std::ofstream(bestand, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
    const auto uitvoer = [](const std::string& opdracht) {
        std::string tekst;
        FILE* pijp = ::popen((opdracht + " 2>&1").c_str(), "r");
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) tekst.append(buffer, n);
        const int status = ::pclose(pijp);
        return std::make_pair(WEXITSTATUS(status), tekst);
    };
    const auto [check, checkTekst] = uitvoer("qpdf --check '" + bestand.string() + "'");
    EXPECT_EQ(check, 0) << checkTekst;
    const std::string lijst = uitvoer("pdffonts '" + bestand.string() + "'").second;
    for (const char* naam : {"DejaVuSans", "VivorEdirezi-Regular", "NotoSansSymbols2-Regular"}) {
        EXPECT_TRUE(std::regex_search(
            lijst, std::regex(std::string("[A-Z]{6}\\+") + naam + " +CID TrueType +Identity-H +yes yes yes")))
            << lijst;
    }
    const std::string tekst = uitvoer("pdftotext '" + bestand.string() + "' -").second;
    for (const char* stuk : {"Asc 12\u00B034'", "\uE101", "\u2BF0"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << tekst;
    std::filesystem::remove_all(map);
}

} // namespace
} // namespace vdv
