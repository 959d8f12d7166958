#pragma once

// The results of the rulership screens that their canvases draw, carried through QML as
// opaque values (as ControlWaarden.h does for the wheel): the two ruler trees, the house
// intensities of the heat map, the reception network, the faces and the planetary hours. Shared and never changed.

#include "core/calculation/HeerserHierarchieData.h"
#include "core/models/technieken/GezichtSegment.h"
#include "core/models/technieken/PlanetairUurSegment.h"
#include "core/models/technieken/ReceptieNetwerkData.h"

#include <QMetaType>
#include <map>
#include <memory>
#include <vector>

namespace vdv {

using HierarchieDataPtr = std::shared_ptr<const HeerserHierarchieData>;
using HuisIntensiteitenPtr = std::shared_ptr<const std::map<int, double>>;
using ReceptieNetwerkPtr = std::shared_ptr<const ReceptieNetwerkData>;
// The 36 faces of a decan system and the 24 planetary hours of a day.
using GezichtSegmentenPtr = std::shared_ptr<const std::vector<GezichtSegment>>;
using PlanetaireUrenPtr = std::shared_ptr<const std::vector<PlanetairUurSegment>>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HierarchieDataPtr)
Q_DECLARE_METATYPE(vdv::HuisIntensiteitenPtr)
Q_DECLARE_METATYPE(vdv::ReceptieNetwerkPtr)
Q_DECLARE_METATYPE(vdv::GezichtSegmentenPtr)
Q_DECLARE_METATYPE(vdv::PlanetaireUrenPtr)
