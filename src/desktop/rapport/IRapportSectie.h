#pragma once

// A screen whose rows the chart report prints as one of its technique sections (progressions,
// transits, rulership, midpoints …): it copies the rows it shows now into its part of the
// report's record. The report asks it through this interface only, so the report knows no
// screen, and a screen that adds a section implements this beside its own code.
//
// Called on the screen's own thread (RapportSectieRijen::Van refuses another), where the
// screen replaces its rows after every run; the record it fills is then read on any thread.

#include "desktop/rapport/RapportSectieRijen.h"

namespace vdv {

class IRapportSectie {
public:
    virtual ~IRapportSectie() = default;
    virtual void VulRapportSectie(RapportSectieRijen& rijen) const = 0;
};

} // namespace vdv
