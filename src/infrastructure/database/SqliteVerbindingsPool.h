#pragma once

// The process-wide pool of idle SQLite handles of the user database connections, keyed
// by file path. A returned handle is kept for reuse unless the pool for its path is full
// or the pools were cleared while it was lent out; a kept handle is reused only while
// the path still names the same file (device and inode), so a file that was replaced or
// deleted behind the pool's back is opened afresh.
//
// LeegAlles closes every idle handle and makes the handles that are lent out close when
// they come back: a restore calls it before it moves the database file.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vdv {

class SqliteVerbindingsPool {
public:
    // Idle handles kept per path.
    static constexpr std::size_t MaxPerPad = 4;

    struct Lening {
        sqlite3* Handle = nullptr;
        std::uint64_t Generatie = 0;
    };

    static SqliteVerbindingsPool& Gedeeld();

    SqliteVerbindingsPool() = default;
    // Closes the idle handles when the process ends.
    ~SqliteVerbindingsPool() { LeegAlles(); }
    SqliteVerbindingsPool(const SqliteVerbindingsPool&) = delete;
    SqliteVerbindingsPool& operator=(const SqliteVerbindingsPool&) = delete;

    // An idle handle for the path, or a null handle when there is none to reuse. The
    // generation goes back with the handle.
    Lening Neem(const std::string& pad);
    // The generation to give a handle that was just opened.
    std::uint64_t HuidigeGeneratie();
    // Takes the handle back (or closes it). The handle must hold no open transaction
    // and no statement.
    void GeefTerug(const std::string& pad, sqlite3* handle, std::uint64_t generatie);
    void LeegAlles();

    std::size_t AantalInactief(const std::string& pad);

private:
    struct Inactief {
        sqlite3* Handle;
        std::uint64_t Apparaat;
        std::uint64_t Inode;
    };

    std::mutex slot_;
    std::uint64_t generatie_ = 1;
    std::unordered_map<std::string, std::vector<Inactief>> inactief_;
};

} // namespace vdv
