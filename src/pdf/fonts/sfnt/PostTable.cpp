/*
 * Reads the italic angle and the pitch flag; a stored 0xFFF40000 becomes an angle of -12.0.
 */
#include "pdf/fonts/sfnt/PostTable.h"

namespace vdv::pdf {

PostTable PostTable::Read(const SfntFont& font)
{
    const SfntReader r = font.OpenTable(Tag("post"));
    PostTable post;
    post.ItalicAngle = r.ReadInt32(4) / 65536.0; // 16.16 fixed point
    post.IsFixedPitch = r.ReadUInt32(12) != 0;
    return post;
}

} // namespace vdv::pdf
