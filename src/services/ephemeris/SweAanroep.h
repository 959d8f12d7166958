#pragma once

// The library calls of the ephemeris service that can open files, in one place: each
// runs on the caller's active instance, clears the error text first and lets the
// instance report the files the library says it did not find.
//
// The position calls are counted, and while a recording is set also recorded, so the
// benchmarks can give the calls a search makes and time a bare loop of the same calls.

#include "services/ephemeris/EphemerisSessionPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <swephexp.h>
#include <vector>

namespace vdv {

// The count and the optional recording of the position calls (swe_calc_ut).
class SweAanroepRegistratie {
public:
    // Lichaam is the body number, or CrossingZon / CrossingMaan for the crossing
    // functions of the Sun and the Moon (Jd is then where the search starts).
    struct Aanroep {
        double Jd;
        int Lichaam;
        int Vlaggen;
    };
    static constexpr int CrossingZon = -1;
    static constexpr int CrossingMaan = -2;

    // The position calls made in this process, on every thread.
    static std::int64_t Aantal() noexcept { return aantal_.load(std::memory_order_relaxed); }
    // Appends every later call to `opname` until it is called with null. For one
    // recording at a time; the calls of all threads go into it.
    static void ZetOpname(std::vector<Aanroep>* opname) noexcept
    {
        std::lock_guard lock(slot_);
        opname_.store(opname, std::memory_order_relaxed);
    }
    // Counts one call, also for calls the service answers without the library.
    static void Tel(double jd, int lichaam, int vlaggen)
    {
        aantal_.fetch_add(1, std::memory_order_relaxed);
        if (opname_.load(std::memory_order_relaxed) == nullptr) return;
        std::lock_guard lock(slot_);
        if (auto* o = opname_.load(std::memory_order_relaxed)) o->push_back({jd, lichaam, vlaggen});
    }

private:
    static inline std::atomic<std::int64_t> aantal_{0};
    static inline std::atomic<std::vector<Aanroep>*> opname_{nullptr};
    static inline std::mutex slot_;
};

struct SweAanroep {
    char Fout[AS_MAXCH] = {};
    // The last failure came from the memory of missing asteroid files: the library was
    // not asked, and the failure was already reported when it was first met.
    bool Onthouden = false;

    std::string_view FoutTekst() const noexcept { return Fout; }

    // swe_calc_ut into `xx`. A numbered asteroid whose file the library did not find on
    // this path before fails at once with the text of that first failure. A moment outside
    // the files' edges throws EfemerideBereikFout before the library is asked, whatever it
    // read before.
    int CalcUt(EphemerisSessionPool::Entry& entry, double jd, int lichaam, int vlaggen, std::span<double, 6> xx)
    {
        entry.Instantie().WeigerBuitenBereik(jd);
        Fout[0] = '\0';
        Onthouden = false;
        OntbrekendeAsteroiden* ontbrekend = entry.Instantie().Ontbrekend();
        if (ontbrekend != nullptr && lichaam >= SE_AST_OFFSET) {
            if (const auto fout = ontbrekend->Zoek(lichaam)) {
                std::strncpy(Fout, fout->c_str(), AS_MAXCH - 1);
                std::fill(xx.begin(), xx.end(), 0.0);
                Onthouden = true;
                return ERR;
            }
        }
        SweAanroepRegistratie::Tel(jd, lichaam, vlaggen);
        const int r = swe_calc_ut(jd, lichaam, vlaggen, xx.data(), Fout);
        if (Fout[0] != '\0') entry.Instantie().MeldOntbrekendeBestanden(Fout);
        if (r < 0 && ontbrekend != nullptr) ontbrekend->Onthoud(lichaam, Fout);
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
        entry.Instantie().WeigerBuitenBereik(jd);
        Fout[0] = '\0';
        const int r = swe_fixstar2_ut(ster, jd, vlaggen, xx.data(), Fout);
        if (Fout[0] != '\0') entry.Instantie().MeldOntbrekendeBestanden(Fout);
        return r;
    }
};

} // namespace vdv
