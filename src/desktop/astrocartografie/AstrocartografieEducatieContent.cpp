/*
 * Picks the explanations of the astrocartography screen by reading level and language. Astroloog
 * and Beginner each pass their four loaders to the same chooser, and each loader names one text
 * set and one language code.
 */
#include "desktop/astrocartografie/AstrocartografieEducatieContent.h"

// The texts are the files of data/educatie/astrocartografie/ (see data/educatie/README.md).

namespace vdv {

// The loaders go in the order Dutch, English, German, French. All four have the same signature, so
// a swapped pair would still compile and show the wrong language.
EducatieSecties AstrocartografieEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties AstrocartografieEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties AstrocartografieEducatieContent::AstroloogNl()
{
    // The level is part of the path and the language is a separate argument, so a further language
    // needs a loader for both levels.
    return EducatieUitData("astrocartografie/astroloog", "nl");
}

EducatieSecties AstrocartografieEducatieContent::BeginnerNl()
{
    return EducatieUitData("astrocartografie/beginner", "nl");
}

EducatieSecties AstrocartografieEducatieContent::AstroloogEn()
{
    return EducatieUitData("astrocartografie/astroloog", "en");
}

EducatieSecties AstrocartografieEducatieContent::BeginnerEn()
{
    return EducatieUitData("astrocartografie/beginner", "en");
}

EducatieSecties AstrocartografieEducatieContent::AstroloogDe()
{
    return EducatieUitData("astrocartografie/astroloog", "de");
}

EducatieSecties AstrocartografieEducatieContent::BeginnerDe()
{
    return EducatieUitData("astrocartografie/beginner", "de");
}

EducatieSecties AstrocartografieEducatieContent::AstroloogFr()
{
    return EducatieUitData("astrocartografie/astroloog", "fr");
}

EducatieSecties AstrocartografieEducatieContent::BeginnerFr()
{
    return EducatieUitData("astrocartografie/beginner", "fr");
}

} // namespace vdv
