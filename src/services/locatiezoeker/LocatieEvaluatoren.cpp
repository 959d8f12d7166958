/*
 * Finds the moments at which the Sun or the Moon returns to its natal longitude in a given year,
 * and has the places scored for each moment. NataleDoelLongitude supplies the target longitude,
 * the ephemeris turns it into one solar moment or a series of lunar ones, and
 * DiscepoloLocatieScorer judges the places. The solar search passes scores straight to its
 * receiver; the lunar search keeps a limited best list per return and delivers it when that return
 * is done. A composite chart that is not trusted ends in an exception, whereas an ordinary chart
 * without a return gives an outcome value.
 */
#include "services/locatiezoeker/LocatieEvaluatoren.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/calculation/ComposietVertrouwen.h"
#include "core/calculation/LocatieZoekerNietBeschikbaarException.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace vdv {

namespace {

std::string Datum(const Radix& radix)
{
    return FormatteerDatum(radix.GeboorteTijdUtc, "yyyy-MM-dd", Cultuur::Invariant());
}

// Guarantees a usable logger, so the evaluators can dereference theirs without a check. The empty
// deleter is needed because the null logger is a shared instance that the pointer does not own.
std::shared_ptr<ISternwaldLogger> OfNull(std::shared_ptr<ISternwaldLogger> logger)
{
    if (logger) return logger;
    return std::shared_ptr<ISternwaldLogger>(&NullSternwaldLogger::Instance(), [](ISternwaldLogger*) {});
}

LocatieZoekerOnbeschikbaarReden AlsZoekerReden(ComposietVertrouwenReden reden)
{
    return reden == ComposietVertrouwenReden::GeenContext ? LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext
                                                          : LocatieZoekerOnbeschikbaarReden::GeenGenererendMoment;
}

} // namespace

// An ordinary chart has the point calculated at its birth moment; a composite uses the longitude
// stored in the chart, and only after its context is trusted. Empty means there is no target,
// which callers must handle before they search for a return.
std::optional<double> NataleDoelLongitude(const Radix& radix, AstroPoint punt, IEphemerisService& ephemeris,
                                          ISternwaldLogger& logger, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                          double zodiacOffset, std::stop_token ct)
{
    if (radix.Type != ChartType::Composiet) {
        const std::array<AstroPoint, 1> punten = {punt};
        const auto posities =
            ephemeris.CalculatePositions(radix.GeboorteTijdUtc, punten, zodiac, ayanamsa, zodiacOffset, std::move(ct));
        // front() on an empty list would be undefined behaviour, so a calculation without a result
        // becomes an empty longitude first.
        if (posities.empty()) return std::nullopt;
        return posities.front().Longitude;
    }
    const auto reden = ComposietVertrouwen::BepaalReden(radix, zodiac, ayanamsa, zodiacOffset);
    if (reden != ComposietVertrouwenReden::Vertrouwd) {
        logger.Waarschuwing("[Astrocartografie] Composietkaart niet vertrouwd (" + NaamOfGetal(reden) +
                            ", tijd/ruimte-middelpunt " + Datum(radix) + ") — geen natale " + NaamOfGetal(punt) +
                            " beschikbaar voor een SR/LR-zoektocht.");
        return std::nullopt;
    }
    PuntPositie p;
    // The has_value test must come first, since the lookup dereferences the stored positions; p is
    // read only after the lookup succeeds.
    if (radix.Posities.has_value() && PuntPositieExtensions::TryFindByPunt(*radix.Posities, punt, p))
        return p.Longitude;
    logger.Waarschuwing("[Astrocartografie] Vertrouwde composietkaart mist opgeslagen " + NaamOfGetal(punt) +
                        " — geen natale lengte beschikbaar voor een SR/LR-zoektocht.");
    return std::nullopt;
}

namespace {

// The order of the kept scores: the higher total first, of equal totals the one that came first.
struct Beter {
    // True when a ranks before b. Used as the heap's ordering this puts the worst kept score at
    // the front: of totals 9, 4 and 7 the front is 4. The sequence number settles equal totals, so
    // the order never depends on how the heap is laid out.
    template <class T> bool operator()(const T& a, const T& b) const
    {
        if (a.Score.TotaalScore != b.Score.TotaalScore) return a.Score.TotaalScore > b.Score.TotaalScore;
        return a.Volgnummer < b.Volgnummer;
    }
};

} // namespace

// Keeps the best scores in a heap of bounded size, so memory does not grow with the number of
// places. With size 2 and totals 5, 3, 3, 8, the second 3 is dropped and the 8 replaces the first
// 3, leaving 8 and 5.
void BesteLocaties::Voeg(const LocatieScore& score)
{
    // With size 0 an empty heap would already count as full, and front() below would read an
    // element that is not there.
    if (grootte_ == 0) return;
    const std::size_t volgnummer = volgnummer_++;
    // A later score with the total of the worst kept one comes after it, so it does not beat it.
    if (heap_.size() == grootte_) {
        if (heap_.front().Score.TotaalScore >= score.TotaalScore) return;
        // pop_heap moves the worst score to the back, where it is overwritten; the push_heap below
        // then puts the new one in its place. The vector is not a valid heap between these two
        // calls.
        std::pop_heap(heap_.begin(), heap_.end(), Beter{});
        heap_.back() = Gehouden{volgnummer, score};
    } else {
        heap_.push_back(Gehouden{volgnummer, score});
    }
    std::push_heap(heap_.begin(), heap_.end(), Beter{});
    gewijzigd_ = true;
}

// Sorts only when something was added since the last call. It rewrites the stored list although it
// is const, so it is not a plain read for a second thread, and the contents behind an earlier
// reference change after new scores.
const std::vector<LocatieScore>& BesteLocaties::Scores() const
{
    if (gewijzigd_) {
        // Sorting pointers leaves the heap untouched, so more scores can be added afterwards, and
        // each score is copied just once, in its final order.
        std::vector<const Gehouden*> volgorde;
        volgorde.reserve(heap_.size());
        for (const Gehouden& g : heap_) volgorde.push_back(&g);
        std::sort(volgorde.begin(), volgorde.end(),
                  [](const Gehouden* a, const Gehouden* b) { return Beter{}(*a, *b); });
        geordend_.clear();
        geordend_.reserve(volgorde.size());
        for (const Gehouden* g : volgorde) geordend_.push_back(g->Score);
        gewijzigd_ = false;
    }
    return geordend_;
}

// ---- Solar ---------------------------------------------------------------------------

SolaarLocatieEvaluator::SolaarLocatieEvaluator(std::shared_ptr<IEphemerisService> ephemeris,
                                               std::shared_ptr<IGeoService> geo,
                                               std::shared_ptr<ISternwaldLogger> logger, PlaatsVerdeler verdeler)
    : ephemeris_(std::move(ephemeris)), geo_(std::move(geo)), logger_(OfNull(std::move(logger))),
      verdeler_(std::move(verdeler))
{
}

LocatieZoekVerloop SolaarLocatieEvaluator::Zoek(const Radix& radix, int jaar, SolaarThema thema,
                                                HouseSystem huizenSysteem, int minInwoners,
                                                const DiscepoloLocatieScorer::Voortgang& voortgang,
                                                const DiscepoloLocatieScorer::ScoreOntvanger& ontvanger,
                                                ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                std::stop_token ct) const
{
    // The moment's own warnings stay out of this search's log, as the map's do.
    std::optional<DateTimeOffset> moment;
    if (const auto doel = NataleDoelLongitude(radix, AstroPoint::Zon, *ephemeris_, NullSternwaldLogger::Instance(),
                                              zodiac, ayanamsa, zodiacOffset, ct))
        moment = ephemeris_->FindReturn(AstroPoint::Zon, *doel, DateTimeOffset(jaar, 1, 1, 0, 0, 0, TimeSpan::Zero()),
                                        zodiac, ayanamsa, zodiacOffset, ct);
    if (!moment) {
        if (radix.Type == ChartType::Composiet) {
            const auto reden = ComposietVertrouwen::BepaalReden(radix, zodiac, ayanamsa, zodiacOffset);
            // The target lookup reports only that there is none, so the reason is determined again
            // here. A trusted composite without a moment falls through to the ordinary outcome
            // below.
            if (reden != ComposietVertrouwenReden::Vertrouwd)
                throw LocatieZoekerNietBeschikbaarException(AlsZoekerReden(reden));
        }
        logger_->Waarschuwing("[Discepolo][SR] SR-moment niet gevonden voor radix " + std::to_string(radix.Id) +
                              ", jaar " + std::to_string(jaar));
        return {LocatieZoekUitkomst::GeenReturnGevonden, 0, 0, std::nullopt, {}};
    }
    return DiscepoloLocatieScorer::Zoek(radix, *moment, 0, thema, huizenSysteem, minInwoners, *geo_, *ephemeris_,
                                        *logger_, voortgang, ontvanger, zodiac, ayanamsa, zodiacOffset, ct, verdeler_);
}

// ---- Lunar ---------------------------------------------------------------------------

LunaarLocatieEvaluator::LunaarLocatieEvaluator(std::shared_ptr<IEphemerisService> ephemeris,
                                               std::shared_ptr<IGeoService> geo,
                                               std::shared_ptr<ISternwaldLogger> logger, PlaatsVerdeler verdeler)
    : ephemeris_(std::move(ephemeris)), geo_(std::move(geo)), logger_(OfNull(std::move(logger))),
      verdeler_(std::move(verdeler))
{
}

// Lists the lunar returns of one calendar year in order of time. For an ordinary chart without a
// natal Moon the list is empty; for a composite without one it throws.
std::vector<DateTimeOffset> LunaarLocatieEvaluator::BerekenLrMomenten(const Radix& radix, int jaar, ZodiacSystem zodiac,
                                                                      Ayanamsa ayanamsa, std::stop_token ct,
                                                                      double zodiacOffset) const
{
    const auto doel =
        NataleDoelLongitude(radix, AstroPoint::Maan, *ephemeris_, *logger_, zodiac, ayanamsa, zodiacOffset, ct);
    if (!doel) {
        if (radix.Type == ChartType::Composiet)
            throw LocatieZoekerNietBeschikbaarException(
                AlsZoekerReden(ComposietVertrouwen::BepaalReden(radix, zodiac, ayanamsa, zodiacOffset)));
        return {};
    }
    std::vector<DateTimeOffset> momenten;
    // Starts on 30 November of the year before, more than one lunar month ahead, so a return in
    // the first days of January is not missed.
    DateTimeOffset start = DateTimeOffset(jaar, 1, 1, 0, 0, 0, TimeSpan::Zero()).AddDays(-32);
    for (;;) {
        if (ct.stop_requested()) throw GeannuleerdFout();
        const auto m = ephemeris_->FindReturn(AstroPoint::Maan, *doel, start, zodiac, ayanamsa, zodiacOffset, ct);
        if (!m) break;
        // The year is decided in UTC: a return at 23:30 UTC on 31 December belongs to the old
        // year, whatever a local clock shows.
        const int mJaar = m->ToUniversalTime().Year();
        if (mJaar > jaar) break;
        if (mJaar == jaar) momenten.push_back(*m);
        // A lunar return takes about 27.3 days, so 25 days on lies past the one found and before
        // the next. A return on 3 January restarts the search on 28 January, ahead of the one
        // around the 30th. Returns of the previous year are not kept but do move the start.
        start = m->AddDays(25);
    }
    return momenten;
}

// Handles the returns one after another and delivers each result at once, so a stop halfway leaves
// the earlier returns already with the receiver.
LunaarZoekVerloop LunaarLocatieEvaluator::ZoekJaar(const Radix& radix, int jaar, SolaarThema thema,
                                                   HouseSystem huizenSysteem, int minInwoners, int topPerReturn,
                                                   const Voortgang& voortgang, const ResultaatOntvanger& ontvanger,
                                                   ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                   std::stop_token ct) const
{
    const std::vector<DateTimeOffset> momenten = BerekenLrMomenten(radix, jaar, zodiac, ayanamsa, ct, zodiacOffset);
    const int aantal = static_cast<int>(momenten.size());
    if (aantal == 0) {
        logger_->Waarschuwing("[Discepolo][LR] Geen lunaar-returns gevonden voor radix " + std::to_string(radix.Id) +
                              ", jaar " + std::to_string(jaar));
        return {LocatieZoekUitkomst::GeenReturnGevonden, 0, {}};
    }
    logger_->Info("[Discepolo][LR] " + std::to_string(aantal) + " lunaar-returns voor jaar " + std::to_string(jaar));

    // Every return judges the same places: they are read once, by the first.
    DiscepoloLocatieScorer::Plaatsen plaatsen;
    for (int k = 1; k <= aantal; ++k) {
        if (ct.stop_requested()) throw GeannuleerdFout();
        const DateTimeOffset& m = momenten[static_cast<std::size_t>(k - 1)];
        logger_->Info("[Discepolo][LR] Return " + std::to_string(k) + "/" + std::to_string(aantal) + ": " +
                      FormatteerDatum(m.ToUniversalTime(), "u", Cultuur::Invariant()));
        // A new list per return, so places compete only within the same return and the sequence
        // numbers start afresh.
        BesteLocaties beste(topPerReturn);
        const auto verloop = DiscepoloLocatieScorer::Zoek(
            radix, m, 1, thema, huizenSysteem, minInwoners, *geo_, *ephemeris_, *logger_,
            [&](int verwerkt, int totaal) {
                if (voortgang) voortgang(k, aantal, verwerkt, totaal);
            },
            [&](const LocatieScore& s) { beste.Voeg(s); }, zodiac, ayanamsa, zodiacOffset, ct, verdeler_, &plaatsen);
        // The natal points and the places database are the same for every return.
        if (verloop.Uitkomst != LocatieZoekUitkomst::Voltooid)
            return {verloop.Uitkomst, aantal, verloop.OntbrekendePunten};
        // The scores are copied into the result, as the list itself ends with this pass of the
        // loop.
        if (ontvanger) ontvanger(LunaarReturnResultaat{k, m.ToUniversalTime(), Lijst<LocatieScore>(beste.Scores())});
    }
    return {LocatieZoekUitkomst::Voltooid, aantal, {}};
}

} // namespace vdv
