#pragma once

// The shared tables and angle arithmetic of the horary analysis: the Dutch planet and
// sign names the analysis writes into its records, the major aspects, the planet sets,
// the distance of two longitudes, normalising, the house that holds a longitude and the
// favourable-aspect rule. Static and read-only; any thread may use them.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/models/chart/HuisCusp.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vdv {

class UurhoekHelpers {
public:
    UurhoekHelpers() = delete;

    static constexpr std::array<AspectType, 5> Hoofdaspecten{
        AspectType::Conjunctie, AspectType::Sextiel, AspectType::Kwadrant, AspectType::Trigon, AspectType::Oppositie};

    static constexpr std::array<std::string_view, 12> TekenNamen{"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                                                 "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                                                 "Boogschutter", "Steenbok", "Waterman",   "Vissen"};

    // Zon to Pluto and Chiron; the seven traditional planets Zon to Saturnus.
    static constexpr std::array<AstroPoint, 11> AllePlaneten{
        AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
        AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
        AstroPoint::Neptunus, AstroPoint::Pluto,   AstroPoint::Chiron};
    static constexpr std::array<AstroPoint, 7> Traditioneel{
        AstroPoint::Zon,  AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
        AstroPoint::Mars, AstroPoint::Jupiter, AstroPoint::Saturnus};

    // The Dutch name of a planet of AllePlaneten; none for any other point.
    static std::optional<std::string_view> PlaneetNamen(AstroPoint punt) noexcept;
    // The Dutch name, else the point's member name.
    static std::string PlaneetNaam(AstroPoint punt);

    static bool IsTraditioneel(AstroPoint punt) noexcept;
    static bool IsHoofdaspect(AspectType type) noexcept;

    // The shorter arc between two longitudes, 0..180 degrees. A non-finite longitude is
    // an ArgumentFout "Longitudes moeten eindige getallen zijn.".
    static double Afstand(double a, double b);

    // Into [0, 360). A non-finite longitude is an ArgumentFout for the parameter "lon".
    static double Normaliseer(double lon);

    // The sign of a longitude; none for NaN or an infinity.
    static std::optional<Zodiac> TekenVan(double lon) noexcept;
    // The Dutch sign name; empty for a longitude without a sign.
    static std::string TekenNaam(double lon);

    // The house 1..12 holding the longitude, the houses taken by number from their
    // cusps; none for a non-finite longitude, fewer than twelve cusps, a missing house
    // number or a division that leaves the longitude in no house.
    static std::optional<int> HuisVan(std::span<const HuisCusp> cusps, double lon);

    // Sextiles and trines are favourable for every planet, a conjunction for every planet
    // but Mars and Saturn; every other aspect is not.
    static bool IsGunstigAspect(AstroPoint planeet, AspectType aspect) noexcept;
};

} // namespace vdv
