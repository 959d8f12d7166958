/*
 * Parses a "#RRGGBB" text digit by digit into three bytes and leaves the scaling to 0 to 1 to
 * UitBytes.
 */
#include "desktop/rapport/PdfKleur.h"

#include "core/base/Fouten.h"

#include <string>

namespace vdv {

PdfKleur PdfKleur::UitHex(std::string_view tekst)
{
    const auto cijfer = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (tekst.size() != 7 || tekst[0] != '#')
        throw ArgumentFout("Geen kleur in de vorm #RRGGBB: \"" + std::string(tekst) + "\"");
    std::uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        // Pair i stands at positions 1 + 2i and 2 + 2i: in "#D93C3C" pair 0 is D and 9, so 13 * 16
        // + 9 = 217.
        const int hoog = cijfer(tekst[1 + 2 * i]), laag = cijfer(tekst[2 + 2 * i]);
        if (hoog < 0 || laag < 0) throw ArgumentFout("Geen kleur in de vorm #RRGGBB: \"" + std::string(tekst) + "\"");
        bytes[i] = static_cast<std::uint8_t>(hoog * 16 + laag);
    }
    return UitBytes(bytes[0], bytes[1], bytes[2]);
}

} // namespace vdv
