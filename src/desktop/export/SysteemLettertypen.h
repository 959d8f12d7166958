#pragma once

// The fonts installed on the system, as the reports' last resort for a character that none
// of the program's own fonts has. Fontconfig is asked for the scalable fonts whose character
// map has the code point, best match first; the first one the PDF writer can embed as a
// subset (TrueType outlines, or CFF outlines that are not CID-keyed: those would go into the
// file whole, megabytes for one name) is read, one face of a collection as a file of its
// own. Answers and font files are kept for the run of the process; safe from any thread.

#include "pdf/core/PdfBytes.h"

#include <memory>

namespace vdv {

class SysteemLettertypen {
public:
    SysteemLettertypen() = delete;

    // The font file, or null when no installed font has the code point.
    static std::shared_ptr<const pdf::PdfBytes> VoorCodePunt(char32_t codePunt);
};

} // namespace vdv
