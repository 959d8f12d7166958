#pragma once

// The local-space screen's opaque values (see ControlWaarden.h): the points' azimuths for
// the compass, the lines for the map and the decoded background picture of the compass,
// handed from the view model's properties to the controls.

#include "core/base/Lijst.h"
#include "core/models/analyse/LocalSpaceLijn.h"
#include "core/models/chart/PuntAzimut.h"

#include <QImage>
#include <QMetaType>
#include <memory>

namespace vdv {

using PuntAzimutLijst = Lijst<PuntAzimut>;
using LocalSpaceLijnLijst = Lijst<LocalSpaceLijn>;
using KompasBeeldPtr = std::shared_ptr<const QImage>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::PuntAzimutLijst)
Q_DECLARE_METATYPE(vdv::LocalSpaceLijnLijst)
Q_DECLARE_METATYPE(vdv::KompasBeeldPtr)
