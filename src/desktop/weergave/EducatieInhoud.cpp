/*
 * Selects a language's section table by calling one of four builders, and copies compiled-in
 * sections into strings the caller owns.
 */
#include "desktop/weergave/EducatieInhoud.h"

#include "desktop/weergave/EducatieTabellen.h"

#include <array>
#include <stdexcept>

namespace vdv {

EducatieSecties EducatieVoorTaal(std::string_view taalCode, EducatieSecties (*nl)(), EducatieSecties (*en)(),
                                 EducatieSecties (*de)(), EducatieSecties (*fr)())
{
    if (taalCode == "en") return en();
    if (taalCode == "de") return de();
    if (taalCode == "fr") return fr();
    return nl();
}

EducatieSecties EducatieUitData(std::string_view sleutel, std::string_view taal)
{
    // The position found here is the language index passed to Secties, so the order must match the
    // tables: "de" stops the loop at 2.
    constexpr std::array<std::string_view, 4> talen = {"nl", "en", "de", "fr"};
    std::size_t index = 0;
    while (index < talen.size() && talen[index] != taal) ++index;
    // Secties answers an unknown key with an empty span, so the key is tested first.
    if (index == talen.size() || !educatietabellen::Bestaat(sleutel))
        throw std::out_of_range("geen educatietekst '" + std::string(sleutel) + "' in taal '" + std::string(taal) +
                                "'");
    EducatieSecties uit;
    for (const educatietabellen::Sectie& s : educatietabellen::Secties(sleutel, index))
        uit.push_back({std::string(s.Titel), std::string(s.Tekst)});
    return uit;
}

} // namespace vdv
