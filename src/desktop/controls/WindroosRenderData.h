#pragma once

// What the wind rose draws: the azimuth and altitude of each point it shows, in the order the
// screen gives them. Carried through QML as an opaque value (as ControlWaarden.h does for the
// wheel); shared and never changed. Null: nothing is drawn yet.

#include "core/base/Lijst.h"
#include "core/models/chart/PuntAzimut.h"

#include <QMetaType>
#include <memory>

namespace vdv {

struct WindroosRenderData {
    Lijst<PuntAzimut> Azimuten;
};

using WindroosRenderDataPtr = std::shared_ptr<const WindroosRenderData>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::WindroosRenderDataPtr)
