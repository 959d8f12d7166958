/*
 * Turns the explanation sections of a language into heading and text pairs. Items picks a language
 * method by code, and each of these passes its own fixed code to Uit, which asks EducatieUitData
 * for the sections and keeps nothing between calls.
 */
#include "desktop/transits/TransitsEducatieContent.h"

#include "desktop/weergave/EducatieInhoud.h"

// The texts are the files of data/educatie/transits/ (see data/educatie/README.md).

namespace vdv {

namespace {

TransitsEducatieContent::Set Uit(std::string_view taal)
{
    TransitsEducatieContent::Set uit;
    // The order of the sections is kept; without sections the set is empty.
    for (EducatieSectie& s : EducatieUitData("transits/items", taal))
        uit.emplace_back(std::move(s.Titel), std::move(s.Tekst));
    return uit;
}

} // namespace

TransitsEducatieContent::Set TransitsEducatieContent::Items(std::string_view taalCode)
{
    if (taalCode == "en") return ItemsEn();
    if (taalCode == "de") return ItemsDe();
    if (taalCode == "fr") return ItemsFr();
    return ItemsNl();
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsNl()
{
    return Uit("nl");
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsEn()
{
    return Uit("en");
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsDe()
{
    return Uit("de");
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsFr()
{
    return Uit("fr");
}

} // namespace vdv
