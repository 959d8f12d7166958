/*
 * Picks the sections by language code: Items hands four loaders to EducatieVoorTaal, and each
 * loader asks EducatieUitData for the same item set under its own language, so a further language
 * needs a loader here and a data file.
 */
#include "desktop/planeten/PlaneetwaarderingEducatieContent.h"

// The texts are the files of data/educatie/planeetwaardering/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties PlaneetwaarderingEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsNl()
{
    return EducatieUitData("planeetwaardering/items", "nl");
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsEn()
{
    return EducatieUitData("planeetwaardering/items", "en");
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsDe()
{
    return EducatieUitData("planeetwaardering/items", "de");
}

EducatieSecties PlaneetwaarderingEducatieContent::ItemsFr()
{
    return EducatieUitData("planeetwaardering/items", "fr");
}

} // namespace vdv
