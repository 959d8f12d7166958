/*
 * Gathers replaced house systems into one summary per run. A thread-local pointer names the active
 * bundle; each constructor saves the previous one and each destructor restores it, so bundles must
 * end in reverse order on the thread that made them. Counts from other threads come in through
 * Neem.
 */
#include "services/ephemeris/HuissysteemVervangingBundel.h"

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"

#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

thread_local HuissysteemVervangingBundel* actief = nullptr;

std::string Breedte(double waarde)
{
    return FormatteerGetal(waarde, "F4", Cultuur::Invariant());
}

} // namespace

HuissysteemVervangingBundel::HuissysteemVervangingBundel() : vorige_(actief)
{
    actief = this;
}

HuissysteemVervangingBundel::~HuissysteemVervangingBundel()
{
    actief = vorige_;
}

HuissysteemVervangingBundel* HuissysteemVervangingBundel::Actief() noexcept
{
    return actief;
}

void HuissysteemVervangingBundel::Voeg(const std::string& systeem, const GeoLocation& plaats, const std::string& reden)
{
    // The first place sets both latitude bounds; starting from their default 0 would give 66 to 78
    // a false minimum of 0.
    if (aantal_ == 0) {
        systeem_ = systeem;
        reden_ = reden;
        eerste_ = plaats.ToString();
        laagste_ = plaats.Latitude;
        hoogste_ = plaats.Latitude;
    } else {
        laagste_ = std::min(laagste_, plaats.Latitude);
        hoogste_ = std::max(hoogste_, plaats.Latitude);
    }
    ++aantal_;
}

void HuissysteemVervangingBundel::Neem(const HuissysteemVervangingBundel& ander)
{
    // An empty bundle's bounds are mere defaults and must not widen the range.
    if (ander.aantal_ == 0) return;
    // System, reason and first place are adopted only when nothing was counted here yet.
    if (aantal_ == 0) {
        systeem_ = ander.systeem_;
        reden_ = ander.reden_;
        eerste_ = ander.eerste_;
        laagste_ = ander.laagste_;
        hoogste_ = ander.hoogste_;
    } else {
        laagste_ = std::min(laagste_, ander.laagste_);
        hoogste_ = std::max(hoogste_, ander.hoogste_);
    }
    aantal_ += ander.aantal_;
}

std::optional<std::string> HuissysteemVervangingBundel::Samenvatting() const
{
    if (aantal_ == 0) return std::nullopt;
    return systeem_ + " vervangen voor " + std::to_string(aantal_) + (aantal_ == 1 ? " plaats" : " plaatsen") +
           " (breedte " + Breedte(laagste_) + " tot " + Breedte(hoogste_) + ", eerste: " + eerste_ + "): " + reden_;
}

} // namespace vdv
