#pragma once

#include "pdf/fonts/sfnt/Tag.h"

#include <cstdint>

namespace vdv::pdf {

// One entry of an sfnt table directory, as read.
struct SfntTableRecord {
    Tag TableTag{0u};
    std::uint32_t Checksum = 0;
    std::int32_t Offset = 0;
    std::int32_t Length = 0;

    bool operator==(const SfntTableRecord&) const = default;
};

} // namespace vdv::pdf
