#include "pdf/images/PngImageLoader.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace vdv::pdf {

namespace {

using std::uint64_t;

constexpr std::int64_t kMaxPixels = 100'000'000;
// Inflated output may exceed what the dimensions need by this much (some encoders pad);
// anything beyond is refused as soon as it appears.
constexpr uint64_t kSlack = 16;
constexpr std::size_t kInflateBlock = 81'920;

std::uint32_t BigEndian32(PdfByteSpan data, uint64_t at)
{
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
           data[at + 3];
}

uint64_t CeilDiv(uint64_t a, uint64_t b)
{
    return (a + b - 1) / b;
}

struct Header {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    int Depth = 0;
    int ColorType = 0;
    int Interlace = 0;
};

struct Chunks {
    Header Ihdr;
    std::optional<PdfByteSpan> Plte;
    std::optional<PdfByteSpan> Trns;
    std::vector<PdfByteSpan> Idat;
};

Chunks ReadChunks(PdfByteSpan png)
{
    Chunks chunks;
    const uint64_t length = png.size();
    uint64_t offset = 8;
    while (offset < length - 8) {
        const std::uint32_t chunkLength = BigEndian32(png, offset);
        if (chunkLength > 2'147'483'647u) {
            throw InvalidDataError("PNG chunk length " + std::to_string(chunkLength) + " exceeds int.MaxValue.");
        }
        if (offset + chunkLength + 12 > length) {
            throw InvalidDataError("PNG file is truncated: chunk extends beyond end of file.");
        }
        const PdfByteSpan type = png.subspan(offset + 4, 4);
        const PdfByteSpan data = png.subspan(offset + 8, chunkLength);
        const auto is = [&](const char* name) { return std::memcmp(type.data(), name, 4) == 0; };
        if (is("IHDR")) {
            if (chunkLength != 13) {
                throw InvalidDataError("PNG IHDR chunk length must be 13; found " + std::to_string(chunkLength) + ".");
            }
            chunks.Ihdr.Width = static_cast<std::int32_t>(BigEndian32(data, 0));
            chunks.Ihdr.Height = static_cast<std::int32_t>(BigEndian32(data, 4));
            chunks.Ihdr.Depth = data[8];
            chunks.Ihdr.ColorType = data[9];
            chunks.Ihdr.Interlace = data[12];
        } else if (is("PLTE")) {
            chunks.Plte = data;
        } else if (is("tRNS")) {
            chunks.Trns = data;
        } else if (is("IDAT")) {
            chunks.Idat.push_back(data);
        } else if (is("IEND")) {
            break;
        }
        offset += uint64_t{chunkLength} + 12;
    }
    return chunks;
}

struct ZStream {
    z_stream Stream{};
    ZStream()
    {
        if (inflateInit(&Stream) != Z_OK)
            throw InvalidDataError("PNG image data could not be inflated: zlib failed to start.");
    }
    ~ZStream() { inflateEnd(&Stream); }
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;
};

// The IDAT pieces inflated as one zlib stream. Output grows with what the data actually
// yields, never with what the header claims, and stops past the expected size.
PdfBytes Inflate(const std::vector<PdfByteSpan>& pieces, uint64_t expected)
{
    ZStream z;
    PdfBytes out;
    std::vector<std::uint8_t> block(kInflateBlock);
    const uint64_t limit = expected + kSlack;
    bool ended = false;
    for (const PdfByteSpan& piece : pieces) {
        if (ended) break;
        z.Stream.next_in = const_cast<Bytef*>(piece.data());
        z.Stream.avail_in = static_cast<uInt>(piece.size());
        do {
            z.Stream.next_out = block.data();
            z.Stream.avail_out = static_cast<uInt>(block.size());
            const int rc = inflate(&z.Stream, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                throw InvalidDataError(std::string("PNG image data could not be inflated: ") +
                                       (z.Stream.msg ? z.Stream.msg : "damaged zlib stream") + ".");
            }
            const std::size_t produced = block.size() - z.Stream.avail_out;
            if (out.size() + produced > limit) {
                throw InvalidDataError("PNG image data decompresses to more bytes than its declared dimensions allow.");
            }
            out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(produced));
            if (rc == Z_STREAM_END) {
                ended = true;
                break;
            }
            if (rc == Z_BUF_ERROR && z.Stream.avail_in == 0) break;
        } while (z.Stream.avail_out == 0 || z.Stream.avail_in > 0);
    }
    if (out.size() < expected) {
        throw InvalidDataError("PNG image data is truncated: fewer bytes than the declared dimensions require.");
    }
    return out;
}

int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Reconstructs `rows` filtered rows of `rowBytes` each (every row led by its filter byte)
// from `in` into packed rows at `out`. `out` may be `in` itself: each output row ends
// before the input row it comes from is read further.
void Unfilter(const std::uint8_t* in, std::uint8_t* out, uint64_t rows, uint64_t rowBytes, uint64_t bpp)
{
    for (uint64_t r = 0; r < rows; ++r) {
        const std::uint8_t* x = in + r * (rowBytes + 1);
        const std::uint8_t filter = x[0];
        ++x;
        std::uint8_t* cur = out + r * rowBytes;
        const std::uint8_t* up = r > 0 ? out + (r - 1) * rowBytes : nullptr;
        switch (filter) {
        case 0:
            std::memmove(cur, x, rowBytes);
            break;
        case 1:
            for (uint64_t i = 0; i < rowBytes; ++i)
                cur[i] = static_cast<std::uint8_t>(x[i] + (i >= bpp ? cur[i - bpp] : 0));
            break;
        case 2:
            for (uint64_t i = 0; i < rowBytes; ++i) cur[i] = static_cast<std::uint8_t>(x[i] + (up ? up[i] : 0));
            break;
        case 3:
            for (uint64_t i = 0; i < rowBytes; ++i) {
                const int a = i >= bpp ? cur[i - bpp] : 0;
                const int b = up ? up[i] : 0;
                cur[i] = static_cast<std::uint8_t>(x[i] + (a + b) / 2);
            }
            break;
        case 4:
            for (uint64_t i = 0; i < rowBytes; ++i) {
                const int a = i >= bpp ? cur[i - bpp] : 0;
                const int b = up ? up[i] : 0;
                const int c = up && i >= bpp ? up[i - bpp] : 0;
                cur[i] = static_cast<std::uint8_t>(x[i] + Paeth(a, b, c));
            }
            break;
        default:
            throw InvalidDataError("PNG row " + std::to_string(r) + ": unsupported filter type " +
                                   std::to_string(filter) + ".");
        }
    }
}

struct Pass {
    uint64_t StartColumn, StartRow, ColumnStep, RowStep;
};
constexpr std::array<Pass, 7> kAdam7{{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

struct PassSize {
    uint64_t Columns = 0;
    uint64_t Rows = 0;
};

PassSize SizeOf(const Pass& pass, uint64_t width, uint64_t height)
{
    PassSize size;
    if (width > pass.StartColumn) size.Columns = CeilDiv(width - pass.StartColumn, pass.ColumnStep);
    if (height > pass.StartRow) size.Rows = CeilDiv(height - pass.StartRow, pass.RowStep);
    return size;
}

struct Layout {
    uint64_t Width, Height, Channels, Depth, RowBytes, Bpp;
};

// Packed rows of the whole image from the inflated data of an interlaced file.
PdfBytes Deinterlace(const PdfBytes& inflated, const Layout& l)
{
    PdfBytes image(l.RowBytes * l.Height, 0);
    uint64_t at = 0;
    PdfBytes pass;
    for (const Pass& p : kAdam7) {
        const PassSize size = SizeOf(p, l.Width, l.Height);
        if (size.Columns == 0 || size.Rows == 0) continue;
        const uint64_t passRowBytes = CeilDiv(size.Columns * l.Channels * l.Depth, 8);
        pass.resize(passRowBytes * size.Rows);
        Unfilter(inflated.data() + at, pass.data(), size.Rows, passRowBytes, l.Bpp);
        at += size.Rows * (passRowBytes + 1);
        for (uint64_t j = 0; j < size.Rows; ++j) {
            std::uint8_t* row = image.data() + (p.StartRow + j * p.RowStep) * l.RowBytes;
            const std::uint8_t* source = pass.data() + j * passRowBytes;
            if (l.Depth >= 8) {
                const uint64_t pixel = l.Channels * l.Depth / 8;
                for (uint64_t i = 0; i < size.Columns; ++i) {
                    std::memcpy(row + (p.StartColumn + i * p.ColumnStep) * pixel, source + i * pixel, pixel);
                }
            } else {
                const uint64_t mask = (1u << l.Depth) - 1;
                for (uint64_t i = 0; i < size.Columns; ++i) {
                    const uint64_t from = i * l.Depth;
                    const unsigned value = (source[from / 8] >> (8 - l.Depth - from % 8)) & mask;
                    const uint64_t to = (p.StartColumn + i * p.ColumnStep) * l.Depth;
                    row[to / 8] = static_cast<std::uint8_t>(row[to / 8] | (value << (8 - l.Depth - to % 8)));
                }
            }
        }
    }
    return image;
}

// One byte per sample from packed rows of 1, 2 or 4 bits (one channel), grey scaled to 0–255.
PdfBytes Unpack(const PdfBytes& packed, const Layout& l, bool grey)
{
    PdfBytes out(l.Width * l.Height);
    const unsigned mask = (1u << l.Depth) - 1;
    const unsigned scale = grey ? 255 / mask : 1;
    for (uint64_t r = 0; r < l.Height; ++r) {
        const std::uint8_t* row = packed.data() + r * l.RowBytes;
        for (uint64_t x = 0; x < l.Width; ++x) {
            const uint64_t bit = x * l.Depth;
            const unsigned value = (row[bit / 8] >> (8 - l.Depth - bit % 8)) & mask;
            out[r * l.Width + x] = static_cast<std::uint8_t>(value * scale);
        }
    }
    return out;
}

PdfBytes HighBytes(const PdfBytes& samples)
{
    PdfBytes out(samples.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = samples[2 * i];
    return out;
}

} // namespace

void PngImageLoader::CheckDimensions(std::string_view label, std::int64_t width, std::int64_t height)
{
    const std::string size = std::to_string(width) + "\u00D7" + std::to_string(height);
    if (width <= 0 || height <= 0) throw InvalidDataError(std::string(label) + " dimensions " + size + " are invalid.");
    if (width * height > kMaxPixels) {
        throw InvalidDataError(std::string(label) + " dimensions " + size + " exceed the 100M pixel safety limit.");
    }
}

PdfImageXObjectPtr PngImageLoader::Load(PdfByteSpan png, const ImageLoadOptions& options)
{
    static constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) throw InvalidDataError("Not a PNG file.");
    const Chunks chunks = ReadChunks(png);
    const Header& h = chunks.Ihdr;
    CheckDimensions("PNG", h.Width, h.Height);
    if (h.Depth != 1 && h.Depth != 2 && h.Depth != 4 && h.Depth != 8 && h.Depth != 16) {
        throw InvalidDataError("PNG has invalid bit depth " + std::to_string(h.Depth) + ".");
    }
    if (h.ColorType != 0 && h.ColorType != 2 && h.ColorType != 3 && h.ColorType != 4 && h.ColorType != 6) {
        throw InvalidDataError("PNG has invalid colour type " + std::to_string(h.ColorType) + ".");
    }
    if (h.Interlace != 0 && h.Interlace != 1) {
        throw InvalidDataError("PNG has invalid interlace method " + std::to_string(h.Interlace) + ".");
    }
    if ((h.ColorType == 2 || h.ColorType == 4 || h.ColorType == 6) && h.Depth != 8 && h.Depth != 16) {
        throw InvalidDataError("PNG colour type " + std::to_string(h.ColorType) +
                               " requires bit depth 8 or 16; found " + std::to_string(h.Depth) + ".");
    }
    if (h.ColorType == 3 && h.Depth == 16) {
        throw InvalidDataError("PNG colour type 3 (Indexed) does not support bit depth 16.");
    }

    Layout l{};
    l.Width = static_cast<uint64_t>(h.Width);
    l.Height = static_cast<uint64_t>(h.Height);
    l.Channels = h.ColorType == 2 ? 3 : h.ColorType == 4 ? 2 : h.ColorType == 6 ? 4 : 1;
    l.Depth = static_cast<uint64_t>(h.Depth);
    l.RowBytes = CeilDiv(l.Width * l.Channels * l.Depth, 8);
    l.Bpp = std::max<uint64_t>(1, CeilDiv(l.Depth * l.Channels, 8));
    uint64_t expected = 0;
    if (h.Interlace == 0) {
        expected = l.Height * (l.RowBytes + 1);
    } else {
        for (const Pass& p : kAdam7) {
            const PassSize size = SizeOf(p, l.Width, l.Height);
            if (size.Columns > 0 && size.Rows > 0)
                expected += size.Rows * (CeilDiv(size.Columns * l.Channels * l.Depth, 8) + 1);
        }
    }

    PdfBytes samples = Inflate(chunks.Idat, expected);
    if (h.Interlace == 0) {
        Unfilter(samples.data(), samples.data(), l.Height, l.RowBytes, l.Bpp);
        samples.resize(l.Height * l.RowBytes);
    } else {
        samples = Deinterlace(samples, l);
    }

    const uint64_t pixels = l.Width * l.Height;
    int depth = h.Depth;
    if (depth < 8) {
        samples = Unpack(samples, l, h.ColorType == 0);
        depth = 8;
    }

    PdfBytes softMask;
    bool hasSoftMask = false;
    ImageColorSpace space = h.ColorType == 0 || h.ColorType == 4 ? ImageColorSpace::Gray : ImageColorSpace::Rgb;
    if (h.ColorType == 3) {
        if (!chunks.Plte) throw InvalidDataError("PNG indexed image (colour type 3) has no PLTE chunk.");
        const PdfByteSpan palette = *chunks.Plte;
        if (palette.empty() || palette.size() % 3 != 0) {
            throw InvalidDataError("PNG PLTE chunk length " + std::to_string(palette.size()) +
                                   " is not a multiple of 3 or is empty.");
        }
        const std::size_t entries = palette.size() / 3;
        PdfBytes rgb(pixels * 3);
        for (uint64_t i = 0; i < pixels; ++i) {
            const std::size_t index = samples[i];
            if (index >= entries) {
                throw InvalidDataError("PNG palette index " + std::to_string(index) + " out of range for " +
                                       std::to_string(entries) + "-entry PLTE.");
            }
            std::memcpy(rgb.data() + 3 * i, palette.data() + 3 * index, 3);
        }
        if (chunks.Trns && !chunks.Trns->empty()) {
            const PdfByteSpan alpha = *chunks.Trns;
            softMask.resize(pixels);
            for (uint64_t i = 0; i < pixels; ++i) softMask[i] = samples[i] < alpha.size() ? alpha[samples[i]] : 255;
            hasSoftMask = true;
        }
        samples = std::move(rgb);
    } else if (h.ColorType == 4 || h.ColorType == 6) {
        const uint64_t sample = static_cast<uint64_t>(depth) / 8;
        const uint64_t colour = (l.Channels - 1) * sample;
        PdfBytes colours(pixels * colour);
        softMask.resize(pixels * sample);
        for (uint64_t i = 0; i < pixels; ++i) {
            const std::uint8_t* p = samples.data() + i * (colour + sample);
            std::memcpy(colours.data() + i * colour, p, colour);
            std::memcpy(softMask.data() + i * sample, p + colour, sample);
        }
        samples = std::move(colours);
        hasSoftMask = true;
    }

    const bool reduced = depth == 16 && options.BitDepth == ImageBitDepth::EightBit;
    if (reduced) {
        samples = HighBytes(samples);
        if (hasSoftMask) softMask = HighBytes(softMask);
        depth = 8;
    }

    PdfObjectPtr colourKey;
    if ((h.ColorType == 0 && chunks.Trns && chunks.Trns->size() >= 2) ||
        (h.ColorType == 2 && chunks.Trns && chunks.Trns->size() >= 6)) {
        auto mask = std::make_shared<PdfArray>();
        const int keys = h.ColorType == 0 ? 1 : 3;
        for (int k = 0; k < keys; ++k) {
            const PdfByteSpan t = *chunks.Trns;
            std::int64_t key = (t[2 * static_cast<std::size_t>(k)] << 8) | t[2 * static_cast<std::size_t>(k) + 1];
            if (reduced) {
                key >>= 8;
            } else if (h.Depth < 8) {
                key *= 255 / ((1 << h.Depth) - 1);
            }
            mask->Add(MakeInteger(key));
            mask->Add(MakeInteger(key));
        }
        colourKey = mask;
    }

    auto image = std::make_shared<PdfImageXObject>(h.Width, h.Height, std::move(samples), space, depth);
    if (hasSoftMask) {
        image->SoftMask = std::make_shared<PdfStream>(std::move(softMask));
    }
    image->SoftMaskBitsPerComponent = depth;
    image->Mask = colourKey;
    return image;
}

} // namespace vdv::pdf
