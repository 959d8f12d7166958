#pragma once

// The texts of the user interface in one language: one member per text, one class per
// language (StringsNl, StringsEn, StringsDe, StringsFr). The plain texts are generated from
// the catalogue (src/localization/catalogue) into AppTekstLeden; the members that take
// arguments or build their text are written here, and read their fixed pieces from the
// catalogue through HandCel.
//
// The current texts are LocalizationService::Instance().Strings(); code that builds a text
// reads them at that moment.

#include "catalogus/AppTekstLeden.h"
#include "core/enums/ChartType.h"

#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class IAppStrings : public AppTekstLeden {
public:
    // "nl", "en", "de" or "fr".
    virtual std::string_view TaalCode() const = 0;

    // The word "new" in the form the chart type's noun needs; LabelNieuwe for every type
    // unless a language has forms of its own.
    virtual std::string NieuweVoor(ChartType type) const;

    // An ordinal that stands before a noun: the ordinal word for 1 to 10, else the numeric
    // ordinal of this language (AstroTeksten::Rangtelwoord).
    virtual std::string RangtelwoordVoluitVoor(int n) const;

    // The title of the first lunar return: LunaarMetNummer with the numeric ordinal of 1.
    virtual std::string LunaarEerste() const;

    // Degrees within the sign, the sign's name, minutes and seconds: "15° Stier 15' 00\"",
    // the same in every language; each number has at least two digits.
    std::string GraadInTekenOpmaak(int graden, std::string_view tekenNaam, int minuten, int seconden) const;

    // The wheel's tooltip of a point: name and mark, then the position and the speed on
    // lines of their own, with this language's speed label.
    std::string TooltipWielPunt(std::string_view naam, std::string_view positie, std::string_view markering,
                                std::string_view snelheid) const;

    // The sixteen compass abbreviations from north clockwise; a new list on every call.
    std::vector<std::string> Windrichtingen() const;

    // The fixed pieces of the catalogue around the house-system names given.
    std::string HeersersAanbevolenHuisSysteemHint(std::string_view aanbevolen, std::string_view huidig) const;
    std::string HeersersHuisSysteemGewijzigdMelding(std::string_view huisSysteem) const;

protected:
    // A catalogue cell with numbered places ({0}, {1}, ...) filled with the texts given, as
    // they stand (no number formatting).
    std::string VulIn(std::string_view lid, std::initializer_list<std::string_view> delen) const;
};

} // namespace vdv
