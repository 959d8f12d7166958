/*
 * Fetches the life-line explanations of one language. The four language functions read the same
 * data set, levenslijn/items, and differ only in the code they pass; Items chooses among them by
 * language code.
 */
#include "desktop/levenslijn/LevenslijnEducatieContent.h"

// The texts are the files of data/educatie/levenslijn/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties LevenslijnEducatieContent::Items(std::string_view taalCode)
{
    // The four functions share one type, so a swapped pair would still compile: keep the order
    // Dutch, English, German, French.
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties LevenslijnEducatieContent::ItemsNl()
{
    return EducatieUitData("levenslijn/items", "nl");
}

EducatieSecties LevenslijnEducatieContent::ItemsEn()
{
    return EducatieUitData("levenslijn/items", "en");
}

EducatieSecties LevenslijnEducatieContent::ItemsDe()
{
    return EducatieUitData("levenslijn/items", "de");
}

EducatieSecties LevenslijnEducatieContent::ItemsFr()
{
    return EducatieUitData("levenslijn/items", "fr");
}

} // namespace vdv
