#pragma once

// The primary hint stream of a linearized file: the page offset hint table, the shared object
// hint table and, with an outline, the outline hint table, bit-packed.

#include "pdf/core/PdfBytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vdv::pdf {

struct PageHint {
    int ObjectCount = 0;
    int Length = 0;
    std::vector<int> SharedIds;
    bool operator==(const PageHint&) const = default;
};

struct SharedHint {
    int GroupLength = 0;
    bool operator==(const SharedHint&) const = default;
};

struct OutlineHint {
    int FirstObjNum = 0;
    int FirstObjOffset = 0;
    int ObjectCount = 0;
    int GroupLength = 0;
    bool operator==(const OutlineHint&) const = default;
};

class HintStreamBuilder {
public:
    struct Tables {
        PdfBytes Bytes;
        int S = 0; // offset of the shared object hint table
        int O = 0; // offset of the outline hint table (0 without one)
    };

    // Bits needed for the value in base 2 (0 → 0); a negative value is an out-of-range error.
    static int BitsNeeded(int value);

    static Tables Build(const std::vector<PageHint>& pages, int firstPageOffset, const std::vector<SharedHint>& shared,
                        int firstPageSharedCount, int firstSharedObjectNumber, int firstSharedObjectOffset,
                        const std::optional<OutlineHint>& outline);

    // The whole hint stream object, compressed: "n 0 obj" … "endobj" LF.
    static PdfBytes BuildObject(int objectNumber, const Tables& tables, bool hasOutline);
};

} // namespace vdv::pdf
