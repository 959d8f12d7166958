/*
 * Joins the credit lines into one text with line breaks between them and none at the end.
 */
#include "localization/plaatsen/OverVensterTeksten.h"

#include "core/base/Fouten.h"
#include "core/text/Unicode.h"

#include <vector>

namespace vdv {

std::string OverVensterTeksten::Bronvermelding(const IAppStrings* strings, std::string_view attributie)
{
    if (strings == nullptr) throw ArgumentNullFout("strings");
    std::vector<std::string_view> regels;
    // An attribution of blanks alone counts as none, which leaves out its heading as well.
    const std::string_view bron = Trim(attributie);
    if (!bron.empty()) {
        regels.push_back(strings->BronvermeldingPlaatsen());
        regels.push_back(bron);
        // The empty entry becomes a blank line between the two blocks: five entries with an
        // attribution, two without.
        regels.push_back({});
    }
    regels.push_back(strings->BronvermeldingKaartachtergronden());
    regels.push_back(strings->BronvermeldingPlaatsnamen());
    std::string tekst;
    for (std::size_t i = 0; i < regels.size(); ++i) {
        if (i > 0) tekst.push_back('\n');
        tekst.append(regels[i]);
    }
    return tekst;
}

} // namespace vdv
