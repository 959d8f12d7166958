#pragma once

// A real chart for the look-at programs and the wheel's benchmarks: 21 June 1990, 12:00 UT in
// Amsterdam, assembled on the ephemeris files of the system with the aspect engine, and the
// render data the wheel draws of it.

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/AppSettings.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"

#include <memory>

namespace vdv::testhulp {

inline ChartBerekeningResultaat BerekenKaart1990(const AppSettings& instellingen)
{
    ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                             std::make_shared<AspectEngine>()};
    Radix radix;
    radix.GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    radix.Latitude = 52.37;
    radix.Longitude = 4.90;
    return assembler.Build(radix, instellingen, AspectConfiguratieBouwer::Bouw(instellingen));
}

// The positions, houses, aspects and angles of `r`.
inline std::shared_ptr<ChartRenderData> WielDataVan(const ChartBerekeningResultaat& r)
{
    auto d = std::make_shared<ChartRenderData>();
    d->Posities = r.ActievePosities;
    d->Huizen = r.Huizen;
    d->Aspecten = r.Aspecten;
    d->Asc = r.Asc;
    d->Mc = r.Mc;
    return d;
}

} // namespace vdv::testhulp
