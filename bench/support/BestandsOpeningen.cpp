// The benchmark executable defines fopen itself: the dynamic linker then binds the
// library's calls to this one, which counts the ephemeris files and hands every call on
// to the C library's own fopen.
#include "support/BestandsOpeningen.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

std::atomic<std::int64_t> openingen{0};

using Fopen = FILE* (*)(const char*, const char*);

Fopen Echte()
{
    static const Fopen echte = reinterpret_cast<Fopen>(::dlsym(RTLD_NEXT, "fopen"));
    return echte;
}

} // namespace

extern "C" FILE* fopen(const char* pad, const char* modus)
{
    FILE* bestand = Echte()(pad, modus);
    if (bestand != nullptr && pad != nullptr) {
        const std::size_t n = std::strlen(pad);
        if (n >= 4 && std::strcmp(pad + n - 4, ".se1") == 0) openingen.fetch_add(1, std::memory_order_relaxed);
    }
    return bestand;
}

namespace vdv::bench {

std::int64_t EphemerisBestandsOpeningen() noexcept
{
    return openingen.load(std::memory_order_relaxed);
}

} // namespace vdv::bench
