#include "core/models/uurhoek/DeclinatieParallel.h"

#include <cmath>
#include <utility>

namespace vdv {

std::optional<DeclinatieParallel> DeclinatieParallel::Zoek(AstroPoint puntA, std::string naamA, double declinatieA,
                                                           AstroPoint puntB, std::string naamB, double declinatieB,
                                                           double orb)
{
    const double parallel = std::abs(declinatieA - declinatieB);
    const double contra = std::abs(declinatieA + declinatieB);
    bool isContra = false;
    double gevonden = parallel;
    if (!(parallel <= orb)) {
        if (!(contra <= orb)) return std::nullopt;
        isContra = true;
        gevonden = contra;
    }
    return DeclinatieParallel{puntA,       std::move(naamA), puntB,    std::move(naamB),
                              declinatieA, declinatieB,      gevonden, isContra};
}

} // namespace vdv
