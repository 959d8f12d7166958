/*
 * Builds an accent- and case-insensitive key by decomposing the text, filtering and lower-casing
 * it per code point, then recomposing it.
 */
#include "core/text/ZoekVorm.h"

#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace vdv {

std::string ZoekVorm(std::string_view tekst)
{
    if (tekst.empty()) return {};
    const std::string ontleed = NormaliseerNfd(tekst);
    std::string zonderTekens;
    zonderTekens.reserve(ontleed.size());
    std::size_t positie = 0;
    while (positie < ontleed.size()) {
        const char32_t c = DecodeerVolgende(ontleed, positie);
        // Works only on decomposed text, where an accent is a code point of its own.
        if (AlgemeneCategorie(c) == UnicodeCategory::NonSpacingMark) continue;
        VoegUtf8Toe(zonderTekens, NaarKleineLetter(c));
    }
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> samengesteld(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(zonderTekens.c_str())), &std::free);
    // utf8proc returns null on failure; the filtered text then serves uncomposed. Otherwise its
    // malloc'ed buffer is released by std::free.
    if (!samengesteld) return zonderTekens;
    return std::string(reinterpret_cast<const char*>(samengesteld.get()));
}

} // namespace vdv
