#pragma once

// A wheel colour choice of the export screens: its name in the current language and its
// language-independent code ("print", "huidig", "licht", "neutraal", "zwartwit"). Two choices
// are the same when their codes are. BouwSchema turns a code into the scheme the printed
// wheel takes, from the scheme the screen shows (`huidig`):
//   print     the print scheme with the user's aspect colours;
//   huidig    a dark screen scheme made print-friendly (its sign colours on the print page,
//             white ring lines and sign glyphs), a light one as print;
//   licht     the light scheme;
//   neutraal  the neutral scheme made print-friendly, with the user's aspect colours;
//   zwartwit  black and white on white.
// Any other code is taken as "huidig".

#include "core/settings/display/ChartDisplaySettings.h"
#include "core/settings/display/ColorScheme.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

struct WielSchemaKeuze {
    std::string Naam;
    std::string Code;

    bool operator==(const WielSchemaKeuze& ander) const noexcept { return Code == ander.Code; }

    // The five codes in the order of the list.
    static std::span<const std::string_view> Codes();
    // The five choices with their names in the current language.
    static std::vector<WielSchemaKeuze> BouwWielSchemas();
    // The place of a stored code in the list; 0 ("print") for none or an unknown one.
    static int IndexVan(const std::optional<std::string>& code);

    static ColorScheme BouwSchema(std::string_view code, const ColorScheme& huidig);
    // A copy of the screen's wheel settings in the scheme of the stored choice (the print
    // scheme for none): what a report prints the wheel in, never the screen's own colours.
    static ChartDisplaySettings VoorAfdruk(const ChartDisplaySettings& scherm, const std::optional<std::string>& code);
    static ColorScheme PrintMetUserAspecten(const ColorScheme& schema);
    static ColorScheme PrintVriendelijkSchema(const ColorScheme& tekenKleuren, const ColorScheme& aspectKleuren);
    // Whether the scheme's text colour is light (luminance above 0.5), so its background dark;
    // false for a text colour that does not read.
    static bool IsSchemaVoorDonkereAchtergrond(const ColorScheme& schema);
};

} // namespace vdv
