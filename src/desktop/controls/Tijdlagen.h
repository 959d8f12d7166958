#pragma once

// The generational layers and the world cycles of the archetypes screen as the two time-line
// canvases take them: shared immutable lists, opaque to QML.

#include "core/models/technieken/GeneratieLaag.h"
#include "core/models/technieken/WereldcyclusPaar.h"

#include <QMetaType>
#include <memory>
#include <vector>

namespace vdv {

using GeneratieLagenPtr = std::shared_ptr<const std::vector<GeneratieLaag>>;
using WereldcycliPtr = std::shared_ptr<const std::vector<WereldcyclusPaar>>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::GeneratieLagenPtr)
Q_DECLARE_METATYPE(vdv::WereldcycliPtr)
