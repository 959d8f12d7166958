/*
 * Copies the compiled section tables into lists of owned strings and works out where each era
 * begins. The boundaries come from the Dutch tables as titles; GrensIndices turns those titles
 * into positions in a given list. Searching the Dutch list gives positions that also hold for a
 * translated one.
 */
#include "desktop/naslag/GeschiedenisContent.h"

#include "desktop/naslag/NaslagTabellen.h"

namespace vdv {

namespace {

std::size_t Kies(std::string_view taal)
{
    if (taal == "en") return 1;
    if (taal == "de") return 2;
    if (taal == "fr") return 3;
    return 0;
}

EducatieSecties Bouw(std::span<const naslagtabellen::Sectie> tabel)
{
    EducatieSecties uit;
    uit.reserve(tabel.size());
    for (const naslagtabellen::Sectie& s : tabel) uit.push_back({std::string(s.Titel), std::string(s.Tekst)});
    return uit;
}

// The Dutch title of the first section of each era that has one, in era order.
GeschiedenisContent::Grenzen GrenzenVan(std::span<const naslagtabellen::Sectie> nl)
{
    GeschiedenisContent::Grenzen uit;
    // No era is -1, so the first section is always recorded. Only the preceding row is compared:
    // eras 0, 0, 1, 3 record rows 0, 2 and 3, and an era that came back later would be recorded
    // again.
    int vorig = -1;
    for (const naslagtabellen::Sectie& s : nl) {
        if (s.Tijdperk == vorig) continue;
        vorig = s.Tijdperk;
        uit.emplace_back(std::string(s.Titel), s.Tijdperk);
    }
    return uit;
}

} // namespace

EducatieSecties GeschiedenisContent::Astroloog(std::string_view taal)
{
    return Bouw(naslagtabellen::Astroloog(Kies(taal)));
}

EducatieSecties GeschiedenisContent::Beginner(std::string_view taal)
{
    return Bouw(naslagtabellen::Beginner(Kies(taal)));
}

std::array<std::string, GeschiedenisContent::AantalTijdperken>
GeschiedenisContent::TijdperkNamenVoor(std::string_view taal)
{
    std::array<std::string, AantalTijdperken> uit;
    const auto namen = naslagtabellen::Tijdperken();
    // Stops at the shorter of the two lengths; a place without a name stays an empty string.
    for (std::size_t i = 0; i < AantalTijdperken && i < namen.size(); ++i) uit[i] = std::string(namen[i][Kies(taal)]);
    return uit;
}

const GeschiedenisContent::Grenzen& GeschiedenisContent::AstroloogGrenzen()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const Grenzen grenzen = GrenzenVan(naslagtabellen::Astroloog(0));
    return grenzen;
}

const GeschiedenisContent::Grenzen& GeschiedenisContent::BeginnerGrenzen()
{
    static const Grenzen grenzen = GrenzenVan(naslagtabellen::Beginner(0));
    return grenzen;
}

std::map<std::size_t, int> GeschiedenisContent::GrensIndices(const Grenzen& grenzen, const EducatieSecties& secties)
{
    std::map<std::size_t, int> uit;
    for (const auto& [titel, tijdperk] : grenzen) {
        for (std::size_t i = 0; i < secties.size(); ++i) {
            if (secties[i].Titel == titel) {
                uit[i] = tijdperk;
                break;
            }
        }
    }
    return uit;
}

} // namespace vdv
