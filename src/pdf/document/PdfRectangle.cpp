/*
 * Converts page sizes from millimetres to points and turns a rectangle into the four-number array
 * PDF uses. The A sizes go through the same rounding as a caller's own size, so both compare
 * equal; the other sizes are given in points directly.
 */
#include "pdf/document/PdfRectangle.h"

#include "pdf/core/PdfReal.h"

#include <cfenv>
#include <cmath>

namespace vdv::pdf {

namespace {

double PointsFromMillimeters(double mm)
{
    // The factor is 72 / 25.4 points per millimetre: 210 mm gives 595.2756, rounded to 595.28.
    const double points = mm * 2.834645669291339;
    // Written as a negated "less than" so that NaN also returns here, unrounded, like infinities
    // and values too large to have decimals.
    if (!(std::fabs(points) < 1e16)) return points;
    // Two decimals, a tie going to the even neighbour (nearbyint in the default rounding mode).
    return std::nearbyint(points * 100.0) / 100.0;
}

} // namespace

std::shared_ptr<PdfArray> PdfRectangle::ToPdfArray() const
{
    return std::make_shared<PdfArray>(
        std::initializer_list<PdfObjectPtr>{MakeReal(Left), MakeReal(Bottom), MakeReal(Right), MakeReal(Top)});
}

PdfRectangle PdfRectangle::FromMillimeters(double widthMm, double heightMm)
{
    return PdfRectangle{0, 0, PointsFromMillimeters(widthMm), PointsFromMillimeters(heightMm)};
}

const PdfRectangle PdfRectangle::A0 = FromMillimeters(841, 1189);
const PdfRectangle PdfRectangle::A1 = FromMillimeters(594, 841);
const PdfRectangle PdfRectangle::A2 = FromMillimeters(420, 594);
const PdfRectangle PdfRectangle::A3 = FromMillimeters(297, 420);
const PdfRectangle PdfRectangle::A4 = FromMillimeters(210, 297);
const PdfRectangle PdfRectangle::A5 = FromMillimeters(148, 210);
const PdfRectangle PdfRectangle::A6 = FromMillimeters(105, 148);
const PdfRectangle PdfRectangle::Letter{0, 0, 612, 792};
const PdfRectangle PdfRectangle::Legal{0, 0, 612, 1008};
const PdfRectangle PdfRectangle::Ledger{0, 0, 1224, 792};

} // namespace vdv::pdf
