/*
 * Computes MD5 over input that may arrive in pieces of any length. Append runs each full 64-byte
 * block through ProcessBlock and keeps the remainder, always shorter than a block between calls,
 * in the buffer. Finish feeds the padding through Append as well and then reads the digest out of
 * the four state words. HashData does the whole sequence for a single span.
 */
#include "pdf/encryption/Md5.h"

#include "pdf/core/PdfErrors.h"

#include <cstring>

namespace vdv::pdf {

namespace {

// K[i] = floor(2^32 × |sin(i + 1)|) and the per-round shift amounts of RFC 1321.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

constexpr std::uint32_t RotateLeft(std::uint32_t x, int n) noexcept
{
    // The shift table holds 4 to 23, so neither shift reaches 32, which would be undefined for a
    // 32-bit value.
    return (x << n) | (x >> (32 - n));
}

} // namespace

Md5::Incremental::Incremental() : state_{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u} {}

void Md5::Incremental::ProcessBlock(const std::uint8_t* block) noexcept
{
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // The words are little-endian whatever the host's byte order: the bytes 01 02 03 04 give
        // 0x04030201.
        m[i] = static_cast<std::uint32_t>(block[4 * i]) | (static_cast<std::uint32_t>(block[4 * i + 1]) << 8) |
               (static_cast<std::uint32_t>(block[4 * i + 2]) << 16) |
               (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        // Each group of 16 steps has its own mixing function and its own order of reading the 16
        // words: step 16 reads word 1, step 32 word 5 and step 48 word 0.
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The order of these assignments matters: d is saved before it is overwritten, c takes the
        // old b, and the sum still reads the old a.
        const std::uint32_t next = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
        a = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void Md5::Incremental::Append(PdfByteSpan data)
{
    if (finished_) throw InvalidOperationError("Cannot call Append after Finish.");
    if (data.empty()) return; // an empty span may have no data pointer, which memcpy must not get
    length_ += data.size();
    std::size_t offset = 0;
    if (buffered_ > 0) {
        // Tops up a partly filled block first. With 10 bytes held and 100 arriving, 54 complete
        // the block and the other 46 are held for the next call.
        const std::size_t take = std::min(data.size(), buffer_.size() - buffered_);
        std::memcpy(buffer_.data() + buffered_, data.data(), take);
        buffered_ += take;
        offset = take;
        if (buffered_ < buffer_.size()) return;
        ProcessBlock(buffer_.data());
        buffered_ = 0;
    }
    for (; offset + 64 <= data.size(); offset += 64) ProcessBlock(data.data() + offset);
    std::memcpy(buffer_.data(), data.data() + offset, data.size() - offset);
    buffered_ = data.size() - offset;
}

Md5::Digest Md5::Incremental::Finish()
{
    if (finished_) throw InvalidOperationError("Cannot call Finish twice on the same accumulator.");
    // The length must be taken before the padding goes through Append, which adds to it.
    const std::uint64_t bits = length_ * 8;
    std::uint8_t tail[72] = {0x80};
    // Pads up to 56 bytes modulo 64, leaving 8 for the bit count. With 10 bytes held the padding
    // is 46; with 60 held it is 60, which runs into a second block. The largest tail is 64 + 8 =
    // 72 bytes, the size of the array.
    const std::size_t padding = buffered_ < 56 ? 56 - buffered_ : 120 - buffered_;
    for (int i = 0; i < 8; ++i) tail[padding + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Append(PdfByteSpan(tail, padding + 8));
    // Set only after the padding is in, because Append refuses input once this is true.
    finished_ = true;
    Digest digest;
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) digest[4 * i + k] = static_cast<std::uint8_t>(state_[i] >> (8 * k));
    }
    return digest;
}

Md5::Digest Md5::HashData(PdfByteSpan data)
{
    Incremental md5;
    md5.Append(data);
    return md5.Finish();
}

} // namespace vdv::pdf
