#pragma once

// The classical passages the formulas of the lot table are taken from. A row's Bron
// cites them in English, several joined by "; "; the horary wording writes each in its
// own language (IUurhoekOordeelStrings::LotBronTekst).

#include "core/base/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

// clang-format off
#define VDV_LOTBRON_LEDEN(X) \
    X(BiruniHuizen, 0) X(BiruniPlaneten, 1) X(Bonatti, 2) X(Firmicus, 3) X(Paulus, 4) X(AbuMashar, 5) \
    X(DorotheusKinderen, 6) X(DorotheusVader, 7) X(LillyVijfdeHuis, 8) X(ValensReizen, 9) \
    X(ValensHuwelijkMan, 10) X(ValensNoodzaak, 11) X(HermesVolgensBiruni, 12)
// clang-format on
VDV_ENUM(LotBron, VDV_LOTBRON_LEDEN)

// The English citation of a passage, as the table's Bron writes it.
std::string_view LotBronCitaat(LotBron bron) noexcept;

// The passage an English citation names; none for a text that is no such citation.
std::optional<LotBron> LotBronVan(std::string_view citaat) noexcept;

// The citations of a Bron ("a; b") with each passage written by `tekst` and joined by
// `scheiding`; a part that is no known citation stays as it is.
template <class F> std::string LotBronnenIn(std::string_view bron, F&& tekst, std::string_view scheiding = "; ")
{
    std::string uit;
    while (!bron.empty()) {
        const std::size_t eind = bron.find("; ");
        const std::string_view deel = bron.substr(0, eind);
        if (!uit.empty()) uit += scheiding;
        if (const auto b = LotBronVan(deel))
            uit += tekst(*b);
        else
            uit += deel;
        bron = eind == std::string_view::npos ? std::string_view() : bron.substr(eind + 2);
    }
    return uit;
}

} // namespace vdv
