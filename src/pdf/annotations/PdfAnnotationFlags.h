#pragma once

// The annotation flags of the /F entry (ISO 32000-1 §12.5.3), as bit values.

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

constexpr PdfAnnotationFlags operator|(PdfAnnotationFlags a, PdfAnnotationFlags b) noexcept
{
    return static_cast<PdfAnnotationFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(PdfAnnotationFlags set, PdfAnnotationFlags flag) noexcept
{
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace vdv::pdf
