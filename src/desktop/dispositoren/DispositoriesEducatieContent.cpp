/*
 * Picks the educational sections by language code: Items hands EducatieVoorTaal one loader per
 * language. The four loaders read the same "dispositoren/items" and differ only in the code they
 * pass, so another language needs both a loader and a place in that call.
 */
#include "desktop/dispositoren/DispositoriesEducatieContent.h"

// The texts are the files of data/educatie/dispositoren/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties DispositoriesEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DispositoriesEducatieContent::ItemsNl()
{
    return EducatieUitData("dispositoren/items", "nl");
}

EducatieSecties DispositoriesEducatieContent::ItemsEn()
{
    return EducatieUitData("dispositoren/items", "en");
}

EducatieSecties DispositoriesEducatieContent::ItemsDe()
{
    return EducatieUitData("dispositoren/items", "de");
}

EducatieSecties DispositoriesEducatieContent::ItemsFr()
{
    return EducatieUitData("dispositoren/items", "fr");
}

} // namespace vdv
