#pragma once

// Writes a finished report to the path the user chose, replacing the file atomically: the
// bytes go to a temporary file beside it ("<file>.tmp"), are flushed to disk and checked for
// their length, and only then is the temporary file renamed over the target. A chosen path
// that is a symbolic link is written through: the link's target is replaced and the link
// stays. A file that is replaced keeps its permission bits (a 0600 file stays 0600); a new
// one gets the usual 0666 less the process's umask.
//
// A failed write removes the temporary file, leaves an earlier file of that name as it was
// and throws BestandOpslaanFout naming the chosen path and the system's reason.

#include "pdf/core/PdfBytes.h"

#include <filesystem>

namespace vdv {

class PdfBestand {
public:
    PdfBestand() = delete;

    static void SchrijfAtomisch(const std::filesystem::path& doel, const pdf::PdfBytes& bytes);
};

} // namespace vdv
