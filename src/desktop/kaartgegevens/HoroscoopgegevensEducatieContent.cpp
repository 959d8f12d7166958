/*
 * Supplies the education texts about horoscope data at two levels, astrologer and beginner, each
 * in Dutch, English, German and French. Astroloog and Beginner hand the language code with their
 * four loaders to EducatieVoorTaal, and each loader asks EducatieUitData for one fixed pair of
 * text path and language.
 */
#include "desktop/kaartgegevens/HoroscoopgegevensEducatieContent.h"

// The texts are the files of data/educatie/horoscoopgegevens/ (see data/educatie/README.md).

namespace vdv {

EducatieSecties HoroscoopgegevensEducatieContent::Astroloog(std::string_view taalCode)
{
    // The loaders go in as pointers, not called here. They share one signature, so the compiler
    // accepts them in a wrong order: keep nl, en, de, fr.
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties HoroscoopgegevensEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogNl()
{
    return EducatieUitData("horoscoopgegevens/astroloog", "nl");
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogEn()
{
    return EducatieUitData("horoscoopgegevens/astroloog", "en");
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogDe()
{
    return EducatieUitData("horoscoopgegevens/astroloog", "de");
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogFr()
{
    return EducatieUitData("horoscoopgegevens/astroloog", "fr");
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerNl()
{
    // Only the path's last part separates this level from the astrologer's; a mistyped path or
    // language still compiles.
    return EducatieUitData("horoscoopgegevens/beginner", "nl");
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerEn()
{
    return EducatieUitData("horoscoopgegevens/beginner", "en");
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerDe()
{
    return EducatieUitData("horoscoopgegevens/beginner", "de");
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerFr()
{
    return EducatieUitData("horoscoopgegevens/beginner", "fr");
}

} // namespace vdv
