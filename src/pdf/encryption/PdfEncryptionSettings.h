#pragma once

// What Encrypt asks of a document: the passwords (UTF-8) and the permissions a user who
// opens it with the user password gets.

#include "pdf/core/PdfFlags.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv::pdf {

// The bit values of the /P entry.
enum class PdfPermissions : std::uint32_t {
    None = 0,
    Print = 4,
    Modify = 8,
    CopyContent = 16,
    Annotate = 32,
    FillForms = 256,
    Extract = 512, // content extraction for assistive technology
    Assemble = 1024,
    PrintHighQuality = 2048,
    All = 4 | 8 | 16 | 32 | 256 | 512 | 1024 | 2048,
};

template <> inline constexpr bool kIsPdfFlags<PdfPermissions> = true;

constexpr bool HasPermission(PdfPermissions set, PdfPermissions flag) noexcept
{
    return HasAllFlags(set, flag);
}

struct PdfEncryptionSettings {
    std::optional<std::string> UserPassword;
    // When unset the user password serves as owner password too.
    std::optional<std::string> OwnerPassword;
    PdfPermissions Permissions = PdfPermissions::None;
    bool EncryptMetadata = true;
};

} // namespace vdv::pdf
