#pragma once

// Whether a new or full moon is an eclipse, and of which kind.
//
// The ephemeris decides: its eclipse search (the kind it reports for the eclipse at that
// syzygy) is the classification to use. A rule on the Moon's latitude alone mislabels real
// eclipses near the limits: the total solar eclipse of 2 July 2019 had the Moon 0.64 degrees
// from the ecliptic at conjunction and that of 4 December 2021 0.98 degrees, beyond the 0.56
// degrees the rule allows a central eclipse; the partial lunar eclipses of 16 July 2019 and 19
// November 2021 (latitude 0.59 and 0.41 degrees) fall inside its "total" band; and the new
// moon of 30 May 2022 (latitude 1.50 degrees) was no eclipse at all.

#include "core/enums/EclipsSoort.h"
#include "core/enums/PrenataalEclipsKlasse.h"

#include <optional>

namespace vdv {

struct EclipsClassificatie {
    // The class of a syzygy from the kind of eclipse the ephemeris reports for it (nothing:
    // no eclipse). A hybrid solar eclipse is total at greatest eclipse and counts as total.
    // A penumbral lunar eclipse leaves the umbra untouched and has no class of its own among
    // the total and partial lunar classes, so it counts as no eclipse, as does a kind that
    // cannot occur at this syzygy (a penumbral solar eclipse).
    static PrenataalEclipsKlasse Bepaal(bool nieuweMaan, const std::optional<EclipsSoort>& gerapporteerd) noexcept;

    // The rough latitude rule, for when no ephemeris is at hand: new moon above 1.57 degrees
    // none, above 0.56 partial, else total below 0.00257 AU and annular from there; full moon
    // above 1.02 none, above 0.89 partial, else total. `latitude` is the absolute ecliptic
    // latitude of the Moon in degrees, `afstandAe` its distance in AU. See above for why this
    // is only an estimate.
    static PrenataalEclipsKlasse SchatUitBreedte(bool nieuweMaan, double latitude, double afstandAe) noexcept;
};

} // namespace vdv
