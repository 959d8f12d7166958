/*
 * Computes one life line in two rounds of parallel tasks. Bereken first runs the families, which
 * yield either finished milestones or rough candidates, and then refines each candidate into
 * milestones; the second round needs the first complete. Each task writes to a result slot of its
 * own, while the tasks share one stop source, so the caller's token and the first failure end the
 * work the same way. VoerUit runs both rounds and turns whatever went wrong into one exception.
 * FirdariaBlok and Geboortemoment are plain calculations without searches.
 */
#include "services/levenslijn/AstrologischeLevenslijn.h"

#include "core/base/Fouten.h"
#include "core/calculation/ComposietVertrouwen.h"
#include "core/interfaces/LevenslijnNietBeschikbaarException.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/ephemeris/ZoekWerkers.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/levenslijn/LevenslijnFamilies.h"
#include "services/levenslijn/LevenslijnZoektochten.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace vdv {

namespace {

using Z = LevenslijnZoektochten;
using F = LevenslijnFamilies;

constexpr int MaxJaren = 1000;

// The life line's own long-lived workers: their threads keep the ephemeris files they
// opened for every later life line (a thread started anew would open them again).
ZoekWerkers& Werkers()
{
    // Built on first use and shared by all life lines of the process; the language lets just one
    // thread construct it.
    static ZoekWerkers werkers;
    return werkers;
}

// Runs every task, at most `parallel` at once (on the calling thread one after the other
// for 1). The first failure stops the other tasks (through `stop`) and is thrown once all
// have ended; a stop that nobody's failure caused ends as GeannuleerdFout.
void VoerUit(const std::vector<std::function<void()>>& taken, int parallel, std::stop_source& stop)
{
    std::mutex slot;
    std::exception_ptr fout;
    // Catches whatever a task throws, so that nothing escapes into a worker thread. The failure is
    // stored before the stop is requested, and only the first is kept.
    const auto voer = [&](std::size_t i) {
        try {
            taken[i]();
        } catch (const GeannuleerdFout&) {
            // After a stop, a cancelled task merely answers that stop and is no failure of its
            // own. A cancellation that arrives without one is the cause, and is kept like an
            // error.
            if (!stop.stop_requested()) {
                std::lock_guard lock(slot);
                if (!fout) fout = std::current_exception();
            }
            stop.request_stop();
        } catch (...) {
            {
                std::lock_guard lock(slot);
                if (!fout) fout = std::current_exception();
            }
            stop.request_stop();
        }
    };

    const std::size_t n = taken.size();
    // Never more workers than tasks, and a parallel below 1 counts as 1. Without tasks the width
    // is 0, the plain loop does nothing, and the stop test at the end still applies.
    const std::size_t breedte = std::min<std::size_t>(n, static_cast<std::size_t>(std::max(parallel, 1)));
    if (breedte <= 1) {
        // A failure does not leave this loop: the remaining tasks are still called and depend on
        // their own checks of the token to end quickly.
        for (std::size_t i = 0; i < n; ++i) voer(i);
    } else {
        // Each worker takes the next task as it is free, so long and short tasks balance.
        std::atomic<std::size_t> volgende{0};
        Werkers().VoerUit(breedte, [&](std::size_t) {
            // fetch_add hands each index to one worker. The counter runs past n, as each worker
            // draws one number too many before it ends: 3 tasks on 2 workers leave it at 5.
            for (std::size_t i = volgende.fetch_add(1); i < n; i = volgende.fetch_add(1)) voer(i);
        });
    }
    // The stored failure has to come first: it also set the stop, so the other order would report
    // each error as a cancellation.
    if (fout) std::rethrow_exception(fout);
    if (stop.stop_requested()) throw GeannuleerdFout();
}

// The number of tasks to run at once: zero, a negative number or more than the standard worker
// count all mean that standard count. With a standard of 8, 0 and 12 both give 8, and 3 stays 3.
int Breedte(int maxParallelisme)
{
    const int kernen = static_cast<int>(ZoekWerkers::StandaardAantal());
    if (maxParallelisme < 1 || maxParallelisme > kernen) return kernen;
    return maxParallelisme;
}

// The refusal of a composite chart whose stored positions do not fit the settings asked
// for: it has no moment of its own, so nothing can be computed without them.
void ControleerComposiet(const Radix& radix, const LevenslijnVerzoek& v, ISternwaldLogger& logger)
{
    if (radix.Type != ChartType::Composiet) return;
    const ComposietVertrouwenReden reden =
        ComposietVertrouwen::BepaalReden(radix, v.Zodiac, v.Ayanamsa, v.ZodiacOffset);
    // Being trusted is not enough: positions, Ascendant and Midheaven must be stored too, because
    // the later steps have no moment to compute them from.
    if (reden == ComposietVertrouwenReden::Vertrouwd && radix.Posities && radix.Asc && radix.Mc) return;
    logger.Waarschuwing("[Levenslijn] Composietkaart niet vertrouwd (" + NaamOfGetal(reden) +
                        ") — Levenslijn is hiervoor niet beschikbaar (tijd/ruimte-middelpunt " +
                        Z::Datum(radix.GeboorteTijdUtc) + ", zie AstrologischeLevenslijn.BerekenAsync).");
    // GeenContext alone has a reason of its own; all other cases, a trusted chart that lacks an
    // angle among them, are reported as GeenGenererendMoment.
    throw LevenslijnNietBeschikbaarException(reden == ComposietVertrouwenReden::GeenContext
                                                 ? LevenslijnOnbeschikbaarReden::OngeverifieerdeContext
                                                 : LevenslijnOnbeschikbaarReden::GeenGenererendMoment);
}

} // namespace

AstrologischeLevenslijn::AstrologischeLevenslijn(std::shared_ptr<IEphemerisService> ephemeris,
                                                 std::shared_ptr<ISternwaldLogger> logger)
    : ephemeris_(std::move(ephemeris)), logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // Tests the member, since the parameter has been moved from and is null by now.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
}

DateTimeOffset AstrologischeLevenslijn::Geboortemoment(const Radix& radix)
{
    switch (radix.Type) {
    case ChartType::SecundaireProgressie:
    case ChartType::SolaireArc:
    case ChartType::PrimaireDirectie:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
        // The absolute value makes the sign irrelevant: DirectieWaarde 30 and -30 both go back 30
        // years from the stored moment.
        return Z::PlusJaren(radix.GeboorteTijdUtc, -std::fabs(radix.DirectieWaarde));
    default:
        return radix.GeboorteTijdUtc;
    }
}

std::vector<LevenslijnMijlpaal> AstrologischeLevenslijn::FirdariaBlok(const DateTimeOffset& geboorte,
                                                                      const DateTimeOffset& einde, double zonLengte,
                                                                      double ascendantLengte, double midhemelLengte,
                                                                      const std::optional<KaartHorizon>& horizon)
{
    struct Heerser {
        AstroPoint Planeet;
        int Jaren;
    };
    using P = AstroPoint;
    // The years of both sequences add up to 75. The night one has the same seven planets in the
    // same circle, entered at the Moon, with the nodes kept at the end.
    static constexpr Heerser Dag[] = {{P::Zon, 10}, {P::Venus, 8},     {P::Mercurius, 13},
                                      {P::Maan, 9}, {P::Saturnus, 11}, {P::Jupiter, 12},
                                      {P::Mars, 7}, {P::Knoop, 3},     {P::Zuidknoop, 2}};
    static constexpr Heerser Nacht[] = {{P::Maan, 9},       {P::Saturnus, 11}, {P::Jupiter, 12},
                                        {P::Mars, 7},       {P::Zon, 10},      {P::Venus, 8},
                                        {P::Mercurius, 13}, {P::Knoop, 3},     {P::Zuidknoop, 2}};
    const bool dag = DagNachtBepaling::IsDagkaart(zonLengte, ascendantLengte, midhemelLengte, horizon);
    const std::span<const Heerser> reeks = dag ? std::span<const Heerser>(Dag) : std::span<const Heerser>(Nacht);

    // The periods follow each other as on the time-lords screen: each its years of the time
    // lords' 365.2425 days, counted on from the previous one's end, so both screens date
    // every period alike.
    std::vector<LevenslijnMijlpaal> uit;
    DateTimeOffset start = geboorte;
    // The bound of 50 cycles covers 3750 years, far past the 1000 that Bereken allows, where the
    // last period falls in cycle 14; there the test of einde ends the loop.
    for (int cyclus = 1; cyclus <= 50; ++cyclus) {
        for (const Heerser& h : reeks) {
            // Judges the start alone: a period that begins on einde itself is listed, and one that
            // runs past it keeps its full length. For a day chart from 2000 up to 2020 this gives
            // the Sun (2000), Venus (2010) and Mercury (2018).
            if (start > einde) return uit;
            LevenslijnMijlpaal m;
            m.Datum = start;
            m.Type = MijlpaalType::FirdariaPeriode;
            m.Planeet = h.Planeet;
            m.Ordinaal = cyclus;
            m.LabelDuurJaren = h.Jaren;
            uit.push_back(std::move(m));
            start = start + TijdsheerTijd::Dagen(h.Jaren * TijdsheerTijd::JaarDagen);
        }
    }
    return uit;
}

std::vector<LevenslijnMijlpaal> AstrologischeLevenslijn::Bereken(const Radix& radix, const LevenslijnVerzoek& v,
                                                                 std::stop_token ct, const Voortgang& voortgang,
                                                                 std::vector<AstroPoint>* ontbrekend) const
{
    // Comes before all else, so a composite that is not trusted is refused whatever the number of
    // years.
    ControleerComposiet(radix, v, *logger_);
    // Zero is allowed and makes einde equal to the birth.
    if (v.AantalJaren < 0 || v.AantalJaren > MaxJaren)
        throw ArgumentBuitenBereikFout("Het aantal jaren moet tussen 0 en 1000 liggen.", "aantalJaren");
    if (ct.stop_requested()) throw GeannuleerdFout();

    // One stop for every search: the caller's, or the first failure of a search.
    std::stop_source stop;
    // Runs at once if ct is already stopped. Declared after stop, so it is destroyed first and
    // cannot touch a stop source that is gone.
    const std::stop_callback doorgeven(ct, [&stop] { stop.request_stop(); });
    const Z zoek(*ephemeris_, *logger_, v.Zodiac, v.Ayanamsa, v.ZodiacOffset, stop.get_token(), v.ElkeSampleVragen);
    const DateTimeOffset geboorte = Geboortemoment(radix);
    const DateTimeOffset einde = geboorte.AddYears(v.AantalJaren);
    const F families(zoek, radix, geboorte, einde, v.AantalJaren);
    const int breedte = Breedte(v.MaxParallelisme);

    // A family stopped by the token may end early with what it had (a loop of returns
    // breaks off); such a list is never reported, and the computation then throws.
    std::mutex meldSlot;
    // Called from inside a task, so an exception thrown by voortgang counts as a failure of that
    // task and stops the line. The lock is held during the call, so a slow receiver holds up the
    // other reporting tasks.
    const auto meld = [&](const std::vector<LevenslijnMijlpaal>& nieuw) {
        if (!voortgang || nieuw.empty()) return;
        std::lock_guard lock(meldSlot);
        if (!stop.stop_requested()) voortgang(nieuw);
    };

    // The families, each into a slot of its own; the milestone families report as they end.
    std::vector<std::function<void()>> taken;
    std::vector<std::vector<LevenslijnMijlpaal>> mijlpalen;
    std::vector<std::vector<MijlpaalKandidaat>> kandidaten;
    mijlpalen.reserve(16);
    kandidaten.reserve(16);
    // Slots are addressed by index, not by reference, and all of them are added before VoerUit
    // starts. No vector therefore grows under a running task, and since each task writes its own
    // element the results need no lock.
    const auto mijlpaalTaak = [&](std::function<std::vector<LevenslijnMijlpaal>()> werk) {
        const std::size_t i = mijlpalen.size();
        mijlpalen.emplace_back();
        taken.push_back([&, i, werk = std::move(werk)] {
            mijlpalen[i] = werk();
            meld(mijlpalen[i]);
        });
    };
    const auto kandidaatTaak = [&](std::function<std::vector<MijlpaalKandidaat>()> werk) {
        const std::size_t i = kandidaten.size();
        kandidaten.emplace_back();
        taken.push_back([&, i, werk = std::move(werk)] { kandidaten[i] = werk(); });
    };

    if (v.BerekenKern) {
        static constexpr AstroPoint punten[] = {AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,
                                                AstroPoint::Neptunus};
        // Fetched once, on the calling thread, for the four bodies whose families get their natal
        // longitude passed in. A body without one loses only its own families.
        const std::vector<PuntPositie> natal = zoek.HaalNatalePosities(radix, punten, geboorte);
        const std::optional<double> jupiter = families.NatalLengte(natal, AstroPoint::Jupiter);
        const std::optional<double> saturnus = families.NatalLengte(natal, AstroPoint::Saturnus);
        const std::optional<double> uranus = families.NatalLengte(natal, AstroPoint::Uranus);
        const std::optional<double> neptunus = families.NatalLengte(natal, AstroPoint::Neptunus);

        // The long scans first, so that they start while the short ones fill the other workers.
        mijlpaalTaak([&] { return families.Pluto(false); });
        mijlpaalTaak([&] { return families.Pluto(true); });
        // The longitude is captured by value: the tasks run after this block has ended, when
        // neptunus no longer exists.
        if (neptunus) mijlpaalTaak([&, n = *neptunus] { return families.Neptunus(n); });
        mijlpaalTaak([&] { return families.Chiron(); });
        using Fr = F::SaturnusKwadrantFractie;
        if (jupiter)
            kandidaatTaak([&, n = *jupiter] {
                return families.GeketendeReturns(AstroPoint::Jupiter, MijlpaalType::JupiterReturn, false, n,
                                                 F::JupiterPeriodeJaren);
            });
        if (saturnus) {
            const double n = *saturnus;
            kandidaatTaak([&, n] {
                return families.GeketendeReturns(AstroPoint::Saturnus, MijlpaalType::SaturnReturn, true, n,
                                                 F::SaturnusPeriodeJaren);
            });
            // The share of the period and the angle must agree: 0.25 sets the first estimate, 90
            // the longitude searched for.
            kandidaatTaak([&, n] {
                return families.SaturnusKwadrantReeks(MijlpaalType::SaturnKwadrant, Fr::Eerste, n, 0.25, 90);
            });
            kandidaatTaak([&, n] {
                return families.SaturnusKwadrantReeks(MijlpaalType::SaturnOppositie, Fr::Oppositie, n, 0.5, 180);
            });
            kandidaatTaak([&, n] {
                return families.SaturnusKwadrantReeks(MijlpaalType::SaturnKwadrant, Fr::Derde, n, 0.75, 270);
            });
        }
        if (uranus) {
            const double n = *uranus;
            kandidaatTaak([&, n] {
                return families.GeketendeReturns(AstroPoint::Uranus, MijlpaalType::UranusReturn, true, n,
                                                 F::UranusPeriodeJaren);
            });
            const auto enkel = [&, n](MijlpaalType type, std::int32_t ordinaal, double hoek) {
                // Copies the parameters of enkel, which are gone when the task runs. No candidate
                // means that the aspect is not due within reach of the span, and gives an empty
                // list.
                kandidaatTaak([&families, n, type, ordinaal, hoek] {
                    std::vector<MijlpaalKandidaat> een;
                    if (auto k = families.UranusKwadrant(type, ordinaal, n, hoek)) een.push_back(std::move(*k));
                    return een;
                });
            };
            enkel(MijlpaalType::UranusKwadrant, 1, 90);
            enkel(MijlpaalType::UranusOppositie, 0, 180);
            enkel(MijlpaalType::UranusKwadrant, 2, 270);
        }
    }
    if (v.BerekenNodaal) {
        const AstroPoint knoop = v.GebruikWareKnoop ? AstroPoint::NoordknoopWaar : AstroPoint::Knoop;
        mijlpaalTaak([&, knoop] { return families.Nodaal(knoop); });
    }
    if (v.InclNieuweEMaan && radix.Type != ChartType::Composiet)
        mijlpaalTaak([&] { return families.ProgressieveMaan(v.InclVierkanten); });
    if (v.InclZonneReturns || v.InclMaanReturns || v.ToonFirdaria)
        mijlpaalTaak([&] { return families.SolaarLunaar(v.InclZonneReturns, v.InclMaanReturns, v.ToonFirdaria); });

    VoerUit(taken, breedte, stop);

    // The candidates refined: their exact passages and their orb episode. An estimate is
    // left as it is.
    std::vector<const MijlpaalKandidaat*> alle;
    for (const auto& lijst : kandidaten)
        for (const MijlpaalKandidaat& k : lijst) alle.push_back(&k);
    std::vector<std::vector<LevenslijnMijlpaal>> verfijnd(alle.size());
    std::vector<std::function<void()>> verfijning;
    for (std::size_t i = 0; i < alle.size(); ++i)
        verfijning.push_back([&, i] {
            const MijlpaalKandidaat& k = *alle[i];
            std::optional<std::vector<DateTimeOffset>> doorgangen;
            std::optional<OrbPeriode> periode;
            // An estimate stands for a passage that was not found, so there is nothing to measure
            // around it.
            if (!k.IsGeschat) {
                doorgangen = zoek.BerekenExacteDoorgangen(k.Planeet, k.RuweDatum, k.DoelLongitude);
                periode = zoek.BerekenOrbEpisode(k.Planeet, k.RuweDatum, k.DoelLongitude);
            }
            verfijnd[i] = F::MaakMijlpalen(k, doorgangen, periode, einde);
            meld(verfijnd[i]);
        });
    VoerUit(verfijning, breedte, stop);

    // Reached only when both rounds succeeded: after an exception the caller's list is unchanged.
    if (ontbrekend) *ontbrekend = families.Ontbrekend();
    std::vector<LevenslijnMijlpaal> uit;
    for (const auto& lijst : mijlpalen) uit.insert(uit.end(), lijst.begin(), lijst.end());
    for (const auto& lijst : verfijnd) uit.insert(uit.end(), lijst.begin(), lijst.end());
    // The lists are joined in the order in which the tasks were set up, not finished, and the
    // stable sort keeps that order for equal dates, so the timing of the threads does not alter
    // the order.
    std::stable_sort(uit.begin(), uit.end(),
                     [](const LevenslijnMijlpaal& a, const LevenslijnMijlpaal& b) { return a.Datum < b.Datum; });
    return uit;
}

} // namespace vdv
