// The text of the printed reports: which embedded font draws each character, what is left
// out (and logged) when none has it, how lines are wrapped, and that the fonts come from the
// program's embedded resources only. Documents are read back with poppler's pdftotext and
// pdffonts.

#include "desktop/rapport/RapportTekst.h"

#include "pdf/PdfTestSupport.h"
#include "pdf/io/MemoryOutputStream.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <stdexcept>
#include <unistd.h>

namespace vdv {
namespace {

using pdf::test::PdfToText;
using pdf::test::TempFolder;

struct Proefdocument {
    pdf::PdfDocument document;
    pdf::PdfPagePtr pagina = document.AddPage();
    test::VastleggendeLogger logger;
    std::shared_ptr<OntbrekendeTekens> ontbrekend = std::make_shared<OntbrekendeTekens>();
    RapportTekst tekst;
    pdf::PdfCanvas canvas{*pagina};

    explicit Proefdocument(const RapportTekst::Bronnen& bronnen = ZonderReserve())
        : tekst(document, *pagina, logger, bronnen, ontbrekend)
    {
    }

    // The program's fonts alone, without looking among the installed ones (whose set differs
    // from machine to machine).
    static const RapportTekst::Bronnen& ZonderReserve()
    {
        static const RapportTekst::Bronnen bronnen = [] {
            RapportTekst::Bronnen b = RapportTekst::Bronnen::Ingebed();
            b.Reserve = nullptr;
            return b;
        }();
        return bronnen;
    }

    std::filesystem::path Bewaar(const TempFolder& map)
    {
        canvas.Finish();
        pdf::MemoryOutputStream uit;
        document.Save(uit);
        return map.Write("tekst.pdf", uit.TakeBytes());
    }

    std::vector<std::string> Waarschuwingen() const
    {
        std::vector<std::string> regels;
        for (const auto& r : logger.Regels())
            if (r.Niveau == "WARN") regels.push_back(r.Tekst);
        return regels;
    }
};

TEST(RapportTekstTest, ChoosesTheFontThatHasEachCharacter)
{
    Proefdocument d;
    auto& t = d.tekst;
    ASSERT_TRUE(t.Astro() && t.DejaVu() && t.Noto() && t.Vet());
    // Letters and the sign glyphs in DejaVu, bold letters in the bold face, the private-use
    // glyphs in the program's astrological font first; an emoji in none.
    EXPECT_EQ(t.KiesHandle(U'A').first, t.DejaVu().get());
    EXPECT_EQ(t.KiesHandle(U'\u2648').first, t.DejaVu().get());
    EXPECT_EQ(t.KiesHandle(U'A', RapportTekst::Rol::Vet).first, t.Vet().get());
    EXPECT_EQ(t.KiesHandle(U'\uE105').first, t.Astro().get());
    EXPECT_EQ(t.KiesHandle(U'\U0001F600').first, nullptr);
}

TEST(RapportTekstTest, NamesAndGlyphsComeBackOutOfTheFileWithoutQuestionMarks)
{
    TempFolder map;
    Proefdocument d;
    d.tekst.Teken(d.canvas, "Dvořák \u2648 \u211E 23°26'", std::nullopt, 50, 700, 12);
    d.tekst.Teken(d.canvas, "Şükrü Çelik", std::nullopt, 50, 650, 12, RapportTekst::Rol::Vet);
    d.tekst.Teken(d.canvas, "Ελένη", std::nullopt, 50, 600, 12, RapportTekst::Rol::Schuin);
    const auto bestand = d.Bewaar(map);
    const std::string tekst = PdfToText(bestand);
    EXPECT_NE(tekst.find("Dvořák ♈ ℞ 23°26'"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Şükrü Çelik"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Ελένη"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find('?'), std::string::npos) << tekst;
    EXPECT_TRUE(d.Waarschuwingen().empty());
    // Every font the page uses is embedded as a subset.
    const std::string fonts = pdf::test::Run("pdffonts " + pdf::test::Quoted(bestand)).Output;
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("+DejaVuSans-Bold"), std::string::npos) << fonts;
}

// محمد in the joined forms of Unicode's presentation-form charts (meem initial U+FEE3, hah
// medial U+FEA4, meem medial U+FEE4, dal final U+FEAA), whose DejaVu Sans advances fontTools
// gives as 1097, 1322, 1184 and 1075 of 2048 units (536 + 646 + 578 + 525 = 2285 thousandths;
// bold 619 + 721 + 670 + 578 = 2588); שרה is three letters that do not join (653 + 564 + 708 =
// 1925). Drawn from the right: the dal's glyph first in the content, the first meem's last.
TEST(RapportTekstTest, ArabicAndHebrewNamesAreJoinedDrawnFromTheRightAndReadBackInOrder)
{
    TempFolder map;
    Proefdocument d;
    auto& t = d.tekst;
    EXPECT_NEAR(t.Meet("محمد", 10), 22.85, 1e-9);
    EXPECT_NEAR(t.Meet("محمد", 10, RapportTekst::Rol::Vet), 25.88, 1e-9);
    EXPECT_NEAR(t.Meet("שרה", 10), 19.25, 1e-9);

    t.Teken(d.canvas, "محمد", std::nullopt, 50, 700, 12);
    t.Teken(d.canvas, "שרה כהן", std::nullopt, 50, 660, 12, RapportTekst::Rol::Vet);
    t.Teken(d.canvas, "Name: فاطمة علي", std::nullopt, 50, 620, 12);
    const auto bestand = d.Bewaar(map);
    // Looked up after the save: a glyph looked up by its presentation-form code point would
    // take that code point into the ToUnicode map.
    auto& dejaVu = t.DejaVu()->Embedder();
    char verwacht[40];
    std::snprintf(verwacht, sizeof verwacht, "<%04X%04X%04X%04X> Tj", dejaVu.GetGlyphId(0xFEAA),
                  dejaVu.GetGlyphId(0xFEE4), dejaVu.GetGlyphId(0xFEA4), dejaVu.GetGlyphId(0xFEE3));
    ASSERT_TRUE(d.pagina->Content());
    const std::string inhoud = pdf::test::Text(*d.pagina->Content());
    EXPECT_NE(inhoud.find(verwacht), std::string::npos) << inhoud;

    const std::string tekst = PdfToText(bestand);
    for (const char* stuk : {"محمد", "שרה כהן", "Name:", "فاطمة علي"})
        EXPECT_NE(tekst.find(stuk), std::string::npos) << stuk << " in\n" << tekst;
    EXPECT_TRUE(d.Waarschuwingen().empty());
}

TEST(RapportTekstTest, ACharacterNoFontHasIsLeftOutAndLogged)
{
    TempFolder map;
    Proefdocument d;
    const double ab = d.tekst.Meet("ab", 10);
    // The missing character takes no room: the measured width is that of the rest.
    EXPECT_DOUBLE_EQ(d.tekst.Meet("a\U0001F600b", 10), ab);
    d.tekst.Teken(d.canvas, "a\U0001F600b", std::nullopt, 50, 700, 10);
    // A high surrogate written as UTF-8 (as a broken UTF-16 conversion leaves it) at the end.
    d.tekst.Teken(d.canvas, "cd\xED\xA0\xBD", std::nullopt, 50, 680, 10);
    const std::string tekst = PdfToText(d.Bewaar(map));
    EXPECT_NE(tekst.find("ab"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("cd"), std::string::npos) << tekst;
    EXPECT_EQ(d.Waarschuwingen(),
              (std::vector<std::string>{
                  "[ParvekPdf] Geen glyph voor U+1F600 in de embedded fonts \u2014 teken weggelaten uit de PDF",
                  "[ParvekPdf] Losse surrogaat U+D83D overgeslagen (misvormde UTF-16)"}));
}

// A name in a script the program's fonts lack takes a font installed on the system (here the
// CJK font that scripts/bootstrap installs, found through fontconfig), embedded as a subset
// beside the program's fonts, which keep the characters they have. A character that no
// installed font has either is left out and handed to the screen's list.
TEST(RapportTekstTest, CharactersTheProgramsFontsLackComeFromAnInstalledFont)
{
    TempFolder map;
    Proefdocument d(RapportTekst::Bronnen::Ingebed());
    // U+0860 (a Mandaic letter) is in no font the machine has.
    d.tekst.Teken(d.canvas, "王芳 Wang ♈ ࡠ", std::nullopt, 50, 700, 12);
    d.tekst.Teken(d.canvas, "芳", std::nullopt, 50, 680, 12, RapportTekst::Rol::Vet);
    EXPECT_EQ(d.tekst.KiesHandle(U'W').first, d.tekst.DejaVu().get());
    ASSERT_EQ(d.tekst.Reserves().size(), 1u);
    EXPECT_EQ(d.tekst.KiesHandle(U'王').first, d.tekst.Reserves().front().get());
    const auto bestand = d.Bewaar(map);
    const std::string tekst = PdfToText(bestand);
    EXPECT_NE(tekst.find("王芳 Wang ♈"), std::string::npos) << tekst;
    const std::string fonts = pdf::test::Run("pdffonts " + pdf::test::Quoted(bestand)).Output;
    EXPECT_TRUE(
        std::regex_search(fonts, std::regex("[A-Z]{6}\\+WenQuanYiMicroHei +CID TrueType +Identity-H +yes yes yes")))
        << fonts;
    // The subset holds the two characters' outlines, not the 5 MB face (the tables other than
    // the outlines, its large character map and metrics among them, stay whole).
    EXPECT_LT(std::filesystem::file_size(bestand), 1'000'000u);
    const auto check = pdf::test::QpdfCheck(bestand);
    EXPECT_EQ(check.ExitCode, 0) << check.Output;
    EXPECT_EQ(d.ontbrekend->Tekst(), "ࡠ");
    EXPECT_EQ(d.Waarschuwingen(),
              (std::vector<std::string>{
                  "[ParvekPdf] Geen glyph voor U+0860 in de embedded fonts \u2014 teken weggelaten uit de PDF"}));
}

TEST(RapportTekstTest, WithoutAnInstalledFontTheCharactersAreNamed)
{
    TempFolder map;
    RapportTekst::Bronnen geenReserve = RapportTekst::Bronnen::Ingebed();
    int gevraagd = 0;
    geenReserve.Reserve = [&gevraagd](char32_t) -> std::shared_ptr<const pdf::PdfBytes> {
        ++gevraagd;
        return nullptr;
    };
    Proefdocument d(geenReserve);
    d.tekst.Teken(d.canvas, "王芳 Wang", std::nullopt, 50, 700, 12);
    d.tekst.Teken(d.canvas, "王", std::nullopt, 50, 680, 12);
    EXPECT_EQ(gevraagd, 2); // each character asked once per document
    EXPECT_EQ(d.ontbrekend->Tekst(), "王 芳");
    const std::string tekst = PdfToText(d.Bewaar(map));
    EXPECT_NE(tekst.find("Wang"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("王"), std::string::npos) << tekst;
}

TEST(RapportTekstTest, WrapsAtSpacesAndNeverSplitsAWord)
{
    Proefdocument d;
    auto& t = d.tekst;
    const double smal = t.Meet("Jupiter", 10) + 1; // narrower than any two words
    EXPECT_EQ(t.AfbreekRegels("Mars  Venus Jupiter", smal, 10), (std::vector<std::string>{"Mars", "Venus", "Jupiter"}));
    EXPECT_EQ(t.AfbreekRegels("Mars Venus Jupiter", 1000, 10), (std::vector<std::string>{"Mars Venus Jupiter"}));
    EXPECT_EQ(t.AfbreekRegels("Ophiuchus", 5, 10), (std::vector<std::string>{"Ophiuchus"}));
    EXPECT_TRUE(t.AfbreekRegels("", 100, 10).empty());
    EXPECT_TRUE(t.AfbreekRegels("   ", 100, 10).empty());
}

TEST(RapportTekstTest, AFontThatFailsIsLoggedAndLeftOutWithoutLookingOnDisk)
{
    // A real copy of the font where a search through the program's parent folders for a
    // source tree would find it; the report must not take it.
    char eigen[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", eigen, sizeof eigen - 1), 0);
    const std::filesystem::path assets =
        std::filesystem::path(eigen).parent_path() / "src" / "Vededuvezi.Rendering" / "Assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy_file(std::string(VDV_SOURCE_DIR) + "/data/fonts/SternwaldAstro.ttf",
                               assets / "SternwaldAstro.ttf", std::filesystem::copy_options::overwrite_existing);

    RapportTekst::Bronnen bronnen = RapportTekst::Bronnen::Ingebed();
    bronnen.Astro = []() -> std::shared_ptr<const pdf::PdfBytes> { throw std::runtime_error("bron ontbreekt"); };
    bronnen.Noto = [] { return std::make_shared<const pdf::PdfBytes>(pdf::PdfBytes{'n', 'o', 'p', 'e'}); };
    TempFolder map;
    Proefdocument d(bronnen);
    EXPECT_EQ(d.tekst.Astro(), nullptr);
    EXPECT_EQ(d.tekst.Noto(), nullptr);
    ASSERT_TRUE(d.tekst.DejaVu());
    const auto w = d.Waarschuwingen();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], "[ParvekPdf] SternwaldAstro.ttf: bron ontbreekt");
    EXPECT_EQ(w[1].rfind("[ParvekPdf] NotoSansSymbols2-Regular.ttf: ", 0), 0u) << w[1];
    // The private-use glyph now has no font: it is left out, the letters still print.
    d.tekst.Teken(d.canvas, "Sol \uE105", std::nullopt, 50, 700, 12);
    const auto bestand = d.Bewaar(map);
    const std::string fonts = pdf::test::Run("pdffonts " + pdf::test::Quoted(bestand)).Output;
    EXPECT_EQ(fonts.find("VivorEdirezi"), std::string::npos) << fonts;
    EXPECT_NE(PdfToText(bestand).find("Sol"), std::string::npos);
    std::filesystem::remove_all(assets.parent_path());
    std::error_code ec;
    std::filesystem::remove(assets.parent_path().parent_path(), ec); // only when empty
}

TEST(RapportTekstTest, WithoutAnyEmbeddedFontTheStandardFontsWrite)
{
    const RapportTekst::Bronnen geen{};
    TempFolder map;
    Proefdocument d(geen);
    EXPECT_FALSE(d.tekst.HeeftEmbeddedFont());
    EXPECT_EQ(d.Waarschuwingen().size(), 4u);
    d.tekst.Teken(d.canvas, "Saturn", std::nullopt, 50, 700, 12, RapportTekst::Rol::Vet);
    EXPECT_GT(d.tekst.Meet("Saturn", 12), 30.0);
    const auto bestand = d.Bewaar(map);
    EXPECT_NE(PdfToText(bestand).find("Saturn"), std::string::npos);
    EXPECT_NE(pdf::test::Run("pdffonts " + pdf::test::Quoted(bestand)).Output.find("Helvetica-Bold"),
              std::string::npos);
}

} // namespace
} // namespace vdv
