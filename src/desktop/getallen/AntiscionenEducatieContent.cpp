/*
 * Picks the antiscia explanations by reading level and language. The two public entry points hand
 * one loader per language to EducatieVoorTaal, and each loader names its text by a level key and a
 * language code.
 */
#include "desktop/getallen/AntiscionenEducatieContent.h"

// The texts are the files of data/educatie/antiscionen/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties AntiscionenEducatieContent::Astroloog(std::string_view taalCode)
{
    // The four loaders share one signature, so the compiler does not notice a swap: the order
    // Dutch, English, German, French decides which language appears.
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties AntiscionenEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties AntiscionenEducatieContent::AstroloogNl()
{
    // The key holds folder and level, the second argument the language; both must match the data
    // files.
    return EducatieUitData("antiscionen/astroloog", "nl");
}

EducatieSecties AntiscionenEducatieContent::AstroloogEn()
{
    return EducatieUitData("antiscionen/astroloog", "en");
}

EducatieSecties AntiscionenEducatieContent::AstroloogDe()
{
    return EducatieUitData("antiscionen/astroloog", "de");
}

EducatieSecties AntiscionenEducatieContent::AstroloogFr()
{
    return EducatieUitData("antiscionen/astroloog", "fr");
}

EducatieSecties AntiscionenEducatieContent::BeginnerNl()
{
    return EducatieUitData("antiscionen/beginner", "nl");
}

EducatieSecties AntiscionenEducatieContent::BeginnerEn()
{
    return EducatieUitData("antiscionen/beginner", "en");
}

EducatieSecties AntiscionenEducatieContent::BeginnerDe()
{
    return EducatieUitData("antiscionen/beginner", "de");
}

EducatieSecties AntiscionenEducatieContent::BeginnerFr()
{
    return EducatieUitData("antiscionen/beginner", "fr");
}

} // namespace vdv
