/*
 * Serves the decans texts by language: Items offers four loaders to EducatieVoorTaal, and each
 * asks EducatieUitData for the same item path under its own language code.
 */
#include "desktop/getallen/DecanatenEducatieContent.h"

// The texts are the files of data/educatie/decanaten/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties DecanatenEducatieContent::Items(std::string_view taalCode)
{
    // The loaders go by position, Dutch first; a swapped pair would still compile.
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DecanatenEducatieContent::ItemsNl()
{
    return EducatieUitData("decanaten/items", "nl");
}

EducatieSecties DecanatenEducatieContent::ItemsEn()
{
    return EducatieUitData("decanaten/items", "en");
}

EducatieSecties DecanatenEducatieContent::ItemsDe()
{
    return EducatieUitData("decanaten/items", "de");
}

EducatieSecties DecanatenEducatieContent::ItemsFr()
{
    return EducatieUitData("decanaten/items", "fr");
}

} // namespace vdv
