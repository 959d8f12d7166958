#pragma once

#include "core/base/Enum.h"
#include "core/calculation/LocatieZoekerOnbeschikbaarReden.h"

#include <stdexcept>
#include <string>

namespace vdv {

// Raised by the return-location finders for a chart that offers no usable moment;
// the screens show the reason. The message is "Locatiezoeker niet beschikbaar: "
// followed by the reason's member name.
class LocatieZoekerNietBeschikbaarException : public std::runtime_error {
public:
    explicit LocatieZoekerNietBeschikbaarException(LocatieZoekerOnbeschikbaarReden reden)
        : std::runtime_error("Locatiezoeker niet beschikbaar: " + NaamOfGetal(reden)), reden_(reden)
    {
    }

    LocatieZoekerOnbeschikbaarReden Reden() const noexcept { return reden_; }

private:
    LocatieZoekerOnbeschikbaarReden reden_;
};

} // namespace vdv
