#pragma once

// Writes a finished report to the path the user chose, replacing the file atomically: the
// bytes go to "<file>.tmp" beside it, are flushed to disk and checked for their length, and
// only then is the temporary file renamed over the target. A failed write (IoFout, or the
// file system's error) removes the temporary file and leaves an earlier file of that name
// as it was.

#include "pdf/core/PdfBytes.h"

#include <filesystem>

namespace vdv {

class PdfBestand {
public:
    PdfBestand() = delete;

    static void SchrijfAtomisch(const std::filesystem::path& doel, const pdf::PdfBytes& bytes);
};

} // namespace vdv
