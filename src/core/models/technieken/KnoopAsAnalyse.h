#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"

namespace vdv {

// The lunar nodal axis with the planets standing on either node.
struct KnoopAsAnalyse {
    // ZuidknoopWaar or Zuidknoop to match the north node used; when the chart has
    // neither, the north node moved by 180 degrees under the matching south-node point.
    PuntPositie ZuidKnoop;
    PuntPositie NoordKnoop; // true or mean, as the settings choose
    AstroPoint HeerserZuid = AstroPoint::Zon;
    AstroPoint HeerserNoord = AstroPoint::Zon;
    Lijst<PuntPositie> PlanetenOpZuid; // within the node conjunction orb
    Lijst<PuntPositie> PlanetenOpNoord;

    VDV_RECORD(KnoopAsAnalyse, ZuidKnoop, NoordKnoop, HeerserZuid, HeerserNoord, PlanetenOpZuid, PlanetenOpNoord)
};

} // namespace vdv
