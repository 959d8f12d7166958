/*
 * Reads a picture in steps that go from cheap to costly: the announced size first, then the pixel
 * limit, then the target size, and only then the decoding. A failure at any of these checks throws
 * IoFout with a reason, so a returned image is never null.
 */
#include "desktop/controls/KompasAchtergrond.h"

#include "core/base/Fouten.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace vdv {

QSize KompasAchtergrond::DoelGrootte(QSize bron, int maximum)
{
    const int langste = std::max(bron.width(), bron.height());
    if (langste <= maximum || langste <= 0) return bron;
    const double s = static_cast<double>(maximum) / langste;
    // Rounding down can reach 0 on a very narrow picture: 5000 x 2 at a maximum of 1600 scales the
    // short side to 0.64, which is raised to 1.
    return {std::max(1, static_cast<int>(std::floor(bron.width() * s))),
            std::max(1, static_cast<int>(std::floor(bron.height() * s)))};
}

QImage KompasAchtergrond::DecodeerGeschaald(const std::string& pad, int maximum)
{
    QImageReader lezer(QString::fromStdString(pad));
    lezer.setAutoTransform(true);
    const QSize bron = lezer.size();
    if (!bron.isValid() || bron.isEmpty()) throw IoFout("afbeelding onleesbaar: " + lezer.errorString().toStdString());
    // The product is computed in long long, since 50000 x 50000 would overflow a 32-bit int.
    if (static_cast<long long>(bron.width()) * bron.height() > MaximaalAantalPixels)
        throw IoFout("afbeelding te groot: " + std::to_string(bron.width()) + " x " + std::to_string(bron.height()));
    const QSize doel = DoelGrootte(bron, maximum);
    if (doel != bron) lezer.setScaledSize(doel);
    QImage beeld = lezer.read();
    if (beeld.isNull()) throw IoFout("afbeelding niet te decoderen: " + lezer.errorString().toStdString());
    return beeld;
}

} // namespace vdv
