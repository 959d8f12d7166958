/*
 * Picks the explanations for a language code. Items hands the four per-language loaders to
 * EducatieVoorTaal as functions, and each loader asks EducatieUitData for the same set,
 * "uurhoek/items", under its own language code.
 */
#include "desktop/uurhoek/UurhoekEducatieContent.h"

// The texts are the files of data/educatie/uurhoek/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties UurhoekEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties UurhoekEducatieContent::ItemsNl()
{
    return EducatieUitData("uurhoek/items", "nl");
}

EducatieSecties UurhoekEducatieContent::ItemsEn()
{
    return EducatieUitData("uurhoek/items", "en");
}

EducatieSecties UurhoekEducatieContent::ItemsDe()
{
    return EducatieUitData("uurhoek/items", "de");
}

EducatieSecties UurhoekEducatieContent::ItemsFr()
{
    return EducatieUitData("uurhoek/items", "fr");
}

} // namespace vdv
