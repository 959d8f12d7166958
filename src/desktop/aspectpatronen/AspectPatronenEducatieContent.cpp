/*
 * Fetches the screen's explanations as sections for one language. Items hands the four language
 * functions to EducatieVoorTaal, which picks by code; each of them asks EducatieUitData for the
 * same data name and differs only in the language code it passes.
 */
#include "desktop/aspectpatronen/AspectPatronenEducatieContent.h"

// The texts are the files of data/educatie/aspectpatronen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties AspectPatronenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties AspectPatronenEducatieContent::ItemsNl()
{
    return EducatieUitData("aspectpatronen/items", "nl");
}

EducatieSecties AspectPatronenEducatieContent::ItemsEn()
{
    return EducatieUitData("aspectpatronen/items", "en");
}

EducatieSecties AspectPatronenEducatieContent::ItemsDe()
{
    return EducatieUitData("aspectpatronen/items", "de");
}

EducatieSecties AspectPatronenEducatieContent::ItemsFr()
{
    return EducatieUitData("aspectpatronen/items", "fr");
}

} // namespace vdv
