#pragma once

// The progressions screen's inputs for the 1990 chart (21 June 1990, 12:00 UT, Amsterdam) on
// the ephemeris files of the system, for the layout tests, the look-at program and the
// benchmarks: a stored chart of a new person of `omgeving`, its positions and cusps, and its
// wheel.

#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"

#include <memory>
#include <string>

namespace vdv::testhulp {

inline ProgressiesViewModel::Argumenten Progressies1990(KaartOmgeving& omgeving, const std::string& naam)
{
    auto radix = omgeving.Kaart(naam);
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2));
    radix->Latitude = 52.37;
    radix->Longitude = 4.90;
    const ChartBerekeningResultaat natal = BerekenKaart1990(AppSettings{});
    ProgressiesViewModel::Argumenten a;
    a.Kaart = omgeving.Bewijs(radix);
    a.RadixPosities = natal.ActievePosities;
    a.Ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    a.Aspects = std::make_shared<AspectEngine>();
    a.HuisCusps = natal.Huizen;
    a.WielData = WielDataVan(natal);
    return a;
}

} // namespace vdv::testhulp
