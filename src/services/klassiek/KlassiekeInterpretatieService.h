#pragma once

// The short explanatory texts beside the classical tables (house rulers, receptions,
// almutens, zodiacal releasing, sect, bonification, accidental dignities), in Dutch,
// English, German or French. The service carries its own wording: the language code is
// compared exactly with "en", "de" and "fr", anything else gives Dutch. No state; any
// thread may call it.

#include "core/enums/AstroPoint.h"
#include "core/enums/HuisType.h"
#include "core/enums/Zodiac.h"

#include <string>
#include <string_view>

namespace vdv {

class KlassiekeInterpretatieService {
public:
    // Words. Each gives a text for every value: outside its table the member name (planet
    // names), the number (sign names), "huis n" / "house n" (house meanings), "—" or the
    // general releasing theme.
    static std::string PlaneetNaam(AstroPoint planeet, std::string_view taal);
    static std::string TekenNaam(Zodiac teken, std::string_view taal);
    static std::string HuisBetekenis(int huis, std::string_view taal);
    static std::string TekenKwaliteit(Zodiac teken, std::string_view taal);
    static std::string ReleasingThema(Zodiac teken, std::string_view taal);
    static std::string PlaneetPrincipe(AstroPoint planeet, std::string_view taal);

    // Sentences, one per table row.
    std::string InterpreteerHuisHeerser(int huis, AstroPoint heerser, Zodiac heerserTeken, int heerserHuis,
                                        std::string_view taal) const;
    std::string InterpreteerReceptie(std::string_view naamA, std::string_view naamB, std::string_view soort,
                                     bool isWederzijds, std::string_view taal) const;
    std::string InterpreteerHuisAlmuten(int huis, AstroPoint almuten, int score, std::string_view taal) const;
    std::string InterpreteerAlmutenFiguris(AstroPoint planeet, int totaalScore, std::string_view taal) const;
    std::string InterpreteerReleasingPeriode(Zodiac teken, AstroPoint heerser, bool isActief, bool isLoosingOfBond,
                                             std::string_view taal) const;
    std::string InterpreteerSect(AstroPoint planeet, bool isDagkaart, bool inSekte, bool inHayyiz,
                                 std::string_view taal) const;
    std::string InterpreteerBonificatie(AstroPoint planeet, int score, std::string_view taal) const;
    std::string InterpreteerHuisSoort(AstroPoint planeet, HuisType huisSoort, int huisNummer, bool isCazimi,
                                      bool isVerbrand, bool isRetrograde, bool isHayyiz, bool isInVreugde,
                                      bool isPeregrien, int score, std::string_view taal) const;
};

} // namespace vdv
