#pragma once

// File operations that the user's data relies on: moves that never overwrite, and
// making a rename durable.

#include <string>

namespace vdv {

class Bestandsbewerking {
public:
    Bestandsbewerking() = delete;

    // Moves a file to a name that must not exist yet: a second name for the file, then
    // the old name removed, so the target appears whole or not at all. A taken target
    // throws std::filesystem::filesystem_error with EEXIST; nothing is replaced.
    static void VerplaatsZonderOverschrijven(const std::string& van, const std::string& naar);

    // Flushes a folder's entries to disk so that a rename in it survives a power cut.
    // Best effort: a folder that cannot be opened is left alone.
    static void SynchroniseerMap(const std::string& map) noexcept;
};

} // namespace vdv
