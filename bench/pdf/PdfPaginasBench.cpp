// Saving a document of many small pages (a title in Helvetica, a ruled line, the page number;
// one font shared by every page) to memory, as a classic file and as a linearized one, at
// 500 to 4,000 pages: the time per page should not grow with the page count.
//   build/default/bench/vdv_bench --benchmark_filter=PdfPaginas

#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/io/MemoryOutputStream.h"

#include <benchmark/benchmark.h>
#include <string>

namespace vdv {
namespace {

std::size_t SchrijfPaginas(int paginas, bool gelineariseerd)
{
    using namespace pdf;
    PdfDocument document;
    document.Info.Title = "Paginas";
    document.Linearize = gelineariseerd;
    const auto helvetica = document.GetStandardFont(Standard14::Helvetica);
    for (int p = 0; p < paginas; ++p) {
        auto page = document.AddPage();
        PdfCanvas canvas(*page);
        canvas.BeginText()
            .SetFont(helvetica, 12)
            .SetTextMatrix(1, 0, 0, 1, 72, 780)
            .ShowText("Pagina " + std::to_string(p + 1))
            .EndText();
        canvas.SetLineWidth(0.5).MoveTo(72, 770).LineTo(520, 770).Stroke();
        canvas.Finish();
    }
    MemoryOutputStream out(1 << 20);
    document.Save(out);
    return out.Bytes().size();
}

void Meet(benchmark::State& state, bool gelineariseerd)
{
    const int paginas = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) bytes = SchrijfPaginas(paginas, gelineariseerd);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["per_pagina"] = benchmark::Counter(
        static_cast<double>(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PdfPaginasKlassiek(benchmark::State& state)
{
    Meet(state, false);
}
BENCHMARK(BM_PdfPaginasKlassiek)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_PdfPaginasGelineariseerd(benchmark::State& state)
{
    Meet(state, true);
}
BENCHMARK(BM_PdfPaginasGelineariseerd)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
