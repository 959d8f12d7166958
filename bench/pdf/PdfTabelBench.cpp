// The PDF writer on a report of 50 pages of tables (a header, 40 rows of six columns, ruled
// lines, text measured for right alignment) saved to memory: in the standard fonts, and with
// the text in DejaVu Sans (data/fonts) embedded as a subset.
//   build/default/bench/vdv_bench --benchmark_filter=Pdf

#include "pdf/canvas/PdfCanvas.h"
#include "pdf/core/Utf8.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/fonts/Standard14Metrics.h"
#include "pdf/io/MemoryOutputStream.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace vdv {
namespace {

// The standard fonts: Helvetica, the header in Helvetica Bold.
struct StandaardZetter {
    explicit StandaardZetter(pdf::PdfDocument& document)
        : normaal(document.GetStandardFont(pdf::Standard14::Helvetica)),
          vet(document.GetStandardFont(pdf::Standard14::HelveticaBold))
    {
    }
    // Empty because SchrijfTabelDocument calls it for whichever setter it is given; here Toon
    // passes the font itself to SetFont, so no page needs a name registered first.
    void BijPagina(const pdf::PdfPage&) {}
    // Measures with the widths of regular Helvetica only, so the result fits what Toon draws when
    // kop is false. The table asks it only for body cells, which are drawn that way.
    double Breedte(const std::string& tekst, double grootte) const
    {
        return pdf::Standard14Metrics::MeasureText(pdf::Standard14::Helvetica, tekst, grootte);
    }
    void Toon(pdf::PdfCanvas& canvas, const std::string& tekst, double grootte, bool kop, double x, double y)
    {
        canvas.BeginText()
            .SetFont(kop ? vet : normaal, grootte)
            .SetTextMatrix(1, 0, 0, 1, x, y)
            .ShowText(tekst)
            .EndText();
    }
    pdf::PdfFontResourcePtr normaal, vet;
};

std::shared_ptr<const pdf::PdfBytes> DejaVu()
{
    // Read once per process and shared by every document after that. The first call comes from
    // inside the timed loop, so the first document built also pays for the read.
    static const auto bytes = [] {
        std::ifstream in(std::string(VDV_SOURCE_DIR) + "/data/fonts/DejaVuSansAstro.ttf", std::ios::binary);
        return std::make_shared<const pdf::PdfBytes>(std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// Every text in the embedded DejaVu Sans: glyphs looked up, measured and shown by id.
struct IngebeddeZetter {
    // The document is held by reference and must outlive the setter; SchrijfTabelDocument declares
    // it first for that reason.
    explicit IngebeddeZetter(pdf::PdfDocument& doel) : document(doel), font(doel.EmbedFont(DejaVu())) {}
    // Toon selects the font by its resource name alone, so the font has to be added to each page
    // that uses it.
    void BijPagina(const pdf::PdfPage& pagina) { document.AddPageFont(pagina, *font); }
    double Breedte(const std::string& tekst, double grootte) const
    {
        return font->Embedder().MeasureText(tekst, grootte);
    }
    // The unnamed flag is the heading's: with one embedded font, headings differ only in size.
    void Toon(pdf::PdfCanvas& canvas, const std::string& tekst, double grootte, bool, double x, double y)
    {
        // The buffer is a member so that its memory is reused from text to text; without the
        // clear, earlier glyphs would be shown again.
        glyphs.clear();
        for (std::size_t i = 0; i < tekst.size();) {
            const pdf::utf8::Step step = pdf::utf8::Decode(tekst, i);
            // Advances by bytes, not characters: the en dash in "Saturnus – Zon" takes three bytes
            // and yields one glyph.
            i += step.Length;
            glyphs.push_back(static_cast<std::uint16_t>(font->Embedder().GetGlyphId(step.CodePoint)));
        }
        canvas.BeginText()
            .SetEmbeddedFont(font->ResourceName(), grootte)
            .SetTextMatrix(1, 0, 0, 1, x, y)
            .ShowGlyphs(glyphs)
            .EndText();
    }
    pdf::PdfDocument& document;
    pdf::EmbeddedFontHandlePtr font;
    std::vector<std::uint16_t> glyphs;
};

// A Zetter needs a constructor from the document, BijPagina, Breedte and Toon. Text and layout are
// the same for each, so two runs differ only in their font handling.
template <typename Zetter> std::size_t SchrijfTabelDocument(int paginas)
{
    using namespace pdf;
    PdfDocument document;
    document.Info.Title = "Transits";
    Zetter zetter(document);
    for (int p = 0; p < paginas; ++p) {
        auto page = document.AddPage();
        zetter.BijPagina(*page);
        PdfCanvas canvas(*page);
        zetter.Toon(canvas, "Transits, pagina " + std::to_string(p + 1), 14, true, 45, 800);
        canvas.SetLineWidth(0.5).SetStrokeGray(0.6);
        for (int r = 0; r < 40; ++r) {
            const double y = 770 - r * 18.0;
            canvas.MoveTo(45, y - 4).LineTo(550, y - 4).Stroke();
            for (int k = 0; k < 6; ++k) {
                const std::string cel =
                    k == 0 ? "Saturnus \xE2\x80\x93 Zon"
                           : std::to_string((p * 40 + r) * 7 % 360) + "\xC2\xB0" + std::to_string(k * 11 % 60) + "'";
                // The first column starts at 45; the others end at 130 + k * 70, so from 200 to
                // 480, and start further left the wider their text is.
                const double x = k == 0 ? 45 : 130 + k * 70 - zetter.Breedte(cel, 9);
                zetter.Toon(canvas, cel, 9, false, x, y);
            }
        }
        canvas.Finish();
    }
    MemoryOutputStream out(1 << 20);
    document.Save(out);
    return out.Bytes().size();
}

void BM_PdfTabelDocument50(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) bytes = SchrijfTabelDocument<StandaardZetter>(50);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfTabelDocument50)->Unit(benchmark::kMillisecond);

void BM_PdfTabelDocument50Ingebed(benchmark::State& state)
{
    std::size_t bytes = 0;
    // Each iteration embeds the font anew, so that work is timed along with the drawing and
    // saving.
    for (auto _ : state) bytes = SchrijfTabelDocument<IngebeddeZetter>(50);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfTabelDocument50Ingebed)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
