#pragma once

#include "core/base/Record.h"
#include "core/enums/AspectType.h"

#include <optional>
#include <vector>

namespace vdv {

// Spherical arithmetic of primary directions, in degrees. Results are absent where the
// geometry has no answer (a circumpolar point, a value outside an inverse's domain).
class DirectieWiskunde {
public:
    DirectieWiskunde() = delete;

    // Naibod rate: degrees of right ascension per year (0°59'08.33").
    static constexpr double NaibodGradenPerJaar = 0.9856472222222221;

    struct Equatoriaal {
        double Ra = 0.0;  // right ascension, [0, 360)
        double Dec = 0.0; // declination
        VDV_RECORD(Equatoriaal, Ra, Dec)
    };

    // An aspect point (Waarde a longitude) or a mundane aspect arc (Waarde an arc).
    // Vlag is true for the point cast against the order of the signs (longitude minus
    // the angle) and for the conjunction and opposition.
    struct AspectDrietal {
        double Waarde = 0.0;
        AspectType Aspect = AspectType::Conjunctie;
        bool Vlag = false;
        VDV_RECORD(AspectDrietal, Waarde, Aspect, Vlag)
    };

    static Equatoriaal EclipticaNaarEquatoriaal(double lengte, double breedte, double obliquiteit);

    // asin(tan(pool) tan(dec)); absent when the product exceeds 1 in size.
    static std::optional<double> AscensieVerschil(double dec, double pool);

    // Oblique ascension of an ecliptic longitude (at latitude 0) under the pole.
    static std::optional<double> SchuineAscensie(double lengte, double pool, double obliquiteit);

    // Oblique ascension of B minus that of A, in [0, 360).
    static std::optional<double> BoogVerschil(double lengteA, double lengteB, double pool, double obliquiteit);

    // acos(-tan(breedte) tan(dec)); absent for a circumpolar or never-rising point.
    static std::optional<double> HalveDagboog(double dec, double breedte);

    // Into (-180, 180].
    static double Normaliseer180(double x);

    // Proportional position from the meridian distance: 0 upper meridian, 90 eastern
    // horizon, 180 lower meridian, 270 western horizon; [0, 360).
    static double MundanePositie(double meridiaanAfstand, double halveDagboog);

    // The inverse of MundanePositie for a point with semi-arc `halveDagboog`.
    static double MeridiaanAfstandUitPositie(double positie, double halveDagboog);

    // The increase of the right ascension of the midheaven that carries B to A's
    // proportional position. A uses its latitude only when `metBreedte`.
    static std::optional<double> BerekenDirectieBoog(bool metBreedte, double lengteA, double breedteA, double lengteB,
                                                     double breedtegraad, double obliquiteit, double armc);

    // Arc to years: Naibod for key 1 (Naibod) and 2 (Placidus), one degree a year else.
    static double BoogNaarJaren(int sleutel, double boog);

    // Conjunction, sextiles, squares, trines (each minus then plus), opposition.
    static std::vector<AspectDrietal> AspectPunten(double lengte);

    // The arcs that bring B to the mundane aspects of A, in the order of AspectPunten.
    static std::optional<std::vector<AspectDrietal>> BerekenAspectDirecties(bool metBreedte, double lengteA,
                                                                            double breedteA, double lengteB,
                                                                            double breedtegraad, double obliquiteit,
                                                                            double armc);
};

} // namespace vdv
