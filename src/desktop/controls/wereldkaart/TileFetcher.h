#pragma once

// Brings map tiles into a map's memory cache: from the disk cache when a fresh copy is
// there, else from the tile server, with at most two downloads at a time per fetcher (the
// program has one). Only a PNG answer within the size limits (TegelPng) is kept; the disk
// keeps it as long as the server's headers allow. Every request carries the User-Agent
// "Sternwald/1.0".
//
// A download holds little memory and a slot for a bounded time: an answer whose
// Content-Length passes TegelPng::MaxBytes is refused when its headers arrive, the body is
// read through a small buffer and given up once it passes the limit, and a request that
// is not complete within its time limit (8 seconds, from the request on, however the
// server trickles) is given up too.
//
// A failed or refused tile loses its request marker and waits before it is asked for again
// (a back-off per tile that doubles with every failure, from EersteWachttijd up to
// LangsteWachttijd; a longer Retry-After of the server counts); meanwhile the frames that
// draw it ask nothing and the land outline stays visible. A kind of failure is logged once
// until a tile arrives again.
//
// A server that asks to wait (429 Too Many Requests, or 503 with a Retry-After) is asked
// nothing at all until that time has passed (its Retry-After in seconds or as an HTTP date,
// at most LangsteWachttijd; a 429 without one waits EersteWachttijd): every tile that is not
// on disk then waits with it, without a request, while the tiles on disk still come. A
// download already on its way runs to its end.
//
// When a wait is over the maps whose tiles waited are drawn again (their redraw callback), so
// that the tiles they still show are asked for without the user moving the map: one wake-up
// per map at the end of the earliest wait of a tile it asked for, on the fetcher's clock.
//
// The base address must be https; plain http is accepted for a loopback host only
// (tests). It follows the setting TegelServerAdres when the fetcher follows the settings
// (VolgInstellingen); an address the setting gives that is refused is logged once and
// leaves the maps with the tiles already on disk.
//
// The network thread and its access manager are made at the first tile that is not on
// disk: a start that shows no map loads nothing of the network stack.

#include "infrastructure/tegels/TileDiskCache.h"
#include "rendering/wereldkaart/ITegelBron.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <tuple>

class QNetworkAccessManager;
class QNetworkReply;

namespace vdv {

class AppSettingsService;

class TileFetcher final : public ITegelBron, public std::enable_shared_from_this<TileFetcher> {
public:
    static constexpr const char* StandaardAdres = "https://tile.openstreetmap.org/";
    static constexpr const char* UserAgent = "Sternwald/1.0";
    static constexpr int MaxGelijktijdig = 2;
    // What a reply may hold unread before the connection waits for it.
    static constexpr qint64 LeesbufferBytes = 64 * 1024;
    static constexpr std::chrono::seconds EersteWachttijd{30};
    static constexpr std::chrono::seconds LangsteWachttijd{30 * 60};

    using Klok = std::function<std::chrono::steady_clock::time_point()>;
    using Wandklok = std::function<std::chrono::system_clock::time_point()>;
    // Calls `wek` once the clock (Opties::Nu) has reached `tot`, on any thread; it may call it
    // earlier (the fetcher then asks again for what is left).
    using Wekker = std::function<void(std::chrono::steady_clock::time_point tot, std::function<void()> wek)>;
    using Waarschuwing = std::function<void(std::string_view bericht, std::source_location waar)>;

    // How one download ended, for whoever watches (tests).
    struct Afloop {
        int Z = 0, X = 0, Y = 0;
        qint64 BytesGelezen = 0; // body bytes taken from the reply
        qint64 Leesbuffer = 0;   // the reply's read buffer size
        bool Afgebroken = false; // given up before the answer was complete
    };

    struct Opties {
        std::string BasisAdres = StandaardAdres;
        std::shared_ptr<TileDiskCache> Schijf;
        int TimeoutMs = 8000;                          // the whole request, from sending it to the last byte
        Klok Nu;                                       // the back-off's clock (steady_clock when not given)
        Wandklok WandNu;                               // for a Retry-After date without a Date header (system_clock)
        Wekker Wek;                                    // a timer of the network thread when not given
        Waarschuwing Waarschuw;                        // SternwaldLog::Warn when not given
        std::function<void(const Afloop&)> NaDownload; // on the network thread
    };

    // Use Maak: the jobs hold the fetcher weakly.
    static std::shared_ptr<TileFetcher> Maak(Opties opties);
    // The program's fetcher, made on first use with the default disk folder.
    static std::shared_ptr<TileFetcher> Gedeeld();
    ~TileFetcher() override;

    // The address with a closing "/", or nothing when it is not https (http only to a
    // loopback host), has no host, or carries credentials, a query or a fragment.
    static std::optional<std::string> ControleerBasisAdres(std::string_view adres);
    // False (and the address unchanged) for an address ControleerBasisAdres refuses.
    bool ZetBasisAdres(std::string_view adres);
    // Follows the setting TegelServerAdres from now on (unset or empty: StandaardAdres): the
    // current value at once, every change as it is made. One settings service at a time.
    void VolgInstellingen(const std::shared_ptr<AppSettingsService>& instellingen);
    // Nothing while the setting holds a refused address.
    std::optional<std::string> BasisAdres() const;
    std::optional<std::string> Adres(int z, int x, int y) const;

    void HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache, std::function<void()> herteken) override;

    // Whether the network thread and its access manager have been made.
    bool NetwerkGemaakt() const { return netwerkGemaakt_.load(); }

private:
    using Sleutel = std::tuple<int, int, int>;
    struct Verzoek {
        int Z, X, Y;
        std::shared_ptr<TileCache> Cache;
        std::function<void()> Herteken;
    };
    struct Download;
    struct Wachten {
        int Mislukt = 0;
        std::chrono::steady_clock::time_point Tot;
    };
    // A map to draw again once the earliest wait of a tile it asked for is over.
    struct Wekken {
        std::function<void()> Herteken;
        std::chrono::steady_clock::time_point Tot;
    };
    using Kaarten = std::map<std::weak_ptr<TileCache>, Wekken, std::owner_less<>>;

    explicit TileFetcher(Opties opties);
    std::chrono::steady_clock::time_point Nu() const;
    void Waarschuw(const std::string& bericht, std::source_location waar = std::source_location::current()) const;
    void PasInstellingToe(const std::optional<std::string>& waarde);
    // False while the tile waits; the map is then woken when the wait is over.
    bool MagVragen(int z, int x, int y, const std::shared_ptr<TileCache>& cache, const std::function<void()>& herteken);
    // Under wachtSlot_: the map `cache` is drawn again at `tot` (or earlier, for another
    // tile); the moment for which a wake-up must be set, when none that comes sooner is set.
    std::optional<std::chrono::steady_clock::time_point> WekOp(const std::shared_ptr<TileCache>& cache,
                                                               const std::function<void()>& herteken,
                                                               std::chrono::steady_clock::time_point tot);
    // Sets a wake-up (outside wachtSlot_).
    void ZetWekker(std::chrono::steady_clock::time_point tot);
    // A wake-up came: the maps whose moment has come are drawn again.
    void Gewekt(std::chrono::steady_clock::time_point gezet);
    // The seconds a Retry-After asks for (a number, or an HTTP date against the answer's Date
    // header, else the wall clock); 0 when it asks for none or cannot be read.
    std::chrono::seconds RetryAfter(const QByteArray& waarde, const QByteArray& datum) const;
    // The moment up to which the server asked to be left alone; none when it did not.
    std::optional<std::chrono::steady_clock::time_point> ServerWacht() const;
    // A tile not on disk while the server waits: its marker goes and it waits as long,
    // unrequested (it counts as no failure of its own).
    void WachtOpServer(const Verzoek& verzoek, std::chrono::steady_clock::time_point tot);
    // A 429, or a 503 with a Retry-After: the whole server waits that long (logged when a
    // wait begins).
    void ServerVraagtTeWachten(int status, std::chrono::seconds duur);
    // The wait of one tile, made when it has none; the table of waits stays bounded.
    Wachten& WachtVan(int z, int x, int y, std::chrono::steady_clock::time_point nu);
    // A tile that did not come: its marker goes, it waits, and the failure of this kind is
    // logged when it is the first since a tile last arrived.
    void Mislukt(const Verzoek& verzoek, const std::string& soort, const std::string& bericht,
                 std::chrono::seconds minimaal = std::chrono::seconds{0},
                 std::source_location waar = std::source_location::current());
    void Gelukt(int z, int x, int y);
    void VanSchijf(Verzoek verzoek);
    // Starts the network thread with its access manager, once.
    void MaakNetwerk();
    // On the network thread.
    void InWachtrij(Verzoek verzoek);
    void StartVolgende();
    void Klaar(QNetworkReply* antwoord, Download& download);

    Opties opties_;
    mutable std::mutex adresSlot_;
    std::optional<std::string> basisAdres_;                // guarded by adresSlot_
    std::optional<std::optional<std::string>> instelling_; // the setting last applied
    std::weak_ptr<AppSettingsService> instellingen_;
    std::int64_t abonnement_ = 0;

    mutable std::mutex wachtSlot_;
    std::map<Sleutel, Wachten> wachten_;                           // guarded by wachtSlot_
    std::chrono::steady_clock::time_point serverWachtTot_{};       // guarded by wachtSlot_
    std::set<std::string> gemeld_;                                 // the kinds of failure logged since the last tile
    Kaarten wekken_;                                               // guarded by wachtSlot_
    std::multiset<std::chrono::steady_clock::time_point> wekkers_; // the wake-ups set; guarded by wachtSlot_

    QThread thread_;
    std::once_flag netwerkEenmaal_;
    std::atomic<bool> netwerkGemaakt_ = false;
    QObject* context_ = nullptr;               // lives on thread_
    QNetworkAccessManager* netwerk_ = nullptr; // made and used on thread_
    std::deque<Verzoek> wachtrij_;             // network thread only
    int actief_ = 0;                           // network thread only
};

} // namespace vdv
