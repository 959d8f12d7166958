#pragma once

// One fixed star the user works with: the name the ephemeris catalogue looks it up by,
// the name shown, and whether it is shown. Names are kept exactly as given (no trimming
// or case folding); the fixed-star calculation skips an entry whose SwissEphNaam is blank.
// A "naam" or "swissEphNaam" of null in a settings file reads as the empty text.

#include "core/serialization/JsonVelden.h"

#include <string>

namespace vdv {

class VasteSterInstelling {
public:
    std::string SwissEphNaam;
    std::string Naam;
    bool Tonen = false;

    VasteSterInstelling() = default;
    VasteSterInstelling(std::string swissEphNaam, std::string naam, bool tonen)
        : SwissEphNaam(std::move(swissEphNaam)), Naam(std::move(naam)), Tonen(tonen)
    {
    }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(SwissEphNaam);
        VDV_JSON_VELD(Naam);
        VDV_JSON_VELD(Tonen);
    }
};

} // namespace vdv
