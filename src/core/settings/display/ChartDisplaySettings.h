#pragma once

// How the chart wheel and its small panels are drawn: layers, visible points and
// aspects, colour scheme, orb overrides, ring radii, glyph sizes, the house-number ring,
// the mini panels and where the user placed each loose object. The settings root holds
// the stored instance; drawing works on a ShallowCopy filled in for the chart at hand
// (the three runtime members are set on the copy and never stored).
//
// Layers, Colors and Radii are shared objects: a ShallowCopy gets its own Layers (a
// Clone) and its own maps, but shares Colors, Radii and the layouts with the source.
//
// JSON: built member by member from the constructor's defaults; a map or scheme found
// in the file replaces the default whole. A file that gives null for "layers", "colors"
// or "radii" reads as the default object, and null for a visibility map as an empty
// map, so copying and drawing never meet a missing member.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/ZodiacSystem.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/GeordendeMap.h"
#include "core/settings/display/ColorScheme.h"
#include "core/settings/display/LayerVisibility.h"
#include "core/settings/display/LosseObjectLayout.h"
#include "core/settings/display/WheelRadii.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vdv {

class ChartDisplaySettings {
public:
    std::shared_ptr<LayerVisibility> Layers = std::make_shared<LayerVisibility>();
    GeordendeMap<AstroPoint, bool> PlanetVisible = DefaultPlanetVisibility();
    std::shared_ptr<ColorScheme> Colors = std::make_shared<ColorScheme>(ColorScheme::ElementColors());
    GeordendeMap<AspectType, bool> AspectVisible = DefaultAspectVisibility();
    std::optional<GeordendeMap<AspectType, double>> OrbOverrides; // orb in degrees per aspect type
    std::shared_ptr<WheelRadii> Radii = std::make_shared<WheelRadii>();
    float SymbolSize = 20;
    float BuitenRingSymboolGrootte = 0; // 0 or less: 0.85 x SymbolSize
    float ZodiacSignSize = 40;
    bool AscOnLeft = true;
    bool ToonModerneHuisheersers = false;
    bool ToonKlassiekeHuisheersers = false;
    std::int32_t OrbReductie = 100; // whole percent; the wheel's aspect configuration limits it to 0..100
    bool Ebertinschijf = false;
    float HuisringDikte = 0.41f; // inner radius of the house-number ring, fraction of the wheel radius
    float HuiscuspLijnDikte = 1.0f;
    bool HuisKleurAlsAscMc = false;
    float HuisringBuitenste = 0.5f; // outer radius of the house-number ring
    bool ToonOphiuchus = false;
    ZodiacSystem ActiefZodiacSysteem = ZodiacSystem::Tropisch; // runtime: the chart being drawn
    double ActieveAyanamsaGraden = 0;                          // runtime
    double ActieveZodiacOffset = 0;                            // runtime, degrees
    bool ToonMiniAspectGrid = false;
    float MiniAspectGridGrootte = 300;
    bool ToonElementenStaaf = false;
    bool ToonModaliteitenStaaf = false;
    bool ToonPolariteitenStaaf = false;
    bool ToonPlaneetverdelingMini = false;
    bool SchaalTitelsMee = false;
    bool PlaneetverdelingMiniVerticaal = false;
    bool ToonMiniPaneelPercentages = false;
    std::optional<LosseObjectLayout> WielLayout = LosseObjectLayout{};
    std::optional<LosseObjectLayout> GridLayout = LosseObjectLayout{};
    std::optional<LosseObjectLayout> ElementenLayout = LosseObjectLayout{};
    std::optional<LosseObjectLayout> ModaliteitenLayout = LosseObjectLayout{};
    std::optional<LosseObjectLayout> PolariteitenLayout = LosseObjectLayout{};
    std::optional<LosseObjectLayout> PlaneetverdelingMiniLayout = LosseObjectLayout{};
    bool LayoutSnapAan = false;

    static ChartDisplaySettings Default() { return ChartDisplaySettings(); }

    // Whether the wheel shows the point: a point the map does not name is shown.
    bool IsPuntZichtbaar(AstroPoint punt) const
    {
        const bool* zichtbaar = PlanetVisible.Zoek(punt);
        return zichtbaar == nullptr || *zichtbaar;
    }

    // 41 points; Zon to Pluto, Knoop, Chiron and ZwarteMaanGemiddeld visible.
    static GeordendeMap<AstroPoint, bool> DefaultPlanetVisibility();
    // Every aspect type in ascending order of value; the five major aspects visible.
    static GeordendeMap<AspectType, bool> DefaultAspectVisibility();

    // A copy for drawing: own Layers (a clone that keeps the listeners) and own maps;
    // Colors, Radii and the layouts are shared with this instance.
    ChartDisplaySettings ShallowCopy() const;

    // After reading: a null layer set, scheme or radii object becomes the default one.
    void NaLezen();

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Layers);
        VDV_JSON_VELD(PlanetVisible);
        VDV_JSON_VELD(Colors);
        VDV_JSON_VELD(AspectVisible);
        VDV_JSON_VELD(OrbOverrides);
        VDV_JSON_VELD(Radii);
        VDV_JSON_VELD(SymbolSize);
        VDV_JSON_VELD(BuitenRingSymboolGrootte);
        VDV_JSON_VELD(ZodiacSignSize);
        VDV_JSON_VELD(AscOnLeft);
        VDV_JSON_VELD(ToonModerneHuisheersers);
        VDV_JSON_VELD(ToonKlassiekeHuisheersers);
        VDV_JSON_VELD(OrbReductie);
        VDV_JSON_VELD(Ebertinschijf);
        VDV_JSON_VELD(HuisringDikte);
        VDV_JSON_VELD(HuiscuspLijnDikte);
        VDV_JSON_VELD(HuisKleurAlsAscMc);
        VDV_JSON_VELD(HuisringBuitenste);
        VDV_JSON_VELD(ToonOphiuchus);
        // ActiefZodiacSysteem, ActieveAyanamsaGraden and ActieveZodiacOffset: runtime only.
        VDV_JSON_VELD(ToonMiniAspectGrid);
        VDV_JSON_VELD(MiniAspectGridGrootte);
        VDV_JSON_VELD(ToonElementenStaaf);
        VDV_JSON_VELD(ToonModaliteitenStaaf);
        VDV_JSON_VELD(ToonPolariteitenStaaf);
        VDV_JSON_VELD(ToonPlaneetverdelingMini);
        VDV_JSON_VELD(SchaalTitelsMee);
        VDV_JSON_VELD(PlaneetverdelingMiniVerticaal);
        VDV_JSON_VELD(ToonMiniPaneelPercentages);
        VDV_JSON_VELD(WielLayout);
        VDV_JSON_VELD(GridLayout);
        VDV_JSON_VELD(ElementenLayout);
        VDV_JSON_VELD(ModaliteitenLayout);
        VDV_JSON_VELD(PolariteitenLayout);
        VDV_JSON_VELD(PlaneetverdelingMiniLayout);
        VDV_JSON_VELD(LayoutSnapAan);
    }
};

} // namespace vdv
