#pragma once

// Turns what the user changed in a wheel's side panel into a change of the settings file
// that writes only the differences since the last save: the wheel settings (compared as
// JSON, without the two visibility maps), the colour scheme's name, the point and aspect
// visibility entry by entry, and the fixed stars. Whatever another screen or dialog
// changed meanwhile keeps its value.
//
// The baselines advance only when the owner confirms that the change was written
// (Bevestig): a failed write leaves them where they were, so the next save offers the
// lost differences again. The owner keeps one save in flight at a time, so the baseline
// is always the state the file last received. A settings list that names a point, an
// aspect type or a star twice gets the new value in every entry of that name.
//
// User-interface thread only; the change function itself runs later inside the settings
// service's update, on the values it captured.

#include "core/settings/AppSettings.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "services/settings/InstellingenVerschil.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class WielPaneelOpslag {
public:
    using SterPaar = std::pair<std::string, bool>;

    struct Wijziging {
        std::function<void(AppSettings&)> Pas;

    private:
        friend class WielPaneelOpslag;
        InstellingenVerschil<ChartDisplaySettings>::Verschil Wiel;
        std::optional<std::string> Schema;
        GeordendeMap<AstroPoint, bool> Planeten;
        GeordendeMap<AspectType, bool> Aspecten;
        std::map<std::string, bool> Sterren;
    };

    WielPaneelOpslag(const ChartDisplaySettings& beginWiel, std::span<const SterPaar> beginSterren);

    // The change from the last confirmed state to this one; `zichtbaarheidNaarLijsten`
    // also writes the visibility into the point and aspect lists (the chart screen does,
    // the live chart does not).
    Wijziging LegWijzigingVast(const ChartDisplaySettings& wiel, std::span<const SterPaar> sterren,
                               bool zichtbaarheidNaarLijsten) const;
    // The change has been written: its state is the new baseline.
    void Bevestig(const Wijziging& wijziging);
    // Visibility that was reloaded from the settings is the baseline, not a change of the user's.
    void HerijkZichtbaarheid(const ChartDisplaySettings& wiel, std::span<const SterPaar> sterren);
    // Likewise the colour scheme that was made active elsewhere (the colour editor).
    void HerijkSchema(const ChartDisplaySettings& wiel);

    // By name, ignoring case; of two pairs with one name the first counts.
    static std::map<std::string, bool> NaarSterren(std::span<const SterPaar> sterren);
    // The entries of `huidige`, in its order, that `vorige` lacks or holds with another value.
    template <class K>
    static std::vector<std::pair<K, bool>> Verschil(const GeordendeMap<K, bool>& vorige,
                                                    const GeordendeMap<K, bool>& huidige)
    {
        std::vector<std::pair<K, bool>> uit;
        for (const auto& [sleutel, waarde] : huidige) {
            const bool* v = vorige.Zoek(sleutel);
            if (v == nullptr || *v != waarde) uit.emplace_back(sleutel, waarde);
        }
        return uit;
    }

private:
    InstellingenVerschil<ChartDisplaySettings> wiel_;
    std::optional<std::string> vorigSchema_;
    GeordendeMap<AstroPoint, bool> vorigePlaneten_;
    GeordendeMap<AspectType, bool> vorigeAspecten_;
    std::map<std::string, bool> vorigeSterren_;
};

} // namespace vdv
