#pragma once

// A clock for the pacing of a finder's progress: every look at it moves it on by `stap`
// (zero: it stands still), from any thread.

#include "desktop/locatiezoeker/VoortgangsRem.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace vdv::test {

inline VoortgangsRem::Klok StapKlok(std::chrono::milliseconds stap)
{
    return [stap, nu = std::make_shared<std::atomic<std::chrono::milliseconds::rep>>(0)] {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(*nu += stap.count()));
    };
}

} // namespace vdv::test
