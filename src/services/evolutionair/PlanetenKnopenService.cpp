/*
 * Computes the ascending and descending nodes of a planet's orbit by handing each request as a
 * task to one worker thread, which makes the Swiss Ephemeris calls. A call packs its inputs into a
 * closure, queues it under slot_ and waits on a future; the worker takes tasks in order of arrival
 * and answers through the matching promise, with a value or an exception. The queue and the closed
 * flag share that one mutex. Closing refuses new tasks, lets the worker empty the queue and then
 * joins it.
 */
#include "services/evolutionair/PlanetenKnopenService.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/utilities/HoekWiskunde.h"
#include "core/values/ZodiacHelper.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwissEphFactory.h"
#include "services/ephemeris/SwissEphInstantie.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <future>
#include <swephexp.h>

namespace vdv {

namespace {

// How often a waiting caller looks at its stop token.
constexpr auto StopInterval = std::chrono::milliseconds(20);

Zodiac TekenVan(double lengte) noexcept
{
    return ZodiacHelper::TekenVan(lengte).value_or(Zodiac::Ram);
}

} // namespace

// One calculation handed to the thread: what it runs, whether its caller gave up, and
// the promise its caller waits on.
struct PlanetenKnopenService::Taak {
    std::function<std::optional<PlaneetKnoop>()> Werk;
    // Set by a caller that stopped waiting and read by the worker before it starts the task, both
    // outside slot_, hence atomic.
    std::atomic<bool> Opgegeven{false};
    std::promise<std::optional<PlaneetKnoop>> Uitkomst;
};

PlanetenKnopenService::PlanetenKnopenService(std::string epheMap, std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger))), pad_(SwissEphFactory::NormaliseerPad(epheMap))
{
    // The callbacks hold their own share of the logger and so do not depend on this object.
    auto l = logger_;
    instantie_ = SwissEphFactory::Create(
        pad_, [l](const std::string& bestand) { l->Waarschuwing("[SE-Knopen] " + bestand); },
        [l](const std::string& bestand) {
            l->Info("[SE-Knopen] " + bestand +
                    " (optioneel Delta-T-overschrijfbestand, ingebouwd Delta-T-model gebruikt)");
        });
    // Started last, because Werk uses the instance, the mutex and the queue at once; draad_ is
    // also the last member declared, so the others exist by now.
    draad_ = std::thread([this] { Werk(); });
}

PlanetenKnopenService::~PlanetenKnopenService()
{
    Sluit();
}

void PlanetenKnopenService::Sluit()
{
    {
        std::lock_guard lock(slot_);
        if (gesloten_) return;
        gesloten_ = true;
    }
    wacht_.notify_all();
    // Joined outside the lock: the worker needs slot_ to take its remaining tasks, so holding it
    // here would deadlock.
    if (draad_.joinable()) draad_.join();
}

void PlanetenKnopenService::Werk()
{
    instantie_->Activeer();
    for (;;) {
        std::shared_ptr<Taak> taak;
        {
            std::unique_lock lock(slot_);
            wacht_.wait(lock, [&] { return gesloten_ || !rij_.empty(); });
            if (rij_.empty()) break; // closed, nothing left
            taak = std::move(rij_.front());
            rij_.pop_front();
        }
        if (taak->Opgegeven.load()) {
            taak->Uitkomst.set_exception(std::make_exception_ptr(GeannuleerdFout()));
            continue;
        }
        try {
            taak->Uitkomst.set_value(taak->Werk());
        } catch (...) {
            // A failing calculation reaches its own caller through get(), and the thread lives on
            // for the next task.
            taak->Uitkomst.set_exception(std::current_exception());
        }
    }
    // Closing: the files this thread opened are released with its library state.
    instantie_->Deactiveer();
    SwissEphInstantie::SluitVrijeDraadToestand();
}

std::optional<PlaneetKnoop> PlanetenKnopenService::Voer(const std::shared_ptr<Taak>& taak, const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    std::future<std::optional<PlaneetKnoop>> uitkomst = taak->Uitkomst.get_future();
    {
        std::lock_guard lock(slot_);
        // Checked under the same lock as the push: a task accepted here is queued before the
        // worker can find the queue both closed and empty, so it is still handled during a close.
        if (gesloten_) throw OngeldigeBewerkingFout("De planeetknopen-service is gesloten.");
        rij_.push_back(taak);
    }
    wacht_.notify_one();
    while (uitkomst.wait_for(StopInterval) != std::future_status::ready) {
        if (ct.stop_requested()) {
            // Not yet started: the thread skips it. Already running (microseconds): its
            // answer is dropped.
            taak->Opgegeven.store(true);
            throw GeannuleerdFout();
        }
    }
    return uitkomst.get(); // rethrows a failure of the calculation
}

std::optional<PlaneetKnoop> PlanetenKnopenService::Bereken(const DateTimeOffset& moment, AstroPoint planeet,
                                                           int methode, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                           std::stop_token ct, double zodiacOffset)
{
    const int waarde = AlsGetal(planeet);
    if (waarde < AlsGetal(AstroPoint::Mercurius) || waarde > AlsGetal(AstroPoint::Pluto)) return std::nullopt;
    if (planeet == AstroPoint::Pluto && methode == MethodeGemiddeld) methode = MethodePluto;
    const std::optional<int> lichaam = PointCatalog::SwissEphNummers(planeet);
    if (!lichaam) return std::nullopt;
    const double jd = HoekWiskunde::NaarJulianDag(moment);
    const bool siderisch = zodiac == ZodiacSystem::Siderisch;

    auto taak = std::make_shared<Taak>();
    // Captured by value, since a caller that gives up leaves Bereken while the task may still be
    // queued or running.
    taak->Werk = [=, this]() -> std::optional<PlaneetKnoop> {
        // Set before each sidereal calculation, as the mode stays in the instance and an earlier
        // task may have used another ayanamsa.
        if (siderisch) instantie_->ZetSiderischeModus(EphemerisService::SiderischeModus(ayanamsa));
        double op[6] = {};
        double neer[6] = {};
        double perihelium[6] = {};
        double aphelium[6] = {};
        char fout[AS_MAXCH] = {};
        const int r = swe_nod_aps_ut(jd, *lichaam, siderisch ? VlaggenSiderisch : VlaggenTropisch, methode, op, neer,
                                     perihelium, aphelium, fout);
        // The library can fill this text and still return a result, so it is passed on whatever r
        // is.
        if (fout[0] != '\0') instantie_->MeldOntbrekendeBestanden(fout);
        if (r < 0) {
            logger_->Waarschuwing("[SE-Knopen] swe_nod_aps_ut mislukt voor " + NaamOfGetal(planeet) + ": " + fout);
            return std::nullopt;
        }
        PlaneetKnoop k;
        k.Planeet = planeet;
        // Node 355 with offset 10 sums to 725 and folds to 5; the added 360 keeps a small negative
        // offset from giving a negative longitude.
        k.AscendingNodeLongitude = siderisch ? std::fmod(op[0] + zodiacOffset + 360.0, 360.0) : op[0];
        k.DescendingNodeLongitude = siderisch ? std::fmod(neer[0] + zodiacOffset + 360.0, 360.0) : neer[0];
        k.AscendingTeken = TekenVan(k.AscendingNodeLongitude);
        k.DescendingTeken = TekenVan(k.DescendingNodeLongitude);
        return k;
    };
    return Voer(taak, ct);
}

std::vector<PlaneetKnoop> PlanetenKnopenService::BerekenMeerdere(const DateTimeOffset& moment,
                                                                 std::span<const AstroPoint> planeten,
                                                                 ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                 std::stop_token ct, double zodiacOffset)
{
    std::vector<PlaneetKnoop> uit;
    for (AstroPoint p : planeten)
        if (std::optional<PlaneetKnoop> k = Bereken(moment, p, MethodeGemiddeld, zodiac, ayanamsa, ct, zodiacOffset))
            uit.push_back(*k);
    return uit;
}

} // namespace vdv
