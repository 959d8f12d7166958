#pragma once

// The zodiacal-releasing periods of one result (level 1, each with its sub-periods), carried
// through QML as an opaque value (as ControlWaarden.h does for the wheel): the time-lords
// screen hands them to the releasing timeline. Shared and never changed.

#include "core/models/technieken/ZRPeriode.h"

#include <QMetaType>
#include <memory>
#include <vector>

namespace vdv {

using ZRPeriodenPtr = std::shared_ptr<const std::vector<ZRPeriode>>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::ZRPeriodenPtr)
