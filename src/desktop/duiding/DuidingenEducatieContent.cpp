/*
 * Supplies explanatory sections by language: Items hands the four loaders to EducatieVoorTaal,
 * which gets the language code to choose by, and each loader asks EducatieUitData for the same
 * item set under its own code.
 */
#include "desktop/duiding/DuidingenEducatieContent.h"

// The texts are the files of data/educatie/duidingen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties DuidingenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DuidingenEducatieContent::ItemsNl()
{
    return EducatieUitData("duidingen/items", "nl");
}

EducatieSecties DuidingenEducatieContent::ItemsEn()
{
    return EducatieUitData("duidingen/items", "en");
}

EducatieSecties DuidingenEducatieContent::ItemsDe()
{
    return EducatieUitData("duidingen/items", "de");
}

EducatieSecties DuidingenEducatieContent::ItemsFr()
{
    return EducatieUitData("duidingen/items", "fr");
}

} // namespace vdv
