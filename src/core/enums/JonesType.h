#pragma once

// The planet distribution patterns after Marc Edmund Jones: bundle, bowl, bucket, sling, locomotive,
// splash, splay, seesaw, fan, undetermined.

#include "core/base/Enum.h"

namespace vdv {

// clang-format off
#define VDV_JONESTYPE_LEDEN(X) \
    X(Bundel, 0) X(Kom, 1) X(Emmer, 2) X(Sling, 3) X(Komeet, 4) X(Strooier, 5) X(Splay, 6) X(Leer, 7) \
    X(Fanvorm, 8) X(Onbepaald, 9)
// clang-format on
VDV_ENUM(JonesType, VDV_JONESTYPE_LEDEN)

} // namespace vdv
