#pragma once

// The cryptographic primitives the writer takes from OpenSSL's libcrypto: SHA-2 digests, AES
// in CBC and ECB mode, and the secure random generator.

#include "pdf/core/PdfBytes.h"

#include <string>

namespace vdv::pdf::crypto {

PdfBytes Sha256(PdfByteSpan data);
PdfBytes Sha384(PdfByteSpan data);
PdfBytes Sha512(PdfByteSpan data);
// Upper-case hexadecimal of the SHA-256 digest.
std::string Sha256Hex(PdfByteSpan data);

// AES-CBC with a 16- or 32-byte key; without padding the data must be a multiple of 16 bytes.
PdfBytes AesCbcEncrypt(PdfByteSpan key, PdfByteSpan iv, PdfByteSpan data, bool pkcs7Padding);
PdfBytes AesEcbEncrypt(PdfByteSpan key, PdfByteSpan data);

PdfBytes RandomBytes(std::size_t count);

} // namespace vdv::pdf::crypto
