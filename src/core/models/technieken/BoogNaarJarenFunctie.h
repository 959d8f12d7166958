#pragma once

#include "core/base/Fouten.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

namespace vdv {

// An optional conversion from an arc of direction in degrees to an age in years, as a
// record field. Copies share the one function object and equality is by instance, as
// for the list fields of records; an empty one prints as nothing.
class BoogNaarJarenFunctie {
public:
    BoogNaarJarenFunctie() noexcept = default;
    explicit BoogNaarJarenFunctie(std::function<double(double)> functie)
        : functie_(functie ? std::make_shared<const std::function<double(double)>>(std::move(functie)) : nullptr)
    {
    }

    explicit operator bool() const noexcept { return functie_ != nullptr; }

    // Age in years for an arc in degrees.
    double operator()(double boogGraden) const
    {
        if (!functie_) throw OngeldigeBewerkingFout("Er is geen omrekening van boog naar jaren gegeven.");
        return (*functie_)(boogGraden);
    }

    friend bool operator==(const BoogNaarJarenFunctie& a, const BoogNaarJarenFunctie& b) noexcept
    {
        return a.functie_ == b.functie_;
    }
    friend std::size_t HashWaarde(const BoogNaarJarenFunctie& f) noexcept
    {
        return std::hash<const void*>{}(f.functie_.get());
    }
    friend std::ostream& operator<<(std::ostream& os, const BoogNaarJarenFunctie& f)
    {
        return f ? os << "BoogNaarJarenFunctie" : os;
    }

private:
    std::shared_ptr<const std::function<double(double)>> functie_;
};

} // namespace vdv
