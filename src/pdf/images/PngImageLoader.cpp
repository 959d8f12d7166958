/*
 * Decodes a PNG held in memory into an image object with 8- or 16-bit samples. Load collects the
 * chunks, validates the header and computes the sizes before large buffers are reserved. Inflate
 * then pushes the decompressed bytes block by block into RowReader, which undoes the row filters
 * and passes each row to SampleBuilder, which places the pixels. Filter and palette faults are
 * stored on the way and thrown only after inflation has finished, so damaged or short data is
 * reported ahead of them. The chunk spans point into the caller's bytes, which must stay alive
 * throughout.
 */
#include "pdf/images/PngImageLoader.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <zlib.h>

namespace vdv::pdf {

namespace {

using std::uint64_t;

// The limit is inclusive: 10,000 by 10,000 passes, one more column does not.
constexpr std::int64_t kMaxPixels = 100'000'000;
// Inflated output may exceed what the dimensions need by this much (some encoders pad);
// anything beyond is refused as soon as it appears.
constexpr uint64_t kSlack = 16;
// Output is measured after each block, so no more than one block is ever inflated past the allowed
// size.
constexpr std::size_t kInflateBlock = 81'920;

// The caller must make sure that four bytes are present from `at` on.
std::uint32_t BigEndian32(PdfByteSpan data, uint64_t at)
{
    return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
           data[at + 3];
}

// Rounds up: 10 bits in units of 8 give (10 + 7) / 8 = 2 bytes. The divisor must not be zero.
uint64_t CeilDiv(uint64_t a, uint64_t b)
{
    return (a + b - 1) / b;
}

// Raw IHDR values, unchecked until Load looks at them. Without an IHDR chunk the zero width and
// height remain, and CheckDimensions refuses them.
struct Header {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    int Depth = 0;
    int ColorType = 0;
    int Interlace = 0;
};

// Views into the PNG bytes, not copies. A repeated PLTE or tRNS replaces the earlier one, while
// IDAT pieces are kept in file order because together they form one zlib stream.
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
    // Load has already checked for the 8 signature bytes, so the subtraction cannot wrap. The
    // condition leaves at least 9 bytes, enough to read the length field.
    while (offset < length - 8) {
        const std::uint32_t chunkLength = BigEndian32(png, offset);
        if (chunkLength > 2'147'483'647u) {
            throw InvalidDataError("PNG chunk length " + std::to_string(chunkLength) + " exceeds int.MaxValue.");
        }
        // The 12 bytes are length, type and CRC, 4 each. The sum is done in 64 bits and cannot
        // wrap, and passing it makes the two subspans below valid.
        if (offset + chunkLength + 12 > length) {
            throw InvalidDataError("PNG file is truncated: chunk extends beyond end of file.");
        }
        const PdfByteSpan type = png.subspan(offset + 4, 4);
        const PdfByteSpan data = png.subspan(offset + 8, chunkLength);
        const auto is = [&](const char* name) { return std::memcmp(type.data(), name, 4) == 0; };
        if (is("IHDR")) {
            // The exact length is what allows the fixed reads up to data[12] below.
            if (chunkLength != 13) {
                throw InvalidDataError("PNG IHDR chunk length must be 13; found " + std::to_string(chunkLength) + ".");
            }
            // A width or height of 2^31 or more turns negative here and is refused later as
            // invalid.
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

// Ties the zlib state to a scope, so it is released when Inflate throws. Copying is deleted
// because two copies would end the same state twice.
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

// Predicts from the left (a), upper (b) and upper-left (c) bytes, taking the one nearest to a + b
// - c. For a = 50, b = 60, c = 40 the estimate is 70, the distances are 20, 10 and 30, and b is
// returned. Ties must go to a, then b, then c, as in the encoder, or the row decodes wrongly.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Reconstructs one row of `rowBytes` from its filtered bytes `x` into `cur`, with `up` the
// reconstructed row above (null for the first row of a pass). False for an unknown filter.
bool UnfilterRow(std::uint8_t filter, const std::uint8_t* x, std::uint8_t* cur, const std::uint8_t* up,
                 uint64_t rowBytes, uint64_t bpp)
{
    // Sums are cut to a byte, so they wrap modulo 256: 200 + 100 gives 44. The loops must run
    // forwards, since cur[i - bpp] has to be reconstructed before it is used. Missing neighbours
    // count as zero.
    switch (filter) {
    case 0:
        std::memcpy(cur, x, rowBytes);
        return true;
    case 1:
        for (uint64_t i = 0; i < rowBytes; ++i)
            cur[i] = static_cast<std::uint8_t>(x[i] + (i >= bpp ? cur[i - bpp] : 0));
        return true;
    case 2:
        for (uint64_t i = 0; i < rowBytes; ++i) cur[i] = static_cast<std::uint8_t>(x[i] + (up ? up[i] : 0));
        return true;
    case 3:
        for (uint64_t i = 0; i < rowBytes; ++i) {
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            // The average is taken in int, so the sum of two bytes keeps its ninth bit: (255 +
            // 254) / 2 is 254.
            cur[i] = static_cast<std::uint8_t>(x[i] + (a + b) / 2);
        }
        return true;
    case 4:
        for (uint64_t i = 0; i < rowBytes; ++i) {
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= bpp ? up[i - bpp] : 0;
            cur[i] = static_cast<std::uint8_t>(x[i] + Paeth(a, b, c));
        }
        return true;
    default:
        return false;
    }
}

// The grid of pixels a pass covers: its first column and row, and the distance to the next ones.
struct Pass {
    uint64_t StartColumn, StartRow, ColumnStep, RowStep;
};
// The Adam7 passes in the order their data arrives; RowReader and the expected-size sum in Load
// both rely on this order or on these values.
constexpr std::array<Pass, 7> kAdam7{{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};
constexpr Pass kWholeImage{0, 0, 1, 1};

struct PassSize {
    uint64_t Columns = 0;
    uint64_t Rows = 0;
};

// The comparisons keep the unsigned subtractions from wrapping and leave a zero for a pass the
// image is too small to reach. For a pass starting at column 4 with step 8, width 5 gives one
// column and width 4 gives none.
PassSize SizeOf(const Pass& pass, uint64_t width, uint64_t height)
{
    PassSize size;
    if (width > pass.StartColumn) size.Columns = CeilDiv(width - pass.StartColumn, pass.ColumnStep);
    if (height > pass.StartRow) size.Rows = CeilDiv(height - pass.StartRow, pass.RowStep);
    return size;
}

// Describes the pixels as stored in the file, so Channels includes alpha. Bpp is the filters'
// distance in bytes to the left neighbour and at least 1: 8 for 16-bit RGBA, 1 for 1-bit grey.
struct Layout {
    uint64_t Width, Height, Channels, Depth, Bpp;
};

// The final samples, built from reconstructed rows as they come: every pixel goes straight
// to its place in the colour samples and the soft mask, converted on the way (sub-byte
// samples unpacked and scaled, palette entries looked up, alpha split off, 16-bit samples cut
// to their high bytes when asked). Nothing of the image is held twice.
class SampleBuilder {
public:
    SampleBuilder(const Header& h, const Layout& l, const Chunks& chunks, bool reduce)
        : l_(l), colourType_(h.ColorType), interlaced_(h.Interlace == 1), sampleBytes_(SampleBytes(l, reduce)),
          colourSamples_(ColourSamples(h)), hasMask_(HasMask(h, chunks))
    {
        // A bad palette is recorded, not thrown, so that faults in the compressed data and the row
        // filters are reported first.
        if (colourType_ == 3) {
            if (!chunks.Plte) {
                paletteError_ = "PNG indexed image (colour type 3) has no PLTE chunk.";
            } else if (chunks.Plte->empty() || chunks.Plte->size() % 3 != 0) {
                paletteError_ = "PNG PLTE chunk length " + std::to_string(chunks.Plte->size()) +
                                " is not a multiple of 3 or is empty.";
            } else {
                palette_ = *chunks.Plte;
            }
            if (chunks.Trns && !chunks.Trns->empty()) alpha_ = *chunks.Trns;
        }
        const uint64_t pixels = l.Width * l.Height;
        // Reserved, not filled: rows occupy memory as the data yields them.
        colours_.reserve(pixels * colourSamples_ * sampleBytes_);
        if (hasMask_) mask_.reserve(pixels * sampleBytes_);
    }

    // The bytes the finished image holds: its colour samples and its soft mask.
    static uint64_t DecodedBytes(const Header& h, const Layout& l, const Chunks& chunks, bool reduce)
    {
        // A 100 by 100 RGBA image at 16 bits needs 10,000 * (3 + 1) * 2 = 80,000 bytes, or 40,000
        // when reduced. It is static so that Load can test the limit before a builder reserves
        // memory.
        return l.Width * l.Height * (ColourSamples(h) + (HasMask(h, chunks) ? 1 : 0)) * SampleBytes(l, reduce);
    }

    bool CanBuild() const noexcept { return !paletteError_; }
    const std::optional<std::string>& PaletteError() const noexcept { return paletteError_; }
    const std::optional<std::string>& IndexError() const noexcept { return indexError_; }
    bool HasMask() const noexcept { return hasMask_; }
    // Samples below 8 bits are scaled up to whole bytes, so only 16-bit input that is not reduced
    // gives 16.
    int Depth() const noexcept { return sampleBytes_ == 2 ? 16 : 8; }
    // Moves the buffer out, so call it once, after the last row has been fed.
    PdfBytes TakeColours() { return std::move(colours_); }
    PdfBytes TakeMask() { return std::move(mask_); }

    // One reconstructed row of a pass: image row `y`, `count` pixels at the pass's columns.
    void Row(uint64_t y, const Pass& pass, uint64_t count, const std::uint8_t* row)
    {
        const uint64_t colourPixel = colourSamples_ * sampleBytes_;
        // Rows of a plain image arrive in order and the buffer grows by one image row at a time.
        // An interlaced pass scatters pixels over the image, so the first row already sizes the
        // buffer for all of it.
        const uint64_t end = interlaced_ ? l_.Width * l_.Height : (y + 1) * l_.Width;
        if (colours_.size() < end * colourPixel) colours_.resize(end * colourPixel);
        if (hasMask_ && mask_.size() < end * sampleBytes_) mask_.resize(end * sampleBytes_);
        for (uint64_t i = 0; i < count; ++i) {
            // Raster index of the pixel: with width 8, row 4 and a pass of start column 0 and step
            // 4, pixel 1 lands at 4 * 8 + 0 + 4 = 36.
            const uint64_t at = y * l_.Width + pass.StartColumn + i * pass.ColumnStep;
            Pixel(at, row, i, colours_.data() + at * colourPixel,
                  hasMask_ ? mask_.data() + at * sampleBytes_ : nullptr);
        }
    }

private:
    static uint64_t SampleBytes(const Layout& l, bool reduce) { return l.Depth == 16 && !reduce ? 2 : 1; }
    // Grey images keep one colour sample, RGB and palette images three.
    static uint64_t ColourSamples(const Header& h) { return h.ColorType == 0 || h.ColorType == 4 ? 1 : 3; }
    // Transparency of grey and RGB images without an alpha channel is a single colour, which Load
    // writes as a colour-key mask, so those types get no soft mask here.
    static bool HasMask(const Header& h, const Chunks& chunks)
    {
        return h.ColorType == 4 || h.ColorType == 6 || (h.ColorType == 3 && chunks.Trns && !chunks.Trns->empty());
    }

    // The sample of pixel `i` of a packed row of 1, 2 or 4 bits per sample (one channel).
    unsigned SubByte(const std::uint8_t* row, uint64_t i) const
    {
        // Samples are packed from the high bit down. At depth 2, pixel 5 starts at bit 10, which
        // is byte 1 shifted right by 8 - 2 - 2 = 4 and masked with 3.
        const uint64_t bit = i * l_.Depth;
        return (row[bit / 8] >> (8 - l_.Depth - bit % 8)) & ((1u << l_.Depth) - 1);
    }

    // Copies one sample of 8 or 16 bits as the output wants it: whole, or its high byte.
    void Sample(const std::uint8_t* from, std::uint8_t*& to) const
    {
        *to++ = from[0];
        // PNG stores the high byte first, so leaving out this second byte is the whole reduction:
        // 0xABCD becomes 0xAB.
        if (sampleBytes_ == 2) *to++ = from[1];
    }

    void Pixel(uint64_t at, const std::uint8_t* row, uint64_t i, std::uint8_t* colour, std::uint8_t* mask)
    {
        if (colourType_ == 3) {
            const unsigned index = l_.Depth < 8 ? SubByte(row, i) : row[i];
            const std::size_t entries = palette_.size() / 3;
            if (index >= entries) {
                // The first bad pixel in raster order is the one reported, as the passes of
                // an interlaced image arrive in another order.
                if (!indexError_ || at < indexErrorAt_) {
                    indexErrorAt_ = at;
                    indexError_ = "PNG palette index " + std::to_string(index) + " out of range for " +
                                  std::to_string(entries) + "-entry PLTE.";
                }
                // The pixel keeps its zero fill; Load throws the recorded error before an image is
                // made.
                return;
            }
            std::memcpy(colour, palette_.data() + 3 * index, 3);
            // tRNS may be shorter than the palette; entries beyond its end are opaque.
            if (mask) *mask = index < alpha_.size() ? alpha_[index] : 255;
            return;
        }
        // Only grey reaches this branch, as Load refuses other non-indexed types below 8 bits. The
        // factor divides evenly, so full scale maps to 255: at depth 4 it is 17, and sample 9
        // becomes 153.
        if (l_.Depth < 8) {
            *colour = static_cast<std::uint8_t>(SubByte(row, i) * (255 / ((1u << l_.Depth) - 1)));
            return;
        }
        const uint64_t source = l_.Depth / 8;
        // Alpha follows the colour samples. In 16-bit grey with alpha, pixel 3 starts at byte 3 *
        // 2 * 2 = 12 and its alpha at byte 14.
        const std::uint8_t* p = row + i * l_.Channels * source;
        for (uint64_t c = 0; c < colourSamples_; ++c) Sample(p + c * source, colour);
        if (mask) Sample(p + colourSamples_ * source, mask);
    }

    Layout l_;
    int colourType_;
    bool interlaced_;
    uint64_t sampleBytes_;
    uint64_t colourSamples_;
    bool hasMask_;
    PdfByteSpan palette_;
    PdfByteSpan alpha_;
    PdfBytes colours_;
    PdfBytes mask_;
    std::optional<std::string> paletteError_;
    std::optional<std::string> indexError_;
    // Has a meaning only while indexError_ is set.
    uint64_t indexErrorAt_ = 0;
};

// Takes the inflated bytes as they come and cuts them into the filtered rows of each pass
// (the whole image when not interlaced), reconstructing each row against the one above and
// handing it to the builder. Only two rows of a pass are held at a time.
class RowReader {
public:
    // Keeps a reference to the builder, which must outlive the reader.
    RowReader(const Layout& l, bool interlaced, SampleBuilder& builder) : l_(l), builder_(builder)
    {
        if (interlaced) {
            passes_.assign(kAdam7.begin(), kAdam7.end());
        } else {
            passes_.push_back(kWholeImage);
        }
        NextPass();
    }

    // Bytes past the last row are ignored (the inflater bounds how many there may be).
    void Feed(const std::uint8_t* data, std::size_t size)
    {
        // A block may end in the middle of a row or span several, so bytes gather in filtered_
        // until it is full. EndRow can resize filtered_ and move to the next pass, which is why
        // both conditions are tested again each time round.
        while (size > 0 && pass_ < passes_.size()) {
            const std::size_t take = std::min<std::size_t>(size, filtered_.size() - filled_);
            std::memcpy(filtered_.data() + filled_, data, take);
            filled_ += take;
            data += take;
            size -= take;
            if (filled_ == filtered_.size()) EndRow();
        }
    }

    const std::optional<std::string>& FilterError() const noexcept { return filterError_; }

private:
    void NextPass()
    {
        for (; pass_ < passes_.size(); ++pass_) {
            size_ = SizeOf(passes_[pass_], l_.Width, l_.Height);
            // A pass without pixels has no bytes in the stream, not even filter bytes, so it must
            // be skipped. In a 1 by 1 interlaced image only the first pass remains.
            if (size_.Columns == 0 || size_.Rows == 0) continue;
            // Each row is padded to whole bytes and preceded by its filter byte: 10 one-bit pixels
            // take 2 + 1 = 3 bytes.
            rowBytes_ = CeilDiv(size_.Columns * l_.Channels * l_.Depth, 8);
            filtered_.assign(rowBytes_ + 1, 0);
            current_.assign(rowBytes_, 0);
            previous_.assign(rowBytes_, 0);
            row_ = 0;
            filled_ = 0;
            return;
        }
    }

    void EndRow()
    {
        filled_ = 0;
        // After a bad filter byte nothing more is reconstructed; the data is still counted.
        if (!filterError_) {
            // The first row of each pass gets no upper row, since filters do not reach back into
            // the previous pass.
            if (!UnfilterRow(filtered_[0], filtered_.data() + 1, current_.data(), row_ > 0 ? previous_.data() : nullptr,
                             rowBytes_, l_.Bpp)) {
                filterError_ = "PNG row " + std::to_string(row_) + ": unsupported filter type " +
                               std::to_string(filtered_[0]) + ".";
            } else if (builder_.CanBuild()) {
                const Pass& p = passes_[pass_];
                builder_.Row(p.StartRow + row_ * p.RowStep, p, size_.Columns, current_.data());
            }
            // The finished row becomes the upper neighbour of the next. This has to follow the
            // builder call, which still reads current_.
            std::swap(current_, previous_);
        }
        if (++row_ == size_.Rows) {
            ++pass_;
            NextPass();
        }
    }

    Layout l_;
    SampleBuilder& builder_;
    std::vector<Pass> passes_;
    // Equal to the number of passes once the last row has been taken; Feed then drops what
    // follows.
    std::size_t pass_ = 0;
    PassSize size_;
    uint64_t rowBytes_ = 0;
    uint64_t row_ = 0;
    std::size_t filled_ = 0;
    PdfBytes filtered_;
    PdfBytes current_;
    PdfBytes previous_;
    std::optional<std::string> filterError_;
};

// Inflates the IDAT pieces as one zlib stream into the row reader, block by block, and stops
// as soon as the output passes the expected size by more than the slack.
void Inflate(const std::vector<PdfByteSpan>& pieces, uint64_t expected, RowReader& rows)
{
    ZStream z;
    std::vector<std::uint8_t> block(kInflateBlock);
    const uint64_t limit = expected + kSlack;
    uint64_t total = 0;
    bool ended = false;
    for (const PdfByteSpan& piece : pieces) {
        if (ended) break;
        // zlib does not write to its input, so casting away const is harmless. The size fits
        // because ReadChunks caps a chunk at 2^31 - 1 bytes.
        z.Stream.next_in = const_cast<Bytef*>(piece.data());
        z.Stream.avail_in = static_cast<uInt>(piece.size());
        do {
            z.Stream.next_out = block.data();
            z.Stream.avail_out = static_cast<uInt>(block.size());
            const int rc = inflate(&z.Stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only says that no progress was possible, usually because the next piece
            // is needed, so it does not count as damage.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                throw InvalidDataError(std::string("PNG image data could not be inflated: ") +
                                       (z.Stream.msg ? z.Stream.msg : "damaged zlib stream") + ".");
            }
            const std::size_t produced = block.size() - z.Stream.avail_out;
            // Tested before the block is fed, so surplus output never reaches the rows.
            if (total + produced > limit) {
                throw InvalidDataError("PNG image data decompresses to more bytes than its declared dimensions allow.");
            }
            total += produced;
            rows.Feed(block.data(), produced);
            if (rc == Z_STREAM_END) {
                ended = true;
                break;
            }
            // A full output block keeps the loop going even without input, as zlib may hold more
            // output. This leaves it when nothing was pending after all.
            if (rc == Z_BUF_ERROR && z.Stream.avail_in == 0) break;
        } while (z.Stream.avail_out == 0 || z.Stream.avail_in > 0);
    }
    // Only the byte count decides: enough bytes are accepted even if the zlib stream's end marker
    // was not reached.
    if (total < expected) {
        throw InvalidDataError("PNG image data is truncated: fewer bytes than the declared dimensions require.");
    }
}

} // namespace

void PngImageLoader::CheckDimensions(std::string_view label, std::int64_t width, std::int64_t height)
{
    const std::string size = std::to_string(width) + "\u00D7" + std::to_string(height);
    if (width <= 0 || height <= 0) throw InvalidDataError(std::string(label) + " dimensions " + size + " are invalid.");
    // The 64-bit product of two values from 32-bit header fields cannot overflow.
    if (width * height > kMaxPixels) {
        throw InvalidDataError(std::string(label) + " dimensions " + size + " exceed the 100M pixel safety limit.");
    }
}

PdfImageXObjectPtr PngImageLoader::Load(PdfByteSpan png, const ImageLoadOptions& options)
{
    return Load(png, options, kDefaultMaxDecodedBytes);
}

PdfImageXObjectPtr PngImageLoader::Load(PdfByteSpan png, const ImageLoadOptions& options, std::uint64_t maxDecodedBytes)
{
    static constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) throw InvalidDataError("Not a PNG file.");
    const Chunks chunks = ReadChunks(png);
    const Header& h = chunks.Ihdr;
    // Runs before the layout is computed, so the later size products work with at most 100 million
    // pixels.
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
    l.Bpp = std::max<uint64_t>(1, CeilDiv(l.Depth * l.Channels, 8));
    const bool reduce = h.Depth == 16 && options.BitDepth == ImageBitDepth::EightBit;

    const uint64_t decoded = SampleBuilder::DecodedBytes(h, l, chunks, reduce);
    if (decoded > maxDecodedBytes) {
        throw InvalidDataError("PNG dimensions " + std::to_string(h.Width) + "\u00D7" + std::to_string(h.Height) +
                               " decode to " + std::to_string(decoded) + " bytes, more than the limit of " +
                               std::to_string(maxDecodedBytes) + " bytes.");
    }

    // Sums the filtered bytes of all rows: a plain 10 by 10 RGB image at 8 bits needs 10 * (30 +
    // 1) = 310. It must use the same passes and row sizes as RowReader, or sound data would be
    // refused as truncated or too long.
    uint64_t expected = 0;
    for (const Pass& p : h.Interlace == 0 ? std::span<const Pass>(&kWholeImage, 1) : std::span<const Pass>(kAdam7)) {
        const PassSize size = SizeOf(p, l.Width, l.Height);
        if (size.Columns > 0 && size.Rows > 0)
            expected += size.Rows * (CeilDiv(size.Columns * l.Channels * l.Depth, 8) + 1);
    }

    SampleBuilder builder(h, l, chunks, reduce);
    RowReader rows(l, h.Interlace == 1, builder);
    Inflate(chunks.Idat, expected, rows);
    // The data is complete; its faults are reported in the order of decoding: a row's
    // filter, then the palette, then a pixel's palette index.
    if (rows.FilterError()) throw InvalidDataError(*rows.FilterError());
    if (builder.PaletteError()) throw InvalidDataError(*builder.PaletteError());
    if (builder.IndexError()) throw InvalidDataError(*builder.IndexError());

    PdfObjectPtr colourKey;
    if ((h.ColorType == 0 && chunks.Trns && chunks.Trns->size() >= 2) ||
        (h.ColorType == 2 && chunks.Trns && chunks.Trns->size() >= 6)) {
        auto mask = std::make_shared<PdfArray>();
        const int keys = h.ColorType == 0 ? 1 : 3;
        for (int k = 0; k < keys; ++k) {
            const PdfByteSpan t = *chunks.Trns;
            std::int64_t key = (t[2 * static_cast<std::size_t>(k)] << 8) | t[2 * static_cast<std::size_t>(k) + 1];
            // The key must go through the same conversion as the samples to match them. A reduced
            // 0x1234 becomes 0x12, and at depth 4 a key of 9 becomes 9 * 17 = 153.
            if (reduce) {
                key >>= 8;
            } else if (h.Depth < 8) {
                key *= 255 / ((1 << h.Depth) - 1);
            }
            // The array holds a lowest and highest value per component; equal values select
            // exactly one.
            mask->Add(MakeInteger(key));
            mask->Add(MakeInteger(key));
        }
        colourKey = mask;
    }

    const int depth = builder.Depth();
    // Indexed pixels were already expanded through the palette, so they count as RGB here.
    const ImageColorSpace space = h.ColorType == 0 || h.ColorType == 4 ? ImageColorSpace::Gray : ImageColorSpace::Rgb;
    auto image = std::make_shared<PdfImageXObject>(h.Width, h.Height, builder.TakeColours(), space, depth);
    if (builder.HasMask()) image->SoftMask = std::make_shared<PdfStream>(builder.TakeMask());
    image->SoftMaskBitsPerComponent = depth;
    image->Mask = colourKey;
    return image;
}

} // namespace vdv::pdf
