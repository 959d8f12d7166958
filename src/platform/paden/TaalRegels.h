#pragma once

// The user's preferred language as a two-letter lower-case code, by the rules of each
// platform. Every rule ends in the empty text rather than failing.

#include "platform/paden/PadRegels.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class TaalRegels {
public:
    TaalRegels() = delete;

    // Windows: `aantal` is what GetUserDefaultLocaleName reported (characters including
    // the terminating zero), `naam` the name without it. Fewer than 2 gives "". The name
    // is cut before the first "-" unless that is its first character: "nl-NL" -> "nl".
    static std::string UitWindowsLocale(int aantal, std::string_view naam);

    // macOS: the first preferred language as CoreFoundation gives it. None, "", "C" and
    // "POSIX" give ""; otherwise cut before the first "-" or "_", and a remainder longer
    // than one character is the result in lower case, else "".
    static std::string NormaliseerVoorkeurstaal(const std::optional<std::string>& taal);

    // The environment: "LC_ALL", "LC_MESSAGES", "LANG" in this order, skipping a variable
    // that is missing, empty, "C", "POSIX" or one character long; the first remaining
    // gives its first two characters in lower case ("nl_NL.UTF-8" -> "nl"); else "".
    static std::string UitOmgeving(const PadRegels::Omgeving& omgeving);

    // macOS as a whole: the preferred language, then the environment when that gave ""
    // or failed (the source may throw).
    static std::string MacOS(const std::function<std::optional<std::string>()>& voorkeur,
                             const PadRegels::Omgeving& omgeving);
};

} // namespace vdv
