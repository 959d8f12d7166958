/*
 * Finds the milestones of each life line family by driving the searches of LevenslijnZoektochten
 * with expected ages and target longitudes. The families of Jupiter, Saturn and Uranus return
 * rough candidates, which MaakMijlpalen turns into dated rows once their passages and orb period
 * are known; the others deliver finished rows themselves. Families may run at the same time on one
 * object: birth, end and chart are only read, and the list of points without a natal longitude is
 * guarded by slot_. Rows dated after the end of the span are dropped.
 */
#include "services/levenslijn/LevenslijnFamilies.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/values/GeoLocation.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace vdv {

namespace {

using Z = LevenslijnZoektochten;

constexpr std::int64_t SaturnusStapTicks = 9'295'723'715'385'600;      // 29.457 years of 365.2422 days
constexpr std::int64_t NeptunusTerugvalTicks = 13'001'453'544'960'001; // 41.2 years
constexpr std::int64_t ChironTerugvalTicks = 15'999'361'522'560'002;   // 50.7 years
// Years per degree at mean speed, so an angle of 180 comes out at half the period.
constexpr double UranusLeeftijdVanafHoek = LevenslijnFamilies::UranusPeriodeJaren / 360.0;

const char* FractieWoord(LevenslijnFamilies::SaturnusKwadrantFractie fractie)
{
    switch (fractie) {
    case LevenslijnFamilies::SaturnusKwadrantFractie::Eerste:
        return "eerste";
    case LevenslijnFamilies::SaturnusKwadrantFractie::Oppositie:
        return "oppositie";
    case LevenslijnFamilies::SaturnusKwadrantFractie::Derde:
        return "derde";
    }
    // Stands outside the switch, so that it catches a value that is no member of the enum.
    throw ArgumentBuitenBereikFout("Onbekende SaturnusKwadrantFractie", "fractie");
}

bool NaEinde(const DateTimeOffset& moment, const DateTimeOffset& einde)
{
    // Strict: a moment equal to the end still belongs to the line.
    return moment > einde;
}

std::string Leeftijd1(double jaren)
{
    return FormatteerGetal(jaren, "F1", Cultuur::Huidig());
}

LevenslijnMijlpaal Mijlpaal(const DateTimeOffset& datum, MijlpaalType type, AstroPoint planeet, bool geschat)
{
    LevenslijnMijlpaal m;
    m.Datum = datum;
    m.Type = type;
    m.Planeet = planeet;
    m.IsGeschat = geschat;
    return m;
}

// Marks several passages only when MeerdereOfNull leaves a list over; otherwise the milestone
// keeps the ExacteDoorgangen it had.
void ZetDoorgangen(LevenslijnMijlpaal& m, std::optional<std::vector<DateTimeOffset>> doorgangen)
{
    doorgangen = Z::MeerdereOfNull(std::move(doorgangen));
    m.HeeftMeerdereDoorgangen = doorgangen.has_value();
    if (doorgangen) m.ExacteDoorgangen = Lijst<DateTimeOffset>(std::move(*doorgangen));
}

} // namespace

// Rounds to the nearest whole year, a tie going to the even one: 14.73 gives 15, 28.5 gives 28 and
// 29.5 gives 30. It always returns a value; the optional fits BerekenLabelLeeftijd, which it
// serves.
std::optional<std::int32_t> LevenslijnFamilies::AfgerondeLeeftijd(const DateTimeOffset& moment) const
{
    const double jaren = Z::JarenTussen(geboorte_, moment);
    double heel = std::floor(jaren);
    const double rest = jaren - heel;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(heel, 2.0) != 0.0)) heel += 1.0;
    return static_cast<std::int32_t>(heel);
}

// Completed years: the cast cuts the fraction off, so 41.9 stays 41, where AfgerondeLeeftijd would
// give 42.
std::int32_t LevenslijnFamilies::Leeftijd(const DateTimeOffset& moment) const
{
    return static_cast<std::int32_t>(Z::JarenTussen(geboorte_, moment));
}

std::string LevenslijnFamilies::NatalContext() const
{
    return "natal, geboorte " + Z::Datum(geboorte_);
}

// Looks the longitude up, and remembers the point when there is none, so that Ontbrekend can
// report it. The caller then leaves its family out or falls back on an estimate.
std::optional<double> LevenslijnFamilies::NatalLengte(std::span<const PuntPositie> posities, AstroPoint punt) const
{
    const std::optional<double> lengte = zoek_.ProbeerLongitude(posities, punt, NatalContext());
    if (!lengte) {
        // Families on several threads can come here at once. Pluto alone is asked for by two
        // tasks, and the search through the list keeps it from being entered twice.
        std::lock_guard lock(slot_);
        if (std::find(ontbrekend_.begin(), ontbrekend_.end(), punt) == ontbrekend_.end()) ontbrekend_.push_back(punt);
    }
    return lengte;
}

std::vector<AstroPoint> LevenslijnFamilies::Ontbrekend() const
{
    // The copy is made under the lock. The list is complete only when the families have ended, and
    // its order can follow the timing of the threads.
    std::lock_guard lock(slot_);
    return ontbrekend_;
}

// Chains the returns of one body: each is searched one mean period after the one found before, so
// deviations do not add up over the cycles. With a period of 29.457 years and a first return at
// 29.2, the next is expected at 58.657. The chain ends with the span, or at a search that makes no
// progress.
std::vector<MijlpaalKandidaat> LevenslijnFamilies::GeketendeReturns(AstroPoint lichaam, MijlpaalType type,
                                                                    bool metLeeftijd, double natal,
                                                                    double periodeJaren) const
{
    std::vector<MijlpaalKandidaat> uit;
    DateTimeOffset anker = geboorte_;
    for (std::int32_t n = 1;; ++n) {
        zoek_.ControleerAnnulering();
        if (NaEinde(anker, einde_)) break;
        const DateTimeOffset schatting = Z::PlusJaren(anker, periodeJaren);
        // Looks KetenVooruitblikDagen past the end, since the passage, or its entry into orb, can
        // come before the estimate. A candidate that still proves too late is dropped by
        // MaakMijlpalen.
        if (NaEinde(Z::PlusDagen(schatting, -Z::KetenVooruitblikDagen), einde_)) break;
        const Z::Terugkeer r = zoek_.BerekenReturnMetTerugval(lichaam, schatting, natal, periodeJaren);
        // Each round has to move forward. Without this test, a search that returned the previous
        // moment would get the same estimate again and the loop would not end.
        if (!(r.Moment > anker)) {
            zoek_.Logger().Waarschuwing("[Levenslijn] BerekenGeketendeReturnsAsync voor " + NaamOfGetal(lichaam) +
                                        ": gevonden datum " + Z::Datum(r.Moment) + " ligt niet ná de vorige anker " +
                                        Z::Datum(anker) + " — zoektocht komt niet vooruit, lus afgebroken.");
            break;
        }
        // An estimated moment serves as anchor as well, so one return that was not found does not
        // end the chain.
        anker = r.Moment;
        MijlpaalKandidaat k{lichaam, natal, r.Moment, r.IsGeschat, type, n, {}};
        // Captures this, so the candidate must not outlive the LevenslijnFamilies object. The age
        // is computed later because the date of the row can still move to the orb entry.
        if (metLeeftijd) k.BerekenLabelLeeftijd = [this](const DateTimeOffset& m) { return AfgerondeLeeftijd(m); };
        uit.push_back(std::move(k));
    }
    return uit;
}

// One Saturn series: a fixed angle from the natal place, met once per revolution. With a period of
// 29.457 years the first meeting is expected at about 7.4 years for a share of 0.25, and each
// later one a full period after the one found before.
std::vector<MijlpaalKandidaat> LevenslijnFamilies::SaturnusKwadrantReeks(MijlpaalType type,
                                                                         SaturnusKwadrantFractie fractie, double natal,
                                                                         double deelVanPeriode, double hoek) const
{
    // Wraps past 360: natal 300 with an angle of 90 gives 30.
    const double doel = std::fmod(natal + hoek, 360.0);
    const bool afnemend = fractie == SaturnusKwadrantFractie::Derde;
    std::vector<MijlpaalKandidaat> uit;
    DateTimeOffset vorige = geboorte_;
    DateTimeOffset verwacht = Z::PlusJaren(geboorte_, deelVanPeriode * SaturnusPeriodeJaren);
    for (std::int32_t k = 1;; ++k) {
        zoek_.ControleerAnnulering();
        if (NaEinde(Z::PlusDagen(verwacht, -Z::KetenVooruitblikDagen), einde_)) break;
        const Z::Terugkeer r =
            zoek_.BerekenReturnMetTerugval(AstroPoint::Saturnus, verwacht, doel, SaturnusPeriodeJaren);
        if (!(r.Moment > vorige)) {
            zoek_.Logger().Waarschuwing(std::string("[Levenslijn] Saturnus-kwadrantreeks (") + FractieWoord(fractie) +
                                        "): gevonden datum " + Z::Datum(r.Moment) + " ligt niet ná de vorige " +
                                        Z::Datum(vorige) + " — zoektocht komt niet vooruit, lus afgebroken.");
            break;
        }
        vorige = r.Moment;
        verwacht = r.Moment + TimeSpan(SaturnusStapTicks);
        // The first and the third square share the type SaturnKwadrant; the sign of the ordinal
        // tells them apart, -2 being the third square of the second round.
        uit.push_back({AstroPoint::Saturnus, doel, r.Moment, r.IsGeschat, type, afnemend ? -k : k,
                       [this](const DateTimeOffset& m) { return AfgerondeLeeftijd(m); }});
    }
    return uit;
}

// Gives at most one candidate, expected at the age that belongs to the angle: 90 degrees is a
// quarter of the period. There is none when that date lies further past the end than the
// look-ahead. The empty last field leaves the milestone without an age label.
std::optional<MijlpaalKandidaat> LevenslijnFamilies::UranusKwadrant(MijlpaalType type, std::int32_t ordinaal,
                                                                    double natal, double hoek) const
{
    if (NaEinde(geboorte_, einde_)) return std::nullopt;
    const DateTimeOffset verwacht = Z::PlusJaren(geboorte_, hoek * UranusLeeftijdVanafHoek);
    if (NaEinde(Z::PlusDagen(verwacht, -Z::KetenVooruitblikDagen), einde_)) return std::nullopt;
    const double doel = std::fmod(natal + hoek, 360.0);
    const Z::Terugkeer r = zoek_.BerekenReturnMetTerugval(AstroPoint::Uranus, verwacht, doel, UranusPeriodeJaren);
    return MijlpaalKandidaat{AstroPoint::Uranus, doel, r.Moment, r.IsGeschat, type, ordinaal, {}};
}

// Turns an orb period into rows for Neptune and Pluto. A short one gives a single row at the
// entry, without period dates; from MinPeriodeMetEindeDagen on, that row carries both dates and
// the exit gets a row of its own. A row counts as estimated when its side of the period was cut
// off.
void LevenslijnFamilies::VanPeriode(std::vector<LevenslijnMijlpaal>& uit, AstroPoint lichaam, double natal, double hoek,
                                    const OrbPeriode& periode, MijlpaalType beginType, MijlpaalType eindeType) const
{
    std::vector<DateTimeOffset> doorgangen =
        zoek_.BerekenDoorgangenMetDisambiguatie(lichaam, natal, hoek, periode.Begin, periode.Einde);
    zoek_.ControleerAnnulering();
    const bool lang = (periode.Einde - periode.Begin).TotalDays() >= MinPeriodeMetEindeDagen;
    if (!NaEinde(periode.Begin, einde_)) {
        LevenslijnMijlpaal m = Mijlpaal(periode.Begin, beginType, lichaam, periode.BeginAfgekapt);
        ZetDoorgangen(m, std::move(doorgangen));
        if (lang) {
            m.PeriodeBegin = periode.Begin;
            m.PeriodeEinde = periode.Einde;
        }
        m.LabelLeeftijd = Leeftijd(periode.Begin);
        uit.push_back(std::move(m));
    }
    // Tested apart from the entry: a period that begins within the span and ends after it keeps
    // its first row, with PeriodeEinde beyond the span, and loses only the second.
    if (lang && !NaEinde(periode.Einde, einde_)) {
        LevenslijnMijlpaal m = Mijlpaal(periode.Einde, eindeType, lichaam, periode.EindeAfgekapt);
        m.LabelLeeftijd = Leeftijd(periode.Einde);
        uit.push_back(std::move(m));
    }
}

std::vector<LevenslijnMijlpaal> LevenslijnFamilies::Neptunus(double natal) const
{
    std::vector<LevenslijnMijlpaal> uit;
    // The window runs from 28 to 54 years after birth, on both sides of the mean of 41.2.
    const std::optional<OrbPeriode> periode =
        zoek_.BerekenTransitAspectPeriode(AstroPoint::Neptunus, geboorte_, natal, 90.0, 28.0, 54.0, 1.0);
    // The check for a stop comes first: a search cut short may come back empty, and would
    // otherwise be logged as not found and replaced by the fallback date.
    zoek_.ControleerAnnulering();
    if (!periode) {
        zoek_.Logger().Waarschuwing("[Levenslijn] Neptunus-kwadrant niet gevonden binnen het zoekvenster — terugval "
                                    "op de gemiddelde-periode-datum (~41j).");
        const DateTimeOffset terugval = geboorte_ + TimeSpan(NeptunusTerugvalTicks);
        if (!NaEinde(terugval, einde_)) {
            LevenslijnMijlpaal m = Mijlpaal(terugval, MijlpaalType::NeptunusKwadrant, AstroPoint::Neptunus, true);
            m.LabelLeeftijd = Leeftijd(terugval);
            uit.push_back(std::move(m));
        }
        return uit;
    }
    VanPeriode(uit, AstroPoint::Neptunus, natal, 90.0, *periode, MijlpaalType::NeptunusKwadrant,
               MijlpaalType::NeptunusKwadrantEinde);
    return uit;
}

// Square and trine in one method; the flag picks the angle, the window in years after birth and
// the milestone types. Unlike Neptune there is no fallback date: Pluto's orbit is so eccentric
// that the age at the aspect differs widely between birth years, so without a found period the
// milestone is left out.
std::vector<LevenslijnMijlpaal> LevenslijnFamilies::Pluto(bool driehoek) const
{
    std::vector<LevenslijnMijlpaal> uit;
    static constexpr AstroPoint punten[] = {AstroPoint::Pluto};
    const std::optional<double> natal =
        NatalLengte(zoek_.HaalNatalePosities(radix_, punten, geboorte_), AstroPoint::Pluto);
    if (!natal) return uit;
    const double hoek = driehoek ? 120.0 : 90.0;
    const double eerste = driehoek ? 42.0 : 28.0;
    const double laatste = driehoek ? 124.0 : 97.0;
    const std::optional<OrbPeriode> periode =
        zoek_.BerekenTransitAspectPeriode(AstroPoint::Pluto, geboorte_, *natal, hoek, eerste, laatste, 1.0);
    zoek_.ControleerAnnulering();
    if (!periode) {
        zoek_.Logger().Waarschuwing(
            std::string("[Levenslijn] ") + (driehoek ? "Pluto-driehoek" : "Pluto-kwadrant") +
            " niet gevonden binnen het zoekvenster (" + FormatteerGetal(eerste, "F0", Cultuur::Huidig()) + "-" +
            FormatteerGetal(laatste, "F0", Cultuur::Huidig()) + "j na geboorte) — mijlpaal vervalt.");
        return uit;
    }
    VanPeriode(uit, AstroPoint::Pluto, *natal, hoek, *periode,
               driehoek ? MijlpaalType::PlutoDriehoek : MijlpaalType::PlutoKwadrant,
               driehoek ? MijlpaalType::PlutoDriehoekEinde : MijlpaalType::PlutoKwadrantEinde);
    return uit;
}

// Gives an estimated row even when the search fails or the natal place is unknown: both leave
// exact empty, and the row is then dated 50.7 years after birth, if that is within the span. With
// an exact conjunction the row moves to the entry into orb when the period is long enough.
std::vector<LevenslijnMijlpaal> LevenslijnFamilies::Chiron() const
{
    std::vector<LevenslijnMijlpaal> uit;
    static constexpr AstroPoint punten[] = {AstroPoint::Chiron};
    const std::optional<double> natal =
        NatalLengte(zoek_.HaalNatalePosities(radix_, punten, geboorte_), AstroPoint::Chiron);
    std::optional<DateTimeOffset> exact;
    if (natal) exact = zoek_.BerekenExacteConjunctie(AstroPoint::Chiron, *natal, geboorte_, 47.0, 53.0);
    zoek_.ControleerAnnulering();
    if (!exact)
        zoek_.Logger().Waarschuwing("[Levenslijn] Chiron-return niet gevonden binnen het zoekvenster — terugval op de "
                                    "gemiddelde-periode-datum (~50j).");

    LevenslijnMijlpaal m = Mijlpaal(exact ? *exact : geboorte_ + TimeSpan(ChironTerugvalTicks),
                                    MijlpaalType::ChironReturn, AstroPoint::Chiron, !exact);
    bool eindeGeschat = false;
    if (exact) {
        // The passages are taken around the exact conjunction, before the date of the row is moved
        // to the orb entry.
        ZetDoorgangen(m, zoek_.BerekenExacteDoorgangen(AstroPoint::Chiron, *exact, *natal));
        zoek_.ControleerAnnulering();
        const std::optional<OrbPeriode> episode = zoek_.BerekenOrbEpisode(AstroPoint::Chiron, *exact, *natal);
        zoek_.ControleerAnnulering();
        if (episode && (episode->Einde - episode->Begin).TotalDays() >= MinPeriodeMetEindeDagen) {
            m.Datum = episode->Begin;
            m.IsGeschat = episode->BeginAfgekapt;
            m.PeriodeBegin = episode->Begin;
            m.PeriodeEinde = episode->Einde;
            eindeGeschat = episode->EindeAfgekapt;
        }
    }
    // Set only for a long orb period, so an estimated or short return yields no end row.
    const std::optional<DateTimeOffset> eind = m.PeriodeEinde;
    if (!NaEinde(m.Datum, einde_)) uit.push_back(m);
    if (eind && !NaEinde(*eind, einde_))
        uit.push_back(Mijlpaal(*eind, MijlpaalType::ChironReturnEinde, AstroPoint::Chiron, eindeGeschat));
    return uit;
}

std::vector<LevenslijnMijlpaal> LevenslijnFamilies::Nodaal(AstroPoint knoop) const
{
    std::vector<LevenslijnMijlpaal> uit;
    const AstroPoint punten[] = {knoop};
    const std::optional<double> natal = NatalLengte(zoek_.HaalNatalePosities(radix_, punten, geboorte_), knoop);
    if (!natal) return uit;
    const bool ware = knoop == AstroPoint::NoordknoopWaar;

    // One kind: the returns (target the natal node) or the oppositions (its opposite point).
    const auto reeks = [&](bool oppositie) {
        const double doel = oppositie ? std::fmod(*natal + 180.0, 360.0) : *natal;
        const MijlpaalType type = oppositie ? MijlpaalType::NodalOppositie : MijlpaalType::NodalReturn;
        std::int32_t aantal = 0;
        std::optional<DateTimeOffset> vorige;
        // Each estimate counts from birth, not from the passage found before, so a missed one does
        // not disturb the next. The returns start at one full node period, the oppositions at
        // EersteKnoopOppositieJaren.
        for (double leeftijd = oppositie ? EersteKnoopOppositieJaren : KnoopPeriodeJaren; leeftijd < aantalJaren_;
             leeftijd += KnoopPeriodeJaren) {
            if (zoek_.Token().stop_requested()) break;
            const DateTimeOffset verwacht = Z::PlusJaren(geboorte_, leeftijd);
            if (NaEinde(verwacht, einde_)) break;
            // Two years on either side of the estimate, with the lower bound held at birth: an
            // expected age of 1.5 would be searched from 0 to 3.5.
            const std::optional<DateTimeOffset> gevonden =
                zoek_.BerekenExacteConjunctie(knoop, doel, geboorte_, std::max(leeftijd - 2.0, 0.0), leeftijd + 2.0);
            zoek_.ControleerAnnulering();
            if (!gevonden)
                zoek_.Logger().Waarschuwing(
                    std::string("[Levenslijn] ") + (oppositie ? "Noordknoop-oppositie" : "Noordknoop-return") +
                    " niet gevonden rond " + Leeftijd1(leeftijd) + "j — terugval op de gemiddelde-periode-datum.");
            const DateTimeOffset moment = gevonden ? *gevonden : verwacht;
            if (NaEinde(moment, einde_)) continue;
            // Two results less than a year apart count as one passage: the second is skipped and
            // takes no ordinal.
            if (vorige && std::fabs((moment - *vorige).TotalDays()) < Z::DagenPerJaar) continue;
            ++aantal;
            vorige = moment;
            LevenslijnMijlpaal m = Mijlpaal(moment, type, knoop, !gevonden);
            m.Ordinaal = aantal;
            // The mean node moves evenly and passes a longitude once a round; the true node swings
            // back and forth and can cross it several times, so only for the latter are further
            // passages searched.
            if (ware && gevonden) {
                ZetDoorgangen(m, zoek_.BerekenExacteDoorgangen(knoop, *gevonden, doel));
                zoek_.ControleerAnnulering();
            }
            m.LabelLeeftijd = Leeftijd(moment);
            uit.push_back(std::move(m));
        }
    };
    reeks(false);
    reeks(true);
    return uit;
}

// Samples the progressed angle between Moon and Sun every half year and bisects where it crosses a
// target. The angle grows by about 12 degrees a year, so about 6 per step, well under the 45
// degrees between the closest targets. With 42 degrees at age 3 and 48 at 3.5, the 45 is sought
// between those ages.
std::vector<LevenslijnFamilies::Fase> LevenslijnFamilies::ProgressieveMaanFases(bool metVierkanten) const
{
    // In this list Leeftijd holds the target angle in degrees; in the result it holds the age in
    // years.
    std::vector<Fase> doelen = {{0.0, MijlpaalType::ProgressiefNieuweMaan},
                                {45.0, MijlpaalType::ProgressiefNieuweMaanEinde},
                                {180.0, MijlpaalType::ProgressiefVolleMaan}};
    if (metVierkanten) {
        doelen.push_back({90.0, MijlpaalType::ProgressiefEersteVierkant});
        doelen.push_back({270.0, MijlpaalType::ProgressiefLaatsteVierkant});
    }
    std::vector<Fase> uit;
    // The angle at birth is the left edge of the first half year; without it no crossing can be
    // recognised and the list stays empty.
    std::optional<double> vorige = zoek_.BerekenMaanZonHoek(geboorte_, 0.0);
    if (!vorige) {
        zoek_.Logger().Waarschuwing("[Levenslijn] Geprogresseerde Maan-Zon-hoek niet berekenbaar op de geboortedatum "
                                    "zelf — waarschijnlijk buiten de ephemeride-dekking. Geprogresseerde maanfasen "
                                    "komen te vervallen.");
        return uit;
    }
    for (double leeftijd = 0.5; leeftijd <= aantalJaren_ && !zoek_.Token().stop_requested(); leeftijd += 0.5) {
        const std::optional<double> hoek = zoek_.BerekenMaanZonHoek(geboorte_, leeftijd);
        if (!hoek) {
            zoek_.Logger().Waarschuwing("[Levenslijn] Geprogresseerde Maan-Zon-hoek niet berekenbaar op leeftijd " +
                                        Leeftijd1(leeftijd) +
                                        "j — waarschijnlijk buiten de ephemeride-dekking. Latere geprogresseerde "
                                        "maanfasen komen te vervallen.");
            // Keeps the phases found up to here, as they do not depend on later ages.
            return uit;
        }
        for (const Fase& doel : doelen)
            if (Z::IsTussen(*vorige, *hoek, doel.Leeftijd))
                uit.push_back(
                    {zoek_.BisecteerFaseJaar(geboorte_, leeftijd - 0.5, leeftijd, *vorige, doel.Leeftijd), doel.Type});
        vorige = hoek;
    }
    return uit;
}

std::vector<LevenslijnMijlpaal> LevenslijnFamilies::ProgressieveMaan(bool metVierkanten) const
{
    std::vector<LevenslijnMijlpaal> uit;
    std::int32_t nieuweManen = 0;
    // The phases come in order of age, and the numbering relies on it: an end of phase takes the
    // number of the latest new moon before it.
    for (const Fase& fase : ProgressieveMaanFases(metVierkanten)) {
        const DateTimeOffset moment = Z::PlusJaren(geboorte_, fase.Leeftijd);
        if (NaEinde(moment, einde_)) continue;
        LevenslijnMijlpaal m = Mijlpaal(moment, fase.Type, AstroPoint::Maan, false);
        if (fase.Type == MijlpaalType::ProgressiefNieuweMaan) {
            m.Ordinaal = ++nieuweManen;
        } else if (fase.Type == MijlpaalType::ProgressiefNieuweMaanEinde) {
            // The end of a new-moon phase that began before birth has no new moon on the line.
            if (nieuweManen < 1) continue;
            m.Ordinaal = nieuweManen;
        }
        m.LabelLeeftijd = static_cast<std::int32_t>(fase.Leeftijd);
        uit.push_back(std::move(m));
    }
    return uit;
}

// Three blocks that share one lookup of the natal Sun and Moon. A missing Moon drops the lunar
// returns alone; a missing Sun drops both the solar returns and the firdaria, whose sect needs it.
std::vector<LevenslijnMijlpaal> LevenslijnFamilies::SolaarLunaar(bool zonneReturns, bool maanReturns,
                                                                 bool firdaria) const
{
    std::vector<LevenslijnMijlpaal> uit;
    static constexpr AstroPoint punten[] = {AstroPoint::Zon, AstroPoint::Maan};
    const std::vector<PuntPositie> natal = zoek_.HaalNatalePosities(radix_, punten, geboorte_);
    const std::optional<double> zon = NatalLengte(natal, AstroPoint::Zon);
    const std::optional<double> maan = NatalLengte(natal, AstroPoint::Maan);
    const std::stop_token& ct = zoek_.Token();
    const auto vind = [&](AstroPoint punt, double doel, const DateTimeOffset& vanaf) {
        return zoek_.VindReturn(punt, doel, vanaf);
    };

    if (zonneReturns && zon) {
        // Starts 300 days on, past the birth moment, where the Sun already stands at its natal
        // place, and well before the next return after some 365 days. The 25 days for the Moon do
        // the same against a round of about 27.3.
        DateTimeOffset start = Z::PlusDagen(geboorte_, 300.0);
        for (std::int32_t n = 1; n <= aantalJaren_ && !ct.stop_requested(); ++n) {
            const std::optional<DateTimeOffset> r = vind(AstroPoint::Zon, *zon, start);
            // Without a return there is no start for the next search, so the series ends here.
            if (!r || NaEinde(*r, einde_)) break;
            LevenslijnMijlpaal m = Mijlpaal(*r, MijlpaalType::ZonneReturn, AstroPoint::Zon, false);
            m.Ordinaal = n;
            uit.push_back(std::move(m));
            start = Z::PlusDagen(*r, 300.0);
        }
    }
    if (maanReturns && maan) {
        DateTimeOffset start = Z::PlusDagen(geboorte_, 25.0);
        // Numbered like the solar returns: a lunar month is shorter than a calendar month, so
        // the months of age (the label's number) would give the first return "0th" and
        // sometimes two returns one number.
        for (std::int32_t n = 1; !ct.stop_requested(); ++n) {
            const std::optional<DateTimeOffset> r = vind(AstroPoint::Maan, *maan, start);
            if (!r || NaEinde(*r, einde_)) break;
            LevenslijnMijlpaal m = Mijlpaal(*r, MijlpaalType::MaanReturn, AstroPoint::Maan, false);
            m.Ordinaal = n;
            // Full months of age: returns 9 and 10, about 246 and 273 days after birth, both give
            // 8.
            m.LabelLeeftijd = static_cast<std::int32_t>(Z::JarenTussen(geboorte_, *r) * 12.0);
            uit.push_back(std::move(m));
            start = Z::PlusDagen(*r, 25.0);
        }
    }
    if (firdaria && zon) {
        std::optional<double> asc;
        double mc = 0.0;
        std::optional<KaartHorizon> horizon;
        if (radix_.Type == ChartType::Composiet) {
            // A composite has no birth moment to compute houses for, so its stored Ascendant is
            // used; mc stays 0 and horizon empty.
            asc = radix_.Asc;
        } else {
            try {
                const GeoLocation plaats{radix_.Latitude, radix_.Longitude, radix_.Hoogte, std::nullopt};
                const HuizenResultaat h =
                    zoek_.Ephemeris().CalculateHouses(geboorte_, plaats, HouseSystem::Placidus, zoek_.Zodiac(),
                                                      zoek_.Ayanamsa(), zoek_.ZodiacOffset(), ct);
                asc = h.Asc;
                mc = h.Mc;
                horizon = KaartHorizon{plaats.Latitude, h.Armc};
            } catch (const GeannuleerdFout&) {
                // Caught ahead of the wider handlers: a cancellation has to reach VoerUit, not be
                // logged as an Ascendant that cannot be computed.
                throw;
            } catch (const std::exception& e) {
                // Costs the firdaria block alone: asc stays empty, and the returns found above are
                // kept.
                zoek_.Logger().Waarschuwing(std::string(AstrologischeLevenslijn::FirdariaZonderAscendant) + e.what());
            } catch (...) {
                zoek_.Logger().Waarschuwing(std::string(AstrologischeLevenslijn::FirdariaZonderAscendant) +
                                            "onbekende fout");
            }
        }
        if (asc) {
            std::vector<LevenslijnMijlpaal> blok =
                AstrologischeLevenslijn::FirdariaBlok(geboorte_, einde_, *zon, *asc, mc, horizon);
            uit.insert(uit.end(), blok.begin(), blok.end());
        }
    }
    return uit;
}

// Pairs a milestone type with the type of its end row. Without a pair, MaakMijlpalen ignores the
// orb period and keeps the row at its rough date.
std::optional<MijlpaalType> LevenslijnFamilies::EindeTypeVoor(MijlpaalType type) noexcept
{
    switch (type) {
    case MijlpaalType::JupiterReturn:
        return MijlpaalType::JupiterReturnEinde;
    case MijlpaalType::SaturnReturn:
        return MijlpaalType::SaturnReturnEinde;
    case MijlpaalType::SaturnKwadrant:
        return MijlpaalType::SaturnKwadrantEinde;
    case MijlpaalType::SaturnOppositie:
        return MijlpaalType::SaturnOppositieEinde;
    case MijlpaalType::UranusKwadrant:
        return MijlpaalType::UranusKwadrantEinde;
    case MijlpaalType::UranusOppositie:
        return MijlpaalType::UranusOppositieEinde;
    case MijlpaalType::UranusReturn:
        return MijlpaalType::UranusReturnEinde;
    case MijlpaalType::ChironReturn:
        return MijlpaalType::ChironReturnEinde;
    case MijlpaalType::PlutoKwadrant:
        return MijlpaalType::PlutoKwadrantEinde;
    case MijlpaalType::PlutoDriehoek:
        return MijlpaalType::PlutoDriehoekEinde;
    case MijlpaalType::NeptunusKwadrant:
        return MijlpaalType::NeptunusKwadrantEinde;
    default:
        return std::nullopt;
    }
}

// Dates a refined candidate and gives no, one or two rows. An orb period of 21 days leaves the row
// at RuweDatum; one of 200 days moves it to the entry and adds a row at the exit. It works on its
// arguments alone, so the refining tasks can call it side by side.
std::vector<LevenslijnMijlpaal>
LevenslijnFamilies::MaakMijlpalen(const MijlpaalKandidaat& k,
                                  const std::optional<std::vector<DateTimeOffset>>& doorgangen,
                                  const std::optional<OrbPeriode>& periode, const DateTimeOffset& einde)
{
    const bool meerdere = !k.IsGeschat && doorgangen && doorgangen->size() > 1;
    DateTimeOffset datum = k.RuweDatum;
    bool geschat = k.IsGeschat;
    std::optional<DateTimeOffset> periodeBegin;
    std::optional<DateTimeOffset> periodeEinde;
    std::optional<MijlpaalType> eindeType;
    bool eindeGeschat = false;
    const std::optional<MijlpaalType> bijEinde = EindeTypeVoor(k.Type);
    if (!k.IsGeschat && periode && (periode->Einde - periode->Begin).TotalDays() >= MinPeriodeMetEindeDagen &&
        bijEinde) {
        datum = periode->Begin;
        // The row now stands for the entry, so it is estimated when that side was cut off, even
        // though the passage itself was found.
        geschat = periode->BeginAfgekapt;
        periodeBegin = periode->Begin;
        periodeEinde = periode->Einde;
        eindeType = bijEinde;
        eindeGeschat = periode->EindeAfgekapt;
    }
    std::vector<LevenslijnMijlpaal> uit;
    // Tested after the choice of date: a passage just past the end still counts when its orb entry
    // falls within the span. If the entry is too late, so is the exit, hence no rows at all.
    if (datum > einde) return uit;
    const auto label = [&k](const DateTimeOffset& m) {
        return k.BerekenLabelLeeftijd ? k.BerekenLabelLeeftijd(m) : std::nullopt;
    };

    LevenslijnMijlpaal hoofd;
    hoofd.Datum = datum;
    hoofd.Type = k.Type;
    hoofd.Planeet = k.Planeet;
    hoofd.Ordinaal = k.Ordinaal;
    hoofd.IsGeschat = geschat;
    hoofd.HeeftMeerdereDoorgangen = meerdere;
    hoofd.PeriodeBegin = periodeBegin;
    hoofd.PeriodeEinde = periodeEinde;
    // Several passages are always listed; a single one where the row is dated at its orb
    // entry, which would otherwise hide the exact moment.
    if (meerdere || (periodeBegin && !geschat && doorgangen && doorgangen->size() == 1))
        hoofd.ExacteDoorgangen = Lijst<DateTimeOffset>(*doorgangen);
    // The age belongs to the date of the row itself, so the entry and exit rows of one return can
    // show different ages.
    hoofd.LabelLeeftijd = label(datum);
    uit.push_back(std::move(hoofd));

    // When only the exit lies past the end, the main row stays as it is, period dates included.
    if (eindeType && !(*periodeEinde > einde)) {
        LevenslijnMijlpaal eind;
        eind.Datum = *periodeEinde;
        eind.Type = *eindeType;
        eind.Planeet = k.Planeet;
        eind.Ordinaal = k.Ordinaal;
        eind.IsGeschat = eindeGeschat;
        eind.LabelLeeftijd = label(*periodeEinde);
        uit.push_back(std::move(eind));
    }
    return uit;
}

} // namespace vdv
