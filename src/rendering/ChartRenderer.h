#pragma once

// Draws one chart as a circular wheel through a drawing surface: zodiac ring (or the
// 90° Ebertin dial), fixed stars, houses and axes, aspect lines, the selected transit
// aspect, pattern arcs, planet glyphs, the mirror-point lines and rings and the outer
// ring. Each layer runs behind a guard that logs its failure and lets the next layer
// draw. One renderer serves one Render call.
//
// Geometry: cx, cy is the centre of the area, R half its smaller side, r the wheel
// radius (0.96·R, or 0.78·R with an outer ring so that its edge at 1.20·r still fits).
// Screen angles are the surface's: 0° right, 90° down, growing clockwise.
//
// Fonts, logger and Ophiuchus mode come from the wheel context the caller passes in
// (WielContext); the renderer keeps no state of its own beyond one drawing.

#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/rendering/AsLabelZone.h"
#include "core/rendering/ChartRenderData.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/PlaneetHit.h"
#include "core/rendering/SpiegelHit.h"
#include "core/rendering/SterHit.h"
#include "core/rendering/SymbolSpreider.h"
#include "core/rendering/WielTypeface.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/WielContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class ChartRenderer {
public:
    // The ten values of the axis-label geometry for symbol size S and glyph radius Rg.
    struct AsLabelMaten {
        float L = 0, R1 = 0, o1 = 0, delta1 = 0, w1 = 0, R2 = 0, o2 = 0, delta2 = 0, w2 = 0, gh = 0;
    };

    // The rectangle starts at the surface origin in every caller: (0, 0, width, height).
    // The context must outlive the renderer.
    ChartRenderer(const WielContext& context, IWielTekenVlak& vlak, const ChartDisplaySettings& settings, float links,
                  float boven, float rechts, float onder);

    // Draws the whole wheel. Each given hit list is emptied first and then filled with
    // the glyphs placed; the star and mirror lists may be null.
    void Render(const ChartRenderData& data, std::vector<PlaneetHit>* planeetHits,
                std::vector<SterHit>* sterHits = nullptr, std::vector<SpiegelHit>* spiegelHits = nullptr);

    // ---- From the context --------------------------------------------------------------

    const WielContext& Context() const noexcept { return context_; }
    ISternwaldLogger& Logger() const noexcept { return *context_.Logger; }
    bool SlangendragerModus() const noexcept { return context_.SlangendragerModus; }
    const std::shared_ptr<const WielTypeface>& AstroTypeface() const noexcept
    {
        return context_.Lettertypen->AstroTypeface();
    }
    std::string SymboolVoor(AstroPoint punt) const { return context_.Lettertypen->SymboolVoor(punt); }
    std::shared_ptr<const WielTypeface> TypefaceVoor(std::string_view tekst) const
    {
        return context_.Lettertypen->TypefaceVoor(tekst);
    }
    float FontSchaalVoor(const std::shared_ptr<const WielTypeface>& typeface) const
    {
        return context_.Lettertypen->FontSchaalVoor(typeface);
    }

    // ---- Pure helpers ----------------------------------------------------------------

    // The sign glyph "♈" … "♓" of a sign index 0..11.
    static std::string TekenSymbool(int tekenIndex);
    // Strict: optional '#'s, then RRGGBB (opaque) or AARRGGBB; anything else raises
    // FormaatFout.
    static std::uint32_t ParseKleur(std::string_view tekst);
    // Lenient: #RGB, #ARGB, #RRGGBB, #AARRGGBB; empty or unreadable gives 0xFF808080.
    static std::uint32_t KleurOfGrijs(std::string_view tekst);
    // Relative luminance (WCAG) of an ARGB colour, 0..1.
    static double RelatieveLuminantie(std::uint32_t kleur);

    // ---- Geometry and helpers of the layers ------------------------------------------

    float Cx() const noexcept { return cx_; }
    float Cy() const noexcept { return cy_; }
    float GroteStraal() const noexcept { return R_; }
    float Straal() const noexcept { return r_; }

    float HoekVoorLengte(double lengte, float rotatie) const;
    WielPunt PuntOpHoek(float straal, float hoekGraden) const;
    static float Normaliseer(float hoek);
    static float CirkelMidden(float a, float b);
    bool IsZichtbaar(AstroPoint punt) const;
    AsLabelMaten AsLabelGeometrie(float S, float Rg) const;
    // Keeps a glyph `marge` degrees off the cusp lines; cusps sorted ascending. A longitude
    // in no house (cusps that do not close the circle) is logged and kept.
    static double SchuifWegVanGrens(std::span<const float> cusps, double lengte, float marge, ISternwaldLogger& logger);
    static float MinimaleScheiding(float grootte, float straal, float terugval);
    // The boxes the spreader keeps apart: each glyph at `grootte` with its retrograde mark.
    static std::vector<SymbolSpreider::Doos> GlyphDozen(std::span<const PuntPositie> punten, float grootte);
    // The sidereal display longitudes back to tropical for mirroring, and back again.
    double NaarTropisch(double x) const;
    double NaarWeergave(double x) const;
    std::vector<float> AsObstakels(const ChartRenderData& data, float rotatie) const;
    std::vector<AsLabelZone> AsLabelZones(const ChartRenderData& data, float rotatie, float Rg) const;
    // The width of an axis label as TekenAsLabel draws it.
    float AsLabelBreedte(std::string_view tekst, float grootte) const;

    WielVerf MaakLijnVerf(std::string_view kleur, float opaciteit, float dikte) const;
    std::string ElementKleur(int tekenIndex) const;
    std::string OphiuchusKleur() const;
    std::string PlaneetKleur(AstroPoint punt) const;
    std::string TekenKleurMetContrast(int tekenIndex) const;

private:
    void VeiligTeken(const char* laag, const std::function<void()>& teken);
    void EnsureFontGelogd();

    void DrawText(std::string_view tekst, const WielVerf& verf, float x, float y, float grootte);
    // The width DrawText gives the text at that size; 0 when it cannot be measured.
    float TekstBreedte(std::string_view tekst, float grootte);
    void TekenRingCirkel(std::string_view kleur, float straal, float dikte);
    void TekenRadialeLijn(const WielVerf& verf, std::span<const float> streepjes, float r1, float r2, float hoek);

    // Zodiac, house and axis rings.
    void TekenZodiac(float rotatie);
    void TekenGraadStreepjes(int i, float rotatie, float Ro, float Ri, float f);
    void TekenEbertinRing();
    void TekenVasteSterren(const ChartRenderData& data, std::vector<SterHit>* hits, float rotatie);
    void TekenHuizen(const ChartRenderData& data, float rotatie);
    void TekenAscMc(const ChartRenderData& data, float rotatie);
    void TekenAsLabelOpHoek(std::string_view tekst, std::string_view kleur, float hoek, float straal, float dx,
                            float dy, float grootte);
    void TekenAsLabel(std::string_view tekst, std::uint32_t kleur, float x, float y, float grootte);
    void TekenKreeftSteenbok(float rotatie);
    void TekenRamWeegschaal(float rotatie);
    void TekenSolsticeAs(float rotatie, double lengte1, double lengte2);

    // Aspect layers.
    void TekenAspecten(const ChartRenderData& data, float rotatie);
    void TekenTransitAspect(const ChartRenderData& data, float rotatie);
    void TekenPatroonBogen(const ChartRenderData& data, float rotatie);
    void TekenAntisciaLijnen(const ChartRenderData& data, const char* naam, const char* standaardKleur, bool contra,
                             float rotatie);

    // Planet rings.
    void TekenPlaneten(const ChartRenderData& data, std::vector<PlaneetHit>* hits, float rotatie);
    void TekenBuitenRing(const ChartRenderData& data, std::vector<PlaneetHit>* hits, float rotatie);
    void TekenAntisciaRing(const ChartRenderData& data, const char* naam, const char* standaardKleur, bool contra,
                           std::vector<SpiegelHit>* hits, float rotatie);
    void TekenRetrograde(std::uint32_t kleur, WielPunt G, float grootte);
    void TekenGraadLabel(WielPunt G, double lengte, float alpha, float S, float a);
    std::vector<float> CuspLijst(const ChartRenderData& data) const;
    double SpiegelLengte(double lengte, bool contra) const;

    const WielContext& context_;
    IWielTekenVlak& vlak_;
    const ChartDisplaySettings& settings_;
    float cx_ = 0, cy_ = 0, R_ = 0, r_ = 0;
    bool hasOuterRing_ = false;
};

} // namespace vdv
