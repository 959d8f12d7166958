/*
 * Pairs each reading level with its loaders per language and returns the sections for a language
 * code. The two functions that take a code leave the choice to EducatieVoorTaal; the loaders each
 * ask EducatieUitData for one data path in one fixed language.
 */
#include "desktop/progressies/ProgressiesEducatieContent.h"

// The texts are the files of data/educatie/progressies/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties ProgressiesEducatieContent::Astroloog(std::string_view taalCode)
{
    // The loaders go in by position: Dutch, English, German, French. All four have the same type,
    // so two swapped ones would still compile and show the wrong language.
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties ProgressiesEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties ProgressiesEducatieContent::AstroloogNl()
{
    return EducatieUitData("progressies/astroloog", "nl");
}

EducatieSecties ProgressiesEducatieContent::BeginnerNl()
{
    return EducatieUitData("progressies/beginner", "nl");
}

EducatieSecties ProgressiesEducatieContent::AstroloogEn()
{
    return EducatieUitData("progressies/astroloog", "en");
}

EducatieSecties ProgressiesEducatieContent::BeginnerEn()
{
    return EducatieUitData("progressies/beginner", "en");
}

EducatieSecties ProgressiesEducatieContent::AstroloogDe()
{
    return EducatieUitData("progressies/astroloog", "de");
}

EducatieSecties ProgressiesEducatieContent::BeginnerDe()
{
    return EducatieUitData("progressies/beginner", "de");
}

EducatieSecties ProgressiesEducatieContent::AstroloogFr()
{
    return EducatieUitData("progressies/astroloog", "fr");
}

EducatieSecties ProgressiesEducatieContent::BeginnerFr()
{
    return EducatieUitData("progressies/beginner", "fr");
}

} // namespace vdv
