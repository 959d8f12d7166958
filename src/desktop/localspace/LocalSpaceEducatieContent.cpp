/*
 * Chooses the explanatory texts of the local-space screen by reading level and language. The two
 * entry points hand the language code and four loaders to EducatieVoorTaal; a loader asks
 * EducatieUitData for one level's folder and one language code, and nothing is kept between calls.
 */
#include "desktop/localspace/LocalSpaceEducatieContent.h"

// The texts are the files of data/educatie/localspace/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties LocalSpaceEducatieContent::Beginner(std::string_view taalCode)
{
    // The loaders count by position: Dutch, English, German, French. All four have the same type,
    // so two swapped names would still compile and show the wrong language.
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties LocalSpaceEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties LocalSpaceEducatieContent::AstroloogNl()
{
    return EducatieUitData("localspace/astroloog", "nl");
}

EducatieSecties LocalSpaceEducatieContent::BeginnerNl()
{
    return EducatieUitData("localspace/beginner", "nl");
}

EducatieSecties LocalSpaceEducatieContent::AstroloogEn()
{
    return EducatieUitData("localspace/astroloog", "en");
}

EducatieSecties LocalSpaceEducatieContent::BeginnerEn()
{
    return EducatieUitData("localspace/beginner", "en");
}

EducatieSecties LocalSpaceEducatieContent::AstroloogDe()
{
    return EducatieUitData("localspace/astroloog", "de");
}

EducatieSecties LocalSpaceEducatieContent::BeginnerDe()
{
    return EducatieUitData("localspace/beginner", "de");
}

EducatieSecties LocalSpaceEducatieContent::AstroloogFr()
{
    return EducatieUitData("localspace/astroloog", "fr");
}

EducatieSecties LocalSpaceEducatieContent::BeginnerFr()
{
    return EducatieUitData("localspace/beginner", "fr");
}

} // namespace vdv
