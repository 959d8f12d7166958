/*
 * Turns each passage into its fixed English citation and back again; the reverse lookup searches
 * the forward table, so a wording is written in one place.
 */
#include "services/klassiek/LotBron.h"

namespace vdv {

std::string_view LotBronCitaat(LotBron bron) noexcept
{
    // No citation may contain "; ", because LotBronnenIn splits a Bron there and would look up the
    // halves separately. The views point at string literals, so they stay valid after the call.
    switch (bron) {
    case LotBron::BiruniHuizen:
        return "al-Biruni, Book of Instruction, on the parts of the houses";
    case LotBron::BiruniPlaneten:
        return "al-Biruni, Book of Instruction, on the seven parts of the planets";
    case LotBron::Bonatti:
        return "Bonatti, Liber Astronomiae, tractatus VIII";
    case LotBron::Firmicus:
        return "Firmicus Maternus, Mathesis VI.32";
    case LotBron::Paulus:
        return "Paulus Alexandrinus, Introduction, ch. 23";
    case LotBron::AbuMashar:
        return "Abu Ma'shar, Abbreviation of the Introduction VI";
    case LotBron::DorotheusKinderen:
        return "Dorotheus, Carmen Astrologicum II, on children";
    case LotBron::DorotheusVader:
        return "Dorotheus, Carmen Astrologicum I, on the father: Jupiter for Saturn when Saturn is under the beams";
    case LotBron::LillyVijfdeHuis:
        return "Lilly, Christian Astrology, on the parts of the fifth house";
    case LotBron::ValensReizen:
        return "Valens, Anthologies, on the part of foreign travel";
    case LotBron::ValensHuwelijkMan:
        return "Valens, Anthologies, on the part of marriage for men";
    case LotBron::ValensNoodzaak:
        return "Valens, Anthologies, on the part of necessity";
    case LotBron::HermesVolgensBiruni:
        return "Hermes, as reported by al-Biruni, Book of Instruction, on the parts of the houses";
    }
    // Reached only by a value outside the enum's members, such as a cast from 13.
    return {};
}

std::optional<LotBron> LotBronVan(std::string_view citaat) noexcept
{
    // The whole text must match, case and spaces included: the Hermes citation ends with the full
    // BiruniHuizen text, yet each finds its own member.
    for (const auto& lid : LedenVan<LotBron>())
        if (LotBronCitaat(lid.Waarde) == citaat) return lid.Waarde;
    // LotBronnenIn relies on this empty result to copy an unknown part unchanged.
    return std::nullopt;
}

} // namespace vdv
