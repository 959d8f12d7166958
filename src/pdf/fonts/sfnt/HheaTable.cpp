/*
 * Reads four fields at fixed offsets; the last, at 34, makes a table shorter than 36 bytes throw.
 */
#include "pdf/fonts/sfnt/HheaTable.h"

namespace vdv::pdf {

HheaTable HheaTable::Read(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("hhea"));
    HheaTable hhea;
    hhea.Ascender = r.ReadInt16(4);
    hhea.Descender = r.ReadInt16(6);
    hhea.LineGap = r.ReadInt16(8);
    hhea.NumberOfHMetrics = r.ReadUInt16(34);
    return hhea;
}

} // namespace vdv::pdf
