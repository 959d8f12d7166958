#pragma once

// The library calls of the ephemeris service that can open files, in one place: each
// runs on the caller's active instance, clears the error text first and lets the
// instance report the files the library says it did not find.

#include "services/ephemeris/EphemerisSessionPool.h"

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <swephexp.h>

namespace vdv {

struct SweAanroep {
    char Fout[AS_MAXCH] = {};

    std::string_view FoutTekst() const noexcept { return Fout; }

    // swe_calc_ut into `xx`.
    int CalcUt(EphemerisSessionPool::Entry& entry, double jd, int lichaam, int vlaggen, std::span<double, 6> xx)
    {
        Fout[0] = '\0';
        const int r = swe_calc_ut(jd, lichaam, vlaggen, xx.data(), Fout);
        if (Fout[0] != '\0') entry.Instantie().MeldOntbrekendeBestanden(Fout);
        return r;
    }

    // swe_fixstar2_ut for a copy of `naam` (the library writes its own name back into
    // the argument; that is not used).
    int Fixstar2Ut(EphemerisSessionPool::Entry& entry, std::string_view naam, double jd, int vlaggen,
                   std::span<double, 6> xx)
    {
        char ster[AS_MAXCH] = {};
        const std::size_t n = naam.size() < AS_MAXCH - 1 ? naam.size() : AS_MAXCH - 1;
        std::memcpy(ster, naam.data(), n);
        Fout[0] = '\0';
        const int r = swe_fixstar2_ut(ster, jd, vlaggen, xx.data(), Fout);
        if (Fout[0] != '\0') entry.Instantie().MeldOntbrekendeBestanden(Fout);
        return r;
    }
};

} // namespace vdv
