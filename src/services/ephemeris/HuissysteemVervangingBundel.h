#pragma once

// Bundles the library's house-system substitutions (Placidus or Koch inside the polar
// circles, where the library fills in Porphyry) of a run of many house calculations on one
// thread: while a bundle lives on a thread, EphemerisService::CalculateHouses on that thread
// does not log a warning for each place but tells the bundle, which keeps the count, the
// reason, the first place and the latitudes reached. The run logs the bundle's summary once
// (Samenvatting). Every result still carries its own HuissysteemVervangenReden. Bundles do
// not nest: an inner one takes over until it ends, then the outer one counts again.

#include "core/values/GeoLocation.h"

#include <optional>
#include <string>

namespace vdv {

class HuissysteemVervangingBundel {
public:
    HuissysteemVervangingBundel();
    ~HuissysteemVervangingBundel();
    HuissysteemVervangingBundel(const HuissysteemVervangingBundel&) = delete;
    HuissysteemVervangingBundel& operator=(const HuissysteemVervangingBundel&) = delete;

    // The bundle of this thread, or none: the house calculation asks.
    static HuissysteemVervangingBundel* Actief() noexcept;

    // One place whose house system the library replaced (`systeem` is the system asked for).
    void Voeg(const std::string& systeem, const GeoLocation& plaats, const std::string& reden);
    // What another bundle counted (the part of a run that another thread did), as if its
    // places came after those counted here.
    void Neem(const HuissysteemVervangingBundel& ander);

    int Aantal() const noexcept { return aantal_; }
    // "Placidus vervangen voor 12 plaatsen (breedte 66.6000 tot 78.2200, eerste: …):
    // within polar circle, switched to Porphyry"; none when nothing was replaced.
    std::optional<std::string> Samenvatting() const;

private:
    HuissysteemVervangingBundel* vorige_;
    int aantal_ = 0;
    std::string systeem_;
    std::string reden_;
    std::string eerste_;
    double laagste_ = 0.0;
    double hoogste_ = 0.0;
};

} // namespace vdv
