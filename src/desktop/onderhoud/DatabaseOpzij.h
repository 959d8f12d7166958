#pragma once

// Sets an unusable user database aside before the program starts over with an empty one:
// the database file and its "-wal" and "-shm" companions move, in their own folder, to
// "<name without extension>.corrupt-<local yyyyMMdd-HHmmss>.db" (the companions with their
// suffix after that name), as one step. A write-ahead log left beside the new empty
// database would be replayed into it by SQLite, so either every file that was there has
// moved or none has: a move that fails puts back the ones already moved, and the step
// fails when afterwards any of the three names is still taken. No file is overwritten and
// none is deleted; the moved files stay for inspection.

#include "core/time/DateTime.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vdv {

class DatabaseOpzij {
public:
    // Moves `van` to `naar`, never over an existing file; throws on failure.
    using Verplaatser = std::function<void(const std::filesystem::path& van, const std::filesystem::path& naar)>;

    struct Verplaatsing {
        std::filesystem::path Van;
        std::filesystem::path Naar;
    };

    // The companions SQLite keeps beside a database, in the order they move.
    static constexpr const char* Begeleiders[] = {"-wal", "-shm"};

    // "vededuvezi.corrupt-20250314-081500.db" for "vededuvezi.db" at that local time.
    static std::filesystem::path OpzijNaam(const std::filesystem::path& database, DateTime lokaalNu);

    // Moves whatever of the database and its companions exists; the moves made, in order
    // (none when nothing was there). On any failure the moves made so far are undone and
    // the error is raised: an IoFout that says which file stayed where, the error of the
    // failed move in its text.
    static std::vector<Verplaatsing> ZetOpzij(const std::filesystem::path& database, DateTime lokaalNu,
                                              const Verplaatser& verplaats = {});
    // The default mover is Bestandsbewerking::VerplaatsZonderOverschrijven.
};

} // namespace vdv
