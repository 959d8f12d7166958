#pragma once

// One line of the rule breakdown of the return-location finders, in the language of the text
// object given: the rule kind's sentence with its houses, counts, point names, degrees and
// theme filled in, and "(cancelled by R33)" around it when rule R33 cancels the rule.
// Degrees have one decimal in the current culture (2,5 in Dutch, German and French; 2.5 in
// English). The return's points and houses are named for the return judged: the solar
// return's ("SR", "Solar", "RS") or the lunar return's ("LR", "MR", "RL").

#include "core/calculation/DiscepoloRegelTekst.h"
#include "core/calculation/LocatieReturnSoort.h"
#include "core/calculation/SolaarThema.h"
#include "localization/IAppStrings.h"

#include <string>

namespace vdv {

class DiscepoloRegelTeksten {
public:
    DiscepoloRegelTeksten() = delete;

    // A kind outside the seventeen the rule set knows throws ArgumentBuitenBereikFout: only a
    // programming fault makes one.
    static std::string Omschrijving(const DiscepoloRegelTekst& t, const IAppStrings& s,
                                    LocatieReturnSoort soort = LocatieReturnSoort::Solaar);
    // "Geen", "Geld", … in the text object's language; a value outside Geen to Liefde throws
    // ArgumentBuitenBereikFout.
    static std::string ThemaNaam(SolaarThema thema, const IAppStrings& s);
};

} // namespace vdv
