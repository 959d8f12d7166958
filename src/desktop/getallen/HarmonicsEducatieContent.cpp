/*
 * Chooses the education sections of the harmonics screen by language code: Items hands the four
 * loaders to EducatieVoorTaal, and each loader asks for the same key, "harmonischen/items", under
 * its own language, so the wording itself lives in the data.
 */
#include "desktop/getallen/HarmonicsEducatieContent.h"

// The texts are the files of data/educatie/harmonischen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties HarmonicsEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties HarmonicsEducatieContent::ItemsNl()
{
    return EducatieUitData("harmonischen/items", "nl");
}

EducatieSecties HarmonicsEducatieContent::ItemsEn()
{
    return EducatieUitData("harmonischen/items", "en");
}

EducatieSecties HarmonicsEducatieContent::ItemsDe()
{
    return EducatieUitData("harmonischen/items", "de");
}

EducatieSecties HarmonicsEducatieContent::ItemsFr()
{
    return EducatieUitData("harmonischen/items", "fr");
}

} // namespace vdv
