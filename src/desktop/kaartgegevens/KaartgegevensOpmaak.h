#pragma once

// The text forms of the chart data screen's columns. They take their parts from GraadDelen
// (rounded to the precision shown, then split), so a longitude of 29°59'59.6" Virgo reads
// 00°00'00" with the Libra glyph, a declination of 23.99999° reads 24°00' and a sidereal
// time of 23:59:59.7 reads 00:00:00. The numbers are KaartgegevensBerekening's.

#include <string>
#include <utility>

namespace vdv {

class KaartgegevensOpmaak {
public:
    KaartgegevensOpmaak() = delete;

    // The classical and the modern ruler of the sign of the cusp, by their localized names.
    static std::pair<std::string, std::string> HuisHeersers(double lengte);

    // "DD°MM'SS\"" within the sign, and the glyph of the sign of the rounded longitude.
    static std::string FormatLengte(double lengte);
    static std::string TekenSymbool(double lengte);
    // " DD°MM'" or "-DD°MM'", rounded to whole minutes; a value that rounds to zero has no minus.
    static std::string FormatDecl(double hoek);
    // "HH:MM:SS", rounded to whole seconds; 24:00:00 reads 00:00:00.
    static std::string FormatUren(double uren);
};

} // namespace vdv
