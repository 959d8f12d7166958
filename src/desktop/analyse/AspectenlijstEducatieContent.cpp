/*
 * Chooses the aspect list's explanation set by language code and has EducatieUitData supply it
 * under one shared key, so the per-language functions differ only in the code they pass. Items
 * hands those functions over uncalled, which leaves the choice to EducatieVoorTaal.
 */
#include "desktop/analyse/AspectenlijstEducatieContent.h"

// The texts are the files of data/educatie/aspectenlijst/ (see data/educatie/README.md).

namespace vdv {

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsNl()
{
    return EducatieUitData("aspectenlijst/items", "nl");
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsEn()
{
    return EducatieUitData("aspectenlijst/items", "en");
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsDe()
{
    return EducatieUitData("aspectenlijst/items", "de");
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsFr()
{
    return EducatieUitData("aspectenlijst/items", "fr");
}

} // namespace vdv
