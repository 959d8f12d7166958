#pragma once

#include "pdf/fonts/sfnt/SfntFont.h"

namespace vdv::pdf {

// The fields of the "post" table the writer reads.
struct PostTable {
    double ItalicAngle = 0; // degrees, counter-clockwise from the vertical
    bool IsFixedPitch = false;

    static PostTable Read(const SfntFont& font);
};

} // namespace vdv::pdf
