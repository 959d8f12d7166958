#pragma once

// An error that carries the reason why a computation is unavailable, as a member of an
// enumeration made with VDV_ENUM. The message is a fixed lead text followed directly by
// the reason's member name ("Composietkaart niet beschikbaar: GeenContext"); screens
// read Reden() to choose what to tell the user.

#include "core/base/Enum.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vdv {

template <class R> class RedenFout : public std::runtime_error {
public:
    R Reden() const noexcept { return reden_; }

protected:
    RedenFout(std::string_view voortekst, R reden)
        : std::runtime_error(std::string(voortekst) + NaamOfGetal(reden)), reden_(reden)
    {
    }

private:
    R reden_;
};

} // namespace vdv
