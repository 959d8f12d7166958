#pragma once

// The time of a chart as it is shown: the wall-clock time in the chart's zone, its offset from
// universal time (which may hold seconds: local mean time and old zone periods), the zone
// abbreviation to print, and whether only universal time is known.

#include "core/base/Record.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"

#include <cstddef>
#include <ostream>
#include <string>

namespace vdv {

struct KaartTijd {
    DateTime Wandklok;     // kind Unspecified
    TimeSpan Offset;       // wall clock minus universal time
    std::string Afkorting; // CET, CEST, LMT, UTC or an offset text such as UTC+01:00
    bool AlleenUtc = false;

    // Universal time: Wandklok - Offset, kind Utc.
    DateTime Utc() const { return (Wandklok - Offset).SpecifyKind(DateTimeKind::Utc); }

    friend bool operator==(const KaartTijd& a, const KaartTijd& b)
    {
        return a.Wandklok == b.Wandklok && a.Offset == b.Offset && a.Afkorting == b.Afkorting &&
               a.AlleenUtc == b.AlleenUtc;
    }
    friend std::size_t HashWaarde(const KaartTijd& t)
    {
        return record::Hash("KaartTijd", std::tie(t.Wandklok, t.Offset, t.Afkorting, t.AlleenUtc));
    }
    // The printed form ends with the computed universal time.
    friend std::ostream& operator<<(std::ostream& os, const KaartTijd& t)
    {
        os << "KaartTijd { Wandklok = " << t.Wandklok << ", Offset = " << t.Offset << ", Afkorting = " << t.Afkorting
           << ", AlleenUtc = " << (t.AlleenUtc ? "True" : "False") << ", Utc = " << t.Utc() << " }";
        return os;
    }
    std::string ToString() const;
};

} // namespace vdv
