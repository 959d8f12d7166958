/*
 * Maps a language code to one of four makers per reading level, and lets each maker read its
 * sections from the data folder. The entry points hand over the makers as function pointers; a
 * maker adds the level's path and its own language code.
 */
#include "desktop/retrograde/RetrogradeEducatieContent.h"

// The texts are the files of data/educatie/retrograde/ (see data/educatie/README.md).

namespace vdv {

// The order Dutch, English, German, French decides which language a code gets. All four pointers
// have the same type, so a swapped pair would compile and show the wrong language.
EducatieSecties RetrogradeEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties RetrogradeEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties RetrogradeEducatieContent::BeginnerNl()
{
    return EducatieUitData("retrograde/beginner", "nl");
}

EducatieSecties RetrogradeEducatieContent::AstroloogNl()
{
    return EducatieUitData("retrograde/astroloog", "nl");
}

EducatieSecties RetrogradeEducatieContent::BeginnerEn()
{
    return EducatieUitData("retrograde/beginner", "en");
}

EducatieSecties RetrogradeEducatieContent::AstroloogEn()
{
    return EducatieUitData("retrograde/astroloog", "en");
}

EducatieSecties RetrogradeEducatieContent::BeginnerDe()
{
    return EducatieUitData("retrograde/beginner", "de");
}

EducatieSecties RetrogradeEducatieContent::AstroloogDe()
{
    return EducatieUitData("retrograde/astroloog", "de");
}

EducatieSecties RetrogradeEducatieContent::BeginnerFr()
{
    return EducatieUitData("retrograde/beginner", "fr");
}

EducatieSecties RetrogradeEducatieContent::AstroloogFr()
{
    return EducatieUitData("retrograde/astroloog", "fr");
}

} // namespace vdv
