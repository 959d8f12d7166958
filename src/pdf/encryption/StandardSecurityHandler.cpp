/*
 * Builds the revision 6 password entries once, in the constructor, and afterwards encrypts data
 * with the file key made there. That random key is wrapped twice, under a hash of the user
 * password and under one of the owner password, so either password can recover it. The owner
 * values also hash the finished /U, which therefore has to be computed first.
 */
#include "pdf/encryption/StandardSecurityHandler.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/encryption/Crypto.h"
#include "pdf/encryption/SaslPrep.h"

namespace vdv::pdf {

namespace {

PdfBytes Concat(std::initializer_list<PdfByteSpan> parts)
{
    PdfBytes out;
    for (const auto part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const std::uint8_t kZeroIv[16] = {};

} // namespace

std::int32_t StandardSecurityHandler::ComputeP(PdfPermissions permissions) noexcept
{
    // Keeps the low 12 permission bits, forces on the bits in the mask, among them Extract, and
    // clears the lowest two. None gives 0xFFFFF2C0, or -3392, and All gives -4.
    const std::uint32_t bits = ((static_cast<std::uint32_t>(permissions) & 0xFFFu) | 0xFFFFF2C0u) & ~3u;
    return static_cast<std::int32_t>(bits);
}

PdfBytes StandardSecurityHandler::PreparePassword(const std::optional<std::string>& password)
{
    if (!password || password->empty()) return {};
    const std::string prepared = SaslPrep(*password, "settings");
    // The limit counts bytes of UTF-8, not characters.
    const std::size_t length = std::min<std::size_t>(prepared.size(), 127);
    return PdfBytes(prepared.begin(), prepared.begin() + static_cast<std::ptrdiff_t>(length));
}

PdfBytes StandardSecurityHandler::Hash(PdfByteSpan password, PdfByteSpan salt, PdfByteSpan extra)
{
    PdfBytes k = crypto::Sha256(Concat({password, salt, extra}));
    for (int round = 0;; ++round) {
        const PdfBytes unit = Concat({password, k, extra});
        PdfBytes k1;
        k1.reserve(unit.size() * 64);
        for (int i = 0; i < 64; ++i) k1.insert(k1.end(), unit.begin(), unit.end());
        // The hash is at least 32 bytes long in every round: the first 16 serve as key, the next
        // 16 as initialisation vector. The 64 repetitions make the input a multiple of 16, so no
        // padding is needed.
        const PdfBytes e = crypto::AesCbcEncrypt(PdfByteSpan(k.data(), 16), PdfByteSpan(k.data() + 16, 16), k1, false);
        int sum = 0;
        // As 256 leaves remainder 1 when divided by 3, the byte sum has the same remainder as the
        // 16 bytes read as one big number.
        for (int i = 0; i < 16; ++i) sum += e[static_cast<std::size_t>(i)];
        switch (sum % 3) {
        case 0:
            k = crypto::Sha256(e);
            break;
        case 1:
            k = crypto::Sha384(e);
            break;
        default:
            k = crypto::Sha512(e);
            break;
        }
        // At least 64 rounds run. Round 63 ends the loop if the last byte is at most 32, and the
        // bound grows by one per round, so round 286 ends it at the latest.
        if (round >= 63 && e.back() <= round - 31) break;
    }
    k.resize(32);
    return k;
}

StandardSecurityHandler::StandardSecurityHandler(const PdfEncryptionSettings& settings)
{
    const bool userSet = settings.UserPassword && !settings.UserPassword->empty();
    if (settings.OwnerPassword && settings.OwnerPassword->empty() && userSet) {
        throw ArgumentError(
            "OwnerPassword is empty while UserPassword is set. That derives /O from the empty string, so the document "
            "would open at owner privilege to anyone supplying no password at all. Supply a distinct OwnerPassword so "
            "Permissions binds on someone who doesn't already know the user password \u2014 passing null instead makes "
            "the user password serve as owner too, which still leaves Permissions unenforced against anyone who can "
            "open the document.",
            "settings");
    }
    fileKey_ = crypto::RandomBytes(32);
    p_ = ComputeP(settings.Permissions);
    const PdfBytes user = PreparePassword(settings.UserPassword);
    const PdfBytes owner = PreparePassword(settings.OwnerPassword ? settings.OwnerPassword : settings.UserPassword);

    const PdfBytes userValidationSalt = crypto::RandomBytes(8);
    const PdfBytes userKeySalt = crypto::RandomBytes(8);
    // 32 bytes of hash and two 8-byte salts make 48 bytes. The first salt serves to check a
    // password, the second to derive the key that wraps the file key.
    u_ = Concat({Hash(user, userValidationSalt, {}), userValidationSalt, userKeySalt});
    ue_ = crypto::AesCbcEncrypt(Hash(user, userKeySalt, {}), kZeroIv, fileKey_, false);

    const PdfBytes ownerValidationSalt = crypto::RandomBytes(8);
    const PdfBytes ownerKeySalt = crypto::RandomBytes(8);
    o_ = Concat({Hash(owner, ownerValidationSalt, u_), ownerValidationSalt, ownerKeySalt});
    oe_ = crypto::AesCbcEncrypt(Hash(owner, ownerKeySalt, u_), kZeroIv, fileKey_, false);

    PdfBytes block(16);
    // /P goes in with its lowest byte first: 0xFFFFF2C0 becomes C0 F2 FF FF.
    for (int i = 0; i < 4; ++i)
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(p_) >> (8 * i));
    for (int i = 4; i < 8; ++i) block[static_cast<std::size_t>(i)] = 0xFF;
    block[8] = settings.EncryptMetadata ? 'T' : 'F';
    block[9] = 'a';
    block[10] = 'd';
    block[11] = 'b';
    const PdfBytes tail = crypto::RandomBytes(4);
    std::copy(tail.begin(), tail.end(), block.begin() + 12);
    perms_ = crypto::AesEcbEncrypt(fileKey_, block);
}

PdfBytes StandardSecurityHandler::Encrypt(PdfByteSpan data)
{
    // The output starts as the initialisation vector and the ciphertext is appended: 20 bytes of
    // data give 16 + 32 = 48, and empty data gives 32.
    PdfBytes out = crypto::RandomBytes(16);
    const PdfBytes encrypted = crypto::AesCbcEncrypt(fileKey_, PdfByteSpan(out.data(), 16), data, true);
    out.insert(out.end(), encrypted.begin(), encrypted.end());
    return out;
}

} // namespace vdv::pdf
