#pragma once

// The local-space compass: a dial seen from above with north at the top, the compass
// directions (8 or 16), the four cardinal letters of the interface language, and for every
// point a line from the centre in the direction of its azimuth, labelled with the point's
// glyph and its azimuth in whole degrees (labels closer than 5° are pushed apart, with a
// dashed leader where one moved more than 3°). Under the dial an optional picture (a floor
// plan), clipped to the circle, faded, turned, zoomed and moved. Drawn from a snapshot, on
// whichever thread paints; the same drawing serves the screen and its PNG and PDF exports.

#include "core/base/Lijst.h"
#include "core/models/chart/PuntAzimut.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class WielLettertypen;

struct KompasMomentopname {
    Lijst<PuntAzimut> Azimuten;
    bool ToonHulpringen = false;
    int Richtingen = 16; // below 9: 8, else 16
    std::shared_ptr<const QImage> Achtergrond;
    double Transparantie = 0.5; // 0 to 1 (1 opaque); outside it clamped
    double Rotatie = 0.0;       // degrees clockwise
    double Zoom = 1.0;          // 0 or less counts as 1
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    float Breedte = 0;
    float Hoogte = 0;
    // North, east, south and west in the current language ("N", "O", "Z", "W" in Dutch).
    std::array<std::string, 4> Kardinalen{"N", "E", "S", "W"};
    std::shared_ptr<const WielLettertypen> Lettertypen;
    // An azimuth in whole degrees ("248°"); none: rounded to the whole degree here.
    std::function<std::string(double)> HeleGraden;
};

// Where a point's label stands (for the tooltip of the pointer over it).
struct KompasAnker {
    PuntAzimut Punt;
    float X = 0;
    float Y = 0;
};

class LocalSpaceKompasTekening {
public:
    LocalSpaceKompasTekening() = delete;

    static constexpr std::uint32_t Achtergrond = 0xFF1E1E2EU;
    static constexpr std::uint32_t PaneelKleur = 0xFF161624U;
    static constexpr float PaneelMarge = 6.0F;
    static constexpr float PaneelHoek = 6.0F;
    static constexpr float MinimaleLabelAfstand = 5.0F;
    // The width a point label (glyph over its whole degrees) takes on the label circle, pixels.
    static constexpr double LabelBreedte = 26.0;

    // Nothing below 10 pixels a side or without azimuths; returns the label anchors.
    static std::vector<KompasAnker> Render(QPainter& painter, const KompasMomentopname& beeld);
    // The dark rounded panel around the compass as the screen shows it: its background,
    // corners of 6 and, 6 pixels inside, the compass of `beeld` (whose size is the panel's).
    // One pixel per unit, 96 dots per inch.
    static QImage RenderPaneel(const KompasMomentopname& beeld);

    // The direction lines drawn besides the cardinal axes: 4 for 8 directions, 12 for 16.
    static std::vector<double> RichtingHoeken(int richtingen);
    // (cx + r cos θ, cy + r sin θ) with θ = azimuth − 90°: 0 up, 90 right, clockwise.
    static QPointF AzimutNaarXY(double cx, double cy, double r, double azimut);
    static double WrapNaar180(double x);
};

} // namespace vdv
