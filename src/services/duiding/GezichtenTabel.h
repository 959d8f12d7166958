#pragma once

// The 36 faces (decans) of the zodiac with their rulers under a decan system, for the dignities
// screen's face ring and list.

#include "core/enums/DecanatenSysteem.h"
#include "core/models/technieken/GezichtSegment.h"

#include <vector>

namespace vdv {

class GezichtenTabel {
public:
    GezichtenTabel() = delete;

    // Sign by sign from Aries, three faces each; a face's ruler is the decan ruler of its middle
    // degree. A new list on every call.
    static std::vector<GezichtSegment> AlleSegmenten(DecanatenSysteem systeem);
};

} // namespace vdv
