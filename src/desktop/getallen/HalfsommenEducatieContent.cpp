/*
 * Serves the half-sums texts by language: Items offers four loaders to EducatieVoorTaal, and each
 * asks EducatieUitData for the same item path under its own language code.
 */
#include "desktop/getallen/HalfsommenEducatieContent.h"

// The texts are the files of data/educatie/halfsommen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties HalfsommenEducatieContent::Items(std::string_view taalCode)
{
    // The loaders go by position, Dutch first; a swapped pair would still compile.
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties HalfsommenEducatieContent::ItemsNl()
{
    return EducatieUitData("halfsommen/items", "nl");
}

EducatieSecties HalfsommenEducatieContent::ItemsEn()
{
    return EducatieUitData("halfsommen/items", "en");
}

EducatieSecties HalfsommenEducatieContent::ItemsDe()
{
    return EducatieUitData("halfsommen/items", "de");
}

EducatieSecties HalfsommenEducatieContent::ItemsFr()
{
    return EducatieUitData("halfsommen/items", "fr");
}

} // namespace vdv
