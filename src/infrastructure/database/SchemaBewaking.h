#pragma once

// The schema guard of the connection factory: every connection must find this schema
// version in the database's user_version, or it is not handed out. When the version
// differs, the optional handler is called with the version found first.

#include "core/base/Record.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vdv {

struct SchemaBewaking {
    using Afwijkingshandler = std::function<void(std::int64_t gevondenVersie)>;

    std::int64_t VereisteVersie = 0;
    std::shared_ptr<const Afwijkingshandler> BijAfwijking; // may be null; compared by instance
    VDV_RECORD(SchemaBewaking, VereisteVersie, BijAfwijking)
};

} // namespace vdv
