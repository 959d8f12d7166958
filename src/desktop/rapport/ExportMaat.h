#pragma once

// One size choice of an export screen (the wheel's diameter, a glyph size, the dashboard's
// aspect grid): its smallest and largest value, the step of its slider and of its − and +
// buttons, and the value a new settings record holds. The screens' layouts take their
// sliders' bounds from it (as the value `exportMaat`), the view models their steps and the
// clamping of what they store. The sizes of the three export screens are the constants of
// `ExportMaten`.

#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <qobjectdefs.h>

namespace vdv {

class ExportMaat {
    Q_GADGET
    QML_VALUE_TYPE(exportMaat)
    Q_PROPERTY(double min READ Min CONSTANT)
    Q_PROPERTY(double max READ Max CONSTANT)
    Q_PROPERTY(double stap READ Stap CONSTANT)
    Q_PROPERTY(double standaard READ Standaard CONSTANT)

public:
    constexpr ExportMaat() = default;
    constexpr ExportMaat(double min, double max, double stap, double standaard) noexcept
        : min_(min), max_(max), stap_(stap), standaard_(standaard)
    {
    }

    constexpr double Min() const noexcept { return min_; }
    constexpr double Max() const noexcept { return max_; }
    constexpr double Stap() const noexcept { return stap_; }
    constexpr double Standaard() const noexcept { return standaard_; }

    // A value in the bounds: below the smallest the smallest, above the largest the largest;
    // one that is no number the default.
    constexpr double Begrens(double waarde) const noexcept
    {
        if (waarde != waarde) return standaard_; // NaN
        return std::clamp(waarde, min_, max_);
    }
    // The same for a whole number of points (the wheel's diameter).
    constexpr int Begrens(int waarde) const noexcept
    {
        return std::clamp(waarde, static_cast<int>(min_), static_cast<int>(max_));
    }
    // One step up, at most the largest; one step down, at least the smallest. A value beyond
    // a bound steps to that bound.
    constexpr double Groter(double waarde) const noexcept { return std::min(waarde + stap_, max_); }
    constexpr double Kleiner(double waarde) const noexcept { return std::max(waarde - stap_, min_); }
    constexpr int Groter(int waarde) const noexcept
    {
        return std::min(waarde + static_cast<int>(stap_), static_cast<int>(max_));
    }
    constexpr int Kleiner(int waarde) const noexcept
    {
        return std::max(waarde - static_cast<int>(stap_), static_cast<int>(min_));
    }

    friend constexpr bool operator==(const ExportMaat&, const ExportMaat&) = default;

private:
    double min_ = 0;
    double max_ = 0;
    double stap_ = 1;
    double standaard_ = 0;
};

namespace ExportMaten {

// The wheel's diameter in points: the chart report, the transits export, the two wheels.
inline constexpr ExportMaat KaartWiel{150, 520, 5, 480};
inline constexpr ExportMaat TransitsWiel{150, 500, 5, 350};
inline constexpr ExportMaat TweeWielenWiel{150, 400, 5, 400};
// The planets' and the signs' glyphs, in points.
inline constexpr ExportMaat Symbool{8, 28, 1, 16};
inline constexpr ExportMaat Teken{10, 48, 1, 26};
// The outer ring's glyphs; 0 is "not set" (drawn at 0.85 × the symbol size), where the
// steps start.
inline constexpr ExportMaat BuitenRingSymbool{6, 28, 1, 0};
inline constexpr double BuitenRingStandaardFactor = 0.85;
// The dashboard's aspect grid, in points of the page's width.
inline constexpr ExportMaat DashboardAspectgrid{150, 400, 10, 185};

} // namespace ExportMaten

} // namespace vdv
