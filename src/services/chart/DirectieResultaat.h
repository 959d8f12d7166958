#pragma once

// A progressed, directed or harmonic chart: the moved positions, cusps and four angle
// values (degrees).

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"

namespace vdv {

struct DirectieResultaat {
    Lijst<PuntPositie> Posities;
    Lijst<HuisCusp> Huizen;
    double Asc = 0.0;
    double Mc = 0.0;
    double Vertex = 0.0;
    double EastPoint = 0.0;
    VDV_RECORD(DirectieResultaat, Posities, Huizen, Asc, Mc, Vertex, EastPoint)
};

} // namespace vdv
