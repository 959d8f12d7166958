#pragma once

// Sign, element and modality of ecliptic longitudes.

#include "core/enums/Element.h"
#include "core/enums/Modaliteit.h"
#include "core/enums/Zodiac.h"

#include <optional>

namespace vdv {

class ZodiacHelper {
public:
    ZodiacHelper() = delete;

    // The sign of a longitude in degrees (any finite value; it is normalised first).
    // Absent for NaN or an infinity, which lots and events produce when the geometry
    // has no answer.
    static std::optional<Zodiac> TekenVan(double lengte) noexcept;

    // Vuur, Aarde, Lucht, Water by sign number mod 4; Vuur for a value outside 0..11.
    static Element ElementVan(Zodiac teken) noexcept;

    // Cardinaal, Vast, Beweeglijk by sign number mod 3; Cardinaal for a value outside 0..11.
    static Modaliteit ModaliteitVan(Zodiac teken) noexcept;
};

} // namespace vdv
