#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/astrocartography/Paran.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/wereldkaart/AstrocartografieKleurmodus.h"
#include "core/wereldkaart/KaartProjectie.h"

#include <QPainter>
#include <QRectF>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class ITegelBron;
class TileCache;
class WielLettertypen;

using LijnenPtr = std::shared_ptr<const std::vector<AstrocartografieLijn>>;
using ParansPtr = std::shared_ptr<const std::vector<Paran>>;

// Everything one frame of the astrocartography map draws, copied from the control when
// the frame is asked for, so the render thread never reads the control's changing state.
struct AstrocartoMomentopname {
    LijnenPtr Lijnen;
    AstrocartografieKleurmodus Kleurmodus = AstrocartografieKleurmodus::PerPlaneet;
    // Index into Lijnen of the highlighted line (-1: none); the line itself, not an equal one.
    int Geselecteerd = -1;
    int Zoom = 2;
    KaartProjectie Projectie = KaartProjectie::Equirectangular;
    bool ReferentieLijnenZichtbaar = true;
    ParansPtr Parans;
    bool ParansZichtbaar = false;
    float Breedte = 0;
    float Hoogte = 0;
    double CenterLat = 20.0;
    double CenterLon = 10.0;
    // The chart's place (latitude, longitude), marked on the map; none: no mark.
    std::optional<std::pair<double, double>> Geboorteplaats;
    LijnenPtr OverlayLijnen; // empty unless the overlay is on
    LijnenPtr CcgLijnen;
    bool Gesleept = false;
    // A part of the view that the labels leave free (the buttons laid over the map); empty: none.
    QRectF LabelVrij;
    // Equator, tropics of Cancer and Capricorn, Arctic and Antarctic circles, in the
    // current language.
    std::array<std::string, 5> ReferentieNamen;
    // The abbreviations of the four angles (AC, DC, MC, IC) in the current language, as the
    // screen's panel writes them ("AS", "DS", "MC", "FC" in French); empty: LijntypeAfk's.
    std::array<std::string, 4> LijntypeAfkortingen;
    std::shared_ptr<TileCache> Cache;
    ITegelBron* Bron = nullptr;
    std::function<void()> Herteken;
    std::shared_ptr<const WielLettertypen> Lettertypen;
    // Where a failure of the land outline is logged (the frame goes on without it).
    std::shared_ptr<ISternwaldLogger> Logger;
};

// Where a label was drawn: its text and the plate behind it, in view coordinates.
struct AstrocartoLabel {
    enum class Soort { Referentie, Paran, Lijn, Attributie };
    Soort Wat = Soort::Lijn;
    std::string Tekst;
    QRectF Plaat;
    std::uint32_t Kleur = 0;
};

// Paints the astrocartography map of a snapshot: background, land outline, tiles (Web
// Mercator only; missing ones are requested and leave the land visible), reference
// latitudes, parans, the lines, overlay and cyclocartography lines, and then the labels
// and the tiles' attribution. Every layer but the reference latitudes is drawn in each copy
// of the world the view shows, so the map goes on across ±180° at any zoom.
//
// Parans: with a line selected, those of its planet as dashed latitudes across the map with
// their labels; with none, each paran as a short stroke across both of its lines at its
// latitude (no labels), so that a few hundred of them leave the map legible.
//
// Every label stands on a plate of the map's background colour, so it reads the same over
// sea, land, a tile or a line; the label colours are opaque and reach 4.5:1 on that plate.
// Labels never overlap each other nor leave the view: the reference names stand at the left
// edge, a paran's label moves right along its latitude past what is there, and a line's
// label takes the point of the line nearest to the middle of the map where it is free;
// one that finds no free place is left out.
class AstrocartoTekening {
public:
    AstrocartoTekening() = delete;

    static constexpr std::uint32_t Achtergrond = 0xFF0A1520U;
    // The plate behind every label.
    static constexpr std::uint32_t LabelPlaat = Achtergrond;
    static constexpr std::uint32_t Terugval = 0xFFC8C8E0U;
    static constexpr std::uint32_t Markering = 0xFFFFFF80U;
    static constexpr std::uint32_t AttributieKleur = 0xFFA0A0A0U;
    // The birth place's mark: a ring in this colour around a dark rim and a dot.
    static constexpr std::uint32_t GeboorteplaatsKleur = 0xFFFFFFFFU;
    static constexpr std::uint32_t GeboorteplaatsRand = 0xFF0A1520U;

    static void Render(QPainter& painter, const AstrocartoMomentopname& beeld);
    // The same frame, handing back where each label went.
    static std::vector<AstrocartoLabel> RenderMetLabels(QPainter& painter, const AstrocartoMomentopname& beeld);

    // The colours of the reference latitudes' dashed lines (semi-transparent) and of their
    // names (opaque), in the order of ReferentieNamen.
    static const std::array<std::uint32_t, 5>& ReferentieLijnKleuren();
    static const std::array<std::uint32_t, 5>& ReferentieLabelKleuren();

    static std::uint32_t PlaneetKleur(AstroPoint punt);
    static std::uint32_t KiesKleur(const AstrocartografieLijn& lijn, AstrocartografieKleurmodus modus);
    static const char* LijntypeAfk(LijnType type);
    // The latitudes of the reference lines, in the order of ReferentieNamen.
    static const std::array<double, 5>& ReferentieBreedtes();
};

} // namespace vdv
