#pragma once

// Loads the three glyph fonts of the wheel into a font set (WielLettertypen): the
// astrology font (DejaVu Sans, "DejaVuSansAstro.ttf"), the program's own private-use font
// ("SternwaldAstro.ttf", family "VivorEdirezi") and Noto Sans Symbols 2 for the dwarf
// planets. The desktop loads the embedded fonts once at start-up and hands the set to the
// wheel context; tests and tools load from bytes of their own. No loader lets an error
// escape: a font that cannot be read leaves its place in the set empty (the astrology
// font may get a system family instead), and the wheel falls back to standard symbols and
// system fonts.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/rendering/WielTypeface.h"
#include "rendering/WielLettertypen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vdv {

class GlyphLettertypen {
public:
    // The bytes of one embedded font; none when the resource is missing.
    using Bron = std::optional<std::span<const std::uint8_t>>;

    // How long the bytes of a source live: only as long as the call (the typeface keeps a
    // copy), or as long as the program (the fonts compiled into it: read in place).
    enum class Bytes { Tijdelijk, Blijvend };

    GlyphLettertypen() = delete;

    // One font each, from the given resource bytes; null when it cannot be read (the
    // astrology font then takes the system family that stands in for it, if there is one).
    static std::shared_ptr<const WielTypeface> LaadAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                             Bytes bytes = Bytes::Tijdelijk);
    static std::shared_ptr<const WielTypeface> LaadSternwaldAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                                      Bytes bytes = Bytes::Tijdelijk);
    static std::shared_ptr<const WielTypeface> LaadNotoAstroFont(const Bron& bron, ISternwaldLogger& logger,
                                                                 Bytes bytes = Bytes::Tijdelijk);

    // All three, in their start-up order, from the fonts compiled into the program, read
    // where the program holds them (a missing one takes its loader's error path).
    static std::shared_ptr<const WielLettertypen> LaadIngebedde(ISternwaldLogger& logger);
    // All three from a folder holding the font files (tests and tools: data/fonts).
    static std::shared_ptr<const WielLettertypen> LaadUitMap(const std::string& map, ISternwaldLogger& logger);

    // The system family that stands in for a missing astrology font. The name of the
    // Windows font stays in the log texts; on other systems DejaVu Sans takes its place.
    static const char* SysteemTerugval();
};

} // namespace vdv
