/*
 * LegWijzigingVast compares the panel with the baselines and returns a snapshot of the panel
 * together with Pas, a function that writes the differences into an AppSettings. Bevestig later
 * makes that same snapshot the baseline, while the two Herijk methods each move only their own
 * part of it. Pas captures its values by copy and does not capture this object.
 */
#include "desktop/weergave/WielPaneelOpslag.h"

#include <cctype>

namespace vdv {

namespace {

// Folds star names to one form for comparison. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which a char above 127 may have.
std::string Klein(std::string_view s)
{
    std::string uit(s);
    for (char& c : uit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return uit;
}

std::optional<std::string> SchemaNaam(const ChartDisplaySettings& wiel)
{
    if (!wiel.Colors) return std::nullopt;
    return wiel.Colors->Name;
}

// These maps are saved entry by entry; compared as part of the JSON they would count as a change
// of the wheel settings too.
const std::set<std::string>& Genegeerd()
{
    static const std::set<std::string> sleutels{"planetVisible", "aspectVisible"};
    return sleutels;
}

} // namespace

WielPaneelOpslag::WielPaneelOpslag(const ChartDisplaySettings& beginWiel, std::span<const SterPaar> beginSterren)
    : wiel_(beginWiel, VededuveziJsonContext::ChartDisplaySettings(), Genegeerd()), vorigSchema_(SchemaNaam(beginWiel)),
      vorigePlaneten_(beginWiel.PlanetVisible), vorigeAspecten_(beginWiel.AspectVisible),
      vorigeSterren_(NaarSterren(beginSterren))
{
}

std::map<std::string, bool> WielPaneelOpslag::NaarSterren(std::span<const SterPaar> sterren)
{
    std::map<std::string, bool> uit;
    for (const auto& [naam, tonen] : sterren) uit.emplace(Klein(naam), tonen);
    return uit;
}

WielPaneelOpslag::Wijziging WielPaneelOpslag::LegWijzigingVast(const ChartDisplaySettings& wiel,
                                                               std::span<const SterPaar> sterren,
                                                               bool zichtbaarheidNaarLijsten) const
{
    Wijziging w;
    // The snapshot is taken now, so that changes made in the panel during the write are not
    // confirmed with it and still differ at the next save.
    w.Wiel = wiel_.Bouw(wiel);
    w.Schema = SchemaNaam(wiel);
    w.Planeten = wiel.PlanetVisible;
    w.Aspecten = wiel.AspectVisible;
    w.Sterren = NaarSterren(sterren);

    const bool schemaGewijzigd = w.Schema != vorigSchema_;
    const auto planeten = Verschil(vorigePlaneten_, wiel.PlanetVisible);
    const auto aspecten = Verschil(vorigeAspecten_, wiel.AspectVisible);
    std::vector<std::pair<std::string, bool>> gewijzigdeSterren;
    for (const auto& [naam, tonen] : w.Sterren) {
        // A star new to the list counts as changed, one that has left it is not reported. From
        // sirius=false to sirius=true gives one pair, (sirius, true).
        const auto it = vorigeSterren_.find(naam);
        if (it == vorigeSterren_.end() || it->second != tonen) gewijzigdeSterren.emplace_back(naam, tonen);
    }

    w.Pas = [pasWiel = w.Wiel.Pas, schemaGewijzigd, schema = w.Schema, planeten, aspecten, gewijzigdeSterren,
             zichtbaarheidNaarLijsten](AppSettings& kloon) {
        // The wheel settings go first, since this step may replace the whole WielWeergave; the
        // visibility entries below must land in the new one.
        if (auto nieuw = pasWiel(kloon.WielWeergave)) kloon.WielWeergave = std::move(*nieuw);
        if (schemaGewijzigd) kloon.ActiefSchemaNaam = schema;
        // Without wheel settings the two maps are skipped, but the lists and stars below are still
        // updated.
        if (kloon.WielWeergave) {
            for (const auto& [punt, zichtbaar] : planeten) kloon.WielWeergave->PlanetVisible.Zet(punt, zichtbaar);
            for (const auto& [type, zichtbaar] : aspecten) kloon.WielWeergave->AspectVisible.Zet(type, zichtbaar);
        }
        if (zichtbaarheidNaarLijsten) {
            for (auto* lijst : {&kloon.Planeten, &kloon.Objecten}) {
                if (!*lijst) continue;
                for (PlaneetInstelling& p : **lijst)
                    for (const auto& [punt, zichtbaar] : planeten)
                        if (p.Punt == punt) p.TonenInTekening = zichtbaar;
            }
            for (auto* lijst : {&kloon.MajeureAspecten, &kloon.MineureAspecten}) {
                if (!*lijst) continue;
                for (AspectInstelling& a : **lijst)
                    for (const auto& [type, zichtbaar] : aspecten)
                        if (a.Type == type) a.TonenInTekening = zichtbaar;
            }
        }
        if (kloon.VasteSterren) {
            for (VasteSterInstelling& ster : *kloon.VasteSterren) {
                // The names in gewijzigdeSterren are already in lower case through NaarSterren, so
                // the setting's name is folded the same way before comparing.
                const std::string naam = Klein(ster.SwissEphNaam);
                for (const auto& [gewijzigd, tonen] : gewijzigdeSterren)
                    if (naam == gewijzigd) ster.Tonen = tonen;
            }
        }
    };
    return w;
}

void WielPaneelOpslag::Bevestig(const Wijziging& w)
{
    wiel_.Bevestig(w.Wiel);
    vorigSchema_ = w.Schema;
    vorigePlaneten_ = w.Planeten;
    vorigeAspecten_ = w.Aspecten;
    vorigeSterren_ = w.Sterren;
}

void WielPaneelOpslag::HerijkZichtbaarheid(const ChartDisplaySettings& wiel, std::span<const SterPaar> sterren)
{
    vorigePlaneten_ = wiel.PlanetVisible;
    vorigeAspecten_ = wiel.AspectVisible;
    vorigeSterren_ = NaarSterren(sterren);
}

void WielPaneelOpslag::HerijkSchema(const ChartDisplaySettings& wiel)
{
    vorigSchema_ = SchemaNaam(wiel);
}

} // namespace vdv
