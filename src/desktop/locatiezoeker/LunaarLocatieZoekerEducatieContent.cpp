/*
 * Serves the lunar finder's explanations by passing two choices on: the reading level picks the
 * public function, the language code picks one of the four functions it hands to EducatieVoorTaal.
 * Each of those reads its own set through EducatieUitData.
 */
#include "desktop/locatiezoeker/LunaarLocatieZoekerEducatieContent.h"

// The texts are the files of data/educatie/lunaar-locatiezoeker/ (see data/educatie/README.md).

namespace vdv {

// The functions go in as Dutch, English, German, French. They share one type, so a swapped pair
// would still compile and show the wrong language.
EducatieSecties LunaarLocatieZoekerEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties LunaarLocatieZoekerEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// The path ends in the reading level and the second argument is the language; both are plain
// strings that the compiler cannot check against the data files.
EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogNl()
{
    return EducatieUitData("lunaar-locatiezoeker/astroloog", "nl");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerNl()
{
    return EducatieUitData("lunaar-locatiezoeker/beginner", "nl");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogEn()
{
    return EducatieUitData("lunaar-locatiezoeker/astroloog", "en");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerEn()
{
    return EducatieUitData("lunaar-locatiezoeker/beginner", "en");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogDe()
{
    return EducatieUitData("lunaar-locatiezoeker/astroloog", "de");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerDe()
{
    return EducatieUitData("lunaar-locatiezoeker/beginner", "de");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogFr()
{
    return EducatieUitData("lunaar-locatiezoeker/astroloog", "fr");
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerFr()
{
    return EducatieUitData("lunaar-locatiezoeker/beginner", "fr");
}

} // namespace vdv
