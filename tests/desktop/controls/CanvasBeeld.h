#pragma once

// A canvas drawn into an image as the screen draws it (white background, the QPainter
// surface), the colour expected where a translucent fill lies over that white, and a list
// shared as the screens share it.

#include "desktop/controls/DiagramControl.h"
#include "rendering/QPainterWielTekenVlak.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vdv::test {

// A list as a view model hands it to a canvas: shared and read-only.
template <class T> std::shared_ptr<const std::vector<T>> Gedeeld(std::vector<T> lijst)
{
    return std::make_shared<const std::vector<T>>(std::move(lijst));
}

inline QImage Beeld(DiagramControl& canvas, int breedte, int hoogte)
{
    QImage beeld(breedte, hoogte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    QPainterWielTekenVlak vlak(p);
    canvas.Teken(vlak, static_cast<float>(breedte), static_cast<float>(hoogte));
    p.end();
    return beeld;
}

// `argb` painted over white: each channel c·a + 255·(1 − a).
inline QRgb OpWit(std::uint32_t argb)
{
    const double a = static_cast<double>(argb >> 24) / 255.0;
    const auto kanaal = [&](int verschuiving) {
        const double c = static_cast<double>((argb >> verschuiving) & 0xFFu);
        return static_cast<int>(c * a + 255.0 * (1.0 - a) + 0.5);
    };
    return qRgb(kanaal(16), kanaal(8), kanaal(0));
}

// Every channel within `marge` (antialiasing and premultiplied rounding).
inline bool Bijna(QRgb a, QRgb b, int marge = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= marge && std::abs(qGreen(a) - qGreen(b)) <= marge &&
           std::abs(qBlue(a) - qBlue(b)) <= marge;
}

} // namespace vdv::test
