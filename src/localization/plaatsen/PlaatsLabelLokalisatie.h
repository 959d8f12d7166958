#pragma once

// A stored place label ("Amsterdam, Nederland", or two such parts joined by " + " for a
// composite chart) in the current language: the place through the exonym table, the
// country through the country names. The country is the longest tail after a ", " that
// names one, so commas in the place ("Washington, D.C., Verenigde Staten") or in an earlier
// country name keep their part. A label whose country is not recognised is shown as stored.

#include <string>
#include <string_view>

namespace vdv {

class PlaatsLabelLokalisatie {
public:
    PlaatsLabelLokalisatie() = delete;

    static std::string Vertaal(std::string_view label, double latitude, double longitude);
    // One part of a label in language `taal`; a part of a composite label is looked up
    // without the coordinates, which belong to neither place.
    static std::string VertaalDeel(std::string_view deel, std::string_view taal, bool samengesteld, double latitude,
                                   double longitude);
};

} // namespace vdv
