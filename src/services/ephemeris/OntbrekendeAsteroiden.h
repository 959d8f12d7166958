#pragma once

// The numbered asteroids whose own file the library did not find on an ephemeris path:
// asked once, such a body fails from this memory afterwards, without a library call and
// without the file searches that come with it, which cost more than a position. The
// instances of one service share one memory (one path); files added while the program
// runs are seen after a restart.
//
// Only a failure that names the body's own file is kept ("se07066s.se1" for Nessus, the
// same file at every date); a failure for a missing planet file or a date outside the
// file's range depends on the date and is never kept.
//
// Thread safety: any number of threads may ask and add at once.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vdv {

class OntbrekendeAsteroiden {
public:
    // The library's text of the failure of `lichaam` (a body number with the asteroid
    // offset), or none when it is not known to be missing.
    std::optional<std::string> Zoek(int lichaam) const;

    // Keeps the failure of `lichaam` when `foutTekst` says its own file was not found.
    // Returns whether it was kept.
    bool Onthoud(int lichaam, std::string_view foutTekst);

    // The library's file name of a numbered asteroid: "se07066s.se1", "s136199s.se1".
    static std::string BestandsNaam(int lichaam);

private:
    mutable std::mutex slot_;
    std::unordered_map<int, std::string> fouten_;
};

} // namespace vdv
