#pragma once

// One Swiss Ephemeris "instance" of the session pool.
//
// The library as Debian builds it keeps all of its working state (ephemeris path, open
// files, sidereal mode, caches) in thread-local storage, and it has no hook through
// which it opens files. An instance is therefore not a library object but the state a
// computation needs the library to be in: the ephemeris path and the sidereal mode last
// set on it. While an instance is active on a thread it has put that state into the
// thread's library state; the thread's open files stay open between computations and
// are closed when the thread ends, or earlier when the pool drops an entry on a thread
// where nothing else is active (SluitVrijeDraadToestand).
//
// Activations nest per thread: a computation that borrows a second instance while it
// holds one gets the first instance's state back when the second is returned, so no
// two computations ever work on the same thread state at once.
//
// Setting the path makes the library close and reopen its files (tens of microseconds),
// so each thread remembers the path it last set and sets it again only when an instance
// with another path becomes active. Code that calls swe_set_ephe_path directly on a
// thread (tests, tools) calls VergeetDraadToestand afterwards.
//
// Missing files are reported from the library's own error texts ("SwissEph file
// 'se00433s.se1' not found in PATH '...'"): one line per folder of the path, for the
// place where the library looks for that file.

#include "services/ephemeris/OntbrekendeAsteroiden.h"
#include "services/ephemeris/SwissEphFactory.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vdv {

class SwissEphInstantie {
public:
    // `pad`: one folder or several separated by ':', each ending in "/". `provider` may
    // be absent: then missing files are not reported. `ontbrekend` is the memory of
    // missing asteroid files the instances of one path share; absent, nothing is kept.
    SwissEphInstantie(std::string pad, std::optional<SwissEphFactory::DiagnostischeBestandsProvider> provider,
                      std::shared_ptr<OntbrekendeAsteroiden> ontbrekend = nullptr);
    ~SwissEphInstantie();

    SwissEphInstantie(const SwissEphInstantie&) = delete;
    SwissEphInstantie& operator=(const SwissEphInstantie&) = delete;

    const std::string& Pad() const noexcept { return pad_; }

    // Binds the instance to the calling thread and puts its state into the thread's
    // library state. Throws OngeldigeBewerkingFout when it is already active somewhere.
    void Activeer();
    // Undoes Activeer on the same thread; the state of the instance that was active
    // before on this thread comes back. Throws OngeldigeBewerkingFout on another thread.
    void Deactiveer();
    bool IsActief() const noexcept { return draad_.load() != std::thread::id{}; }

    // swe_set_sid_mode(modus, 0, 0) on the active thread; remembered for later
    // activations. Throws OngeldigeBewerkingFout when the instance is not active here.
    void ZetSiderischeModus(int modus);
    // The mode last set, or -1 when none was set.
    int SiderischeModus() const noexcept { return siderischeModus_; }

    // Reports every file that an error text of the library says it did not find.
    void MeldOntbrekendeBestanden(std::string_view foutTekst) const;

    // The years the planet and Moon files of the path cover (astronomical numbering, the
    // last one included), read from their names ("seplm54.se1" begins 5401 BC, "sepl_48.se1"
    // ends with 5399; each file holds 600 years); none without such files.
    struct Bereik {
        int EersteJaar;
        int LaatsteJaar;
        double BeginJd; // 1 January of the first year, 0h UT
        double EindJd;  // 1 January after the last year, 0h UT
    };
    const std::optional<Bereik>& Bestandsbereik() const noexcept { return bereik_; }
    // The first and the last moment (universal time, Julian days) at which the Sun, the
    // Moon and every planet up to Pluto come from the files, as a library that opens them
    // afresh answers: the files' own edges are in terrestrial time, and a planet's light time
    // reaches before the first (the Debian files: 30 December 5402 BC 05:22:22 to 31 December
    // 5399 13:33:09). Found on the active thread when first asked; none without such files.
    struct Randen {
        double EersteJd;
        double LaatsteJd;
    };
    std::optional<Randen> Bestandsranden() const;
    // Throws EfemerideBereikFout when `jd` (universal time) lies outside the files' edges,
    // naming the moment and the edges to the minute inside them; otherwise returns. Asked
    // before the library is: once a file is open, the library answers from its last segment
    // for some days past the files' end, where a library that opens it afresh refuses; and
    // of a moment the library found (a crossing, an eclipse) that may lie past the end.
    // Within the edges a refusal of the library is the caller's, as before (a search that
    // reached past the edge from a moment within it finds nothing there).
    void WeigerBuitenBereik(double jd) const;
    // Whether `jd` (universal time) lies within the files' edges; true without such files.
    bool IsBinnenBereik(double jd) const;

    // The memory of missing asteroid files, or null.
    OntbrekendeAsteroiden* Ontbrekend() const noexcept { return ontbrekend_.get(); }

    // The optional Delta-T files the library looks for in every folder of the path, each
    // reported once when it is not there.
    void MeldDeltaTBestanden() const;

    // The calling thread's remembered path is no longer trusted, so the next activation
    // on this thread sets it again.
    static void VergeetDraadToestand() noexcept;

    // Closes the calling thread's library state (swe_close: its open files and caches)
    // when no instance is active on the thread; the next activation starts afresh.
    // Returns whether it closed anything.
    static bool SluitVrijeDraadToestand() noexcept;

    // How many times swe_set_ephe_path was called on the calling thread (for tests).
    static long PadWisselingenOpDezeDraad() noexcept;
    // The same over all threads of the process: each is a thread (re)opening its files.
    static long PadWisselingenTotaal() noexcept;
    // How many thread states SluitVrijeDraadToestand closed in this process.
    static long GeslotenDraadToestanden() noexcept;

private:
    void PasToeOpDraad() const;

    std::string pad_;
    std::optional<SwissEphFactory::DiagnostischeBestandsProvider> provider_;
    std::shared_ptr<OntbrekendeAsteroiden> ontbrekend_;
    std::optional<Bereik> bereik_;
    mutable std::optional<std::optional<Randen>> randen_; // found when first asked
    int siderischeModus_ = -1;
    std::atomic<std::thread::id> draad_{};
};

} // namespace vdv
