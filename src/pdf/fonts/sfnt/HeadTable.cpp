/*
 * Reads two 16-bit fields; the one at 50 makes a head under 52 bytes throw.
 */
#include "pdf/fonts/sfnt/HeadTable.h"

namespace vdv::pdf {

HeadTable HeadTable::Read(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("head"));
    HeadTable head;
    head.UnitsPerEm = r.ReadUInt16(18);
    head.IndexToLocFormat = r.ReadUInt16(50);
    return head;
}

} // namespace vdv::pdf
