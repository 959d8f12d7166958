/*
 * Reads metrics and embedding flags at fixed offsets, with a fallback for old table versions.
 */
#include "pdf/fonts/sfnt/Os2Table.h"

namespace vdv::pdf {

Os2Table Os2Table::Read(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("OS/2"));
    Os2Table os2;
    const std::uint16_t version = r.ReadUInt16(0);
    os2.FsType = r.ReadUInt16(8);
    os2.TypoAscender = r.ReadInt16(68);
    os2.TypoDescender = r.ReadInt16(70);
    os2.TypoLineGap = r.ReadInt16(72);
    // Tables of version 0 and 1 end before these fields, so reading them could throw.
    if (version > 1) {
        os2.XHeight = r.ReadInt16(86);
        os2.CapHeight = r.ReadInt16(88);
    } else {
        os2.CapHeight = os2.TypoAscender;
    }
    return os2;
}

} // namespace vdv::pdf
