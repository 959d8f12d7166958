#pragma once

// Why a file or a folder could not be written, in the user's language: the system's error
// number as the kind OpslaanReden names ("you are not allowed to write in this folder", "the
// disk is full", ...), and the path and number a failure carries (a BestandOpslaanFout, or
// the file system's own error with a path).

#include "localization/IAppStrings.h"

#include <exception>
#include <optional>
#include <string>

namespace vdv {

class OpslaanFoutTekst {
public:
    OpslaanFoutTekst() = delete;

    struct Weigering {
        std::string Pad;
        int SysteemCode = 0;
    };

    // The reason of `systeemCode`, a clause without a capital or a full stop.
    static std::string Reden(int systeemCode, const IAppStrings& teksten);
    // The path and the error number of a failure to write; none for another failure.
    static std::optional<Weigering> Van(const std::exception_ptr& fout);
};

} // namespace vdv
