#pragma once

// An ephemeris service that counts the calls made of it and hands each to the real
// service, so that a benchmark can report how many library calls a search made.

#include "support/OnderscheppendeEfemeride.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace vdv::bench {

class TellendeEfemeride final : public test::OnderscheppendeEfemeride {
public:
    using OnderscheppendeEfemeride::OnderscheppendeEfemeride;

    // Calls per member since the last reset.
    std::map<std::string, long> Aanroepen() const
    {
        std::lock_guard slot(slot_);
        return aanroepen_;
    }
    long Totaal() const
    {
        long t = 0;
        for (const auto& [naam, n] : Aanroepen()) t += n;
        return t;
    }
    void Wis()
    {
        std::lock_guard slot(slot_);
        aanroepen_.clear();
    }

protected:
    void Voor(const char* naam, const std::stop_token&) override
    {
        std::lock_guard slot(slot_);
        ++aanroepen_[naam];
    }

private:
    mutable std::mutex slot_;
    std::map<std::string, long> aanroepen_;
};

} // namespace vdv::bench
