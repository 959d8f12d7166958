/*
 * Picks an explanation by level and language: the two entry points hand their four loaders to
 * EducatieVoorTaal, and each loader gets its sections from EducatieUitData.
 */
#include "desktop/composiet/ComposietEducatieContent.h"

// The texts are the files of data/educatie/composiet/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties ComposietEducatieContent::Astroloog(std::string_view taalCode)
{
    // The loaders go in the order Dutch, English, German, French. They all have the same type, so
    // the compiler does not notice a swap.
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties ComposietEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties ComposietEducatieContent::AstroloogNl()
{
    // The path and the language are plain strings that have to match the data; a misspelling still
    // compiles.
    return EducatieUitData("composiet/astroloog", "nl");
}

EducatieSecties ComposietEducatieContent::AstroloogEn()
{
    return EducatieUitData("composiet/astroloog", "en");
}

EducatieSecties ComposietEducatieContent::AstroloogDe()
{
    return EducatieUitData("composiet/astroloog", "de");
}

EducatieSecties ComposietEducatieContent::AstroloogFr()
{
    return EducatieUitData("composiet/astroloog", "fr");
}

EducatieSecties ComposietEducatieContent::BeginnerNl()
{
    return EducatieUitData("composiet/beginner", "nl");
}

EducatieSecties ComposietEducatieContent::BeginnerEn()
{
    return EducatieUitData("composiet/beginner", "en");
}

EducatieSecties ComposietEducatieContent::BeginnerDe()
{
    return EducatieUitData("composiet/beginner", "de");
}

EducatieSecties ComposietEducatieContent::BeginnerFr()
{
    return EducatieUitData("composiet/beginner", "fr");
}

} // namespace vdv
