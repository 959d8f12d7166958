#pragma once

// Loads the three glyph fonts of the wheel into the renderer's typeface slots: the
// astrology font (DejaVu Sans, "DejaVuSansAstro.ttf"), the program's own private-use
// font ("SternwaldAstro.ttf", family "VivorEdirezi") and Noto Sans Symbols 2 for the
// dwarf planets. The desktop calls LaadIngebedde once at start-up; tests and tools load
// from bytes of their own. No loader lets an error escape: a font that cannot be read
// leaves its slot as it was (the astrology slot may get a system family instead), and
// the renderer falls back to standard symbols and system fonts.

#include "core/interfaces/ISternwaldLogger.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vdv {

class GlyphLettertypen {
public:
    // The bytes of one embedded font; none when the resource is missing.
    using Bron = std::optional<std::span<const std::uint8_t>>;

    GlyphLettertypen() = delete;

    // The three loaders in their start-up order, each from the given resource bytes.
    static void LaadAstroFont(const Bron& bron, ISternwaldLogger& logger);
    static void LaadSternwaldAstroFont(const Bron& bron, ISternwaldLogger& logger);
    static void LaadNotoAstroFont(const Bron& bron, ISternwaldLogger& logger);

    // All three from the fonts compiled into the program (a missing one takes its
    // loader's error path).
    static void LaadIngebedde(ISternwaldLogger& logger);
    // All three from a folder holding the font files (tests and tools: data/fonts).
    static void LaadUitMap(const std::string& map, ISternwaldLogger& logger);

    // The system family that stands in for a missing astrology font. The name of the
    // Windows font stays in the log texts; on other systems DejaVu Sans takes its place.
    static const char* SysteemTerugval();
};

} // namespace vdv
