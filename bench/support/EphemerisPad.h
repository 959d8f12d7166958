#pragma once

// The ephemeris path of the benchmarks: the Debian distribution's folder, or what
// VDV_BENCH_EPHE says (several folders separated by ':', as the library takes them), to
// measure with extra files such as the numbered asteroids':
//
//   VDV_BENCH_EPHE=/usr/share/libswe/ephe:/path/to/asteroids build/<dir>/bench/vdv_bench

#include <cstdlib>

namespace vdv::bench {

inline const char* EphemerisPad() noexcept
{
    static const char* const pad = [] {
        const char* omgeving = std::getenv("VDV_BENCH_EPHE");
        return omgeving != nullptr && *omgeving != '\0' ? omgeving : "/usr/share/libswe/ephe";
    }();
    return pad;
}

} // namespace vdv::bench
