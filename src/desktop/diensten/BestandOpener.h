#pragma once

// Opens a file or folder with the user's default application (the desktop's opener,
// started directly, never through a shell). False when the path does not exist or no
// application took it; a failure is logged as "[BestandOpener] Bestand openen mislukt: "
// or "[BestandOpener] Map openen mislukt: " with the kind of the error.

#include <functional>
#include <string>

namespace vdv {

class BestandOpener {
public:
    // Hands the URL of an existing local path to the desktop; true when it was accepted.
    using Opener = std::function<bool(const std::string& pad)>;

    BestandOpener() = delete;

    static bool OpenBestand(const std::string& pad);
    static bool OpenMap(const std::string& pad);

    // Tests replace what stands behind the desktop; an empty function restores it.
    static void ZetOpener(Opener opener);
};

} // namespace vdv
