#include "core/models/entiteiten/Persoon.h"

#include "core/base/Fouten.h"
#include "core/text/Unicode.h"

#include <utility>

namespace vdv {

std::string Persoon::Naam() const
{
    std::string naam;
    const auto voegToe = [&naam](const std::string& deel) {
        if (Trim(deel).empty()) return;
        if (!naam.empty()) naam += ' ';
        naam += deel;
    };
    voegToe(Voornaam);
    if (Tussenvoegsels.has_value()) voegToe(*Tussenvoegsels);
    voegToe(Achternaam);
    return naam;
}

void Persoon::VoegHoroscoopToe(std::shared_ptr<Radix> radix)
{
    if (!radix) throw ArgumentNullFout("radix");
    horoscopen_.push_back(std::move(radix));
}

} // namespace vdv
