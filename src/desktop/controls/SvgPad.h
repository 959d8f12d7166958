#pragma once

// The path data of an SVG `d` attribute ("M12 3A4.5 4.5 0 1 1 11.99 3Z") as a QPainterPath:
// every command of SVG 1.1 in its absolute and relative form (M L H V C S Q T A Z), the
// implicit repetition of a command's coordinates (after M they are lines), numbers with or
// without separators ("1-2", ".5.5", "1e-3"), the arc flags as single digits, and an arc's
// radii scaled up when they cannot span its end points. An elliptical arc becomes cubic
// Béziers of at most a quarter turn each. Data that does not read (an unknown command,
// a missing coordinate, a flag other than 0 or 1) gives no path at all; empty data an
// empty path. The path fills odd-even, as the style's icon geometries are drawn.

#include <QPainterPath>
#include <QStringView>
#include <optional>

namespace vdv {

std::optional<QPainterPath> LeesSvgPad(QStringView data);

} // namespace vdv
