/*
 * Serves the pre-natal explanations by handing one function per language to EducatieVoorTaal,
 * which picks by language code, while each of those functions has EducatieUitData read its set by
 * reader level and language.
 */
#include "desktop/invoer/PrenataleEducatieContent.h"

// The texts are the files of data/educatie/prenataal/ (see data/educatie/README.md).

namespace vdv {

PrenataleEducatieContent::Set PrenataleEducatieContent::Beginner(std::string_view taalCode)
{
    // The order is Dutch, English, German, French. All four pointers have the same type, so a
    // swapped pair still compiles and shows the wrong language. For example, "de" leads to
    // BeginnerDe, while "DE" gets Dutch.
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

PrenataleEducatieContent::Set PrenataleEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerNl()
{
    return EducatieUitData("prenataal/beginner", "nl");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogNl()
{
    return EducatieUitData("prenataal/astroloog", "nl");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerEn()
{
    return EducatieUitData("prenataal/beginner", "en");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogEn()
{
    return EducatieUitData("prenataal/astroloog", "en");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerDe()
{
    return EducatieUitData("prenataal/beginner", "de");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogDe()
{
    return EducatieUitData("prenataal/astroloog", "de");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerFr()
{
    return EducatieUitData("prenataal/beginner", "fr");
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogFr()
{
    // Path and code are plain literals, so the compiler does not notice a mismatch with the
    // function's name.
    return EducatieUitData("prenataal/astroloog", "fr");
}

} // namespace vdv
