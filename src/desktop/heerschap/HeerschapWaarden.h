#pragma once

// The results of the rulership screens that their canvases draw, carried through QML as
// opaque values (as ControlWaarden.h does for the wheel): the two ruler trees, the house
// intensities of the heat map and the reception network. Shared and never changed.

#include "core/calculation/HeerserHierarchieData.h"
#include "core/models/technieken/ReceptieNetwerkData.h"

#include <QMetaType>
#include <map>
#include <memory>

namespace vdv {

using HierarchieDataPtr = std::shared_ptr<const HeerserHierarchieData>;
using HuisIntensiteitenPtr = std::shared_ptr<const std::map<int, double>>;
using ReceptieNetwerkPtr = std::shared_ptr<const ReceptieNetwerkData>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::HierarchieDataPtr)
Q_DECLARE_METATYPE(vdv::HuisIntensiteitenPtr)
Q_DECLARE_METATYPE(vdv::ReceptieNetwerkPtr)
