#pragma once

// How the program's heap hands memory back to the system.
//
// The C library serves a block above its mapping threshold from a mapping of its own, which
// goes back to the system the moment the block is freed; but every time it frees such a
// block it raises the threshold to that block's size. From then on the pictures, textures
// and glyph caches of that size (the live chart draws a wheel-sized picture every second)
// come from the heap, whose freed room stays resident and is filled again by the next ones.
// A fixed threshold keeps every large block the heap has no free room for in a mapping of
// its own (in the live chart 4-5 MiB less resident once it runs).

#include <cstddef>

namespace vdv::Geheugen {

// The size from which a block is a mapping of its own.
inline constexpr std::size_t GrootBlok = 256 * 1024;

// Fixes the C library's mapping threshold at GrootBlok, so it no longer rises (nothing
// outside the GNU C library). Called once, as the program starts.
void HoudGroteBlokkenApart();

} // namespace vdv::Geheugen
