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

std::size_t SchrijfTabelDocument(int paginas)
{
    using namespace pdf;
    PdfDocument document;
    document.Info.Title = "Transits";
    const auto normaal = document.GetStandardFont(Standard14::Helvetica);
    const auto vet = document.GetStandardFont(Standard14::HelveticaBold);
    for (int p = 0; p < paginas; ++p) {
        auto page = document.AddPage();
        PdfCanvas canvas(*page);
        canvas.BeginText()
            .SetFont(vet, 14)
            .SetTextMatrix(1, 0, 0, 1, 45, 800)
            .ShowText("Transits, pagina " + std::to_string(p + 1))
            .EndText();
        canvas.SetLineWidth(0.5).SetStrokeGray(0.6);
        for (int r = 0; r < 40; ++r) {
            const double y = 770 - r * 18.0;
            canvas.MoveTo(45, y - 4).LineTo(550, y - 4).Stroke();
            for (int k = 0; k < 6; ++k) {
                const std::string cel =
                    k == 0 ? "Saturnus \xE2\x80\x93 Zon"
                           : std::to_string((p * 40 + r) * 7 % 360) + "\xC2\xB0" + std::to_string(k * 11 % 60) + "'";
                const double breedte = Standard14Metrics::MeasureText(Standard14::Helvetica, cel, 9);
                const double x = k == 0 ? 45 : 130 + k * 70 - breedte;
                canvas.BeginText().SetFont(normaal, 9).SetTextMatrix(1, 0, 0, 1, x, y).ShowText(cel).EndText();
            }
        }
        canvas.Finish();
    }
    MemoryOutputStream out(1 << 20);
    document.Save(out);
    return out.Bytes().size();
}

std::shared_ptr<const pdf::PdfBytes> DejaVu()
{
    static const auto bytes = [] {
        std::ifstream in(std::string(VDV_SOURCE_DIR) + "/data/fonts/DejaVuSansAstro.ttf", std::ios::binary);
        return std::make_shared<const pdf::PdfBytes>(std::istreambuf_iterator<char>(in),
                                                     std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The same report with every text in the embedded font: glyphs looked up, measured and shown.
std::size_t SchrijfTabelDocumentIngebed(int paginas)
{
    using namespace pdf;
    PdfDocument document;
    document.Info.Title = "Transits";
    const auto font = document.EmbedFont(DejaVu());
    auto& embedder = font->Embedder();
    std::vector<std::uint16_t> glyphs;
    const auto toon = [&](PdfCanvas& canvas, const std::string& tekst, double grootte, double x, double y) {
        glyphs.clear();
        for (std::size_t i = 0; i < tekst.size();) {
            const utf8::Step step = utf8::Decode(tekst, i);
            i += step.Length;
            glyphs.push_back(static_cast<std::uint16_t>(embedder.GetGlyphId(step.CodePoint)));
        }
        canvas.BeginText()
            .SetEmbeddedFont(font->ResourceName(), grootte)
            .SetTextMatrix(1, 0, 0, 1, x, y)
            .ShowGlyphs(glyphs)
            .EndText();
    };
    for (int p = 0; p < paginas; ++p) {
        auto page = document.AddPage();
        document.AddPageFont(*page, *font);
        PdfCanvas canvas(*page);
        toon(canvas, "Transits, pagina " + std::to_string(p + 1), 14, 45, 800);
        canvas.SetLineWidth(0.5).SetStrokeGray(0.6);
        for (int r = 0; r < 40; ++r) {
            const double y = 770 - r * 18.0;
            canvas.MoveTo(45, y - 4).LineTo(550, y - 4).Stroke();
            for (int k = 0; k < 6; ++k) {
                const std::string cel =
                    k == 0 ? "Saturnus \xE2\x80\x93 Zon"
                           : std::to_string((p * 40 + r) * 7 % 360) + "\xC2\xB0" + std::to_string(k * 11 % 60) + "'";
                const double breedte = embedder.MeasureText(cel, 9);
                toon(canvas, cel, 9, k == 0 ? 45 : 130 + k * 70 - breedte, y);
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
    for (auto _ : state) bytes = SchrijfTabelDocument(50);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfTabelDocument50)->Unit(benchmark::kMillisecond);

void BM_PdfTabelDocument50Ingebed(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) bytes = SchrijfTabelDocumentIngebed(50);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfTabelDocument50Ingebed)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
