#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/astrocartography/LijnType.h"
#include "core/astrocartography/Paran.h"
#include "core/enums/AstroPoint.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

// Finds parans: latitudes at which two points stand on angles at the same moment.
// Stateless; the screen runs it on a worker and cancels through the stop token.
class ParanBerekenaar {
public:
    ParanBerekenaar() = delete;

    // Upper bound of the result: once reached, the search stops.
    static constexpr std::size_t MaxParans = 2000;

    // Every pair of distinct points (first line of each point, in order of first
    // appearance) on every angle combination. Throws ArgumentFout ("lijnen") for a
    // point whose first line has Ra and Dec both exactly 0, GeannuleerdFout when `ct`
    // is stopped before a pair is computed.
    static std::vector<Paran> BerekenParans(const std::vector<AstrocartografieLijn>& lijnen, std::stop_token ct = {});

    // The latitudes, ascending, at which A on `typeA` and B on `typeB` coincide. The
    // callback receives each latitude as it is found and returns false to stop.
    static void LosParanOp(double raA, double decA, AstroPoint puntA, LijnType typeA, double raB, double decB,
                           AstroPoint puntB, LijnType typeB, const std::function<bool(double)>& opbrengst);

    // Convenience form that collects every latitude.
    static std::vector<double> LosParanOp(double raA, double decA, AstroPoint puntA, LijnType typeA, double raB,
                                          double decB, AstroPoint puntB, LijnType typeB);

    // Local sidereal time (degrees) at which the point stands on `type` at latitude
    // `breedtegraad`; absent for a horizon angle the point does not reach there.
    static std::optional<double> HoekSterrentijd(double ra, double dec, AstroPoint punt, LijnType type,
                                                 double breedtegraad);

    // Refines a sign change of `f` on [lo, hi] by 24 halvings; returns the midpoint at
    // once when `f` has no value there.
    static double Bisectie(const std::function<std::optional<double>(double)>& f, double lo, double fLo, double hi);
};

} // namespace vdv
