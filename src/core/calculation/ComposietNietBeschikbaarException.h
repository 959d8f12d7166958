#pragma once

#include "core/base/RedenFout.h"
#include "core/calculation/ComposietVertrouwenReden.h"

namespace vdv {

// Raised by chart assembly when the stored positions of a composite chart cannot be
// trusted under the current settings. The message is "Composietkaart niet
// beschikbaar: " followed by the reason's member name.
class ComposietNietBeschikbaarException : public RedenFout<ComposietVertrouwenReden> {
public:
    explicit ComposietNietBeschikbaarException(ComposietVertrouwenReden reden)
        : RedenFout("Composietkaart niet beschikbaar: ", reden)
    {
    }
};

} // namespace vdv
