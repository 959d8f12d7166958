#pragma once

// Counts the ephemeris data files (".se1") the process opens, for the benchmarks: the
// library opens its files with fopen, which this executable interposes (see the .cpp).

#include <cstdint>

namespace vdv::bench {

// Successful opens of ".se1" files since the process started, on every thread.
std::int64_t EphemerisBestandsOpeningen() noexcept;

} // namespace vdv::bench
