// Fuzz target: reading a settings file. Any content is either refused with an error (the
// service then starts on the defaults and keeps the file aside) or read and repaired into
// settings that the contract writes and reads back to the same text, so that the next
// save neither fails nor changes what was loaded.
#include "core/serialization/InstellingenBestand.h"
#include "core/serialization/VededuveziJsonContext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <sstream>
#include <string>

namespace {

[[noreturn]] void Faal(const char* wat, const std::string& detail = {})
{
    std::fprintf(stderr, "fuzz instellingen: %s %s\n", wat, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vdv;
    std::optional<AppSettings> gelezen;
    try {
        std::istringstream invoer(std::string(reinterpret_cast<const char*>(data), size));
        gelezen = InstellingenBestand::LeesEnRepareer(invoer);
    } catch (const std::exception&) {
        return -1;
    }
    const auto& contract = VededuveziJsonContext::AppSettings();
    try {
        const std::string eerste = contract.Schrijf(gelezen);
        const auto terug = contract.Lees(eerste);
        if (!terug) Faal("de geschreven instellingen lezen als null");
        if (contract.Schrijf(terug) != eerste) Faal("schrijven, lezen en weer schrijven geeft een andere tekst");
    } catch (const std::exception& e) {
        Faal("gelezen instellingen kunnen niet worden opgeslagen:", e.what());
    }
    return 0;
}
