#pragma once

// The six upper-case letters in front of a subset font's name ("ABCDEF+Name"): derived from
// the glyph set alone, so the same glyphs always give the same tag, in the PDF font objects
// and in the name inside a CFF subset alike.

#include "pdf/fonts/GlyphSet.h"

#include <string>

namespace vdv::pdf {

// The set sorted ascending, two bytes per glyph (high byte first), SHA-256, and letter i
// = 'A' + digest byte i mod 26.
std::string ComputeSubsetTag(const GlyphSet& glyphs);

} // namespace vdv::pdf
