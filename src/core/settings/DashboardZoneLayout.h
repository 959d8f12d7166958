#pragma once

// The layout of the one-page print dashboard: nine zones, one per block, each a loose
// object layout in fractions of the dashboard. Each construction makes its own zones.

#include "core/serialization/JsonVelden.h"
#include "core/settings/display/LosseObjectLayout.h"

#include <optional>

namespace vdv {

class DashboardZoneLayout {
public:
    std::optional<LosseObjectLayout> Metadata = Vrij(0.033, 0.047, 0.22, 0.151, 2);
    std::optional<LosseObjectLayout> Aspectgrid = Vrij(0.033, 0.211, 0.22, 0.744, 2);
    std::optional<LosseObjectLayout> Wiel = Vrij(0.261, 0, 0.46, 0.66, 0);
    std::optional<LosseObjectLayout> Planeetverdeling = Vrij(0.399, 0.678, 0.196, 0.116, 2);
    std::optional<LosseObjectLayout> Planeetposities = Vrij(0.733, 0.03, 0.234, 0.46, 2);
    std::optional<LosseObjectLayout> Polariteiten = Vrij(0.733, 0.5, 0.234, 0.1, 2);
    std::optional<LosseObjectLayout> Elementen = Vrij(0.733, 0.61, 0.234, 0.17, 2);
    std::optional<LosseObjectLayout> Modaliteiten = Vrij(0.733, 0.79, 0.234, 0.145, 2);
    // Under the wheel and the planet distribution, clear of every other zone.
    std::optional<LosseObjectLayout> Bedrijfsgegevens = Vrij(0.261, 0.81, 0.46, 0.15, 3);

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Metadata);
        VDV_JSON_VELD(Aspectgrid);
        VDV_JSON_VELD(Wiel);
        VDV_JSON_VELD(Planeetverdeling);
        VDV_JSON_VELD(Planeetposities);
        VDV_JSON_VELD(Polariteiten);
        VDV_JSON_VELD(Elementen);
        VDV_JSON_VELD(Modaliteiten);
        VDV_JSON_VELD(Bedrijfsgegevens);
    }

private:
    static LosseObjectLayout Vrij(double x, double y, double breedte, double hoogte, std::int32_t z)
    {
        return LosseObjectLayout{
            .Modus = LayoutModus::Vrij, .X = x, .Y = y, .Breedte = breedte, .Hoogte = hoogte, .ZIndex = z};
    }
};

} // namespace vdv
