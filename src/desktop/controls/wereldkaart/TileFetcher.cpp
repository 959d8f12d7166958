/*
 * Brings map tiles into a TileCache, from the disk cache first and otherwise from the tile server.
 * A request is marked in the cache on the caller's thread, looked up on disk by a pool thread and,
 * on a miss, posted to a network thread that runs a bounded number of downloads. A tile that
 * arrives is stored and its map redrawn; one that fails gets a growing wait, and a wake-up makes
 * the map ask again. The address is guarded by adresSlot_ and the waits, wake-ups and reported
 * kinds by wachtSlot_, which are not held together. The download queue and its counter belong to
 * the network thread and have no lock.
 */
#include "desktop/controls/wereldkaart/TileFetcher.h"

#include "core/time/DateTime.h"
#include "core/wereldkaart/TegelCacheHeaders.h"
#include "platform/log/SternwaldLog.h"
#include "rendering/wereldkaart/TegelPng.h"
#include "rendering/wereldkaart/TileCache.h"
#include "services/settings/AppSettingsService.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace vdv {

namespace {

std::string Zoom(int z)
{
    return "[TileFetcher] Tegel op zoomniveau " + std::to_string(z);
}

// A view, not a copy: the byte array must outlive the span and stay unchanged meanwhile.
std::span<const std::uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// Keeps an absent header (nullopt) apart from one that is present but empty. The view points into
// `waarde`, which must outlive it.
std::optional<std::string_view> Kop(const QByteArray& waarde, bool aanwezig)
{
    if (!aanwezig) return std::nullopt;
    return std::string_view(waarde.constData(), static_cast<std::size_t>(waarde.size()));
}

// Whole seconds read as seconds, the rest as milliseconds: 2000 gives "2 s", 1500 gives "1500 ms".
std::string Duur(int ms)
{
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

const std::string TeGroot = "het antwoord is groter dan " + std::to_string(TegelPng::MaxBytes) + " bytes";

std::optional<std::int64_t> HttpDatum(const QByteArray& waarde)
{
    const QByteArray tekst = waarde.trimmed();
    return TegelCacheHeaders::LeesHttpDatum(
        std::string_view(tekst.constData(), static_cast<std::size_t>(tekst.size())));
}

} // namespace

// The state of one running download, shared by the handlers of its reply. Data grows as bytes come
// in; once Afgebroken is set, Klaar reports Soort and Regel instead of looking at the reply.
struct TileFetcher::Download {
    Verzoek V;
    QByteArray Data;
    bool Afgebroken = false;
    std::string Soort, Regel; // why it was given up
};

// The fetcher has to be owned by a shared_ptr: pool jobs, wake-ups and the settings subscription
// reach it through weak_from_this, which yields nothing for an object without such an owner.
std::shared_ptr<TileFetcher> TileFetcher::Maak(Opties opties)
{
    return std::shared_ptr<TileFetcher>(new TileFetcher(std::move(opties)));
}

std::shared_ptr<TileFetcher> TileFetcher::Gedeeld()
{
    static const std::shared_ptr<TileFetcher> gedeeld = [] {
        Opties o;
        o.Schijf = std::make_shared<TileDiskCache>(TileDiskCache::BepaalStandaardMap(nullptr));
        return Maak(std::move(o));
    }();
    return gedeeld;
}

TileFetcher::TileFetcher(Opties opties) : opties_(std::move(opties))
{
    // A refused address in the options falls back to the default one, whereas a refused address
    // from the settings leaves no address at all.
    basisAdres_ = ControleerBasisAdres(opties_.BasisAdres).value_or(StandaardAdres);
    thread_.setObjectName("TileFetcher");
    // Created without a parent, since moveToThread refuses an object that has one. Calls posted to
    // it run on the network thread.
    context_ = new QObject;
    context_->moveToThread(&thread_);
    // Deferred deletions are still carried out as the thread finishes, so context_ goes on its own
    // thread and takes its child, the network manager, with it.
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
}

// Starts the network thread at the first need, so a fetcher that only reads from disk and sets no
// timers never has one. Pool threads and map threads can arrive together, hence call_once.
void TileFetcher::MaakNetwerk()
{
    std::call_once(netwerkEenmaal_, [this] {
        thread_.start();
        // The manager must be created on the thread that uses it. This call is posted before a
        // download can be, so netwerk_ exists by the time StartVolgende runs.
        QMetaObject::invokeMethod(context_, [this] {
            netwerk_ = new QNetworkAccessManager(context_);
            netwerk_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        });
        netwerkGemaakt_ = true;
    });
}

// Work posted to the network thread holds a bare `this`, so the thread must have stopped before
// the members go: quit ends its event loop and wait blocks until the running handler has returned.
TileFetcher::~TileFetcher()
{
    if (const auto instellingen = instellingen_.lock()) instellingen->OpzeggenGewijzigd(abonnement_);
    if (netwerkGemaakt_) {
        thread_.quit();
        thread_.wait();
    } else {
        delete context_; // its thread never ran
    }
}

// A steady clock, so setting the system time does not shorten or lengthen a wait.
std::chrono::steady_clock::time_point TileFetcher::Nu() const
{
    return opties_.Nu ? opties_.Nu() : std::chrono::steady_clock::now();
}

void TileFetcher::Waarschuw(const std::string& bericht, std::source_location waar) const
{
    if (opties_.Waarschuw)
        opties_.Waarschuw(bericht, waar);
    else
        SternwaldLog::Warn(bericht, waar);
}

// Gives the normalised address, or nullopt when it is refused. Accepted are https to a host and
// http to a loopback host, without user info, query or fragment.
std::optional<std::string> TileFetcher::ControleerBasisAdres(std::string_view adres)
{
    const QUrl url(QString::fromUtf8(adres.data(), static_cast<qsizetype>(adres.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString schema = url.scheme();
    if (schema != QLatin1String("https")) {
        const QString host = url.host();
        // QHostAddress parses only numeric addresses, so "localhost" is compared by name; another
        // host name that happens to resolve to this machine is not accepted over http.
        const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
        if (schema != QLatin1String("http") || !loopback) return std::nullopt;
    }
    std::string uit = url.toString(QUrl::FullyEncoded).toStdString();
    // Adres appends zoom, column and row directly, so the base must end in a slash: a path /tiles
    // becomes /tiles/.
    if (uit.empty() || uit.back() != '/') uit.push_back('/');
    return uit;
}

// A refused address returns false and leaves the current one in force. Waits of failed tiles stay
// as they are.
bool TileFetcher::ZetBasisAdres(std::string_view adres)
{
    auto geldig = ControleerBasisAdres(adres);
    if (!geldig) return false;
    std::lock_guard slot(adresSlot_);
    basisAdres_ = std::move(*geldig);
    return true;
}

// Follows one settings service at a time: the old subscription is ended first, and null only stops
// the following.
void TileFetcher::VolgInstellingen(const std::shared_ptr<AppSettingsService>& instellingen)
{
    if (const auto oud = instellingen_.lock()) oud->OpzeggenGewijzigd(abonnement_);
    instellingen_ = instellingen;
    if (!instellingen) return;
    // Weak, so the subscription does not keep the fetcher alive and a notification that comes late
    // finds nothing to do.
    std::weak_ptr<TileFetcher> zwak = weak_from_this();
    abonnement_ = instellingen->AbonneerGewijzigd([zwak](AppSettingsService& bron) {
        const auto ik = zwak.lock();
        const auto huidig = bron.Huidig();
        if (ik && huidig) ik->PasInstellingToe(huidig->TegelServerAdres);
    });
    // The subscription reports only later changes, so the present value is applied here.
    if (const auto huidig = instellingen->Huidig()) PasInstellingToe(huidig->TegelServerAdres);
}

void TileFetcher::PasInstellingToe(const std::optional<std::string>& waarde)
{
    const QString tekst = waarde ? QString::fromStdString(*waarde).trimmed() : QString();
    // Blank or absent means the default server; a refused address gives nullopt, with which Adres
    // gives no URL and nothing is downloaded.
    const std::optional<std::string> nieuw =
        tekst.isEmpty() ? std::optional<std::string>(StandaardAdres) : ControleerBasisAdres(tekst.toStdString());
    bool anderAdres = false;
    {
        std::lock_guard slot(adresSlot_);
        // The callback runs for a change of whichever setting. Returning here keeps the waits and
        // avoids logging the same refused address again.
        if (instelling_ == waarde) return; // another setting changed
        instelling_ = waarde;
        // Compared after normalising: adding only the final slash changes the setting but not the
        // server, so the waits stand.
        anderAdres = basisAdres_ != nieuw;
        basisAdres_ = nieuw;
    }
    if (anderAdres) {
        // Another server: the tiles that failed get their chance there at once.
        std::lock_guard slot(wachtSlot_);
        // The failure counts go too, so the wait for the new server starts again at its shortest.
        wachten_.clear();
        gemeld_.clear();
        serverWachtTot_ = {};
    }
    // The address itself stays out of the log: a refused one may carry a password.
    if (!nieuw)
        Waarschuw("[TileFetcher] Het tegelserveradres uit de instellingen is geweigerd (alleen https, of http naar "
                  "een loopback-adres, zonder inloggegevens, query of fragment); de kaarten tonen alleen de tegels "
                  "uit de schijfcache.");
}

std::optional<std::string> TileFetcher::BasisAdres() const
{
    std::lock_guard slot(adresSlot_);
    return basisAdres_;
}

std::optional<std::string> TileFetcher::Adres(int z, int x, int y) const
{
    auto basis = BasisAdres();
    if (!basis) return std::nullopt;
    return *basis + std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y) + ".png";
}

// Whether the tile may be asked for now. If it is still waiting, the map is registered for a
// wake-up, so it asks again without the user having to move it.
bool TileFetcher::MagVragen(int z, int x, int y, const std::shared_ptr<TileCache>& cache,
                            const std::function<void()>& herteken)
{
    std::optional<std::chrono::steady_clock::time_point> wekker;
    {
        std::lock_guard slot(wachtSlot_);
        const auto it = wachten_.find({z, x, y});
        // An expired entry is left in place: its count of failures makes the next wait longer if
        // the tile fails again. Gelukt removes it.
        if (it == wachten_.end() || Nu() >= it->second.Tot) return true;
        wekker = WekOp(cache, herteken, it->second.Tot);
    }
    if (wekker) ZetWekker(*wekker);
    return false;
}

// Records when a map wants to be redrawn and returns the moment for which the caller must set a
// wake-up, or nullopt when a pending one suffices. The caller holds wachtSlot_ here and must
// release it before ZetWekker.
std::optional<std::chrono::steady_clock::time_point> TileFetcher::WekOp(const std::shared_ptr<TileCache>& cache,
                                                                        const std::function<void()>& herteken,
                                                                        std::chrono::steady_clock::time_point tot)
{
    // One entry per cache, holding the earliest moment and the redraw that came with it. A map
    // with tiles due after 10 and 30 seconds is woken at 10; its redraw then registers the tile
    // still waiting.
    const auto [it, nieuw] = wekken_.try_emplace(cache, Wekken{herteken, tot});
    if (!nieuw && tot < it->second.Tot) it->second = Wekken{herteken, tot};
    const auto moment = it->second.Tot;
    // A wake-up that comes sooner wakes this map too, or finds its moment still to come and
    // sets the next one.
    if (!wekkers_.empty() && *wekkers_.begin() <= moment) return std::nullopt;
    wekkers_.insert(moment);
    return moment;
}

// Must be called without wachtSlot_: a Wek that calls back at once ends in Gewekt, which takes
// that lock.
void TileFetcher::ZetWekker(std::chrono::steady_clock::time_point tot)
{
    if (opties_.Wek) {
        std::weak_ptr<TileFetcher> zwak = weak_from_this();
        opties_.Wek(tot, [zwak, tot] {
            if (const auto ik = zwak.lock()) ik->Gewekt(tot);
        });
        return;
    }
    // A timer of the network thread, which stops before the fetcher goes.
    MaakNetwerk();
    // Rounded up, so the timer does not aim before the moment and find nothing due; a moment
    // already past gives zero.
    const auto over = std::chrono::ceil<std::chrono::milliseconds>(std::max(tot - Nu(), decltype(tot - Nu()){}));
    // A wait too long for an int is capped. Gewekt then comes early, finds the moment still ahead
    // and sets another wake-up.
    const int ms = static_cast<int>(std::min<std::int64_t>(over.count(), std::numeric_limits<int>::max()));
    // A timer needs the event loop of the thread it is started on, so it is created on the network
    // thread and not on the caller's.
    QMetaObject::invokeMethod(context_, [this, ms, tot] {
        QTimer::singleShot(ms, Qt::PreciseTimer, context_, [this, tot] { Gewekt(tot); });
    });
}

// Handles one wake-up: drops maps that are gone, collects the redraws that are due and sets a
// wake-up for the earliest that remains.
void TileFetcher::Gewekt(std::chrono::steady_clock::time_point gezet)
{
    std::vector<std::function<void()>> hertekenen;
    std::optional<std::chrono::steady_clock::time_point> volgende;
    {
        std::lock_guard slot(wachtSlot_);
        // The moment that just passed must leave the set first; otherwise the test below would
        // take it for a pending wake-up and set no next one.
        if (const auto it = wekkers_.find(gezet); it != wekkers_.end()) wekkers_.erase(it);
        const auto nu = Nu();
        std::optional<std::chrono::steady_clock::time_point> vroegste;
        for (auto it = wekken_.begin(); it != wekken_.end();) {
            const auto cache = it->first.lock();
            if (!cache || cache->IsDisposed()) {
                it = wekken_.erase(it);
            } else if (it->second.Tot <= nu) {
                // Collected here and called after the lock is released, because a redraw can lead
                // back to HaalOp, which takes wachtSlot_ again.
                hertekenen.push_back(std::move(it->second.Herteken));
                it = wekken_.erase(it);
            } else {
                vroegste = vroegste ? std::min(*vroegste, it->second.Tot) : it->second.Tot;
                ++it;
            }
        }
        if (vroegste && (wekkers_.empty() || *wekkers_.begin() > *vroegste)) {
            wekkers_.insert(*vroegste);
            volgende = vroegste;
        }
    }
    if (volgende) ZetWekker(*volgende);
    // Each map asks again for the tiles it shows; those still waiting set its next wake-up.
    for (const auto& herteken : hertekenen)
        if (herteken) herteken();
}

// The server's requested wait in seconds, given as a number or a date, and capped at
// LangsteWachttijd. Zero stands for an absent, unreadable, negative or past value, so callers test
// for more than zero.
std::chrono::seconds TileFetcher::RetryAfter(const QByteArray& waarde, const QByteArray& datum) const
{
    const QByteArray tekst = waarde.trimmed();
    if (tekst.isEmpty()) return std::chrono::seconds{0};
    bool getal = false;
    qint64 s = tekst.toLongLong(&getal);
    if (!getal) {
        // An HTTP date: against the server's own clock (its Date header) where it gave it,
        // so that a clock of ours that runs ahead or behind does not shorten or lengthen it.
        const auto tot = HttpDatum(tekst);
        if (!tot) return std::chrono::seconds{0};
        std::optional<std::int64_t> vanaf = HttpDatum(datum);
        if (!vanaf) {
            const auto wand = opties_.WandNu ? opties_.WandNu() : std::chrono::system_clock::now();
            // Unix seconds turned into the tick scale of HttpDatum, so the two can be subtracted.
            vanaf = DateTime::UnixEpochTicks +
                    std::chrono::duration_cast<std::chrono::seconds>(wand.time_since_epoch()).count() *
                        TegelCacheHeaders::TicksPerSeconde;
        }
        const std::int64_t ticks = *tot - *vanaf;
        // Rounded up so the wait is not cut short: 1.5 seconds becomes 2.
        s = ticks <= 0 ? 0 : (ticks + TegelCacheHeaders::TicksPerSeconde - 1) / TegelCacheHeaders::TicksPerSeconde;
    }
    return s > 0 ? std::chrono::seconds{std::min<qint64>(s, LangsteWachttijd.count())} : std::chrono::seconds{0};
}

// The wait entry of a tile, created when there is none. The caller holds wachtSlot_ and may use
// the reference only while it does.
TileFetcher::Wachten& TileFetcher::WachtVan(int z, int x, int y, std::chrono::steady_clock::time_point nu)
{
    // Bounded: beyond this many tiles, those whose wait is over are forgotten first.
    if (wachten_.size() >= 4096 && !wachten_.contains({z, x, y})) {
        std::erase_if(wachten_, [&](const auto& w) { return w.second.Tot <= nu; });
        // When no wait was over there is nothing to drop selectively, so all are forgotten; those
        // tiles may then be asked for again at once.
        if (wachten_.size() >= 4096) wachten_.clear();
    }
    return wachten_[{z, x, y}];
}

// Records a failure: sets the tile's wait, arranges the wake-up, removes the mark and logs.
// `soort` groups failures for the log, an empty `regel` keeps it silent, and `minimaal` is the
// wait the server asked for.
void TileFetcher::Mislukt(const Verzoek& verzoek, const std::string& soort, const std::string& regel,
                          std::chrono::seconds minimaal, std::source_location waar)
{
    bool melden = false;
    std::optional<std::chrono::steady_clock::time_point> wekker;
    {
        std::lock_guard slot(wachtSlot_);
        const auto nu = Nu();
        Wachten& w = WachtVan(verzoek.Z, verzoek.X, verzoek.Y, nu);
        w.Mislukt = std::min(w.Mislukt + 1, 30);
        auto wacht = EersteWachttijd;
        // Doubles for each earlier failure: the third in a row waits four times EersteWachttijd,
        // unless LangsteWachttijd is reached first.
        for (int i = 1; i < w.Mislukt && wacht < LangsteWachttijd; ++i) wacht *= 2;
        wacht = std::clamp(std::max(wacht, minimaal), EersteWachttijd, LangsteWachttijd);
        w.Tot = nu + wacht;
        // Each kind is logged once until a tile succeeds. A silent failure is tested first, so it
        // does not use up its kind.
        melden = !regel.empty() && gemeld_.insert(soort).second;
        wekker = WekOp(verzoek.Cache, verzoek.Herteken, w.Tot);
    }
    if (wekker) ZetWekker(*wekker);
    // Only now may a frame see the tile as not requested: it finds it waiting.
    verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
    if (melden) Waarschuw(regel, waar);
}

std::optional<std::chrono::steady_clock::time_point> TileFetcher::ServerWacht() const
{
    std::lock_guard slot(wachtSlot_);
    if (Nu() >= serverWachtTot_) return std::nullopt;
    return serverWachtTot_;
}

// Puts a tile off because the server asked for quiet. It does not count as a failure of the tile,
// so its next wait does not double, and a longer wait it already had is kept.
void TileFetcher::WachtOpServer(const Verzoek& verzoek, std::chrono::steady_clock::time_point tot)
{
    std::optional<std::chrono::steady_clock::time_point> wekker;
    {
        std::lock_guard slot(wachtSlot_);
        Wachten& w = WachtVan(verzoek.Z, verzoek.X, verzoek.Y, Nu());
        w.Tot = std::max(w.Tot, tot);
        wekker = WekOp(verzoek.Cache, verzoek.Herteken, w.Tot);
    }
    if (wekker) ZetWekker(*wekker);
    verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
}

void TileFetcher::ServerVraagtTeWachten(int status, std::chrono::seconds duur)
{
    bool melden = false;
    {
        std::lock_guard slot(wachtSlot_);
        const auto nu = Nu();
        // A later answer can lengthen the pause but not shorten it.
        serverWachtTot_ = std::max(serverWachtTot_, nu + duur);
        // Like a failure: once until a tile arrives again.
        melden = gemeld_.insert("wacht").second;
    }
    if (melden)
        Waarschuw("[TileFetcher] De tegelserver vraagt te wachten (HTTP-status " + std::to_string(status) +
                  "): geen verzoeken aan de server gedurende " + std::to_string(duur.count()) + " s.");
}

// Also called for a tile read from disk. It clears every reported kind, so the next failure of any
// kind is logged again.
void TileFetcher::Gelukt(int z, int x, int y)
{
    std::lock_guard slot(wachtSlot_);
    wachten_.erase({z, x, y});
    gemeld_.clear();
}

// Entry point for a map that lacks a tile. It returns at once; the result comes through the cache
// and `herteken`, which is called from a pool thread or the network thread. Without a cache
// nothing happens.
void TileFetcher::HaalOp(int z, int x, int y, const std::shared_ptr<TileCache>& cache, std::function<void()> herteken)
{
    if (!cache) return;
    // A tile that failed a moment ago: this frame draws the outline beneath it.
    if (!MagVragen(z, x, y, cache, herteken)) return;
    cache->Markeer(z, x, y);
    Verzoek verzoek{z, x, y, cache, std::move(herteken)};
    // A queued job does not keep the fetcher alive. If it has gone by then, the job only removes
    // the mark, so the tile does not stay requested for ever.
    std::weak_ptr<TileFetcher> zwak = weak_from_this();
    QThreadPool::globalInstance()->start([zwak, verzoek = std::move(verzoek)]() mutable {
        if (const auto ik = zwak.lock())
            ik->VanSchijf(std::move(verzoek));
        else
            verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
    });
}

// Runs on a pool thread. A file on disk settles the request whether it decodes or not; only a miss
// goes on to the server.
void TileFetcher::VanSchijf(Verzoek verzoek)
{
    try {
        if (opties_.Schijf) {
            if (const auto bytes = opties_.Schijf->ProbeerLezen(verzoek.Z, verzoek.X, verzoek.Y)) {
                if (auto beeld = TegelPng::Decodeer(*bytes)) {
                    Gelukt(verzoek.Z, verzoek.X, verzoek.Y);
                    // Stored before the redraw, which would otherwise not find the tile.
                    verzoek.Cache->Sla(verzoek.Z, verzoek.X, verzoek.Y, std::move(*beeld));
                    if (verzoek.Herteken) verzoek.Herteken();
                } else {
                    // The next request downloads the tile.
                    opties_.Schijf->Verwijder(verzoek.Z, verzoek.X, verzoek.Y);
                    verzoek.Cache->VerwijderMarkering(verzoek.Z, verzoek.X, verzoek.Y);
                    Waarschuw(Zoom(verzoek.Z) + " kon niet als afbeelding worden gedecodeerd (bron: "
                                                "schijfcache) en is uit de schijfcache verwijderd. Niet "
                                                "gecachet.");
                }
                return;
            }
        }
    } catch (const std::exception& e) {
        // A disk error counts as a failure with a wait, so a failing disk is not tried again at
        // every frame.
        Mislukt(verzoek, std::string("schijf:") + e.what(), Zoom(verzoek.Z) + " mislukt: " + e.what());
        return;
    }
    // Not on disk, and the server asked to be left alone for now.
    if (const auto tot = ServerWacht()) {
        WachtOpServer(verzoek, *tot);
        return;
    }
    // The network thread stops before the fetcher goes, so what it runs may use it.
    MaakNetwerk();
    QMetaObject::invokeMethod(context_,
                              [this, verzoek = std::move(verzoek)]() mutable { InWachtrij(std::move(verzoek)); });
}

// Runs only on the network thread, as does StartVolgende, which is why wachtrij_ and actief_ need
// no lock.
void TileFetcher::InWachtrij(Verzoek verzoek)
{
    wachtrij_.push_back(std::move(verzoek));
    StartVolgende();
}

// Fills the free download slots from the front of the queue. Called when a tile is queued and when
// a download ends.
void TileFetcher::StartVolgende()
{
    while (actief_ < MaxGelijktijdig && !wachtrij_.empty()) {
        Verzoek verzoek = std::move(wachtrij_.front());
        wachtrij_.pop_front();
        // No mark to remove and nothing to redraw: the cache itself has been disposed of.
        if (verzoek.Cache->IsDisposed()) continue;
        // Queued before the server asked to wait.
        if (const auto tot = ServerWacht()) {
            WachtOpServer(verzoek, *tot);
            continue;
        }
        // Built when the download starts, so a tile queued before a change of server goes to the
        // new one.
        const auto adres = Adres(verzoek.Z, verzoek.X, verzoek.Y);
        if (!adres) {
            // A refused address was logged when the setting gave it.
            Mislukt(verzoek, "adres", "");
            continue;
        }
        QNetworkRequest vraag(QUrl(QString::fromStdString(*adres)));
        vraag.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(UserAgent));
        // HTTP/1.1, where the reply's read buffer holds the connection back.
        vraag.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        QNetworkReply* antwoord = netwerk_->get(vraag);
        // Limits what the reply holds unread; bytes reach Data only through the reads below, which
        // have their own limit.
        antwoord->setReadBufferSize(LeesbufferBytes);
        ++actief_;
        const auto download = std::make_shared<Download>(Download{std::move(verzoek), {}, false, {}, {}});
        // Gives the download up; `finished` follows at once.
        const auto geefOp = [antwoord, download](std::string soort, std::string regel) {
            // The first reason stands: a later timeout or size check does not overwrite it, and a
            // finished reply is not aborted.
            if (download->Afgebroken || antwoord->isFinished()) return;
            download->Afgebroken = true;
            download->Soort = std::move(soort);
            download->Regel = std::move(regel);
            // abort emits `finished` before it returns, so the fields Klaar reads must be filled
            // in by now.
            antwoord->abort();
        };
        const std::string zoom = Zoom(download->V.Z);
        // Refuses an oversized tile on its announced length, before its body is read.
        QObject::connect(antwoord, &QNetworkReply::metaDataChanged, antwoord, [antwoord, geefOp, zoom] {
            bool ok = false;
            const qint64 lengte = antwoord->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && lengte > static_cast<qint64>(TegelPng::MaxBytes))
                geefOp("groot", zoom + " mislukt: " + TeGroot + " (Content-Length: " + std::to_string(lengte) + ")");
        });
        // A chunked or endless body: read along and stop at the limit.
        QObject::connect(antwoord, &QNetworkReply::readyRead, antwoord, [antwoord, download, geefOp, zoom] {
            if (download->Afgebroken) return;
            // Reads at most one byte past the limit: a body of exactly MaxBytes passes, while one
            // more byte shows it is too large.
            download->Data += antwoord->read(static_cast<qint64>(TegelPng::MaxBytes) + 1 - download->Data.size());
            if (download->Data.size() > static_cast<qint64>(TegelPng::MaxBytes))
                geefOp("groot", zoom + " mislukt: " + TeGroot);
        });
        // The time limit of the whole request, however slowly the bytes come.
        auto* limiet = new QTimer(antwoord);
        limiet->setSingleShot(true);
        QObject::connect(limiet, &QTimer::timeout, antwoord, [geefOp, zoom, ms = opties_.TimeoutMs] {
            geefOp("tijd", zoom + " mislukt: geen volledig antwoord binnen " + Duur(ms));
        });
        QObject::connect(antwoord, &QNetworkReply::finished, limiet, &QTimer::stop);
        limiet->start(opties_.TimeoutMs);
        // context_ as receiver keeps this on the network thread. The slot is released first and
        // the queue continued last, after the tile has been dealt with.
        QObject::connect(antwoord, &QNetworkReply::finished, context_, [this, antwoord, download] {
            --actief_;
            Klaar(antwoord, *download);
            if (opties_.NaDownload) {
                opties_.NaDownload(Afloop{download->V.Z, download->V.X, download->V.Y, download->Data.size(),
                                          antwoord->readBufferSize(), download->Afgebroken});
            }
            // Deferred, because this code runs inside a signal of the reply itself.
            antwoord->deleteLater();
            StartVolgende();
        });
    }
}

// Judges a finished download. Each outcome ends in Mislukt, which sets a wait and removes the
// mark, or in storing the tile; an exception counts as a failure too.
void TileFetcher::Klaar(QNetworkReply* antwoord, Download& download)
{
    const Verzoek& verzoek = download.V;
    const auto [z, x, y] = std::tuple{verzoek.Z, verzoek.X, verzoek.Y};
    try {
        if (download.Afgebroken) {
            Mislukt(verzoek, download.Soort, download.Regel);
            return;
        }
        const QVariant statusWaarde = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = statusWaarde.isValid() ? statusWaarde.toInt() : 0;
        // Tested before error(), since Qt reports an HTTP error status there as well and the
        // status and Retry-After would be lost. Zero means no HTTP answer came, which the error
        // test below handles.
        if (status != 0 && (status < 200 || status > 299)) {
            const std::string reden =
                antwoord->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
            const auto retryAfter = RetryAfter(antwoord->rawHeader("Retry-After"), antwoord->rawHeader("Date"));
            // A 429 pauses all requests, for EersteWachttijd if it names no time. A 503 does so
            // only with a usable Retry-After; without one only this tile waits.
            if (status == 429 || (status == 503 && retryAfter.count() > 0))
                ServerVraagtTeWachten(status, retryAfter.count() > 0 ? retryAfter : EersteWachttijd);
            Mislukt(verzoek, "http:" + std::to_string(status),
                    Zoom(z) + " mislukt: HTTP-status " + std::to_string(status) + (reden.empty() ? "" : " " + reden),
                    retryAfter);
            return;
        }
        if (antwoord->error() != QNetworkReply::NoError) {
            Mislukt(verzoek, "net:" + std::to_string(static_cast<int>(antwoord->error())),
                    Zoom(z) + " mislukt: " + antwoord->errorString().toStdString());
            return;
        }
        // Bytes can still be unread when the reply finishes; they are added under the same limit.
        download.Data += antwoord->read(static_cast<qint64>(TegelPng::MaxBytes) + 1 - download.Data.size());
        if (download.Data.size() > static_cast<qint64>(TegelPng::MaxBytes)) {
            Mislukt(verzoek, "groot", Zoom(z) + " mislukt: " + TeGroot);
            return;
        }
        const QByteArray& data = download.Data;
        std::optional<std::string> soort;
        const QString kop = antwoord->header(QNetworkRequest::ContentTypeHeader).toString();
        // Only the media type counts: "image/png; charset=utf-8" becomes "image/png".
        if (!kop.isEmpty()) soort = kop.section(QLatin1Char(';'), 0, 0).trimmed().toStdString();
        if (TegelPng::MoetTegelAfkeuren(soort, Bytes(data))) {
            Mislukt(verzoek, "png:" + soort.value_or(""),
                    Zoom(z) + " was geen geldige PNG (Content-Type: " + soort.value_or("onbekend") +
                        ") — waarschijnlijk een captive portal of proxy-foutpagina. Niet gecachet.");
            return;
        }
        auto beeld = TegelPng::Decodeer(Bytes(data));
        if (!beeld) {
            Mislukt(verzoek, "decodeer",
                    Zoom(z) + " kon niet als afbeelding worden gedecodeerd (bron: netwerk). Niet gecachet.");
            return;
        }
        // Written only after the image decoded, so an error page does not end up in the disk
        // cache.
        if (opties_.Schijf) {
            const QByteArray cc = antwoord->rawHeader("Cache-Control"), exp = antwoord->rawHeader("Expires");
            const auto headers = TegelCacheHeaders::UitKoppen(Kop(cc, antwoord->hasRawHeader("Cache-Control")),
                                                              Kop(exp, antwoord->hasRawHeader("Expires")));
            const auto bytes = Bytes(data);
            opties_.Schijf->Schrijf(z, x, y, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), headers);
        }
        // The wait is cleared before the tile is stored and the map redrawn, so the redraw meets
        // no old wait.
        Gelukt(z, x, y);
        verzoek.Cache->Sla(z, x, y, std::move(*beeld));
        if (verzoek.Herteken) verzoek.Herteken();
    } catch (const std::exception& e) {
        Mislukt(verzoek, std::string("fout:") + e.what(), Zoom(z) + " mislukt: " + e.what());
    }
}

} // namespace vdv
