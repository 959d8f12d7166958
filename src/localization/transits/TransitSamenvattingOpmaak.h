#pragma once

// The texts of the transit summary: one line per event, the heading of a day group, the
// time column, and the plain-text form for copying. All in the current texts and culture.

#include "core/enums/DagBucket.h"
#include "core/enums/DagGroepering.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/time/DateTime.h"

#include <string>
#include <string_view>

namespace vdv {

class TransitSamenvattingOpmaak {
public:
    TransitSamenvattingOpmaak() = delete;

    // The event's glyphs and names ("♂ Mars □ Vierkant geboorte ☉ Zon"); empty for no event
    // or a kind without a line of its own.
    static std::string RijTekst(const TransitSamenvattingGebeurtenis* gebeurtenis);
    // "Vandaag — 19 december", or for a coming calendar day of its own its weekday and date.
    static std::string KopTekst(DagBucket groep, DateTime datum, DagGroepering groepering);
    // The clock time under a heading that names the day, else weekday, day, month and time.
    static std::string TijdTekst(DateTime moment, DagBucket groep, DagGroepering groepering);
    // The text without the program font's private glyphs (U+E000 to U+F8FF), double spaces
    // folded and trimmed; the standard astrological symbols stay.
    static std::string ZonderAstroGlyphs(std::string_view tekst);
};

} // namespace vdv
