#include "platform/systeem/PlatformCapabilities.h"

#include <cstdlib>

namespace vdv {

bool PlatformCapabilities::BepaalGesandboxt(const LeesOmgeving& omgeving, bool isMacOS, bool geforceerd)
{
    if (!isMacOS) return false;
    if (geforceerd) return true;
    if (!omgeving) return false;
    const auto waarde = omgeving(SandboxVariabele);
    return waarde.has_value() && !waarde->empty();
}

std::optional<std::string> PlatformCapabilities::ProcesOmgeving(std::string_view naam)
{
    const std::string sleutel(naam);
    const char* waarde = std::getenv(sleutel.c_str());
    if (waarde == nullptr) return std::nullopt;
    return std::string(waarde);
}

bool PlatformCapabilities::IsGesandboxt()
{
#if defined(__APPLE__)
    constexpr bool isMacOS = true;
#else
    constexpr bool isMacOS = false;
#endif
    static const bool gesandboxt = BepaalGesandboxt(&ProcesOmgeving, isMacOS, false);
    return gesandboxt;
}

} // namespace vdv
