// The entry of vdv_bench: Google Benchmark's, or a peak measure in a fresh process that a
// benchmark started (support/VersePiek.h).
#include "support/VersePiek.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (const auto uitkomst = vdv::bench::VoerVersePiekUit(argc, argv)) return *uitkomst;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
