#pragma once

// Turns a drawing of the history (SVG) into a bitmap at `schaal` pixels per unit of its own
// size. Safe on a worker thread: the renderer and the image belong to the call. A drawing
// that cannot be read gives a null image.

#include <QImage>
#include <string_view>

namespace vdv {

QImage TekenGeschiedenisSvg(std::string_view svg, double schaal);

} // namespace vdv
