#pragma once

// The annotation flags of the /F entry (ISO 32000-1 §12.5.3), as bit values.

#include "pdf/core/PdfFlags.h"

#include <cstdint>

namespace vdv::pdf {

enum class PdfAnnotationFlags : std::uint32_t {
    None = 0,
    Invisible = 1,
    Hidden = 2,
    Print = 4,
    NoZoom = 8,
    NoRotate = 16,
    NoView = 32,
    ReadOnly = 64,
    Locked = 128,
    ToggleNoView = 256,
    LockedContents = 512,
};

template <> inline constexpr bool kIsPdfFlags<PdfAnnotationFlags> = true;

} // namespace vdv::pdf
