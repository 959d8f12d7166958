#pragma once

// One list of a transits document: transit aspects, sign ingresses or house ingresses, each
// holding the display rows the transits export computed (printed as they are). A section of
// none of the three kinds counts as an empty section. Two sections are equal when they are of
// the same kind on the same list instance.

#include "core/base/Lijst.h"
#include "desktop/weergave/GebeurtenisRijen.h"

#include <cstddef>
#include <variant>

namespace vdv {

struct TransitsExportSectie {
    struct Aspecten {
        Lijst<TransitRij> Rijen;
        friend bool operator==(const Aspecten&, const Aspecten&) = default;
    };
    struct Tekenovergangen {
        Lijst<IngresRij> Rijen;
        friend bool operator==(const Tekenovergangen&, const Tekenovergangen&) = default;
    };
    struct Huizenovergangen {
        Lijst<HuisIngresRij> Rijen;
        friend bool operator==(const Huizenovergangen&, const Huizenovergangen&) = default;
    };

    std::variant<std::monostate, Aspecten, Tekenovergangen, Huizenovergangen> Soort;

    TransitsExportSectie() = default;
    TransitsExportSectie(Aspecten a) : Soort(std::move(a)) {}         // NOLINT(google-explicit-constructor)
    TransitsExportSectie(Tekenovergangen t) : Soort(std::move(t)) {}  // NOLINT(google-explicit-constructor)
    TransitsExportSectie(Huizenovergangen h) : Soort(std::move(h)) {} // NOLINT(google-explicit-constructor)

    // The number of rows; 0 for a section of no kind.
    std::size_t Aantal() const noexcept
    {
        return std::visit(
            [](const auto& s) -> std::size_t {
                if constexpr (requires { s.Rijen; })
                    return s.Rijen.size();
                else
                    return 0;
            },
            Soort);
    }

    friend bool operator==(const TransitsExportSectie&, const TransitsExportSectie&) = default;
};

} // namespace vdv
