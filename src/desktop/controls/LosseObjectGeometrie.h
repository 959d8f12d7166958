#pragma once

// The geometry of a movable dashboard panel, apart from the control: where a layout puts a
// panel on its canvas, which corner a point is in, and the layout after a drag or a resize.
// Layouts are fractions of the canvas; sizes and points are canvas pixels.
//
// Where an allowed interval is empty (a stored layout wider than the canvas, a minimum size
// larger than the room to the edge) the bounds are taken the other way round, so a drag
// never fails and stays as close to the pointer as the bounds allow.

#include "core/settings/display/LosseObjectLayout.h"

#include <optional>

namespace vdv {

enum class ResizeRichting { Geen = 0, NW = 1, NE = 2, SW = 3, SE = 4 };

struct PaneelRechthoek {
    double X = 0, Y = 0, Breedte = 0, Hoogte = 0;
    bool operator==(const PaneelRechthoek&) const = default;
};

class LosseObjectGeometrie {
public:
    LosseObjectGeometrie() = delete;

    static constexpr double HoekGrootte = 14;

    // The panel on a canvas of W × H: the normalised layout times the canvas, never below the
    // minimum size, pulled back inside the right and bottom edges (not past 0). None when
    // the canvas has no size.
    static std::optional<PaneelRechthoek> Plaats(const LosseObjectLayout& layout, double W, double H, double minBreedte,
                                                 double minHoogte);
    // The corner zone (14 × 14) that a point in the panel lies in.
    static ResizeRichting BepaalHoek(double x, double y, double breedte, double hoogte);
    // The layout after dragging by (dx, dy) pixels from `begin`, kept inside the canvas.
    static LosseObjectLayout Sleep(const LosseObjectLayout& begin, double dx, double dy, double W, double H);
    // The layout after dragging a corner by (dx, dy) pixels: not below the minimum size, not
    // past the canvas edges, and with a width-to-height ratio (in pixels) kept when given;
    // the opposite corner stays put.
    static LosseObjectLayout Schaal(const LosseObjectLayout& begin, ResizeRichting hoek, double dx, double dy, double W,
                                    double H, double minBreedte, double minHoogte, std::optional<double> verhouding);
    // Clamp that tolerates lo > hi (then the bounds swap).
    static double Klem(double v, double lo, double hi) noexcept;
};

} // namespace vdv
