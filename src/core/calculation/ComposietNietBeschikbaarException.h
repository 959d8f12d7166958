#pragma once

#include "core/base/Enum.h"
#include "core/calculation/ComposietVertrouwenReden.h"

#include <stdexcept>
#include <string>

namespace vdv {

// Raised by chart assembly when the stored positions of a composite chart cannot be
// trusted under the current settings. The message is "Composietkaart niet
// beschikbaar: " followed by the reason's member name.
class ComposietNietBeschikbaarException : public std::runtime_error {
public:
    explicit ComposietNietBeschikbaarException(ComposietVertrouwenReden reden)
        : std::runtime_error("Composietkaart niet beschikbaar: " + NaamOfGetal(reden)), reden_(reden)
    {
    }

    ComposietVertrouwenReden Reden() const noexcept { return reden_; }

private:
    ComposietVertrouwenReden reden_;
};

} // namespace vdv
