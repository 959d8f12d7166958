// Baseline: one bare Swiss Ephemeris call with the file ephemeris.
#include <benchmark/benchmark.h>
#include <swephexp.h>

namespace {

void BM_SweCalcUtSun(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    double xx[6];
    char fout[AS_MAXCH];
    double jd = 2451545.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout));
        benchmark::DoNotOptimize(xx);
        jd += 0.37; // walk through time so the library's cache does not answer every call
    }
    swe_close();
}
BENCHMARK(BM_SweCalcUtSun);

void BM_SweCalcUtMoon(benchmark::State& state)
{
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    double xx[6];
    char fout[AS_MAXCH];
    double jd = 2451545.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, xx, fout));
        benchmark::DoNotOptimize(xx);
        jd += 0.37;
    }
    swe_close();
}
BENCHMARK(BM_SweCalcUtMoon);

} // namespace
