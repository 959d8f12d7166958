/*
 * Serves the solar finder's explanations. Beginner and Astroloog each fix a reading level and
 * leave the language to EducatieVoorTaal, which receives four functions and not four finished
 * sets, so no text is read just by passing them. The functions hold no state; each call goes to
 * EducatieUitData again.
 */
#include "desktop/locatiezoeker/SolaarLocatieZoekerEducatieContent.h"

// The texts are the files of data/educatie/solaar-locatiezoeker/ (see data/educatie/README.md).

namespace vdv {

// Argument order carries the meaning here: Dutch, English, German, French, with Dutch also serving
// unknown codes.
EducatieSecties SolaarLocatieZoekerEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties SolaarLocatieZoekerEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// A new language needs a function like this for both reading levels, and a place in both calls
// above.
EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogNl()
{
    return EducatieUitData("solaar-locatiezoeker/astroloog", "nl");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerNl()
{
    return EducatieUitData("solaar-locatiezoeker/beginner", "nl");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogEn()
{
    return EducatieUitData("solaar-locatiezoeker/astroloog", "en");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerEn()
{
    return EducatieUitData("solaar-locatiezoeker/beginner", "en");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogDe()
{
    return EducatieUitData("solaar-locatiezoeker/astroloog", "de");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerDe()
{
    return EducatieUitData("solaar-locatiezoeker/beginner", "de");
}

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogFr()
{
    return EducatieUitData("solaar-locatiezoeker/astroloog", "fr");
}

// Path and code must name an existing set; a typing error shows only at run time.
EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerFr()
{
    return EducatieUitData("solaar-locatiezoeker/beginner", "fr");
}

} // namespace vdv
