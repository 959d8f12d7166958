#pragma once

// The process-wide pool of the user database connections, keyed by file path. It keeps
// idle SQLite handles for reuse and counts the connections that are lent out, so that a
// restore can stop every connection to a file before it replaces the file.
//
// A handle is tagged with the file it opened (device and inode, taken right after the
// open), never with whatever the path names when the handle comes back. An idle handle
// is reused only while the path still names that same file, and a returned handle is
// kept only when it still does and the pools were not cleared while it was lent out;
// otherwise it is closed. A file that was replaced or deleted behind the pool's back is
// therefore opened afresh.
//
// StopVerbindingen is the restore's gate: from the moment it is called, new requests for
// the path wait; it waits until every lent connection has come back, closes the idle
// ones and returns a Stop. Until the Stop goes, nothing of this process has the file
// open, so the file and its "-wal" and "-shm" companions may be moved or deleted; when
// it goes, the waiting requests open the file that the path names then.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vdv {

class SqliteVerbindingsPool {
public:
    // Idle handles kept per path.
    static constexpr std::size_t MaxPerPad = 4;

    struct BestandId {
        std::uint64_t Apparaat = 0;
        std::uint64_t Inode = 0;
        friend bool operator==(const BestandId&, const BestandId&) = default;
    };

    // One lent connection. Handle is null until a handle is found or opened.
    struct Lening {
        sqlite3* Handle = nullptr;
        std::uint64_t Generatie = 0;
        std::optional<BestandId> Bestand; // the file the handle opened
    };

    // Ends the stop of a path when it goes.
    class Stop {
    public:
        Stop(Stop&& ander) noexcept;
        Stop& operator=(Stop&&) = delete;
        Stop(const Stop&) = delete;
        Stop& operator=(const Stop&) = delete;
        ~Stop();

    private:
        friend class SqliteVerbindingsPool;
        Stop(SqliteVerbindingsPool* pool, std::string pad) : pool_(pool), pad_(std::move(pad)) {}
        SqliteVerbindingsPool* pool_;
        std::string pad_;
    };

    static SqliteVerbindingsPool& Gedeeld();

    SqliteVerbindingsPool() = default;
    // Closes the idle handles when the process ends.
    ~SqliteVerbindingsPool() { LeegAlles(); }
    SqliteVerbindingsPool(const SqliteVerbindingsPool&) = delete;
    SqliteVerbindingsPool& operator=(const SqliteVerbindingsPool&) = delete;

    // Lends a connection to `pad`: waits while the path is stopped, then gives an idle
    // handle of the file the path names (or a null handle: the caller opens one and sets
    // Handle and Bestand). Every loan goes back through GeefTerug, also when the open
    // failed. GeannuleerdFout when `ct` is cancelled while waiting.
    Lening Neem(const std::string& pad, const std::stop_token& ct = {});
    // Lends `aantal` connections at once, counted together: a restore that stops the
    // path waits for all of them or for none. (An operation that holds one connection
    // and then asks for another would wait for the restore, while the restore waits for
    // the connection it holds.)
    std::vector<Lening> NeemMeerdere(const std::string& pad, std::size_t aantal, const std::stop_token& ct = {});
    // Takes a loan back: the handle is kept for reuse or closed. The handle must hold no
    // open transaction and no statement; `hergebruik` false closes it in any case.
    void GeefTerug(const std::string& pad, Lening lening, bool hergebruik = true);

    // Stops the connections to `pad` (see the top of this file). When lent connections
    // are still out after `wachttijd`, the stop is lifted again and IoFout raised.
    Stop StopVerbindingen(const std::string& pad, std::chrono::milliseconds wachttijd);

    // Closes every idle handle; handles lent out are closed when they come back.
    void LeegAlles();

    std::size_t AantalInactief(const std::string& pad);
    std::size_t AantalUitgeleend(const std::string& pad);

    // The file the path names now; none when there is none.
    static std::optional<BestandId> IdVan(const std::string& pad);

private:
    struct Stil {
        sqlite3* Handle;
        BestandId Bestand;
    };
    struct PadToestand {
        std::vector<Stil> Inactief;
        std::size_t Uitgeleend = 0;
        bool Gestopt = false;
    };

    void HefStopOp(const std::string& pad);

    std::mutex slot_;
    std::condition_variable_any veranderd_;
    std::uint64_t generatie_ = 1;
    std::unordered_map<std::string, PadToestand> paden_;
};

} // namespace vdv
