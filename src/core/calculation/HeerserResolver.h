#pragma once

// The rulership settings in force for a computation, as a value: two resolvers are equal
// when their settings are, so a screen can tell whether its cached results still apply.

#include "core/settings/HeersersInstellingen.h"

#include <cstddef>
#include <ostream>
#include <utility>

namespace vdv {

class HeerserResolver {
public:
    explicit HeerserResolver(HeersersInstellingen instellingen) : instellingen_(std::move(instellingen)) {}

    const HeersersInstellingen& Instellingen() const noexcept { return instellingen_; }

    friend bool operator==(const HeerserResolver& a, const HeerserResolver& b)
    {
        return a.instellingen_ == b.instellingen_;
    }
    // The hash of the settings themselves, so it agrees with equality.
    friend std::size_t HashWaarde(const HeerserResolver& r) { return HashWaarde(r.instellingen_); }
    friend std::ostream& operator<<(std::ostream& os, const HeerserResolver& r)
    {
        return os << "HeerserResolver { Instellingen = " << r.instellingen_ << " }";
    }

private:
    HeersersInstellingen instellingen_;
};

} // namespace vdv
