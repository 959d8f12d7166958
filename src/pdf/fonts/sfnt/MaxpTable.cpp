/*
 * Takes the glyph count, an unsigned 16-bit value at offset 4.
 */
#include "pdf/fonts/sfnt/MaxpTable.h"

namespace vdv::pdf {

MaxpTable MaxpTable::Read(const SfntFont& font)
{
    return {font.OpenTable(Tag("maxp")).ReadUInt16(4)};
}

} // namespace vdv::pdf
