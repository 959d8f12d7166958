#pragma once

// Password-based encryption with the standard security handler, revision 6 (AES-256, crypt
// filter AESV3): a random 256-bit file key and the /U, /UE, /O, /OE, /Perms and /P values
// derived from the settings. As the writer's encryptor it encrypts every string and stream
// with AES-256-CBC under the file key, a fresh random initialisation vector in front.
//
// Passwords are prepared with SASLprep and cut to 127 bytes of UTF-8, so a non-ASCII password
// opens the file in any reader that follows the standard.

#include "pdf/core/PdfBytes.h"
#include "pdf/encryption/PdfEncryptionSettings.h"
#include "pdf/io/IPdfEncryptor.h"

#include <cstdint>

namespace vdv::pdf {

class StandardSecurityHandler final : public IPdfEncryptor {
public:
    explicit StandardSecurityHandler(const PdfEncryptionSettings& settings);

    const PdfBytes& FileKey() const noexcept { return fileKey_; }
    const PdfBytes& U() const noexcept { return u_; }
    const PdfBytes& UE() const noexcept { return ue_; }
    const PdfBytes& O() const noexcept { return o_; }
    const PdfBytes& OE() const noexcept { return oe_; }
    const PdfBytes& Perms() const noexcept { return perms_; }
    std::int32_t P() const noexcept { return p_; }

    PdfBytes Encrypt(PdfByteSpan data) override;

    // Algorithm 2.B of ISO 32000-2: the 32-byte hash of a password with a salt and, for the
    // owner values, the 48 bytes of /U.
    static PdfBytes Hash(PdfByteSpan password, PdfByteSpan salt, PdfByteSpan extra);
    // The password bytes: SASLprep, UTF-8, at most 127 bytes.
    static PdfBytes PreparePassword(const std::optional<std::string>& password);
    static std::int32_t ComputeP(PdfPermissions permissions) noexcept;

private:
    PdfBytes fileKey_;
    PdfBytes u_;
    PdfBytes ue_;
    PdfBytes o_;
    PdfBytes oe_;
    PdfBytes perms_;
    std::int32_t p_ = 0;
};

} // namespace vdv::pdf
