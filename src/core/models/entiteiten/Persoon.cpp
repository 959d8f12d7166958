#include "core/models/entiteiten/Persoon.h"

#include "core/base/Fouten.h"
#include "core/text/Unicode.h"

#include <utility>

namespace vdv {

namespace {

// `deel` after `naam` with one space between them; an empty or blank part is left out.
void VoegToe(std::string& naam, const std::string& deel)
{
    if (Trim(deel).empty()) return;
    if (!naam.empty()) naam += ' ';
    naam += deel;
}

} // namespace

std::string Persoon::Naam() const
{
    std::string naam;
    VoegToe(naam, Voornaam);
    VoegToe(naam, AchternaamVoluit());
    return naam;
}

std::string Persoon::AchternaamVoluit() const
{
    std::string naam;
    if (Tussenvoegsels.has_value()) VoegToe(naam, *Tussenvoegsels);
    VoegToe(naam, Achternaam);
    return naam;
}

void Persoon::VoegHoroscoopToe(std::shared_ptr<Radix> radix)
{
    if (!radix) throw ArgumentNullFout("radix");
    horoscopen_.push_back(std::move(radix));
}

} // namespace vdv
