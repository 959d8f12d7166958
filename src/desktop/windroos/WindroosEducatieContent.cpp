/*
 * Chooses the sections by reading level and language: Astroloog and Beginner pass four loaders to
 * EducatieVoorTaal, and each loader asks EducatieUitData for one folder and one language.
 */
#include "desktop/windroos/WindroosEducatieContent.h"

// The texts are the files of data/educatie/windroos/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties WindroosEducatieContent::Astroloog(std::string_view taalCode)
{
    // The loaders are passed as functions and not called here. Their order is Dutch, English,
    // German, French; all four have the same type, so the compiler would not notice a swap.
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties WindroosEducatieContent::Beginner(std::string_view taalCode)
{
    // Same order of languages as in Astroloog.
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties WindroosEducatieContent::AstroloogNl()
{
    // Folder and language code together name the text; a new language needs such a loader for both
    // levels.
    return EducatieUitData("windroos/astroloog", "nl");
}

EducatieSecties WindroosEducatieContent::AstroloogEn()
{
    return EducatieUitData("windroos/astroloog", "en");
}

EducatieSecties WindroosEducatieContent::AstroloogDe()
{
    return EducatieUitData("windroos/astroloog", "de");
}

EducatieSecties WindroosEducatieContent::AstroloogFr()
{
    return EducatieUitData("windroos/astroloog", "fr");
}

EducatieSecties WindroosEducatieContent::BeginnerNl()
{
    return EducatieUitData("windroos/beginner", "nl");
}

EducatieSecties WindroosEducatieContent::BeginnerEn()
{
    return EducatieUitData("windroos/beginner", "en");
}

EducatieSecties WindroosEducatieContent::BeginnerDe()
{
    return EducatieUitData("windroos/beginner", "de");
}

EducatieSecties WindroosEducatieContent::BeginnerFr()
{
    return EducatieUitData("windroos/beginner", "fr");
}

} // namespace vdv
