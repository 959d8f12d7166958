#pragma once

#include "core/astrocartography/AstrocartografieLijn.h"
#include "core/astrocartography/Paran.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/wereldkaart/AstrocartografieKleurmodus.h"
#include "core/wereldkaart/KaartProjectie.h"

#include <QPainter>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
    LijnenPtr OverlayLijnen; // empty unless the overlay is on
    LijnenPtr CcgLijnen;
    bool Gesleept = false;
    // Equator, tropics of Cancer and Capricorn, Arctic and Antarctic circles, in the
    // current language.
    std::array<std::string, 5> ReferentieNamen;
    std::shared_ptr<TileCache> Cache;
    ITegelBron* Bron = nullptr;
    std::function<void()> Herteken;
    std::shared_ptr<const WielLettertypen> Lettertypen;
    // Where a failure of the land outline is logged (the frame goes on without it).
    std::shared_ptr<ISternwaldLogger> Logger;
};

// Paints the astrocartography map of a snapshot: background, land outline, tiles (Web
// Mercator only; missing ones are requested and leave the land visible), reference
// latitudes, parans, the lines with their labels, overlay and cyclocartography lines,
// and the tiles' attribution.
class AstrocartoTekening {
public:
    AstrocartoTekening() = delete;

    static constexpr std::uint32_t Achtergrond = 0xFF0A1520U;
    static constexpr std::uint32_t Terugval = 0xFFC8C8E0U;
    static constexpr std::uint32_t Markering = 0xFFFFFF80U;
    static constexpr const char* Attributie = "© OpenStreetMap contributors";

    static void Render(QPainter& painter, const AstrocartoMomentopname& beeld);

    static std::uint32_t PlaneetKleur(AstroPoint punt);
    static std::uint32_t KiesKleur(const AstrocartografieLijn& lijn, AstrocartografieKleurmodus modus);
    static const char* LijntypeAfk(LijnType type);
    // The latitudes of the reference lines, in the order of ReferentieNamen.
    static const std::array<double, 5>& ReferentieBreedtes();
};

} // namespace vdv
