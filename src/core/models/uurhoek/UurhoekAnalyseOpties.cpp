#include "core/models/uurhoek/UurhoekAnalyseOpties.h"

#include <sstream>

namespace vdv {

namespace {

// The fields followed by the computed member, in the shape record::Schrijf prints.
struct OptiesWeergave {
    static constexpr std::string_view RecordNaam = UurhoekAnalyseOpties::RecordNaam;
    static inline const std::string RecordVeldenTekst =
        std::string(UurhoekAnalyseOpties::RecordVeldenTekst) + ", GebruikVazudParsFortunae";
    const UurhoekAnalyseOpties& Opties;
    bool VazudParsFortunae;
    auto Velden() const { return std::tuple_cat(Opties.Velden(), std::make_tuple(VazudParsFortunae)); }
};

} // namespace

bool UurhoekAnalyseOpties::GebruikVazudParsFortunae() const
{
    const auto gelukspunt = LotTradities ? LotTradities->Gelukspunt : UurhoekLotTradities{}.Gelukspunt;
    return gelukspunt != LotTraditie::ArabischLatijns;
}

int UurhoekAnalyseOpties::BeoordeeldHuis(int gevraagdeHuis) const
{
    if (!AfgeleidVanafHuis || *AfgeleidVanafHuis < 2 || *AfgeleidVanafHuis > 12) return gevraagdeHuis;
    if (gevraagdeHuis < 1 || gevraagdeHuis > 12) return gevraagdeHuis;
    return ((gevraagdeHuis + *AfgeleidVanafHuis - 2) % 12) + 1;
}

std::ostream& operator<<(std::ostream& os, const UurhoekAnalyseOpties& r)
{
    ::vdv::record::Schrijf(os, OptiesWeergave{r, r.GebruikVazudParsFortunae()});
    return os;
}

std::string UurhoekAnalyseOpties::ToString() const
{
    std::ostringstream os;
    os << *this;
    return os.str();
}

} // namespace vdv
