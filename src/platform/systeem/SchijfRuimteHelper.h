#pragma once

// Free disk space for a path, for the low-space warnings of the log and the start-up.
//
// The "root" of a path is the mount point of the file system that holds it (the path's
// nearest existing folder, climbed while the device stays the same): "/" on a machine
// with one file system, "/home" where the home folders have their own. Taking "/" for
// every absolute path, as a single-volume desktop may, would report the space of the
// wrong disk wherever /home (or a data disk) is mounted apart, and a nearly full home
// disk would never be warned about.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class SchijfRuimteHelper {
public:
    SchijfRuimteHelper() = delete;

    // The bytes available to this user on the file system of the path's root; none for
    // a relative or empty path and whenever the file system cannot be examined.
    static std::optional<std::int64_t> GetVrijeRuimte(std::string_view pad);

    // The mount point holding the path; empty for a relative or empty path.
    static std::string GetSchijfRoot(std::string_view pad);
};

} // namespace vdv
