// Fuzz target: the POSIX TZ rule at the end of a compiled zone file. Any text either is
// refused with FormaatFout or gives a rule whose stretches, at any instant, hold that
// instant, carry a plausible offset and a name, and agree with the stretch asked for at
// their own first and last second.
#include "core/base/Fouten.h"
#include "services/timezone/PosixTzRegel.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Faal(const char* wat, std::int64_t t)
{
    std::fprintf(stderr, "fuzz tzregel: %s (moment %lld)\n", wat, static_cast<long long>(t));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vdv::PosixTzRegel;
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    (void)PosixTzRegel::UitTzifInhoud(tekst);
    std::optional<PosixTzRegel> regel;
    try {
        regel = PosixTzRegel::Lees(tekst);
    } catch (const vdv::FormaatFout&) {
        return -1;
    }
    std::vector<std::int64_t> momenten = {
        INT64_MIN,     INT64_MIN + 1, PosixTzRegel::MinSeconden - 1, PosixTzRegel::MinSeconden,     -1,       0, 1,
        2'147'483'647, 4'102'444'800, PosixTzRegel::MaxSeconden,     PosixTzRegel::MaxSeconden + 1, INT64_MAX};
    // Instants taken from the input's own bytes.
    for (std::size_t i = 0; i + 8 <= size && i < 64; i += 8) {
        std::int64_t t = 0;
        std::memcpy(&t, data + i, sizeof t);
        momenten.push_back(t);
    }
    for (const auto t : momenten) {
        const auto i = regel->OpMoment(t);
        if (i.Begin > t) Faal("het interval begint na het moment", t);
        if (!(t < i.Einde || i.Einde == INT64_MAX)) Faal("het interval eindigt voor het moment", t);
        if (i.OffsetSeconden < -26 * 3600 || i.OffsetSeconden > 26 * 3600) Faal("onmogelijke offset", t);
        if (i.Afkorting.size() < 3) Faal("afkorting korter dan drie tekens", t);
        if (i.Begin != INT64_MIN && regel->OpMoment(i.Begin).OffsetSeconden != i.OffsetSeconden) {
            Faal("het begin van het interval hoort bij een ander interval", t);
        }
        if (i.Einde != INT64_MAX && regel->OpMoment(i.Einde - 1).OffsetSeconden != i.OffsetSeconden) {
            Faal("de laatste seconde van het interval hoort bij een ander interval", t);
        }
    }
    return 0;
}
