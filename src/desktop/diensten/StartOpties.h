#pragma once

// How this run of the program was started, as far as a screen needs to know: the switches of
// its command line and whether its database is an acceptance copy whose restore is refused.
// The program registers one in the service container at start-up; a screen takes it from
// there with GeefAlsEr (without one every switch is off), never from a global.

namespace vdv {

struct StartOpties {
    bool Slangendrager = false; // "/slangendrager": Ophiuchus mode
    bool Diagnose = false;      // "--diagnose"
    // The acceptance build runs on a copy of the shared database and refuses a restore.
    bool HerstelGeweigerd = false;
};

} // namespace vdv
