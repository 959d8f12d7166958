#pragma once

// A file that an operation needs does not exist. It is an IoFout, so handlers of file
// failures handle it too; BestandsNaam() is the path that was looked for.

#include "core/base/Fouten.h"

#include <string>
#include <utility>

namespace vdv {

class BestandNietGevondenFout : public IoFout {
public:
    BestandNietGevondenFout(const std::string& bericht, std::string bestandsNaam)
        : IoFout(bericht), bestandsNaam_(std::move(bestandsNaam))
    {
    }
    const std::string& BestandsNaam() const noexcept { return bestandsNaam_; }

private:
    std::string bestandsNaam_;
};

} // namespace vdv
