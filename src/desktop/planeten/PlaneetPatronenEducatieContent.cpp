/*
 * Chooses the explanations beside the planet patterns screen by language. Items passes the
 * language code and four loader functions to EducatieVoorTaal; the loaders share the data path
 * "planeetpatronen/items" and differ in the language code they ask for.
 */
#include "desktop/planeten/PlaneetPatronenEducatieContent.h"

// The texts are the files of data/educatie/planeetpatronen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties PlaneetPatronenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsNl()
{
    return EducatieUitData("planeetpatronen/items", "nl");
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsEn()
{
    return EducatieUitData("planeetpatronen/items", "en");
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsDe()
{
    return EducatieUitData("planeetpatronen/items", "de");
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsFr()
{
    return EducatieUitData("planeetpatronen/items", "fr");
}

} // namespace vdv
