/*
 * Builds the hint data of a linearized file and wraps it as a finished stream object. Build finds
 * the smallest and largest values first, because each table header states the minimums and bit
 * widths with which the columns after it are packed. BuildObject then takes the resulting Tables,
 * whose S and O give the places of the later tables within the uncompressed bytes.
 */
#include "pdf/io/linearization/HintStreamBuilder.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfStream.h"
#include "pdf/io/linearization/BitWriter.h"

#include <algorithm>
#include <string>

namespace vdv::pdf {

// The number of bits up to the highest one set: 0 needs 0, 5 needs 3 and 8 needs 4. A width of 0
// makes BitWriter write nothing, so a column of equal values takes no space.
int HintStreamBuilder::BitsNeeded(int value)
{
    if (value < 0) throw ArgumentOutOfRangeError("Hint-table values cannot be negative.", "value");
    int bits = 0;
    for (auto v = static_cast<unsigned>(value); v != 0; v >>= 1) ++bits;
    return bits;
}

namespace {

std::uint32_t U(int value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace

HintStreamBuilder::Tables HintStreamBuilder::Build(const std::vector<PageHint>& pages, int firstPageOffset,
                                                   const std::vector<SharedHint>& shared, int firstPageSharedCount,
                                                   int firstSharedObjectNumber, int firstSharedObjectOffset,
                                                   const std::optional<OutlineHint>& outline)
{
    if (pages.empty()) throw ArgumentOutOfRangeError("A hint table needs at least one page.", "pages");
    int omin = pages[0].ObjectCount, omax = omin, lmin = pages[0].Length, lmax = lmin;
    std::size_t rmax = 0;
    for (const auto& page : pages) {
        omin = std::min(omin, page.ObjectCount);
        omax = std::max(omax, page.ObjectCount);
        lmin = std::min(lmin, page.Length);
        lmax = std::max(lmax, page.Length);
        rmax = std::max(rmax, page.SharedIds.size());
    }
    // Values are stored as the difference from the minimum. Object counts 3, 7 and 5 become 0, 4
    // and 2 in 3 bits each, which the flush pads from 9 bits to two bytes.
    const int objectBits = BitsNeeded(omax - omin);
    const int lengthBits = BitsNeeded(lmax - lmin);
    const int sharedCountBits = BitsNeeded(static_cast<int>(rmax));
    const int sharedIdBits = BitsNeeded(static_cast<int>(shared.size()));

    BitWriter w;
    // The header fields add up to 36 whole bytes, so the first column starts on a byte boundary
    // without a flush.
    w.Write(U(omin), 32);
    w.Write(U(firstPageOffset), 32);
    w.Write(U(objectBits), 16);
    w.Write(U(lmin), 32);
    w.Write(U(lengthBits), 16);
    w.Write(0, 32);
    w.Write(0, 16);
    w.Write(U(lmin), 32);
    w.Write(U(lengthBits), 16);
    w.Write(U(sharedCountBits), 16);
    w.Write(U(sharedIdBits), 16);
    w.Write(0, 16);
    w.Write(4, 16);
    // The data goes out column by column, not page by page, and each column is flushed so that the
    // next begins on a byte boundary.
    for (const auto& page : pages) w.Write(U(page.ObjectCount - omin), objectBits);
    w.Flush();
    for (const auto& page : pages) w.Write(U(page.Length - lmin), lengthBits);
    w.Flush();
    for (const auto& page : pages) w.Write(U(static_cast<int>(page.SharedIds.size())), sharedCountBits);
    w.Flush();
    for (const auto& page : pages) {
        for (const int id : page.SharedIds) w.Write(U(id), sharedIdBits);
    }
    w.Flush();
    w.Flush(); // numerators: zero bits wide
    w.Flush(); // content-stream offsets: zero bits wide
    // The page lengths are written a second time, to go with the repeated minimum and width in the
    // header.
    for (const auto& page : pages) w.Write(U(page.Length - lmin), lengthBits);
    w.Flush();
    Tables tables;
    // The flush before this leaves no bits pending, so the byte count is exactly where the
    // shared-object table starts.
    tables.S = static_cast<int>(w.Bytes().size());

    // Without shared objects both stay 0, and the table is just its header with a count of 0.
    int gmin = 0, gmax = 0;
    if (!shared.empty()) {
        gmin = gmax = shared[0].GroupLength;
        for (const auto& hint : shared) {
            gmin = std::min(gmin, hint.GroupLength);
            gmax = std::max(gmax, hint.GroupLength);
        }
    }
    const int groupBits = BitsNeeded(gmax - gmin);
    w.Write(U(firstSharedObjectNumber), 32);
    w.Write(U(firstSharedObjectOffset), 32);
    w.Write(U(firstPageSharedCount), 32);
    w.Write(U(static_cast<int>(shared.size())), 32);
    w.Write(0, 16);
    w.Write(U(gmin), 32);
    w.Write(U(groupBits), 16);
    for (const auto& hint : shared) w.Write(U(hint.GroupLength - gmin), groupBits);
    w.Flush();
    // One zero bit per group, padded to whole bytes: 10 groups take 2 bytes.
    for (std::size_t i = 0; i < shared.size(); ++i) w.Write(0, 1);
    w.Flush();
    w.Flush();
    // Must be measured before the outline fields are written, as it marks where they begin.
    tables.O = static_cast<int>(w.Bytes().size());

    if (outline) {
        w.Write(U(outline->FirstObjNum), 32);
        w.Write(U(outline->FirstObjOffset), 32);
        w.Write(U(outline->ObjectCount), 32);
        w.Write(U(outline->GroupLength), 32);
        w.Flush();
    } else {
        tables.O = 0;
    }
    tables.Bytes = std::move(w.Bytes());
    return tables;
}

PdfBytes HintStreamBuilder::BuildObject(int objectNumber, const Tables& tables, bool hasOutline)
{
    const PdfBytes compressed = PdfStream::Compress(tables.Bytes);
    // /S and /O refer to the data after decompression, while /Length is the compressed size. The
    // object is assembled in memory, so the caller can know its full size before placing it in the
    // file.
    std::string head = std::to_string(objectNumber) + " 0 obj\n<< /Filter /FlateDecode /S " + std::to_string(tables.S);
    if (hasOutline) head += " /O " + std::to_string(tables.O);
    head += " /Length " + std::to_string(compressed.size()) + " >>\nstream\n";
    PdfBytes out(head.begin(), head.end());
    out.insert(out.end(), compressed.begin(), compressed.end());
    const std::string tail = "\nendstream\nendobj\n";
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

} // namespace vdv::pdf
