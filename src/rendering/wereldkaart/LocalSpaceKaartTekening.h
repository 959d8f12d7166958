#pragma once

// The world map of the local-space screen: the local-space lines (one great circle per
// point from the place the chart is seen from) over the dark background and the land
// outline, and in the Web Mercator projection over the tile server's tiles, with the source
// of either in the corner (KaartBron); the active
// place marked, each line labelled with its point's glyph and azimuth (around the place
// when it is in view, else where the line comes nearest to the middle of the map; no label
// over another, and each inside the map), and
// the selected line drawn wider with the others faded. Drawn from a snapshot on the
// thread that paints.

#include "core/base/Lijst.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/analyse/LocalSpaceLijn.h"
#include "core/wereldkaart/KaartProjectie.h"
#include "core/wereldkaart/KaartToestand.h"

#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class ITegelBron;
class TileCache;
class WielLettertypen;

struct LocalSpaceKaartMomentopname {
    Lijst<LocalSpaceLijn> Lijnen;
    bool HeeftLocatie = false;
    double LocatieLat = 0.0;
    double LocatieLon = 0.0;
    int Geselecteerd = -1; // index into Lijnen, -1: none
    int Zoom = 2;
    KaartProjectie Projectie = KaartProjectie::Equirectangular;
    double CenterLat = 20.0;
    double CenterLon = 10.0;
    float Breedte = 0;
    float Hoogte = 0;
    bool Gesleept = false; // while the user drags: no labels
    std::shared_ptr<TileCache> Cache;
    ITegelBron* Bron = nullptr;
    std::function<void()> Herteken;
    std::shared_ptr<const WielLettertypen> Lettertypen;
    // An azimuth in whole degrees ("248°"); none: rounded here.
    std::function<std::string(double)> HeleGraden;
    std::shared_ptr<ISternwaldLogger> Logger;
};

class LocalSpaceKaartTekening {
public:
    LocalSpaceKaartTekening() = delete;

    static constexpr std::uint32_t Achtergrond = 0xFF0A1520U;
    static constexpr std::uint32_t LabelKleur = 0xFFF0F0FFU;
    static constexpr double MaxKlikAfstand = 8.0;

    static void Render(QPainter& painter, const LocalSpaceKaartMomentopname& beeld);
    // The same frame, handing back where the labels went (their boxes in view coordinates):
    // inside the map, none over another or over the place's marker.
    static std::vector<QRectF> RenderMetLabels(QPainter& painter, const LocalSpaceKaartMomentopname& beeld);

    static std::uint32_t KiesKleur(AstroPoint punt);
    // The line nearest to (x, y) within 8 pixels (strictly), over every segment and every
    // world copy the map draws; a tie keeps the earlier line. -1 for none.
    static int ZoekDichtstbijzijnde(const Lijst<LocalSpaceLijn>& lijnen, const KaartToestand& kaart, double x, double y,
                                    double w, double h);
};

} // namespace vdv
