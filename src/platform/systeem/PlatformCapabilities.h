#pragma once

// What the desktop platform lets the program do, decided once per process. Inside the
// macOS application sandbox the program may neither start other processes nor restart
// itself; on every other system (this Linux build among them) it may do both.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class PlatformCapabilities {
public:
    using LeesOmgeving = std::function<std::optional<std::string>(std::string_view naam)>;

    PlatformCapabilities() = delete;

    static constexpr std::string_view SandboxVariabele = "APP_SANDBOX_CONTAINER_ID";

    static constexpr bool IsAfdrukkenOndersteund = false;

    // Read at the first call; a later change of the environment does not change it.
    static bool IsGesandboxt();
    static bool KanExterneProcessenStarten() { return !IsGesandboxt(); }
    static bool KanZelfHerstarten() { return !IsGesandboxt(); }

    // The rule itself: false off macOS; true when `geforceerd`; otherwise whether the
    // sandbox variable holds a non-empty value.
    static bool BepaalGesandboxt(const LeesOmgeving& omgeving, bool isMacOS, bool geforceerd);

    // The process environment (none for an absent variable).
    static std::optional<std::string> ProcesOmgeving(std::string_view naam);
};

} // namespace vdv
