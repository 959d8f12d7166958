/*
 * Supplies the explanations beside the planet distribution screen at two reading levels. Astroloog
 * and Beginner each give EducatieVoorTaal the language code and their own four loaders. A loader
 * combines the path of its level with one fixed language code and gets the sections from
 * EducatieUitData.
 */
#include "desktop/planeten/PlaneetverdelingEducatieContent.h"

// The texts are the files of data/educatie/planeetverdeling/ (see data/educatie/README.md).

namespace vdv {

// The loaders are passed as functions in the order Dutch, English, German, French. They share one
// type, so the compiler does not notice two that are swapped.
EducatieSecties PlaneetverdelingEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties PlaneetverdelingEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

// The Nl loaders also serve the language codes that have no texts of their own.
EducatieSecties PlaneetverdelingEducatieContent::AstroloogNl()
{
    return EducatieUitData("planeetverdeling/astroloog", "nl");
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogEn()
{
    return EducatieUitData("planeetverdeling/astroloog", "en");
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogDe()
{
    return EducatieUitData("planeetverdeling/astroloog", "de");
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogFr()
{
    return EducatieUitData("planeetverdeling/astroloog", "fr");
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerNl()
{
    return EducatieUitData("planeetverdeling/beginner", "nl");
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerEn()
{
    return EducatieUitData("planeetverdeling/beginner", "en");
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerDe()
{
    return EducatieUitData("planeetverdeling/beginner", "de");
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerFr()
{
    return EducatieUitData("planeetverdeling/beginner", "fr");
}

} // namespace vdv
