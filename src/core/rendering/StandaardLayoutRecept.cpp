/*
 * Computes panel places in pixels from the canvas edges and divides them by the canvas size to get
 * fractions. The panel sizes grow with Schaal, while the 8 pixel margins do not. Panels in the
 * right-hand column repeat each other's heights to stack, so a changed height must be changed in
 * each recipe that uses it.
 */
#include "core/rendering/StandaardLayoutRecept.h"

#include <algorithm>

namespace vdv {

namespace {

// Written as a negated comparison so that NaN counts as no canvas too. It guards the divisions by
// width and height in the recipes.
bool ZonderCanvas(double w, double h) noexcept
{
    return !(w > 0.0) || !(h > 0.0);
}

// Each fraction is clamped on its own, so a panel too big for the canvas starts at 0 instead of at
// a negative place.
LosseObjectLayout Vast(double x, double y, double b, double h, int z) noexcept
{
    return LosseObjectLayout{LayoutModus::Vast,
                             StandaardLayoutRecept::Rel(x),
                             StandaardLayoutRecept::Rel(y),
                             StandaardLayoutRecept::Rel(b),
                             StandaardLayoutRecept::Rel(h),
                             z};
}

} // namespace

double StandaardLayoutRecept::Schaal(double breedte, double hoogte) noexcept
{
    // The smaller side decides: 1400 by 700 gives 1, and 200 by 900 is raised to 0.5.
    const double m = std::min(breedte, hoogte);
    if (!(m > 0.0)) return 1.0;
    return std::clamp(m / 700.0, 0.5, 1.5);
}

double StandaardLayoutRecept::Rel(double waarde) noexcept
{
    return std::clamp(waarde, 0.0, 1.0);
}

LosseObjectLayout StandaardLayoutRecept::WielVast(double, double) noexcept
{
    return LosseObjectLayout{LayoutModus::Vast, 0.0, 0.0, 1.0, 1.0, 0};
}

LosseObjectLayout StandaardLayoutRecept::GridVast(double W, double H, double grootte) noexcept
{
    if (ZonderCanvas(W, H)) return Leeg();
    // The minimum of 220 pixels applies after scaling, so a small canvas cannot shrink the grid
    // further. At 1000 by 700 with `grootte` 300 the grid is 300 pixels and its top lies at 392 /
    // 700 = 0.56.
    const double f = std::max(Schaal(W, H) * grootte, 220.0);
    return Vast(8.0 / W, (H - 8.0 - f) / H, f / W, f / H, 1);
}

LosseObjectLayout StandaardLayoutRecept::ElementenVast(double W, double H, bool modaliteitenZichtbaar) noexcept
{
    if (ZonderCanvas(W, H)) return Leeg();
    const double s = Schaal(W, H);
    // Room for the modality panel (72s) and the gap, or nothing when it is hidden, so this panel
    // drops to the bottom. At 1000 by 700 with modalities shown, it runs from 524 to 616 and the
    // modalities start at 620.
    const double m = modaliteitenZichtbaar ? 4.0 * s + 72.0 * s : 0.0;
    return Vast((W - 8.0 - 160.0 * s) / W, (H - 8.0 - 92.0 * s - m) / H, 160.0 * s / W, 92.0 * s / H, 2);
}

LosseObjectLayout StandaardLayoutRecept::ModaliteitenVast(double W, double H) noexcept
{
    if (ZonderCanvas(W, H)) return Leeg();
    const double s = Schaal(W, H);
    return Vast((W - 8.0 - 160.0 * s) / W, (H - 8.0 - 72.0 * s) / H, 160.0 * s / W, 72.0 * s / H, 2);
}

LosseObjectLayout StandaardLayoutRecept::PolariteitenVast(double W, double H, bool elementenZichtbaar,
                                                          bool modaliteitenZichtbaar) noexcept
{
    if (ZonderCanvas(W, H)) return Leeg();
    const double s = Schaal(W, H);
    const double m = modaliteitenZichtbaar ? 4.0 * s + 72.0 * s : 0.0;
    // 92s is the height set in ElementenVast. With both panels shown at 1000 by 700, this one runs
    // from 460 to 520.
    const double e = elementenZichtbaar ? 4.0 * s + 92.0 * s : 0.0;
    return Vast((W - 8.0 - 160.0 * s) / W, (H - 8.0 - 60.0 * s - e - m) / H, 160.0 * s / W, 60.0 * s / H, 2);
}

LosseObjectLayout StandaardLayoutRecept::PlaneetverdelingMiniVast(double W, double H, bool verticaal) noexcept
{
    if (ZonderCanvas(W, H)) return Leeg();
    const double s = Schaal(W, H);
    const double b = verticaal ? 80.0 * s : 220.0 * s;
    const double g = verticaal ? 240.0 * s : 72.0 * s;
    // Subtracts the column and both margins before its own width: at 1000 by 700 the horizontal
    // form starts at 604 and ends at 824, with the column at 832.
    return Vast((W - 8.0 - 160.0 * s - 8.0 - b) / W, (H - 8.0 - g) / H, b / W, g / H, 2);
}

} // namespace vdv
