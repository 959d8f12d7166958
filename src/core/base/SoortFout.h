#pragma once

// An error a user can meet, as a kind and the values its text names. A module declares its
// kinds as an enum (`HerstelWeigering`, `InstellingenOpslaanStap`) and raises
// SoortFout<Soort, Basis>: `Basis` is the error class its callers already catch (IoFout,
// OngeldigeBewerkingFout, ...), the message is the Dutch line with its details for the log.
// The desktop turns the kind and its values into a text of the user's language
// (desktop/kit/FoutTekst.h) and shows that again after a language switch; the message itself
// never reaches a screen.

#include "core/base/Fouten.h"

#include <string>
#include <utility>
#include <vector>

namespace vdv {

template <class Soort, class Basis = std::runtime_error> class SoortFout : public Basis {
public:
    SoortFout(Soort soort, const std::string& bericht, std::vector<std::string> waarden = {})
        : Basis(bericht), soort_(soort), waarden_(std::move(waarden))
    {
    }

    Soort GeefSoort() const noexcept { return soort_; }
    // The values the kind's text names, in the order of its placeholders ({0}, {1}, ...).
    const std::vector<std::string>& Waarden() const noexcept { return waarden_; }

private:
    Soort soort_;
    std::vector<std::string> waarden_;
};

} // namespace vdv
