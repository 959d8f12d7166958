#pragma once

// One running instance per user. The lock is an advisory lock (flock) on a file in the
// user's runtime folder, named "Sternwald-Singleton-<effective user id>"; the kernel
// drops it when the process ends, however it ends, so a crash never leaves a stale lock.
// Beside it lies the activation channel: a local socket on which the running instance
// listens (ActivatieKanaal) and to which a second start sends ActivatieBericht.
//
// A second start always exits once it knows the lock is held, also when it could not
// reach the running instance to bring it to the front: two instances writing one database
// are worse than a start that only seems to do nothing. Only when the lock cannot be made
// at all (no runtime folder, a file system without locks) does the program run unguarded.
//
// The folder of the lock and the socket is private: a directory (not a link) that belongs
// to this user with mode 0700. A folder by the expected name that is not (another user
// made "/tmp/Sternwald-<uid>" first, or it is open to others) is never used; the next
// candidate is the same name in the user's own cache folder, which nobody else can create,
// so every start of this user still meets the same lock. Where neither can be had the
// instance lock lies in a folder of this process alone and guards nothing; the second lock,
// on the folder of the user database itself (NeemDatabaseSlot), then still keeps a second
// start off the same database, which is refused with a message.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

struct InstantieLocatie {
    std::string SlotPad;   // the lock file
    std::string KanaalPad; // the activation socket
};

class SingleInstanceGate {
public:
    SingleInstanceGate() = delete;

    // The one message the channel accepts.
    static constexpr std::string_view ActivatieBericht = "Sternwald activeer 1\n";

    // "Sternwald-Singleton-" + the effective user id ("Sternwald-Singleton-1000").
    static std::string MutexNaam();
    // Where the runtime folder is looked for; the defaults are the process's.
    struct RuntimeBronnen {
        std::optional<std::string> XdgRuntimeDir; // $XDG_RUNTIME_DIR
        std::string TijdelijkeMap = "/tmp";       // $TMPDIR when it is set
        std::string CacheMap;                     // $XDG_CACHE_HOME, else ~/.cache
        unsigned Gebruiker = 0;                   // the effective user id
        static RuntimeBronnen VanProces();
    };
    // The first private folder of: $XDG_RUNTIME_DIR; "<tmp>/Sternwald-<uid>" (made when
    // missing); "<cache>/Sternwald-<uid>" (made when missing); else a fresh folder
    // "<tmp>/Sternwald-<uid>-XXXXXX" of this process alone. Empty when none can be had.
    static std::string RuntimeMap();
    static std::string RuntimeMap(const RuntimeBronnen& bronnen);
    // A directory, not a link, of user `gebruiker`, with mode 0700.
    static bool IsPriveMap(const std::string& map, unsigned gebruiker);
    static InstantieLocatie StandaardLocatie();

    // True when this process may run: it now holds the lock, or the lock cannot be made.
    // False when another process holds it; that process is then asked to come to the front.
    static bool TryAcquire();
    static bool TryAcquire(const InstantieLocatie& locatie);
    // Whether this process holds the lock.
    static bool IsVastgehouden();
    // The second lock: an advisory lock on the folder `map` of the user database (the
    // folder is made when missing), held beside the instance lock for the life of the
    // process. False when another process holds it; true when this process now holds it,
    // or when the folder cannot be locked at all (the program then runs as it did
    // without it).
    static bool NeemDatabaseSlot(const std::string& map);
    // Gives the lock up; harmless when it is not held, and safe from any thread.
    static void Release();
    // The same as Release; before the acceptance build starts its successor.
    static void GeefVrijVoorHerstart() { Release(); }

    // Sends the activation message to the instance listening at the channel; false when
    // none could be reached. Never throws.
    static bool ActiveerBestaandeInstantie(const InstantieLocatie& locatie);
    static const InstantieLocatie& HuidigeLocatie();

private:
    static std::atomic<int> slot_;         // the file descriptor holding the lock, or -1
    static std::atomic<int> databaseSlot_; // the one holding the database folder's lock, or -1
};

} // namespace vdv
