#pragma once

// Composite and Davison charts of two stored charts.
//
// A composite is the chart of midpoints: every point at the midpoint on the shorter arc
// of its two positions, the cusps at the midpoints of the two charts' cusps (rebuilt
// around the Ascendant or the Midheaven when those midpoints do not go once around the
// circle), or the houses of the midpoint of the two ARMCs. A Davison chart is a real
// chart cast for the moment and place between the two births (weighted by GewichtP1).
// In both the angles and the Vertex pair are the new chart's own, the lots may be
// recomputed from them, and the aspects are found with the composite or the wider
// Davison orb table, scaled by OrbReductie.
//
// Each calculation reads the zodiac of the current settings once and asks the ephemeris
// for its four (composite) or six (Davison) computations at the same time; given the
// source charts of an earlier computation of the pair, it leaves out those that still fit.
// It keeps no state: any thread may run several at once. Errors and cancellation end it;
// there is no partial result.

#include "core/enums/AspectType.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "services/composiet/IComposietCalculator.h"
#include "services/settings/AppSettingsService.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace vdv {

class ComposietCalculator final : public IComposietCalculator {
public:
    ComposietCalculator(std::shared_ptr<IEphemerisService> ephemeris, std::shared_ptr<IAspectEngine> aspecten,
                        std::shared_ptr<AppSettingsService> instellingen);

    ComposietResultaat Bereken(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                               std::stop_token ct = {}) override;
    ComposietResultaat BerekenMetBronnen(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                                         ComposietBronnen& bronnen, std::stop_token ct = {}) override;
    ComposietAspectenResultaat HerberekenAspecten(std::span<const PuntPositie> posities1,
                                                  std::span<const PuntPositie> posities2,
                                                  std::span<const PuntPositie> nieuwePosities,
                                                  std::span<const HuisCusp> nieuweHuizen,
                                                  const ComposietBerekenOpties& opties, double asc, double mc) override;
    std::vector<HuisCusp> BerekenHuizen(const Radix& kaart, HouseSystem huisSysteem, std::stop_token ct = {}) override;

    // ---- The steps, for the tests -------------------------------------------------------
    struct HuizenMetHoeken {
        std::vector<HuisCusp> Huizen;
        double Asc = 0.0;
        double Mc = 0.0;
    };

    // One position per point of chart 1 (in its order) that chart 2 has too: the midpoint
    // of the longitudes, the plain means of latitude and distance, and a speed that is
    // negative only when both are.
    static std::vector<PuntPositie> BerekenMiddelpuntPosities(std::span<const PuntPositie> posities1,
                                                              std::span<const PuntPositie> posities2);
    // Appends the catalogue's planet-pair midpoints whose two points are present.
    static void VoegMidpointsToe(std::vector<PuntPositie>& posities);
    // Every longitude times the factor, modulo 360; factors below 2 change nothing.
    static void ToepassenHarmonischeFactor(std::vector<PuntPositie>& posities, int factor);
    static std::vector<HuisCusp> BerekenMiddelpuntHuizen(std::span<const HuisCusp> huizen1,
                                                         std::span<const HuisCusp> huizen2, HouseSystem huisSysteem,
                                                         double asc);
    static HuizenMetHoeken BerekenCuspMiddelpuntenMetRingherstel(std::span<const HuisCusp> huizen1,
                                                                 std::span<const HuisCusp> huizen2,
                                                                 HouseSystem huisSysteem, double asc1, double asc2,
                                                                 double mc1, double mc2);
    // Exactly twelve longitudes that go once around the circle in their order.
    static bool IsHuisverdeling(std::span<const double> lengtes);
    // The distance on the shorter arc, 0 to 180.
    static double KortsteBoog(double a, double b) noexcept;
    // The angles and the Vertex pair set to the chart's own, the lots recomputed when asked
    // (with the night formula by night when `dagNachtOmkering`; `horizon` is the chart's sky).
    static std::vector<PuntPositie> CorrigeerHoekpuntenEnPars(std::span<const PuntPositie> posities,
                                                              bool herberekenDelen, bool dagNachtOmkering, double asc,
                                                              double mc, double vertex,
                                                              const std::optional<KaartHorizon>& horizon);
    // The composite or Davison orb table scaled by OrbReductie / 100.
    static std::map<AspectType, double> AdjustedOrbs(const ComposietBerekenOpties& opties);
    static ComposietAspectenResultaat BerekenAlleAspecten(IAspectEngine& engine, std::span<const PuntPositie> posities1,
                                                          std::span<const PuntPositie> posities2,
                                                          std::span<const PuntPositie> nieuwePosities,
                                                          std::span<const HuisCusp> nieuweHuizen,
                                                          const ComposietBerekenOpties& opties, double asc, double mc);
    // "52.3700°N, 4.8900°E" in the current culture.
    static std::string FormatGeoLocatie(double latitude, double longitude);

private:
    struct Zodiak {
        ZodiacSystem Systeem;
        vdv::Ayanamsa Ayanamsa;
        double Offset;
    };
    using Bron = std::shared_ptr<const ComposietBronnen::Bron>;

    Zodiak HuidigeZodiak() const;
    std::vector<PuntPositie> PositiesOp(const DateTimeOffset& moment, const Zodiak& z, std::stop_token ct) const;
    HuizenResultaat HuizenOp(const DateTimeOffset& moment, const GeoLocation& plaats, HouseSystem hs, const Zodiak& z,
                             std::stop_token ct) const;
    // Both source charts: the kept ones where they fit (`bewaard` may be null), the others
    // computed at the same time and kept.
    std::array<Bron, 2> Bronnen(const Radix& kaart1, const Radix& kaart2, HouseSystem hs, const Zodiak& z,
                                ComposietBronnen* bewaard, std::stop_token ct) const;
    ComposietResultaat BerekenComposiet(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                                        ComposietBronnen* bewaard, std::stop_token ct);
    ComposietResultaat BerekenDavison(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                                      ComposietBronnen* bewaard, std::stop_token ct);

    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<IAspectEngine> aspecten_;
    std::shared_ptr<AppSettingsService> instellingen_;
};

} // namespace vdv
