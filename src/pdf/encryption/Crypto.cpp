/*
 * Wraps OpenSSL's EVP interface so that callers pass byte spans, get owned bytes back and see
 * failures as exceptions. The three SHA-2 functions share one digest helper, and both AES
 * functions end in one encrypt helper. OpenSSL receives keys and initialisation vectors as bare
 * pointers, so the public AES functions check their lengths first.
 */
#include "pdf/encryption/Crypto.h"

#include "pdf/core/PdfErrors.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace vdv::pdf::crypto {

namespace {

PdfBytes Digest(const EVP_MD* md, PdfByteSpan data)
{
    PdfBytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1) {
        throw InvalidOperationError("The digest could not be computed.");
    }
    // OpenSSL reports the number of bytes it wrote, and the result is cut to that.
    out.resize(length);
    return out;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const noexcept { EVP_CIPHER_CTX_free(context); }
};

PdfBytes Encrypt(const EVP_CIPHER* cipher, PdfByteSpan key, const std::uint8_t* iv, PdfByteSpan data, bool padding)
{
    // The smart pointer frees the context on the throwing paths too.
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, key.data(), iv) != 1) {
        throw InvalidOperationError("The cipher could not be initialised.");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes padded get a 36-byte
    // buffer and yield 32.
    PdfBytes out(data.size() + 16);
    int written = 0;
    int tail = 0;
    // Without padding the final step fails when the data is not a multiple of 16 bytes, and that
    // ends in the exception below.
    if (EVP_EncryptUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1) {
        throw InvalidOperationError("The data could not be encrypted.");
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

const EVP_CIPHER* CbcFor(std::size_t keyLength)
{
    if (keyLength == 16) return EVP_aes_128_cbc();
    if (keyLength == 32) return EVP_aes_256_cbc();
    throw ArgumentError("An AES key has 16 or 32 bytes.", "key");
}

} // namespace

PdfBytes Sha256(PdfByteSpan data)
{
    return Digest(EVP_sha256(), data);
}

PdfBytes Sha384(PdfByteSpan data)
{
    return Digest(EVP_sha384(), data);
}

PdfBytes Sha512(PdfByteSpan data)
{
    return Digest(EVP_sha512(), data);
}

std::string Sha256Hex(PdfByteSpan data)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const std::uint8_t b : Sha256(data)) {
        // The high half of the byte comes first, so 0xA7 becomes "A7".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0F]);
    }
    return out;
}

PdfBytes AesCbcEncrypt(PdfByteSpan key, PdfByteSpan iv, PdfByteSpan data, bool pkcs7Padding)
{
    if (iv.size() != 16) throw ArgumentError("An AES initialisation vector has 16 bytes.", "iv");
    return Encrypt(CbcFor(key.size()), key, iv.data(), data, pkcs7Padding);
}

PdfBytes AesEcbEncrypt(PdfByteSpan key, PdfByteSpan data)
{
    if (key.size() != 32) throw ArgumentError("An AES-256 key has 32 bytes.", "key");
    // ECB takes no initialisation vector, and as padding is off the data must be whole 16-byte
    // blocks.
    return Encrypt(EVP_aes_256_ecb(), key, nullptr, data, false);
}

PdfBytes RandomBytes(std::size_t count)
{
    PdfBytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw InvalidOperationError("The secure random generator failed.");
    }
    return out;
}

} // namespace vdv::pdf::crypto
