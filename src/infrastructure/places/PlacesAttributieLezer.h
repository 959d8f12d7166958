#pragma once

// Reads the credit text that geonames.db carries in meta.attribution, for the About window.
// Keeps no state; any thread may call it.

#include "core/interfaces/ISternwaldLogger.h"

#include <memory>
#include <optional>
#include <string>

namespace vdv {

class PlacesAttributieLezer {
public:
    // The text unchanged, or none (with a warning) when the file is missing, has no usable
    // text, or SQLite, the file system or an access refusal stops the read. Other errors
    // reach the caller. Opens a read-only connection of its own and closes it on every path.
    static std::optional<std::string> Lees(const std::string& pad, std::shared_ptr<ISternwaldLogger> logger = nullptr);
};

} // namespace vdv
