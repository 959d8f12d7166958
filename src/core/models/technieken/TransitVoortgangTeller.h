#pragma once

#include "core/enums/AstroPoint.h"
#include "core/models/technieken/TransitVoortgang.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace vdv {

// The shared finished count of a transit search that runs one worker per point. Each
// worker calls PuntKlaar once when its point is done, from its own thread; the count is
// raised atomically, so every report carries a distinct Voltooid and the last one
// carries the number of finished points.
class TransitVoortgangTeller {
public:
    explicit TransitVoortgangTeller(std::int32_t totaal) noexcept : totaal_(totaal) {}

    TransitVoortgangTeller(const TransitVoortgangTeller&) = delete;
    TransitVoortgangTeller& operator=(const TransitVoortgangTeller&) = delete;

    // Counts one finished point and returns the report with the new count.
    TransitVoortgang PuntKlaar(std::optional<AstroPoint> punt) noexcept
    {
        const std::int32_t nieuw = voltooid_.fetch_add(1, std::memory_order_acq_rel) + 1;
        return TransitVoortgang{.Voltooid = nieuw, .Totaal = totaal_, .HuidigePlaneet = punt};
    }

    std::int32_t Voltooid() const noexcept { return voltooid_.load(std::memory_order_acquire); }
    std::int32_t Totaal() const noexcept { return totaal_; }

private:
    std::atomic<std::int32_t> voltooid_{0};
    const std::int32_t totaal_;
};

} // namespace vdv
