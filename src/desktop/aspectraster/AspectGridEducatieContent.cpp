/*
 * Maps a language code to one of four loaders that read the same item set, each in its own
 * language. Items hands the loaders over as function pointers, so it loads no text itself before
 * the language is chosen.
 */
#include "desktop/aspectraster/AspectGridEducatieContent.h"

// The texts are the files of data/educatie/aspectraster/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties AspectGridEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties AspectGridEducatieContent::ItemsNl()
{
    return EducatieUitData("aspectraster/items", "nl");
}

EducatieSecties AspectGridEducatieContent::ItemsEn()
{
    return EducatieUitData("aspectraster/items", "en");
}

EducatieSecties AspectGridEducatieContent::ItemsDe()
{
    return EducatieUitData("aspectraster/items", "de");
}

EducatieSecties AspectGridEducatieContent::ItemsFr()
{
    return EducatieUitData("aspectraster/items", "fr");
}

} // namespace vdv
