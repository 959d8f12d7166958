/*
 * Gives the explanation sections in four languages, each loaded under the same key with its own
 * language code. Items hands over the four functions rather than their results, so no list is
 * built merely to offer a choice.
 */
#include "desktop/maandatums/MaandatumsEducatieContent.h"

// The texts are the files of data/educatie/maandatums/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties MaandatumsEducatieContent::Items(std::string_view taalCode)
{
    // The four pointers have the same type, so the compiler would not notice two of them swapped.
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties MaandatumsEducatieContent::ItemsNl()
{
    return EducatieUitData("maandatums/items", "nl");
}

EducatieSecties MaandatumsEducatieContent::ItemsEn()
{
    return EducatieUitData("maandatums/items", "en");
}

EducatieSecties MaandatumsEducatieContent::ItemsDe()
{
    return EducatieUitData("maandatums/items", "de");
}

EducatieSecties MaandatumsEducatieContent::ItemsFr()
{
    return EducatieUitData("maandatums/items", "fr");
}

} // namespace vdv
