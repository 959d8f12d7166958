#pragma once

// A font collection file ("ttcf", ISO/IEC 14496-22 §5.1) holds several faces that share
// tables; the embedder reads one face of a plain sfnt file. Face copies one face out of a
// collection as a file of its own: its table directory with the tables it names, laid out
// anew (each at a multiple of 4, checksums as recorded). A file that is no collection is
// returned as it is for face 0.
//
// Invalid-data errors for a truncated header or directory, a table outside the file and a
// face number the collection does not have.

#include "pdf/core/PdfBytes.h"

namespace vdv::pdf {

class SfntCollection {
public:
    SfntCollection() = delete;

    static bool IsCollection(PdfByteSpan file) noexcept;
    static PdfBytes Face(PdfByteSpan file, int index);
};

} // namespace vdv::pdf
