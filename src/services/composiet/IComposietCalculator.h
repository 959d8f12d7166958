#pragma once

// Composite and Davison charts of two stored charts. Blocking; safe to call from any
// thread and for several calculations at once.

#include "core/enums/Ayanamsa.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/ZodiacSystem.h"
#include "core/models/chart/HuizenResultaat.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "services/composiet/ComposietBerekenOpties.h"
#include "services/composiet/ComposietResultaat.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <vector>

namespace vdv {

// The two source charts as a computation left them, kept by the one who computes the same
// pair again and again (a screen whose options change): a computation given them computes a
// source chart anew only when its moment, place, house system or zodiac is not the one kept.
// Any thread.
class ComposietBronnen {
public:
    struct Bron {
        // What it was computed for.
        std::int64_t UtcTicks = 0;
        double Latitude = 0.0;
        double Longitude = 0.0;
        double Hoogte = 0.0;
        vdv::HouseSystem HuisSysteem = vdv::HouseSystem::Placidus;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
        double ZodiacOffset = 0.0;
        // The chart's points with its angles, Vertex pair and lots, and its houses.
        std::vector<PuntPositie> Posities;
        HuizenResultaat Huizen;
    };

    // Source chart 0 or 1; null when none is kept.
    std::shared_ptr<const Bron> Geef(int bron) const
    {
        std::lock_guard slot(mutex_);
        return bronnen_.at(static_cast<std::size_t>(bron));
    }
    void Zet(int bron, std::shared_ptr<const Bron> waarde)
    {
        std::lock_guard slot(mutex_);
        bronnen_.at(static_cast<std::size_t>(bron)) = std::move(waarde);
    }

private:
    mutable std::mutex mutex_;
    std::array<std::shared_ptr<const Bron>, 2> bronnen_;
};

class IComposietCalculator {
public:
    virtual ~IComposietCalculator() = default;

    // The Davison chart when the options ask for one, else the composite.
    virtual ComposietResultaat Bereken(const Radix& kaart1, const Radix& kaart2, const ComposietBerekenOpties& opties,
                                       std::stop_token ct = {}) = 0;

    // Bereken with the source charts `bronnen` kept where they still fit, and the ones
    // computed anew put there. Without a way to reuse them, a plain Bereken.
    virtual ComposietResultaat BerekenMetBronnen(const Radix& kaart1, const Radix& kaart2,
                                                 const ComposietBerekenOpties& opties, ComposietBronnen& bronnen,
                                                 std::stop_token ct = {})
    {
        (void)bronnen;
        return Bereken(kaart1, kaart2, opties, ct);
    }

    // Only the aspect step, on positions computed before (no ephemeris work).
    virtual ComposietAspectenResultaat
    HerberekenAspecten(std::span<const PuntPositie> posities1, std::span<const PuntPositie> posities2,
                       std::span<const PuntPositie> nieuwePosities, std::span<const HuisCusp> nieuweHuizen,
                       const ComposietBerekenOpties& opties, double asc, double mc) = 0;

    // The cusps of one chart at its own moment and place, in the current zodiac.
    virtual std::vector<HuisCusp> BerekenHuizen(const Radix& kaart, HouseSystem huisSysteem,
                                                std::stop_token ct = {}) = 0;
};

} // namespace vdv
