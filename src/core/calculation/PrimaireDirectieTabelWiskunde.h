#pragma once

#include "core/base/Record.h"
#include "core/calculation/PrimaireDirectieInvoer.h"
#include "core/enums/AspectKant.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/DirectieRichting.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "core/models/technieken/PrimaireDirectieRij.h"
#include "core/models/technieken/PrimaireDirectieTabelResultaat.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

// The primary-direction table of a chart: the planets as promissors (with their
// aspect points), directed to the midheaven, the ascendant and the other planets and
// the Part of Fortune, direct and converse, under the chosen method. Contacts that a
// circumpolar point makes impossible are counted, not failed.
class PrimaireDirectieTabelWiskunde {
public:
    PrimaireDirectieTabelWiskunde() = delete;

    // Meridian distance (right ascension minus ARMC, (-180, 180], positive east) and
    // declination of a point.
    struct Hemelpunt {
        double A = 0.0;
        double Dec = 0.0;
        VDV_RECORD(Hemelpunt, A, Dec)
    };

    static PrimaireDirectieTabelResultaat BerekenTabel(const PrimaireDirectieInvoer& invoer);

    // The steps of the table, public for their own checks.
    static double Normaliseer180(double x);
    static std::optional<double> GeldigeHalveDagboog(double dec, double breedtegraad);
    static bool IsBruikbaarProduct(double x);
    static double AscensieCorrectie(double positie, double k);
    static Hemelpunt NaarHemelpunt(double lengte, double obliquiteit, double armc);
    static std::optional<double> PositieVolgensMethode(double meridiaanAfstand, double dec, double breedtegraad,
                                                       PrimaireDirectieMethode methode);
    static std::optional<double> MeridiaanAfstandVolgensMethode(double positie, double dec, double breedtegraad,
                                                                PrimaireDirectieMethode methode);
    // Significator fixed at its position, the promissor's aspect point (w, δ) brought to it.
    static std::optional<double> DirecteBoog(const Hemelpunt& significator, double w, double dec, double breedtegraad,
                                             PrimaireDirectieMethode methode);
    // The significator brought to the position of the promissor's aspect point.
    static std::optional<double> ConverseBoog(const Hemelpunt& significator, double w, double dec, double breedtegraad,
                                              PrimaireDirectieMethode methode);
};

} // namespace vdv
